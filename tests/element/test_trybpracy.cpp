// The operating-mode bytes without widgets: families by type code, the mode
// lists, the radio frequencies, time codes, channel use and the channel and
// one-byte codecs, with round trips bytes -> controls' values -> bytes.

#include <QRandomGenerator>
#include <QtTest>

#include "element/trybpracy.h"

using namespace TrybPracy;

// Checks the conversions between an element's operating-mode bytes and the values its editor page
// shows. Most tests are pairs: the _data slot fills a table, and its partner fetches each row and
// compares the results of the TrybPracy functions with it. Fixed tables pin single codes, while
// exhaustive and random loops send bytes through decode and encode to show that the result
// settles. No state passes from one test to another. The metatype declarations have to stand at
// global scope, before the first addColumn or QFETCH that carries one of these types.
Q_DECLARE_METATYPE(TrybPracy::Strona)
Q_DECLARE_METATYPE(TrybPracy::Rodzina)
Q_DECLARE_METATYPE(TrybPracy::Kanal)
Q_DECLARE_METATYPE(TrybPracy::Czujka)
Q_DECLARE_METATYPE(TrybPracy::Modul64)
Q_DECLARE_METATYPE(TrybPracy::Sygnalizator)

namespace {

// Copies the n bytes into an array of its own before converting, so the result outlives the
// caller's buffer. Bytes 0x80 0x0a come out as "80 0a", lower case with single spaces, and the
// expected strings have to follow that form.
QByteArray hex(const quint8* b, int n)
{
    return QByteArray(reinterpret_cast<const char*>(b), n).toHex(' ');
}

// A 72-byte block of neutral channels with `rekord` (as hex) at channel c.
QByteArray blok(int c, const QByteArray& rekord)
{
    QByteArray b;
    // Each pass appends one 9-byte neutral record, so eight channels give the 72 bytes the decoder
    // takes as a block.
    for (int i = 0; i < liczbaKanalow; ++i)
        b += QByteArray(reinterpret_cast<const char*>(rekordNeutralny), dlugoscKanalu);
    const QByteArray r = QByteArray::fromHex(rekord);
    // Replaces exactly as many bytes as the record has, so the length stays 72 as long as the
    // record fits after its start. Channel 7 starts at 63 and a full record ends at 72; a longer
    // one would make the block grow. An empty record changes nothing.
    b.replace(c * dlugoscKanalu, r.size(), r);
    return b;
}

// Borrows the array's own storage. The pointer holds only while that array exists and is not
// modified, so a caller passing a temporary has to use the result within the same expression.
const quint8* bajty(const QByteArray& b)
{
    return reinterpret_cast<const quint8*>(b.constData());
}

// Pads the seconds to two digits, so 2 min 6 s gives "2:06". Comparing one string checks minutes
// and seconds together and shows both when they differ.
QString czas(int m, int s)
{
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestTrybPracy : public QObject
{
    Q_OBJECT

private slots:
    void rodzinyIStrony_data();
    void rodzinyIStrony();
    void kazdyKodMaJednaRodzine();
    void listyTrybow_data();
    void listyTrybow();
    void trybyRav_data();
    void trybyRav();
    void kodCzasu_data();
    void kodCzasu();
    void czasNaStronie_data();
    void czasNaStronie();
    void kazdyCzasEdytoraWracaBezZmiany();
    void uzycieKanalow_data();
    void uzycieKanalow();
    void kodowanieKanalu_data();
    void kodowanieKanalu();
    void dekodowanieWejscia_data();
    void dekodowanieWejscia();
    void dekodowanieWyjscia_data();
    void dekodowanieWyjscia();
    void kanalPozaTypemZostajeNeutralny();
    void kanalyWTamZPowrotem_data();
    void kanalyWTamZPowrotem();
    void czujki_data();
    void czujki();
    void modul64_data();
    void modul64();
    void sygnalizatory_data();
    void sygnalizatory();
    void jednobajtoweWTamZPowrotem_data();
    void jednobajtoweWTamZPowrotem();
};

void TestTrybPracy::rodzinyIStrony_data()
{
    QTest::addColumn<QVector<int>>("typy");
    QTest::addColumn<Rodzina>("rodzina");
    QTest::addColumn<Strona>("strona");
    QTest::newRow("numer trybu") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 22, 33, 34, 35, 37, 38, 57}
                                 << Rodzina::NumerTrybu << Strona::NumerTrybu;
    // Type 16 shares the family of the mode-number types but has a page of its own, so family and
    // page have to be checked separately. Types 20, 24 and 56 differ from the other CzujkaB types
    // in the same way.
    QTest::newRow("RAV") << QVector<int>{16} << Rodzina::NumerTrybu << Strona::Rav;
    QTest::newRow("czujki A") << QVector<int>{12, 44, 60} << Rodzina::CzujkaA << Strona::CzujkaA;
    QTest::newRow("czujki B") << QVector<int>{17, 18, 23, 39, 55} << Rodzina::CzujkaB << Strona::CzujkaB;
    QTest::newRow("czujka C") << QVector<int>{20} << Rodzina::CzujkaB << Strona::CzujkaC;
    QTest::newRow("czujki D") << QVector<int>{24, 56} << Rodzina::CzujkaB << Strona::CzujkaD;
    QTest::newRow("VOM-7001") << QVector<int>{64} << Rodzina::Modul64 << Strona::Modul64;
    QTest::newRow("GUB-7001") << QVector<int>{66} << Rodzina::Modul66 << Strona::Modul66;
    QTest::newRow("CIM") << QVector<int>{80} << Rodzina::Sygnalizator80 << Strona::Sygnalizator80;
    QTest::newRow("CUV") << QVector<int>{81, 82, 85, 86} << Rodzina::Sygnalizator81 << Strona::Sygnalizator81;
    QTest::newRow("CEF") << QVector<int>{83, 84, 87, 88} << Rodzina::Sygnalizator83 << Strona::Sygnalizator83;
    QTest::newRow("kanaly") << QVector<int>{67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 112}
                            << Rodzina::Kanaly << Strona::Kanaly;
    QTest::newRow("nie dotyczy") << QVector<int>{48, 49, 54, 65, 96, 97, 102} << Rodzina::Brak
                                 << Strona::NieDotyczy;
    // Unassigned codes get the empty page, unlike the codes above, which have no family either but
    // get the NieDotyczy page. Type 0 has a third page, so Rodzina::Brak alone does not tell which
    // page to show.
    QTest::newRow("pusta") << QVector<int>{10, 11, 13, 14, 15, 21, 25, 36, 40, 58, 61, 79, 89, 103, 111, 113, 200, 255}
                           << Rodzina::Brak << Strona::Pusta;
    QTest::newRow("brak elementu") << QVector<int>{0} << Rodzina::Brak << Strona::Wylaczona;
}

void TestTrybPracy::rodzinyIStrony()
{
    QFETCH(QVector<int>, typy);
    QFETCH(Rodzina, rodzina);
    QFETCH(Strona, strona);
    for (int t : typy) {
        // The TrybPracy:: prefix is needed because the fetched variables rodzina and strona hide
        // the functions of the same names.
        QCOMPARE(TrybPracy::rodzina(quint8(t)), rodzina);
        QCOMPARE(TrybPracy::strona(quint8(t)), strona);
        // Both predicates follow from the family: Brak is neither one-byte nor multi-channel,
        // Kanaly is only multi-channel, and each other family is only one-byte. A new family has
        // to fit this split or the test must change with it.
        QCOMPARE(jednobajtowy(quint8(t)), rodzina != Rodzina::Brak && rodzina != Rodzina::Kanaly);
        QCOMPARE(wielokanalowy(quint8(t)), rodzina == Rodzina::Kanaly);
    }
}

void TestTrybPracy::kazdyKodMaJednaRodzine()
{
    // The one-byte families are exactly the types the display shows one byte for.
    QVector<int> jedno;
    for (int t = 0; t < 256; ++t) {
        if (jednobajtowy(quint8(t)))
            jedno << t;
        // A multi-channel type always has some editor, every other type none.
        const UzycieKanalow u = TrybPracy::uzycieKanalow(quint8(t));
        QCOMPARE(u.wejscia + u.wejsciaHV + u.wyjscia > 0, wielokanalowy(quint8(t)));
    }
    // The loop collects codes in rising order, so this list has to stay sorted as well as
    // complete. Adding a type to a one-byte family means adding its code here at the right place.
    const QVector<int> oczekiwane = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 18, 19, 20, 22, 23, 24, 33, 34, 35,
                                     37, 38, 39, 44, 55, 56, 57, 60, 64, 66, 80, 81, 82, 83, 84, 85, 86, 87, 88};
    QCOMPARE(jedno, oczekiwane);
}

