// The line status panel in the running program, against the simulated tester
// over a real serial link (a socat pair found through the program's own port
// dialog): the tester put into status polling and shown, its requests
// answered at once, the mode chosen in the line tests window, the line's
// elements listed after an autoconfiguration started from the element
// configuration window, an element's alarm shown and cleared with "Kasuj". Checked in what the panel shows and the bytes that reach the
// tester.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "link/typyelementow.h"
#include "support/programnalaczu.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

const QByteArray trybOdpytywania = QByteArray::fromHex("312309");
const QByteArray trybBezOdpytywania = QByteArray::fromHex("31230a");
const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");
const QByteArray odpowiedzNasluchu = QByteArray::fromHex("302200");

} // namespace

class TestLiniaLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testerWTrybieOdpytywania();
    void zapytaniaTestera();
    void trybZOknaTestow();
    void wolneEchoTrybu();
    void autokonfiguracjaIElementy();

private:
    QString tekst(const char* widok, int w, int k) const
    {
        QAbstractItemModel* m = m_panel->findChild<QTableView*>(QLatin1String(widok))->model();
        return m ? m->index(w, k).data().toString() : QString();
    }
    QImage ikona(const char* widok, int w, int k) const
    {
        QAbstractItemModel* m = m_panel->findChild<QTableView*>(QLatin1String(widok))->model();
        return m ? m->index(w, k).data(Qt::DecorationRole).value<QIcon>().pixmap(20).toImage() : QImage();
    }
    ProgramNaLaczu m_program;
    WidgetLinia* m_panel = nullptr;
    int m_poZgodzie = 0;
};

void TestLiniaLacze::initTestCase()
{
    // Expert mode: the panel shows the tester's listening switches too.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    // The line takes its time to be read, as a real one does.
    m_program.strona().sim.ustawCzasOdczytu(300);
    m_panel = m_program.okno->findChild<WidgetLinia*>();
    QVERIFY(m_panel);
    QVERIFY(m_panel->isVisible());
}

void TestLiniaLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

// The simulated tester starts without polling the line: the panel sends it
// the polling mode until its status reports it, then shows it.
void TestLiniaLacze::testerWTrybieOdpytywania()
{
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY_WITH_TIMEOUT(s.dotarla(trybOdpytywania), 10000);
    // The mode shows with the next status, due within 3 s; a status request
    // that meets another frame's awaited reply is dropped, and the next one
    // comes a period later.
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x09 "), 15000);
    QCOMPARE(s.sim.tryb(), quint8(9));
    QCOMPARE(tekst("tableViewTester", 0, 1), QStringLiteral("V1.4"));
    QCOMPARE(tekst("tableViewTester", 1, 1), QStringLiteral("Aktywny"));
    QCOMPARE(tekst("tableViewLinia", 2, 1), QStringLiteral("Pętlowa"));
    QVERIFY(m_panel->findChild<QTableView*>(QStringLiteral("tableViewNasluch"))->isVisible());
    QVERIFY(m_panel->findChild<QFrame*>(QStringLiteral("frame_13"))->isEnabled());
    // Once the tester reports the mode, no more mode commands (seen below,
    // after the next status request). Counted from the first status request
    // after the report: a mode command the panel queued before it saw the
    // report may still be on its way, and the engine keeps the order.
    QVERIFY(m_program.czekajNaWolneLacze());
    m_poZgodzie = s.liczba();
}

