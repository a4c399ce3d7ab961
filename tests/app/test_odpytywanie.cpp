// The tester's line polling is one mode for the whole program: the user's
// choice in "Testy linii", unless a window running now needs the tester out
// of polling ("Tryb pracy" or the I/O page of the element test window, the
// radio-range monitoring, the sounder test, a line test under its busy
// dialog). The running program against the simulated tester over a real
// serial link, judged by the mode commands that reach the tester: one
// window's end never gives polling back while another still needs it off,
// nor leaves the tester unpolled once none does; closing the radio-range
// window ends its monitoring; and every way out of the program gives the
// tester the user's choice back before the link goes.
//
// Each row starts a program of its own, so each runs alone.

#include "app/mainwindow.h"

#include "app/dialogdevices.h"
#include "app/stanprogramu.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/dialogzajety.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBox>
#include <QtTest>

using symulator::NumerFabryczny;
using symulator::SymulatorTestera;

namespace {

constexpr int rodzajAutokonfiguracji = 8;
enum Strona { StronaStanu = 0, StronaTrybu = 1, StronaWeWy = 2 };

// The sample line's detector, its sounder and its radio concentrator.
const NumerFabryczny czujka = {3, 0x12, 7, 0x34, 0x56, 0x78};
const QString numerRav = QStringLiteral(" 10 99 5Y 00 00 01");

const QByteArray odpytywanie = QByteArray::fromHex("312309");
const QByteArray bezOdpytywania = QByteArray::fromHex("31230a");
const QByteArray zapytanieRav = QByteArray::fromHex("3140c0109919000001" "31");
const QByteArray d2Sygnalizatora = QByteArray::fromHex("3140c05100b3000007" "d2");
const QByteArray d1Sygnalizatora = QByteArray::fromHex("3140c05100b3000007" "d1");

QByteArray bajty(const NumerFabryczny& n)
{
    return QByteArray(reinterpret_cast<const char*>(n.data()), int(n.size()));
}

} // namespace

class TestOdpytywanie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stronaElementuPrzezMonitorowanie();
    void monitorowaniePrzezStroneElementu();
    void numerZasieguPrzyStronieElementu_data();
    void numerZasieguPrzyStronieElementu();
    void koniecOknaZajetosciPrzyStronieElementu();
    void stopTestuSygnalizatorowPrzyStronieElementu();
    void wyborBezStronyTrybu_data();
    void wyborBezStronyTrybu();
    void zamkniecieOknaZasiegu_data();
    void zamkniecieOknaZasiegu();
    void wyjscieZProgramu_data();
    void wyjscieZProgramu();
    void portPodczasTestuSygnalizatorow_data();
    void portPodczasTestuSygnalizatorow();
    void poRestarcieZeZgloszonym_data();
    void poRestarcieZeZgloszonym();

private:
    SymulatorTestera& tester() const { return m_program.strona().sim; }
    StronaTestera& strona() const { return m_program.strona(); }
    QString opis(int od) const { return strona().opis(od); }
    StanProgramu* stan() const { return m_program.okno ? &m_program.okno->stan : nullptr; }
    // The menu's own action: a restart builds the menus anew, and the
    // actions it had before stay behind it among the window's children.
    QAction* akcja(const char* nazwa) const
    {
        const QList<QAction*> akcje = m_program.okno->findChildren<QAction*>(QString::fromLatin1(nazwa));
        return akcje.isEmpty() ? nullptr : akcje.last();
    }
    template<class T>
    T* w(QWidget* okno, const char* nazwa) const
    {
        return okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    bool trybTestera(int tryb, int ms = 20000) const
    {
        return QTest::qWaitFor([&] { return tester().tryb() == tryb; }, ms);
    }
    // The element window on "Tryb pracy" with the detector: the tester out
    // of polling.
    void stronaTrybu();
    // The radio-range window's Start in its in-range view, its first query at the tester.
    void startMonitorowania();
    // The sounder test's Start once its table lists the line: the sounder on.
    void startTestuSygnalizatorow();
    void stopMonitorowania();
    // Over `odswiezen` of the program's own refreshes the tester is asked for
    // no polling at every one, and no polling command reaches it.
    void bezOdpytywaniaPrzez(int odswiezen);
    // Over `odswiezen` of the program's own refreshes from request `od` on,
    // no "no polling" command reaches the tester, which stays polling.
    void odpytywaniePrzez(int odswiezen, int od);
    // Runs the event loop as main() does, until the program is ended or `ms` pass.

    mutable ProgramNaLaczu m_program;
    QPointer<WidgetTestyElementu> m_element;
    QPointer<WidgetZasiegRAV> m_zasieg;
    QPointer<WidgetTestyAku> m_aku;
    QToolBox* m_strony = nullptr;
};