// A list position is not the mode number. The lists of types 3 and 19 leave out 4, so byte 5 is
// entry 3 and byte 9 is entry 7, while type 4 has all nine numbers and its byte 4 is entry 3.
// Position -1 stands for no selection.
void TestTrybPracy::listyTrybow_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QVector<int>>("numery");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<int>("pozycja");
    // A bare string literal in a row is stored as a QString, so it matches this column type
    // without a conversion in each row.
    QTest::addColumn<QString>("tekst");
    QTest::newRow("typ 1 bajt 2") << 1 << QVector<int>{1, 2, 3} << 2 << 1 << "2";
    QTest::newRow("typ 7 bajt 0 bez wyboru") << 7 << QVector<int>{1, 2, 3} << 0 << -1 << "";
    QTest::newRow("typ 57 bajt 4 bez wyboru") << 57 << QVector<int>{1, 2, 3} << 4 << -1 << "";
    QTest::newRow("typ 19 bajt 5 czwarty wpis") << 19 << QVector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 5 << 3 << "5";
    // A byte without an entry selects none: the page shows it as an entry
    // of its own.
    QTest::newRow("typ 3 bajt 4 bez wpisu") << 3 << QVector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 4 << -1 << "";
    QTest::newRow("typ 3 bajt 9") << 3 << QVector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 9 << 7 << "9";
    QTest::newRow("typ 3 bajt 0 bez wyboru") << 3 << QVector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 0 << -1 << "";
    QTest::newRow("typ 4 bajt 1f bez wyboru") << 4 << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 0x1F << -1 << "";
    QTest::newRow("typ 4 bajt 4") << 4 << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 4 << 3 << "4";
    QTest::newRow("typ 5 bajt 7 bez wpisu") << 5 << QVector<int>{1, 2, 3, 4, 5, 6} << 7 << -1 << "";
    QTest::newRow("typ 8 bajt 6") << 8 << QVector<int>{1, 2, 3, 5, 6} << 6 << 4 << "6";
    QTest::newRow("typ 8 bajt 4 bez wpisu") << 8 << QVector<int>{1, 2, 3, 5, 6} << 4 << -1 << "";
    QTest::newRow("typ 12 bez listy") << 12 << QVector<int>{} << 1 << -1 << "";
}

void TestTrybPracy::listyTrybow()
{
    QFETCH(int, typ);
    QFETCH(QVector<int>, numery);
    QFETCH(int, bajt);
    QFETCH(int, pozycja);
    QFETCH(QString, tekst);
    const ListaTrybow l = listaTrybow(quint8(typ));
    QCOMPARE(l.numery, numery);
    QCOMPARE(pozycjaTrybu(l, quint8(bajt)), pozycja);
    QCOMPARE(tekstWpisu(l, pozycja), tekst);
    // The byte written is the number shown, whatever the list position.
    const int zapisany = pozycja >= 0 ? numery.at(pozycja) : 0;
    // With no entry selected the byte is 0. For type 3 with byte 4 the position is -1, so the list
    // alone gives 0 back and not 4; the value that was read has to be kept elsewhere if it is to
    // survive.
    QCOMPARE(int(bajtTrybu(l, pozycja)), zapisany);
    // Every entry stands for the byte of its text.
    for (int p = 0; p < numery.size(); ++p)
        QCOMPARE(int(bajtTrybu(l, p)), tekstWpisu(l, p).toInt());
    // One past the last entry has to give 0 as well, not read outside the list.
    QCOMPARE(int(bajtTrybu(l, numery.size())), 0);
}

