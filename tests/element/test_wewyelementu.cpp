// The element test window's input/output page: the table per element type,
// the rows' states, faults and modes, the pages enabled per type, and the
// output test through the simulated tester with its wait dialog.

#include "stanowiskoelementu.h"

#include "element/dialogtestwyjsc.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace stanowisko;

namespace {

// Tests compare these strings with styleSheet() character for character, so the uneven spaces
// around the colons and semicolons are part of the expected value. Tidying them here alone would
// fail the comparisons.
const QString zielony = QStringLiteral("QLabel { color : green; }");
const QString czarny = QStringLiteral("QLabel { color : black; }");
const QString nieaktywny = QStringLiteral("QLabel { color :#ff9600 ;}");
const QString uszkodzony = QStringLiteral("QLabel { color :#ffc800 ;}");

// Counts rows by exact object name, prefix plus 0 to 7, so "wejscie" matches neither "wejscieHV0"
// nor a cell such as "wejscie0Stan". Two widgets with the same name count once; the layout count
// in ukladWedlugTypu is what catches a doubled row.
int wiersze(const Stanowisko& s, const QString& przedrostek)
{
    int n = 0;
    for (int i = 0; i < 8; ++i)
        n += s.okno->findChild<QWidget*>(przedrostek + QString::number(i)) ? 1 : 0;
    return n;
}

// Gives null when no label has the name. ukladWedlugTypu uses that as a yes or no; the other tests
// dereference the result at once and so need the element's table to be built first.
QLabel* etykieta(const Stanowisko& s, const QString& nazwa)
{
    return s.okno->findChild<QLabel*>(nazwa);
}

QSlider* suwak(const Stanowisko& s, int i)
{
    return s.okno->findChild<QSlider*>(QStringLiteral("wyjscie%1Suwak").arg(i));
}

} // namespace

// Every test builds its own Stanowisko, so no line, slider or dialog carries over from one test to
// the next. The functions ending in _data feed the rows of the test with the same name.
class TestWeWyElementu : public QObject
{
    Q_OBJECT

private slots:
    void ukladWedlugTypu_data();
    void ukladWedlugTypu();
    void stronyDiodWedlugTypu_data();
    void stronyDiodWedlugTypu();
    void wejsciaVom7001();
    void wierszeModulowKanalowych();
    void wyjsciaModulowJednokanalowych();
    void ponownyWyborBudujeJednaTabele();
    void odpytywanieStronyWeWy();
    void testWyjscGuz();
    void testWyjscPorownujeTylkoSwojeWyjscia();
    void testWyjscPrzerwanyPrzywracaSuwaki();
    void testWyjscVom7001();
    void testWyjscBezWyjsc();
    void testWyjscVom7001OdpowiedzPrzedRozkazem();
};

// The type is the decimal value of the type byte. The last column says whether the output test
// button is shown: in the module rows it is false exactly where the output count is 0.
void TestWeWyElementu::ukladWedlugTypu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("wejscia");
    QTest::addColumn<int>("wejsciaHV");
    QTest::addColumn<int>("wyjscia");
    QTest::addColumn<bool>("konfiguruj");

    QTest::newRow("64") << 64 << 2 << 0 << 1 << true;
    QTest::newRow("65") << 65 << 0 << 0 << 8 << true;
    QTest::newRow("66") << 66 << 8 << 0 << 0 << false;
    QTest::newRow("67") << 67 << 4 << 0 << 0 << false;
    QTest::newRow("68") << 68 << 0 << 0 << 4 << true;
    QTest::newRow("69") << 69 << 2 << 0 << 2 << true;
    QTest::newRow("70") << 70 << 4 << 0 << 4 << true;
    QTest::newRow("71") << 71 << 0 << 2 << 2 << true;
    QTest::newRow("72") << 72 << 0 << 4 << 0 << false;
    QTest::newRow("73") << 73 << 8 << 0 << 0 << false;
    QTest::newRow("74") << 74 << 0 << 0 << 8 << true;
    QTest::newRow("75") << 75 << 0 << 2 << 1 << true;
    QTest::newRow("76") << 76 << 0 << 2 << 1 << true;
    QTest::newRow("77") << 77 << 2 << 0 << 2 << true;
    QTest::newRow("78") << 78 << 2 << 2 << 2 << true;
    QTest::newRow("112") << 112 << 2 << 2 << 2 << true;
    // The detector has no outputs, yet its button is not hidden: here the whole page is disabled
    // instead, so the button's own flag stays as it was.
    QTest::newRow("10, a detector") << 10 << 0 << 0 << 0 << true;
}