void TestOdpytywanie::init()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoZasiegRAV = 1;
    u.flagi.oknoTestySygnalizatorow = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    m_element = m_program.okno->findChild<WidgetTestyElementu*>();
    m_zasieg = m_program.okno->findChild<WidgetZasiegRAV*>();
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_element && m_zasieg && m_aku);
    m_strony = w<QToolBox>(m_element, "toolBox");
    QVERIFY(m_strony);
    // The tester reads the line, as the element configuration window has it do.
    const int odczyt = m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"),
                                                   [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(opis(0)));
    QTRY_COMPARE_WITH_TIMEOUT(m_program.okno->biezacyModul()->stanOdczytu()[0], 4, 10000);
    QVERIFY(trybTestera(StanProgramu::trybOdpytywania));
}

void TestOdpytywanie::cleanup()
{
    m_program.zatrzymaj();
}

void TestOdpytywanie::stronaTrybu()
{
    QVERIFY(wybierzElement(m_element, bajty(czujka), QStringLiteral("  1")));
    m_strony->setCurrentIndex(StronaTrybu);
    QVERIFY2(trybTestera(StanProgramu::trybBezOdpytywania), qPrintable(opis(0)));
}

void TestOdpytywanie::startMonitorowania()
{
    auto* komorka = w<QTableWidget>(m_zasieg, "tableWidgetNrFabryczny");
    komorka->item(0, 0)->setText(QString());
    komorka->item(0, 0)->setText(numerRav);
    auto* start = w<QPushButton>(m_zasieg, "pushButtonStart");
    const int od = strona().liczba();
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(start->isChecked());
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(zapytanieRav, od), qPrintable(opis(od)), 20000);
}

void TestOdpytywanie::startTestuSygnalizatorow()
{
    auto* tabela = w<QTableView>(m_aku, "tableView");
    QTRY_COMPARE_WITH_TIMEOUT(tabela->model()->rowCount(), tester().linia().size(), 10000);
    const int start = strona().liczba();
    w<QPushButton>(m_aku, "pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(d1Sygnalizatora, start), qPrintable(opis(start)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(tester().linia()[2].stan1 & 0x80, 10000);
}

void TestOdpytywanie::stopMonitorowania()
{
    auto* start = w<QPushButton>(m_zasieg, "pushButtonStart");
    QVERIFY(start->isChecked());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!start->isChecked());
}

void TestOdpytywanie::bezOdpytywaniaPrzez(int odswiezen)
{
    const int od = strona().liczba();
    int zadanOdpytywania = 0;
    QSignalSpy odswiezenia(&m_program.okno->timerOdswiezania, &QTimer::timeout);
    QMetaObject::Connection c = connect(&m_program.okno->timerOdswiezania, &QTimer::timeout, this, [&] {
        if (stan()->trybAutomatyczny() != StanProgramu::trybBezOdpytywania)
            ++zadanOdpytywania;
    });
    (void)QTest::qWaitFor([&] { return odswiezenia.size() >= odswiezen; }, odswiezen * 1000);
    disconnect(c);
    QVERIFY(odswiezenia.size() >= odswiezen);
    QCOMPARE(zadanOdpytywania, 0);
    QVERIFY2(!strona().dotarla(odpytywanie, od), qPrintable(opis(od)));
    QCOMPARE(int(tester().tryb()), int(StanProgramu::trybBezOdpytywania));
}

