/*
 * Drives the frame ring and the text ring through one small interface and checks the index rules
 * they share: where an entry lands, when the ring reads as empty, how it wraps and what an
 * overwrite hides. Each numbered entry is packed into the ring's own format on push and rebuilt
 * and cross-checked on pop, so a mixed or damaged entry comes back as -1. The data-driven cases
 * build a new ring per row, because the expected slot numbers count from a ring's initial state.
 * Two further tests use the buffers directly, for outputs on an empty ring and for cutting
 * over-long blocks.
 */
#include <QtTest>

#include <memory>

#include "link/bufory.h"

namespace {

// Both rings follow the same index rules; the tests drive them through this
// seam with entries that carry a number, so order and overwrites show.
class Pierscien
{
public:
    // Virtual because utworz hands the rings out as unique_ptr to this base, which deletes them
    // through it.
    virtual ~Pierscien() = default;
    virtual void dodaj(int numer) = 0;
    // Slot number, 0 when empty; *numer is the entry's number.
    virtual int pobierz(int* numer) = 0;
    virtual void wyczysc() = 0;
};

// Received frames, or frames to send with their source (the entry's number
// negated, so that it cannot pass for the frame's own bytes).
class PierscienRamek : public Pierscien
{
public:
    explicit PierscienRamek(bool wysylane)
        : m_wysylane(wysylane)
    {
    }
    void dodaj(int numer) override
    {
        // The number goes in high byte first and the data block holds the low two bytes of its
        // complement. For 5000 (0x1388) the frame is 00 00 13 88, the data EC 77 and the source
        // -5000.
        const quint8 r[4] = {quint8(numer >> 24), quint8(numer >> 16), quint8(numer >> 8), quint8(numer)};
        const quint8 d[2] = {quint8(~numer >> 8), quint8(~numer)};
        if (m_wysylane)
            m_bufor->dodajWysylana(r, 4, d, 2, -numer);
        else
            m_bufor->dodajOdebrana(r, 4, d, 2);
    }
    int pobierz(int* numer) override
    {
        // One byte more than a slot, for the 0 that a pop writes after the block.
        quint8 r[BuforRamek::rozmiarSlotu + 1];
        quint8 d[BuforRamek::rozmiarSlotu + 1];
        // Start values that fail the checks below if a pop reports a slot but leaves them unset; a
        // pushed source is zero or negative, so 1 cannot match.
        int n = -1;
        int m = -1;
        int zrodlo = 1;
        const int slot = m_wysylane ? m_bufor->pobierzWysylana(r, &n, d, &m, &zrodlo)
                                    : m_bufor->pobierzOdebrana(r, &n, d, &m);
        if (slot == 0)
            return 0;
        *numer = (r[0] << 24) | (r[1] << 16) | (r[2] << 8) | r[3];
        // The data block and the source travel with their own frame.
        if (n != 4 || m != 2 || d[0] != quint8(~*numer >> 8) || d[1] != quint8(~*numer))
            *numer = -1;
        // Only the sending pair carries a source; for received frames zrodlo keeps its start value
        // and is not compared.
        if (m_wysylane && zrodlo != -*numer)
            *numer = -1;
        return slot;
    }
    void wyczysc() override { m_bufor->wyczysc(); }

private:
    bool m_wysylane;
    std::unique_ptr<BuforRamek> m_bufor{new BuforRamek};
};

class PierscienTekstow : public Pierscien
{
public:
    void dodaj(int numer) override
    {
        const QString t = QString::number(numer);
        // The prefixes make the four texts of an entry differ, so swapped fields show as well as
        // fields from another entry.
        m_bufor->dodaj("a" + t, "b" + t, "c" + t, "d" + t);
    }
    int pobierz(int* numer) override
    {
        QString a, b, c, d;
        const int slot = m_bufor->pobierz(&a, &b, &c, &d);
        if (slot == 0)
            return 0;
        // The number is taken from the first text and the other three must agree with it: a77,
        // b77, c77, d77 give 77, while any mismatch gives -1.
        const QString t = a.mid(1);
        *numer = a == "a" + t && b == "b" + t && c == "c" + t && d == "d" + t ? t.toInt() : -1;
        return slot;
    }
    void wyczysc() override { m_bufor->wyczysc(); }

private:
    std::unique_ptr<BuforTekstow> m_bufor{new BuforTekstow};
};

std::unique_ptr<Pierscien> utworz(const QString& rodzaj)
{
    if (rodzaj == "ramki" || rodzaj == "wysylane")
        return std::unique_ptr<Pierscien>(new PierscienRamek(rodzaj == "wysylane"));
    // Any other name, "teksty" among them, gets the text ring.
    return std::unique_ptr<Pierscien>(new PierscienTekstow);
}

void kolumnaRodzaju()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("ramki") << "ramki";
    QTest::newRow("wysylane") << "wysylane";
    QTest::newRow("teksty") << "teksty";
}

// Moves both indices to slot r through the public operations only.
void ustawIndeksy(Pierscien& p, int r)
{
    int numer = 0;
    // Needs a new ring: the first pair uses slot 1, so r pairs leave both indices at r and the
    // ring empty.
    for (int i = 0; i < r; ++i) {
        p.dodaj(i);
        p.pobierz(&numer);
    }
}

