/*
 * Exercises KodekRamek in both directions: encoding a header and data into a frame, and collecting
 * received bytes until a frame is complete. A codec keeps a receive buffer, at most one ready
 * frame and an error log, and the tests follow how each call changes them. Received bytes go in
 * through odbierz(); a ready frame is read with dane() or ramka() and must be freed with
 * zwolnijRamke() before the next one is accepted. Calling odbierz() with no bytes makes the codec
 * look again at what it has buffered. The helpers below build the frames and copy the results out.
 */
#include <QtTest>

#include <ctime>
#include <memory>
#include <vector>

#include "link/kodekramek.h"

using Bajty = std::vector<quint8>;
// QtTest stores table columns as QVariant, so the vector has to be a known metatype before
// addColumn and QFETCH can use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Bajty)

namespace {

// The program's status request to the tester number 1, as it goes on the wire.
const Bajty zapytanie = {0x02, 0x00, 0x11, 0x01, 0x12, 0x14, 0x01, 0x01, 0x45, 0x10, 0x01,
                         0x10, 0x01, 0x30, 0x21, 0x00, 0x00, 0xF2, 0x03};

NaglowekRamki naglowekZapytania(quint8 sterowanie = 0x10, quint8 sekwencja = 1)
{
    NaglowekRamki n;
    n.nadawca = 0x01121401;
    n.odbiorca = 0x01451001;
    n.sterowanie = sterowanie;
    n.sekwencja = sekwencja;
    return n;
}

Bajty ramka(const Bajty& dane, quint8 sterowanie = 0x10, quint8 sekwencja = 1)
{
    // The codec overwrites bit 0 of the control byte with its own channel bit, so it is built with
    // the bit the caller asked for. Otherwise a control byte of 0x11 would leave as 0x10.
    const KodekRamek kodek(sterowanie & 1);
    Bajty wynik(dane.size() + KodekRamek::narzutRamki);
    const int n = kodek.koduj(naglowekZapytania(sterowanie, sekwencja), int(dane.size()), dane.data(),
                              wynik.data(), int(wynik.size()));
    // Shrinks the buffer to the reported length; a refused encoding reports 0 and yields an empty
    // vector.
    wynik.resize(std::size_t(n));
    return wynik;
}

Bajty ciag(std::size_t n, int od = 0)
{
    Bajty b(n);
    // Values wrap at 256, so a long block repeats the sequence 0 to 255, shifted by the start
    // value.
    for (std::size_t i = 0; i < n; ++i)
        b[i] = quint8(od + int(i));
    return b;
}

Bajty polacz(Bajty a, const Bajty& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int podaj(KodekRamek& k, const Bajty& b)
{
    return k.odbierz(int(b.size()), b.data());
}

Bajty daneRamki(const KodekRamek& k)
{
    Bajty d(KodekRamek::najwiecejDanych);
    // The buffer is first as large as the largest data block, then cut to the number of bytes
    // copied. Without a ready frame that number is 0 and the result is empty.
    d.resize(std::size_t(k.dane(d.data(), int(d.size()))));
    return d;
}

Bajty ramkaGotowa(const KodekRamek& k)
{
    return Bajty(k.ramka(), k.ramka() + k.dlugoscRamki());
}

} // namespace

class TestKodekRamek : public QObject
{
    Q_OBJECT

private slots:
    void zapytanieBajtWBajt();
    void bitKanaluWKodowaniu();
    void kodowanieGranic_data();
    void kodowanieGranic();
    void najdluzszaRamka();
    void podzielonaRamka_data();
    void podzielonaRamka();
    void dwieRamkiWJednymOdczycie();
    void bledy_data();
    void bledy();
    void bladPowtarzaSieDoResetu();
    void ramkaNieZwolniona();
    void granicaBufora();
    void daneNieWychodzaPozaCel();
    void logBledowPrzesuwaSie_data();
    void logBledowPrzesuwaSie();
};

void TestKodekRamek::zapytanieBajtWBajt()
{
    const KodekRamek nadajnik(0);
    const Bajty dane = {0x30, 0x21, 0x00};
    // The filler 0xEE marks untouched bytes, so a write past the 19 bytes of the frame would show
    // at index 19.
    Bajty wyjscie(64, 0xEE);
    QCOMPARE(nadajnik.koduj(naglowekZapytania(), 3, dane.data(), wyjscie.data(), int(wyjscie.size())), 19);
    QCOMPARE(Bajty(wyjscie.begin(), wyjscie.begin() + 19), zapytanie);
    QCOMPARE(wyjscie[19], quint8(0xEE));

    KodekRamek odbiornik(0);
    QCOMPARE(odbiornik.wersjaNadawcy(), quint8(0));
    QCOMPARE(podaj(odbiornik, zapytanie), 0);
    QVERIFY(odbiornik.czyRamkaGotowa());
    QCOMPARE(daneRamki(odbiornik), dane);
    // The version is the third byte of the sender address: 0x14 in 01 12 14 01. Before the first
    // frame it reads 0.
    QCOMPARE(odbiornik.wersjaNadawcy(), quint8(0x14));
    QCOMPARE(ramkaGotowa(odbiornik), zapytanie);
    QCOMPARE(odbiornik.liczbaOdebranych(), 0);
    QCOMPARE(odbiornik.liczbaBledow(), 0);
}

// Bit 0 of the control byte is the codec's own; the other bits pass through.
void TestKodekRamek::bitKanaluWKodowaniu()
{
    const Bajty dane = {0x01};
    quint8 wyjscie[17];
    // One data byte and 16 bytes of overhead fill this array exactly. Bit 0 is set in 0xF0 to give
    // 0xF1, and cleared in 0xFF to give 0xFE by the codec for channel 0.
    QCOMPARE(KodekRamek(1).koduj(naglowekZapytania(0xF0), 1, dane.data(), wyjscie, 17), 17);
    QCOMPARE(wyjscie[11], quint8(0xF1));
    QCOMPARE(KodekRamek(0).koduj(naglowekZapytania(0xFF), 1, dane.data(), wyjscie, 17), 17);
    QCOMPARE(wyjscie[11], quint8(0xFE));
}

void TestKodekRamek::kodowanieGranic_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pojemnosc");
    QTest::addColumn<int>("wynik");
    // An accepted call returns n + 16. The largest block gives 8194 + 16 = 8210, while three bytes
    // need 19 and are refused with 0 when there is room for 18.
    QTest::newRow("bez danych") << 0 << 16 << 16;
    QTest::newRow("najwiecej danych") << 8194 << 8210 << 8210;
    QTest::newRow("o bajt za duzo danych") << 8195 << 9000 << 0;
    QTest::newRow("ujemna liczba") << -1 << 9000 << 0;
    QTest::newRow("wyjscie o bajt za male") << 3 << 18 << 0;
    QTest::newRow("wyjscie na styk") << 3 << 19 << 19;
}

