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

// What becomes of a command the engine takes from the ring: written and
// answered, written and lost on the line, or dropped unwritten (it came up
// while the reply to another frame was still awaited).
enum class LosRamki { Odpowiedziana, Zgubiona, Porzucona };

// The data blocks of the commands flagged for sending, each taken (flag
// cleared); unless dropped, written as the engine counts a write, and unless
// lost, answered by the tester.
inline QVector<QByteArray> przeslijDoTestera(ModulCentrali& modul, symulator::SymulatorTestera& tester,
                                             LosRamki los = LosRamki::Odpowiedziana)
{
    QVector<QByteArray> wyslane;
    for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
        DaneRamki* d = modul.funkcja(i)->daneRamki();
        if (!d->doWyslania())
            continue;
        d->ustawDoWyslania(false);
        wyslane << bajtyDanych(d);
        if (los == LosRamki::Porzucona)
            continue;
        zapiszJakSilnik(d);
        if (los == LosRamki::Zgubiona)
            continue;
        for (const QByteArray& ramka : tester.odpowiedzNaDane(wyslane.last()))
            odbierzJakSilnik(modul, symulator::daneRamki(ramka));
    }
    return wyslane;
}

// The fate of the n-th command taken (from 0) as a row spells it: 'O'
// answered, 'Z' lost on the line, 'P' dropped unwritten; past its end, lost.
inline LosRamki losRamki(const QString& przebieg, int n)
{
    const QChar los = n < przebieg.size() ? przebieg.at(n) : QLatin1Char('Z');
    if (los == QLatin1Char('O'))
        return LosRamki::Odpowiedziana;
    if (los == QLatin1Char('P'))
        return LosRamki::Porzucona;
    return LosRamki::Zgubiona;
}

// What the tester sent on its own (messages, reports) reaches the module.
inline void odbierzWyjscieTestera(ModulCentrali& modul, symulator::SymulatorTestera& tester)
{
    for (const QByteArray& dane : tester.wezDaneWyjscia())
        odbierzJakSilnik(modul, dane);
}

#endif