void TestWeWyElementu::ukladWedlugTypu()
{
    QFETCH(int, typ);
    QFETCH(int, wejscia);
    QFETCH(int, wejsciaHV);
    QFETCH(int, wyjscia);
    QFETCH(bool, konfiguruj);

    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(quint8(typ), 1)});
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    const bool weWy = typ != 10;
    QCOMPARE(s.strony()->isItemEnabled(2), weWy);
    QVERIFY(s.strony()->isItemEnabled(1));
    // isHidden() reads the widget's own flag, so the check works while another page is open.
    // isVisible() would be false then for every type.
    QCOMPARE(!s.widget<QPushButton>("pushButtonWyslij_5")->isHidden(), konfiguruj);
    // The first pass checks the table as the selection built it, the second after a refresh. The
    // call at the end of the second pass also means that the layout count below is taken after two
    // refreshes, so rows appended instead of updated would show there.
    for (int odswiezenie = 0; odswiezenie < 2; ++odswiezenie) {
        QCOMPARE(wiersze(s, QStringLiteral("wejscie")), wejscia);
        QCOMPARE(wiersze(s, QStringLiteral("wejscieHV")), wejsciaHV);
        QCOMPARE(wiersze(s, QStringLiteral("wyjscie")), wyjscia);
        // The table refreshes its rows in place when new data comes.
        s.okno->odswiezStroneWeWy(quint8(typ));
    }
    QCOMPARE(!!s.okno->findChild<QWidget*>(QStringLiteral("naglowekWeWy")), weWy);
    QCOMPARE(!!etykieta(s, QStringLiteral("naglowekWeWy1")), wyjscia > 0);
    if (weWy) {
        // Header, a stretch, the rows with a stretch behind each kind, then
        // the closing stretch and spacer.
        auto* uklad = qobject_cast<QVBoxLayout*>(s.widget<QWidget>("frameTestWejscWyjsc")->layout());
        QVERIFY(uklad);
        const int rodzaje = (wejscia > 0) + (wejsciaHV > 0) + (wyjscia > 0);
        // Type 78 gives 2 + 2 + 2 + 2 + 3 + 2 = 13 items, with all three kinds present. Type 64
        // has two inputs and one output, so two kinds: 2 + 2 + 0 + 1 + 2 + 2 = 9.
        QCOMPARE(uklad->count(), 2 + wejscia + wejsciaHV + wyjscia + rodzaje + 2);
    }
}

void TestWeWyElementu::stronyDiodWedlugTypu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("zolta");
    QTest::addColumn<bool>("czerwona");
    QTest::addColumn<bool>("blyskanie");
    QTest::newRow("10") << 10 << true << true << false;
    QTest::newRow("22") << 22 << false << false << true;
    QTest::newRow("54") << 54 << false << false << true;
    QTest::newRow("85") << 85 << true << false << false;
    QTest::newRow("81") << 81 << true << false << false;
    QTest::newRow("97") << 97 << false << false << false;
    QTest::newRow("103") << 103 << false << false << false;
    QTest::newRow("70") << 70 << true << true << false;
}

void TestWeWyElementu::stronyDiodWedlugTypu()
{
    QFETCH(int, typ);
    QFETCH(bool, zolta);
    QFETCH(bool, czerwona);
    QFETCH(bool, blyskanie);
    Stanowisko s;
    s.odswiez();
    // The type goes in as the first byte of a typed element number, two hex digits padded with
    // zero: 10 becomes "0a" and 85 becomes "55". No simulated line is needed, since the pages must
    // follow from the number alone.
    s.wpiszNumer(QStringLiteral(" %1 00 0A 00 00 01").arg(typ, 2, 16, QLatin1Char('0')));
    s.odswiez();
    QCOMPARE(s.strony()->isItemEnabled(3), zolta);
    QCOMPARE(s.strony()->isItemEnabled(4), czerwona);
    QCOMPARE(s.strony()->isItemEnabled(5), blyskanie);
}