// Slots run from 1 to this number in both rings; 0 is kept free to mean empty.
const int ostatniSlot = 4191;

} // namespace

// Qt Test pairs each test with the _data function of the same name and runs it once per row.
class TestBufory : public QObject
{
    Q_OBJECT

private slots:
    void pojedynczyWpis_data() { kolumnaRodzaju(); }
    void pojedynczyWpis();
    void pelneKolo_data() { kolumnaRodzaju(); }
    void pelneKolo();
    void zawiniecieZOstatniegoSlotu_data() { kolumnaRodzaju(); }
    void zawiniecieZOstatniegoSlotu();
    void zapisNaIndeksOdczytu_data();
    void zapisNaIndeksOdczytu();
    void nadpisanieOdPustego_data() { kolumnaRodzaju(); }
    void nadpisanieOdPustego();
    void wyczyscPorzucaWpisy_data() { kolumnaRodzaju(); }
    void wyczyscPorzucaWpisy();
    void pustyZostawiaWyjscia();
    void blokiPrzycieteDoSlotu_data();
    void blokiPrzycieteDoSlotu();
};

void TestBufory::pojedynczyWpis()
{
    QFETCH(QString, rodzaj);
    auto p = utworz(rodzaj);
    int numer = -1;
    QCOMPARE(p->pobierz(&numer), 0);
    p->dodaj(77);
    QCOMPARE(p->pobierz(&numer), 1);
    QCOMPARE(numer, 77);
    QCOMPARE(p->pobierz(&numer), 0);
}

void TestBufory::pelneKolo()
{
    QFETCH(QString, rodzaj);
    auto p = utworz(rodzaj);
    // In a new ring the read index stands before slot 1, so a full turn of 4191 entries stays
    // readable. Once the indices have moved, the same number of pushes reads as empty, as
    // zapisNaIndeksOdczytu shows.
    for (int i = 1; i <= ostatniSlot; ++i)
        p->dodaj(i);
    int numer = 0;
    for (int i = 1; i <= ostatniSlot; ++i) {
        QCOMPARE(p->pobierz(&numer), i);
        QCOMPARE(numer, i);
    }
    QCOMPARE(p->pobierz(&numer), 0);
}

void TestBufory::zawiniecieZOstatniegoSlotu()
{
    QFETCH(QString, rodzaj);
    auto p = utworz(rodzaj);
    ustawIndeksy(*p, ostatniSlot);
    // With both indices at 4191 the next push must go to slot 1, passing over 0.
    p->dodaj(5000);
    int numer = 0;
    QCOMPARE(p->pobierz(&numer), 1);
    QCOMPARE(numer, 5000);
    QCOMPARE(p->pobierz(&numer), 0);
}

void TestBufory::zapisNaIndeksOdczytu_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("r");
    for (const char* rodzaj : {"ramki", "wysylane", "teksty"}) {
        for (int r : {1, 2000, ostatniSlot})
            QTest::addRow("%s, r = %d", rodzaj, r) << rodzaj << r;
    }
}

// A push that catches up with the read index hides every unread entry; the
// next push makes only itself readable.
void TestBufory::zapisNaIndeksOdczytu()
{
    QFETCH(QString, rodzaj);
    QFETCH(int, r);
    auto p = utworz(rodzaj);
    ustawIndeksy(*p, r);
    // A full turn from r ends on r again: for r = 2000 the pushes fill 2001 to 4191, then 1 to
    // 2000. Equal indices mean empty, so all 4191 entries are out of reach.
    for (int i = 0; i < ostatniSlot; ++i)
        p->dodaj(10000 + i);
    int numer = 0;
    QCOMPARE(p->pobierz(&numer), 0);
    p->dodaj(20000);
    // The slot after r, wrapping at the end: 1 gives 2, 2000 gives 2001 and 4191 gives 1.
    QCOMPARE(p->pobierz(&numer), r % ostatniSlot + 1);
    QCOMPARE(numer, 20000);
    QCOMPARE(p->pobierz(&numer), 0);
}

void TestBufory::nadpisanieOdPustego()
{
    QFETCH(QString, rodzaj);
    auto p = utworz(rodzaj);
    // One push more than a turn: number 4192 overwrites slot 1 and leaves the write index there.
    // The first pop moves the read index to 1 as well, so that entry is the only one readable.
    for (int i = 1; i <= ostatniSlot + 1; ++i)
        p->dodaj(i);
    int numer = 0;
    QCOMPARE(p->pobierz(&numer), 1);
    QCOMPARE(numer, ostatniSlot + 1);
    QCOMPARE(p->pobierz(&numer), 0);
}

void TestBufory::wyczyscPorzucaWpisy()
{
    QFETCH(QString, rodzaj);
    auto p = utworz(rodzaj);
    p->dodaj(1);
    p->dodaj(2);
    int numer = 0;
    QCOMPARE(p->pobierz(&numer), 1);
    // Drops the unread entry 2 and also restarts the numbering: the next push lands in slot 1, not
    // 3.
    p->wyczysc();
    QCOMPARE(p->pobierz(&numer), 0);
    p->dodaj(3);
    QCOMPARE(p->pobierz(&numer), 1);
    QCOMPARE(numer, 3);
}

