// From a way out's first step to its end only the way out writes to the
// line: the running program against the simulated tester over a real serial
// link, the KOJ-8046AD sounding (switched on by the sounder test) when the
// user leaves while another window works the line on its own: the element
// test window reading an element that never answers, the radio-range
// window's monitoring, the element configuration window reading the
// concentrator's radio slots. Judged by the frames that reach the tester:
// nothing of the other window comes between the way out's first switch-off
// and its end (its warning read included, while the link is idle), the KOJ
// gets every attempt it needs, and after the port dialog's way out the
// window goes on where it stopped. One program start for each case, so each
// starts from a fresh link.

#include "app/mainwindow.h"

#include "app/dialogdevices.h"
#include "app/liniasygnalizatorow.h"
#include "app/narzedzia.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QtTest>

#include <functional>

using symulator::ElementSymulowany;
using symulator::SymulatorTestera;

namespace {

constexpr int stronaTrybu = 1;

// Element commands to the line's RAV-7001 concentrator and to a sounder's
// number typed with a slip (nothing on the line answers it).
const QByteArray doKoncentratora = QByteArray::fromHex("3140c0109919000001");
const QByteArray pomylka = QByteArray::fromHex("5100b3000017");
const QByteArray doPomylki = QByteArray::fromHex("3140c0") + pomylka;
const QString numerKoncentratora = QStringLiteral(" 10 99 5Y 00 00 01");
const QString pomylkaMozeGrac = QStringLiteral("Sygnalizator 51 00 ZD 00 00 17 nie potwierdził wyłączenia i może nadal sygnalizować.");

// The RAV-7001 of the simulator's sample line, with the radio elements it hears.
ElementSymulowany koncentrator()
{
    for (const ElementSymulowany& e : SymulatorTestera::liniaPrzykladowa()) {
        if (e.typ() == 16)
            return e;
    }
    return {};
}

} // namespace

class TestWylacznoscWyjscia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testyElementuPodczasRundy();
    void operacjaRadiowaPodczasWyjscia_data();
    void operacjaRadiowaPodczasWyjscia();

private:
    QAction* akcja(const char* nazwa) const
    {
        return m_program.okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    }
    QString opis(int od) const { return m_program.strona().opis(od); }
    // Frames from `od` to `doIlu` that start with `poczatek` (and carry
    // `bajt` right behind it when one is given).
    int ileRamek(const QByteArray& poczatek, int od, int doIlu, int bajt = -1) const;
    // The sounder test started: the KOJ sounds, its red indicator commanded.
    void kojGra();
    // Notes the tester's frame count when the way out ends: the line under
    // the windows that says it runs is hidden at its last step.
    void pilnujKoncaWyjscia();

    ProgramNaLaczu m_program;
    QPointer<WidgetTestyAku> m_aku;
    StrazUkrycia m_straz;
    // The frames at the tester when the way out ended; -1 before it has.
    int m_koniecWyjscia = -1;
};

void TestWylacznoscWyjscia::init()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoTestySygnalizatorow = 1;
    u.flagi.oknoZasiegRAV = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    StronaTestera& s = m_program.strona();
    // A detector, a KOJ-8046AD and a RAV-7001 that hears two radio elements.
    s.sim.ustawLinie({element({3, 0x12, 7, 0x34, 0x56, 0x78}), element({18, 0, 20, 0, 1, 2}), koncentrator()});
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    const int odczyt = m_program.powtarzajAzDotrze(autokonfiguracja, [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), 3, 15000);
    m_koniecWyjscia = -1;
}

void TestWylacznoscWyjscia::cleanup()
{
    m_program.zatrzymaj();
}

int TestWylacznoscWyjscia::ileRamek(const QByteArray& poczatek, int od, int doIlu, int bajt) const
{
    const QVector<symulator::RamkaSymulatora>& ramki = m_program.strona().sim.odebrane();
    int n = 0;
    for (int i = qMax(0, od); i < doIlu && i < ramki.size(); ++i) {
        const QByteArray& d = ramki.at(i).dane;
        const bool zBajtem = bajt < 0 || (d.size() > poczatek.size() && quint8(d.at(poczatek.size())) == bajt);
        n += d.startsWith(poczatek) && zBajtem ? 1 : 0;
    }
    return n;
}