void TestWeWyElementu::wejsciaVom7001()
{
    Stanowisko s;
    s.wczytajLinie();
    ElementLinii* e = s.elementLinii(3);
    // One bit per input: 0x02 sets bit 1, so input 1 reads ON and input 0 OFF. The mode byte 0x10
    // likewise leaves input 0 at NO and makes input 1 NC.
    e->ustawStanWeWy0(0x02);
    e->ustawStanWeWy1(0x00);
    e->ustawBajtTrybu(0, 0x10);
    s.odswiez();
    s.wybierz(3);
    QCOMPARE(etykieta(s, "wejscie1Stan")->text(), QStringLiteral("ON"));
    QCOMPARE(etykieta(s, "wejscie1Stan")->styleSheet(), zielony);
    QCOMPARE(etykieta(s, "wejscie0Stan")->text(), QStringLiteral("OFF"));
    QCOMPARE(etykieta(s, "wejscie0Stan")->styleSheet(), czarny);
    QCOMPARE(etykieta(s, "wejscie0Uszkodzenie")->text(), QStringLiteral("  -  "));
    QCOMPARE(etykieta(s, "wejscie1Uszkodzenie")->text(), QStringLiteral("  -  "));
    QCOMPARE(etykieta(s, "wejscie0Tryb")->text(), QStringLiteral("      NO   "));
    QCOMPARE(etykieta(s, "wejscie1Tryb")->text(), QStringLiteral("      NC   "));
    QCOMPARE(etykieta(s, "wejscie0Stan2")->text(), QStringLiteral("  -  "));
    QCOMPARE(etykieta(s, "wejscie0Nazwa")->text(), QStringLiteral("Wejście 1"));

    // The fault is set after the table was built, so the refresh has to carry it into the existing
    // label. Bit 0 belongs to input 0.
    e->ustawStanWeWy1(0x01);
    s.okno->odswiezStroneWeWy(64);
    QCOMPARE(etykieta(s, "wejscie0Uszkodzenie")->text(), QStringLiteral("USZK."));
    QCOMPARE(etykieta(s, "wejscie0Uszkodzenie")->styleSheet(), uszkodzony);
}

void TestWeWyElementu::wierszeModulowKanalowych()
{
    Stanowisko s;
    auto vom = elementSymulowany(78, 1);
    // Each channel takes nine mode bytes. Within a channel, byte 0 is the input, byte 1 the HV
    // input and byte 2 the output, so 9 + 2 is the output of channel 1.
    vom.tryb[2] = 0x80;       // output 0 inactive
    vom.tryb[9 + 2] = 0x20;   // output 1 timed
    vom.tryb[0] = 0x60;       // input 0 alarm NC
    vom.tryb[9] = 0x80;       // input 1 inactive
    vom.tryb[1] = 0x20;       // HV input 0 control NC
    s.tester.ustawLinie({vom});
    s.wczytajLinie();
    ElementLinii* e = s.elementLinii(0);
    e->ustawStanRozszerzony0(0x01);
    e->ustawStanRozszerzony6(0x02);
    s.odswiez();
    s.wybierz(0);

    QCOMPARE(etykieta(s, "wyjscie0Tryb")->text(), QStringLiteral("  Wyłączone   "));
    QCOMPARE(etykieta(s, "wyjscie0Tryb")->styleSheet(), nieaktywny);
    // An inactive output must not be switched, so its slider is locked. The timed one stays
    // usable, and its maximum of 1 makes the slider a plain off/on switch.
    QVERIFY(!suwak(s, 0)->isEnabled());
    QCOMPARE(etykieta(s, "wyjscie1Tryb")->text(), QStringLiteral("   Czasowy    "));
    QCOMPARE(etykieta(s, "wyjscie1Tryb")->styleSheet(), czarny);
    QVERIFY(suwak(s, 1)->isEnabled());
    QCOMPARE(suwak(s, 1)->maximum(), 1);
    // A fault bit in the second fault byte alone marks the output.
    QCOMPARE(etykieta(s, "wyjscie1Uszkodzenie")->text(), QStringLiteral("USZK."));
    QCOMPARE(etykieta(s, "wyjscie0Uszkodzenie")->text(), QStringLiteral("  -  "));
    QCOMPARE(etykieta(s, "wejscie0Tryb")->text(), QStringLiteral("Alarmowe (NC)"));
    QCOMPARE(etykieta(s, "wejscie0Stan")->text(), QStringLiteral("ON"));
    QCOMPARE(etykieta(s, "wejscie1Tryb")->text(), QStringLiteral(" Nieaktywne "));
    QCOMPARE(etykieta(s, "wejscie1Tryb")->styleSheet(), nieaktywny);
    QCOMPARE(etykieta(s, "wejscieHV0Tryb")->text(), QStringLiteral("Kontrolne (NC)"));
    QCOMPARE(etykieta(s, "wejscieHV0Nazwa")->text(), QStringLiteral("Wejście HV 1"));
    QCOMPARE(etykieta(s, "wejscieHV0Stan2")->text(), QStringLiteral("  -  "));
    QCOMPARE(etykieta(s, "wyjscie0Off")->text(), QStringLiteral("( OFF"));

    // New mode bytes show at the next refresh.
    e->ustawBajtTrybu(9 + 2, 0x40);
    s.okno->odswiezStroneWeWy(78);
    QCOMPARE(etykieta(s, "wyjscie1Tryb")->text(), QStringLiteral("  Impulsowy   "));
}

