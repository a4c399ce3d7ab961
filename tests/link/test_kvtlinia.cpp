/*
 * Checks how Kvt decodes the frames of line elements that arrive in '3', 'B' messages. Byte 6
 * gives the kind of frame: 0x60 is a state report, 0x40 an answer to a command and 0x00 a range
 * report. State reports and answers carry the six-byte number at bytes 7 to 12, and their data
 * goes to the entries of the line list with that number. A typical test adds an element, feeds one
 * frame, then compares the record and the event flags, which clear themselves when read.
 */
#include <QtTest>

#include "link/kvt.h"
#include "link/rozdzielanieramek.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"

#include <vector>

using symulator::bajty;

// The frames of the line elements that the tester forwards.
class TestKvtLinia : public QObject
{
    Q_OBJECT

private slots:
    void ramkaLiniiPodnosiFlagi();
    void ramkiElementu();
    void wyczyszczonaRamkaLiczySie();
    void drugiBajtStanu_data();
    void drugiBajtStanu();
    void wielokanalowyBezMaski();
    void wielokanalowyZMaska();
    void oznaczenieNowychDanych_data();
    void oznaczenieNowychDanych();
    void wszystkiePasujaceElementy();
    void tylkoElementyZListy();
    void parametry_data();
    void parametry();
    void parametryRadiowe();
    void odpowiedziB3A4A8_data();
    void odpowiedziB3A4A8();
    void blokKonfiguracji_data();
    void blokKonfiguracji();
    void potwierdzenieTrybu();
    void wynikRamki_data();
    void wynikRamki();
    void numerRadiowy();
    void raportZasiegu();
    void raportZasieguBezZnacznika();
};

namespace {

// Has the same type byte as numerTypu(70) but five other bytes behind it, so the two are different
// elements.
const QByteArray numerVom = bajty({70, 0x01, 0x32, 0x00, 0x10, 0x02});

QByteArray numerTypu(int typ)
{
    // The type is the first byte of the number and the rest is fixed. Two elements made for the
    // same type therefore share one number, which wszystkiePasujaceElementy relies on.
    return bajty({typ, 0xA0, 0x0C, 0x01, 0x02, 0x03});
}

ElementLinii* dodajElement(Kvt& k, const QByteArray& numer)
{
    LiniaDozorowa* l = k.listaLinii();
    // The first free position equals the current count. The count has to be raised afterwards,
    // since frames are matched only against entries below it. The returned pointer leads into the
    // list of k, so a test sees decoded data through it directly, as long as k exists.
    ElementLinii* e = l->element(l->liczbaElementow());
    for (int i = 0; i < 6; ++i)
        e->ustawNumerFabryczny(i, quint8(numer.at(i)));
    l->ustawLiczbeElementow(quint8(l->liczbaElementow() + 1));
    return e;
}

// Byte 13 of a state report is not read; the status bytes start at 14.
QByteArray ramkaStanu(const QByteArray& numer, const QByteArray& tresc)
{
    // Bytes 2 and 3 name the receiver, and 1, 5 is the tester. With the number and the unread byte
    // the head is 14 bytes long, so the frame length is 14 plus the length of tresc.
    QByteArray b = bajty({'3', 'B', 1, 5, 0, 0, 0x60});
    b.append(numer);
    b.append(char(0));
    b.append(tresc);
    return b;
}

QByteArray odpowiedzElementu(const QByteArray& numer, int kod, const QByteArray& tresc)
{
    // Same head as a state report, but with kind 0x40 and the answer code at byte 13. The payload
    // again starts at byte 14.
    QByteArray b = bajty({'3', 'B', 1, 5, 0, 0, 0x40});
    b.append(numer);
    b.append(char(kod));
    b.append(tresc);
    return b;
}

int parsuj(Kvt& k, const QByteArray& d)
{
    // Calls the decoder directly because its return code is wanted. The copy is exactly as long as
    // the frame, without the zero byte that a QByteArray keeps behind its data.
    const std::vector<quint8> kopia(d.cbegin(), d.cend());
    return k.parsujRamkeLinii(kopia.data(), int(kopia.size()));
}

// Element record byte n, 78 and above.
quint8 bajt(const ElementLinii* e, int n)
{
    // The state block starts at record byte 78, so bajt(e, 84) reads daneStanu()[6]. A smaller n
    // would index before the block.
    return e->daneStanu()[n - 78];
}

} // namespace

