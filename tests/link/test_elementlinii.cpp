/*
 * Exercises the fixed-layout element record, the functions that turn its six-byte number into text
 * and back, and the line object that holds 250 such records. Layout is tested through raw bytes:
 * setters write, and the record is then compared as a whole byte array, so a write to a
 * neighbouring byte fails too. For the number, hex bytes go into an element, come out as display
 * text, and return through the lenient parser, the normaliser or the strict verdict, which must
 * agree on the production code in the third group. Each test builds its own objects, so the tests
 * share no state and may run alone.
 */
#include <QtTest>

#include "link/elementlinii.h"
#include "link/konwersje.h"

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The length comes from sizeof and not from rozmiar, so a comparison with an array of rozmiar
// bytes also fails if padding makes the record longer. QByteArray copies the bytes, so a snapshot
// taken here stays as it was when the element changes later.
QByteArray rekord(const ElementLinii& e)
{
    return QByteArray(reinterpret_cast<const char*>(&e), int(sizeof(e)));
}

// The explicit length matters because a number may hold zero bytes, and a plain C string would end
// at the first one.
QByteArray numer(const ElementLinii& e)
{
    return QByteArray(reinterpret_cast<const char*>(e.daneNumeru()), ElementLinii::dlugoscNumeru);
}

// Bytes go in from position 0. A new element starts zeroed, so positions that a shorter array does
// not reach stay 0.
ElementLinii elementZNumerem(const QByteArray& bajty)
{
    ElementLinii e;
    for (int i = 0; i < bajty.size(); ++i)
        e.ustawNumerFabryczny(i, quint8(bajty.at(i)));
    return e;
}

