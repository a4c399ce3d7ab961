/*
 * Exercises the log windows from outside: each test puts frames or messages into a Kvt module's
 * records, or into a KolejkaLogu, calls the window's refresh by hand and reads the lists back by
 * object name. The first odswiezZModulu attaches a window to its module, so tests that feed data
 * start with one. WidgetOdpytaj, WidgetOdpowiedz and WidgetKonfig fill their lists inside the
 * refresh, while the two auto windows only take frames there and show them later from the event
 * loop, which is why their checks poll with QTRY_COMPARE. Clearing is a request: the button raises
 * a flag in the module, and a later call empties the lists and drops it.
 */
#include "windows/widgetautoodpowiedz.h"
#include "windows/widgetautowlasne.h"
#include "windows/widgetkonfig.h"
#include "windows/widgetodpowiedz.h"
#include "windows/widgetodpytaj.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "narzedzialogow.h"
#include "windows/kolejkalogu.h"
#include "windows/widoklogu.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <memory>

namespace {

// findChild gives null when no WidokLogu child has this object name, and the callers use the
// result directly, so a list renamed in a form has to be renamed here too.
WidokLogu* lista(QWidget* okno, const char* nazwa)
{
    return okno->findChild<WidokLogu*>(QString::fromLatin1(nazwa));
}

// The lines come back with their number in front: the number right-aligned in five characters,
// five spaces, then the text, as in "    1     41 37 ".
QStringList dane(QWidget* okno)
{
    return lista(okno, "listWidgetDane")->wszystkie();
}

QStringList ramki(QWidget* okno)
{
    return lista(okno, "listWidgetRamka")->wszystkie();
}

// What the link engine does when it encodes a frame of a function.
void wyslij(Funkcja* f, const QString& daneTekst, const QString& ramkaTekst)
{
    f->daneRamki()->ustawDaneTekst(daneTekst);
    f->daneRamki()->ustawRamkeTekst(ramkaTekst);
    // The flag goes up last, once both texts are in place; a refresh that reads the record takes
    // it as new only while this flag is up, and then lowers it.
    f->daneRamki()->ustawWyslana(true);
}

// What the receive dispatch does with a frame for the record.
void odbierz(ZapisRamki* z, const QString& daneTekst, const QString& ramkaTekst)
{
    z->ustawDane(daneTekst);
    z->ustawRamke(ramkaTekst);
    // The record holds a single frame, so a second call before a refresh overwrites the first one;
    // only a queue, or a refresh between the two, keeps both.
    z->ustawNowaRamka(true);
}

void komunikat(ZapisRamki* z, const QString& tekst)
{
    z->ustawKomunikat(tekst);
    // Messages have a flag of their own, apart from the one for frames, although both live in the
    // same kind of record.
    z->ustawNowyKomunikat(true);
}

// Looks at a window's mutex from outside, to prove it is free while a
// message box is up.
template<class Okno>
class Podglad : public Okno
{
public:
    // Meant to be called while the window is busy elsewhere, for example under a message box. It
    // answers at once instead of waiting, so a held lock gives false and not a hang.
    bool mutexWolny()
    {
        // The this-> is required: m_mutex belongs to a base that depends on the template
        // parameter, and an unqualified name would not be looked up there.
        if (!this->m_mutex.tryLock())
            return false;
        // The probe must give the lock back, or the window's own next attempt to take it would
        // block.
        this->m_mutex.unlock();
        return true;
    }
};

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row. The module and the status record are renewed every time, while the temporary directory
// is shared by the whole run.
class TestOknaLogow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formularzeLogowRamek_data();
    void formularzeLogowRamek();
    void rozmieszczenieIRamka();

    void wyslaneZRekordow();
    void wyslaneZKolejkiWszystkieIWKolejnosci();
    void wyslaneCzyszczenieIZmianaModulu();
    void odebraneZRekordu();
    void odebraneZKolejkiWszystkieIWKolejnosci();
    void odebraneCzyszczenieIZmianaModulu();

    void autoPierwszaRamkaINumeracja();
    void autoRamkaPrzedOdswiezeniemNieZostajeUkryta();
    void autoWpisyBezWyswietlaniaCzekajaNaTrybEksperta();
    void autoCzyszczenie();
    void autoNumeryWAutoWlasnych();

    void konfigKomunikaty();
    void konfigBledyNajnowszeNaGorze();
    void konfigTytulZakladki();
    void konfigPowtarzaneAktualizowaneWMiejscu();

    void przyciskiZamknij();
    void tlumaczenieOdtwarzaTeksty();
    void zapisLogowDoPliku();
    void nieudanyZapisBezBlokad();

private:
    // Windows take this as a raw pointer, so it has to outlive them; they are locals of the tests
    // and are gone before cleanup releases it.
    std::unique_ptr<Kvt> modul;
    // Windows keep the address handed to odswiezZModulu: their close buttons write to this record
    // later, outside any refresh.
    StanProgramu stan;
    // Removed with its contents when the test object is destroyed. Since all tests share it, each
    // file written here needs a name of its own.
    QTemporaryDir katalog;
};

void TestOknaLogow::init()
{
    // A new module brings fresh records, flags and counters, so the line numbers in every test
    // start from 1 whatever ran before.
    modul.reset(new Kvt(1));
    stan = StanProgramu();
}

void TestOknaLogow::cleanup()
{
    modul.reset();
}