// An oversized data block or output buffer is refused without a single write.
void TestKodekRamek::kodowanieGranic()
{
    QFETCH(int, n);
    QFETCH(int, pojemnosc);
    QFETCH(int, wynik);
    const Bajty dane = ciag(9000);
    Bajty wyjscie(9100, 0xEE);
    QCOMPARE(KodekRamek(0).koduj(naglowekZapytania(), n, dane.data(), wyjscie.data(), pojemnosc), wynik);
    // For a refused call the result is 0, so this range covers the whole buffer; for an accepted
    // one it starts right behind the end byte.
    const auto pierwszyNietkniety = wyjscie.begin() + wynik;
    QVERIFY(std::all_of(pierwszyNietkniety, wyjscie.end(), [](quint8 b) { return b == 0xEE; }));
    if (wynik > 0) {
        // The length field has its high byte first and counts 14 bytes besides the data: for 8194
        // bytes it is 8208, or 20 10.
        QCOMPARE(int((wyjscie[1] << 8) | wyjscie[2]), n + 14);
        QCOMPARE(wyjscie[std::size_t(wynik) - 1], quint8(0x03));
    }
    if (n == 0) {
        // Encoded on request, but no receiver takes a frame without data.
        KodekRamek odbiornik(0);
        QCOMPARE(odbiornik.odbierz(16, wyjscie.data()), int(KodekRamek::BladDlugosci));
    }
}

