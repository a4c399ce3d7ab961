/*
 * Checks the common module interface on the base class ModulCentrali, the line module Qnt and the
 * tester Kvt. The base and Qnt are fed tester frames and must still report no tester data through
 * that interface. Further cases cover how an address is built from type and number, how Qnt
 * unpacks a status message, and which Funkcja command objects each module creates. Those objects
 * are kept in a fixed order, at most 50 per module, and are numbered within their kind.
 */
#include <QtTest>

#include "link/funkcja.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"

using symulator::bajty;

// The module base, the line module and the tester's command objects.
class TestModulCentrali : public QObject
{
    Q_OBJECT

private slots:
    void podstawaNieDekodujeNiczego();
    void adres_data();
    void adres();
    void flagaSterowaniaIWersja();
    void nazwaModeluQnt();
    void statusQnt_data();
    void statusQnt();
    void qntBezDanychTestera();
    void funkcjeQnt();
    void dodajFunkcjeQnt_data();
    void dodajFunkcjeQnt();
    void funkcjeKvtWKolejnosci();
    void dodajFunkcjeKvt();
    void najwyzejPiecdziesiatFunkcji();
};

namespace {

// Every read-and-clear event and pointer of the interface; the base reads
// false and null for all, whatever it was fed.
void sprawdzBrakDanych(ModulCentrali& m)
{
    QVERIFY(!m.zmianaListyAutokonf());
    QVERIFY(!m.zmianaListyLinii());
    QVERIFY(!m.zmianaListyAku());
    QVERIFY(!m.nowyStatus());
    QVERIFY(!m.statusPoKonfiguracji());
    QVERIFY(!m.zresetowany());
    QVERIFY(!m.zmianaKonfiguracjiLinii());
    QVERIFY(!m.nowyOdczytZasiegu());
    QVERIFY(!m.bladOdczytuZasiegu());
    QVERIFY(!m.zmianaNasluchuA());
    QVERIFY(!m.zmianaNasluchu());
    QVERIFY(!m.zapytanieNasluchu());
    QVERIFY(!m.potwierdzenieTrybu());
    QVERIFY(!m.potwierdzenieDeklaracji());
    QVERIFY(!m.nowaRamkaLinii());
    QVERIFY(!m.nowaRamkaLiniiElementu());
    QCOMPARE(m.wynikTestu(), 0);
    QCOMPARE(m.typElementuWeWy(), quint8(0));
    QVERIFY(!m.odczytWeWy());
    QVERIFY(!m.noweParametryElementu());
    QVERIFY(!m.noweDaneB3());
    QVERIFY(!m.noweDaneA4A8());
    QVERIFY(!m.stanOdczytu());
    QVERIFY(!m.status());
    QVERIFY(!m.flagaKonfiguracjiLinii());
    QVERIFY(!m.odczytZasiegu());
    QVERIFY(!m.odczytZasieguPelny());
    QVERIFY(!m.stanNasluchu());
    QVERIFY(!m.logiTestow());
    QVERIFY(!m.flagiOdpowiedziElementu());
    QVERIFY(!m.listaAutokonfiguracji());
    QVERIFY(!m.listaTopologii());
    QVERIFY(!m.listaLinii());
    QVERIFY(!m.listaRadiowaOdczyt());
    QVERIFY(!m.listaRadiowa());
}

// Frames that would raise every event of the tester.
QVector<QByteArray> ramkiTestera()
{
    // A complete 85-byte record, 13 bytes here and 72 of filler. It is for position 250, the one
    // that ends a read in the tester.
    QByteArray rekord = bajty({'2', 0x27, 1, 0, 250, 0, 3, 1, 2, 3, 4, 5, 0});
    rekord.append(QByteArray(72, '\x07'));
    return {
        bajty({'0', 0x21}), bajty({'0', 0x22}), bajty({'1', 0x20}), bajty({'1', 0x22, 1, 1, 1}),
        bajty({'1', 0x23, 3}), bajty({'1', 0x28}), bajty({'2', 0x26, 0, 0, 4}), rekord,
        bajty({'3', 'B', 1, 5, 0, 0, 0x40, 64, 0, 0, 0, 0, 0, 0x87}),
    };
}

} // namespace