// "Tryb pracy" shown, then the radio-range monitoring started: leaving the
// page must not give the tester polling while the monitoring runs; its Stop,
// the last need ended, does.
void TestOdpytywanie::stronaElementuPrzezMonitorowanie()
{
    stronaTrybu();
    startMonitorowania();
    m_strony->setCurrentIndex(StronaStanu);
    bezOdpytywaniaPrzez(30);
    const int od = strona().liczba();
    stopMonitorowania();
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
    QVERIFY(strona().dotarla(odpytywanie, od));
}

// The other way round: the monitoring first, then the page. Stopping the
// monitoring leaves the page's need; leaving the page then gives polling
// back rather than a "no polling" saved while the monitoring ran.
void TestOdpytywanie::monitorowaniePrzezStroneElementu()
{
    startMonitorowania();
    QVERIFY(trybTestera(StanProgramu::trybBezOdpytywania));
    stronaTrybu();
    stopMonitorowania();
    bezOdpytywaniaPrzez(30);
    const int od = strona().liczba();
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
    QCOMPARE(stan()->trybAutomatyczny(), int(StanProgramu::trybOdpytywania));
}

void TestOdpytywanie::numerZasieguPrzyStronieElementu_data()
{
    QTest::addColumn<QString>("numer");
    QTest::newRow("koncentrator z linii") << numerRav;
    QTest::newRow("numer spoza linii") << QStringLiteral(" 10 99 5Y 00 00 07");
    QTest::newRow("nie numer") << QStringLiteral("abc");
}

// Typing into the radio-range window's number cell, a search of the
// concentrator, is no operation of its own: it leaves the element page's
// need alone.
void TestOdpytywanie::numerZasieguPrzyStronieElementu()
{
    QFETCH(QString, numer);
    stronaTrybu();
    auto* komorka = w<QTableWidget>(m_zasieg, "tableWidgetNrFabryczny");
    komorka->item(0, 0)->setText(numer);
    bezOdpytywaniaPrzez(30);
}

// A line test under its busy dialog while "Tryb pracy" is shown: the
// dialog's end ends the test's need, not the page's.
void TestOdpytywanie::koniecOknaZajetosciPrzyStronieElementu()
{
    stronaTrybu();
    auto* testy = m_program.okno->findChild<WidgetTesty*>();
    QVERIFY(testy);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = strona().liczba();
    QTest::mouseClick(w<QPushButton>(testy, "pushButton_4"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(QByteArray::fromHex("312302"), od), qPrintable(opis(od)), 16000);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_program.okno.get());
    QVERIFY(zajety);
    zatwierdzZajetosc(zajety, m_program.okno.get());
    if (QTest::currentTestFailed())
        return;
    bezOdpytywaniaPrzez(30);
    // The page left: the user's choice, polling.
    const int po = strona().liczba();
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(po)));
}