void TestKodekRamek::najdluzszaRamka()
{
    const Bajty dane = ciag(8194, 7);
    const Bajty r = ramka(dane);
    QCOMPARE(int(r.size()), 8210);
    KodekRamek k(0);
    QCOMPARE(podaj(k, r), 0);
    QCOMPARE(k.dlugoscRamki(), 8210);
    QCOMPARE(daneRamki(k), dane);
}

void TestKodekRamek::podzielonaRamka_data()
{
    QTest::addColumn<QVector<int>>("porcje");
    // The portions of a row must add up to 19, the length of the request. A smaller sum would
    // never complete the frame, a larger one would read past its end.
    QTest::newRow("po bajcie") << QVector<int>(19, 1);
    QTest::newRow("start osobno") << QVector<int>{1, 18};
    QTest::newRow("dlugosc rozcieta") << QVector<int>{2, 17};
    QTest::newRow("naglowek i reszta") << QVector<int>{13, 6};
    QTest::newRow("bez bajtu konca") << QVector<int>{18, 1};
    QTest::newRow("z pustym odczytem") << QVector<int>{5, 0, 14};
}

void TestKodekRamek::podzielonaRamka()
{
    QFETCH(QVector<int>, porcje);
    KodekRamek k(0);
    quint8 cel[8];
    int od = 0;
    for (int i = 0; i < porcje.size(); ++i) {
        QCOMPARE(k.odbierz(porcje[i], zapytanie.data() + od), 0);
        od += porcje[i];
        const bool ostatnia = i == porcje.size() - 1;
        // An unfinished frame is no error: odbierz() returns 0 and dane() copies nothing until the
        // last portion arrives. Then the three data bytes appear.
        QCOMPARE(k.dane(cel, int(sizeof cel)), ostatnia ? 3 : 0);
    }
    QCOMPARE(ramkaGotowa(k), zapytanie);
}

void TestKodekRamek::dwieRamkiWJednymOdczycie()
{
    const Bajty pierwsza = ramka({0x30, 0x21, 0x00}, 0x10, 1);
    const Bajty druga = ramka(ciag(40), 0x10, 2);
    KodekRamek k(0);
    QCOMPARE(podaj(k, polacz(pierwsza, druga)), 0);
    QCOMPARE(ramkaGotowa(k), pierwsza);
    // The second frame, 40 + 16 = 56 bytes, waits in the buffer while the first one is ready.
    QCOMPARE(k.liczbaOdebranych(), int(druga.size()));
    k.zwolnijRamke();
    // Releasing the first frame does not by itself make the second one ready; the empty read does
    // that.
    QCOMPARE(k.odbierz(0, nullptr), 0);
    QCOMPARE(ramkaGotowa(k), druga);
    QCOMPARE(daneRamki(k), ciag(40));
    k.zwolnijRamke();
    QCOMPARE(k.odbierz(0, nullptr), 0);
    QCOMPARE(daneRamki(k), Bajty());
    QCOMPARE(k.liczbaOdebranych(), 0);
}