// The number of modes changes what a position means. With nine modes a position yields two
// frequencies, with twenty it yields one: position 3 is 868.450 and 869.525 MHz in the first list,
// but 869.850 MHz in the second. A position of -1 or one past the end yields none.
void TestTrybPracy::trybyRav_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QStringList>("czestotliwosci");
    QTest::newRow("9 trybow, tryb 1") << 9 << 0 << QStringList{"868.150 MHz", "869.850 MHz"};
    QTest::newRow("9 trybow, tryb 4") << 9 << 3 << QStringList{"868.450 MHz", "869.525 MHz"};
    QTest::newRow("9 trybow, tryb 6") << 9 << 5 << QStringList{"865.700 MHz", "866.700 MHz"};
    QTest::newRow("9 trybow, tryb 7") << 9 << 6 << QStringList{"866.000 MHz", "867.000 MHz"};
    QTest::newRow("9 trybow, tryb 9") << 9 << 8 << QStringList{"866.300 MHz", "867.300 MHz"};
    QTest::newRow("9 trybow, bez wyboru") << 9 << -1 << QStringList{};
    QTest::newRow("9 trybow, poza lista") << 9 << 9 << QStringList{};
    QTest::newRow("20 trybow, tryb 1") << 20 << 0 << QStringList{"868.150 MHz"};
    QTest::newRow("20 trybow, tryb 4") << 20 << 3 << QStringList{"869.850 MHz"};
    QTest::newRow("20 trybow, tryb 20") << 20 << 19 << QStringList{"867.300 MHz"};
    QTest::newRow("20 trybow, poza lista") << 20 << 20 << QStringList{};
}

void TestTrybPracy::trybyRav()
{
    QFETCH(int, liczba);
    QFETCH(int, pozycja);
    QFETCH(QStringList, czestotliwosci);
    QStringList teksty;
    for (int k : kanalyRav(pozycja, liczba))
        teksty << czestotliwoscRav(k);
    QCOMPARE(teksty, czestotliwosci);

    // These checks do not depend on the row and run again with each one. 0x98 and 0x99 are
    // neighbours on the two sides of the switch from nine modes to twenty.
    QCOMPARE(liczbaTrybowRav(0x99), 20);
    QCOMPARE(liczbaTrybowRav(0x98), 9);
    QCOMPARE(liczbaTrybowRav(0), 9);
    // The text takes the mode number counted from 1, while kanalyRav takes a list position counted
    // from 0. Number 21 is past the longest list and gives an empty text. The trailing spaces
    // belong to the expected strings.
    QCOMPARE(tekstTrybuRav(1), QStringLiteral("1 - normalna praca  "));
    QCOMPARE(tekstTrybuRav(10), QStringLiteral("10 - testowanie czujki [2s]"));
    QCOMPARE(tekstTrybuRav(19), QStringLiteral("19 - normalna praca  "));
    QCOMPARE(tekstTrybuRav(21), QString());
    QCOMPARE(czestotliwoscRav(10), QString());
}

// Up to 126 s the code is the number of seconds: 1 min 58 s is 118, or 0x76. From 127 s bit 7 is
// set and the low bits count whole tens: 2 min 7 s gives 12 tens, 0x8C, which reads back as 2:00.
// 20 min 50 s is 125 tens, 0xFD. Longer times stop at 0xFF, which is 127 tens or 21:10.
void TestTrybPracy::kodCzasu_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("sek");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("odczyt");
    QTest::newRow("zero") << 0 << 0 << 0x00 << "0:00";
    QTest::newRow("5 s") << 0 << 5 << 0x05 << "0:05";
    QTest::newRow("1 min 58 s") << 1 << 58 << 0x76 << "1:58";
    QTest::newRow("2 min 6 s ostatnie sekundy") << 2 << 6 << 0x7E << "2:06";
    QTest::newRow("2 min 7 s tylko dziesiatki") << 2 << 7 << 0x8C << "2:00";
    QTest::newRow("3 min") << 3 << 0 << 0x92 << "3:00";
    QTest::newRow("20 min 50 s najdluzszy") << 20 << 50 << 0xFD << "20:50";
    QTest::newRow("ponad zakres") << 30 << 0 << 0xFF << "21:10";
}

void TestTrybPracy::kodCzasu()
{
    QFETCH(int, min);
    QFETCH(int, sek);
    QFETCH(int, kod);
    QFETCH(QString, odczyt);
    // Inside the class the bare name kodCzasu would find the test slot, so the function needs its
    // namespace. The same holds for czasNaStronie and uzycieKanalow in their tests.
    QCOMPARE(int(TrybPracy::kodCzasu(min, sek)), kod);
    // Starting from -1 makes an output that was never set visible: the text would then be "-1:-1"
    // and match no row.
    int m = -1, s = -1;
    dekodujCzas(quint8(kod), &m, &s);
    QCOMPARE(czas(m, s), odczyt);
}

// Covers codes kodCzasu does not produce but an element may report. 0x7F is 127 plain seconds and
// shows as 2:07, although that time would be encoded as 0x8C. 0x80 is zero tens, and 0x8B is 11
// tens, shown as 1:50.
void TestTrybPracy::czasNaStronie_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("pola");
    QTest::newRow("78") << 0x78 << "2:00";
    QTest::newRow("7f") << 0x7F << "2:07";
    QTest::newRow("80") << 0x80 << "0:00";
    QTest::newRow("8b") << 0x8B << "1:50";
    QTest::newRow("fd") << 0xFD << "20:50";
    // Beyond what the boxes offer: shown as they are, the boxes widened.
    QTest::newRow("3b 59 s") << 0x3B << "0:59";
    QTest::newRow("77 1 min 59 s") << 0x77 << "1:59";
    QTest::newRow("fe 21 min") << 0xFE << "21:00";
    QTest::newRow("ff 21 min 10 s") << 0xFF << "21:10";
    QTest::newRow("3a") << 0x3A << "0:58";
}

void TestTrybPracy::czasNaStronie()
{
    QFETCH(int, kod);
    QFETCH(QString, pola);
    int m = -1, s = -1;
    TrybPracy::czasNaStronie(quint8(kod), &m, &s);
    QCOMPARE(czas(m, s), pola);
}