void TestKvtLinia::ramkaLiniiPodnosiFlagi()
{
    Kvt k(1);
    // Group '3' alone is not enough: with 'C' in place of 'B' the message raises neither flag.
    podajModulowi(k, bajty({'3', 'C', 1, 5, 0, 0, 0x40, 1, 2, 3, 4, 5, 6, 0x31}));
    QVERIFY(!k.nowaRamkaLinii());
    QVERIFY(!k.nowaRamkaLiniiElementu());
    // Even a frame for another receiver is a frame from the line.
    podajModulowi(k, bajty({'3', 'B', 1, 4, 0, 0, 0x40, 1, 2, 3, 4, 5, 6, 0x31}));
    QVERIFY(k.nowaRamkaLinii());
    QVERIFY(!k.nowaRamkaLinii());
    QVERIFY(k.nowaRamkaLiniiElementu());
    QVERIFY(!k.nowaRamkaLiniiElementu());
}

void TestKvtLinia::ramkiElementu()
{
    // Every answer and state report of an element counts for it, also one
    // that changes nothing and one whose answer code the decoder does not
    // know: a window learns from the count that its element answered.
    Kvt k(1);
    // The count is kept by number and not by list entry. Only the type 3 element is added here,
    // yet the frame from numerVom is counted as well.
    dodajElement(k, numerTypu(3));
    auto ile = [&k](const QByteArray& numer) {
        return k.ramkiElementu(reinterpret_cast<const quint8*>(numer.constData()));
    };
    QCOMPARE(ile(numerTypu(3)), 0u);
    // Two identical reports followed by an answer with code 0x83 make three, although the second
    // report brings nothing new.
    podajModulowi(k, ramkaStanu(numerTypu(3), bajty({0x00, 0x00})));
    podajModulowi(k, ramkaStanu(numerTypu(3), bajty({0x00, 0x00})));
    podajModulowi(k, odpowiedzElementu(numerTypu(3), 0x83, QByteArray()));
    QCOMPARE(ile(numerTypu(3)), 3u);
    // Another element, another receiver, a frame cut before the number: not ours.
    podajModulowi(k, ramkaStanu(numerVom, bajty({0x00, 0x00})));
    QByteArray inny = ramkaStanu(numerTypu(3), bajty({0x00, 0x00}));
    inny[3] = 4;
    podajModulowi(k, inny);
    // Twelve bytes end one short of the number's last byte at position 12, so the sender cannot be
    // identified and nothing is counted.
    podajModulowi(k, ramkaStanu(numerTypu(3), QByteArray()).left(12));
    QCOMPARE(ile(numerTypu(3)), 3u);
    QCOMPARE(ile(numerVom), 1u);
}

// A line frame the receive ring was cleared of before it was handed over
// (a window asked for the clear): the element answered, and an answer it
// owed must not be awaited any more, but what the frame said is not taken.
void TestKvtLinia::wyczyszczonaRamkaLiczySie()
{
    Kvt k(1);
    dodajElement(k, numerTypu(81));
    const QByteArray cisza = numerTypu(81);
    // One frame is decoded normally first, which gives a known state for the skipped frame to be
    // compared with.
    podajModulowi(k, ramkaStanu(cisza, bajty({0x00, 0x00})));
    // Hands the frame to the function for frames that were dropped before decoding, bypassing the
    // normal path.
    auto pomin = [&k](const QByteArray& d) {
        const std::vector<quint8> kopia(d.cbegin(), d.cend());
        pominietoRamkeModulu(&k, kopia.data(), int(kopia.size()));
    };
    pomin(ramkaStanu(cisza, bajty({0x80, 0x00})));
    RaportElementu r = k.raportElementu(reinterpret_cast<const quint8*>(cisza.constData()));
    // The skipped frame raises the count from 1 to 2, but ramkaStanu stays at 1 and stan1 at 0x00.
    // The 0x80 it carried is lost on purpose.
    QCOMPARE(r.ramki, 2u);
    QCOMPARE(r.ramkaStanu, 1u);
    QCOMPARE(r.stan1, quint8(0x00));
    // Another receiver's frame, a message and a frame cut before the number
    // count for nobody.
    QByteArray inny = ramkaStanu(cisza, bajty({0x80, 0x00}));
    inny[3] = 4;
    pomin(inny);
    pomin(bajty({'2', 0x60, 0, 'x'}));
    pomin(ramkaStanu(cisza, QByteArray()).left(12));
    QCOMPARE(k.raportElementu(reinterpret_cast<const quint8*>(cisza.constData())).ramki, 2u);
}

