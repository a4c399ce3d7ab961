#ifndef STANOWISKOAUTOKONFIGURACJI_H
#define STANOWISKOAUTOKONFIGURACJI_H

// The element configuration window on a test bench: a tester module, the
// simulated tester that answers it in-process, the status record, and the few
// things the main window does between two refreshes (serving the ring-clear
// requests, carrying the flagged commands to the tester and its replies back).

#include "app/stanprogramu.h"
#include "line/widgetautokonfiguracja.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "silniktestow.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct StanowiskoAutokonfiguracji
{
    Kvt modul{1};
    symulator::SymulatorTestera tester;
    StanProgramu stan;
    WidgetAutokonfiguracja okno;
    // Replies the tester gave that have not reached the module yet.
    QVector<QByteArray> oczekujace;

    void odswiez() { okno.odswiezZModulu(&modul, &stan); }

    // The main window's 50 ms and 20 ms ticks: both rings emptied on request.
    void obsluzCzyszczenie()
    {
        if (stan.czyscBuforNadawczy || stan.czyscBuforOdbiorczy)
            stan.potwierdzenieCzyszczenia = 1;
        stan.czyscBuforNadawczy = 0;
        stan.czyscBuforOdbiorczy = 0;
    }

    Funkcja* funkcja(int rodzaj, int parametr = -1) const
    {
        for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
            Funkcja* f = modul.funkcja(i);
            if (f->rodzaj() == rodzaj && (parametr < 0 || f->parametr() == parametr))
                return f;
        }
        return nullptr;
    }
    Funkcja* autokonfiguracja() const { return funkcja(8); }
    Funkcja* konfiguracjaLinii() const { return funkcja(7); }
    Funkcja* zapisCzujki() const { return funkcja(13, 5); }
    Funkcja* odczytCzujki() const { return funkcja(13, 6); }

    // The worker's pass: every flagged command taken (flag cleared) and its
    // data block returned, in the module's order; each written as the
    // engine counts a write, or with `zapisane` false dropped unwritten (the
    // reply to another frame was still awaited). The tester gets none of them.
    QVector<QByteArray> wezFlagowane(bool zapisane = true)
    {
        QVector<QByteArray> dane;
        for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
            DaneRamki* d = modul.funkcja(i)->daneRamki();
            if (!d->doWyslania())
                continue;
            d->ustawDoWyslania(false);
            dane << bajtyDanych(d);
            if (zapisane)
                zapiszJakSilnik(d);
        }
        return dane;
    }

    // The flagged commands go to the tester; its replies wait in `oczekujace`.
    QVector<QByteArray> wyslijFlagowane()
    {
        const QVector<QByteArray> dane = wezFlagowane();
        for (const QByteArray& d : dane) {
            for (const QByteArray& ramka : tester.odpowiedzNaDane(d))
                oczekujace << symulator::daneRamki(ramka);
        }
        return dane;
    }

    // The next waiting reply into the module; false when none waits.
    bool dostarczJedna()
    {
        if (oczekujace.isEmpty())
            return false;
        podajModulowi(modul, oczekujace.takeFirst());
        return true;
    }

    void dostarczWszystkie()
    {
        while (dostarczJedna()) {
        }
    }

    // The flagged commands taken by the engine to the fate given; the
    // replies to answered ones all reach the module at once.
    QVector<QByteArray> przeslij(LosRamki los)
    {
        if (los != LosRamki::Odpowiedziana)
            return wezFlagowane(los == LosRamki::Zgubiona);
        const QVector<QByteArray> dane = wyslijFlagowane();
        dostarczWszystkie();
        return dane;
    }

    // One refresh period of a running program whose link carries everything
    // at once: ring clears served, flagged commands sent and answered, the
    // window updated. Returns what was sent.
    QVector<QByteArray> takt()
    {
        obsluzCzyszczenie();
        const QVector<QByteArray> wyslane = wyslijFlagowane();
        dostarczWszystkie();
        odswiez();
        return wyslane;
    }

    // The simulated line's autoconfiguration read into the module, as if
    // another run had put it there: afterwards the current line list holds it.
    void wczytajLinie()
    {
        for (const QByteArray& ramka : tester.odpowiedzNaDane(QByteArray::fromHex("31230801")))
            podajModulowi(modul, symulator::daneRamki(ramka));
    }
};

// A widget of the window by its form name; a missing one ends the test run.
template<class T>
T* w(QWidget* okno, const char* nazwa)
{
    T* t = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!t)
        qFatal("no widget %s", nazwa);
    return t;
}

#endif