// The sounder test stopped while "Tryb pracy" is shown, its switch-off's
// answer lost once. The page left during the Stop's round gives the tester
// no polling, which would withdraw the rings' acknowledgement the round
// waits on: the round goes on, its " D2" sent again until confirmed, and
// polling comes back only once both are over.
void TestOdpytywanie::stopTestuSygnalizatorowPrzyStronieElementu()
{
    stronaTrybu();
    startTestuSygnalizatorow();
    if (QTest::currentTestFailed())
        return;
    tester().zgubOdpowiedz(SymulatorTestera::rozkazElementu(0xD2));
    const int od = strona().liczba();
    w<QPushButton>(m_aku, "pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(d2Sygnalizatora, od), qPrintable(opis(od)), 10000);
    m_strony->setCurrentIndex(StronaStanu);
    // Sent again, confirmed; the tester polled only after that.
    QTRY_VERIFY2_WITH_TIMEOUT(strona().ile(d2Sygnalizatora, od) >= 2, qPrintable(opis(od)), 15000);
    QTRY_VERIFY2_WITH_TIMEOUT(m_program.okno->wlaczone.pusty(), qPrintable(opis(od)), 15000);
    QVERIFY(!(tester().linia()[2].stan1 & 0x80));
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
    QVERIFY(strona().indeks(odpytywanie, od) > strona().indeks(d2Sygnalizatora, strona().indeks(d2Sygnalizatora, od) + 1));
}

void TestOdpytywanie::wyborBezStronyTrybu_data()
{
    QTest::addColumn<QString>("numer");
    QTest::newRow("nie numer") << QStringLiteral("abc");
    QTest::newRow("numer wyczyszczony") << QStringLiteral(" 00 00 00 00 00 00");
}

// On "Tryb pracy" a number that names no element brings the status page:
// the tester is polled again, as when the user leaves the page.
void TestOdpytywanie::wyborBezStronyTrybu()
{
    QFETCH(QString, numer);
    stronaTrybu();
    const int od = strona().liczba();
    w<QTableWidget>(m_element, "tableWidgetNrFabryczny")->item(0, 0)->setText(numer);
    QTRY_COMPARE(m_strony->currentIndex(), int(StronaStanu));
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
}

void TestOdpytywanie::zamkniecieOknaZasiegu_data()
{
    QTest::addColumn<bool>("przezMenu");
    QTest::newRow("przycisk zamknięcia") << false;
    QTest::newRow("menu Okna") << true;
}

// Closing the radio-range window ends its monitoring as its Stop does: no
// query goes out behind the hidden window, and the tester is polled again.
void TestOdpytywanie::zamkniecieOknaZasiegu()
{
    QFETCH(bool, przezMenu);
    startMonitorowania();
    QVERIFY(trybTestera(StanProgramu::trybBezOdpytywania));
    const int od = strona().liczba();
    if (przezMenu)
        akcja("actionZasi_g_czujek_radiowych")->trigger();
    else
        w<QPushButton>(m_zasieg, "pushButtonZamknij")->click();
    QTRY_VERIFY(!m_zasieg->isVisible());
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
    QVERIFY(!w<QPushButton>(m_zasieg, "pushButtonStart")->isChecked());
    // A query already on its way may still arrive; none after the window's
    // own wait for its answer has run out many times over.
    const int po = strona().liczba();
    QVERIFY(m_program.czekajOdswiezen(40));
    QCOMPARE(strona().ile(zapytanieRav, po), 0);
}

void TestOdpytywanie::wyjscieZProgramu_data()
{
    QTest::addColumn<QString>("droga");
    QTest::addColumn<QString>("praca");
    // The way out with each thing that keeps the tester out of polling.
    QTest::newRow("zamknięcie okna, Tryb pracy") << "zamkniecie" << "strona";
    QTest::newRow("Zakończ, Tryb pracy") << "actionZako_cz" << "strona";
    QTest::newRow("Restart programu, Tryb pracy") << "actionReset_programu" << "strona";
    QTest::newRow("Port szeregowy, Tryb pracy") << "actionDevices" << "strona";
    QTest::newRow("zamknięcie okna, monitorowanie") << "zamkniecie" << "monitorowanie";
    QTest::newRow("zamknięcie okna, test sygnalizatorów") << "zamkniecie" << "sygnalizatory";
    // The user's own choice is kept: no polling, and nothing to send.
    QTest::newRow("Zakończ, wybór bez odpytywania") << "actionZako_cz" << "wybor";
}

// Every way out of the program gives the tester the user's polling choice
// back before the link goes, whatever window was running.
void TestOdpytywanie::wyjscieZProgramu()
{
    QFETCH(QString, droga);
    QFETCH(QString, praca);
    int oczekiwany = StanProgramu::trybOdpytywania;
    if (praca == QLatin1String("strona")) {
        stronaTrybu();
    } else if (praca == QLatin1String("monitorowanie")) {
        startMonitorowania();
    } else if (praca == QLatin1String("sygnalizatory")) {
        startTestuSygnalizatorow();
    } else {
        auto* testy = m_program.okno->findChild<WidgetTesty*>();
        w<QRadioButton>(testy, "radioButton_2")->click();
        stronaTrybu();
        oczekiwany = StanProgramu::trybBezOdpytywania;
    }
    QVERIFY2(trybTestera(StanProgramu::trybBezOdpytywania), qPrintable(opis(0)));
    if (QTest::currentTestFailed())
        return;

    const int od = strona().liczba();
    if (droga == QLatin1String("zamkniecie")) {
        // As the window manager closes it (its ✕, Alt+F4).
        QVERIFY(!m_program.okno->close());
        QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(od)), 20000);
    } else if (droga == QLatin1String("actionZako_cz")) {
        QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
        QVERIFY2(petlaZakonczona(20000), qPrintable(opis(od)));
    } else if (droga == QLatin1String("actionReset_programu")) {
        akcja("actionReset_programu")->trigger();
        // The old windows go with the link.
        QTRY_VERIFY2_WITH_TIMEOUT(!m_element, qPrintable(opis(od)), 20000);
    } else {
        akcja("actionDevices")->trigger();
        QVERIFY2(czekajNaOkno<DialogDevices>(m_program.okno.get(), 20000), qPrintable(opis(od)));
    }
    QCOMPARE(int(tester().tryb()), oczekiwany);
    QCOMPARE(strona().dotarla(odpytywanie, od), oczekiwany == StanProgramu::trybOdpytywania);

    if (droga == QLatin1String("actionDevices")) {
        // The dialog left without another port: the link goes on, and so
        // does the page, without polling again.
        DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get());
        const int po = strona().liczba();
        porty->reject();
        QVERIFY(m_program.okno->portLacza()->isOpen());
        QVERIFY2(trybTestera(StanProgramu::trybBezOdpytywania), qPrintable(opis(po)));
    }
}