void TestTrybPracy::kazdyCzasEdytoraWracaBezZmiany()
{
    // Every time the editor's boxes can hold (seconds in steps of 2 below
    // 2 min, in tens from 2 min) survives the element's time code.
    for (int m = 0; m <= 20; ++m) {
        // The step has to change at 2 minutes because longer times are stored mostly in tens. 2:00
        // still goes out as 120 s, 0x78, while 2:10 becomes 13 tens, 0x8D; both return unchanged.
        // A finer step such as 2:12 would come back as 2:10.
        const int krok = m >= 2 ? 10 : 2;
        const int maks = m >= 2 ? 50 : 58;
        for (int s = 0; s <= maks; s += krok) {
            int m2 = -1, s2 = -1;
            TrybPracy::czasNaStronie(TrybPracy::kodCzasu(m, s), &m2, &s2);
            QCOMPARE(czas(m2, s2), czas(m, s));
        }
    }
}

void TestTrybPracy::uzycieKanalow_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("wejscia");
    QTest::addColumn<int>("hv");
    QTest::addColumn<int>("wyjscia");
    QTest::newRow("VOM-8040") << 67 << 4 << 0 << 0;
    QTest::newRow("VOM-8004") << 68 << 0 << 0 << 4;
    QTest::newRow("VOM-8022") << 69 << 2 << 0 << 2;
    QTest::newRow("VOM-8044") << 70 << 4 << 0 << 4;
    QTest::newRow("VOM-8202") << 71 << 0 << 2 << 2;
    QTest::newRow("VOM-8400") << 72 << 0 << 4 << 0;
    QTest::newRow("VOM-8080") << 73 << 8 << 0 << 0;
    QTest::newRow("VOM-8008") << 74 << 0 << 0 << 8;
    QTest::newRow("VOM-8021") << 75 << 2 << 0 << 1;
    QTest::newRow("VOM-5021") << 76 << 2 << 0 << 1;
    QTest::newRow("VOM-5022") << 77 << 2 << 0 << 2;
    QTest::newRow("VOM-5222P") << 78 << 2 << 2 << 2;
    QTest::newRow("VOM-8222P") << 112 << 2 << 2 << 2;
    QTest::newRow("GUZ-7001") << 65 << 0 << 0 << 0;
}

void TestTrybPracy::uzycieKanalow()
{
    QFETCH(int, typ);
    QFETCH(int, wejscia);
    QFETCH(int, hv);
    QFETCH(int, wyjscia);
    const UzycieKanalow u = TrybPracy::uzycieKanalow(quint8(typ));
    QCOMPARE(u.wejscia, wejscia);
    QCOMPARE(u.wejsciaHV, hv);
    QCOMPARE(u.wyjscia, wyjscia);
    // The limits keep a channel index taken from these counts within the block and within the HV
    // editors. A new type with more channels than the constants allow fails here.
    QVERIFY(u.wejscia <= liczbaKanalow && u.wyjscia <= liczbaKanalow && u.wejsciaHV <= liczbaKanalowHV);
}

// A record holds the input in byte 0, the HV input in byte 1, the output in byte 2, zeros in bytes
// 3 and 4, three times in bytes 5 to 7 and the cycle count in byte 8. With the prefix, the channel
// number is printed in front of these nine.
void TestTrybPracy::kodowanieKanalu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("kanal");
    QTest::addColumn<bool>("prefiks");
    QTest::addColumn<Kanal>("kontrolki");
    QTest::addColumn<QString>("tekst");

    // Output mode 2 becomes 0x20, since modes 1 to 4 are stored as 0x00, 0x20, 0x40 and 0x60, and
    // mode 0 as 0x80. The first time, 5 s, gives 05; the second, 3 min, is 18 tens and gives 92.
    Kanal czasowy;
    czasowy.trybWyj = 2;
    czasowy.czasSek[0] = 5;
    czasowy.czasMin[1] = 3;
    QTest::newRow("68 kanal 2 czasowy") << 68 << 2 << true << czasowy
                                        << "02 80 80 20 00 00 05 92 00 00 ";
    Kanal hv;
    hv.trybWejHV = 1;
    hv.ncWejHV = true;
    QTest::newRow("72 kanal 1 HV kontrolne NC") << 72 << 1 << false << hv << "80 20 80 00 00 00 00 00 00 ";
    Kanal alarm;
    alarm.trybWej = 2;
    QTest::newRow("76 kanal 1 alarmowe NO") << 76 << 1 << false << alarm << "40 80 80 00 00 00 00 00 00 ";
    // The same values go to two channels of type 75, which has two inputs and one output. Channel
    // 1 has no output, so its output byte is the neutral 80 and the 10 s are dropped; channel 0
    // writes output 00 and time 0a.
    Kanal wejscieIWyjscie = alarm;
    wejscieIWyjscie.trybWyj = 1;
    wejscieIWyjscie.czasSek[0] = 10;
    QTest::newRow("75 kanal 1 bez wyjscia") << 75 << 1 << false << wejscieIWyjscie
                                            << "40 80 80 00 00 00 00 00 00 ";
    QTest::newRow("75 kanal 0 z wyjsciem") << 75 << 0 << false << wejscieIWyjscie
                                           << "40 80 00 00 00 0a 00 00 00 ";
    Kanal nieaktywneZKontrola;
    nieaktywneZKontrola.kontrolaCiaglosci = true;
    QTest::newRow("nieaktywne z kontrola") << 68 << 0 << false << nieaktywneZKontrola
                                           << "80 80 90 00 00 00 00 00 00 ";
    // Sets every part of a channel at once. Input mode 1 with NC gives 20 and HV mode 1 without NC
    // gives 00. Output mode 4 with the continuity check gives 0x60 plus 0x10, so 70. The times
    // 1:58, 2:10 and 20:50 give 76, 8d and fd, and 255 cycles give ff.
    Kanal pelny;
    pelny.trybWej = 1;
    pelny.ncWej = true;
    pelny.trybWejHV = 1;
    pelny.trybWyj = 4;
    pelny.czasMin[0] = 1;
    pelny.czasSek[0] = 58;
    pelny.czasMin[1] = 2;
    pelny.czasSek[1] = 10;
    pelny.czasMin[2] = 20;
    pelny.czasSek[2] = 50;
    pelny.liczbaCykli = 255;
    pelny.kontrolaCiaglosci = true;
    QTest::newRow("112 kanal 1 wszystko") << 112 << 1 << true << pelny << "01 20 00 70 00 00 76 8d fd ff ";
    // The safe state sits in bits 2 and 3 of the output byte: value 1 writes 04, value 2 writes
    // 0c, and no selection writes 00.
    Kanal ciagly;
    ciagly.trybWyj = 1;
    ciagly.stanBezpieczny = 1;
    QTest::newRow("ciagly niewysterowany") << 74 << 7 << true << ciagly << "07 80 80 04 00 00 00 00 00 00 ";
    ciagly.stanBezpieczny = 2;
    QTest::newRow("ciagly wysterowany") << 74 << 7 << true << ciagly << "07 80 80 0c 00 00 00 00 00 00 ";
    ciagly.stanBezpieczny = -1;
    QTest::newRow("stan bez wyboru") << 74 << 7 << true << ciagly << "07 80 80 00 00 00 00 00 00 00 ";
    // No selection is written as inactive, 0x80. The HV input keeps its NC bit even so and becomes
    // a0, while the decoder drops NC from an inactive input; such a byte therefore turns into 80
    // after one more pass.
    Kanal brakWyboru;
    brakWyboru.trybWej = -1;
    brakWyboru.trybWejHV = -1;
    brakWyboru.ncWejHV = true;
    QTest::newRow("wejscia bez wyboru nieaktywne") << 78 << 0 << false << brakWyboru
                                                   << "80 a0 80 00 00 00 00 00 00 ";
    // The controls of pelny are all set, yet the record comes out neutral: type 65 has no
    // channels, and type 69 has only channels 0 and 1.
    QTest::newRow("typ bez kanalow neutralny") << 65 << 0 << false << pelny << "80 80 80 00 00 00 00 00 00 ";
    QTest::newRow("kanal ponad typ neutralny") << 69 << 2 << false << pelny << "80 80 80 00 00 00 00 00 00 ";
}