void TestWeWyElementu::wyjsciaModulowJednokanalowych()
{
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(65, 1)});
    s.wczytajLinie();
    ElementLinii* e = s.elementLinii(0);
    // 0x81 has bits 0 and 7 set, so outputs 0 and 7 are ON and output 1 is OFF. 0x04 in the other
    // byte is bit 2, the fault of output 2.
    e->ustawStanWeWy4(0x81);
    e->ustawStanWeWy3(0x04);
    s.odswiez();
    s.wybierz(0);
    for (int i = 0; i < 8; ++i) {
        // This type shows a dash in place of an output mode, and no mode may lock a slider: all
        // eight stay enabled.
        QCOMPARE(etykieta(s, QStringLiteral("wyjscie%1Tryb").arg(i))->text(), QStringLiteral("      -       "));
        QVERIFY(suwak(s, i)->isEnabled());
    }
    QCOMPARE(etykieta(s, "wyjscie0Stan")->text(), QStringLiteral("ON "));
    QCOMPARE(etykieta(s, "wyjscie7Stan")->styleSheet(), zielony);
    QCOMPARE(etykieta(s, "wyjscie1Stan")->text(), QStringLiteral("OFF"));
    QCOMPARE(etykieta(s, "wyjscie2Uszkodzenie")->text(), QStringLiteral("USZK."));
}

void TestWeWyElementu::ponownyWyborBudujeJednaTabele()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.wybierz(3);
    s.wybierz(1);
    // findChildren is needed here, as findChild would return the first match and hide a table left
    // over from an earlier selection.
    QCOMPARE(s.okno->findChildren<QWidget*>(QStringLiteral("wyjscie0")).size(), 1);
    QCOMPARE(s.okno->findChildren<QWidget*>(QStringLiteral("naglowekWeWy")).size(), 1);
    // A detector: no table at all.
    s.wybierz(0);
    QVERIFY(!s.okno->findChild<QWidget*>(QStringLiteral("naglowekWeWy")));
    // The layout must go along with the rows: a QWidget that still has a layout does not accept a
    // new one, so the next module's table could not be installed.
    QVERIFY(!s.widget<QWidget>("frameTestWejscWyjsc")->layout());
    QVERIFY(!s.strony()->isItemEnabled(2));
}

void TestWeWyElementu::odpytywanieStronyWeWy()
{
    // On the page the window alternates the status request and the
    // parameters, one per answer.
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.strony()->setCurrentIndex(2);
    QCOMPARE(s.stan.trybAutomatyczny(), 10);
    s.ramkaLinii(0);
    s.odswiez();
    QStringList kody;
    for (int i = 0; i < 4; ++i)
        kody << hex(s.runda()).mid(27, 2);
    QCOMPARE(kody, (QStringList{"80", "b0", "80", "b0"}));
    // The element's status report filled the outputs of the table.
    QCOMPARE(etykieta(s, "wyjscie0Stan")->text(), QStringLiteral("ON "));
    QCOMPARE(etykieta(s, "wyjscie0Stan")->styleSheet(), zielony);
}