// A record with every byte distinct, so a stray write shows.
ElementLinii elementWzorcowy()
{
    ElementLinii e;
    auto* p = reinterpret_cast<quint8*>(&e);
    // Counting from 0x80 keeps the values non-zero and distinct for up to 128 bytes; byte 113, for
    // example, gets 0xF1. A reader that wrongly returns 0 is thus told apart from one that returns
    // a stored byte.
    for (int i = 0; i < ElementLinii::rozmiar; ++i)
        p[i] = quint8(0x80 + i);
    return e;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills a
// table, and the slot with the same name without the suffix then runs once per row. Q_OBJECT in a
// .cpp file is also why the .moc file is included at the end.
class TestElementLinii : public QObject
{
    Q_OBJECT

private slots:
    void nowyElementZerowy();
    void akcesoryTrafiajaWSwojeBajty();
    void pozycjePozaZakresem_data();
    void pozycjePozaZakresem();
    void maskaWyjsc();
    void noweDaneCzytaneRazem();
    void porownanieNumeru();

    void tekstNumeru_data();
    void tekstNumeru();
    void wszystkieKodyProdukcjiTamIZPowrotem();
    void parsowanie_data();
    void parsowanie();
    void ustawienieTekstemTylkoSzesciuGrup_data();
    void ustawienieTekstemTylkoSzesciuGrup();
    void porownanieTekstem();
    void normalizacja_data();
    void normalizacja();
    void normalizacjaTrafiaWTenSamElement();
    void ocenaNumeru_data();
    void ocenaNumeru();

    void nowaLinia();
    void elementyLinii();
    void flagiLinii();
    void liniaKopiowanaWCalosci();
};

void TestElementLinii::nowyElementZerowy()
{
    const ElementLinii e;
    QCOMPARE(rekord(e), QByteArray(ElementLinii::rozmiar, '\0'));
    // The third group is not hex like the others: it shows the production code as two characters,
    // and code 0 reads 0Y. A zeroed number therefore does not print as six groups of 00.
    QCOMPARE(e.numerFabrycznyTekst(), QStringLiteral(" 00 00 0Y 00 00 00"));
    QCOMPARE(numerFabrycznyTekst(&e), QStringLiteral(" 00 00 0Y 00 00 00"));
    // The free function takes a pointer and answers null with an empty text, so a caller may pass
    // on the result of a failed element lookup.
    QVERIFY(numerFabrycznyTekst(nullptr).isEmpty());
}

void TestElementLinii::akcesoryTrafiajaWSwojeBajty()
{
    struct Dostep
    {
        const char* nazwa;
        // Offset from the start of the record. The state bytes begin at 78, after 6 number bytes
        // and 72 mode bytes.
        int bajt;
        std::function<void(ElementLinii&, quint8)> ustaw;
        // The element is passed non-const because a reader may change it: noweDane clears its byte
        // when read.
        std::function<quint8(ElementLinii&)> czytaj;
    };
    using E = ElementLinii;
    // A null reader means that the row checks the setter alone. When a field moves, its offset
    // here has to move with it, since these numbers pin the layout independently of the accessors.
    const std::vector<Dostep> dostepy = {
        {"stan1", 78, &E::ustawStan1, &E::stan1},
        {"stan2", 79, &E::ustawStan2, &E::stan2},
        {"stanRozszerzony0", 80, &E::ustawStanRozszerzony0, &E::stanRozszerzony0},
        {"stanRozszerzony1", 81, &E::ustawStanRozszerzony1, &E::stanRozszerzony1},
        {"stanRozszerzony2", 82, &E::ustawStanRozszerzony2, &E::stanRozszerzony2},
        {"stanRozszerzony3", 83, &E::ustawStanRozszerzony3, &E::stanRozszerzony3},
        {"stanRozszerzony4", 84, &E::ustawStanRozszerzony4, &E::stanRozszerzony4},
        {"stanRozszerzony5", 85, &E::ustawStanRozszerzony5, &E::stanRozszerzony5},
        {"stanRozszerzony6", 86, &E::ustawStanRozszerzony6, &E::stanRozszerzony6},
        {"stanRozszerzony7", 87, &E::ustawStanRozszerzony7, nullptr},
        {"stanWeWy0", 88, &E::ustawStanWeWy0, &E::stanWeWy0},
        {"stanWeWy1", 89, &E::ustawStanWeWy1, &E::stanWeWy1},
        {"stanWeWy2", 90, &E::ustawStanWeWy2, &E::stanWeWy2},
        {"stanWeWy3", 91, &E::ustawStanWeWy3, &E::stanWeWy3},
        {"stanWeWy4", 92, &E::ustawStanWeWy4, &E::stanWeWy4},
        {"stanWeWy5", 93, &E::ustawStanWeWy5, &E::stanWeWy5},
        {"wyjscie0", 94, &E::ustawWyjscie0, nullptr},
        {"wyjscie1", 95, &E::ustawWyjscie1, nullptr},
        {"wyjscie2", 96, &E::ustawWyjscie2, nullptr},
        {"wyjscie3", 97, &E::ustawWyjscie3, nullptr},
        {"wyjscie4", 98, &E::ustawWyjscie4, nullptr},
        {"wyjscie5", 99, &E::ustawWyjscie5, nullptr},
        {"wyjscie6", 100, &E::ustawWyjscie6, nullptr},
        {"wyjscie7", 101, &E::ustawWyjscie7, nullptr},
        {"wejscie0", 102, &E::ustawWejscie0, nullptr},
        {"wejscie1", 103, &E::ustawWejscie1, nullptr},
        {"wejscie2", 104, &E::ustawWejscie2, nullptr},
        {"wejscie3", 105, &E::ustawWejscie3, nullptr},
        {"wejscie4", 106, &E::ustawWejscie4, nullptr},
        {"wejscie5", 107, &E::ustawWejscie5, nullptr},
        {"wejscie6", 108, &E::ustawWejscie6, nullptr},
        {"wejscie7", 109, &E::ustawWejscie7, nullptr},
        {"nrOdg", 110, &E::ustawNrOdg, &E::nrOdg},
        {"numerKrotki", 111, &E::ustawNumerKrotki, &E::numerKrotki},
        {"noweDane", 112, &E::ustawNoweDane, &E::noweDane},
        {"podtyp", 113, &E::ustawPodtyp, &E::podtyp},
    };
    // A new element per row keeps a byte set by one setter from hiding a mistake of the next.
    for (const Dostep& d : dostepy) {
        ElementLinii e;
        d.ustaw(e, 0xA5);
        QByteArray oczekiwany(ElementLinii::rozmiar, '\0');
        oczekiwany[d.bajt] = char(0xA5);
        QVERIFY2(rekord(e) == oczekiwany, d.nazwa);
        // daneStanu starts at status byte 1 and reaches the end of the record.
        QVERIFY2(e.daneStanu()[d.bajt - 78] == 0xA5, d.nazwa);
        // The reader comes last because noweDane resets its byte, which would spoil the two checks
        // above. The test for an empty std::function is needed, as calling one throws.
        if (d.czytaj)
            QVERIFY2(d.czytaj(e) == 0xA5, d.nazwa);
    }

    ElementLinii e;
    // The two areas get separate value ranges, 0x10 to 0x15 for the number and 0x40 to 0x87 for
    // the mode, so a byte that lands in the wrong area is recognised by its value.
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        e.ustawNumerFabryczny(i, quint8(0x10 + i));
    for (int i = 0; i < ElementLinii::dlugoscTrybu; ++i)
        e.ustawBajtTrybu(i, quint8(0x40 + i));
    const auto* surowe = reinterpret_cast<const quint8*>(&e);
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i) {
        QCOMPARE(surowe[i], quint8(0x10 + i));
        QCOMPARE(e.numerFabryczny(i), quint8(0x10 + i));
    }
    for (int i = 0; i < ElementLinii::dlugoscTrybu; ++i) {
        // The mode follows the number directly, so mode byte i is raw byte 6 + i, and the pointer
        // and the indexed reader must both agree with that.
        QCOMPARE(surowe[6 + i], quint8(0x40 + i));
        QCOMPARE(e.daneTrybu()[i], quint8(0x40 + i));
        QCOMPARE(e.bajtTrybu(i), quint8(0x40 + i));
    }
    // The last mode byte is raw byte 6 + 71 = 77. Byte 78 is the first state byte, and still being
    // 0 shows that the loop did not run over into it.
    QCOMPARE(surowe[78], quint8(0));
    // Channel block b of a multi-channel module: mode bytes 9b to 9b + 8.
    e.daneTrybu()[9 * 7 + 8] = 0xEE;
    // 9 * 7 + 8 is 71, so block 7 ends exactly on the last mode byte. Reading the value back
    // through bajtTrybu shows that daneTrybu points into the record and not at a copy.
    QCOMPARE(e.bajtTrybu(71), quint8(0xEE));
}

