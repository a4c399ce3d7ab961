#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "app/stanprogramu.h"
#include "app/ustawieniajezyka.h"
#include "app/ustawieniaprogramu.h"
#include "app/wlaczonenalinii.h"
#include "app/wersjaprogramu.h"
#include "app/zapisbezpieczny.h"
#include "link/kodekramek.h"

#include "windows/kolejkalogu.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <functional>

class BuforRamek;
class DaneRamki;
class QDialog;
class ListaPlikow;
class ModulCentrali;
class QAction;
class QLayout;
class QMdiSubWindow;
class QTabWidget;
class RealTime;
class WidgetAutoOdpowiedz;
class WidgetAutoWlasne;
class WidgetAutokonfiguracja;
class WidgetFunkcja;
class WidgetKonfig;
class WidgetLinia;
class WidgetModulFunkcja;
class WidgetOdpowiedz;
class WidgetOdpytaj;
class WidgetPlikOtworz;
class WidgetPlikZapis;
class WidgetStatus;
class WidgetTesty;
class WidgetTestyAku;
class WidgetTestyElementu;
class WidgetUstawTrybp;
class WidgetWlaczNasluch;
class WidgetZasiegRAV;

namespace Ui {
class MainWindow;
}

// The program's main window and the owner of everything that lives for the
// whole run: the tester module, the serial port, both frame rings and codecs,
// the worker thread, the three timers, the tool windows, the file list and
// the settings records. It runs the link engine:
//
//   worker, every ~10 ms   wyslijOczekujace: flagged commands become frames
//                          in the transmit ring (once the engine runs)
//   worker, every 50 ms    taktPowtorzen: repetition slots that are due get
//                          flagged
//   50 ms timer            onTimerTick: one frame out of the ring, written
//                          only while no reply is awaited; reply time-out
//   port ready-read        onReadyRead: bytes through the codec into the
//                          receive ring
//   20 ms timer            onTimerTick_2: frames to the module, window flags
//                          mirrored into the Okna menu
//   100 ms timer           onTimerTick_1: start-up stages, then the refresh
//                          of every window
//
// One non-recursive mutex guards the module, its commands, the rings and the
// link counters; every handler above holds it for its whole run (windows
// reach it through BlokadaSilnika). No modal dialog or message box runs
// while it is held: its nested event loop would run a timer handler in the
// middle of another.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The link's port. Owned here for the whole run; the port dialog opens
    // and closes it.
    QSerialPort* portLacza() const { return port; }
    // The current module: always the tester, number 1.
    ModulCentrali* biezacyModul() const;

    // Worker callbacks (worker thread; each takes the engine lock).
    void wyslijOczekujace();
    void taktPowtorzen();
    // Whether the transmit tick runs (the port dialog was accepted). Until
    // then the worker leaves flagged commands flagged: the windows are
    // refreshed from the moment the port dialog opens, and the line panel
    // flags its mode command on every refresh, so frames queued meanwhile
    // would reach the tester by the hundred, stale, ahead of everything the
    // user starts. Left flagged, each command goes once when the engine
    // starts, its latest data with it, into an empty ring: each one still
    // wanted, since a window that gives a command up lowers its flag, a
    // repetition switched off takes back the frame it flagged, and a wait
    // that moves on to another command takes back the one it leaves.
    bool silnikUruchomiony() const { return silnikDziala; }