// A pop from an empty ring returns 0 and must leave the caller's buffers, lengths and texts as
// they were; the marker values show any write.
void TestBufory::pustyZostawiaWyjscia()
{
    std::unique_ptr<BuforRamek> ramki(new BuforRamek);
    quint8 r[2] = {0xEE, 0xEE};
    quint8 d[2] = {0xEE, 0xEE};
    int n = -7;
    int m = -7;
    QCOMPARE(ramki->pobierzWysylana(r, &n, d, &m), 0);
    QCOMPARE(r[0], quint8(0xEE));
    QCOMPARE(d[0], quint8(0xEE));
    QCOMPARE(n, -7);
    QCOMPARE(m, -7);

    BuforTekstow teksty;
    QString a = "x", b = "x", c = "x", e = "x";
    QCOMPARE(teksty.pobierz(&a, &b, &c, &e), 0);
    QCOMPARE(a + b + c + e, QString("xxxx"));
}

void TestBufory::blokiPrzycieteDoSlotu_data()
{
    QTest::addColumn<bool>("wysylana");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("kept");
    // A block over 2192 bytes keeps its first 2192; one of exactly that length stays whole, and an
    // empty one yields just the closing 0.
    QTest::newRow("odebrana 3000") << false << 3000 << 2192;
    QTest::newRow("wysylana 3000") << true << 3000 << 2192;
    QTest::newRow("wysylana na styk") << true << 2192 << 2192;
    QTest::newRow("wysylana krotka") << true << 19 << 19;
    QTest::newRow("wysylana pusta") << true << 0 << 0;
}

// Each popped block is followed by one 0 byte and never runs past
// rozmiarSlotu + 1 bytes of the caller's buffer, whatever was pushed.
void TestBufory::blokiPrzycieteDoSlotu()
{
    QFETCH(bool, wysylana);
    QFETCH(int, n);
    QFETCH(int, kept);
    QByteArray ramka(n, '\0');
    QByteArray dane(n, '\0');
    // Frame bytes run from 1 to 200 and data bytes from 2 to 201, so none equals the closing 0 or
    // the 0xEE filler, and the two blocks differ at every position.
    for (int i = 0; i < n; ++i) {
        ramka[i] = char(1 + i % 200);
        dane[i] = char(2 + i % 200);
    }
    const auto* r = reinterpret_cast<const quint8*>(ramka.constData());
    const auto* d = reinterpret_cast<const quint8*>(dane.constData());
    std::unique_ptr<BuforRamek> bufor(new BuforRamek);
    // A neighbour entry after the long one must come out intact.
    const quint8 sasiad[3] = {0xAA, 0xBB, 0xCC};
    if (wysylana) {
        bufor->dodajWysylana(r, n, d, n);
        bufor->dodajWysylana(sasiad, 3, sasiad, 3);
    } else {
        bufor->dodajOdebrana(r, n, d, n);
        bufor->dodajOdebrana(sasiad, 3, sasiad, 3);
    }

    // The 16 spare bytes past the largest permitted write keep their filler unless a pop runs too
    // far.
    const int zapas = BuforRamek::rozmiarSlotu + 1 + 16;
    QByteArray wyjR(zapas, char(0xEE));
    QByteArray wyjD(zapas, char(0xEE));
    auto* wr = reinterpret_cast<quint8*>(wyjR.data());
    auto* wd = reinterpret_cast<quint8*>(wyjD.data());
    int dn = -1;
    int dm = -1;
    QCOMPARE(wysylana ? bufor->pobierzWysylana(wr, &dn, wd, &dm) : bufor->pobierzOdebrana(wr, &dn, wd, &dm), 1);
    QCOMPARE(dn, kept);
    QCOMPARE(dm, kept);
    QCOMPARE(wyjR.left(kept), ramka.left(kept));
    QCOMPARE(wyjD.left(kept), dane.left(kept));
    QCOMPARE(wyjR.at(kept), '\0');
    QCOMPARE(wyjD.at(kept), '\0');
    // Must come before the next pop, which reuses the buffer. With 19 bytes kept, byte 19 is the
    // closing 0 and everything from byte 20 on is still filler.
    QCOMPARE(wyjR.mid(kept + 1), QByteArray(zapas - kept - 1, char(0xEE)));

    // Used after dodajWysylana too: both kinds of pop take from the same slots and read index.
    QCOMPARE(bufor->pobierzOdebrana(wr, &dn, wd, &dm), 2);
    QCOMPARE(dn, 3);
    QCOMPARE(wr[0], quint8(0xAA));
    // Where the first frame was long enough it left a 4 here, so the 0 shows that the short block
    // got its own closing byte.
    QCOMPARE(wr[3], quint8(0));
}

QTEST_GUILESS_MAIN(TestBufory)
#include "test_bufory.moc"