void TestModulCentrali::podstawaNieDekodujeNiczego()
{
    ModulCentrali m(7);
    QCOMPARE(m.typ(), 0);
    QCOMPARE(m.numer(), quint16(7));
    QCOMPARE(m.nazwaModelu(), QString());
    QCOMPARE(m.liczbaFunkcji(), 0);
    // Even the base owns its record buffers. The comparisons below make sure that neighbouring
    // ones are not the same object.
    QVERIFY(m.zapisOdebranych());
    QVERIFY(m.daneWyslanych());
    QVERIFY(m.zapisAutoOdpowiedzi());
    QVERIFY(m.zapisAutoWlasnych());
    QVERIFY(m.zapisOdebranych() != m.zapisAutoOdpowiedzi());
    QVERIFY(m.zapisAutoOdpowiedzi() != m.zapisAutoWlasnych());

    for (const QByteArray& d : ramkiTestera())
        podajModulowi(m, d);
    // The temporary array lives until the end of the full expression, so the pointer stays valid
    // for the whole call.
    m.parsujStatus(reinterpret_cast<const quint8*>(QByteArray(40, '\x01').constData()), 40);
    // The base also ignores its setters: sprawdzBrakDanych() below expects both events to read
    // false although they have just been set.
    m.ustawZmianaListyLinii(1);
    m.ustawZresetowany(1);
    QCOMPARE(m.zarezerwowana(reinterpret_cast<const quint8*>("12")), 0);
    sprawdzBrakDanych(m);
    QCOMPARE(m.bajtStatusu1(), quint8(0));
    QCOMPARE(m.bajtStatusu6(), quint8(0));
}

void TestModulCentrali::adres_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("numer");
    QTest::addColumn<quint32>("adres");
    // The address is 0x01, the type, 0x10 and the number, one byte each. Type 69 is 0x45 and
    // number 1 is 0x01, giving 0x01451001; number 99 ends in 0x63.
    QTest::newRow("tester 1") << 69 << 1 << quint32(0x01451001);
    QTest::newRow("QNT-81 nr 3") << 64 << 3 << quint32(0x01401003);
    QTest::newRow("QNT-82 nr 99") << 65 << 99 << quint32(0x01411063);
    // Only the number's low byte reaches the address.
    QTest::newRow("QNT-82 nr 300") << 65 << 300 << quint32(0x0141102C);
    QTest::newRow("tester 256") << 69 << 256 << quint32(0x01451000);
}

void TestModulCentrali::adres()
{
    QFETCH(int, typ);
    QFETCH(int, numer);
    QFETCH(quint32, adres);
    if (typ == 69) {
        // The braces are needed: with parentheses this line would declare a function taking a
        // parameter named numer. Kvt sets its own type, so it gets just the number.
        Kvt m{quint16(numer)};
        QCOMPARE(m.adres(), adres);
    } else {
        Qnt m{quint16(numer), typ};
        QCOMPARE(m.adres(), adres);
    }
}

void TestModulCentrali::flagaSterowaniaIWersja()
{
    Kvt m(1);
    QCOMPARE(m.flagaSterowania(), quint8(0));
    QCOMPARE(m.wersjaOprogramowania(), quint8(0));
    m.ustawFlageSterowania(1);
    m.ustawWersjeOprogramowania(0x21);
    QCOMPARE(m.flagaSterowania(), quint8(1));
    QCOMPARE(m.wersjaOprogramowania(), quint8(0x21));
}

void TestModulCentrali::nazwaModeluQnt()
{
    QCOMPARE(Qnt(1, 64).nazwaModelu(), QStringLiteral("QNT-81"));
    QCOMPARE(Qnt(1, 65).nazwaModelu(), QStringLiteral("QNT-82"));
    QCOMPARE(Kvt(1).nazwaModelu(), QStringLiteral("KVT-80"));
}