void TestOknaLogow::formularzeLogowRamek_data()
{
    // Each row streams its values in the order of these columns, and QFETCH finds them by the same
    // name and type, so a change here touches all three places.
    QTest::addColumn<QString>("klasa");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("zamknij");
    QTest::addColumn<QString>("numery");
    QTest::addColumn<bool>("numeryWidoczne");
    QTest::addColumn<QSize>("rozmiar");
    QTest::newRow("wyslane") << "WidgetOdpytaj" << "FUNKCJE WYSŁANE" << "label_2" << "pushButtonZamknij"
                             << "checkBoxNumery" << false << QSize(577, 652);
    QTest::newRow("odebrane") << "WidgetOdpowiedz" << "FUNKCJE ODEBRANE" << "label" << "pushButton_2"
                              << "checkBoxNumer1" << false << QSize(619, 612);
    QTest::newRow("auto odpowiedz") << "WidgetAutoOdpowiedz" << "FUNKCJE AUTO ODPOWIEDŹ" << "label"
                                    << "pushButton_2" << "checkBoxNumer1" << false << QSize(805, 662);
    // The only window of the four whose number checkbox is on view; in the others it exists but
    // stays hidden.
    QTest::newRow("auto wlasne") << "WidgetAutoWlasne" << "FUNKCJE AUTO RAMKI" << "label" << "pushButton_2"
                                 << "checkBoxNumer1" << true << QSize(661, 667);
}

namespace {
// Data rows carry the class as text, and this turns it into an object. Any name not matched ends
// up as WidgetAutoWlasne, so a new window needs both a row and a branch.
std::unique_ptr<WidgetLogRamek> nowyLog(const QString& klasa)
{
    if (klasa == QLatin1String("WidgetOdpytaj"))
        return std::make_unique<WidgetOdpytaj>();
    if (klasa == QLatin1String("WidgetOdpowiedz"))
        return std::make_unique<WidgetOdpowiedz>();
    if (klasa == QLatin1String("WidgetAutoOdpowiedz"))
        return std::make_unique<WidgetAutoOdpowiedz>();
    return std::make_unique<WidgetAutoWlasne>();
}
} // namespace

void TestOknaLogow::formularzeLogowRamek()
{
    QFETCH(QString, klasa);
    QFETCH(QString, tytul);
    QFETCH(QString, etykieta);
    QFETCH(QString, zamknij);
    QFETCH(QString, numery);
    QFETCH(bool, numeryWidoczne);
    QFETCH(QSize, rozmiar);
    std::unique_ptr<WidgetLogRamek> okno = nowyLog(klasa);
    okno->show();
    // isVisible is true only when the whole chain of parents is shown, so the visibility checks
    // below mean something only once the window is up.
    QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
    QCOMPARE(okno->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(okno->size(), rozmiar);
    QCOMPARE(okno->findChild<QLabel*>(etykieta)->text(), tytul);
    auto* przycisk = okno->findChild<QPushButton*>(zamknij);
    QVERIFY(przycisk);
    // The close button is a small square with an icon and no text, so its look rests on the icon
    // alone.
    QCOMPARE(przycisk->size(), QSize(20, 20));
    QVERIFY(przycisk->text().isEmpty());
    QVERIFY(!przycisk->icon().isNull());
    QCOMPARE(przycisk->parentWidget()->palette().color(QPalette::Window), QColor(111, 111, 167));
    QCOMPARE(okno->findChild<QPushButton*>("pushButtonWyczysc1")->text(), QStringLiteral("Wyczyść"));
    QCOMPARE(okno->findChild<QPushButton*>("pushButton")->text(), QStringLiteral("Zapisz do pliku"));
    QCOMPARE(okno->findChild<QLabel*>("labelDane")->text(), QStringLiteral("  DANE"));
    QCOMPARE(okno->findChild<QLabel*>("labelRamka")->text(), QStringLiteral("  RAMKA"));
    auto* boxNumery = okno->findChild<QCheckBox*>(numery);
    // The numbers start unticked in all four windows, which is why both of the "Ile" lists below
    // are hidden even where the checkbox itself can be seen.
    QCOMPARE(boxNumery->isVisible(), numeryWidoczne);
    QVERIFY(!boxNumery->isChecked());
    QVERIFY(okno->findChild<QCheckBox*>("checkBoxRamka")->isChecked());
    QVERIFY(okno->ramkiWidoczne());
    QVERIFY(!lista(okno.get(), "listWidgetDaneIle")->isVisible());
    QVERIFY(!lista(okno.get(), "listWidgetRamkaIle")->isVisible());
    QVERIFY(lista(okno.get(), "listWidgetDane")->isVisible());
    QVERIFY(lista(okno.get(), "listWidgetRamka")->isVisible());
    QCOMPARE(lista(okno.get(), "listWidgetDaneIle")->palette().color(QPalette::Base), QColor(212, 208, 200));
}

void TestOknaLogow::rozmieszczenieIRamka()
{
    // One window with a strip above its frame and one without, so that both starting heights of
    // the layout are covered.
    for (const char* klasa : {"WidgetOdpytaj", "WidgetOdpowiedz"}) {
        std::unique_ptr<WidgetLogRamek> okno = nowyLog(QString::fromLatin1(klasa));
        okno->resize(600, 500);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // With a window of 600 by 500, frame2 is expected at (2, 26) sized 596 by 474 in
        // WidgetOdpytaj, and at (2, 0) sized 596 by 500 in WidgetOdpowiedz.
        const int y0 = QByteArray(klasa) == "WidgetOdpytaj" ? 26 : 0;
        auto* frame2 = okno->findChild<QWidget*>("frame2");
        // Geometry settles through events after the window is shown, so the check is repeated
        // while the event loop runs instead of being made once.
        QTRY_COMPARE(frame2->geometry(), QRect(2, y0, 596, 500 - y0));
        auto* daneLista = lista(okno.get(), "listWidgetDane");
        auto* kontener = okno->findChild<QWidget*>("widget2_1_1_1");
        // The list leaves 30 pixels free on the left and fills the rest of its container; the
        // RAMKA list follows the same rule.
        QCOMPARE(daneLista->geometry(), QRect(30, 0, kontener->width() - 30, kontener->height()));
        auto* ramkaLista = lista(okno.get(), "listWidgetRamka");
        auto* kontenerRamki = okno->findChild<QWidget*>("widget2_1_2_1");
        QCOMPARE(ramkaLista->geometry(), QRect(30, 0, kontenerRamki->width() - 30, kontenerRamki->height()));

        // Applied from the settings: at once, without a paint.
        okno->ustawRamkiWidoczne(false);
        QVERIFY(!okno->ramkiWidoczne());
        // isHidden reports the widget's own hide state, which changes at once, so no waiting is
        // needed here, unlike for the sizes below.
        QVERIFY(okno->findChild<QWidget*>("widget2_1_2")->isHidden());
        auto* sekcja = okno->findChild<QWidget*>("widget2_1_1");
        // The RAMKA section's space goes to DANE once the layout runs.
        QTRY_VERIFY(sekcja->height() > 300);
        // The expected height is the smaller of the section less 13 pixels and the container's own
        // height, so the list may never reach past the container, where its last line would be cut
        // off.
        QTRY_COMPARE(daneLista->geometry(), QRect(30, 0, sekcja->width() - 30,
                                                  qMin(sekcja->height() - 13, kontener->height())));
        // The list stays whole inside its container: the newest line is seen.
        QVERIFY(kontener->rect().contains(daneLista->geometry()));

        // Ticked by the user: the next paint shows the section again.
        okno->findChild<QCheckBox*>("checkBoxRamka")->click();
        // A click takes the user's path, where the section comes back only with a paint, hence the
        // polling; ustawRamkiWidoczne above acted immediately.
        QTRY_VERIFY(!okno->findChild<QWidget*>("widget2_1_2")->isHidden());
        QTRY_COMPARE(daneLista->geometry(), QRect(30, 0, kontener->width() - 30, kontener->height()));
    }
}

void TestOknaLogow::wyslaneZRekordow()
{
    // Without the engine's queue the log reads the functions' own records:
    // the last frame of each, in the module's order.
    WidgetOdpytaj okno;
    // Attaches the window to the module while all records are still quiet, so that the frames
    // below meet an ordinary refresh and not a change of module.
    okno.odswiezZModulu(modul.get(), &stan);
    Funkcja* pierwsza = modul->funkcja(0);
    Funkcja* druga = modul->funkcja(3);
    wyslij(druga, "31 23 09 ", "02 00 13 d2 ");
    wyslij(pierwsza, "41 37 ", "02 00 12 ");
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno), (QStringList{"    1     41 37 ", "    2     31 23 09 "}));
    QCOMPARE(ramki(&okno), (QStringList{"    1     02 00 12 ", "    2     02 00 13 d2 "}));
    QVERIFY(!pierwsza->daneRamki()->wyslana());
    QVERIFY(!druga->daneRamki()->wyslana());
    // Rows count from zero, so 1 is the second and newest line: each list moves its current row to
    // what was added last.
    QCOMPARE(lista(&okno, "listWidgetDane")->biezacyWiersz(), 1);
    QCOMPARE(lista(&okno, "listWidgetRamka")->biezacyWiersz(), 1);

    // Logging off for a function: its frames never appear, and its flag drops.
    druga->daneRamki()->ustawRejestrowanie(false);
    wyslij(druga, "aa ", "bb ");
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno).size(), 2);
    // If the refresh had merely skipped the frame and left its flag up, "aa " would appear now as
    // a third line. The size staying at 2 shows that the frame was dropped, not postponed.
    druga->daneRamki()->ustawRejestrowanie(true);
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno).size(), 2);
}

