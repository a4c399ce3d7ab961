#ifndef STANPROGRAMU_H
#define STANPROGRAMU_H

#include <QtGlobal>

// A repetition period as the user sets it; the period in milliseconds is
// min * 60000 + s * 1000 + ms.
struct OkresPowtarzania
{
    quint8 wlaczone = 1;
    qint32 min = 0;
    qint32 s = 3;
    qint32 ms = 0;

    qint32 okresMs() const { return min * 60000 + s * 1000 + ms; }
};

// The one record through which the main window and its tool windows talk.
// The main window hands every window a pointer to it on every 100 ms refresh;
// the windows read link state from it and write their requests into it, and
// the main window serves the requests on its next tick. Windows never call the
// main window.
//
// Everything here is read and written in the GUI thread, except
// czasOperacjiMs, which the worker advances under the engine lock, and
// wyjscieTrwa, which the worker reads under it (and the GUI thread writes
// under it). The field
// names are the ones every window uses; some older texts call a few of them
// differently (taktyBezOdpowiedzi = taktyBezRamki, buforyWyczyszczone =
// potwierdzenieCzyszczenia, czyscNadawczy/czyscOdbiorczy =
// czyscBuforNadawczy/czyscBuforOdbiorczy, zadanieOknaZajety =
// zadanieOknaZajetosci, oknoZajetyOtwarte = oknoZajetosciOtwarte, and the
// thirteen window flags below as oknaWidoczne[0..12] in their order).
struct StanProgramu
{
    // Automatic tester-status request; the line panel copies it into the
    // status-request command every 100 ms.
    OkresPowtarzania okresStatusu;
    // The busy dialog's stopwatch runs; +50 ms per worker tick while set.
    quint8 licznikCzasuWlaczony = 0;
    qint32 czasOperacjiMs = 0;
    // 50 ms ticks since the last received frame, held at 101; windows treat
    // more than 100 as a lost link.
    qint32 taktyBezRamki = 0;

    // Requests a window raises and the main window takes.
    quint8 zadanieResetu = 0;
    quint8 resetTrwa = 0;
    quint8 testerZajety = 0;
    quint8 zadanieOknaZajetosci = 0;
    quint8 oknoZajetosciOtwarte = 0;
    quint8 zadanieBlokadyNarzedzi = 0;
    // Set whenever the engine has emptied a ring on request.
    quint8 potwierdzenieCzyszczenia = 0;
    quint8 czyscBuforNadawczy = 0;
    quint8 czyscBuforOdbiorczy = 0;
    // Operation the busy dialog names (tester operation numbers).
    qint32 kodOperacji = 0;
    // Whether the command behind the busy dialog reached the tester. The
    // link drops frames, so neither the window that sent it nor the dialog
    // may end as if it had until something of the tester's says so. The
    // dialog sets BrakPotwierdzenia when it opens and Potwierdzona when the
    // tester reports the operation; the window that sent the command sets
    // CzekaNaPotwierdzenie while it still tries (the dialog does not end
    // meanwhile), Potwierdzona when it saw the tester act on it, and
    // Niepotwierdzona when it gave up (the dialog then says so).
    enum Potwierdzenie : quint8 {
        BrakPotwierdzenia = 0,
        CzekaNaPotwierdzenie = 1,
        Potwierdzona = 2,
        Niepotwierdzona = 3
    };
    quint8 potwierdzenieOperacji = BrakPotwierdzenia;

    // The tester's automatic mode: 9 it polls the line for status, 10 it
    // does not. The line panel makes the tester follow trybAutomatyczny().
    static constexpr qint32 trybOdpytywania = 9;
    static constexpr qint32 trybBezOdpytywania = 10;
    // Who needs the tester out of polling now. The mode is one for the whole
    // program, so no window sets it: each says only whether it needs polling
    // off, from the start of its work until its end, and the mode is the
    // user's choice whenever none does. One window's end then never gives
    // the tester polling back over another's run, nor leaves it unpolled
    // after the last one ended.
    enum PotrzebaBezOdpytywania : quint8 {
        // A line test or an autoconfiguration, from its start until its busy
        // dialog ends.
        OperacjaZajetosci = 0x01,
        // The element test window, while it shows its mode or I/O page.
        StronaElementu = 0x02,
        // The sounder test, from a selection until its last switch-off round.
        TestSygnalizatorow = 0x04,
        // The radio-range window's Start, until Stop.
        MonitorowanieZasiegu = 0x08,
    };
    void ustawBezOdpytywania(PotrzebaBezOdpytywania kto, bool potrzebuje)
    {
        potrzebyBezOdpytywania = quint8(potrzebuje ? potrzebyBezOdpytywania | kto : potrzebyBezOdpytywania & ~kto);
    }
    bool potrzebujeBezOdpytywania(PotrzebaBezOdpytywania kto) const { return potrzebyBezOdpytywania & kto; }
    qint32 trybAutomatyczny() const
    {
        return potrzebyBezOdpytywania && !laczeKonczone ? trybBezOdpytywania : trybUzytkownika;
    }
    // "odpytywanie linii" or "brak odpytywania linii" in "Testy linii".
    qint32 trybUzytkownika = trybOdpytywania;
    quint8 potrzebyBezOdpytywania = 0;
    // The link is about to go (the end of the program, a restart, the port
    // dialog): the user's choice holds whatever the windows still need, so
    // the tester is not left unpolled behind a program that no longer runs.
    quint8 laczeKonczone = 0;
    // A way out runs (the end of the program, a restart, the port dialog),
    // from its first step to its end: only it writes to the line, its
    // switch-off round, its question to the tester and the polling command.
    // The windows start nothing meanwhile, and what they repeat on their
    // own waits for its end.
    quint8 wyjscieTrwa = 0;

    // Window flags, one per entry of the Okna menu. A window's close button
    // clears its own; the 20 ms dispatch mirrors them into the menu.
    quint8 pokazKonfiguracjeLinii = 1;     // "Konfiguracja linii", WidgetStatus
    quint8 pokazKonfiguracjeElementow = 1; // "Konfiguracja elementów", WidgetAutokonfiguracja
    quint8 pokazTestyLinii = 1;            // "Testy linii", WidgetTesty
    quint8 pokazTestyElementu = 1;         // "Testy elementu", WidgetTestyElementu
    quint8 pokazTestZasiegu = 0;           // "Test zasięgu RAV-a", WidgetZasiegRAV
    quint8 pokazTestSygnalizatorow = 0;    // "Test sygnalizatorów", WidgetTestyAku
    quint8 pokazFunkcjeWyslana = 0;        // "Funkcja wysłana", WidgetOdpytaj
    quint8 pokazFunkcjeOdebrana = 0;       // "Funkcja odebrana", WidgetOdpowiedz
    quint8 pokazAutoWlasne = 0;            // "Funkcja auto własne", WidgetAutoWlasne
    quint8 pokazAutoOdpowiedz = 0;         // "Funkcja auto odpowiedź", WidgetAutoOdpowiedz
    quint8 pokazFunkcjeReczna = 0;         // "Funkcja ręczna", WidgetFunkcja
    quint8 pokazOknoZapisow = 0;           // "Okno zapisów", saved-files panel
    quint8 pokazWlaczNasluch = 0;          // "Włącz nasłuch", WidgetWlaczNasluch
};

#endif