void TestKvtLinia::drugiBajtStanu_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("stan2");
    // A report of one status byte still carries one byte behind it.
    QTest::newRow("dlugosc 16") << bajty({0x81, 0x44}) << 0;
    QTest::newRow("dlugosc 17") << bajty({0x81, 0x44, 0x00}) << 0x44;
    QTest::newRow("dlugosc 15") << bajty({0x81}) << 0;
}

void TestKvtLinia::drugiBajtStanu()
{
    QFETCH(QByteArray, tresc);
    QFETCH(int, stan2);
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(3));
    // The old value 0x33 shows that a short report sets stan2 to 0 instead of leaving it alone.
    e->ustawStan2(0x33);
    podajModulowi(k, ramkaStanu(numerTypu(3), tresc));
    QCOMPARE(e->stan1(), quint8(0x81));
    QCOMPARE(e->stan2(), quint8(stan2));
    QCOMPARE(e->noweDane(), quint8(1));
    QCOMPARE(k.listaLinii()->zmienionyStan(), quint8(1));
}

void TestKvtLinia::wielokanalowyBezMaski()
{
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(67));
    // Bytes 80 to 87 are filled with 0xEE so that clearing them is visible. The report for type 67
    // sets all eight to 0, and the 0xFF at its end is stored in none of them.
    for (int n = 80; n <= 87; ++n)
        e->daneStanu()[n - 78] = 0xEE;
    podajModulowi(k, ramkaStanu(numerTypu(67), bajty({0x00, 0x00, 0xFF})));
    for (int n = 80; n <= 87; ++n)
        QCOMPARE(bajt(e, n), quint8(0));
    QCOMPARE(e->noweDane(), quint8(1));
}

void TestKvtLinia::wielokanalowyZMaska()
{
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerVom);
    for (int n = 80; n <= 87; ++n)
        e->daneStanu()[n - 78] = 0xEE;
    // After the two status bytes comes the mask 0x12, with bits 1 and 4 set. Only marked channels
    // send a byte, in rising order, so 0xA1 goes to record byte 81 and 0x0F to 84. The other six
    // channels become 0 rather than keeping 0xEE.
    podajModulowi(k, ramkaStanu(numerVom, bajty({0x01, 0x02, 0x12, 0xA1, 0x0F})));
    const quint8 oczekiwane[8] = {0, 0xA1, 0, 0, 0x0F, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(bajt(e, 80 + i), oczekiwane[i]);
    // This getter reads record byte 84, the same one as channel 4 in the loop above.
    QCOMPARE(e->stanRozszerzony4(), quint8(0x0F));
    QCOMPARE(e->stan1(), quint8(1));
    QCOMPARE(e->stan2(), quint8(2));
}

void TestKvtLinia::oznaczenieNowychDanych_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("stan1");
    QTest::addColumn<bool>("oznaczony");
    // Types 64, 65, 66 and 112 are marked by a report even when its values equal the stored ones.
    // Types 1 and 79 are marked only on a change, as the 0x80 row shows for type 1.
    QTest::newRow("typ 64 bez zmiany") << 64 << 0 << true;
    QTest::newRow("typ 65 bez zmiany") << 65 << 0 << true;
    QTest::newRow("typ 66 bez zmiany") << 66 << 0 << true;
    QTest::newRow("typ 112 bez zmiany") << 112 << 0 << true;
    QTest::newRow("typ 1 bez zmiany") << 1 << 0 << false;
    QTest::newRow("typ 1 zmiana") << 1 << 0x80 << true;
    QTest::newRow("typ 79 bez zmiany") << 79 << 0 << false;
}

void TestKvtLinia::oznaczenieNowychDanych()
{
    QFETCH(int, typ);
    QFETCH(int, stan1);
    QFETCH(bool, oznaczony);
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(typ));
    // A new element holds zeros and the second status byte is sent as 0, so stan1 alone decides
    // whether the report is a change.
    podajModulowi(k, ramkaStanu(numerTypu(typ), bajty({stan1, 0x00, 0x00})));
    QCOMPARE(e->noweDane(), quint8(oznaczony));
    QCOMPARE(k.listaLinii()->zmienionyStan(), quint8(oznaczony));
}