void TestModulCentrali::statusQnt_data()
{
    QTest::addColumn<int>("opcje");
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QByteArray>("bajty");

    // The byte 0xEE at offset 4 is skipped under every option and must not turn up in a result.
    const QByteArray wiadomosc = bajty({'1', 0x11, 0x12, 0x13, 0xEE, 0x15, 0x16, 0x17});
    // Option bit 0 says that status byte 4 is sent and bit 1 that byte 5 is. A byte not sent reads
    // 0 and the later ones move up: status byte 6 is at offset 5 with no options, at 6 with one
    // and at 7 with both. The message must therefore have at least 6, 7 or 8 bytes.
    QTest::newRow("bez opcji") << 0 << wiadomosc << bajty({0x11, 0x12, 0x13, 0, 0, 0x15});
    QTest::newRow("bajt 4") << 1 << wiadomosc << bajty({0x11, 0x12, 0x13, 0x15, 0, 0x16});
    QTest::newRow("bajt 5") << 2 << wiadomosc << bajty({0x11, 0x12, 0x13, 0, 0x15, 0x16});
    QTest::newRow("oba") << 3 << wiadomosc << bajty({0x11, 0x12, 0x13, 0x15, 0x16, 0x17});
    // A message too short for the options set is ignored whole.
    QTest::newRow("bez opcji, 5 bajtow") << 0 << wiadomosc.left(5) << QByteArray(6, '\0');
    QTest::newRow("oba, 7 bajtow") << 3 << wiadomosc.left(7) << QByteArray(6, '\0');
    QTest::newRow("bajt 4, 6 bajtow") << 1 << wiadomosc.left(6) << QByteArray(6, '\0');
}

void TestModulCentrali::statusQnt()
{
    QFETCH(int, opcje);
    QFETCH(QByteArray, dane);
    QFETCH(QByteArray, bajty);

    Qnt m(2, 64);
    QCOMPARE(m.opcjeStatusu(), quint8(0));
    // The options must be set before parsing, since they decide which offset each status byte is
    // read from.
    m.ustawOpcjeStatusu(quint8(opcje));
    const std::vector<quint8> kopia(dane.cbegin(), dane.cend());
    m.parsujStatus(kopia.data(), int(kopia.size()));
    // The qualified name is required because QFETCH has declared a local variable called bajty,
    // which hides the function.
    const QByteArray wynik = symulator::bajty({m.bajtStatusu1(), m.bajtStatusu2(), m.bajtStatusu3(),
                                               m.bajtStatusu4(), m.bajtStatusu5(), m.bajtStatusu6()});
    QCOMPARE(wynik.toHex(' '), bajty.toHex(' '));
}

