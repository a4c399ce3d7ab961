#ifndef PODAJMODULOWI_H
#define PODAJMODULOWI_H

#include "link/modulcentrali.h"

#include <QByteArray>

#include <vector>

// Hands a received frame's data block to a module the way the link engine's
// receive dispatch does: by the first data byte, with the block's length.
// Header-only, so the simulated tester's library stays free of program code.
inline void podajModulowi(ModulCentrali& modul, const QByteArray& dane)
{
    if (dane.isEmpty())
        return;
    // An exact-size copy: QByteArray keeps a zero behind its bytes, which
    // would hide a handler reading one byte too far from the sanitizer.
    const std::vector<quint8> kopia(dane.cbegin(), dane.cend());
    const quint8* d = kopia.data();
    const int n = int(kopia.size());
    switch (d[0]) {
    case '0': modul.odbierzZapytanie(d, n); break;
    case '1':
    case 'A': modul.odbierzKomunikat(d, n); break;
    case '2': modul.odbierzTopologie(d, n); break;
    case '3': modul.odbierzRamkeLinii(d, n); break;
    default: break;
    }
}

#endif