void TestKvtLinia::wszystkiePasujaceElementy()
{
    Kvt k(1);
    ElementLinii* a = dodajElement(k, numerTypu(3));
    // The element of another type stands between the two equal ones, so the search has to go on
    // past both the first match and a mismatch.
    ElementLinii* inny = dodajElement(k, numerTypu(4));
    ElementLinii* b = dodajElement(k, numerTypu(3));
    podajModulowi(k, ramkaStanu(numerTypu(3), bajty({0x80, 0x00})));
    QCOMPARE(a->stan1(), quint8(0x80));
    QCOMPARE(b->stan1(), quint8(0x80));
    QCOMPARE(inny->stan1(), quint8(0));
    // Answers follow the same rule as state reports: both entries with this number receive the
    // mode byte.
    podajModulowi(k, odpowiedzElementu(numerTypu(3), 0x88, bajty({0x42})));
    QCOMPARE(a->bajtTrybu(0), quint8(0x42));
    QCOMPARE(b->bajtTrybu(0), quint8(0x42));
}

void TestKvtLinia::tylkoElementyZListy()
{
    Kvt k(1);
    dodajElement(k, numerTypu(4));
    // An element past the count is not on the line, whatever its number.
    ElementLinii* zaLista = k.listaLinii()->element(1);
    for (int i = 0; i < 6; ++i)
        zaLista->ustawNumerFabryczny(i, quint8(numerTypu(3).at(i)));
    podajModulowi(k, ramkaStanu(numerTypu(3), bajty({0x80, 0x00})));
    QCOMPARE(zaLista->stan1(), quint8(0));
    QCOMPARE(k.listaLinii()->zmienionyStan(), quint8(0));
    // The answer's flags go up without a matching element.
    podajModulowi(k, odpowiedzElementu(numerTypu(70), 0xB0, QByteArray(8, '\x01')));
    QVERIFY(k.noweParametryElementu());
}

void TestKvtLinia::parametry_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("tresc");
    // Pairs of record byte and expected value.
    QTest::addColumn<QVector<int>>("bajtyElementu");
    QTest::addColumn<bool>("flaga");

    // Two bytes pack six values here. Each of the six differs between this row and the next, so a
    // value taken from a constant or never written is caught.
    QTest::newRow("64") << 64 << bajty({0xE0, 0x9C})
                        << QVector<int>{92, 1, 88, 3, 93, 0, 89, 3, 90, 1, 91, 1} << true;
    QTest::newRow("64 inne bity") << 64 << bajty({0x50, 0x08})
                                  << QVector<int>{92, 0, 88, 2, 93, 1, 89, 2, 90, 0, 91, 0} << true;
    // The first two payload bytes are skipped for this type, and the next four go to 92, 93, 90
    // and 91, in that order. Byte 88 must stay untouched.
    QTest::newRow("65") << 65 << bajty({9, 9, 0x11, 0x22, 0x33, 0x44})
                        << QVector<int>{92, 0x11, 93, 0x22, 90, 0x33, 91, 0x44, 88, 0} << true;
    // Bytes 88 and 89 come from the third and fourth payload bytes, and the last eight fill 102 to
    // 109. The pairs check the start, the middle and the end of that run.
    QTest::newRow("66") << 66 << bajty({9, 9, 0x11, 0x22, 1, 2, 3, 4, 5, 6, 7, 8})
                        << QVector<int>{88, 0x11, 89, 0x22, 102, 1, 105, 4, 109, 8} << true;
    for (int typ : {67, 70, 72, 75, 77}) {
        // The eight payload bytes split into two groups of four, for 102 to 105 and 94 to 97. The
        // zeros expected at 106 and 98 show that neither group runs on.
        QTest::addRow("%d", typ) << typ << bajty({1, 2, 3, 4, 5, 6, 7, 8})
                                 << QVector<int>{102, 1, 105, 4, 106, 0, 94, 5, 97, 8, 98, 0} << true;
    }
    // Type 73 puts all eight bytes into the block at 102 and type 74 puts them into the block at
    // 94, with no split.
    QTest::newRow("73") << 73 << bajty({1, 2, 3, 4, 5, 6, 7, 8})
                        << QVector<int>{102, 1, 109, 8, 94, 0} << true;
    QTest::newRow("74") << 74 << bajty({1, 2, 3, 4, 5, 6, 7, 8})
                        << QVector<int>{94, 1, 101, 8, 102, 0} << true;
    // Types 78 and 112 have two bytes in each block, so the second group already starts at the
    // third payload byte.
    QTest::newRow("78") << 78 << bajty({1, 2, 3, 4})
                        << QVector<int>{102, 1, 103, 2, 104, 0, 94, 3, 95, 4, 96, 0} << true;
    QTest::newRow("112") << 112 << bajty({1, 2, 3, 4})
                         << QVector<int>{102, 1, 103, 2, 94, 3, 95, 4} << true;
    // Types without parameters store nothing and raise no flag, although the frame itself still
    // counts as handled.
    QTest::newRow("3") << 3 << bajty({1, 2, 3, 4, 5, 6, 7, 8})
                       << QVector<int>{102, 0, 94, 0, 88, 0} << false;
    QTest::newRow("79") << 79 << bajty({1, 2, 3, 4, 5, 6, 7, 8})
                        << QVector<int>{102, 0, 94, 0} << false;
}

