/*
 * Feeds the KVT tester module cut, oversized and boundary frames, and checks that each either
 * changes what the module reports or leaves it exactly as it was. The cut-frame and record cases
 * bring a fresh Kvt to a known state with przygotuj(), pass in one frame and flatten the readable
 * state into a byte string with odcisk(). odciskPo() chains those steps, and its result for an
 * empty frame is the baseline. Comparing two such strings reveals a change in any field they
 * cover, so a case need not know where its frame lands. Reading events clears them, so a module
 * can be fingerprinted meaningfully only once.
 */
#include <QtTest>

#include "link/kvt.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"

#include <vector>

using symulator::bajty;

// What the tester module does with frames it must not trust: frames shorter
// than the bytes they are read at, record and radio positions outside the
// 250-entry tables, and counts above 250.
class TestKvtOdporne : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
    // namesake, which then runs once per row.
    void krotkieRamkiIgnorowane_data();
    void krotkieRamkiIgnorowane();
    void ramkaLiniiBezNaglowka();
    void rekordPozaTabela_data();
    void rekordPozaTabela();
    void liczbaPonad250_data();
    void liczbaPonad250();
    void numerRadiowyPozaTabela_data();
    void numerRadiowyPozaTabela();
    void maskaDluzszaNizRamka();
};

namespace {

// The first of the six bytes is the element's type, 3 here and 70 below. Line frames carry the
// same six bytes, and the module finds the element they concern by them.
const QByteArray numerCzujki = bajty({3, 0x12, 0x07, 0x34, 0x56, 0x78});
const QByteArray numerVom = bajty({70, 0x01, 0x32, 0x00, 0x10, 0x02});

// Builds one 85-byte configuration record: 6 header bytes, the 6-byte number, one zero and 72
// filler bytes. Positions count from 1, so indeks 250 fills element(249). odczyt picks the kind of
// read the record belongs to, 0 or 1 in these tests.
QByteArray rekord(int liczba, int odczyt, int indeks, const QByteArray& numer)
{
    QByteArray b = bajty({'2', 0x27, liczba, odczyt, indeks, 2});
    b.append(numer);
    b.append(char(0));
    b.append(QByteArray(72, '\x5C'));
    return b;
}

// Puts the kind byte at offset 6 and the element number at offsets 7 to 12, so reszta starts at
// offset 13. A frame's total length is therefore 13 plus the size of reszta.
QByteArray ramkaLinii(int rodzaj, const QByteArray& numer, const QByteArray& reszta)
{
    QByteArray b = bajty({'3', 'B', 1, 5, 0, 0, rodzaj});
    b.append(numer);
    b.append(reszta);
    return b;
}

// A tester that has read a line of a detector and a VOM-8044, with every
// event of the start and of the read already taken.
void przygotuj(Kvt& k)
{
    // The order matters: result code 8 starts the read, the 0x26 frame announces two elements, and
    // the records fill positions 1 and 2. The record at position 250 closes the read and sets the
    // line's count, which is why it is sent with an empty number although the line holds just two
    // elements.
    podajModulowi(k, bajty({'1', 0x23, 8}));
    podajModulowi(k, bajty({'2', 0x26, 0, 0, 2}));
    podajModulowi(k, rekord(2, 0, 1, numerCzujki));
    podajModulowi(k, rekord(2, 0, 2, numerVom));
    podajModulowi(k, rekord(2, 0, 250, QByteArray(6, '\0')));
    // The results are dropped on purpose, since the calls serve to clear the events. An event
    // still pending here would read as set in the baseline too, and a frame that raised it again
    // would look as if it had changed nothing.
    k.zapytanieNasluchu();
    k.zmianaNasluchu();
    k.zmianaNasluchuA();
    k.zmianaKonfiguracjiLinii();
    k.nowyStatus();
    k.statusPoKonfiguracji();
    k.wynikTestu();
    k.zmianaListyAutokonf();
    k.zmianaListyLinii();
    k.zmianaListyAku();
    k.listaLinii()->zmienionyStan();
}

// Copies the object's memory as it stands, so the later comparison is byte for byte and needs no
// knowledge of the fields.
void dopisz(QByteArray& b, const void* p, int n)
{
    b.append(static_cast<const char*>(p), n);
}

// Everything a window can read of the module, the events taken on the way.
// The line-frame arrival events are left out: a frame that reaches the line
// handler is a frame from the line even when its contents are unusable.
QByteArray odcisk(Kvt& k)
{
    QByteArray b;
    // Each call clears the event it reads, so a second fingerprint of the same module would show
    // them all as not set. The braces also fix the evaluation order, left to right.
    const bool zdarzenia[] = {
        k.zmianaListyAutokonf(), k.zmianaListyLinii(), k.zmianaListyAku(), k.nowyStatus(),
        k.statusPoKonfiguracji(), k.zresetowany(), k.zmianaKonfiguracjiLinii(),
        k.nowyOdczytZasiegu(), k.bladOdczytuZasiegu(), k.zmianaNasluchuA(), k.zmianaNasluchu(),
        k.zapytanieNasluchu(), k.potwierdzenieTrybu(), k.potwierdzenieDeklaracji(),
        k.odczytWeWy(), k.noweParametryElementu(), k.noweDaneB3(), k.noweDaneA4A8(),
    };
    for (bool z : zdarzenia)
        b.append(char(z));
    b.append(QByteArray::number(k.wynikTestu()));
    b.append(char(k.typElementuWeWy()));
    dopisz(b, k.status()->bajty, StatusTestera::liczbaBajtow);
    dopisz(b, k.stanNasluchu(), 3);
    dopisz(b, k.stanOdczytu(), 3 * sizeof(int));
    dopisz(b, k.odczytZasiegu(), sizeof(DaneZasiegu));
    dopisz(b, k.odczytZasieguPelny(), sizeof(DaneZasieguPelne));
    LiniaDozorowa* listy[] = {k.listaAutokonfiguracji(), k.listaTopologii(), k.listaLinii(),
                              k.listaRadiowaOdczyt(), k.listaRadiowa()};
    for (LiniaDozorowa* l : listy) {
        b.append(char(l->liczbaElementow()));
        b.append(char(l->ostatniNumer()));
        b.append(char(l->zmienionaLista()));
        b.append(char(l->zmienionyStan()));
        b.append(QByteArray::number(l->odebranyNumer()));
        // The first eight elements and the last one stand for the whole table. A row that stores
        // something elsewhere would not show up, so new rows should use positions 1 to 8 or 250.
        for (int i = 0; i < 8; ++i)
            dopisz(b, l->element(i), ElementLinii::rozmiar);
        dopisz(b, l->element(249), ElementLinii::rozmiar);
    }
    return b;
}

// Uses a new module for every call, so neither an earlier frame nor events consumed by an earlier
// fingerprint can influence the result.
QByteArray odciskPo(const QByteArray& dane)
{
    Kvt k(1);
    przygotuj(k);
    podajModulowi(k, dane);
    return odcisk(k);
}

} // namespace

