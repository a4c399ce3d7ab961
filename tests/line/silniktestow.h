#ifndef SILNIKTESTOW_H
#define SILNIKTESTOW_H

// What the tests of the line-test windows need of the link engine without
// running it: the commands a window flagged go to the simulated tester in
// process, and each reply reaches the module as the engine's receive
// dispatch hands it over, the tester's text messages included (filed in the
// test logs; kind 0 is the restart report).

#include "link/logitestow.h"
#include "windows/oknafunkcji.h"

#include <QVector>

inline void odbierzJakSilnik(ModulCentrali& modul, const QByteArray& dane)
{
    podajModulowi(modul, dane);
    if (dane.size() < 3 || dane.at(0) != '2' || quint8(dane.at(1)) != 0x60)
        return;
    const int rodzaj = quint8(dane.at(2));
    if (rodzaj == 0)
        modul.ustawZresetowany(1);
    if (LogiTestow* logi = modul.logiTestow())
        logi->dodaj(QString::fromLatin1(dane.mid(4)), rodzaj);
}

// The data blocks of the commands flagged for sending, each taken (flag
// cleared) and answered by the tester.
inline QVector<QByteArray> przeslijDoTestera(ModulCentrali& modul, symulator::SymulatorTestera& tester)
{
    QVector<QByteArray> wyslane;
    for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
        DaneRamki* d = modul.funkcja(i)->daneRamki();
        if (!d->doWyslania())
            continue;
        d->ustawDoWyslania(false);
        wyslane << bajtyDanych(d);
        for (const QByteArray& ramka : tester.odpowiedzNaDane(wyslane.last()))
            odbierzJakSilnik(modul, symulator::daneRamki(ramka));
    }
    return wyslane;
}

// What the tester sent on its own (messages, reports) reaches the module.
inline void odbierzWyjscieTestera(ModulCentrali& modul, symulator::SymulatorTestera& tester)
{
    for (const QByteArray& dane : tester.wezDaneWyjscia())
        odbierzJakSilnik(modul, dane);
}

#endif