void TestKvtLinia::parametry()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, tresc);
    QFETCH(QVector<int>, bajtyElementu);
    QFETCH(bool, flaga);
    // Codes 0x30 and 0xB0 must decode alike. A fresh Kvt for each keeps the second pass from
    // succeeding on data left by the first.
    for (int kod : {0x30, 0xB0}) {
        Kvt k(1);
        ElementLinii* e = dodajElement(k, numerTypu(typ));
        QCOMPARE(parsuj(k, odpowiedzElementu(numerTypu(typ), kod, tresc)), int(Kvt::RamkaObsluzona));
        for (int i = 0; i < bajtyElementu.size(); i += 2)
            QCOMPARE(int(bajt(e, bajtyElementu[i])), bajtyElementu[i + 1]);
        QCOMPARE(k.noweParametryElementu(), flaga);
        // Parameters do not count as new element data.
        QCOMPARE(e->noweDane(), quint8(0));
        QVERIFY(!k.nowyOdczytZasiegu());
    }
}

void TestKvtLinia::parametryRadiowe()
{
    for (int typ : {22, 54}) {
        Kvt k(1);
        ElementLinii* e = dodajElement(k, numerTypu(typ));
        // 14 .. 21: -, as received, mode byte 0, CZ level, qrf, time, qrf24, RAV level.
        podajModulowi(k, odpowiedzElementu(numerTypu(typ), 0x30, bajty({0xEE, 0x5A, 3, 2, 0x61, 0x1E, 0x62, 1})));
        const DaneZasieguPelne* p = k.odczytZasieguPelny();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p->element.daneNumeru()), 6), numerTypu(typ));
        // The stored order differs from the received one. Byte 21 (value 1) moves up to dane[4],
        // 0x61 and 0x62 follow it, and 0x1E goes last. The 0xEE from byte 14 appears nowhere, and
        // dane[0] is 0x30.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p->dane), 8),
                 bajty({0x30, 0x5A, 3, 2, 1, 0x61, 0x62, 0x1E}));
        // For these types the answer counts as a range reading and not as element parameters, and
        // the element's own record stays as it was.
        QVERIFY(k.nowyOdczytZasiegu());
        QVERIFY(!k.noweParametryElementu());
        QCOMPARE(bajt(e, 102), quint8(0));
    }
}