void TestWeWyElementu::testWyjscGuz()
{
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(65, 1)});
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    s.strony()->setCurrentIndex(2);
    s.odswiez();
    // Outputs 0, 2 and 7 make the mask 1 + 4 + 128 = 0x85, the last byte of the command expected
    // below and the output state the element reports at the end.
    for (int i : {0, 2, 7})
        suwak(s, i)->setValue(1);
    auto* konfiguruj = s.widget<QPushButton>("pushButtonWyslij_5");
    konfiguruj->click();
    auto* d = s.okno->findChild<DialogTestWyjsc*>();
    QVERIFY(d);
    // The button stays disabled while the dialog runs, so a second test cannot start over the
    // first.
    QVERIFY(!konfiguruj->isEnabled());
    QSignalSpy koniec(d, &QObject::destroyed);
    // Slots armed earlier by the page's own queries are cleared first. The exact comparison below
    // then shows only what the next frame made the window arm.
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{14});
    QVERIFY(s.slot0(14).endsWith(QStringLiteral(" A4 85")));
    // The element's echo completes the test; the dialog closes by itself.
    s.runda();
    QTRY_COMPARE(koniec.count(), 1);
    QVERIFY(konfiguruj->isEnabled());
    QCOMPARE(s.elementLinii(0)->stanWeWy4(), quint8(0x85));
    QCOMPARE(etykieta(s, "wyjscie7Stan")->text(), QStringLiteral("ON "));
    // A completed test leaves the sliders as the user set them; only an interrupted one puts them
    // back, as testWyjscPrzerwanyPrzywracaSuwaki checks.
    QCOMPARE(suwak(s, 2)->value(), 1);
}

void TestWeWyElementu::testWyjscPorownujeTylkoSwojeWyjscia()
{
    Stanowisko s;
    auto guz = elementSymulowany(65, 1);
    auto vom = elementSymulowany(68, 2);
    vom.maskaRozszerzona = 0x10;
    s.tester.ustawLinie({guz, vom});
    s.wczytajLinie();
    s.odswiez();
    // A test of the GUZ leaves the mask's bits 4 to 7 set.
    s.wybierz(0);
    s.strony()->setCurrentIndex(2);
    s.odswiez();
    for (int i = 4; i < 8; ++i)
        suwak(s, i)->setValue(1);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    s.odswiez();
    // Deleting the dialog interrupts the GUZ test before its command has gone out. It also makes
    // sure that the later findChild returns the VOM's dialog and not this one.
    for (auto* d : s.okno->findChildren<DialogTestWyjsc*>())
        delete d;

    // The GUZ's outputs go back where they were before anything reaches
    // the VOM.
    s.wybierz(1);
    QCOMPARE(s.uzbrojone(), QVector<int>{14});
    QVERIFY(s.slot0(14).endsWith(QStringLiteral(" A4 00")));
    s.runda();
    QCOMPARE(s.tester.linia().at(0).wyjscia, quint8(0x00));
    // The four-output VOM compares outputs 0 to 3 only.
    s.odswiez();
    suwak(s, 0)->setValue(1);
    suwak(s, 1)->setValue(1);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    auto* d = s.okno->findChild<DialogTestWyjsc*>();
    QSignalSpy koniec(d, &QObject::destroyed);
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{17});
    // The mask still holds 0xf0 from the GUZ's sliders 4 to 7; the VOM's sliders 0 and 1 add 0x03,
    // which gives 0xf3.
    QVERIFY(s.slot0(17).endsWith(QStringLiteral(" A8 f3")));
    s.rozbroj();
    // A status report whose outputs 0 to 3 match ends the test.
    s.tester.ustawStanRozszerzony(1, 0x10, symulator::bajty({0x03}));
    s.ramkaLinii(1);
    s.odswiez();
    QTRY_COMPARE(koniec.count(), 1);
}

void TestWeWyElementu::testWyjscPrzerwanyPrzywracaSuwaki()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    // The element's report has to arrive before the page is opened, because the sliders take their
    // values at that moment.
    s.ramkaLinii(1);
    s.odswiez();
    // Entering the page sets the sliders from the outputs the element reports.
    s.strony()->setCurrentIndex(2);
    s.odswiez();
    QCOMPARE(suwak(s, 0)->value(), 1);
    QCOMPARE(suwak(s, 3)->value(), 1);
    suwak(s, 0)->setValue(0);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    auto* d = s.okno->findChild<DialogTestWyjsc*>();
    QSignalSpy koniec(d, &QObject::destroyed);
    // A status that does not match has the command sent again.
    s.rozbroj();
    s.ramkaLinii(1);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{17});
    // Clearing slot 17 between the two frames proves that the second match is a new sending and
    // not the first one still armed.
    s.rozbroj();
    s.ramkaLinii(1);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{17});
    s.rozbroj();
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(koniec.count(), 1);
    // Slider 0 was moved to 0 for the test. Cancelling returns it to 1, the state the element
    // still reports.
    QCOMPARE(suwak(s, 0)->value(), 1);
    QVERIFY(s.widget<QPushButton>("pushButtonWyslij_5")->isEnabled());
}