void TestElementLinii::pozycjePozaZakresem_data()
{
    QTest::addColumn<int>("pos");
    QTest::newRow("-1") << -1;
    // Without a lower bound check, mode position -6 would land on raw byte 0, the start of the
    // number, and so stay inside the record unnoticed.
    QTest::newRow("-6") << -6;
    QTest::newRow("-78") << -78;
    QTest::newRow("INT_MIN") << INT_MIN;
    // 6 is the first position past the number but a valid one in the mode, so the test skips the
    // mode checks for it. 72 is the first position past both.
    QTest::newRow("6") << 6;
    QTest::newRow("72") << 72;
    QTest::newRow("114") << 114;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestElementLinii::pozycjePozaZakresem()
{
    QFETCH(int, pos);
    // In the pattern the number starts with 0x80 and the mode with 0x86, so the fallback to byte 0
    // differs between the two and from the 0 given for negative positions. Position 72 must read
    // 0x80 as number and 0x86 as mode.
    ElementLinii e = elementWzorcowy();
    const QByteArray przed = rekord(e);

    // Reads past the top give byte 0 of the number or of the mode; positions
    // below 0 give 0 and read nothing.
    const quint8 numerOczekiwany = pos < 0 ? 0 : e.numerFabryczny(0);
    QCOMPARE(e.numerFabryczny(pos), numerOczekiwany);
    if (pos >= ElementLinii::dlugoscTrybu || pos < 0) {
        const quint8 trybOczekiwany = pos < 0 ? 0 : e.bajtTrybu(0);
        QCOMPARE(e.bajtTrybu(pos), trybOczekiwany);
        e.ustawBajtTrybu(pos, 0x11);
    }
    // Writes do not share the fallback of the reads: a position out of range is ignored.
    // Redirecting it to byte 0 would change the element's number, and the snapshot comparison
    // would show it.
    e.ustawNumerFabryczny(pos, 0x22);
    QCOMPARE(rekord(e), przed);
}

void TestElementLinii::maskaWyjsc()
{
    ElementLinii e;
    QCOMPARE(e.maskaWyjsc(), quint8(0));
    e.ustawWyjscie0(1);
    e.ustawWyjscie3(0x80);
    // Output n gives bit n, so outputs 0 and 3 make 0x01 + 0x08 = 0x09. The stored 0x80 counts as
    // on just like 1: what matters is that the byte is not zero.
    QCOMPARE(e.maskaWyjsc(), quint8(0x09));
    e.ustawWyjscie7(5);
    QCOMPARE(e.maskaWyjsc(), quint8(0x89));
    // The inputs beside them do not count.
    e.ustawWejscie0(1);
    e.ustawStanWeWy5(1);
    QCOMPARE(e.maskaWyjsc(), quint8(0x89));
}

// Reading hands over the flag and resets it, so a second read finds 0. A caller that needs the
// value twice has to keep it.
void TestElementLinii::noweDaneCzytaneRazem()
{
    ElementLinii e;
    e.ustawNoweDane(1);
    QCOMPARE(e.noweDane(), quint8(1));
    QCOMPARE(e.noweDane(), quint8(0));
}

void TestElementLinii::porownanieNumeru()
{
    const ElementLinii e = elementZNumerem(QByteArray::fromHex("4a0107020cff"));
    const quint8 ten[6] = {0x4A, 0x01, 0x07, 0x02, 0x0C, 0xFF};
    // Differs from the element in the last byte alone, so a comparison that stops before the sixth
    // byte would wrongly report a match.
    const quint8 inny[6] = {0x4A, 0x01, 0x07, 0x02, 0x0C, 0xFE};
    QCOMPARE(e.porownajNumer(ten), 1);
    QCOMPARE(e.porownajNumer(inny), 0);
    // Null is answered with 0, the same as a different number.
    QCOMPARE(e.porownajNumer(nullptr), 0);
}

void TestElementLinii::tekstNumeru_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");
    // The first character is the code divided by 5, written 0 to 9 and then A to Z; the second is
    // the remainder, written Y, A, B, C, D for 0 to 4. Code 7 is 1 * 5 + 2, hence 1B.
    QTest::newRow("example") << QByteArray::fromHex("4a0107020cff") << " 4a 01 1B 02 0c ff";
    QTest::newRow("code 0") << QByteArray::fromHex("010200030405") << " 01 02 0Y 03 04 05";
    // 49 is 9 * 5 + 4, the last code that starts with a digit; 50 is 10 * 5 + 0 and moves on to
    // the letter A.
    QTest::newRow("code 49") << QByteArray::fromHex("010231030405") << " 01 02 9D 03 04 05";
    QTest::newRow("code 50") << QByteArray::fromHex("010232030405") << " 01 02 AY 03 04 05";
    QTest::newRow("code 179") << QByteArray::fromHex("0102b3030405") << " 01 02 ZD 03 04 05";
    // 180 / 5 is 36, one past Z, so codes from here on have no two-character form and print as a
    // single #.
    QTest::newRow("code 180") << QByteArray::fromHex("0102b4030405") << " 01 02 # 03 04 05";
    QTest::newRow("code 255") << QByteArray::fromHex("0102ff030405") << " 01 02 # 03 04 05";
}