// The tester asks for its configuration and for the listening state in one
// breath: the panel answers the first at once and the second on its next
// update, without waiting for the periodic request.
void TestLiniaLacze::zapytaniaTestera()
{
    StronaTestera& s = m_program.strona();
    QVERIFY(m_program.czekajNaWolneLacze());
    QVERIFY2(!s.dotarla(trybOdpytywania, m_poZgodzie), qPrintable(s.opis(m_poZgodzie)));
    const int od = s.liczba();
    int ostatnie = od - 1;
    while (ostatnie > 0 && s.sim.odebrane().at(ostatnie).dane != zapytanieOStatus)
        --ostatnie;
    const qint64 okresowe = s.czasy.at(ostatnie);
    s.sim.wyslijZapytanie(0x21);
    s.sim.wyslijZapytanie(0x22);
    // Well before the next periodic request, due 3 s after the last one.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(zapytanieOStatus, od), qPrintable(s.opis(od)), 2500);
    QVERIFY2(s.czasy.at(s.indeks(zapytanieOStatus, od)) - okresowe < 2500, qPrintable(s.opis(ostatnie)));
    // The listening answer goes out once, one refresh after the status
    // request; on a loaded machine that request's reply can still be
    // awaited then, and the engine drops the answer. The tester asks again,
    // as the real one does when it is not answered.
    for (int proba = 0; proba < 3 && !QTest::qWaitFor([&] { return s.dotarla(odpowiedzNasluchu, od); }, 2000);
         ++proba) {
        QVERIFY(m_program.czekajNaWolneLacze());
        s.sim.wyslijZapytanie(0x22);
    }
    QVERIFY2(s.dotarla(odpowiedzNasluchu, od), qPrintable(s.opis(od)));
    QVERIFY(s.indeks(zapytanieOStatus, od) < s.indeks(odpowiedzNasluchu, od));
    QTRY_COMPARE(tekst("tableViewNasluch", 0, 1), QStringLiteral("Nie"));
    QCOMPARE(tekst("tableViewNasluch", 0, 0), QStringLiteral("Auto odbiór:"));
}

// The line tests window's "brak odpytywania linii": the panel takes the
// tester out of polling and greys the element section out; the tester's
// next status shows the mode. "odpytywanie linii" brings both back.
void TestLiniaLacze::trybZOknaTestow()
{
    StronaTestera& s = m_program.strona();
    auto* testy = m_program.okno->findChild<WidgetTesty*>();
    QVERIFY(testy && testy->isVisible());
    auto* sekcja = m_panel->findChild<QFrame*>(QStringLiteral("frame_13"));

    // The window empties both rings with its request; the panel repeats its
    // command until the tester reports the mode. The click comes right after
    // a status request, so the report that shows the mode is a period away:
    // meanwhile the tester, at its own pace, has long echoed the command,
    // and the panel waits for that report instead of sending it again.
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(trybBezOdpytywania, od), qPrintable(s.opis(od)), 10000);
    QVERIFY(!sekcja->isEnabled());
    QCOMPARE(s.sim.tryb(), quint8(10));
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x0a "), 15000);
    // Once, or once more after a status request the link dropped.
    QVERIFY2(s.ile(trybBezOdpytywania, od) <= 2, qPrintable(s.opis(od)));

    const int powrot = s.liczba();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(trybOdpytywania, powrot), qPrintable(s.opis(powrot)), 10000);
    QVERIFY(sekcja->isEnabled());
    QCOMPARE(s.sim.tryb(), quint8(9));
}

// A tester whose echo of the mode command comes late, as over a slow line:
// the panel sends the command and waits for the tester's status report
// rather than sending it again while the echo is awaited, which would keep
// the status request, dropped while a reply is awaited, off the link. The
// status requests keep their period and the new mode shows with the next.
void TestLiniaLacze::wolneEchoTrybu()
{
    StronaTestera& s = m_program.strona();
    auto* testy = m_program.okno->findChild<WidgetTesty*>();
    QVERIFY(testy);
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x09 "), 15000);
    QVERIFY(m_program.czekajNaWolneLacze());
    s.sim.opoznijOdpowiedz(symulator::SymulatorTestera::poczatek(trybBezOdpytywania), 400, -1);
    s.sim.opoznijOdpowiedz(symulator::SymulatorTestera::poczatek(trybOdpytywania), 400, -1);
    const int od = s.liczba();
    const qint64 poczatek = s.teraz();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x0a "), 15000);
    const int powrot = s.liczba();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x09 "), 15000);
    const qint64 koniec = s.teraz();
    s.sim.usunZaklocenia();

    // Each mode went out once, or once more after a report that answered a
    // request written just before it, or after a status request the link
    // dropped.
    QVERIFY2(s.ile(trybBezOdpytywania, od) <= 3, qPrintable(s.opis(od)));
    QVERIFY2(s.ile(trybOdpytywania, powrot) <= 3, qPrintable(s.opis(od)));
    // One status request in a row may meet the echo awaited and be dropped,
    // as on any line; never more.
    qint64 poprzedni = poczatek;
    qint64 najdluzsza = 0;
    for (int i = od; i < s.sim.odebrane().size(); ++i) {
        if (s.sim.odebrane().at(i).dane == zapytanieOStatus) {
            najdluzsza = qMax(najdluzsza, s.czasy.at(i) - poprzedni);
            poprzedni = s.czasy.at(i);
        }
    }
    najdluzsza = qMax(najdluzsza, koniec - poprzedni);
    QVERIFY2(najdluzsza <= 6500, qPrintable(QString::number(najdluzsza) + QStringLiteral(" ms; ") + s.opis(od)));
}

