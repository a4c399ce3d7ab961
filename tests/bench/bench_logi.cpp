// Cost of the frame logs over a long session: 100,000 frames fed through the
// sent-frames log the way the link engine and the 100 ms refresh feed it,
// with the window on screen. Prints the cost per appended line pair at the
// start and at the end, and the cost of a refresh with nothing new.
//
//   build/tests/bin/bench_logi [frames]     (QT_QPA_PLATFORM=offscreen works)

#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "windows/kolejkalogu.h"
#include "windows/widgetodpytaj.h"
#include "windows/widoklogu.h"

#include <QApplication>
#include <QListWidget>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

QString tekstRamki(int i)
{
    return QStringLiteral("02 00 13 01 12 14 01 01 45 10 01 10 %1 31 23 %2 00 b4 03 ")
        .arg(i & 0xff, 2, 16, QLatin1Char('0'))
        .arg((i >> 8) & 0xff, 2, 16, QLatin1Char('0'));
}

// One refresh that brings `naOdswiezenie` new frames, painted as on screen.
double odswiezenie(WidgetOdpytaj& okno, Kvt& modul, StanProgramu& stan, KolejkaLogu& kolejka, int* licznik,
                   int naOdswiezenie)
{
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < naOdswiezenie; ++k, ++*licznik)
        kolejka.dodaj(&modul, QStringLiteral("31 23 %1 ").arg(*licznik & 0xff, 2, 16, QLatin1Char('0')),
                      tekstRamki(*licznik));
    okno.odswiezZModulu(&modul, &stan);
    // What changes on screen: the two lists (DANE and RAMKA).
    for (WidokLogu* lista : okno.findChildren<WidokLogu*>()) {
        if (lista->isVisible())
            lista->repaint();
    }
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int ramek = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    Kvt modul(1);
    StanProgramu stan;
    KolejkaLogu kolejka;
    WidgetOdpytaj okno;
    okno.ustawKolejke(&kolejka);
    okno.show();
    okno.odswiezZModulu(&modul, &stan);
    QCoreApplication::processEvents();

    // Two frames per refresh: a command and the status request, as a
    // technician's session sends them.
    constexpr int naOdswiezenie = 2;
    constexpr int probki = 200;
    int licznik = 0;
    auto sredniaNaLinie = [&] {
        double suma = 0;
        for (int i = 0; i < probki; ++i)
            suma += odswiezenie(okno, modul, stan, kolejka, &licznik, naOdswiezenie);
        return suma / probki / naOdswiezenie;
    };
    auto jalowe = [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 1000; ++i)
            okno.odswiezZModulu(&modul, &stan);
        return double(t.nsecsElapsed()) / 1000.0 / 1000;
    };

    // The refresh alone, without painting: what the 100 ms tick costs.
    auto bezMalowania = [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < probki; ++i) {
            for (int k = 0; k < naOdswiezenie; ++k, ++licznik)
                kolejka.dodaj(&modul, QStringLiteral("31 23 00 "), tekstRamki(licznik));
            okno.odswiezZModulu(&modul, &stan);
        }
        return double(t.nsecsElapsed()) / 1000.0 / probki / naOdswiezenie;
    };

    const double jaloweNaPoczatku = jalowe();
    const double samoNaPoczatku = bezMalowania();
    QCoreApplication::processEvents();
    const double naPoczatku = sredniaNaLinie();
    const int poczatek = licznik;

    // Fill up to the last samples without timing, in the same batches.
    QElapsedTimer calosc;
    calosc.start();
    while (licznik < ramek - 2 * probki * naOdswiezenie) {
        for (int k = 0; k < naOdswiezenie; ++k, ++licznik)
            kolejka.dodaj(&modul, QStringLiteral("31 23 00 "), tekstRamki(licznik));
        okno.odswiezZModulu(&modul, &stan);
        if (licznik % 5000 == 0)
            QCoreApplication::processEvents();
    }
    const double wypelnianie = double(calosc.nsecsElapsed()) / 1e6;
    const double samoNaKoncu = bezMalowania();
    QCoreApplication::processEvents();
    const double naKoncu = sredniaNaLinie();
    const double jaloweNaKoncu = jalowe();

    auto* dane = okno.findChild<WidokLogu*>(QStringLiteral("listWidgetDane"));
    std::printf("frames logged:                %d (DANE lines: %d)\n", licznik, dane->liczba());
    std::printf("per appended line pair, first %d lines:  %.1f us (refresh + paint of both lists)\n", poczatek, naPoczatku);
    std::printf("per appended line pair, last %d lines:   %.1f us (refresh + paint of both lists)\n", probki * naOdswiezenie,
                naKoncu);
    std::printf("idle refresh (nothing new), empty log:      %.2f us\n", jaloweNaPoczatku);
    std::printf("idle refresh (nothing new), %d lines:   %.2f us\n", dane->liczba(), jaloweNaKoncu);
    std::printf("refresh alone per line pair, near the start: %.2f us\n", samoNaPoczatku);
    std::printf("refresh alone per line pair, near the end:   %.2f us\n", samoNaKoncu);
    std::printf("filling the middle without paint: %.0f ms\n", wypelnianie);

    // For comparison: Qt's QListWidget (uniform row heights, one batch of
    // rows per refresh, current row set once), fed and painted the same way.
    QListWidget lista;
    lista.setUniformItemSizes(true);
    lista.resize(dane->size());
    lista.show();
    int n = 0;
    auto listaPartia = [&](bool maluj) {
        QStringList linie;
        for (int k = 0; k < naOdswiezenie; ++k, ++n)
            linie << QStringLiteral("%1     31 23 00 ").arg(n + 1, 5);
        lista.addItems(linie);
        lista.setCurrentRow(n - 1);
        if (maluj) {
            lista.repaint();
            QCoreApplication::processEvents();
        }
    };
    auto listaSrednia = [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < probki; ++i)
            listaPartia(true);
        return double(t.nsecsElapsed()) / 1000.0 / probki / naOdswiezenie;
    };
    const double listaNaPoczatku = listaSrednia();
    while (n < licznik - probki * naOdswiezenie) {
        QStringList linie;
        for (int k = 0; k < 1000; ++k, ++n)
            linie << QStringLiteral("%1     31 23 00 ").arg(n + 1, 5);
        lista.addItems(linie);
    }
    QCoreApplication::processEvents();
    const double listaNaKoncu = listaSrednia();
    std::printf("QListWidget per appended line, first lines:  %.1f us (append + paint of one list)\n", listaNaPoczatku);
    std::printf("QListWidget per appended line, at %d lines: %.1f us (append + paint of one list)\n", n, listaNaKoncu);
    return dane->liczba() == licznik ? 0 : 1;
}
