// The radio-range records: what each report turns into in the texts and
// level icons of the tables and the log file.

#include "ikonytestowe.h"
#include "line/odczytzasiegu.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

// Six bytes of an element number shared by all cases. The first one, 22, is what numerFabryczny(0)
// must return, and czasIZmiany() compares all six.
const quint8 numer[6] = {22, 0x00, 30, 0x00, 0x00, 0x11};

// Builds a range record in which only the first two state bytes vary. The other six hold distinct
// filler values, so a text that read the wrong byte would not match the expected one. The
// defaults, channel 0 and RAV level 1, are both valid values, so a case names only what it is
// about.
OdczytZasiegu odczyt(quint8 status, quint8 s0, quint8 s1, quint8 kanal = 0, quint8 poziomRav = 1)
{
    const quint8 stan[8] = {s0, s1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
    return OdczytZasiegu(status, numer, stan, kanal, poziomRav);
}

} // namespace

// Each case builds a record from raw report bytes and compares its texts and icons with literal
// expectations; icons are reduced to a short name by obrazIkony(). Qt Test pairs a slot with its
// "_data" twin and runs it once per row. The cases share no record, so they can run in any order
// after initTestCase().
class TestOdczytZasiegu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void odczytRadiowy_data();
    void odczytRadiowy();
    void innyRaport();
    void czestotliwosci_data();
    void czestotliwosci();
    void ikonyPoziomow_data();
    void ikonyPoziomow();
    void czasIZmiany();
    void odczytPelny();
};