void TestOknaLogow::wyslaneZKolejkiWszystkieIWKolejnosci()
{
    // Three frames of one function and one of another within one refresh
    // period: each shows, in the order sent, numbered on.
    WidgetOdpytaj okno;
    KolejkaLogu kolejka;
    // With a queue set, the lines come from its entries; the functions' records no longer supply
    // them, but their flags are still lowered.
    okno.ustawKolejke(&kolejka);
    okno.odswiezZModulu(modul.get(), &stan);
    Funkcja* f = modul->funkcja(5);
    Funkcja* g = modul->funkcja(1);
    // Function f sends three times, so its record ends up holding only "04 ". Reading the records
    // would give two lines, while the queue must give all four in the order sent.
    for (const auto& [fn, d, r] : {std::make_tuple(f, "01 ", "02 01 "), std::make_tuple(g, "02 ", "02 02 "),
                                   std::make_tuple(f, "03 ", "02 03 "), std::make_tuple(f, "04 ", "02 04 ")}) {
        wyslij(fn, d, r);
        // Each frame goes both to the record and to the queue, which lets the test see that a
        // window reading one of them does not show it again from the other.
        kolejka.dodaj(modul.get(), d, r);
    }
    Kvt inny(2);
    // An entry of another module: the refresh takes it out of the queue as well, as the count of 0
    // below shows, but adds no line for it.
    kolejka.dodaj(&inny, "ff ", "02 ff ");
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno), (QStringList{"    1     01 ", "    2     02 ", "    3     03 ", "    4     04 "}));
    QCOMPARE(ramki(&okno),
             (QStringList{"    1     02 01 ", "    2     02 02 ", "    3     02 03 ", "    4     02 04 "}));
    // The functions' flags are taken down, so nothing shows twice.
    QVERIFY(!f->daneRamki()->wyslana());
    QVERIFY(!g->daneRamki()->wyslana());
    QCOMPARE(kolejka.liczba(), 0);
    // An idle refresh, with the queue empty and the flags down, must leave the four lines as they
    // are.
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno).size(), 4);
    kolejka.dodaj(modul.get(), "05 ", "02 05 ");
    okno.odswiezZModulu(modul.get(), &stan);
    // Numbering runs on across refreshes: the first four lines used 1 to 4, so this one gets 5 and
    // sits in row 4, counted from zero.
    QCOMPARE(dane(&okno).last(), QStringLiteral("    5     05 "));
    QCOMPARE(lista(&okno, "listWidgetDane")->biezacyWiersz(), 4);
}