void TestTrybPracy::kodowanieKanalu()
{
    QFETCH(int, typ);
    QFETCH(int, kanal);
    QFETCH(bool, prefiks);
    QFETCH(Kanal, kontrolki);
    QFETCH(QString, tekst);
    // The buffer starts uninitialised, so kodujKanal has to fill all nine bytes even for a channel
    // the type lacks. Comparing the whole text checks that.
    quint8 rekord[dlugoscKanalu];
    kodujKanal(quint8(typ), kanal, kontrolki, rekord);
    const QString wynik = tekstKanalu(rekord, kanal, prefiks);
    QCOMPARE(wynik, tekst);
    // Nine bytes take three characters each, with a space after the last one too, which gives 27;
    // the channel prefix adds three more.
    QCOMPARE(wynik.size(), prefiks ? 30 : 27);
}

// Bit 7 means inactive and overrides the rest, so 0xFF reads as mode 0 without NC. With bit 7
// clear, bit 6 chooses mode 2 over mode 1 and bit 5 is NC: 0x60 is mode 2 with NC.
void TestTrybPracy::dekodowanieWejscia_data()
{
    QTest::addColumn<int>("bajt");
    QTest::addColumn<int>("tryb");
    QTest::addColumn<bool>("nc");
    QTest::addColumn<int>("trybHV");
    QTest::newRow("80") << 0x80 << 0 << false << 0;
    QTest::newRow("a0 nieaktywne mimo NC") << 0xA0 << 0 << false << 0;
    QTest::newRow("ff") << 0xFF << 0 << false << 0;
    QTest::newRow("00") << 0x00 << 1 << false << 1;
    QTest::newRow("20") << 0x20 << 1 << true << 1;
    QTest::newRow("1f bity 0-4 bez znaczenia") << 0x1F << 1 << false << 1;
    QTest::newRow("40") << 0x40 << 2 << false << 2;
    QTest::newRow("60") << 0x60 << 2 << true << 2;
}

void TestTrybPracy::dekodowanieWejscia()
{
    QFETCH(int, bajt);
    QFETCH(int, tryb);
    QFETCH(bool, nc);
    QFETCH(int, trybHV);
    // Channel 1 of a VOM-5222P: input at byte 9, HV input at byte 10.
    QByteArray b = blok(0, QByteArray());
    // Both inputs get the same byte, so one expected NC value serves both. Offset 9 is the start
    // of channel 1, and giving channel 0 other contents makes a wrong channel offset show up.
    b[9] = char(bajt);
    b[10] = char(bajt);
    const Kanal k = dekodujKanal(78, bajty(b), 1);
    QCOMPARE(k.trybWej, tryb);
    QCOMPARE(k.ncWej, nc);
    QCOMPARE(k.trybWejHV, trybHV);
    QCOMPARE(k.ncWejHV, nc);
    // Channel 0 keeps its neutral state.
    QCOMPARE(dekodujKanal(78, bajty(b), 0), Kanal());
}