void TestElementLinii::tekstNumeru()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, tekst);
    QCOMPARE(elementZNumerem(bajty).numerFabrycznyTekst(), tekst);
}

void TestElementLinii::wszystkieKodyProdukcjiTamIZPowrotem()
{
    for (int kod = 0; kod < 256; ++kod) {
        // The other five bytes include 00 and ff, so the extremes pass through the hex groups
        // while the code byte runs through its 256 values.
        const QByteArray bajty = QByteArray::fromHex("a5ff00007e10");
        QByteArray z = bajty;
        z[2] = char(kod);
        const ElementLinii e = elementZNumerem(z);
        const QString tekst = e.numerFabrycznyTekst();
        quint8 wynik[6] = {};
        const int grup = parsujNumerFabryczny(tekst, wynik);
        if (kod <= 179) {
            // Six groups of a space and two characters make 18.
            QCOMPARE(tekst.size(), 18);
            QCOMPARE(grup, 6);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(wynik), 6), z);
            QCOMPARE(e.porownajNumerTekst(tekst), 1);
        } else {
            // The # makes the parser refuse the whole text. As a result an element with a code
            // above 179 does not match even its own display text.
            QVERIFY(tekst.contains(QStringLiteral(" # ")));
            QCOMPARE(grup, 0);
            QCOMPARE(e.porownajNumerTekst(tekst), 0);
        }
    }
}

