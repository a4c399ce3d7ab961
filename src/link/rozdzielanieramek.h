#ifndef ROZDZIELANIERAMEK_H
#define ROZDZIELANIERAMEK_H

#include <QString>
#include <QtGlobal>

class ModulCentrali;

// Hands one received frame to a module: the reply handler chosen by the first
// data byte ('0', '1' or 'A', '2', '3'), then the module's record of the
// frame (automatic answers, its own line frames, or replies), the tester's
// text messages also into its test logs. `dane` holds the m data bytes and
// room for one more, which is set to 0. True when the frame goes into the
// received-frames log (the module logs its replies).
bool przekazRamkeModulowi(ModulCentrali* modul, const QString& tekstRamki, const QString& tekstDanych,
                          quint8* dane, int m);

// A received frame the receive ring was cleared of before it was handed
// over (a window asked for the clear): what it says is not taken, but a line
// element's answer among them still came, and the module counts it.
void pominietoRamkeModulu(ModulCentrali* modul, const quint8* dane, int m);

#endif
