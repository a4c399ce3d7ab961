/*
 * Checks the conversion helpers: packing four bytes into an address, reading digits, turning hex
 * text into bytes and back, and the microsecond clock cut to 32 bits. The functions are called
 * directly and keep no state between tests. The parser gets the most attention, since it writes
 * into a buffer of the caller and reports a refusal as 0 bytes.
 */
#include <QtTest>

#include "link/konwersje.h"

class TestKonwersje : public QObject
{
    Q_OBJECT

private slots:
    void adresy_data();
    void adresy();
    void cyfry();
    void tekstHexParsowany_data();
    void tekstHexParsowany();
    void odmowaZostawiaWczesniejszeGrupy();
    void pojemnoscBuforaNiePrzekroczona();
    void tekstZBajtow();
    void zegarZawijaDo32Bitow_data();
    void zegarZawijaDo32Bitow();
    void zegarRosnie();
};

void TestKonwersje::adresy_data()
{
    QTest::addColumn<uint>("b3");
    QTest::addColumn<uint>("b2");
    QTest::addColumn<uint>("b1");
    QTest::addColumn<uint>("b0");
    QTest::addColumn<uint>("wynik");
    QTest::newRow("adres programu") << 1u << 18u << 20u << 1u << 0x01121401u;
    // Each part is cut to its low byte: 0x101 becomes 01 and 0x1FF becomes FF. Without the cut,
    // the excess of the last part would spill into its neighbour.
    QTest::newRow("obciete do bajtu") << 0x101u << 0u << 0u << 0x1FFu << 0x010000FFu;
    QTest::newRow("tester") << 1u << 69u << 0x10u << 1u << 0x01451001u;
}

void TestKonwersje::adresy()
{
    QFETCH(uint, b3);
    QFETCH(uint, b2);
    QFETCH(uint, b1);
    QFETCH(uint, b0);
    QFETCH(uint, wynik);
    QCOMPARE(zlozU32(b3, b2, b1, b0), quint32(wynik));
}

void TestKonwersje::cyfry()
{
    QCOMPARE(wartoscHex('f'), 15);
    QCOMPARE(wartoscHex('F'), 15);
    QCOMPARE(wartoscHex('0'), 0);
    QCOMPARE(wartoscHex('9'), 9);
    // A character that is no digit gives 0, the same as '0', so a caller has to check validity
    // separately.
    QCOMPARE(wartoscHex('G'), 0);
    QCOMPARE(wartoscHex(' '), 0);
    // Letters continue after 9: A is 10 and Z is 10 + 25 = 35. Lower case is not accepted here,
    // unlike in wartoscHex().
    QCOMPARE(wartoscZnaku('Z'), 35);
    QCOMPARE(wartoscZnaku('A'), 10);
    QCOMPARE(wartoscZnaku('7'), 7);
    QCOMPARE(wartoscZnaku('z'), 0);
    QCOMPARE(wartoscZnaku(QChar(0x0141)), 0); // Ł
}

void TestKonwersje::tekstHexParsowany_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("grupy rozne") << "0a FF 7" << QByteArray::fromHex("0aff07");
    QTest::newRow("jedna cyfra") << "1 2 3" << QByteArray::fromHex("010203");
    QTest::newRow("spacje wokol") << "   30  21 0   " << QByteArray::fromHex("302100");
    QTest::newRow("pusty") << "" << QByteArray();
    QTest::newRow("same spacje") << "     " << QByteArray();
    // A refused text gives 0 bytes, just like an empty one, so the result alone does not tell them
    // apart.
    QTest::newRow("trzecia cyfra") << "123" << QByteArray();
    QTest::newRow("tabulator") << "12\t" << QByteArray();
    QTest::newRow("koniec linii") << "12 34\n" << QByteArray();
    QTest::newRow("litera spoza hex") << "12 3x" << QByteArray();
    QTest::newRow("sto bajtow") << QString("ab ").repeated(100) << QByteArray(100, char(0xab));
}

void TestKonwersje::tekstHexParsowany()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    quint8 wyjscie[128];
    const int n = parsujTekstHex(tekst, wyjscie, int(sizeof wyjscie));
    QCOMPARE(n, bajty.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(wyjscie), n), bajty);
}

void TestKonwersje::odmowaZostawiaWczesniejszeGrupy()
{
    quint8 wyjscie[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(parsujTekstHex("12 3x", wyjscie, 4), 0);
    // Groups are written as they are completed, so 12 is already in the buffer when 3x is refused.
    // In the next case the tab comes before the group is completed, and nothing is written.
    QCOMPARE(wyjscie[0], quint8(0x12));
    QCOMPARE(wyjscie[1], quint8(0xEE));

    quint8 nic[2] = {0xEE, 0xEE};
    QCOMPARE(parsujTekstHex("12\t", nic, 2), 0);
    QCOMPARE(nic[0], quint8(0xEE));
}

void TestKonwersje::pojemnoscBuforaNiePrzekroczona()
{
    // A guard byte behind a 3-byte buffer must survive a 4-byte text.
    quint8 bufor[4] = {0, 0, 0, 0x5A};
    // The fourth group does not fit, which refuses the whole text instead of returning the first
    // three bytes.
    QCOMPARE(parsujTekstHex("01 02 03 04", bufor, 3), 0);
    QCOMPARE(bufor[3], quint8(0x5A));
    QCOMPARE(parsujTekstHex("01 02 03", bufor, 3), 3);
    QCOMPARE(parsujTekstHex("01", bufor, 0), 0);
}

void TestKonwersje::tekstZBajtow()
{
    const quint8 b[] = {0x31, 0x23, 0x08, 0x00, 0xff};
    // Two digits and a space are written for every byte, the last included; the parser accepts
    // that trailing space, so the text can be read back.
    QCOMPARE(tekstHex(b, 5), QString("31 23 08 00 ff "));
    QCOMPARE(tekstHex(b, 0), QString());
    quint8 z[8];
    QCOMPARE(parsujTekstHex(tekstHex(b, 5), z, 8), 5);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(z), 5), QByteArray(reinterpret_cast<const char*>(b), 5));
}

void TestKonwersje::zegarZawijaDo32Bitow_data()
{
    QTest::addColumn<qint64>("sekundy");
    QTest::addColumn<qint64>("mikro");
    QTest::addColumn<qint64>("wynik");
    QTest::newRow("1.7e9 s") << qint64(1700000000) << qint64(5) << qint64(404635653);
    QTest::newRow("zero") << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("najwiekszy dodatni") << qint64(2147) << qint64(483647) << qint64(2147483647);
    // 2147 s and 483648 µs make 2147483648, one more than a signed 32-bit number holds, so the
    // result wraps to the lowest negative value.
    QTest::newRow("przeskok na ujemny") << qint64(2147) << qint64(483648) << qint64(-2147483648LL);
}

void TestKonwersje::zegarZawijaDo32Bitow()
{
    QFETCH(qint64, sekundy);
    QFETCH(qint64, mikro);
    QFETCH(qint64, wynik);
    QCOMPARE(czasMikrosekundyZ(sekundy, mikro), wynik);
}

void TestKonwersje::zegarRosnie()
{
    const qint64 a = czasMikrosekundy();
    // Five milliseconds are 5000 µs; the limit of 4000 below leaves room for coarse timers.
    QTest::qSleep(5);
    const qint64 b = czasMikrosekundy();
    // Across a 32-bit wrap the difference is negative; that happens once in 71 minutes.
    if (b > a)
        QVERIFY(b - a >= 4000);
}

QTEST_GUILESS_MAIN(TestKonwersje)
#include "test_konwersje.moc"