void TestElementLinii::parsowanie_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("grup");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("display text") << " 4a 01 1B 02 0c ff" << 6 << QByteArray::fromHex("4a0107020cff");
    QTest::newRow("lower-case code") << " 4a 01 1b 02 0c ff" << 6 << QByteArray::fromHex("4a0107020cff");
    QTest::newRow("no leading space") << "4A 01 AY 02 0C FF" << 6 << QByteArray::fromHex("4a0132020cff");
    // The third group counts as a production code only when a space follows it. At the end of the
    // text AY is read as hex, where A gives the high digit and the non-hex Y counts as 0, so the
    // byte is a0; with a trailing space, as in the next row, it is 10 * 5 + 0 = 50, or 32.
    QTest::newRow("code at end is hex") << "4A 1 AY" << 3 << QByteArray::fromHex("4a01a0");
    QTest::newRow("code before space") << "4A 1 AY " << 3 << QByteArray::fromHex("4a0132");
    QTest::newRow("one-character code is hex") << "4a 01 7 02" << 4 << QByteArray::fromHex("4a010702");
    QTest::newRow("code ZD") << " 4a 01 ZD 02 0c ff" << 6 << QByteArray::fromHex("4a01b3020cff");
    // Z gives 35 * 5 = 175, which is af. E is no remainder letter and adds 0, yet the group is
    // accepted.
    QTest::newRow("Y beyond D adds nothing") << " 4a 01 ZE 02 0c ff" << 6 << QByteArray::fromHex("4a01af020cff");
    QTest::newRow("code out of range") << " 4a 01 z_ 02 0c ff" << 6 << QByteArray::fromHex("4a0100020cff");
    // Letters beyond f are read as digit 0 and the group still counts. This leniency is why a
    // typed number goes through ocenNumerFabryczny instead.
    QTest::newRow("non-hex elsewhere") << " zz 01" << 2 << QByteArray::fromHex("0001");
    QTest::newRow("all zero") << " 00 00 0Y 00 00 00" << 6 << QByteArray::fromHex("000000000000");
    QTest::newRow("extra spaces") << "   4a    01  " << 2 << QByteArray::fromHex("4a01");
    // The result counts groups and may exceed six, while the buffer holds six bytes. Callers must
    // therefore compare the count with 6 exactly, not with at least 6.
    QTest::newRow("seven groups") << " 4a 01 1B 02 0c ff 11" << 7 << QByteArray::fromHex("4a0107020cff");
    QTest::newRow("empty") << "" << 0 << QByteArray();
    QTest::newRow("only spaces") << "    " << 0 << QByteArray();
    QTest::newRow("three characters") << " 4a 01 1B3 02 0c ff" << 0 << QByteArray();
    QTest::newRow("hyphen") << " 4a-01 1B 02 0c ff" << 0 << QByteArray();
    QTest::newRow("hash") << " 4a 01 # 02 0c ff" << 0 << QByteArray();
    // The brace is the ASCII character right after z, so this row marks the upper edge of the
    // accepted characters.
    QTest::newRow("above z") << " 4a 01 1B 02 0c f{" << 0 << QByteArray();
}

void TestElementLinii::parsowanie()
{
    QFETCH(QString, tekst);
    QFETCH(int, grup);
    QFETCH(QByteArray, bajty);
    quint8 wynik[6];
    // The filler keeps bytes that the parser did not write from matching the expected ones by
    // chance.
    std::memset(wynik, 0xEE, sizeof(wynik));
    QCOMPARE(parsujNumerFabryczny(tekst, wynik), grup);
    // Rows without expected bytes check the count alone; what a refused text leaves in the buffer
    // is not promised.
    if (!bajty.isEmpty())
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(wynik), bajty.size()), bajty);
}

void TestElementLinii::ustawienieTekstemTylkoSzesciuGrup_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("grup");
    QTest::addColumn<QByteArray>("numer");
    // The number the element has beforehand. It must survive whenever the text does not have
    // exactly six groups.
    const QByteArray stary = QByteArray::fromHex("112233445566");
    QTest::newRow("six") << " 4a 01 1B 02 0c ff" << 6 << QByteArray::fromHex("4a0107020cff");
    // Six groups of zeros are accepted here and wipe the number; the setter does not treat them as
    // a mistake.
    QTest::newRow("all zero") << " 00 00 0Y 00 00 00" << 6 << QByteArray(6, '\0');
    QTest::newRow("five") << " 4a 01 1B 02 0c" << 5 << stary;
    QTest::newRow("seven") << " 4a 01 1B 02 0c ff 11" << 7 << stary;
    QTest::newRow("refused") << " 4a 01 # 02 0c ff" << 0 << stary;
}

