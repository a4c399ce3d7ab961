#ifndef DANETESTERA_H
#define DANETESTERA_H

#include "elementlinii.h"

#include <QtGlobal>

// The tester's last status message. The first eleven bytes are the line
// configuration in the order the line-configuration command takes its values,
// which is not the order they arrive in: byte 2 (available current) comes from
// the message's last configuration byte.
//
//   0 protocol, 1 line type, 2 available current, 3 loop direction,
//   4 LGND, 5 PGND, 6 L+, 7 P+, 8 load side, 9 load current, 10 capacitance,
//   11 line voltage, 12 earth fault L+/P+, 13 earth fault L-/P-,
//   14 line outputs short, 15 loop outputs short, 16 continuity,
//   17 loop on, 18 current operation or mode, 19 busy
struct StatusTestera
{
    static constexpr int liczbaBajtow = 20;

    // LGND and L+ are on until the tester says otherwise.
    quint8 bajty[liczbaBajtow] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 50 ms ticks since the last line-element frame; the link engine counts it
    // and holds it at 200.
    quint32 taktyBezRamkiLinii = 0;
};

// The last radio-range report of one radio element heard by a radio
// concentrator.
struct DaneZasiegu
{
    static constexpr quint8 znacznikWaznego = 0x20;

    quint8 status = 0;
    // Only the factory number is filled.
    ElementLinii element;
    quint8 stanRadiowy[8] = {};
    quint8 kanal = 0;
    quint8 poziomRav = 0;

    // The names the radio-range window reads these fields by.
    quint8 znacznik() const { return status; }
    const quint8* stan() const { return stanRadiowy; }
};

// The last measured-parameters answer of a declared radio element (types 22
// and 54), laid out like DaneZasiegu. `dane` holds, in this order: the answer
// code, the byte after it as received, mode byte 0, the CZ-side level, the
// RAV-side level, qrf, qrf24 and the time.
struct DaneZasieguPelne
{
    quint8 status = 0;
    ElementLinii element;
    quint8 dane[8] = {};
    quint8 kanal = 0;
    quint8 poziomRav = 0;
};

#endif