void TestModulCentrali::qntBezDanychTestera()
{
    Qnt m(4, 65);
    for (const QByteArray& d : ramkiTestera())
        podajModulowi(m, d);
    sprawdzBrakDanych(m);
    // A tester status message reaches a line module's handler but not its bytes.
    podajModulowi(m, bajty({'1', 0x21, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(m.bajtStatusu1(), quint8(0));
}

void TestModulCentrali::funkcjeQnt()
{
    Qnt m(1, 64);
    // The constructor creates one object of each of these kinds, in this order, so every index is
    // 0.
    const int rodzaje[] = {1, 2, 3, 4, 12};
    QCOMPARE(m.liczbaFunkcji(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(m.funkcja(i)->rodzaj(), rodzaje[i]);
        QCOMPARE(m.funkcja(i)->indeks(), 0);
        QCOMPARE(m.funkcja(i)->typModulu(), 64);
    }
}

void TestModulCentrali::dodajFunkcjeQnt_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<bool>("przyjety");
    for (int r = 0; r <= 19; ++r) {
        // Five of the eight accepted kinds are also created by the constructor; 6, 9 and 11 can
        // only be added later.
        const bool przyjety = r == 1 || r == 2 || r == 3 || r == 4 || r == 6 || r == 9 || r == 11
            || r == 12;
        QTest::addRow("%d", r) << r << przyjety;
    }
}

void TestModulCentrali::dodajFunkcjeQnt()
{
    QFETCH(int, rodzaj);
    QFETCH(bool, przyjety);
    Qnt m(1, 65);
    QCOMPARE(m.dodajFunkcje(rodzaj), przyjety);
    // A refused kind leaves the list at the five initial objects, an accepted one is appended at
    // position 5.
    QCOMPARE(m.liczbaFunkcji(), przyjety ? 6 : 5);
    if (przyjety) {
        Funkcja* f = m.funkcja(5);
        QCOMPARE(f->rodzaj(), rodzaj);
        QCOMPARE(f->typModulu(), 65);
        // The index counts the objects of the same kind already held.
        const int juz = (rodzaj == 1 || rodzaj == 2 || rodzaj == 3 || rodzaj == 4 || rodzaj == 12) ? 1 : 0;
        QCOMPARE(f->indeks(), juz);
    }
}

void TestModulCentrali::funkcjeKvtWKolejnosci()
{
    struct Oczekiwana
    {
        int rodzaj;
        int parametr;
        int indeks;
    };
    // The order is part of the contract, as objects are fetched by position. There are 11 single
    // objects, 18 of kind 13, 11 of kind 14 and 2 more singles, which makes 42.
    QVector<Oczekiwana> oczekiwane = {{2, 0, 0}, {4, 0, 0},  {6, 0, 0},  {7, 0, 0},
                                      {8, 0, 0}, {15, 0, 0}, {10, 0, 0}, {11, 0, 0},
                                      {9, 0, 0}, {12, 0, 0}, {17, 0, 0}};
    // Parameter 6 comes before 5, so index and parameter differ at those two places: index 5
    // carries parameter 6. The list of kind 14 is out of numeric order as well.
    const int rozkazy[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < 18; ++i)
        oczekiwane.append({13, rozkazy[i], i});
    const int testy[] = {2, 3, 4, 5, 16, 6, 7, 11, 12, 9, 10};
    for (int i = 0; i < 11; ++i)
        oczekiwane.append({14, testy[i], i});
    oczekiwane.append({16, 0, 0});
    oczekiwane.append({18, 0, 0});

    Kvt m(1);
    QCOMPARE(m.typ(), 69);
    QCOMPARE(m.liczbaFunkcji(), 42);
    for (int i = 0; i < 42; ++i) {
        const Funkcja* f = m.funkcja(i);
        QVERIFY2(f, qPrintable(QString::number(i)));
        QCOMPARE(f->rodzaj(), oczekiwane[i].rodzaj);
        QCOMPARE(f->parametr(), oczekiwane[i].parametr);
        QCOMPARE(f->indeks(), oczekiwane[i].indeks);
        QCOMPARE(f->typModulu(), 69);
    }
    // The operations' commands are ready to send with their own numbers.
    QCOMPARE(m.funkcja(4)->daneSlotu(0), QStringLiteral("31 23 8 0"));
    QCOMPARE(m.funkcja(33)->daneSlotu(0), QStringLiteral("31 23 10"));
}

void TestModulCentrali::dodajFunkcjeKvt()
{
    Kvt m(1);
    // Kind 5 lies inside the range the tester uses but is refused like 0 and 19, and a refusal
    // must not change the count.
    QVERIFY(!m.dodajFunkcje(5, 0));
    QVERIFY(!m.dodajFunkcje(0, 0));
    QVERIFY(!m.dodajFunkcje(19, 0));
    QCOMPARE(m.liczbaFunkcji(), 42);
    // Eleven objects of kind 14 exist already with indices 0 to 10, so the new one gets 11 and
    // goes to the end of the list, position 42.
    QVERIFY(m.dodajFunkcje(14, 13));
    QCOMPARE(m.funkcja(42)->parametr(), 13);
    QCOMPARE(m.funkcja(42)->indeks(), 11);
    // Kinds without a parameter ignore it.
    QVERIFY(m.dodajFunkcje(6, 99));
    QCOMPARE(m.funkcja(43)->parametr(), 0);
    QCOMPARE(m.funkcja(43)->indeks(), 1);
}

void TestModulCentrali::najwyzejPiecdziesiatFunkcji()
{
    Kvt m(1);
    // Fills the eight free places from 42 up to the limit, and each addition has to succeed.
    for (int i = 42; i < ModulCentrali::maksFunkcji; ++i)
        QVERIFY(m.dodajFunkcje(12, 0));
    QCOMPARE(m.liczbaFunkcji(), 50);
    QVERIFY(!m.dodajFunkcje(12, 0));
    QCOMPARE(m.liczbaFunkcji(), 50);
    // The constructor's object of kind 12 has index 0 and the eight added ones have 1 to 8. The
    // refused addition leaves the last of them in place.
    QCOMPARE(m.funkcja(49)->indeks(), 8);
}

QTEST_GUILESS_MAIN(TestModulCentrali)
#include "test_modulcentrali.moc"