void TestElementLinii::ustawienieTekstemTylkoSzesciuGrup()
{
    QFETCH(QString, tekst);
    QFETCH(int, grup);
    QFETCH(QByteArray, numer);
    ElementLinii e = elementZNumerem(QByteArray::fromHex("112233445566"));
    e.ustawStan1(0x80);
    QCOMPARE(e.ustawNumerFabrycznyTekst(tekst), grup);
    // The leading :: is needed because the fetched column numer hides the helper function of the
    // same name.
    QCOMPARE(::numer(e), numer);
    // The state byte set before the call shows that a new number does not reset the rest of the
    // element.
    QCOMPARE(e.stan1(), quint8(0x80));
}

void TestElementLinii::porownanieTekstem()
{
    const ElementLinii e = elementZNumerem(QByteArray::fromHex("4a0107020cff"));
    QCOMPARE(e.porownajNumerTekst(QStringLiteral(" 4a 01 1B 02 0c ff")), 1);
    // The comparison works on parsed bytes, so letter case and the leading space make no
    // difference.
    QCOMPARE(e.porownajNumerTekst(QStringLiteral("4A 01 1b 02 0C FF")), 1);
    // 1C is 1 * 5 + 3 = 8, one more than the stored code 7.
    QCOMPARE(e.porownajNumerTekst(QStringLiteral(" 4a 01 1C 02 0c ff")), 0);
    // Five groups that match as far as they go are no match.
    QCOMPARE(e.porownajNumerTekst(QStringLiteral(" 4a 01 1B 02 0c")), 0);
    QCOMPARE(e.porownajNumerTekst(QString()), 0);
}

void TestElementLinii::normalizacja_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    // The production code is replaced by its value in two lower-case hex digits, 1B being 7 and so
    // 07. The rest of the text is kept character for character, including spaces and letter case.
    QTest::newRow("1B") << " 4a 01 1B 02 0c ff" << " 4a 01 07 02 0c ff";
    QTest::newRow("AY") << " 4a 01 AY 02 0c ff" << " 4a 01 32 02 0c ff";
    QTest::newRow("lower case") << " 4a 01 1b 02 0c ff" << " 4a 01 07 02 0c ff";
    QTest::newRow("0Y") << " 00 00 0Y 00 00 00" << " 00 00 00 00 00 00";
    QTest::newRow("ZD") << " 4a 01 ZD 02 0c ff" << " 4a 01 b3 02 0c ff";
    QTest::newRow("out of range") << " 4a 01 z_ 02 0c ff" << " 4a 01 00 02 0c ff";
    QTest::newRow("no leading space") << "4a 01 1B 02 0c ff" << "4a 01 07 02 0c ff";
    // The code is found by counting groups, not at a fixed column, so shorter groups before it do
    // no harm.
    QTest::newRow("short first groups") << " 4 1 1B 02 0c ff" << " 4 1 07 02 0c ff";
    // What follows the code is not checked here, so the hyphen stays in the text and is left for
    // the later hex parse to judge.
    QTest::newRow("bad character after the code") << " 4a 01 1B 02-0c ff" << " 4a 01 07 02-0c ff";
    // Mended: no production code to replace, the text comes back as it was.
    QTest::newRow("hash") << " 4a 01 # 02 0c ff" << " 4a 01 # 02 0c ff";
    QTest::newRow("three characters") << " 4a 01 1B3 02 0c ff" << " 4a 01 1B3 02 0c ff";
    QTest::newRow("code ends the text") << " 4a 01 1B" << " 4a 01 1B";
    QTest::newRow("one-character code") << " 4a 01 7 02 0c ff" << " 4a 01 7 02 0c ff";
    QTest::newRow("bad character before the code") << " 4a-01 1B 02 0c ff" << " 4a-01 1B 02 0c ff";
    QTest::newRow("two groups") << " 4a 01" << " 4a 01";
    QTest::newRow("empty") << "" << "";
}

void TestElementLinii::normalizacja()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(normalizujNumerFabryczny(tekst), wynik);
}

