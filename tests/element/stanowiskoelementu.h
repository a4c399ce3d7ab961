#ifndef STANOWISKOELEMENTU_H
#define STANOWISKOELEMENTU_H

// What the element test window's tests share: the window, a tester module
// whose line list was filled by an autoconfiguration read of the simulated
// tester, and a stand-in for the link engine that carries each armed command
// to the simulated tester and hands its replies to the module.

#include "app/stanprogramu.h"
#include "app/wlaczonenalinii.h"
#include "element/widgettestyelementu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QToolBox>

#include <memory>

namespace stanowisko {

inline QByteArray bajtyDanych(const DaneRamki* d)
{
    return QByteArray(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
}

inline QString hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' '));
}

// The tester's element-command object for command `numer` (kind 13 with
// that parameter, or the declaration for 18).
inline Funkcja* obiektRozkazu(const ModulCentrali& m, int numer)
{
    for (int i = 0; i < m.liczbaFunkcji(); ++i) {
        Funkcja* f = m.funkcja(i);
        if (numer == WidgetTestyElementu::RozkazDeklaracja ? f->rodzaj() == 17
                                                            : (f->rodzaj() == 13 && f->parametr() == numer))
            return f;
    }
    return nullptr;
}

// A line element of the simulated tester.
inline symulator::ElementSymulowany elementSymulowany(quint8 typ, quint8 ostatni, int bajtyStanu = 2)
{
    symulator::ElementSymulowany e;
    e.numer = {typ, 0x00, 10, 0x00, 0x00, ostatni};
    e.bajtyStanu = bajtyStanu;
    return e;
}

struct Stanowisko
{
    Stanowisko() { okno->ustawWlaczone(&wlaczone); }

    Kvt modul{1};
    symulator::SymulatorTestera tester;
    StanProgramu stan;
    // The main window's record of what is switched on at the line, its
    // switch-off round stepped with every update.
    WlaczoneNaLinii wlaczone;
    std::unique_ptr<WidgetTestyElementu> okno = std::make_unique<WidgetTestyElementu>();
    // Data blocks of every command carried to the tester, in order.
    QVector<QByteArray> wyslane;

