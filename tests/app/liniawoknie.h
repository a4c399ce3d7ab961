#pragma once

// A line handed to the running program as the tester's autoconfiguration
// reports it, for window tests that need elements of chosen kinds on it.
#include "app/blokadasilnika.h"
#include "app/mainwindow.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"
#include "support/symulatortestera.h"

#include <QByteArray>
#include <QVector>

// An element of type `typ` with short number `krotki` and, when given, its
// mode bytes (the rest stay as the simulated tester starts them).
inline symulator::ElementSymulowany elementNaLinii(quint8 typ, quint8 krotki, const QByteArray& tryb = {})
{
    symulator::ElementSymulowany e;
    e.numer = {typ, 0x00, krotki, 0x01, 0x02, 0x03};
    e.bajtyStanu = 2;
    for (int i = 0; i < tryb.size() && i < int(sizeof e.tryb); ++i)
        e.tryb[i] = quint8(tryb.at(i));
    return e;
}

inline void podajLinie(MainWindow* okno, const QVector<symulator::ElementSymulowany>& elementy)
{
    symulator::SymulatorTestera tester;
    tester.ustawLinie(elementy);
    BlokadaSilnika blokada;
    for (const QByteArray& r : tester.odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
        podajModulowi(*okno->biezacyModul(), symulator::daneRamki(r));
}