void TestKvtLinia::odpowiedziB3A4A8_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QVector<int>>("bajtyElementu");
    QTest::addColumn<bool>("flagaB3");
    QTest::addColumn<bool>("flagaA4A8");

    QTest::newRow("B3 typ 64") << 64 << 0xB3 << bajty({0, 0, 0xCC})
                               << QVector<int>{93, 1, 92, 1, 88, 3} << true << false;
    // 0x40 has only bit 6 set and only byte 92 becomes 1, so that bit is the source of 92. The row
    // above sets further bits, which reach 93 and 88.
    QTest::newRow("33 typ 64") << 64 << 0x33 << bajty({0, 0, 0x40})
                               << QVector<int>{93, 0, 92, 1, 88, 0} << true << false;
    // The flag goes up for type 65 as well, but its record is left alone even with all bits set.
    QTest::newRow("33 typ 65") << 65 << 0x33 << bajty({0, 0, 0xFF})
                               << QVector<int>{93, 0, 92, 0, 88, 0} << true << false;
    QTest::newRow("A4 typ 65") << 65 << 0xA4 << bajty({0x05, 0x07})
                               << QVector<int>{92, 5, 90, 7} << false << true;
    // Unlike the 0x33 and 0xB3 answers, an A4 from a type that does not use it raises no flag
    // either. The A8 row for type 65 checks the same.
    QTest::newRow("A4 typ 64") << 64 << 0xA4 << bajty({0x05, 0x07})
                               << QVector<int>{92, 0, 90, 0} << false << false;
    // Byte 84 is the one that channel 4 of a masked state report also writes.
    QTest::newRow("A8 typ 70") << 70 << 0xA8 << bajty({0x0A})
                               << QVector<int>{84, 0x0A} << false << true;
    QTest::newRow("A8 typ 112") << 112 << 0xA8 << bajty({0x0B})
                                << QVector<int>{84, 0x0B} << false << true;
    QTest::newRow("A8 typ 65") << 65 << 0xA8 << bajty({0x0A})
                               << QVector<int>{84, 0} << false << false;
}

void TestKvtLinia::odpowiedziB3A4A8()
{
    QFETCH(int, typ);
    QFETCH(int, kod);
    QFETCH(QByteArray, tresc);
    QFETCH(QVector<int>, bajtyElementu);
    QFETCH(bool, flagaB3);
    QFETCH(bool, flagaA4A8);
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(typ));
    podajModulowi(k, odpowiedzElementu(numerTypu(typ), kod, tresc));
    for (int i = 0; i < bajtyElementu.size(); i += 2)
        QCOMPARE(int(bajt(e, bajtyElementu[i])), bajtyElementu[i + 1]);
    QCOMPARE(k.noweDaneB3(), flagaB3);
    QCOMPARE(k.noweDaneA4A8(), flagaA4A8);
    // These answers must not be mistaken for the parameter answers 0x30 and 0xB0.
    QVERIFY(!k.noweParametryElementu());
    QCOMPARE(k.flagiOdpowiedziElementu()[0], quint8(0));
}

void TestKvtLinia::blokKonfiguracji_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("odBajtu");
    QTest::addColumn<QByteArray>("trybPo");

    const QByteArray blok = bajty({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19});
    // The first payload byte is the channel and the nine behind it go to mode byte channel * 9.
    // Channel 7 starts at 7 * 9 = 63 and ends at 71, the last of the 72 mode bytes.
    QTest::newRow("typ 70 kanal 7") << 70 << QByteArray(1, '\x07') + blok << 63 << blok;
    QTest::newRow("typ 70 kanal 0") << 70 << QByteArray(1, '\x00') + blok << 0 << blok;
    QTest::newRow("typ 112 kanal 3") << 112 << QByteArray(1, '\x03') + blok << 27 << blok;
    // Channel 8 would start at byte 72, past the end of the table, so all 72 bytes must keep their
    // old value. The answer still marks the element and raises the read event.
    QTest::newRow("typ 70 kanal 8") << 70 << QByteArray(1, '\x08') + blok << 0 << QByteArray(72, '\xAA');
    // For type 3 there is no channel byte: the first payload byte is mode byte 0, and the byte
    // after it stays unchanged.
    QTest::newRow("typ 3") << 3 << bajty({0x42}) << 0 << bajty({0x42, 0xAA});
}

void TestKvtLinia::blokKonfiguracji()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, tresc);
    QFETCH(int, odBajtu);
    QFETCH(QByteArray, trybPo);
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(typ));
    // The fill value 0xAA occurs in none of the blocks, so it separates written bytes from
    // untouched ones.
    std::fill_n(e->daneTrybu(), 72, quint8(0xAA));
    podajModulowi(k, odpowiedzElementu(numerTypu(typ), 0x88, tresc));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e->daneTrybu()) + odBajtu, trybPo.size()), trybPo);
    // Looks at the byte just before the block to catch a start that is one too low. A block at 0
    // has no byte before it.
    if (odBajtu > 0)
        QCOMPARE(e->bajtTrybu(odBajtu - 1), quint8(0xAA));
    QCOMPARE(e->noweDane(), quint8(1));
    QVERIFY(k.odczytWeWy());
    // The type is cleared by reading it, and 0 means that no further answer is waiting.
    QCOMPARE(k.typElementuWeWy(), quint8(typ));
    QCOMPARE(k.typElementuWeWy(), quint8(0));
}