// A mode decides which of the stored values appear; the rest read as zero. Mode 2 hides the third
// time, the cycles and the safe state, and mode 3 hides only the cycles and the state of the
// values in its row. An inactive output shows none of the bytes that follow it.
void TestTrybPracy::dekodowanieWyjscia_data()
{
    QTest::addColumn<QByteArray>("wyjscie"); // bytes 2 to 8 of the record
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QStringList>("czasy");
    QTest::addColumn<int>("cykle");
    QTest::addColumn<int>("stan");
    QTest::addColumn<bool>("kontrola");
    QTest::newRow("nieaktywne mimo bajtow") << QByteArray("80 12 34 56 78 9a bc") << 0
                                            << QStringList{"0:00", "0:00", "0:00"} << 0 << 0 << false;
    // 0x14 is mode 1 with bit 4, the continuity check, and safe-state bits 01. The times 0x05 and
    // 0x8C read as 0:05 and 12 tens, 2:00.
    QTest::newRow("ciagly") << QByteArray("14 00 00 05 8c 00 00") << 1 << QStringList{"0:05", "2:00", "0:00"} << 0
                            << 1 << true;
    QTest::newRow("impulsowy skonczony") << QByteArray("60 00 00 00 00 81 03") << 4
                                         << QStringList{"0:00", "0:00", "0:10"} << 3 << 0 << false;
    QTest::newRow("stan 2 bez zmiany") << QByteArray("08 00 00 00 00 00 00") << 1
                                       << QStringList{"0:00", "0:00", "0:00"} << 0 << 0 << false;
    QTest::newRow("stan 3 wysterowany") << QByteArray("0c 00 00 00 00 00 00") << 1
                                        << QStringList{"0:00", "0:00", "0:00"} << 0 << 2 << false;
    QTest::newRow("czasowy ukrywa czas 3 i stan") << QByteArray("3c 00 00 0a 14 1e 07") << 2
                                                  << QStringList{"0:10", "0:20", "0:00"} << 0 << 0 << true;
    QTest::newRow("impulsowy bez cykli") << QByteArray("43 ff ff 7f fd 3b 09") << 3
                                         << QStringList{"2:07", "20:50", "0:59"} << 0 << 0 << false;
}

void TestTrybPracy::dekodowanieWyjscia()
{
    QFETCH(QByteArray, wyjscie);
    QFETCH(int, tryb);
    QFETCH(QStringList, czasy);
    QFETCH(int, cykle);
    QFETCH(int, stan);
    QFETCH(bool, kontrola);
    // Output 7 of a VOM-8008 reads the last byte of the block.
    const QByteArray b = blok(7, "80 80 " + wyjscie);
    // Channel 7 ends exactly at the end of the block. If a row had too many output bytes the block
    // would grow, and this check would stop the test before decoding.
    QCOMPARE(b.size(), dlugosc);
    const Kanal k = dekodujKanal(74, bajty(b), 7);
    QCOMPARE(k.trybWyj, tryb);
    QStringList naStronie;
    for (int f = 0; f < 3; ++f)
        naStronie << czas(k.czasMin[f], k.czasSek[f]);
    QCOMPARE(naStronie, czasy);
    QCOMPARE(k.liczbaCykli, cykle);
    QCOMPARE(k.stanBezpieczny, stan);
    QCOMPARE(k.kontrolaCiaglosci, kontrola);
    QCOMPARE(k.trybWej, 0);
    QCOMPARE(k.trybWejHV, 0);
}

void TestTrybPracy::kanalPozaTypemZostajeNeutralny()
{
    // Bytes 10 to 17 of a VOM-8021 belong to no editor; channel numbers
    // outside the record never reach past the 72 bytes.
    QByteArray b(dlugosc, char(0x00));
    // In a block of zeros each input reads as mode 1, since 0x00 has no inactive bit. Channel 1 of
    // type 75 therefore shows its input, but its output stays 0 because the type has only one.
    const Kanal k75 = dekodujKanal(75, bajty(b), 1);
    QCOMPARE(k75.trybWej, 1);
    QCOMPARE(k75.trybWyj, 0);
    QCOMPARE(dekodujKanal(70, bajty(b), 8), Kanal());
    QCOMPARE(dekodujKanal(70, bajty(b), -1), Kanal());
    QCOMPARE(dekodujKanal(70, nullptr, 0), Kanal());
    quint8 r[dlugoscKanalu];
    // An invalid channel number still yields a complete neutral record, so the caller never gets
    // uninitialised bytes even though k75 has an active input.
    kodujKanal(70, -1, k75, r);
    QCOMPARE(hex(r, dlugoscKanalu), QByteArray("80 80 80 00 00 00 00 00 00"));
}