// "Uruchom" in the element configuration window: the list shows the line
// read. An element's alarm then shows in its row and in the alarm row, and
// "Kasuj" sends the clearing command.
void TestLiniaLacze::autokonfiguracjaIElementy()
{
    StronaTestera& s = m_program.strona();
    MainWindow* okno = m_program.okno.get();
    auto* autokonfiguracja = okno->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(autokonfiguracja && autokonfiguracja->isVisible());
    auto* lista = m_panel->findChild<QTableView*>(QStringLiteral("tableView"));

    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(autokonfiguracja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno);
    QVERIFY(zajety);
    // The window sends a start the tester does not acknowledge again after
    // about 10 s.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("31230801"), od), qPrintable(s.opis(od)), 15000);
    // The read runs with polling off, as the window asked.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(trybBezOdpytywania, od), qPrintable(s.opis(od)), 10000);

    const auto linia = symulator::SymulatorTestera::liniaPrzykladowa();
    QTRY_COMPARE_WITH_TIMEOUT(lista->model()->rowCount(), linia.size(), 10000);
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_48"))->text(), QStringLiteral("Liczba elementów: 5"));
    QCOMPARE(tekst("tableView", 1, 3), QStringLiteral("VOM-8044"));
    QCOMPARE(tekst("tableView", 4, 3), QStringLiteral("RAV-7001"));
    QCOMPARE(tekst("tableView", 4, 0), QStringLiteral("  5"));

    // Confirmed once the tester is idle.
    zatwierdzZajetosc(zajety, okno);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.tryb(), quint8(9), 10000);

    // The detector goes into alarm; the polling tester forwards it.
    s.sim.ustawStanElementu(0, 0x80);
    QTRY_COMPARE_WITH_TIMEOUT(ikona("tableView", 0, 5), ikonaStanuLinii(1).pixmap(20).toImage(), 5000);
    QCOMPARE(ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1).pixmap(20).toImage());
    QCOMPARE(tekst("tableView", 2, 1), QStringLiteral(" 1"));

    okno->resize(1600, 1000);
    QTest::qWait(200);

    // "Kasuj" clears the alarm row at once. The line loses the clearing
    // command; 3 s later, with the detector still in alarm, the panel sends
    // it again, the tester clears the alarm and the detector reports it.
    s.sim.ustawKasowanieAlarmow(true);
    const QByteArray kasowanie = QByteArray::fromHex("314300");
    s.sim.zgubZadanie(symulator::SymulatorTestera::poczatek(kasowanie), 1);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int przedKasowaniem = s.liczba();
    QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0).pixmap(20).toImage());
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(kasowanie, przedKasowaniem), qPrintable(s.opis(przedKasowaniem)), 8000);
    QTRY_COMPARE_WITH_TIMEOUT(ikona("tableView", 0, 5), ikonaStanuLinii(0).pixmap(20).toImage(), 5000);
    QCOMPARE(ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0).pixmap(20).toImage());
    QCOMPARE(s.ile(kasowanie, przedKasowaniem), 1);
    QCOMPARE(s.sim.zgubione().last().dane, kasowanie);
    s.sim.usunZaklocenia();
}

LACZE_TEST_MAIN(TestLiniaLacze)

#include "test_linialacze.moc"