void TestKvtLinia::potwierdzenieTrybu()
{
    Kvt k(1);
    // No element needed: the acknowledgement is an event of the answer alone.
    QCOMPARE(parsuj(k, odpowiedzElementu(numerTypu(70), 0x87, QByteArray())), int(Kvt::RamkaObsluzona));
    QVERIFY(k.potwierdzenieTrybu());
    QVERIFY(!k.potwierdzenieTrybu());
    // An 0x88 answer from an element not on the line still names its type.
    podajModulowi(k, odpowiedzElementu(numerTypu(3), 0x88, bajty({0x42})));
    QCOMPARE(k.typElementuWeWy(), quint8(3));
    QCOMPARE(k.typElementuWeWy(), quint8(0));

    // A late answer and the answer to the command sent again in its place,
    // both in before the window looks: each is taken on a look of its own.
    // Beyond two, answers nobody took are not kept.
    for (int n = 0; n < 3; ++n) {
        podajModulowi(k, odpowiedzElementu(numerTypu(70), 0x87, QByteArray()));
        // The payload is channel 0 followed by its nine bytes. Three rounds are sent, one more
        // than is kept.
        podajModulowi(k, odpowiedzElementu(numerTypu(70), 0x88, bajty({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})));
    }
    for (int n = 0; n < 2; ++n) {
        // Acknowledgements and element types are counted separately, so each round takes one of
        // both. After two rounds both are used up, although three of each had arrived.
        QVERIFY(k.potwierdzenieTrybu());
        QCOMPARE(k.typElementuWeWy(), quint8(70));
    }
    QVERIFY(!k.potwierdzenieTrybu());
    QCOMPARE(k.typElementuWeWy(), quint8(0));
}

void TestKvtLinia::wynikRamki_data()
{
    QTest::addColumn<QByteArray>("ramka");
    QTest::addColumn<int>("wynik");
    // Codes 0x31 and 0xB1 are known but change nothing, while 0x99 is reported as an unknown
    // answer.
    QTest::newRow("31") << odpowiedzElementu(numerTypu(3), 0x31, QByteArray()) << int(Kvt::RamkaObsluzona);
    QTest::newRow("B1") << odpowiedzElementu(numerTypu(3), 0xB1, bajty({1, 2})) << int(Kvt::RamkaObsluzona);
    QTest::newRow("99") << odpowiedzElementu(numerTypu(3), 0x99, QByteArray()) << int(Kvt::RamkaNieznanaOdpowiedz);
    QByteArray innyOdbiorca = odpowiedzElementu(numerTypu(3), 0x31, QByteArray());
    // Both receiver bytes have to match. This row changes byte 3 and the next one byte 2, and each
    // alone is enough to turn the frame away.
    innyOdbiorca[3] = 4;
    QTest::newRow("dane[3] = 4") << innyOdbiorca << int(Kvt::RamkaNieDlaTestera);
    QByteArray innyOdbiorca2 = odpowiedzElementu(numerTypu(3), 0x31, QByteArray());
    innyOdbiorca2[2] = 2;
    QTest::newRow("dane[2] = 2") << innyOdbiorca2 << int(Kvt::RamkaNieDlaTestera);
    QByteArray innyRodzaj = odpowiedzElementu(numerTypu(3), 0x31, QByteArray());
    innyRodzaj[6] = 0x20;
    QTest::newRow("rodzaj 20") << innyRodzaj << int(Kvt::RamkaNieDlaTestera);
    // A range report needs 0x31, the character '1', at byte 8. With 0x32 there it is still
    // returned as handled, but it raises neither the reading nor the error event.
    QTest::newRow("raport bez '1'") << bajty({'3', 'B', 1, 5, 0, 0, 0x00, 0, 0x32, 0x20})
                                    << int(Kvt::RamkaObsluzona);
}