void TestKvtOdporne::krotkieRamkiIgnorowane_data()
{
    // Each frame is exactly as long as its decoder reads; every shorter cut of
    // it must leave the module as it was, and the whole frame must not.
    QTest::addColumn<QByteArray>("ramka");

    // Bytes 2 to 32 get the distinct values 0x42 to 0x60, which gives 33 bytes in all and makes a
    // stored status differ from the untouched one.
    QByteArray status = bajty({'1', 0x21});
    for (int i = 2; i < 33; ++i)
        status.append(char(0x40 + i));
    QTest::newRow("status 33") << status;
    QByteArray statusA = status;
    statusA[0] = 'A';
    QTest::newRow("status 'A' 33") << statusA;
    QTest::newRow("nasluch 5") << bajty({'1', 0x22, 1, 1, 1});
    QTest::newRow("wynik 3") << bajty({'1', 0x23, 2});
    QTest::newRow("potwierdzenie konfiguracji 2") << bajty({'1', 0x20});
    QTest::newRow("deklaracja 2") << bajty({'1', 0x28});
    QTest::newRow("zapytanie konfiguracji 2") << bajty({'0', 0x21});
    QTest::newRow("zapytanie nasluchu 2") << bajty({'0', 0x22});
    QTest::newRow("stan odczytu 5") << bajty({'2', 0x26, 0, 0, 7});
    // An error is read no further than its code.
    QTest::newRow("blad odczytu 3") << bajty({'2', 0x26, 1});
    // The number is not one of the two already stored and position 5 is unused, so accepting the
    // record must alter the fingerprint.
    QTest::newRow("rekord 85") << rekord(2, 0, 5, bajty({9, 9, 9, 9, 9, 9}));

    // The figure in each row name is the full frame length. Here it is 13 bytes of header and
    // number plus 2 of contents, which makes 15. The parameter rows vary because the length needed
    // depends on the element type in the number's first byte: 16 bytes for type 64, but 26 for
    // type 66.
    QTest::newRow("stan elementu 15") << ramkaLinii(0x60, numerCzujki, bajty({0, 0x80}));
    QTest::newRow("parametry typ 64: 16") << ramkaLinii(0x40, bajty({64, 0, 0, 0, 0, 1}), bajty({0xB0, 1, 2}));
    QTest::newRow("parametry typ 65: 20") << ramkaLinii(0x40, bajty({65, 0, 0, 0, 0, 1}), bajty({0xB0, 0, 0, 1, 2, 3, 4}));
    QTest::newRow("parametry typ 66: 26") << ramkaLinii(0x40, bajty({66, 0, 0, 0, 0, 1}), QByteArray(1, '\xB0') + QByteArray(12, '\x01'));
    QTest::newRow("parametry typ 70: 22") << ramkaLinii(0x40, numerVom, QByteArray(1, '\xB0') + QByteArray(8, '\x01'));
    QTest::newRow("parametry typ 73: 22") << ramkaLinii(0x40, bajty({73, 0, 0, 0, 0, 1}), QByteArray(1, '\x30') + QByteArray(8, '\x01'));
    QTest::newRow("parametry typ 74: 22") << ramkaLinii(0x40, bajty({74, 0, 0, 0, 0, 1}), QByteArray(1, '\x30') + QByteArray(8, '\x01'));
    QTest::newRow("parametry typ 78: 18") << ramkaLinii(0x40, bajty({78, 0, 0, 0, 0, 1}), bajty({0xB0, 1, 2, 3, 4}));
    QTest::newRow("parametry typ 112: 18") << ramkaLinii(0x40, bajty({112, 0, 0, 0, 0, 1}), bajty({0xB0, 1, 2, 3, 4}));
    QTest::newRow("parametry typ 22: 22") << ramkaLinii(0x40, bajty({22, 0, 0, 0, 0, 1}), QByteArray(1, '\xB0') + QByteArray(8, '\x01'));
    QTest::newRow("B3 typ 64: 17") << ramkaLinii(0x40, bajty({64, 0, 0, 0, 0, 1}), bajty({0xB3, 0, 0, 0}));
    // Only a VOM-7001's answer has contents: any other is its answer code.
    QTest::newRow("B3 typ 65: 14") << ramkaLinii(0x40, bajty({65, 0, 0, 0, 0, 1}), bajty({0xB3}));
    QTest::newRow("33 typ 3: 14") << ramkaLinii(0x40, numerCzujki, bajty({0x33}));
    QTest::newRow("87 14") << ramkaLinii(0x40, numerVom, bajty({0x87}));
    QTest::newRow("88 wielokanalowy 24") << ramkaLinii(0x40, numerVom, bajty({0x88, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QTest::newRow("88 jednobajtowy 15") << ramkaLinii(0x40, numerCzujki, bajty({0x88, 0x42}));
    QTest::newRow("A4 16") << ramkaLinii(0x40, bajty({65, 0, 0, 0, 0, 1}), bajty({0xA4, 1, 2}));
    QTest::newRow("A8 15") << ramkaLinii(0x40, numerVom, bajty({0xA8, 0x0F}));
    QTest::newRow("B6 21") << ramkaLinii(0x40, bajty({16, 0, 0, 0, 0, 1}), bajty({0xB6, 3, 1, 2, 3, 4, 5, 6}));
    QTest::newRow("B7 21") << ramkaLinii(0x40, bajty({16, 0, 0, 0, 0, 1}), bajty({0xB7, 4, 1, 2, 3, 4, 5, 6}));
    // This row and the next differ first in their tenth byte. With 0x20 there the report is read
    // through its 25th byte, with 0x00 nothing after the tenth is needed.
    QTest::newRow("raport zasiegu 25")
        << bajty({'3', 'B', 1, 5, 0, 0, 0x00, 0, 0x31, 0x20, 22, 0, 30, 0, 0, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x35});
    QTest::newRow("raport zasiegu bez znacznika 10") << bajty({'3', 'B', 1, 5, 0, 0, 0x00, 0, 0x31, 0x00});
}

void TestKvtOdporne::krotkieRamkiIgnorowane()
{
    QFETCH(QByteArray, ramka);
    const QByteArray nietkniety = odciskPo(QByteArray());
    // Without this check a row could pass for the wrong reason: a frame the module ignores even
    // when whole would also leave every cut of it without effect.
    QVERIFY2(odciskPo(ramka) != nietkniety, "the whole frame must be decoded");
    // Runs from the empty frame to one byte short of the whole, so a decoder that checks for even
    // one byte too few fails on its longest cut.
    for (int n = 0; n < ramka.size(); ++n)
        QVERIFY2(odciskPo(ramka.left(n)) == nietkniety, qPrintable(QStringLiteral("cut to %1 bytes").arg(n)));
}

void TestKvtOdporne::ramkaLiniiBezNaglowka()
{
    // The 'B' marks a frame of the line: from two bytes on it tells that the
    // line is alive, though nothing shorter than the kind byte is decoded.
    const QByteArray ramka = bajty({'3', 'B', 1, 5, 0, 0, 0x60});
    const QByteArray nietkniety = odciskPo(QByteArray());
    // Includes the full seven bytes: the kind is then present but the element number is not, so
    // the arrival events are raised and the fingerprint still must not move.
    for (int n = 0; n <= ramka.size(); ++n) {
        Kvt k(1);
        przygotuj(k);
        podajModulowi(k, ramka.left(n));
        const bool linii = n >= 2;
        QCOMPARE(k.nowaRamkaLinii(), linii);
        QCOMPARE(k.nowaRamkaLiniiElementu(), linii);
        QVERIFY2(odcisk(k) == nietkniety, qPrintable(QString::number(n)));
    }
    // With 'C' in place of 'B' the same seven bytes raise neither arrival event.
    Kvt k(1);
    podajModulowi(k, bajty({'3', 'C', 1, 5, 0, 0, 0x60}));
    QVERIFY(!k.nowaRamkaLinii());
    QVERIFY(!k.nowaRamkaLiniiElementu());
    // Calls the parser directly to see its return code. The null case claims 30 bytes, so the
    // length alone would let it through and the pointer has to be checked as well.
    const std::vector<quint8> siedem = {'3', 'B', 1, 5, 0, 0, 0x60};
    QCOMPARE(k.parsujRamkeLinii(siedem.data(), 7), int(Kvt::RamkaZaKrotka));
    QCOMPARE(k.parsujRamkeLinii(siedem.data(), 6), int(Kvt::RamkaZaKrotka));
    QCOMPARE(k.parsujRamkeLinii(nullptr, 30), int(Kvt::RamkaZaKrotka));
}

void TestKvtOdporne::rekordPozaTabela_data()
{
    // The position travels in one byte and can reach 255, while the table ends at 250. Since
    // positions count from 1, a 0 would turn into index -1.
    QTest::addColumn<int>("indeks");
    QTest::addColumn<bool>("przyjety");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("251") << 251 << false;
    QTest::newRow("255") << 255 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("250") << 250 << true;
}

void TestKvtOdporne::rekordPozaTabela()
{
    QFETCH(int, indeks);
    QFETCH(bool, przyjety);
    // Both kinds of read have to apply the same limits. The count 9 and the number made of fives
    // differ from what przygotuj() stored, so an accepted record is visible.
    for (int odczyt : {0, 1}) {
        const QByteArray r = rekord(9, odczyt, indeks, bajty({5, 5, 5, 5, 5, 5}));
        QCOMPARE(odciskPo(r) != odciskPo(QByteArray()), przyjety);
    }
    // A dropped record does not end the read either.
    Kvt k(1);
    przygotuj(k);
    // Opens a new read, because przygotuj() has already finished the first one.
    podajModulowi(k, bajty({'1', 0x23, 8}));
    podajModulowi(k, rekord(9, 0, indeks, bajty({5, 5, 5, 5, 5, 5})));
    // Only position 250 closes the read and passes its count of 9 to the line. Position 1 is
    // accepted too, yet the read stays open and the count remains the 2 set by przygotuj().
    const bool koniec = indeks == 250;
    QCOMPARE(k.stanOdczytu()[0], int(koniec ? Kvt::OdczytZakonczony : Kvt::OdczytRozpoczety));
    QCOMPARE(k.listaLinii()->liczbaElementow(), quint8(koniec ? 9 : 2));
}

void TestKvtOdporne::liczbaPonad250_data()
{
    // Counts over 250 are cut to 250 rather than refused, so 255 is stored as 250 and 0 stays 0.
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("zapisana");
    QTest::newRow("250") << 250 << 250;
    QTest::newRow("251") << 251 << 250;
    QTest::newRow("255") << 255 << 250;
    QTest::newRow("0") << 0 << 0;
}

void TestKvtOdporne::liczbaPonad250()
{
    QFETCH(int, liczba);
    QFETCH(int, zapisana);
    Kvt k(1);
    // Starts from a bare module, so the counts checked below can come only from these frames. The
    // fourth byte of the next frame and of the record is 1, the other kind of read from the one in
    // przygotuj().
    podajModulowi(k, bajty({'1', 0x23, 13}));
    podajModulowi(k, bajty({'2', 0x26, 0, 1, liczba}));
    QCOMPARE(int(k.listaAutokonfiguracji()->liczbaElementow()), zapisana);
    podajModulowi(k, rekord(liczba, 1, 250, bajty({3, 0x12, 0x07, 0x34, 0x56, 0x78})));
    QCOMPARE(int(k.listaTopologii()->liczbaElementow()), zapisana);
    QCOMPARE(int(k.listaLinii()->liczbaElementow()), zapisana);
    // The decoders walk the whole line without leaving the table.
    podajModulowi(k, ramkaLinii(0x60, numerCzujki, bajty({0, 0x80, 0x00})));
    // The detector sits at position 250, the last a search may reach. With a count of 250 it is
    // found and takes 0x80 as its state; with a count of 0 the search covers no elements and the
    // state stays 0.
    QCOMPARE(k.listaLinii()->element(249)->stan1(), quint8(zapisana == 250 ? 0x80 : 0));
}

void TestKvtOdporne::numerRadiowyPozaTabela_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("przyjety");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("251") << 251 << false;
    QTest::newRow("255") << 255 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("250") << 250 << true;
}

void TestKvtOdporne::numerRadiowyPozaTabela()
{
    QFETCH(int, pozycja);
    QFETCH(bool, przyjety);
    Kvt k(1);
    // Seeds a value that none of the rows use as a position, so a refused frame can be told from
    // one that wrote its position.
    k.listaRadiowaOdczyt()->ustawOdebranyNumer(7);
    podajModulowi(k, ramkaLinii(0x40, bajty({16, 0, 0, 0, 0, 1}), bajty({0xB7, pozycja, 22, 1, 2, 3, 4, 5})));
    QCOMPARE(k.listaRadiowaOdczyt()->odebranyNumer(), quint32(przyjety ? pozycja : 7));
    if (przyjety)
        QCOMPARE(k.listaRadiowaOdczyt()->element(pozycja - 1)->numerFabryczny(0), quint8(22));
    // Looks at the whole table, since a badly placed write could land in any element. For position
    // 250 the number's first byte, 22, belongs in element 249 and every other element must still
    // start with 0.
    for (int i = 0; i < LiniaDozorowa::pojemnosc; ++i) {
        if (!przyjety || i != pozycja - 1)
            QCOMPARE(k.listaRadiowaOdczyt()->element(i)->numerFabryczny(0), quint8(0));
    }
}

void TestKvtOdporne::maskaDluzszaNizRamka()
{
    Kvt k(1);
    przygotuj(k);
    // Record position 2, the VOM stored by przygotuj().
    ElementLinii* vom = k.listaLinii()->element(1);
    // Eight bytes promised, two sent: the two land on bits 0 and 1, the rest
    // stays cleared, and nothing is read behind the frame.
    podajModulowi(k, ramkaLinii(0x60, numerVom, bajty({0, 0x01, 0x02, 0xFF, 0x11, 0x22})));
    QCOMPARE(vom->stanRozszerzony0(), quint8(0x11));
    QCOMPARE(vom->stanRozszerzony1(), quint8(0x22));
    // The six mask bits left without data correspond to daneStanu() indices 4 to 9, as 82 - 78 is
    // 4 and 87 - 78 is 9.
    for (int n = 82; n <= 87; ++n)
        QCOMPARE(vom->daneStanu()[n - 78], quint8(0));
    QCOMPARE(vom->noweDane(), quint8(1));
}

// Generates a main() that needs no GUI. The test class is declared in this source file, so the moc
// output has to be included after it for the slots to be found.
QTEST_GUILESS_MAIN(TestKvtOdporne)
#include "test_kvtodporne.moc"