// The normalised text goes into a command as hex: for every production code it
// must address the element it names, or be refused by the hex parse.
void TestElementLinii::normalizacjaTrafiaWTenSamElement()
{
    for (int kod = 0; kod < 256; ++kod) {
        QByteArray z = QByteArray::fromHex("c0ffee000b0e");
        z[2] = char(kod);
        const QString tekst = normalizujNumerFabryczny(elementZNumerem(z).numerFabrycznyTekst());
        // Room for eight bytes lets the hex parser report more than six groups, should the
        // normaliser ever produce them.
        quint8 bajty[8] = {};
        const int n = parsujTekstHex(tekst, bajty, 8);
        if (kod <= 179) {
            QCOMPARE(n, 6);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(bajty), 6), z);
        } else {
            // For these codes the display text holds #, the normaliser passes it through, and the
            // hex parser refuses it, so no bytes for another element come out.
            QCOMPARE(n, 0);
        }
    }
}

// Registers the enum with Qt's meta-type system so that it can be a test table column. It has to
// stand at file scope before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(OcenaNumeru)

void TestElementLinii::ocenaNumeru_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<OcenaNumeru>("ocena");
    // The six bytes read; empty where the verdict leaves them alone.
    QTest::addColumn<QByteArray>("bajty");
    // The code 6Y is 6 * 5 + 0 = 30, which is 1e in the third byte.
    const QByteArray tir = QByteArray::fromHex("16001e000011");
    QTest::newRow("as lists show it") << " 16 00 6Y 00 00 11" << OcenaNumeru::Poprawny << tir;
    QTest::newRow("lower case, no blanks around") << "16 00 6y 00 00 11" << OcenaNumeru::Poprawny << tir;
    QTest::newRow("code with A") << " 36 00 6A 00 00 12" << OcenaNumeru::Poprawny << QByteArray::fromHex("36001f000012");
    QTest::newRow("empty") << "" << OcenaNumeru::NieNumer << QByteArray();
    QTest::newRow("two digits") << "12" << OcenaNumeru::NieNumer << QByteArray();
    QTest::newRow("seven groups") << " 16 00 6Y 00 00 11 22" << OcenaNumeru::NieNumer << QByteArray();
    QTest::newRow("three characters in a group") << " 16 00 6Y 000 00 11" << OcenaNumeru::NieNumer << QByteArray();
    QTest::newRow("letter outside hex") << " 10 99 50 00 0g 01" << OcenaNumeru::ZnakSpozaHeksu << QByteArray();
    // The lenient parser would take 1e as a code, 1 * 5 plus nothing for the e, and so give 5 in
    // place of the intended hex 1e. The verdict stops that.
    QTest::newRow("code as a hex pair") << " 16 00 1e 00 00 11" << OcenaNumeru::ZlyKodProdukcji << QByteArray();
    QTest::newRow("one-character code") << " 16 00 6 00 00 11" << OcenaNumeru::ZlyKodProdukcji << QByteArray();
    QTest::newRow("code with a sign") << " 16 00 6# 00 00 11" << OcenaNumeru::ZlyKodProdukcji << QByteArray();
    QTest::newRow("empty slot") << " 00 00 0Y 00 00 00" << OcenaNumeru::Zerowy << QByteArray(6, '\0');
    // Zerowy goes by the resulting bytes and not by the spelling, so a code written 00 does not
    // turn it into ZlyKodProdukcji. The six zero bytes are still handed over.
    QTest::newRow("zeros however written") << "00 00 00 00 00 00" << OcenaNumeru::Zerowy << QByteArray(6, '\0');
    // Only the first byte differs from the valid number above, so that byte decides the verdict.
    // The bytes are written out all the same.
    QTest::newRow("type without an entry") << " 0d 00 6Y 00 00 11" << OcenaNumeru::NieznanyTyp
                                           << QByteArray::fromHex("0d001e000011");
}