private slots:
    void onTimerTick();
    void onTimerTick_1();
    void onTimerTick_2();
    void onReadyRead();
    void onBladPortu(QSerialPort::SerialPortError blad);

    void onMenuPlik(QAction* akcja);
    void onMenuKomunikacja(QAction* akcja);
    void onMenuKvt_8000(QAction* akcja);
    void onMenuOkno(QAction* akcja);
    void onMenuPomoc(QAction* akcja);

    void restartuj();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    friend class TestMainWindow;
    friend class TestLacze;
    friend class TestLogiLacza;
    friend class TestSilnik;
    friend class TestAutokonfiguracjaLacze;
    friend class TestZasiegLacze;
    friend class TestWylaczanieSygnalizatorow;
    friend class TestOdpytywanie;
    friend class ProgramNaLaczu;

    // A command the way out waits to see on the wire (its question, the
    // polling command): written or dropped by the engine. One that is
    // neither for so many refreshes never will be: no answer is awaited.
    struct RuchRozkazu
    {
        const DaneRamki* ramka = nullptr;
        int zapisane = 0;
        int porzucone = 0;
        quint32 odswiezenie = 0;
    };
    struct RamkaWychodzaca
    {
        NaglowekRamki naglowek;
        ModulCentrali* modul = nullptr;
        quint8 dane[KodekRamek::najwiecejDanych] = {};
        quint16 liczbaDanych = 0;
    };

    // Life cycle.
    void inicjuj();
    void utworzOkna();
    void usunOknaIObiekty();
    // Sets a refused "config.xml" aside; the text that tells the user.
    QString odlozOdrzuconaKonfiguracje(const QString& powod);
    void otworzDialogInfo();
    void otworzDialogPortu();
    void otworzDialogJezyka();
    void infoZamkniete();
    void jezykWybrany();
    void portWybrany();
    // Every way out of the link (the end of the program from the menu, the
    // window's close or the installer, a restart, the port dialog) goes
    // through here, in one sequence: (1) the windows end their work (the
    // sounder test stops, the element test window's pages end); (2) the
    // switch-off round for everything the record holds (what earlier
    // rounds reported only when the program ends), the periodic status
    // request held meanwhile, bounded: it ends once every element is
    // confirmed or told of (with the tester silent, each once its command
    // is on the wire), or each element could have had all its attempts; at
    // once with no link; (3) the tester's
    // polling mode (przywrocOdpytywanieNaWyjsciu); (4) one warning naming
    // each element that may still be on and the window it belongs to;
    // (5) `dalej`, queued, and never while a dialog runs its own event loop
    // (it waits for the dialog to be answered). Throughout, the menus and
    // the windows offer nothing but the end of the program, and the window
    // says what it is doing. Asked while a sequence is under way (its
    // warning included), the request joins it and the weightier of the two
    // runs at its end: the end of the program before a restart, a restart
    // (whose start-up opens the port dialog) before the port dialog.
    void zakonczPraceNaLinii(void (MainWindow::*dalej)());
    // The sequence's next step; run at its start and on every refresh.
    void prowadzWyjscie();
    // Refreshes the round may take for the elements now in it.
    int limitRundy() const;
    // Asks the tester whether it still answers when a wait ran out during
    // the round, and tells the record what it learned (prowadzWyjscie).
    void sprawdzTestera();
    void zakonczSprawdzanieTestera();
    // True once `d` has been neither written nor dropped for
    // najwiecejOdswiezenBezRuchu refreshes since `r` last saw it move.
    bool stoiNaLaczu(RuchRozkazu& r, const DaneRamki* d) const;
    // What the user can start while a way out runs: nothing but the end.
    void ustawDostepnoscNaWyjsciu(bool wyjscie);
    static bool dialogOdpowiedzi(const QDialog* d);
    void odblokujDialogiOdpowiedzi();
    // The dialogs and boxes of the main window itself, which outlive the
    // windows: before a restart they go with the start they belong to.
    void zamknijDialogiStartu();
    static bool konczyProgram(void (MainWindow::*dalej)());
    // Step 3 of the way out, after the switch-off round and before the
    // warning: true once the sequence may go on. Run on every refresh until
    // it says so.
    bool przywrocOdpytywanieNaWyjsciu();
    // Step 4, then step 5 once the warning is acknowledged (at once when
    // there is none).
    void pokazOstrzezenieWyjscia();
    void wyjscieZakonczone();
    // Whether the window's close must wait for the sequence: something is
    // on the record, the tester is (or may be) out of the user's polling
    // choice, or a sequence is under way.
    bool wyjscieWymagaLacza() const;
    void zakoncz();
    void zamknijOkno();
    bool laczeDziala() const;

    // Sending. A queued frame carries its source (zrodloRamki: which active
    // module and which of its functions) to the transmit tick, which records
    // it for the function and the sent-frames log once it is written.
    void kolejkujFunkcje(ModulCentrali* modul, quint8 kanal, DaneRamki* dane, int zrodlo = 0);
    static int zrodloRamki(int modul, int funkcja);
    void zapiszWyslana(int zrodlo, const quint8* ramka, int n, const quint8* dane, int m);
    // The module and the frame data a queued frame came from; null when it
    // names none (a module gone with a restart).
    ModulCentrali* modulZrodla(int zrodlo, DaneRamki** dane) const;
    void wypelnijNaglowekRamki(quint8 kanal, ModulCentrali* modul, quint8 sterowanie, int n,
                               const quint8* dane);
    bool zapiszDoPortu(const quint8* ramka, int dlugosc);

    // Receiving.
    void odbierzBajty(const quint8* bajty, int n);
    // dane has room for one byte more: a zero is written behind the data.
    void rozdzielRamke(const quint8* ramka, int n, quint8* dane, int m);
    // A ring emptied on a window's request (the request cleared, the
    // acknowledgement raised).
    void wyczyscNaZadanie(quint8* zadanie, BuforRamek* bufor);
    // Mirrors window flags into the Okna menu; true when a check mark changed.
    bool odzwierciedlFlagi(bool funkcyjne);

    // Errors from either thread; the GUI thread moves them into the errors
    // list (the worker must not touch widgets) once per refresh, so a
    // stream of garbage costs one insertion and one repaint per refresh
    // instead of one per frame.
    void zglosBlad(const QString& tekst);
    void przeniesBledy();

    // Status record and refresh.
    void odswiezWszystko();
    void wyslijZadanyReset(ModulCentrali* m);
    void otworzDialogZajety();
    void zajetyZatwierdzony();
    void zajetyOdrzucony();
    // The busy dialog's Abort (before the reset it offers a busy tester),
    // and its Ok, reach the window whose operation it covered, so that
    // nothing of that operation goes out again whichever way the dialog ends.
    void zajetyPrzerwany();
    void ustawDostepnoscNarzedzi(bool dostepne);

    // Menus, layout and settings.
    void otworzDialogPowtarzania();
    void okresyZatwierdzone();
    void otworzDialogResetu();
    void resetZatwierdzony() {}
    void resetOdrzucony() {}
    void otworzPomoc();
    void zbierzUstawienia();
    void zastosujUstawienia();
    void zbudujUklad();
    QWidget* panelZapisanychPlikow();
    // 0: only tiles the sub-window; 1: also writes "config.xml". False when
    // the file could not be written (the user has been told).
    bool zapiszKonfiguracje(int zapis);
    void ustawDostepnoscMenu(bool w);
    bool menuDostepne(QAction* akcja) const;
    void wyczyscUklad(QLayout* uklad);
    struct WpisOkna
    {
        QAction* akcja;
        quint8 StanProgramu::*flaga;
    };
    QList<WpisOkna> wpisyOkien() const;
    void przeniesOkna();

    // Language and files.
    void wczytajTlumaczenia(QTranslator* tlumacz, UstawieniaJezyka j);
    // The file commands ask for a name, then do the work on it; each gives 1
    // on success.
    int otworzSesje();
    int zapiszSesje();
    int zapiszElementy();
    int zapiszElementyTekst();
    int wczytajSesje(const QString& nazwa);
    int zapiszSesjeDo(const QString& nazwa);
    int zapiszElementyDo(const QString& nazwa);
    int zapiszElementyTekstDo(const QString& nazwa);
    int pokazWynikZapisu(const WynikZapisu& wynik);
    // A warning box shown without a nested event loop, so it is safe under
    // the engine lock too.
    void pokazOstrzezenie(const QString& tytul, const QString& tekst);

    QTranslator tlumaczProgramu;
    QTranslator tlumaczQt;
    Ui::MainWindow* ui = nullptr;
    UstawieniaJezyka jezyk;
    ListaPlikow* listaPlikow = nullptr;
    ModulCentrali* aktywneModuly[1000] = {};
    qint32 liczbaAktywnych = 0;
    ModulCentrali* moduly64[100] = {};
    ModulCentrali* moduly65[100] = {};
    ModulCentrali* moduly69[100] = {};
    StanProgramu stan;

    WidgetFunkcja* oknoFunkcja = nullptr;
    WidgetModulFunkcja* oknoModulFunkcja = nullptr;
    WidgetAutokonfiguracja* oknoAutokonfiguracja = nullptr;
    WidgetTesty* oknoTesty = nullptr;
    WidgetTestyElementu* oknoTestyElementu = nullptr;
    WidgetOdpytaj* oknoOdpytaj = nullptr;
    WidgetOdpowiedz* oknoOdpowiedz = nullptr;
    WidgetAutoOdpowiedz* oknoAutoOdpowiedz = nullptr;
    WidgetAutoWlasne* oknoAutoWlasne = nullptr;
    WidgetPlikOtworz* oknoPlikOtworz = nullptr;
    WidgetZasiegRAV* oknoZasiegRAV = nullptr;
    WidgetWlaczNasluch* oknoWlaczNasluch = nullptr;
    WidgetUstawTrybp* oknoUstawTrybp = nullptr;
    WidgetStatus* oknoStatus = nullptr;
    WidgetKonfig* oknoKonfig = nullptr;
    WidgetTestyAku* oknoTestyAku = nullptr;
    WidgetPlikZapis* stronyZapisow[100] = {};
    // The file each page last loaded.
    QString sciezkiStron[100];
    WidgetLinia* oknoLinia = nullptr;
    QMdiSubWindow* oknoMdi = nullptr;

    RealTime* watek = nullptr;
    QSerialPort* port = nullptr;
    BuforRamek* buforOdbiorczy = nullptr;
    BuforRamek* buforNadawczy = nullptr;
    // Every sent frame and every reply on its way to the sent- and
    // received-frames logs: the modules' records keep only the latest.
    KolejkaLogu kolejkaWyslanych;
    KolejkaLogu kolejkaOdebranych;
    KodekRamek* kodeki[2] = {};
    WersjaProgramu wersja;
    quint8 wersjaTestera = 0;
    quint8 angielski = 0;
    qint32 etapStartu = 1;
    QMutex mutex;
    QTimer timerNadawania;
    // Since the last transmit tick (or the timer's start): tells a late tick.
    QElapsedTimer zegarTaktu;
    QTimer timerOdswiezania;
    QTimer timerOdbioru;

    // The transmit tick's and the refresh's periods. Reply time-out: a frame
    // written and no complete frame back within 52 transmit ticks (the tick
    // of the write included, about 2.6 s) is given up.
    static constexpr int okresNadawaniaMs = 50;
    static constexpr int okresOdswiezaniaMs = 100;
    static constexpr int taktyOczekiwania = 51;

    quint8 sekwencje[2] = {0, 0};
    RamkaWychodzaca ramkiWychodzace[2];
    quint8 flagaOdebrane = 1;
    // The frame whose reply is awaited is a request of the tester's own,
    // not a command it passes on to a line element. Since the last frame
    // heard: a wait ran out; and one for such a request did, so that the
    // tester itself is silent. An element that does not answer leaves the
    // link waiting too, but says nothing of the tester.
    bool ramkaDoTestera = false;
    bool czekanieMinelo = false;
    bool testerMilczy = false;
    qint32 licznikOczekiwania = 0;
    qint32 licznikStatusu = 0;
    qint32 licznikBledowDekodowania = 0;
    qint32 licznikBledowOdpowiedzi = 0;
    UstawieniaProgramu ustawienia;

    // Error lines waiting for the GUI thread (guarded by the engine lock).
    QStringList bledyOczekujace;
    // The port failed and was closed; nothing more is said until the user
    // picks a port again.
    bool portUszkodzony = false;
    // Read by the worker without the engine lock.
    std::atomic<bool> silnikDziala{false};
    // What the program switched on at the line: outlives a restart and a
    // change of port.
    WlaczoneNaLinii wlaczone;
    // The way out under way, and what runs at its end. Dalej: all done, but
    // a dialog's own event loop runs; `dalej` waits until it has returned.
    enum class KrokWyjscia { Brak, Runda, TrybOdpytywania, Ostrzezenie, Dalej };
    KrokWyjscia krokWyjscia = KrokWyjscia::Brak;
    void (MainWindow::*poWyjsciu)() = nullptr;
    // Whether the link could carry the round when the way out was asked,
    // whether the round was asked of the record, and the refreshes it has
    // had and may have.
    bool laczeWyjscia = false;
    bool rundaWyjsciaZadana = false;
    int taktyWyjscia = 0;
    int limitWyjscia = 0;
    bool zamkniecieDozwolone = false;
    // The way out's question to the tester: its status request flagged (or
    // written, its reply awaited), and its write and drop counts then.
    bool sprawdzanieTestera = false;
    int zapisaneSprawdzenia = 0;
    int porzuconeSprawdzenia = 0;
    // The tester counts as silent since the way out's own question went
    // unanswered twice running; until then its silence is not acted on.
    int pytaniaBezOdpowiedzi = 0;
    bool milczenieSprawdzone = false;
    RuchRozkazu ruchPytania;
    RuchRozkazu ruchTrybu;
    static constexpr quint32 najwiecejOdswiezenBezRuchu = 10;
    // The dialogs the way out made unavailable, given back at its end.
    QList<QPointer<QWidget>> wylaczoneNaWyjsciu;
    // The refreshes run so far; and the one at which the way out gave the
    // tester's mode back to the user's choice (step 3), once it has. The
    // mode command may wait out a reply awaited before it, then its own,
    // and go once more when the engine dropped it: so many refreshes at most.
    quint32 licznikOdswiezen = 0;
    bool trybNaWyjsciuZadany = false;
    quint32 odswiezenieTrybuNaWyjsciu = 0;
    static constexpr quint32 najwiecejOdswiezenTrybu = 80;
    // "Tak" in an update check has started the installer from the download
    // folder: the folder stays for the rest of the run, however the about
    // box ends, since the installer may run itself again from there.
    bool instalatorUruchomiony = false;
    // "config.xml" was refused at start and could not be set aside: nothing
    // is written over it during this run.
    bool odrzuconaKonfiguracjaNaMiejscu = false;
};

#endif