void TestOdpytywanie::odpytywaniePrzez(int odswiezen, int od)
{
    QVERIFY(m_program.czekajOdswiezen(odswiezen));
    QVERIFY2(!strona().dotarla(bezOdpytywania, od), qPrintable(opis(od)));
    QCOMPARE(int(tester().tryb()), int(StanProgramu::trybOdpytywania));
    QCOMPARE(stan()->trybAutomatyczny(), int(StanProgramu::trybOdpytywania));
}

// "Port szeregowy" while the sounder test runs: the test stops, its sounder
// is switched off and the tester polled before the dialog opens. Whichever
// way the dialog is left, at once, nothing is running any more: the tester
// stays polled.
void TestOdpytywanie::portPodczasTestuSygnalizatorow_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Anuluj") << false;
}

void TestOdpytywanie::portPodczasTestuSygnalizatorow()
{
    QFETCH(bool, ok);
    startTestuSygnalizatorow();
    if (QTest::currentTestFailed())
        return;
    const int od = strona().liczba();
    akcja("actionDevices")->trigger();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), 20000);
    QVERIFY2(porty, qPrintable(opis(od)));
    QVERIFY2(strona().dotarla(d2Sygnalizatora, od), qPrintable(opis(od)));
    QVERIFY(strona().dotarla(odpytywanie, od));
    QVERIFY(!(tester().linia()[2].stan1 & 0x80));
    const int poDialogu = strona().liczba();
    if (ok)
        porty->accept();
    else
        porty->reject();
    QVERIFY(m_program.okno->portLacza()->isOpen());
    QCOMPARE(w<QPushButton>(m_aku, "pushButtonStart")->text(), QStringLiteral("Start"));
    odpytywaniePrzez(50, poDialogu);
}