void TestOdczytZasiegu::initTestCase()
{
    // One debug line per record is the records' own trace; not wanted here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestOdczytZasiegu::odczytRadiowy_data()
{
    // Qt Test needs the streamed type to equal the column type, hence the quint8 casts in the
    // rows; plain literals are accepted for QString columns.
    QTest::addColumn<quint8>("s0");
    QTest::addColumn<quint8>("s1");
    QTest::addColumn<QString>("moc");
    QTest::addColumn<QString>("proby");
    QTest::addColumn<QString>("stanTekst");
    QTest::addColumn<QVector<int>>("uwagi");
    QTest::addColumn<QString>("ikonaCz");

    // The outputs start at -1 so that one left alone shows.
    QTest::newRow("wszystko zero") << quint8(0x00) << quint8(0x00) << "-85" << "00" << "0000"
                                   << QVector<int>{-1, -1, -1} << "85";
    // The second byte carries three values: bits 1..0 the power (0 to 3 give -85, -80, -75, -70),
    // bits 6..2 the attempts, bit 7 the third note. 0xFF thus gives -70, 31 and the note. The
    // state text is the first byte followed by bit 7 of the second alone, hence "ff80" and not
    // "ffff".
    QTest::newRow("wszystko ustawione") << quint8(0xFF) << quint8(0xFF) << "-70" << "31" << "ff80"
                                        << QVector<int>{1, 2, 3} << "70";
    // 0x0B is binary 00001011: power 3 gives -70 and 0x0B >> 2 gives 2 attempts. 0x92 has bits 7
    // and 4 set together, which the service note needs, as the next two rows show.
    QTest::newRow("serwis i bateria") << quint8(0x92) << quint8(0x0B) << "-70" << "02" << "9200"
                                      << QVector<int>{1, 2, -1} << "70";
    QTest::newRow("sam bit 7 to nie serwis") << quint8(0x80) << quint8(0x01) << "-80" << "00" << "8000"
                                             << QVector<int>{-1, -1, -1} << "80";
    // 0x86 is binary 10000110: power 2 gives -75, one attempt, and bit 7 brings the third note and
    // the "80" that ends the state text.
    QTest::newRow("sam bit 4 to nie serwis") << quint8(0x10) << quint8(0x86) << "-75" << "01" << "1080"
                                             << QVector<int>{-1, -1, 3} << "75";
}

void TestOdczytZasiegu::odczytRadiowy()
{
    QFETCH(quint8, s0);
    QFETCH(quint8, s1);
    QFETCH(QString, moc);
    QFETCH(QString, proby);
    QFETCH(QString, stanTekst);
    QFETCH(QVector<int>, uwagi);
    QFETCH(QString, ikonaCz);

    // Marker 0x20 and any other status with bits 6..5 at 01 are radio readings.
    for (quint8 status : {quint8(0x20), quint8(0xA3)}) {
        const OdczytZasiegu r = odczyt(status, s0, s1);
        QVERIFY(r.czyOdczytRadiowy());
        QCOMPARE(r.mocTekst(), moc);
        QCOMPARE(r.probyTekst(), proby);
        // Reset for each status: an output is written only when its note applies, so a value kept
        // from the previous pass would hide a missing write.
        int serwis = -1;
        int bateria = -1;
        int wyjecie = -1;
        QCOMPARE(r.stanRadiowyTekst(&serwis, &bateria, &wyjecie), stanTekst);
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments.
        QCOMPARE((QVector<int>{serwis, bateria, wyjecie}), uwagi);
        QCOMPARE(obrazIkony(r.ikonaPoziomuCz()), ikonaCz);
    }
    QCOMPARE(odczyt(0x20, s0, s1).statusTekst(), QStringLiteral("20"));
    QCOMPARE(odczyt(0xA3, s0, s1).statusTekst(), QStringLiteral("a3"));
}

void TestOdczytZasiegu::innyRaport()
{
    // Status 0: the block before any report; 0x40 and 0x60 other kinds.
    for (quint8 status : {quint8(0x00), quint8(0x40), quint8(0x60)}) {
        // These bytes would give two notes, -70 and 869.525 in a radio reading, so the empty or
        // shortened texts below can only come from the status.
        const OdczytZasiegu r = odczyt(status, 0x92, 0xFF, 3);
        QVERIFY(!r.czyOdczytRadiowy());
        QCOMPARE(r.mocTekst(), QStringLiteral("0 "));
        QCOMPARE(r.probyTekst(), QString());
        QCOMPARE(r.czestotliwoscTekst(), QString());
        // 7 is a value no note uses, so any write to the outputs shows.
        int serwis = 7;
        int bateria = 7;
        int wyjecie = 7;
        QCOMPARE(r.stanRadiowyTekst(&serwis, &bateria, &wyjecie), QStringLiteral("92"));
        QCOMPARE((QVector<int>{serwis, bateria, wyjecie}), (QVector<int>{7, 7, 7}));
        QCOMPARE(r.statusTekst(), QStringLiteral("%1").arg(status, 2, 16, QLatin1Char('0')));
        // The element-side level is not checked for the kind of record.
        QCOMPARE(obrazIkony(r.ikonaPoziomuCz()), QStringLiteral("70"));
    }
}

void TestOdczytZasiegu::czestotliwosci_data()
{
    // The position in the list is the channel number; 10 is the first one without a frequency, and
    // 255 the largest a quint8 holds.
    QTest::addColumn<int>("kanal");
    QTest::addColumn<QString>("tekst");
    const QStringList mhz = {"869.850", "868.150", "868.450", "869.525", "865.700",
                             "866.700", "866.000", "867.000", "866.300", "867.300"};
    for (int k = 0; k < mhz.size(); ++k)
        QTest::addRow("kanal %d", k) << k << mhz.at(k);
    QTest::newRow("kanal 10") << 10 << "Błąd!";
    QTest::newRow("kanal 15") << 15 << "Błąd!";
    QTest::newRow("kanal 255") << 255 << "Błąd!";
}

void TestOdczytZasiegu::czestotliwosci()
{
    QFETCH(int, kanal);
    QFETCH(QString, tekst);
    QCOMPARE(odczyt(0x20, 0, 0, quint8(kanal)).czestotliwoscTekst(), tekst);
}

void TestOdczytZasiegu::ikonyPoziomow_data()
{
    QTest::addColumn<int>("poziom");
    QTest::addColumn<QString>("rav");
    QTest::addColumn<QString>("pelnyRav");
    // For a level out of range the element-side icon is expected as an empty name, while the RAV
    // icon is expected as "brak".
    QTest::addColumn<QString>("pelnyCz");

    // The range report counts the RAV level from 1, the parameters answer from 0.
    QTest::newRow("0") << 0 << "brak" << "85" << "85";
    QTest::newRow("1") << 1 << "85" << "80" << "80";
    QTest::newRow("2") << 2 << "80" << "75" << "75";
    QTest::newRow("3") << 3 << "75" << "70" << "70";
    QTest::newRow("4") << 4 << "70" << "brak" << "";
    QTest::newRow("5") << 5 << "brak" << "brak" << "";
    QTest::newRow("15") << 15 << "brak" << "brak" << "";
}

void TestOdczytZasiegu::ikonyPoziomow()
{
    QFETCH(int, poziom);
    QFETCH(QString, rav);
    QFETCH(QString, pelnyRav);
    QFETCH(QString, pelnyCz);
    const quint8 p = quint8(poziom);
    QCOMPARE(obrazIkony(odczyt(0x20, 0, 0, 0, p).ikonaPoziomuRav()), rav);
    // The same level goes in as both the element side and the RAV side. Level 1 therefore gives
    // "80" twice here, but "85" in the range report above, which counts from 1.
    const OdczytZasieguPelny pelny(numer, 0, p, p, 1, 1, 1);
    QCOMPARE(obrazIkony(pelny.ikonaPoziomuRav()), pelnyRav);
    QCOMPARE(obrazIkony(pelny.ikonaPoziomuCz()), pelnyCz);
}

void TestOdczytZasiegu::czasIZmiany()
{
    // The one-second margin lets the check hold even for a time kept in whole seconds.
    const QDateTime przed = QDateTime::currentDateTime().addMSecs(-1000);
    OdczytZasiegu r = odczyt(0x20, 0x00, 0x00, 2, 3);
    QVERIFY(r.czasOdczytu() >= przed && r.czasOdczytu() <= QDateTime::currentDateTime());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(r.czasOdczytuTekst()).hasMatch());
    QCOMPARE(r.czasOdczytuTekst(), r.czasOdczytu().time().toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.element()->daneNumeru()), 6),
             QByteArray(reinterpret_cast<const char*>(numer), 6));
    QCOMPARE(r.element()->bajtTrybu(0), quint8(0));

    // What a later report of the same element changes; the time and the RAV
    // level stay those of the first.
    const QDateTime pierwszy = r.czasOdczytu();
    const quint8 nowy[8] = {0x02, 0x87, 1, 2, 3, 4, 5, 6};
    // 0x21 still has bits 6..5 at 01; with another kind of status the frequency would be empty and
    // the power "0 ".
    r.ustawStatus(0x21);
    r.ustawStanRadiowy(nowy);
    r.ustawKanal(9);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.stanRadiowy()), 8),
             QByteArray(reinterpret_cast<const char*>(nowy), 8));
    QCOMPARE(r.statusTekst(), QStringLiteral("21"));
    QCOMPARE(r.czestotliwoscTekst(), QStringLiteral("867.300"));
    QCOMPARE(r.mocTekst(), QStringLiteral("-70"));
    QCOMPARE(r.czasOdczytu(), pierwszy);
    QCOMPARE(r.poziomRav(), quint8(3));
}