void TestKvtLinia::wynikRamki()
{
    QFETCH(QByteArray, ramka);
    QFETCH(int, wynik);
    Kvt k(1);
    ElementLinii* e = dodajElement(k, numerTypu(3));
    QCOMPARE(parsuj(k, ramka), wynik);
    // None of the rows may leave a trace, whatever the return code: the element stays unmarked and
    // no event is pending.
    QCOMPARE(e->noweDane(), quint8(0));
    QCOMPARE(e->bajtTrybu(0), quint8(0));
    QVERIFY(!k.noweParametryElementu());
    QVERIFY(!k.nowyOdczytZasiegu());
    QVERIFY(!k.bladOdczytuZasiegu());
    QVERIFY(!k.odczytWeWy());
}

void TestKvtLinia::numerRadiowy()
{
    for (int kod : {0xB6, 0xB7}) {
        Kvt k(1);
        // The first payload byte is the slot number, counted from 1, and the next six are the
        // number stored there. Slot 3 is therefore element(2).
        podajModulowi(k, odpowiedzElementu(numerTypu(16), kod, bajty({3, 22, 0, 30, 0, 0, 0x11})));
        const LiniaDozorowa* l = k.listaRadiowaOdczyt();
        QCOMPARE(l->odebranyNumer(), quint32(3));
        // Which command it answers: the windows that read and write slots tell theirs apart by it.
        QCOMPARE(l->odebranyRozkaz(), quint8(kod));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(l->element(2)->daneNumeru()), 6),
                 bajty({22, 0, 30, 0, 0, 0x11}));
        // The neighbouring slot stays empty, and so does listaRadiowa: the answer fills only the
        // list of slots that were read.
        QCOMPARE(l->element(1)->numerFabryczny(0), quint8(0));
        QCOMPARE(k.listaRadiowa()->element(2)->numerFabryczny(0), quint8(0));
    }
}

void TestKvtLinia::raportZasiegu()
{
    Kvt k(1);
    // The status is at byte 9, the reported element's number at 10 to 15 and its eight radio state
    // bytes at 16 to 23. One more byte, 0x35, follows them.
    QByteArray r = bajty({'3', 'B', 1, 5, 0, 0, 0x00, 0, 0x31, 0x20, 22, 0, 30, 0, 0, 0x11});
    r.append(bajty({0x92, 0x0B, 3, 4, 5, 6, 7, 8, 0x35}));
    podajModulowi(k, r);
    const DaneZasiegu* z = k.odczytZasiegu();
    QCOMPARE(z->status, quint8(0x20));
    QCOMPARE(z->znacznik(), quint8(0x20));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(z->element.daneNumeru()), 6), bajty({22, 0, 30, 0, 0, 0x11}));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(z->stanRadiowy), 8), bajty({0x92, 0x0B, 3, 4, 5, 6, 7, 8}));
    // Compares addresses: for this report stan() returns the stanRadiowy array itself, not a copy.
    QCOMPARE(z->stan(), z->stanRadiowy);
    QCOMPARE(z->kanal, quint8(5));
    QCOMPARE(z->poziomRav, quint8(3));
    QVERIFY(k.nowyOdczytZasiegu());
    QVERIFY(!k.bladOdczytuZasiegu());
}

void TestKvtLinia::raportZasieguBezZnacznika()
{
    Kvt k(1);
    // The same report with status 0x21 instead of 0x20. It raises the error event in place of the
    // reading event.
    QByteArray r = bajty({'3', 'B', 1, 5, 0, 0, 0x00, 0, 0x31, 0x21, 22, 0, 30, 0, 0, 0x11});
    r.append(bajty({0x92, 0x0B, 3, 4, 5, 6, 7, 8, 0x35}));
    podajModulowi(k, r);
    QVERIFY(k.bladOdczytuZasiegu());
    QVERIFY(!k.bladOdczytuZasiegu());
    QVERIFY(!k.nowyOdczytZasiegu());
    // A refused report stores nothing, so the status and the number keep their initial zeros and
    // an earlier reading would not be mixed with parts of this one.
    QCOMPARE(k.odczytZasiegu()->status, quint8(0));
    QCOMPARE(k.odczytZasiegu()->element.numerFabryczny(0), quint8(0));
}

QTEST_GUILESS_MAIN(TestKvtLinia)
#include "test_kvtlinia.moc"