void TestWylacznoscWyjscia::kojGra()
{
    StronaTestera& s = m_program.strona();
    const int poStarcie = s.liczba();
    m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(czerwonaKoj, poStarcie), qPrintable(opis(poStarcie)), 15000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
}

void TestWylacznoscWyjscia::pilnujKoncaWyjscia()
{
    auto* linia = m_program.okno->findChild<QLabel*>(QStringLiteral("labelWyjscie"));
    QVERIFY(linia);
    m_straz.przyUkryciu = [this] { m_koniecWyjscia = m_program.strona().liczba(); };
    linia->installEventFilter(&m_straz);
}

// "Restart programu" while "Testy elementu" shows the mode page of a
// sounder's number typed with a slip, switched on by the user before the
// sounder test's KOJ: the round first gives the slip its five switch-offs,
// then turns to the KOJ, whose answers to its first four are lost. The
// page, which would read the slip on and on (each read holding the link for
// the reply time-out), reads nothing from the first switch-off to the way
// out's end: the KOJ gets its five attempts on the wire and is seen quiet,
// and the warning names the slip alone.
void TestWylacznoscWyjscia::testyElementuPodczasRundy()
{
    StronaTestera& s = m_program.strona();
    auto* testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(testy && testy->isVisible());
    QVERIFY(wybierzElement(testy, pomylka, QStringLiteral("  0")));
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    int od = s.liczba();
    sygnalizacja->click();
    QTRY_VERIFY2_WITH_TIMEOUT(ileRamek(doPomylki, od, s.liczba(), 0xD1) > 0, qPrintable(opis(od)), 20000);
    kojGra();
    if (QTest::currentTestFailed())
        return;
    od = s.liczba();
    testy->findChild<QToolBox*>(QStringLiteral("toolBox"))->setCurrentIndex(stronaTrybu);
    QTRY_VERIFY2_WITH_TIMEOUT(ileRamek(doPomylki, od, s.liczba(), 0x88) > 0, qPrintable(opis(od)), 20000);

    s.sim.zgubOdpowiedz(SymulatorTestera::poczatek(d2Koj), 4);
    pilnujKoncaWyjscia();
    const int przed = s.liczba();
    akcja("actionReset_programu")->trigger();
    // Five attempts for each, every one waiting out the link's reply
    // time-out, with a loaded machine's slack.
    QMessageBox* ostrzezenie = czekajNaOkno<QMessageBox>(m_program.okno.get(), 60000);
    QVERIFY2(ostrzezenie, qPrintable(opis(przed)));
    QCOMPARE(ostrzezenie->text(), pomylkaMozeGrac);
    ostrzezenie->button(QMessageBox::Ok)->click();
    QTRY_VERIFY2_WITH_TIMEOUT(!m_aku, qPrintable(opis(przed)), 10000);
    QVERIFY(m_koniecWyjscia >= 0);
    const int pierwszy = s.indeks(doPomylki + char(0xD2), przed);
    QVERIFY2(pierwszy >= 0, qPrintable(opis(przed)));
    const int wylaczenia = ileRamek(doPomylki, pierwszy, m_koniecWyjscia, 0xD2);
    QVERIFY2(ileRamek(doPomylki, pierwszy, m_koniecWyjscia) == wylaczenia, qPrintable(opis(przed)));
    QVERIFY2(s.ile(d2Koj, przed) == 5, qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
}

// The port dialog's way out while a window works the concentrator on its
// own: the radio-range window's monitoring (a query after each report), or
// the element configuration window's read of its sixteen slots (the next
// slot after each answer). The concentrator's answer to the command under
// way is held back; the KOJ's answers to all its switch-offs are lost, so
// the way out ends with a warning. The answer comes while the user reads
// it, the link idle: nothing goes to the concentrator from the round's
// first switch-off to the way out's end. Once the port dialog is closed the
// operation goes on where it stopped.
void TestWylacznoscWyjscia::operacjaRadiowaPodczasWyjscia_data()
{
    QTest::addColumn<bool>("monitorowanie");
    QTest::addColumn<int>("rozkaz");
    QTest::newRow("monitorowanie zasięgu") << true << 0x31;
    QTest::newRow("odczyt czujek radiowych") << false << 0xB7;
}

void TestWylacznoscWyjscia::operacjaRadiowaPodczasWyjscia()
{
    QFETCH(bool, monitorowanie);
    QFETCH(int, rozkaz);
    StronaTestera& s = m_program.strona();
    kojGra();
    if (QTest::currentTestFailed())
        return;
    auto* zasieg = m_program.okno->findChild<WidgetZasiegRAV*>();
    auto* konfiguracja = m_program.okno->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(zasieg && konfiguracja);
    auto* przerwijSloty = konfiguracja->findChild<QPushButton*>(QStringLiteral("pushButtonPrzerwij"));
    QWidget* okno = monitorowanie ? static_cast<QWidget*>(zasieg) : konfiguracja;
    if (!monitorowanie) {
        auto* radio = konfiguracja->findChild<QRadioButton*>(QStringLiteral("radioButtonRadio"));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
    }
    // The concentrator named, and found on the line as its third element.
    okno->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))->item(0, 0)->setText(numerKoncentratora);
    auto* krotki = okno->findChild<QTableView*>(QStringLiteral("tableViewNrKrotTyp"));
    QTRY_COMPARE(krotki->model()->index(0, 0).data().toString(), QStringLiteral("  3"));
    auto* start = okno->findChild<QPushButton*>(monitorowanie ? QStringLiteral("pushButtonStart")
                                                              : QStringLiteral("pushButtonOdczytaj"));
    const QByteArray rozkazOperacji = doKoncentratora + char(rozkaz);
    s.sim.wstrzymajOdpowiedz(SymulatorTestera::poczatek(rozkazOperacji));
    const int od = s.liczba();
    start->click();
    QTRY_VERIFY2_WITH_TIMEOUT(ileRamek(rozkazOperacji, od, s.liczba()) > 0, qPrintable(opis(od)), 20000);

    s.sim.zgubOdpowiedz(SymulatorTestera::poczatek(d2Koj), 5);
    pilnujKoncaWyjscia();
    const int przed = s.liczba();
    akcja("actionDevices")->trigger();
    QMessageBox* ostrzezenie = czekajNaOkno<QMessageBox>(m_program.okno.get(), 30000);
    QVERIFY2(ostrzezenie, qPrintable(opis(przed)));
    QCOMPARE(ostrzezenie->text(), kojMozeGrac);
    // The answer while the warning is read: the program takes it, and has
    // the refreshes in which a window would send its next command.
    s.sim.zwolnijWstrzymane();
    QTRY_VERIFY(m_program.odpowiedzOdebrana());
    QVERIFY(m_program.czekajOdswiezen(15));
    ostrzezenie->button(QMessageBox::Ok)->click();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), 5000);
    QVERIFY2(porty, qPrintable(opis(przed)));
    QVERIFY(m_koniecWyjscia >= 0);
    const int pierwszy = s.indeks(d2Koj, przed);
    QVERIFY2(pierwszy >= 0, qPrintable(opis(przed)));
    QVERIFY2(ileRamek(doKoncentratora, pierwszy, m_koniecWyjscia) == 0, qPrintable(opis(przed)));
    QVERIFY2(s.ile(d2Koj, przed) == 5, qPrintable(opis(przed)));
    porty->reject();
    QVERIFY(m_program.okno->portLacza()->isOpen());

    // Going on: the next query, or the slots up to the last one, answered.
    if (monitorowanie) {
        QTRY_VERIFY2_WITH_TIMEOUT(ileRamek(rozkazOperacji, m_koniecWyjscia, s.liczba()) > 0,
                                  qPrintable(opis(m_koniecWyjscia)), 15000);
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(!przerwijSloty->isEnabledTo(konfiguracja), qPrintable(opis(m_koniecWyjscia)),
                                  30000);
        QVERIFY2(ileRamek(rozkazOperacji, m_koniecWyjscia, s.liczba(), 16) > 0, qPrintable(opis(m_koniecWyjscia)));
        QCOMPARE(konfiguracja->findChild<QLabel*>(QStringLiteral("labelRadio"))->text(), QString());
    }
}

LACZE_TEST_MAIN(TestWylacznoscWyjscia)

#include "test_wylacznoscwyjscia.moc"