void TestOknaLogow::wyslaneCzyszczenieIZmianaModulu()
{
    WidgetOdpytaj okno;
    KolejkaLogu kolejka;
    // Before the first refresh there is no module: the button does nothing.
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click();
    okno.ustawKolejke(&kolejka);
    okno.odswiezZModulu(modul.get(), &stan);
    kolejka.dodaj(modul.get(), "01 ", "02 01 ");
    okno.odswiezZModulu(modul.get(), &stan);
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click();
    // The click only sets this request flag in the module. The window's lists are emptied by the
    // next refresh, which then lowers the flag.
    QVERIFY(modul->daneWyslanych()->wyczysc());
    QCOMPARE(dane(&okno).size(), 1); // only the next refresh clears
    kolejka.dodaj(modul.get(), "02 ", "02 02 ");
    okno.odswiezZModulu(modul.get(), &stan);
    // The clear also takes what that refresh brought.
    QVERIFY(dane(&okno).isEmpty());
    QVERIFY(ramki(&okno).isEmpty());
    QVERIFY(!modul->daneWyslanych()->wyczysc());
    kolejka.dodaj(modul.get(), "03 ", "02 03 ");
    okno.odswiezZModulu(modul.get(), &stan);
    // Clearing also restarts the counters, so the first line after it is number 1 again and not 3.
    QCOMPARE(dane(&okno), QStringList{"    1     03 "});

    // Another module: the log starts again, before that refresh's frames.
    Kvt inny(2);
    // Queued before the window has ever seen this module. The frame must survive the switch, so
    // the old lines go first and the queue is read after; with the clear button it is the other
    // way round.
    kolejka.dodaj(&inny, "04 ", "02 04 ");
    okno.odswiezZModulu(&inny, &stan);
    QCOMPARE(dane(&okno), QStringList{"    1     04 "});
}

void TestOknaLogow::odebraneZRekordu()
{
    WidgetOdpowiedz okno;
    okno.odswiezZModulu(modul.get(), &stan);
    // All received frames share this one record, unlike the sent ones, where each function has its
    // own.
    ZapisRamki* z = modul->zapisOdebranych();
    odbierz(z, "30 41 ", "02 00 12 01 ");
    okno.odswiezZModulu(modul.get(), &stan);
    // Without a queue, two replies within one period show as the later one.
    odbierz(z, "30 42 ", "02 00 12 02 ");
    odbierz(z, "30 43 ", "02 00 12 03 ");
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno), (QStringList{"    1     30 41 ", "    2     30 43 "}));
    QCOMPARE(ramki(&okno), (QStringList{"    1     02 00 12 01 ", "    2     02 00 12 03 "}));
    QVERIFY(!z->nowaRamka());
    z->ustawRejestrowanie(false);
    odbierz(z, "30 44 ", "02 ");
    okno.odswiezZModulu(modul.get(), &stan);
    // Turning logging back on must not bring up the frame that arrived while it was off; the count
    // of 2 below confirms that it is gone.
    z->ustawRejestrowanie(true);
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno).size(), 2);
}

void TestOknaLogow::odebraneZKolejkiWszystkieIWKolejnosci()
{
    WidgetOdpowiedz okno;
    KolejkaLogu kolejka;
    okno.ustawKolejke(&kolejka);
    okno.odswiezZModulu(modul.get(), &stan);
    ZapisRamki* z = modul->zapisOdebranych();
    for (int i = 1; i <= 3; ++i) {
        const QString d = QStringLiteral("30 4%1 ").arg(i);
        const QString r = QStringLiteral("02 0%1 ").arg(i);
        // After the loop the record holds only "30 43 ", so the first two lines can come from
        // nowhere but the queue.
        odbierz(z, d, r);
        kolejka.dodaj(modul.get(), d, r);
    }
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno), (QStringList{"    1     30 41 ", "    2     30 42 ", "    3     30 43 "}));
    QCOMPARE(ramki(&okno), (QStringList{"    1     02 01 ", "    2     02 02 ", "    3     02 03 "}));
    // The numbers are the record's counters, as the record keeps them.
    int n = 0;
    z->kolejnyNumerDanych(&n);
    // Three lines used the numbers 1 to 3, so the next is 4. Data and frame numbers are separate
    // counters, and the frame one comes as text padded to five characters.
    QCOMPARE(n, 4);
    QCOMPARE(z->kolejnyNumerRamki(), QStringLiteral("    4"));
    QVERIFY(!z->nowaRamka());
}

void TestOknaLogow::odebraneCzyszczenieIZmianaModulu()
{
    WidgetOdpowiedz okno;
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click(); // no module yet
    okno.odswiezZModulu(modul.get(), &stan);
    ZapisRamki* z = modul->zapisOdebranych();
    odbierz(z, "30 ", "02 ");
    okno.odswiezZModulu(modul.get(), &stan);
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click();
    QCOMPARE(dane(&okno).size(), 1);
    // Arrives after the click but before the refresh that clears, so it disappears with the older
    // line.
    odbierz(z, "31 ", "02 31 ");
    okno.odswiezZModulu(modul.get(), &stan);
    QVERIFY(dane(&okno).isEmpty());
    odbierz(z, "32 ", "02 32 ");
    okno.odswiezZModulu(modul.get(), &stan);
    QCOMPARE(dane(&okno), QStringList{"    1     32 "});
    QCOMPARE(ramki(&okno), QStringList{"    1     02 32 "});

    Kvt inny(2);
    // As with the queue, a frame already waiting in the new module's record is shown by the very
    // refresh that switches to it, as number 1.
    odbierz(inny.zapisOdebranych(), "33 ", "02 33 ");
    okno.odswiezZModulu(&inny, &stan);
    QCOMPARE(dane(&okno), QStringList{"    1     33 "});
}