// The check a number typed for an element command must pass: what the
// lenient parse would read as some element is refused unless it names one.
void TestElementLinii::ocenaNumeru()
{
    QFETCH(QString, tekst);
    QFETCH(OcenaNumeru, ocena);
    QFETCH(QByteArray, bajty);
    quint8 wynik[ElementLinii::dlugoscNumeru];
    std::memset(wynik, 0xEE, sizeof(wynik));
    QCOMPARE(ocenNumerFabryczny(tekst, wynik), ocena);
    const QByteArray zapisane(reinterpret_cast<const char*>(wynik), ElementLinii::dlugoscNumeru);
    // An empty column stands for an untouched buffer: the filler must survive in all six bytes, so
    // a partly parsed number fails too.
    QCOMPARE(zapisane, bajty.isEmpty() ? QByteArray(ElementLinii::dlugoscNumeru, char(0xEE)) : bajty);
    // The output buffer is optional, and leaving it out must not change the verdict.
    QCOMPARE(ocenNumerFabryczny(tekst), ocena);
}

void TestElementLinii::nowaLinia()
{
    LiniaDozorowa l;
    QCOMPARE(l.liczbaElementow(), quint8(0));
    QCOMPARE(l.ostatniNumer(), quint8(0));
    QCOMPARE(l.zmienionaLista(), quint8(0));
    QCOMPARE(l.zmienionyStan(), quint8(0));
    QCOMPARE(l.odebranyNumer(), quint32(0));
    QCOMPARE(l.odebranyRozkaz(), quint8(0));
    for (int i = 0; i < LiniaDozorowa::pojemnosc; ++i)
        QCOMPARE(rekord(*l.element(i)), QByteArray(ElementLinii::rozmiar, '\0'));
}

void TestElementLinii::elementyLinii()
{
    LiniaDozorowa l;
    QVERIFY(l.element(0) != l.element(249));
    // Neighbouring elements lie next to each other in one array, so pointers to them may be
    // subtracted and stepped.
    QCOMPARE(l.element(1) - l.element(0), 1);
    QVERIFY(l.element(-1) == nullptr);
    QVERIFY(l.element(250) == nullptr);
    QVERIFY(l.element(INT_MIN) == nullptr);
    const LiniaDozorowa& stala = l;
    QVERIFY(stala.element(250) == nullptr);
    // The const overload must give the address of the same element, not of a copy, and keep the
    // same bounds.
    QCOMPARE(stala.element(249), l.element(249));
}

void TestElementLinii::flagiLinii()
{
    LiniaDozorowa l;
    l.ustawZmienionyStan(1);
    QCOMPARE(l.zmienionyStan(), quint8(1));
    // Reading the state flag clears it, unlike the list flag below, so one change is reported to
    // one reader.
    QCOMPARE(l.zmienionyStan(), quint8(0));
    // The list flag is a plain value.
    l.ustawZmienionaLista(1);
    QCOMPARE(l.zmienionaLista(), quint8(1));
    QCOMPARE(l.zmienionaLista(), quint8(1));
    l.ustawLiczbeElementow(250);
    l.ustawOstatniNumer(LiniaDozorowa::odczytKompletny);
    l.ustawOdebranyNumer(16);
    QCOMPARE(l.liczbaElementow(), quint8(250));
    // odczytKompletny is 250, one past the last element index 249.
    QCOMPARE(l.ostatniNumer(), quint8(250));
    QCOMPARE(l.odebranyNumer(), quint32(16));
}

void TestElementLinii::liniaKopiowanaWCalosci()
{
    LiniaDozorowa zrodlo;
    zrodlo.ustawLiczbeElementow(2);
    zrodlo.ustawOstatniNumer(250);
    *zrodlo.element(0) = elementWzorcowy();
    // Index 249 lies far beyond the count of 2 set above. The copy has to carry the whole array,
    // not just the counted elements.
    zrodlo.element(249)->ustawNumerFabrycznyTekst(QStringLiteral(" 4a 01 1B 02 0c ff"));
    LiniaDozorowa kopia;
    // The target already exists, so this goes through assignment and not through the copy
    // constructor.
    kopia = zrodlo;
    QCOMPARE(kopia.liczbaElementow(), quint8(2));
    QCOMPARE(kopia.ostatniNumer(), quint8(250));
    QCOMPARE(rekord(*kopia.element(0)), rekord(elementWzorcowy()));
    QCOMPARE(kopia.element(249)->numerFabrycznyTekst(), QStringLiteral(" 4a 01 1B 02 0c ff"));
}

// Expands to a main function with a QCoreApplication, so the tests run without a display. It also
// means that this file has to be built as an executable of its own.
QTEST_GUILESS_MAIN(TestElementLinii)
#include "test_elementlinii.moc"
