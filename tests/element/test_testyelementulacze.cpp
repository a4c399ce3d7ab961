// The element test window in the running program, against the simulated
// tester over a real serial link (a socat pair found through the program's
// own port dialog): an element picked by its number, its LED command as the
// bytes arriving at the tester, the I/O page's queries running on the
// element's answers, and an output test of a VOM-7001 carried to its end.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "element/dialogtestwyjsc.h"
#include "element/widgettestyelementu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/modulcentrali.h"
#include "support/programnalaczu.h"
#include "wyborelementu.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QtTest>

namespace {

// The VOM-7001 of the simulated line: type 64, production code 12.
const QByteArray numerVom = QByteArray::fromHex("40000c010203");

} // namespace

class TestTestyElementuLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testWyjscVom7001();

private:
    // Element commands to the VOM that reached the tester since frame `od`,
    // as their command bytes.
    QByteArray rozkazy(int od) const;

    ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
};

void TestTestyElementuLacze::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(m_testy);
    QVERIFY(m_testy->isVisible());
}

void TestTestyElementuLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QByteArray TestTestyElementuLacze::rozkazy(int od) const
{
    QByteArray kody;
    const auto& odebrane = m_program.strona().sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        const QByteArray& d = odebrane.at(i).dane;
        if (d.size() >= 10 && d.startsWith(QByteArray::fromHex("3140c0")) && d.mid(3, 6) == numerVom)
            kody.append(d.at(9));
    }
    return kody;
}

void TestTestyElementuLacze::testWyjscVom7001()
{
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    zglosAutokonfiguracje(tester);

    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    auto* typ = m_testy->findChild<QTableView*>(QStringLiteral("tableViewNrKrotTyp"));
    // The user types the VOM's number; once the records are in, the window
    // finds it on the line as element 4.
    QVERIFY(wybierzElement(m_testy, numerVom, QStringLiteral("  4")));
    QCOMPARE(typ->model()->index(1, 0).data().toString(), QStringLiteral("VOM-7001"));
    QVERIFY(strony->isItemEnabled(2));

    strony->setCurrentIndex(2);
    // The page asks the tester to stop polling: the line panel sends that
    // mode until a status reports it, and a command of the user's meeting
    // the mode command's reply still awaited is dropped: the user's clicks
    // come after the report.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            BlokadaSilnika blokada;
            return m_program.okno->biezacyModul()->status()->bajty[18] == 10;
        }(),
        30000);
    auto* konfiguruj = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_5"));
    const int od = tester.odebrane().size();

    // The yellow LED: its bytes at the tester. A click that meets the
    // periodic status request on the link is dropped by the engine, as a
    // user would see; then the user clicks again.
    auto* dioda = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_1"));
    for (int proba = 0; proba < 3 && !rozkazy(od).contains(char(0x83)); ++proba) {
        dioda->click();
        (void)QTest::qWaitFor([&] { return rozkazy(od).contains(char(0x83)); }, 2000);
    }
    QVERIFY(rozkazy(od).contains(char(0x83)));
    const auto& odebrane = tester.odebrane();
    QByteArray led;
    for (int i = od; i < odebrane.size(); ++i) {
        if (odebrane.at(i).dane.endsWith(char(0x83)))
            led = odebrane.at(i).dane;
    }
    QCOMPARE(led.toHex(' '), QByteArray("31 40 c0 40 00 0c 01 02 03 83"));
    // The element's answer starts the I/O page's queries: status, then
    // parameters, each on the answer to the last.
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(od).contains(char(0x80)) && rozkazy(od).contains(char(0xB0)), 10000);

    // The output test: relay on. The page builds its sliders anew whenever
    // the element's answers change what it shows: the one the user moves is
    // the one on screen now.
    QTRY_VERIFY(m_testy->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak")));
    m_testy->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak"))->setValue(1);
    QPointer<DialogTestWyjsc> dialog;
    for (int proba = 0; proba < 3; ++proba) {
        const int przed = rozkazy(od).count(char(0x94));
        konfiguruj->click();
        dialog = m_testy->findChild<DialogTestWyjsc*>();
        QVERIFY(dialog);
        QVERIFY(!konfiguruj->isEnabled());
        (void)QTest::qWaitFor([&] { return dialog.isNull(); }, 8000);
        if (dialog.isNull())
            break;
        // The relay command was lost on the link: the dialog says so.
        QVERIFY(rozkazy(od).count(char(0x94)) == przed);
        delete dialog;
    }
    QVERIFY(dialog.isNull());
    QVERIFY(rozkazy(od).contains(char(0x94)));
    QCOMPARE(tester.linia().at(3).stan1 & 0x80, 0x80);
    QVERIFY(konfiguruj->isEnabled());
    QTRY_COMPARE(m_testy->findChild<QLabel*>(QStringLiteral("wyjscie0Stan"))->text(), QStringLiteral("ON "));
    // The relay's bit on the status page.
    auto* stan = m_testy->findChild<QTableView*>(QStringLiteral("tableViewStanElementu"))->model();
    QCOMPARE(stan->index(0, 0).data().toString(), QStringLiteral("Procedura włączenia przekaźnika:"));
    QCOMPARE(stan->index(0, 1).data().toString(), QStringLiteral("1"));
}

LACZE_TEST_MAIN(TestTestyElementuLacze)

#include "test_testyelementulacze.moc"