void TestKodekRamek::bledy_data()
{
    QTest::addColumn<int>("bitKanalu");
    QTest::addColumn<Bajty>("bajty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("ramkaGotowa");
    QTest::addColumn<int>("zostaje"); // bytes left in the buffer

    Bajty zlaSuma = zapytanie;
    zlaSuma[17] ^= 1;
    Bajty zlyKoniec = zapytanie;
    zlyKoniec[18] = 0x04;
    const Bajty kanal1 = ramka({0x30, 0x21, 0x00}, 0x11);

    // A foreign byte where a frame should start empties the buffer, including the 0x02 that
    // follows it.
    QTest::newRow("1: obcy bajt na poczatku") << 0 << Bajty{0x55, 0x02} << 1 << false << 0;
    QTest::newRow("1: jedyny bajt 0x00") << 0 << Bajty{0x00} << 1 << false << 0;
    // The byte behind the frame is reported while the frame is already available, and all 19 + 1
    // bytes stay in the buffer.
    QTest::newRow("1: smieci za dobra ramka") << 0 << polacz(zapytanie, {0x00}) << 1 << true << 20;
    // The length is judged as soon as its two bytes are in, without waiting for the rest. The
    // accepted values run from 15, one data byte, to 8208, so 14 and 8209 are refused after three
    // bytes.
    QTest::newRow("2: L = 14 od razu") << 0 << Bajty{0x02, 0x00, 0x0E} << 2 << false << 3;
    QTest::newRow("2: L = 8209 od razu") << 0 << Bajty{0x02, 0x20, 0x11} << 2 << false << 3;
    QTest::newRow("3: suma kontrolna") << 0 << zlaSuma << 3 << false << 19;
    // A wrong end byte leaves the frame readable, unlike a wrong checksum, and in both cases the
    // 19 bytes remain in the buffer.
    QTest::newRow("4: bajt konca") << 0 << zlyKoniec << 4 << true << 19;
    QTest::newRow("12: bit kanalu 1 do kanalu 0") << 0 << kanal1 << 12 << false << 19;
    QTest::newRow("12: bit kanalu 0 do kanalu 1") << 1 << zapytanie << 12 << false << 19;
    QTest::newRow("0: kanal 1") << 1 << kanal1 << 0 << true << 0;
}

void TestKodekRamek::bledy()
{
    QFETCH(int, bitKanalu);
    QFETCH(Bajty, bajty);
    QFETCH(int, kod);
    QFETCH(bool, ramkaGotowa);
    QFETCH(int, zostaje);
    KodekRamek k{quint8(bitKanalu)};
    // Taken before the call, so that the time in the log entry must lie between this moment and
    // the check below, even if the second changes in between.
    const qint32 przed = qint32(std::time(nullptr));
    QCOMPARE(podaj(k, bajty), kod);
    QCOMPARE(k.czyRamkaGotowa(), ramkaGotowa);
    QCOMPARE(k.liczbaOdebranych(), zostaje);
    // The fetched bool hides the helper function of the same name, hence the :: in the call below.
    if (ramkaGotowa) // every frame of the table is 19 bytes long
        QCOMPARE(::ramkaGotowa(k), Bajty(bajty.begin(), bajty.begin() + 19));
    if (kod == 0) {
        QCOMPARE(k.liczbaBledow(), 0);
        return;
    }
    QCOMPARE(k.liczbaBledow(), 1);
    QCOMPARE(k.blad(0).kod, kod);
    QVERIFY(k.blad(0).czas >= przed && k.blad(0).czas <= qint32(std::time(nullptr)));
}

// The codec never drops a bad frame by itself: only the caller's reset does.
void TestKodekRamek::bladPowtarzaSieDoResetu()
{
    Bajty zlaSuma = zapytanie;
    zlaSuma[16] ^= 0x40;
    KodekRamek k(0);
    QCOMPARE(podaj(k, zlaSuma), 3);
    QCOMPARE(k.odbierz(0, nullptr), 3);
    // The good frame is added behind the bad one and cannot be reached, so the same error returns.
    // Each of the three calls adds its own log entry.
    QCOMPARE(podaj(k, zapytanie), 3);
    QCOMPARE(k.liczbaBledow(), 3);
    k.resetuj();
    QCOMPARE(k.liczbaOdebranych(), 0);
    QCOMPARE(podaj(k, zapytanie), 0);
    QCOMPARE(daneRamki(k), (Bajty{0x30, 0x21, 0x00}));
}

void TestKodekRamek::ramkaNieZwolniona()
{
    KodekRamek k(0);
    QCOMPARE(podaj(k, zapytanie), 0);
    QCOMPARE(podaj(k, zapytanie), 6);
    QCOMPARE(k.odbierz(0, nullptr), 6);
    // Bytes offered while a frame is still held are not stored. The second request is lost, and
    // after the release the empty read finds nothing.
    QCOMPARE(k.liczbaOdebranych(), 0);
    k.zwolnijRamke();
    QCOMPARE(k.odbierz(0, nullptr), 0);
    QCOMPARE(daneRamki(k), Bajty());
    // A reset releases the frame too.
    QCOMPARE(podaj(k, zapytanie), 0);
    k.resetuj();
    QVERIFY(!k.czyRamkaGotowa());
    QCOMPARE(podaj(k, zapytanie), 0);
}

// The receive buffer holds 16,401 bytes: a feed that fills it exactly is
// taken, one byte more is refused whole.
void TestKodekRamek::granicaBufora()
{
    const Bajty najdluzsza = ramka(ciag(8194));
    const Bajty strumien = polacz(polacz(najdluzsza, najdluzsza), najdluzsza);
    for (const int ostatnia : {16301, 16302}) {
        KodekRamek k(0);
        // With 100 bytes already waiting, 16301 more make exactly 16401, and 16302 go one over. In
        // the first case one frame of 8210 is taken out and 8191 bytes of the next remain.
        QCOMPARE(k.odbierz(100, strumien.data()), 0);
        const int kod = k.odbierz(ostatnia, strumien.data() + 100);
        if (ostatnia == 16301) {
            QCOMPARE(kod, 0);
            QCOMPARE(ramkaGotowa(k), najdluzsza);
            QCOMPARE(k.liczbaOdebranych(), 16401 - 8210);
        } else {
            QCOMPARE(kod, 15);
            QVERIFY(!k.czyRamkaGotowa());
            // The refused read leaves the earlier 100 bytes as they were.
            QCOMPARE(k.liczbaOdebranych(), 100);
        }
    }
    KodekRamek k(0);
    QCOMPARE(k.odbierz(16402, strumien.data()), 15);
    QCOMPARE(k.liczbaOdebranych(), 0);
}

void TestKodekRamek::daneNieWychodzaPozaCel()
{
    KodekRamek k(0);
    quint8 cel[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(k.dane(cel, 4), 0);
    QCOMPARE(cel[0], quint8(0xEE));
    QCOMPARE(podaj(k, ramka(ciag(40, 1))), 0);
    // The capacity limits the copy: three of the 40 bytes arrive, and the fourth element keeps its
    // filler.
    QCOMPARE(k.dane(cel, 3), 3);
    QCOMPARE(cel[2], quint8(3));
    QCOMPARE(cel[3], quint8(0xEE));
    QCOMPARE(k.dane(cel, 0), 0);
}

void TestKodekRamek::logBledowPrzesuwaSie_data()
{
    QTest::addColumn<int>("bledow");
    QTest::newRow("999") << 999;
    QTest::newRow("pelny") << 1000;
    QTest::newRow("1001: pierwszy wypada") << 1001;
    QTest::newRow("2500") << 2500;
}

void TestKodekRamek::logBledowPrzesuwaSie()
{
    // Three codes in turn, so that every place of the log can be told apart.
    const int kody[] = {1, 2, 15};
    // Provokes one chosen error and leaves the codec ready for the next. Code 1 empties the buffer
    // itself and code 15 stores nothing, but code 2 keeps its three bytes, so it needs a reset or
    // the following call would fail with 2 again. The reset must not clear the log.
    auto wywolaj = [](KodekRamek& k, int kod) {
        static const Bajty zaDuzo(16402, 0x02);
        if (kod == 1)
            return podaj(k, {0x55});
        if (kod == 2) {
            const int wynik = podaj(k, {0x02, 0x00, 0x00});
            k.resetuj();
            return wynik;
        }
        return podaj(k, zaDuzo);
    };
    QFETCH(int, bledow);
    std::unique_ptr<KodekRamek> k(new KodekRamek(0));
    for (int i = 0; i < bledow; ++i)
        QCOMPARE(wywolaj(*k, kody[i % 3]), kody[i % 3]);
    const int wpisow = std::min(bledow, 1000);
    QCOMPARE(k->liczbaBledow(), wpisow);
    // The log holds 1000 entries and drops the oldest first. After 1001 errors one is lost, so
    // entry 0 is the second error, code 2; after 2500 the first 1500 are gone and entry 0 has code
    // 1 again.
    const int utracone = bledow - wpisow;
    for (int i = 0; i < wpisow; ++i)
        QCOMPARE(k->blad(i).kod, kody[(utracone + i) % 3]);
}

QTEST_GUILESS_MAIN(TestKodekRamek)
#include "test_kodekramek.moc"