void TestOdczytZasiegu::odczytPelny()
{
    // After the number come the mode byte, element-side level, RAV level, qrf, qrf24 and time. The
    // two levels differ, so swapping them would show in the icons: 2 gives "75" and 1 gives "80".
    OdczytZasieguPelny p(numer, 0x03, 2, 1, 7, 98, 200);
    QCOMPARE(p.element()->bajtTrybu(0), quint8(0x03));
    QCOMPARE(p.element()->numerFabryczny(0), quint8(22));
    QCOMPARE(p.qrfTekst(), QStringLiteral("07"));
    QCOMPARE(p.qrf24Tekst(), QStringLiteral("98"));
    QCOMPARE(p.czasTekst(), QStringLiteral("200"));
    QCOMPARE(obrazIkony(p.ikonaPoziomuCz()), QStringLiteral("75"));
    QCOMPARE(obrazIkony(p.ikonaPoziomuRav()), QStringLiteral("80"));

    const QDateTime pierwszy = p.czasOdczytu();
    p.ustawPoziomCz(0);
    p.ustawPoziomRav(3);
    // Zero and a single digit check the padding: both qrf texts are filled to two digits.
    p.ustawQrf(0);
    p.ustawQrf24(5);
    p.ustawCzas(30);
    QCOMPARE(p.qrfTekst(), QStringLiteral("00"));
    QCOMPARE(p.qrf24Tekst(), QStringLiteral("05"));
    QCOMPARE(p.czasTekst(), QStringLiteral("30"));
    QCOMPARE(obrazIkony(p.ikonaPoziomuCz()), QStringLiteral("85"));
    QCOMPARE(obrazIkony(p.ikonaPoziomuRav()), QStringLiteral("70"));
    QCOMPARE(p.czasOdczytu(), pierwszy);
    QCOMPARE(p.element()->bajtTrybu(0), quint8(0x03));
}

// The icons need a GUI application object, which QTEST_MAIN creates before running the cases.
QTEST_MAIN(TestOdczytZasiegu)
#include "test_odczytzasiegu.moc"