void TestTrybPracy::kanalyWTamZPowrotem_data()
{
    QTest::addColumn<int>("typ");
    for (int t : {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 112})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestTrybPracy::kanalyWTamZPowrotem()
{
    QFETCH(int, typ);
    const UzycieKanalow u = TrybPracy::uzycieKanalow(quint8(typ));
    // The kinds of channel may differ in number, so the loop runs to the largest. Type 75 has two
    // inputs and one output: channel 1 is still tested, and its output half must come out neutral.
    const int kanaly = qMax(u.wejscia, qMax(u.wejsciaHV, u.wyjscia));
    // The type code as a fixed seed gives the same random blocks in each run, so a failure can be
    // repeated.
    QRandomGenerator los{quint32(typ)};
    for (int proba = 0; proba < 400; ++proba) {
        QByteArray b(dlugosc, Qt::Uninitialized);
        for (char& c : b)
            c = char(los.bounded(256));
        for (int c = 0; c < kanaly; ++c) {
            // Whatever the element reports, the page writes a record that it
            // reads back into the very same controls and writes unchanged.
            // Two codes are shown in a way that writes back otherwise: an HV
            // input with the alarm bit (no such entry; written as inactive)
            // and the time byte 0x7F (2 min 7 s, stored again as 2 min 0 s).
            // Those settle after one more write.
            auto przez = [typ, c](const quint8* rekordy, quint8* r) {
                kodujKanal(quint8(typ), c, dekodujKanal(quint8(typ), rekordy, c), r);
            };
            // Works on its own copy of the block, taken by value. The outer b stays the raw input,
            // which the later checks still read through rek.
            auto wstaw = [c](QByteArray b, const quint8* r) {
                b.replace(c * dlugoscKanalu, dlugoscKanalu, reinterpret_cast<const char*>(r), dlugoscKanalu);
                return b;
            };
            const Kanal k = dekodujKanal(quint8(typ), bajty(b), c);
            quint8 r[dlugoscKanalu], r2[dlugoscKanalu], r3[dlugoscKanalu];
            przez(bajty(b), r);
            const QByteArray b2 = wstaw(b, r);
            przez(bajty(b2), r2);
            // The temporary block lives until the end of this full expression, so the pointer from
            // bajty stays valid during the call.
            przez(bajty(wstaw(b, r2)), r3);
            // Comparing the third write with the second allows one extra step. Time byte 0x7F
            // shows as 2:07 and is written as 0x8C; that shows as 2:00 and is written as 0x78,
            // which then stays. The first and second writes differ here, the second and third do
            // not.
            QCOMPARE(hex(r3, dlugoscKanalu), hex(r2, dlugoscKanalu));

            const quint8* rek = bajty(b) + c * dlugoscKanalu;
            // Matches bit 7 clear and bit 6 set, so an active HV input in mode 2. An inactive one
            // such as 0xC0 does not count, nor does a channel without an HV input.
            const bool hvAlarm = c < u.wejsciaHV && (rek[1] & 0xC0) == 0x40;
            // Only times the mode shows can cause the 0x7F exception. In a hidden field the byte
            // never reaches the controls, so the strict comparison below still applies.
            const PolaWyjscia p = polaWyjscia(k.trybWyj);
            const bool czas7f = (p.czas1 && rek[5] == 0x7F) || (p.czas2 && rek[6] == 0x7F)
                || (p.czas3 && rek[7] == 0x7F);
            if (!hvAlarm && !czas7f) {
                QCOMPARE(dekodujKanal(quint8(typ), bajty(b2), c), k);
                QCOMPARE(hex(r2, dlugoscKanalu), hex(r, dlugoscKanalu));
            }
            // Bytes 3 and 4 are always written as 0; unused parts neutral.
            QCOMPARE(int(r[3]) + int(r[4]), 0);
            if (c >= u.wejscia)
                QCOMPARE(int(r[0]), 0x80);
            if (c >= u.wejsciaHV)
                QCOMPARE(int(r[1]), 0x80);
            if (c >= u.wyjscia)
                QCOMPARE(hex(r + 2, 7), QByteArray("80 00 00 00 00 00 00"));
        }
    }
}

// Each row gives the byte read, the controls it sets and the byte those controls write. The last
// two differ where the page has no control or no list entry for some bits.
void TestTrybPracy::czujki_data()
{
    QTest::addColumn<Strona>("strona");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<Czujka>("kontrolki");
    QTest::addColumn<int>("zapis");

    // On page A bits 0 and 1 are UV and IR, bits 2 to 4 the heat class, bit 5 the sensitivity and
    // bits 6 and 7 the interaction. 0xEF therefore reads as both sensors, class 3, sensitivity 1
    // and interaction 3.
    Czujka c;
    c.uv = c.ir = true;
    c.klasaCiepla = 3;
    c.interakcja = 3;
    c.czulosc = 1;
    QTest::newRow("A wszystko ef") << Strona::CzujkaA << 0xEF << c << 0xEF;
    c = Czujka();
    c.klasaCiepla = 2;
    c.interakcja = 3;
    QTest::newRow("A interakcja 3 A2R c8") << Strona::CzujkaA << 0xC8 << c << 0xC8;
    c = Czujka();
    c.ir = true;
    QTest::newRow("A tylko IR") << Strona::CzujkaA << 0x02 << c << 0x02;
    c = Czujka();
    c.uv = true;
    c.interakcja = 0;
    // A value without an entry is the list's own last entry; the page writes
    // it back from the read byte, the bare controls cannot.
    c.klasaCiepla = 6;
    // 0x1D carries UV and heat class 7, which reads as entry 6. Writing drops the class bits and
    // leaves only UV, 0x01.
    QTest::newRow("A klasa 7 bez wpisu") << Strona::CzujkaA << 0x1D << c << 0x01;
    c = Czujka();
    c.ir = c.uv = true;
    c.interakcja = 1;
    c.czulosc = 1;
    QTest::newRow("A 63") << Strona::CzujkaA << 0x63 << c << 0x63;
    c = Czujka();
    c.co = true;
    QTest::newRow("C tylko CO") << Strona::CzujkaC << 0x08 << c << 0x08;
    // Page C has CO in bit 3 and heat in bit 2, with sensitivity in bits 4 and 5. 0xB6 is IR,
    // heat, sensitivity 3 and interaction 2.
    c = Czujka();
    c.ir = c.ciepla = true;
    c.czulosc = 3;
    c.interakcja = 2;
    QTest::newRow("C b6") << Strona::CzujkaC << 0xB6 << c << 0xB6;
    c = Czujka();
    c.ir = c.uv = true;
    c.interakcja = 3;
    // Interaction 3 is kept when read but has no entry on page B, so 0xC3 is written as 0x03. On
    // page A the same value is valid and survives.
    QTest::newRow("B interakcja 3 bez wpisu") << Strona::CzujkaB << 0xC3 << c << 0x03;
    c = Czujka();
    QTest::newRow("B bez CO i ciepla") << Strona::CzujkaB << 0x0C << c << 0x00;
    c = Czujka();
    c.ciepla = true;
    c.czulosc = 2;
    // Page D has heat but no CO: bit 3 of 0x2C is ignored and 0x24 is written, with heat and
    // sensitivity 2 intact.
    QTest::newRow("D cieplo bez CO") << Strona::CzujkaD << 0x2C << c << 0x24;
}

void TestTrybPracy::czujki()
{
    QFETCH(Strona, strona);
    QFETCH(int, bajt);
    QFETCH(Czujka, kontrolki);
    QFETCH(int, zapis);
    QCOMPARE(dekodujCzujke(strona, quint8(bajt)), kontrolki);
    QCOMPARE(int(kodujCzujke(strona, kontrolki)), zapis);
}

void TestTrybPracy::modul64_data()
{
    QTest::addColumn<int>("bajt");
    QTest::addColumn<Modul64>("kontrolki");
    // 0x83 and 0x7C share no bits and together make 0xFF, so the first two rows use all eight bits
    // of the byte. None is lost, which is why this test needs no separate column for the written
    // byte.
    Modul64 m;
    m.kontrolaLinii = true;
    m.kontrolaWe1 = 3;
    QTest::newRow("83") << 0x83 << m;
    m = Modul64();
    m.kontrolaWe2 = 1;
    m.nc1 = m.nc2 = true;
    m.przekaznik = 3;
    QTest::newRow("7c") << 0x7C << m;
    QTest::newRow("00") << 0x00 << Modul64();
}

void TestTrybPracy::modul64()
{
    QFETCH(int, bajt);
    QFETCH(Modul64, kontrolki);
    QCOMPARE(dekodujModul64(quint8(bajt)), kontrolki);
    QCOMPARE(int(kodujModul64(kontrolki)), bajt);
}

void TestTrybPracy::sygnalizatory_data()
{
    QTest::addColumn<Strona>("strona");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<Sygnalizator>("kontrolki");
    QTest::addColumn<int>("zapis");
    // On page 81 the low four bits are the sequence, bits 4 and 5 the volume, bit 6 the battery
    // and bit 7 the external supply check. 0xDA gives sequence 10, volume 1 and both checks.
    Sygnalizator z;
    z.bateria = z.zewnetrzne = true;
    z.glosnosc = 1;
    z.sekwencja = 10;
    QTest::newRow("81 da") << Strona::Sygnalizator81 << 0xDA << z << 0xDA;
    z = Sygnalizator();
    z.sekwencja = 8;
    QTest::newRow("83 08") << Strona::Sygnalizator83 << 0x08 << z << 0x08;
    z = Sygnalizator();
    z.sekwencja = 15;
    z.glosnosc = 1;
    z.zewnetrzne = true;
    QTest::newRow("83 9f") << Strona::Sygnalizator83 << 0x9F << z << 0x9F;
    z = Sygnalizator();
    z.sekwencja = 15;
    z.glosnosc = 3;
    // Volume 3 is read as it is but has no entry to write from, so 0x3F comes back as 0x0F with
    // the sequence kept.
    QTest::newRow("85 3f glosnosc bez wpisu") << Strona::Sygnalizator81 << 0x3F << z << 0x0F;
    // Page 80 stores the pattern counted from 1 but holds it as a position from 0: 0x42 gives
    // position 1 with the battery check, and 0x01 gives position 0. A stored pattern of 0 reads as
    // position 3 and is written as 0 again.
    z = Sygnalizator();
    z.bateria = true;
    z.sekwencja = 1;
    QTest::newRow("80 42") << Strona::Sygnalizator80 << 0x42 << z << 0x42;
    z = Sygnalizator();
    z.zewnetrzne = true;
    z.sekwencja = 3;
    QTest::newRow("80 80 bez wzoru") << Strona::Sygnalizator80 << 0x80 << z << 0x80;
    z = Sygnalizator();
    QTest::newRow("80 01") << Strona::Sygnalizator80 << 0x01 << z << 0x01;
    z = Sygnalizator();
    z.zewnetrzne = true;
    // Page 83 has no battery control, so bit 6 of 0xC0 is ignored and only 0x80 is written.
    QTest::newRow("83 bez baterii") << Strona::Sygnalizator83 << 0xC0 << z << 0x80;
}

void TestTrybPracy::sygnalizatory()
{
    QFETCH(Strona, strona);
    QFETCH(int, bajt);
    QFETCH(Sygnalizator, kontrolki);
    QFETCH(int, zapis);
    QCOMPARE(dekodujSygnalizator(strona, quint8(bajt)), kontrolki);
    QCOMPARE(int(kodujSygnalizator(strona, kontrolki)), zapis);
}

void TestTrybPracy::jednobajtoweWTamZPowrotem_data()
{
    QTest::addColumn<Strona>("strona");
    QTest::newRow("A") << Strona::CzujkaA;
    QTest::newRow("B") << Strona::CzujkaB;
    QTest::newRow("C") << Strona::CzujkaC;
    QTest::newRow("D") << Strona::CzujkaD;
    QTest::newRow("VOM-7001") << Strona::Modul64;
    QTest::newRow("CIM") << Strona::Sygnalizator80;
    QTest::newRow("CUV") << Strona::Sygnalizator81;
    QTest::newRow("CEF") << Strona::Sygnalizator83;
}

void TestTrybPracy::jednobajtoweWTamZPowrotem()
{
    QFETCH(Strona, strona);
    // Every byte: what the controls take from it is written back as a byte
    // that reads into the same controls; bytes the controls can express are
    // written back unchanged.
    auto przez = [strona](quint8 b) -> quint8 {
        switch (strona) {
        case Strona::Modul64: return kodujModul64(dekodujModul64(b));
        case Strona::Sygnalizator80:
        case Strona::Sygnalizator81:
        case Strona::Sygnalizator83: return kodujSygnalizator(strona, dekodujSygnalizator(strona, b));
        default: return kodujCzujke(strona, dekodujCzujke(strona, b));
        }
    };
    int bezZmian = 0;
    for (int b = 0; b < 256; ++b) {
        const quint8 raz = przez(quint8(b));
        // A second pass must change nothing more. On page Sygnalizator81, 0x3F turns into 0x0F,
        // and 0x0F stays 0x0F.
        QCOMPARE(int(przez(raz)), int(raz));
        if (raz == b)
            ++bezZmian;
    }
    // How many bytes each page can express exactly.
    const QMap<Strona, int> wyrazalne = {
        {Strona::CzujkaA, 4 * 6 * 2 * 4}, // UV, IR; 6 heat classes; sensitivity; 4 interactions
        {Strona::CzujkaB, 4 * 4 * 3},     // UV, IR; sensitivity; 3 interactions
        {Strona::CzujkaC, 16 * 4 * 3},
        {Strona::CzujkaD, 8 * 4 * 3},
        {Strona::Modul64, 256},
        {Strona::Sygnalizator80, 4 * 4},  // pattern 1 to 3 or none; two checks
        {Strona::Sygnalizator81, 16 * 3 * 4},
        {Strona::Sygnalizator83, 16 * 3 * 2},
    };
    // Counts bytes that survive unchanged, so it fails both when a valid value gets lost and when
    // a value without an entry starts to be written. Page B keeps 4 * 4 * 3 = 48 of 256 bytes. A
    // page missing from the map would expect 0.
    QCOMPARE(bezZmian, wyrazalne.value(strona));
}

// This main creates no application object, so the tests here must not use widgets or anything else
// that needs one.
QTEST_APPLESS_MAIN(TestTrybPracy)
#include "test_trybpracy.moc"