void TestOknaLogow::autoPierwszaRamkaINumeracja()
{
    WidgetAutoOdpowiedz okno;
    // The last argument tells the two callers apart: false is the periodic refresh, true is the
    // call made for a frame in expert mode, which also starts the display.
    okno.odswiezZModulu(modul.get(), &stan, false);
    ZapisRamki* z = modul->zapisAutoOdpowiedzi();
    // A burst within one dispatch: each frame is taken before the next
    // replaces it, and shown one per tick.
    for (int i = 1; i <= 5; ++i) {
        odbierz(z, QStringLiteral("32 0%1 ").arg(i), QStringLiteral("02 00 0%1 ").arg(i));
        // The record has room for one frame, so the call has to follow each odbierz. It copies the
        // frame to the waiting entries and lowers the flag, and the lists are filled later.
        okno.odswiezZModulu(modul.get(), &stan, true);
    }
    QVERIFY(!z->nowaRamka());
    // The loop above never lets the event loop run, so the display ticks have had no chance to put
    // all five lines in.
    QVERIFY(dane(&okno).size() < 5); // the update itself touches no list
    // Polling runs the event loop, and with it the ticks that move the waiting entries into the
    // lists.
    QTRY_COMPARE(dane(&okno).size(), 5);
    QCOMPARE(dane(&okno).first(), QStringLiteral("    1     32 01 "));
    QCOMPARE(dane(&okno).last(), QStringLiteral("    5     32 05 "));
    QCOMPARE(ramki(&okno).first(), QStringLiteral("    1     02 00 01 "));
    QCOMPARE(ramki(&okno).last(), QStringLiteral("    5     02 00 05 "));
    QCOMPARE(lista(&okno, "listWidgetDane")->biezacyWiersz(), 4);

    // Unticking "Ramka" hides RAMKA but does not stop filling it.
    okno.ustawRamkiWidoczne(false);
    odbierz(z, "32 06 ", "02 00 06 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    QTRY_COMPARE(ramki(&okno).size(), 6);
}

void TestOknaLogow::autoRamkaPrzedOdswiezeniemNieZostajeUkryta()
{
    // A frame that arrives just before the 100 ms refresh, on a link that
    // then goes quiet, must still be shown.
    WidgetAutoWlasne okno;
    okno.odswiezZModulu(modul.get(), &stan, false);
    ZapisRamki* z = modul->zapisAutoWlasnych();
    odbierz(z, "33 01 ", "02 33 01 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    odbierz(z, "33 02 ", "02 33 02 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    okno.odswiezZModulu(modul.get(), &stan, false); // the refresh, at once
    // No clear was requested, so this check must leave both the waiting entries and the lines
    // alone.
    okno.obsluzCzyszczenie();
    QTRY_COMPARE(dane(&okno), (QStringList{"    1     33 01 ", "    2     33 02 "}));
}

void TestOknaLogow::autoWpisyBezWyswietlaniaCzekajaNaTrybEksperta()
{
    WidgetAutoOdpowiedz okno;
    okno.odswiezZModulu(modul.get(), &stan, false);
    QTest::qWait(30); // the module change's tick finds nothing and stops
    ZapisRamki* z = modul->zapisAutoOdpowiedzi();
    // Outside expert mode only the refresh takes frames: they wait.
    for (int i = 1; i <= 3; ++i) {
        odbierz(z, QStringLiteral("32 0%1 ").arg(i), QStringLiteral("02 0%1 ").arg(i));
        // A call with false takes the frame into the waiting entries but starts no ticks, so
        // nothing is lost and nothing is shown.
        okno.odswiezZModulu(modul.get(), &stan, false);
    }
    // Gives a tick started by mistake the time to show itself; without the wait the empty list
    // would prove nothing.
    QTest::qWait(60);
    QVERIFY(dane(&okno).isEmpty());
    // The next frame in expert mode brings them all, in order.
    odbierz(z, "32 04 ", "02 04 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    QTRY_COMPARE(dane(&okno).size(), 4);
    QCOMPARE(dane(&okno),
             (QStringList{"    1     32 01 ", "    2     32 02 ", "    3     32 03 ", "    4     32 04 "}));
}

void TestOknaLogow::autoCzyszczenie()
{
    WidgetAutoWlasne okno;
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click(); // no module yet
    okno.odswiezZModulu(modul.get(), &stan, false);
    ZapisRamki* z = modul->zapisAutoWlasnych();
    odbierz(z, "33 01 ", "02 01 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    QTRY_COMPARE(dane(&okno).size(), 1);
    // Waiting entries go at once; the lines at the next clear check.
    for (int i = 2; i <= 20; ++i) {
        // Builds up 19 waiting entries, 2 to 20, none of which may ever reach the lists once the
        // button is pressed.
        odbierz(z, QStringLiteral("33 %1 ").arg(i), QStringLiteral("02 %1 ").arg(i));
        okno.odswiezZModulu(modul.get(), &stan, false);
    }
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click();
    QVERIFY(z->wyczysc());
    // The line already on display stays for now: the click drops the waiting entries but leaves
    // the lists to obsluzCzyszczenie.
    QCOMPARE(dane(&okno).size(), 1);
    okno.obsluzCzyszczenie();
    QVERIFY(dane(&okno).isEmpty());
    QVERIFY(ramki(&okno).isEmpty());
    QVERIFY(!z->wyczysc());
    odbierz(z, "33 99 ", "02 99 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    QTRY_COMPARE(dane(&okno).size(), 1);
    // The poll above ends as soon as one line is there. The extra wait would reveal leftovers
    // among the waiting entries, which would arrive as further lines.
    QTest::qWait(50);
    QCOMPARE(dane(&okno), QStringList{"    1     33 99 "});

    // Another module empties all four lists at once.
    Kvt inny(2);
    okno.odswiezZModulu(&inny, &stan, false);
    // Checked without running the event loop, so the switch itself has to empty the lists, not a
    // later tick.
    QVERIFY(dane(&okno).isEmpty());
    QVERIFY(ramki(&okno).isEmpty());
}

void TestOknaLogow::autoNumeryWAutoWlasnych()
{
    WidgetAutoWlasne okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* numery = okno.findChild<QCheckBox*>("checkBoxNumer1");
    QVERIFY(numery->isVisible());
    numery->click();
    QVERIFY(lista(&okno, "listWidgetDaneIle")->isVisible());
    QVERIFY(lista(&okno, "listWidgetRamkaIle")->isVisible());
    okno.odswiezZModulu(modul.get(), &stan, false);
    odbierz(modul->zapisAutoWlasnych(), "33 ", "02 ");
    okno.odswiezZModulu(modul.get(), &stan, true);
    QTRY_COMPARE(dane(&okno).size(), 1);
    // The number lists are on view but get no entries; the line numbers are part of the text in
    // the main lists.
    QCOMPARE(lista(&okno, "listWidgetDaneIle")->liczba(), 0);
    numery->click();
    QVERIFY(!lista(&okno, "listWidgetDaneIle")->isVisible());
}

void TestOknaLogow::konfigKomunikaty()
{
    WidgetKonfig okno;
    // The tester's messages travel in the same record as the auto replies, with their own flags
    // for a new message and for clearing.
    ZapisRamki* z = modul->zapisAutoOdpowiedzi();
    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click(); // no module yet
    okno.odswiezZModulu(modul.get());
    komunikat(z, QStringLiteral("Start testu"));
    okno.odswiezZModulu(modul.get());
    komunikat(z, QStringLiteral("Koniec testu"));
    okno.odswiezZModulu(modul.get());
    // A repeated refresh with no new message must not add the last one again.
    okno.odswiezZModulu(modul.get());
    QCOMPARE(dane(&okno), (QStringList{"    1     Start testu", "    2     Koniec testu"}));
    QCOMPARE(lista(&okno, "listWidgetDane")->biezacyWiersz(), 1);
    QVERIFY(!z->nowyKomunikat());

    okno.findChild<QPushButton*>("pushButtonWyczysc1")->click();
    QVERIFY(z->wyczyscKomunikaty());
    QCOMPARE(dane(&okno).size(), 2); // until the next clear check
    okno.obsluzCzyszczenie();
    QVERIFY(dane(&okno).isEmpty());
    komunikat(z, QStringLiteral("Reset"));
    okno.odswiezZModulu(modul.get());
    // The message counter starts over after a clear, just as the frame counters do.
    QCOMPARE(dane(&okno), QStringList{"    1     Reset"});

    Kvt inny(2);
    okno.odswiezZModulu(&inny);
    QVERIFY(dane(&okno).isEmpty());
}

void TestOknaLogow::konfigBledyNajnowszeNaGorze()
{
    WidgetKonfig okno;
    // Errors go straight to the window without a module, so no refresh is needed before or after.
    okno.dodajBlad(QStringLiteral("e1"));
    okno.dodajBlad(QStringLiteral("e2"));
    okno.dodajBlad(QStringLiteral("e3"));
    auto* bledy = lista(&okno, "listWidgetError");
    QCOMPARE(bledy->wszystkie(), (QStringList{"e3", "e2", "e1"}));
    // In this window the name pushButton belongs to the button that empties the error list, at
    // once; in the frame logs the same name is the save button.
    okno.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(bledy->liczba(), 0);
}

void TestOknaLogow::konfigTytulZakladki()
{
    WidgetKonfig okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* tytul = okno.findChild<QLabel*>("label");
    auto* zakladki = okno.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tytul->text(), QStringLiteral("KOMUNIKATY TESTERA"));
    QCOMPARE(zakladki->currentIndex(), 0);
    QCOMPARE(zakladki->tabPosition(), QTabWidget::South);
    // The tab's caption and the title shown for it are two different texts, so each is compared on
    // its own.
    QCOMPARE(zakladki->tabText(1), QStringLiteral("FUNKCJE POWTARZANIE"));
    QTabBar* pasek = zakladki->tabBar();
    // A real click at the middle of the tab is needed, because the title follows clicks on the bar
    // and not changes of the current index.
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(1).center());
    QCOMPARE(tytul->text(), QStringLiteral("FUNKCJE POWTARZANE"));
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
    QCOMPARE(tytul->text(), QStringLiteral("BŁĘDY"));
    // Switching tabs without the tab bar leaves the title.
    zakladki->setCurrentIndex(0);
    QCOMPARE(tytul->text(), QStringLiteral("BŁĘDY"));
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(0).center());
    QCOMPARE(tytul->text(), QStringLiteral("KOMUNIKATY TESTERA"));
    // A language switch keeps the title of the tab in front.
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
    // Tried on tabs 2 and 1 because tab 0 carries the title the window starts with, so a fall back
    // to it would pass unnoticed there.
    okno.przetlumacz();
    QCOMPARE(tytul->text(), QStringLiteral("BŁĘDY"));
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(1).center());
    okno.przetlumacz();
    QCOMPARE(tytul->text(), QStringLiteral("FUNKCJE POWTARZANE"));
}

void TestOknaLogow::konfigPowtarzaneAktualizowaneWMiejscu()
{
    WidgetKonfig okno;
    auto* nazwy = okno.findChild<QListWidget*>("listWidgetNazwa");
    auto* czasy = okno.findChild<QListWidget*>("listWidgetCzas");
    // One round as the window gets it: wipe the rows, add the new set, then let the lists catch
    // up. The lists must compare old and new rows instead of being rebuilt.
    auto odswiez = [&](const QList<QPair<QString, QString>>& wiersze) {
        okno.wyczyscPowtarzane();
        for (const auto& w : wiersze)
            okno.dodajPowtarzana(w.first, w.second);
        // Delivers the calls queued for this window right away, so the lists are up to date when
        // the helper returns, with no need to wait for the event loop.
        QCoreApplication::sendPostedEvents(&okno, QEvent::MetaCall);
    };
    // Joins name and time by row index, which relies on both lists having the same length and
    // order.
    auto wiersze = [&] {
        QStringList w;
        for (int i = 0; i < nazwy->count(); ++i)
            w << nazwy->item(i)->text() + QLatin1Char('|') + czasy->item(i)->text();
        return w;
    };
    // "Ręczna" appears twice with different times: the name is no key, and both rows must stay.
    odswiez({{"Status", "00:03:00"}, {"Ręczna", "00:05:00"}, {"Ręczna", "01:30:900"}});
    QCOMPARE(wiersze(), (QStringList{"Status|00:03:00", "Ręczna|00:05:00", "Ręczna|01:30:900"}));
    // The same rows again: the items are not replaced, the selection stays.
    QListWidgetItem* drugi = nazwy->item(1);
    nazwy->setCurrentRow(1);
    odswiez({{"Status", "00:03:00"}, {"Ręczna", "00:05:00"}, {"Ręczna", "01:30:900"}});
    // Compares pointers, not texts: the very same item must still be in row 1, as replacing it
    // could also lose the user's selection.
    QCOMPARE(nazwy->item(1), drugi);
    QCOMPARE(nazwy->currentRow(), 1);
    // Going from three rows to one checks both ways at once: the first row takes a new time, and
    // the two surplus rows go away.
    odswiez({{"Status", "00:10:500"}});
    QCOMPARE(wiersze(), QStringList{"Status|00:10:500"});
    odswiez({});
    QCOMPARE(nazwy->count(), 0);
    QCOMPARE(czasy->count(), 0);
    QCOMPARE(okno.findChild<QListWidget*>("listWidgetNazwa1")->count(), 0);
    QCOMPARE(okno.findChild<QListWidget*>("listWidgetNazwa2")->count(), 0);
}

void TestOknaLogow::przyciskiZamknij()
{
    WidgetOdpytaj wyslane;
    WidgetOdpowiedz odebrane;
    WidgetAutoOdpowiedz autoOdpowiedz;
    WidgetAutoWlasne autoWlasne;
    // Before the first refresh there is no status record: nothing happens.
    wyslane.findChild<QPushButton*>("pushButtonZamknij")->click();
    // All four switches start at 1, so after each click the test can see both that its own switch
    // fell to 0 and that the next window's is still 1.
    stan.pokazFunkcjeWyslana = stan.pokazFunkcjeOdebrana = stan.pokazAutoOdpowiedz = stan.pokazAutoWlasne = 1;
    wyslane.odswiezZModulu(modul.get(), &stan);
    odebrane.odswiezZModulu(modul.get(), &stan);
    autoOdpowiedz.odswiezZModulu(modul.get(), &stan, false);
    autoWlasne.odswiezZModulu(modul.get(), &stan, false);

    wyslane.findChild<QPushButton*>("pushButtonZamknij")->click();
    QCOMPARE(stan.pokazFunkcjeWyslana, quint8(0));
    QCOMPARE(stan.pokazFunkcjeOdebrana, quint8(1));
    odebrane.findChild<QPushButton*>("pushButton_2")->click();
    QCOMPARE(stan.pokazFunkcjeOdebrana, quint8(0));
    QCOMPARE(stan.pokazAutoOdpowiedz, quint8(1));
    autoOdpowiedz.findChild<QPushButton*>("pushButton_2")->click();
    QCOMPARE(stan.pokazAutoOdpowiedz, quint8(0));
    QCOMPARE(stan.pokazAutoWlasne, quint8(1));
    autoWlasne.findChild<QPushButton*>("pushButton_2")->click();
    QCOMPARE(stan.pokazAutoWlasne, quint8(0));
}

void TestOknaLogow::tlumaczenieOdtwarzaTeksty()
{
    WidgetOdpytaj okno;
    auto* tytul = okno.findChild<QLabel*>("label_2");
    // Spoils the texts first, so that finding the right ones afterwards shows that przetlumacz
    // really wrote them.
    tytul->setText(QStringLiteral("x"));
    okno.findChild<QPushButton*>("pushButton")->setText(QStringLiteral("x"));
    okno.findChild<QCheckBox*>("checkBoxRamka")->setChecked(false);
    okno.przetlumacz();
    QCOMPARE(tytul->text(), QStringLiteral("FUNKCJE WYSŁANE"));
    QCOMPARE(okno.findChild<QPushButton*>("pushButton")->text(), QStringLiteral("Zapisz do pliku"));
    QVERIFY(okno.findChild<QPushButton*>("pushButtonZamknij")->text().isEmpty());
    // Texts only: the switches keep their state.
    QVERIFY(!okno.ramkiWidoczne());
}

void TestOknaLogow::zapisLogowDoPliku()
{
    ListaPlikow pliki;
    // Day, month and time are all single digits, to tell the two header styles apart: the frame
    // logs write "5  3  2025" and "9:7:3", the message log "05.03.2025" and "09:07:03".
    const QDateTime chwila(QDate(2025, 3, 5), QTime(9, 7, 3));
    // The file is expected in the locale's encoding. The "ł" in the first header is outside ASCII,
    // so that text goes through the same codec, while the plain ASCII headers are compared as
    // bytes.
    QTextCodec* kodek = QTextCodec::codecForLocale();

    WidgetOdpytaj wyslane;
    wyslane.ustawListePlikow(&pliki);
    wyslane.odswiezZModulu(modul.get(), &stan);
    wyslij(modul->funkcja(0), "41 37 ", "02 00 12 ");
    wyslane.odswiezZModulu(modul.get(), &stan);
    const QString plikWyslanych = katalog.filePath(QStringLiteral("wyslane.txt"));
    // Every log line is padded to 70 characters: "    1     41 37 " has 16, so 54 spaces follow
    // before the line break.
    wyslane.zapiszDoPliku(plikWyslanych, chwila);
    // The DANE lines only.
    QCOMPARE(wczytajPlik(plikWyslanych),
             kodek->fromUnicode(QStringLiteral("Plik: Funkcje Wysłane \nData:  5  3  2025\nCzas:  9:7:3\n\n") +
                                QStringLiteral("    1     41 37 ").leftJustified(70) + QLatin1Char('\n')));

    WidgetOdpowiedz odebrane;
    odebrane.ustawListePlikow(&pliki);
    odebrane.odswiezZModulu(modul.get(), &stan);
    const QString plikOdebranych = katalog.filePath(QStringLiteral("odebrane.txt"));
    // An empty log still gives a file, holding just the header and a blank line.
    odebrane.zapiszDoPliku(plikOdebranych, chwila);
    QCOMPARE(wczytajPlik(plikOdebranych), QByteArray("Plik: Funkcje Odebrane\nData:  5  3  2025\nCzas:  9:7:3\n\n"));

    WidgetAutoWlasne autoWlasne;
    autoWlasne.ustawListePlikow(&pliki);
    const QString plikAuto = katalog.filePath(QStringLiteral("auto.txt"));
    // This window has not been refreshed, so saving has to work without a module as well.
    autoWlasne.zapiszDoPliku(plikAuto, chwila);
    QCOMPARE(wczytajPlik(plikAuto), QByteArray("Plik: Funkcje Auto\nData:  5  3  2025\nCzas:  9:7:3\n\n"));

    WidgetKonfig konfig;
    konfig.ustawListePlikow(&pliki);
    konfig.odswiezZModulu(modul.get());
    komunikat(modul->zapisAutoOdpowiedzi(), QStringLiteral("Test linii 3"));
    konfig.odswiezZModulu(modul.get());
    const QString plikKomunikatow = katalog.filePath(QStringLiteral("komunikaty.txt"));
    // The same padding applies here: "    1     Test linii 3" has 22 characters and gets 48
    // spaces.
    konfig.zapiszDoPliku(plikKomunikatow, chwila);
    QCOMPARE(wczytajPlik(plikKomunikatow),
             QByteArray("Plik: Funkcje Auto\nData:  05.03.2025\nCzas:  09:07:03\n\n") +
                 QStringLiteral("    1     Test linii 3").leftJustified(70).toLatin1() + "\n");

    // Each successful save adds its path to the shared list, in the order of saving, whichever
    // window made it.
    QCOMPARE(pliki.liczba(), 4);
    QCOMPARE(pliki.sciezka(0), plikWyslanych);
    QCOMPARE(pliki.sciezka(3), plikKomunikatow);
}

void TestOknaLogow::nieudanyZapisBezBlokad()
{
    // The error box runs an event loop: neither the window's lock nor the
    // engine's may be held then, or the next refresh would hang.
    ListaPlikow pliki;
    QMutex silnik;
    // Makes this local mutex the one BlokadaSilnika locks, so the test can probe the engine's lock
    // from outside.
    BlokadaSilnika::ustawMutex(&silnik);
    Podglad<WidgetOdpytaj> okno;
    okno.ustawListePlikow(&pliki);
    {
        // Held only for the refresh and released at the end of the block, so a lock found taken
        // later can come only from the save.
        BlokadaSilnika blokada;
        okno.odswiezZModulu(modul.get(), &stan);
    }
    const QString zwykly = katalog.filePath(QStringLiteral("zwykly_plik"));
    // Creates an ordinary empty file; the temporary QFile closes it at the end of the statement.
    // Using its path as a directory below makes the save fail.
    QFile(zwykly).open(QIODevice::WriteOnly);
    bool mutexWolny = false;
    bool silnikWolny = false;
    {
        // The callback runs while the error box is up, the only moment when the state of the two
        // locks matters, and stores what it finds for the checks after the save.
        OdpowiedzNaOkno odpowiedz([&] {
            mutexWolny = okno.mutexWolny();
            silnikWolny = silnik.try_lock();
            // Only a lock that was really taken may be given back; unlocking a mutex held by
            // someone else is undefined.
            if (silnikWolny)
                silnik.unlock();
        });
        okno.zapiszDoPliku(zwykly + QStringLiteral("/log.txt"));
        // Confirms that a box did appear; without one the callback would not have run and the two
        // results would say nothing about the locks.
        QVERIFY(odpowiedz.bylo());
        QVERIFY(odpowiedz.tekst().startsWith(QStringLiteral("Cannot write file ")));
    }
    // The registered pointer must not outlive silnik, which is a local of this test.
    BlokadaSilnika::ustawMutex(nullptr);
    QVERIFY(mutexWolny);
    QVERIFY(silnikWolny);
    // A save that failed leaves no entry in the list of files.
    QCOMPARE(pliki.liczba(), 0);
}

// Supplies main with an application object, which widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestOknaLogow)
#include "test_oknalogow.moc"