void TestWeWyElementu::testWyjscVom7001()
{
    Stanowisko s;
    s.otworz(3, 2);
    suwak(s, 0)->setValue(1);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    auto* d = s.okno->findChild<DialogTestWyjsc*>();
    QSignalSpy koniec(d, &QObject::destroyed);
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    // The single relay has a slot for each direction: 15 switches it on and 16, further down,
    // switches it off. The four-output module instead sends a mask through slot 17.
    QCOMPARE(s.uzbrojone(), QVector<int>{15});
    // The relay's state in the next status report ends the test.
    s.runda();
    QTRY_COMPARE(koniec.count(), 1);
    QCOMPARE(s.elementLinii(3)->stanWeWy4(), quint8(1));
    QCOMPARE(etykieta(s, "wyjscie0Stan")->text(), QStringLiteral("ON "));

    // Off, but the relay stays on: the test fails and says so.
    suwak(s, 0)->setValue(0);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    // The first dialog is already destroyed, as the wait on koniec ensured, so this finds the new
    // one. The old pointer must not be used after that wait.
    d = s.okno->findChild<DialogTestWyjsc*>();
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{16});
    // Disarming the off command keeps it from the tester, so the frame from element 3 still
    // reports the relay on. Unlike the four-output module, which repeats its command, this one
    // ends in an error at the first contrary answer.
    s.rozbroj();
    s.ramkaLinii(3);
    s.odswiez();
    QTRY_COMPARE(d->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Błąd odczytu!"));
    QVERIFY(d->isVisible());
    // After a failure the dialog stays open to show its message, so the test has to remove it.
    delete d;
}

void TestWeWyElementu::testWyjscBezWyjsc()
{
    // The GUB has no outputs: an output test (its button is hidden) sends
    // nothing and drops the request.
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(66, 1), elementSymulowany(3, 2, 1)});
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    s.strony()->setCurrentIndex(2);
    s.odswiez();
    // The slot is called by name, past the hidden button. The name is looked up at run time, so
    // renaming the slot makes this check fail instead of breaking the build.
    QVERIFY(QMetaObject::invokeMethod(s.okno.get(), "on_pushButtonWyslij_5_clicked"));
    s.rozbroj();
    s.ramkaLinii(1);
    s.odswiez();
    // The first frame uses up the request without arming anything. The next one arms slot 0 again,
    // which shows that the dropped request does not hold up later traffic.
    QVERIFY(s.uzbrojone().isEmpty());
    s.ramkaLinii(1);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
    for (auto* d : s.okno->findChildren<DialogTestWyjsc*>())
        delete d;
}

void TestWeWyElementu::testWyjscVom7001OdpowiedzPrzedRozkazem()
{
    // The page's queries keep the link busy: the answer to a status query
    // sent before the click arrives before the relay command has gone out.
    // It says nothing about the relay yet; the command still goes, and its
    // answer decides.
    Stanowisko s;
    s.otworz(3, 2);
    suwak(s, 0)->setValue(1);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    auto* d = s.okno->findChild<DialogTestWyjsc*>();
    QSignalSpy koniec(d, &QObject::destroyed);
    s.rozbroj();
    // This frame comes from the tested element itself, with its relay still off, whereas
    // testWyjscVom7001 uses a frame from element 0. Taken as the answer to the command, it would
    // end the test in an error.
    s.ramkaLinii(3);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{15});
    // The tick is called directly, so the dialog evaluates its state now and the test need not
    // wait for the timer. The label must still show the test in progress.
    d->onTimerTick();
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Wysterowanie wyjść."));
    s.runda();
    QTRY_COMPARE(koniec.count(), 1);
    QCOMPARE(s.elementLinii(3)->stanWeWy4(), quint8(1));
}

// The class is defined in this source file, so the moc output has to be included below it for its
// Q_OBJECT code to be compiled.
QTEST_MAIN(TestWeWyElementu)
#include "test_wewyelementu.moc"