    // The line list as after an autoconfiguration.
    void wczytajLinie()
    {
        podaj(tester.odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})));
        modul.nowaRamkaLiniiElementu();
    }

    void podaj(const QVector<QByteArray>& ramki)
    {
        for (const QByteArray& r : ramki)
            podajModulowi(modul, symulator::daneRamki(r));
    }

    ElementLinii* elementLinii(int i) { return modul.listaLinii()->element(i); }

    QTableWidget* komorka() const { return okno->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny")); }
    QToolBox* strony() const { return okno->findChild<QToolBox*>(QStringLiteral("toolBox")); }
    template<class T>
    T* widget(const char* nazwa) const
    {
        return okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString tekst(const char* nazwa) const
    {
        const QLabel* l = widget<QLabel>(nazwa);
        return l ? l->text() : QStringLiteral("<brak>");
    }

    void wpiszNumer(const QString& numer) { komorka()->item(0, 0)->setText(numer); }
    // Types the number of line element i and lets one update select it.
    void wybierz(int i)
    {
        wpiszNumer(numerFabrycznyTekst(elementLinii(i)));
        odswiez();
    }

    // One refresh of the main window: the switch-off round's step, then the
    // window's update.
    void odswiez()
    {
        wlaczone.ustawModul(&modul);
        wlaczone.takt();
        okno->odswiezZModulu(&modul, &stan);
    }

    // The line loaded, element i selected and page `strona` open, as a user
    // leaves them before a click.
    void otworz(int i, int strona)
    {
        wczytajLinie();
        odswiez();
        wybierz(i);
        strony()->setCurrentIndex(strona);
        odswiez();
    }

    // Command numbers armed for sending, in command order.
    QVector<int> uzbrojone() const
    {
        QVector<int> n;
        for (int k = 0; k < WidgetTestyElementu::LiczbaRozkazow; ++k) {
            const Funkcja* f = obiektRozkazu(modul, k);
            if (f && f->daneRamki()->doWyslania())
                n << k;
        }
        return n;
    }

    QString slot0(int numer) const { return obiektRozkazu(modul, numer)->daneSlotu(0); }
    QByteArray dane(int numer) const { return bajtyDanych(obiektRozkazu(modul, numer)->daneRamki()); }

    // What the link engine does for armed commands: takes the mark and
    // counts the write. The data written, in the order of the commands.
    QVector<QByteArray> zapiszUzbrojone()
    {
        QVector<QByteArray> zapisane;
        for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
            DaneRamki* d = modul.funkcja(i)->daneRamki();
            if (!d->doWyslania())
                continue;
            d->ustawDoWyslania(false);
            d->dodajZapisana();
            zapisane << bajtyDanych(d);
        }
        return zapisane;
    }

    // The armed commands written and sent to the tester. The tester's
    // replies are returned, still on their way: podaj() hands them to the
    // module. `ostatnie` gets the data sent last, empty when nothing was
    // armed.
    QVector<QByteArray> wyslijBezOdpowiedzi(QByteArray* ostatnie = nullptr)
    {
        QVector<QByteArray> odpowiedzi;
        for (const QByteArray& b : zapiszUzbrojone()) {
            wyslane << b;
            odpowiedzi += tester.odpowiedzNaDane(b);
            if (ostatnie)
                *ostatnie = b;
        }
        return odpowiedzi;
    }

    // The armed commands sent and their replies handed to the module.
    // Returns the data sent, empty when nothing was armed.
    QByteArray przeslij()
    {
        QByteArray ostatnie;
        podaj(wyslijBezOdpowiedzi(&ostatnie));
        return ostatnie;
    }

    // A state report of line element i reaches the module: a line-element
    // frame, so the window's sequencer runs on the next update.
    void ramkaLinii(int i)
    {
        tester.wyslijStanElementu(i);
        for (const QByteArray& d : tester.wezDaneWyjscia())
            podajModulowi(modul, d);
    }

    // The link's round: what is armed goes out, the answers come back, the
    // window updates. Returns the data sent.
    QByteArray runda()
    {
        const QByteArray b = przeslij();
        odswiez();
        return b;
    }

    // One answer of the line, as the link engine brings it: what the window
    // armed goes to the simulated tester and its replies to the module; with
    // nothing armed the window is left to its silence rule (52 updates).
    // Returns the data sent.
    QByteArray krok()
    {
        odswiez();
        const QByteArray b = przeslij();
        if (!b.isEmpty())
            return b;
        for (int i = 0; i < 52 && uzbrojone().isEmpty(); ++i)
            odswiez();
        return przeslij();
    }

    // The main window's two 50 ms ticks between two updates: the tester's
    // count of ticks without a line frame goes up to its stop at 200, and a
    // line frame puts it back to 0.
    void takty()
    {
        StatusTestera* s = modul.status();
        for (int i = 0; i < 2; ++i) {
            if (modul.nowaRamkaLinii())
                s->taktyBezRamkiLinii = 0;
            else if (s->taktyBezRamkiLinii < 200)
                ++s->taktyBezRamkiLinii;
        }
    }

    // 100 ms of the running program: the link carries what is armed, the
    // clock ticks, the window updates. Returns the data sent.
    QByteArray okres()
    {
        const QByteArray b = przeslij();
        takty();
        odswiez();
        return b;
    }

    // Drops every armed mark without sending.
    void rozbroj()
    {
        for (int i = 0; i < modul.liczbaFunkcji(); ++i)
            modul.funkcja(i)->daneRamki()->ustawDoWyslania(false);
    }
    // Writes every armed command to the port, where the line loses it.
    void zgubNaLinii() { zapiszUzbrojone(); }
};

} // namespace stanowisko

#endif