// A restart while the sounder sounds and its switch-off never gets through:
// the warning names it, and the new windows start with it still on the
// record, before any line read. Closing the sounder panel, or "Port
// szeregowy", runs nothing and holds nothing; Start and Stop on the empty
// table try the sounder again and then give polling back.
void TestOdpytywanie::poRestarcieZeZgloszonym_data()
{
    QTest::addColumn<QString>("co");
    QTest::newRow("zamknięcie panelu") << "zamkniecie";
    QTest::newRow("Start i Stop na pustej tabeli") << "startStop";
    QTest::newRow("Port szeregowy") << "port";
}

void TestOdpytywanie::poRestarcieZeZgloszonym()
{
    QFETCH(QString, co);
    startTestuSygnalizatorow();
    if (QTest::currentTestFailed())
        return;
    tester().zgubZadanie(SymulatorTestera::rozkazElementu(0xD2), -1);
    const int przed = strona().liczba();
    akcja("actionReset_programu")->trigger();
    QMessageBox* ostrzezenie = czekajNaOkno<QMessageBox>(m_program.okno.get(), 40000);
    QVERIFY2(ostrzezenie, qPrintable(opis(przed)));
    QVERIFY(ostrzezenie->text().contains(QStringLiteral("nie potwierdził wyłączenia")));
    ostrzezenie->button(QMessageBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_aku, 10000);
    const QString start = przejdzStartZPortem(m_program.okno.get());
    QVERIFY2(start.isEmpty(), qPrintable(start));
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    QTRY_VERIFY(m_aku->isVisible());
    QCOMPARE(w<QTableView>(m_aku, "tableView")->model()->rowCount(), 0);
    QCOMPARE(m_program.okno->wlaczone.wpisy().size(), 1);
    QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(przed)));
    QVERIFY(m_program.czekajNaWolneLacze());

    const int od = strona().liczba();
    const int zgubionePrzed = tester().zgubione().size();
    if (co == QLatin1String("zamkniecie")) {
        akcja("actionTest_sygnalizator_w")->trigger();
        QTRY_VERIFY(!m_aku->isVisible());
        odpytywaniePrzez(50, od);
        QCOMPARE(tester().zgubione().size(), zgubionePrzed);
    } else if (co == QLatin1String("startStop")) {
        auto* przycisk = w<QPushButton>(m_aku, "pushButtonStart");
        przycisk->click();
        QCOMPARE(przycisk->text(), QStringLiteral("Stop"));
        przycisk->click();
        // The user's Stop: the sounder is tried again, still in vain; once
        // its round is over, the tester is polled.
        QTRY_VERIFY2_WITH_TIMEOUT(tester().zgubione().size() > zgubionePrzed, qPrintable(opis(od)), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->wlaczone.rundaTrwa(), qPrintable(opis(od)), 30000);
        QVERIFY2(trybTestera(StanProgramu::trybOdpytywania), qPrintable(opis(od)));
        odpytywaniePrzez(50, strona().liczba());
    } else {
        akcja("actionDevices")->trigger();
        QMessageBox* znowu = czekajNaOkno<QMessageBox>(m_program.okno.get(), 20000);
        QVERIFY2(znowu, qPrintable(opis(od)));
        znowu->button(QMessageBox::Ok)->click();
        DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), 20000);
        QVERIFY(porty);
        porty->reject();
        odpytywaniePrzez(50, od);
        // Nothing was tried again: a restart's or a port's way out does not.
        QCOMPARE(tester().zgubione().size(), zgubionePrzed);
    }
    QCOMPARE(m_program.okno->wlaczone.wpisy().size(), 1);
}

LACZE_TEST_MAIN(TestOdpytywanie)

#include "test_odpytywanie.moc"
