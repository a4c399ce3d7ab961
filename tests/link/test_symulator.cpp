/*
 * Runs the tester module Kvt and the program's frame codec against a tester simulated in the same
 * process, with no port involved. In most module tests wyslij turns the text of a Funkcja into
 * bytes, frames them and feeds the simulator; the data blocks of its answer then go to the module,
 * whose state is checked. The simulator keeps its line, mode and listening state from one request
 * to the next, so the order of steps within a test matters. Taking its output empties it, and an
 * answer left untaken would show up in the next take. The tests of element states and element
 * commands begin with autokonfiguruj, which fills the module's line list.
 */
#include <QtTest>

#include "link/funkcja.h"
#include "link/kodekramek.h"
#include "link/kvt.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <memory>

using symulator::bajty;
using symulator::SymulatorTestera;

// The tester module fed frame by frame by the simulated tester, with the
// program's own command objects on the sending side; and the simulated
// tester's framing and knobs themselves.
class TestSymulator : public QObject
{
    Q_OBJECT

private slots:
    void ramkaWedlugFormatu();
    void odpowiedzAdresowanaDoProgramu();
    void rozcinaczOdrzucaSmieci();
    void strumienBajtow();
    void autokonfiguracja();
    void odczytTopologii();
    void bladOdczytu();
    void statusIKonfiguracjaLinii();
    void nasluch();
    void stanyElementow();
    void rozkazyElementow();
    void modulWielokanalowy();
    void koncentratorRadiowy();
    void testLiniiIReset();
    void pokretla();
    void zakloceniaLinii();
    void kodekProgramuRozumieSymulator();
    // Qt Test pairs this slot with the one of the same name without the suffix and runs that one
    // once for each row added here.
    void kodekProgramuOdrzucaZepsute_data();
    void kodekProgramuOdrzucaZepsute();
};

namespace {

// Linear search that returns the first function matching both numbers, or null when there is none.
// The module keeps ownership of the result. wyslij dereferences it at once, so a test must ask for
// a kind and parameter that the module really has.
Funkcja* znajdz(ModulCentrali& m, int rodzaj, int parametr = 0)
{
    for (int i = 0; i < m.liczbaFunkcji(); ++i) {
        Funkcja* f = m.funkcja(i);
        if (f->rodzaj() == rodzaj && f->parametr() == parametr)
            return f;
    }
    return nullptr;
}

// A window's way of sending: text into slot 0, converted, framed by the
// program (here by the fixture with the program's address and control).
QVector<QByteArray> wyslij(SymulatorTestera& sym, Funkcja* f, const QString& tekst = QString())
{
    // Null and empty differ here: with no text given, slot 0 keeps what the module put there,
    // while an empty but non-null string would overwrite it.
    if (!tekst.isNull())
        f->ustawDaneSlotu(tekst, 0);
    DaneRamki* d = f->daneRamki();
    d->ustawDane(f->daneSlotu(0));
    sym.podajBajty(SymulatorTestera::ramkaProgramu(
        QByteArray(reinterpret_cast<const char*>(d->bajty()), d->dlugosc())));
    // Takes everything pending, not just the answer to this request. Tests that count the blocks
    // therefore need the output drained beforehand.
    return sym.wezDaneWyjscia();
}

// Feeds the blocks in the order they were sent. The read states depend on that order: started,
// running, one record after another, then finished.
void podajWszystkie(Kvt& k, const QVector<QByteArray>& dane)
{
    for (const QByteArray& d : dane)
        podajModulowi(k, d);
}

// The element command text a window builds: number with its production code
// turned into hex, then the command byte and its data.
QString rozkazDla(const ElementLinii* e, const QString& koncowka)
{
    // The ending must begin with a space, or its first byte would run into the last byte of the
    // number. For the element shown as 51 00 ZD 00 00 07, the ending " 80" gives the bytes 31 40
    // C0 51 00 B3 00 00 07 80, with ZD turned into B3.
    return QStringLiteral("31 40 C0") + normalizujNumerFabryczny(numerFabrycznyTekst(e)) + koncowka;
}

// Brings the module's line list in step with the simulated line, so that listaLinii()->element(i)
// and sym.linia()[i] are the same element afterwards. A failing QCOMPARE leaves only this helper;
// the calling test still goes on.
void autokonfiguruj(SymulatorTestera& sym, Kvt& k)
{
    podajWszystkie(k, wyslij(sym, znajdz(k, 8)));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytZakonczony));
}

// The link engine's receive order on the program's own codec: feed, then
// take every frame that is ready, releasing each and looking again. Returns
// the data blocks; stops at the first error, which goes to `blad`.
QVector<QByteArray> odbierzKodekiem(KodekRamek& kodek, const QByteArray& bajty, int* blad)
{
    // Frames taken before an error stay in the result, so a caller has to look at both the blocks
    // and the error.
    QVector<QByteArray> wynik;
    *blad = kodek.odbierz(bajty.size(), reinterpret_cast<const quint8*>(bajty.constData()));
    quint8 dane[KodekRamek::najwiecejDanych];
    // The frame must be released before the codec is asked again, and that second call passes no
    // new bytes: it only makes the codec look at what it already holds. A data length of 0 means
    // that no whole frame is left, which ends the loop with the error still 0.
    while (*blad == 0) {
        const int n = kodek.dane(dane, int(sizeof dane));
        if (n == 0)
            break;
        wynik.append(QByteArray(reinterpret_cast<const char*>(dane), n));
        kodek.zwolnijRamke();
        *blad = kodek.odbierz(0, nullptr);
    }
    return wynik;
}

// Both overloads copy the six raw bytes of a production number, so that a simulated element and a
// module's element can be compared directly and a failure prints the bytes.
QByteArray numer(const symulator::NumerFabryczny& n)
{
    return QByteArray(reinterpret_cast<const char*>(n.data()), 6);
}

QByteArray numer(const ElementLinii* e)
{
    return QByteArray(reinterpret_cast<const char*>(e->daneNumeru()), 6);
}

} // namespace

// Pins the framing to a fixed byte string, so that an error made alike in building and in taking
// apart a frame can't cancel out. The frame has 19 bytes: 16 of framing around 3 of data. Its
// length field is 0x11, or 17, because the first and the last byte are not counted.
void TestSymulator::ramkaWedlugFormatu()
{
    // The wire format's own example: 30 21 00 to tester 1, control 0x10, sequence 1.
    const QByteArray przyklad = QByteArray::fromHex("02001101121401014510011001302100" "00F203");
    QCOMPARE(SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00}), 1).toHex(' '), przyklad.toHex(' '));
    QCOMPARE(symulator::daneRamki(przyklad), bajty({0x30, 0x21, 0x00}));
    QByteArray zepsuta = przyklad;
    // Index 17 is the low byte of the checksum. Bytes 1 to 15 add up to 0xF2, so 0xF3 is off by
    // one and the frame has to be refused.
    zepsuta[17] = char(0xF3);
    QVERIFY(symulator::daneRamki(zepsuta).isEmpty());
    // daneRamki takes exactly one whole frame; even a single byte after it makes the result empty.
    QVERIFY(symulator::daneRamki(przyklad + char(0x02)).isEmpty());
}

void TestSymulator::odpowiedzAdresowanaDoProgramu()
{
    SymulatorTestera sym;
    sym.ustawWersje(0x21);
    // The sequence number 0x5E differs from the ones used elsewhere, so finding it at offset 12 of
    // the answer shows that it was copied from the request.
    const QVector<QByteArray> odp = sym.odpowiedz(SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00}), 0x5E));
    QCOMPARE(odp.size(), 1);
    const QByteArray& r = odp.at(0);
    QCOMPARE(int(quint8(r.at(0))), 0x02);
    QCOMPARE(r.size(), 33 + 16);
    // The status has 33 data bytes, so the frame has 49 and its length field holds 47, high byte
    // first.
    QCOMPARE(r.mid(1, 2), bajty({0x00, 33 + 14}));
    // The sender's address comes first, then the receiver's. In an answer the tester's therefore
    // stands at offset 3, with the version set above as its third byte, and the program's at
    // offset 7; a request has them the other way round.
    QCOMPARE(r.mid(3, 4), bajty({0x01, 0x45, 0x21, 0x01}));
    QCOMPARE(r.mid(7, 4), bajty({0x01, 0x12, 0x14, 0x01}));
    // Channel bit 0 clear: the only channel the program decodes.
    QCOMPARE(int(quint8(r.at(11))) & 1, 0);
    QCOMPARE(int(quint8(r.at(12))), 0x5E);
    QCOMPARE(int(quint8(r.at(r.size() - 1))), 0x03);
    quint32 suma = 0;
    // The sum runs from the length field to the last data byte. It leaves out the start byte, the
    // two checksum bytes and the end byte, and is stored high byte first.
    for (int i = 1; i < r.size() - 3; ++i)
        suma += quint8(r.at(i));
    QCOMPARE(r.mid(r.size() - 3, 2), bajty({int((suma >> 8) & 0xFF), int(suma & 0xFF)}));
    QCOMPARE(sym.odebrane().size(), 1);
    QCOMPARE(sym.odebrane().at(0).sterowanie, quint8(0x10));
    QCOMPARE(sym.odebrane().at(0).dane, bajty({0x30, 0x21, 0x00}));
}

void TestSymulator::rozcinaczOdrzucaSmieci()
{
    const QByteArray a = SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00}), 1);
    const QByteArray b = SymulatorTestera::ramkaProgramu(bajty({0x30, 0x22, 0x00}), 2);
    QByteArray zlaSuma = a;
    zlaSuma[zlaSuma.size() - 2] = 0;
    symulator::RozcinaczRamek r;
    // Three kinds of input that yield no frame yet: stray bytes including a false start, a
    // complete frame with a wrong checksum, and the first 5 bytes of a good frame. The splitter
    // must give up the first two but hold on to the last.
    r.dodaj(bajty({0x55, 0x02, 0x00}) + zlaSuma + a.left(5));
    symulator::RamkaSymulatora ramka;
    QVERIFY(!r.nastepna(&ramka));
    r.dodaj(a.mid(5) + b);
    QVERIFY(r.nastepna(&ramka));
    QCOMPARE(ramka.dane, bajty({0x30, 0x21, 0x00}));
    QVERIFY(r.nastepna(&ramka));
    QCOMPARE(ramka.sekwencja, quint8(2));
    QVERIFY(!r.nastepna(&ramka));
    // Just the rejected bytes count as skipped: 3 stray ones and the 19 of the bad frame, 22 in
    // all. The 5 bytes that waited for their remainder are not among them.
    QCOMPARE(r.pominieteBajty(), 3 + zlaSuma.size());
}

void TestSymulator::strumienBajtow()
{
    SymulatorTestera sym;
    QSignalSpy gotowe(&sym, &SymulatorTestera::wyjscieGotowe);
    const QByteArray zadanie = SymulatorTestera::ramkaProgramu(bajty({0x30, 0x22, 0x00}));
    // Feeds all but the last byte one at a time. Neither the signal nor any output may appear
    // until that byte completes the frame, and then the signal comes once.
    for (int i = 0; i < zadanie.size() - 1; ++i)
        sym.podajBajty(zadanie.mid(i, 1));
    QCOMPARE(gotowe.count(), 0);
    QVERIFY(sym.wezWyjscie().isEmpty());
    sym.podajBajty(zadanie.right(1));
    QCOMPARE(gotowe.count(), 1);
    const QByteArray wyjscie = sym.wezWyjscie();
    QCOMPARE(symulator::daneRamki(wyjscie), bajty({'1', 0x22, 0, 0, 0}));
    QVERIFY(sym.wezWyjscie().isEmpty());
}

void TestSymulator::autokonfiguracja()
{
    SymulatorTestera sym;
    Kvt k(1);
    const QVector<symulator::ElementSymulowany> linia = SymulatorTestera::liniaPrzykladowa();
    const QVector<QByteArray> odp = wyslij(sym, znajdz(k, 8));
    // The example line has 5 elements, so 8 blocks are expected: result, read state, 5 records and
    // the end record.
    QCOMPARE(sym.odebrane().last().dane, bajty({0x31, 0x23, 0x08, 0x00}));
    // Result, read state, one record per element, the end record.
    QCOMPARE(odp.size(), 2 + linia.size() + 1);

    podajModulowi(k, odp[0]);
    QCOMPARE(k.wynikTestu(), 8);
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytRozpoczety));
    podajModulowi(k, odp[1]);
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytTrwa));
    QCOMPARE(int(k.listaAutokonfiguracji()->liczbaElementow()), linia.size());
    // The change flag is checked before each record is fed, so each pass looks at the change left
    // by the block before it: the read state for the first pass, the previous record for the later
    // ones.
    for (int i = 0; i < linia.size(); ++i) {
        QVERIFY(k.zmianaListyAutokonf());
        podajModulowi(k, odp[2 + i]);
        QCOMPARE(int(k.listaAutokonfiguracji()->ostatniNumer()), i + 1);
        QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytTrwa));
    }
    // The records collect in the autoconfiguration list. The line list stays empty until the end
    // record arrives, so a read that breaks off midway leaves it untouched.
    QCOMPARE(k.listaLinii()->liczbaElementow(), quint8(0));
    const QByteArray koniec = odp.last();
    QCOMPARE(koniec.size(), 85);
    QCOMPARE(int(quint8(koniec.at(4))), 250);
    QCOMPARE(int(quint8(koniec.at(6))), 0);
    podajModulowi(k, koniec);
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytZakonczony));

    const LiniaDozorowa* l = k.listaLinii();
    QCOMPARE(int(l->liczbaElementow()), linia.size());
    QCOMPARE(l->ostatniNumer(), quint8(250));
    for (int i = 0; i < linia.size(); ++i) {
        const ElementLinii* e = l->element(i);
        QCOMPARE(numer(e), numer(linia[i].numer));
        QCOMPARE(e->nrOdg(), linia[i].nrOdg);
        QCOMPARE(e->numerKrotki(), quint8(0));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(e->daneTrybu()), 72),
                 QByteArray(reinterpret_cast<const char*>(linia[i].tryb), 72));
    }
    // The end record carries the number 250, which becomes the last number of the list, but it is
    // not stored as an element: the place after the last real one still has a zero production
    // number.
    QCOMPARE(l->element(linia.size())->numerFabryczny(0), quint8(0));
    QCOMPARE(numerFabrycznyTekst(l->element(2)), QStringLiteral(" 51 00 ZD 00 00 07"));
}

void TestSymulator::odczytTopologii()
{
    SymulatorTestera sym;
    Kvt k(1);
    QVector<symulator::ElementSymulowany> linia = SymulatorTestera::liniaPrzykladowa();
    // Removes the three middle elements, leaving the first and the fifth. The list then differs
    // from the example line in its length and in what stands at index 1.
    linia.remove(1, 3);
    sym.ustawLinie(linia);
    const QVector<QByteArray> odp = wyslij(sym, znajdz(k, 15));
    QCOMPARE(sym.odebrane().last().dane, bajty({0x31, 0x23, 0x0D, 0x00}));
    podajWszystkie(k, odp);
    QCOMPARE(k.wynikTestu(), 0);
    // Index 1 of the read state belongs to the topology read and index 0 to autoconfiguration.
    // This read also fills the line list, but the autoconfiguration list must stay blank.
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytZakonczony));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytBrak));
    QCOMPARE(k.listaLinii()->liczbaElementow(), quint8(2));
    QCOMPARE(numer(k.listaTopologii()->element(1)), numer(linia[1].numer));
    QCOMPARE(numer(k.listaLinii()->element(1)), numer(linia[1].numer));
    QCOMPARE(k.listaAutokonfiguracji()->element(0)->numerFabryczny(0), quint8(0));
}

void TestSymulator::bladOdczytu()
{
    SymulatorTestera sym;
    sym.ustawBladOdczytu(5);
    Kvt k(1);
    const QVector<QByteArray> odp = wyslij(sym, znajdz(k, 8));
    // A failed read ends after two blocks, with no element records and no end record. The module
    // then marks both kinds of read as failed and keeps the error number, 5 here, at index 2.
    QCOMPARE(odp.size(), 2);
    podajWszystkie(k, odp);
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytBlad));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytBlad));
    QCOMPARE(k.stanOdczytu()[2], 5);
}

void TestSymulator::statusIKonfiguracjaLinii()
{
    SymulatorTestera sym;
    Kvt k(1);
    // Read once with the result dropped before the request, so that the later check is about the
    // flag the answer raises and not one from before.
    k.statusPoKonfiguracji();
    sym.ustawPomiary(2, 1);
    sym.ustawZajety(1);
    podajWszystkie(k, wyslij(sym, znajdz(k, 6)));
    QVERIFY(k.nowyStatus());
    QCOMPARE(k.status()->bajty[13], quint8(1));
    QCOMPARE(k.status()->bajty[18], quint8(10));
    QCOMPARE(k.status()->bajty[19], quint8(1));
    k.statusPoKonfiguracji();

    // Positions 1 to 11 of the command; the status keeps 1, 2, 11, 3, ... 10.
    const QVector<QByteArray> odp
        = wyslij(sym, znajdz(k, 7), QStringLiteral("31 20 01 01 01 00 01 00 01 02 05 01 01"));
    QCOMPARE(odp.size(), 2);
    podajWszystkie(k, odp);
    QVERIFY(k.zmianaKonfiguracjiLinii());
    QVERIFY(k.statusPoKonfiguracji());
    // Position 11 moves in at index 2, and so positions 3 to 10 land at the index equal to their
    // number: the 02 and 05 sent at positions 8 and 9 are found at indexes 8 and 9.
    const quint8 oczekiwane[11] = {1, 1, 1, 1, 0, 1, 0, 1, 2, 5, 1};
    for (int i = 0; i < 11; ++i)
        QCOMPARE(k.status()->bajty[i], oczekiwane[i]);
    QCOMPARE(sym.konfiguracja()[2], quint8(1));
}

void TestSymulator::nasluch()
{
    SymulatorTestera sym;
    Kvt k(1);
    k.zmianaNasluchu();
    podajWszystkie(k, wyslij(sym, znajdz(k, 11), QStringLiteral("31 22 01 00 01")));
    QVERIFY(k.zmianaNasluchu());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(k.stanNasluchu()), 3), bajty({1, 0, 1}));
    // A fresh module that sent nothing itself reads the same setting back, which shows that the
    // value came from the tester and not from the first module's own copy.
    Kvt drugi(1);
    drugi.zmianaNasluchu();
    podajWszystkie(drugi, wyslij(sym, znajdz(drugi, 10)));
    QVERIFY(drugi.zmianaNasluchu());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(drugi.stanNasluchu()), 3), bajty({1, 0, 1}));

    // The tester asks on its own.
    drugi.zapytanieNasluchu();
    drugi.zmianaKonfiguracjiLinii();
    sym.wyslijZapytanie(0x22);
    sym.wyslijZapytanie(0x21);
    podajWszystkie(drugi, sym.wezDaneWyjscia());
    QVERIFY(drugi.zapytanieNasluchu());
    QVERIFY(drugi.zmianaKonfiguracjiLinii());
}

void TestSymulator::stanyElementow()
{
    SymulatorTestera sym;
    Kvt k(1);
    autokonfiguruj(sym, k);
    ElementLinii* czujka = k.listaLinii()->element(0);
    ElementLinii* sygnalizator = k.listaLinii()->element(2);

    // Without polling the tester forwards a change only when asked to.
    sym.ustawStanElementu(0, 0x80);
    QVERIFY(sym.wezWyjscie().isEmpty());
    podajWszystkie(k, wyslij(sym, znajdz(k, 9), QStringLiteral("31 23 09 00 00")));
    QCOMPARE(sym.tryb(), quint8(9));
    // The same value as before is set again and still produces a record: in this mode the
    // simulator reports each call, whether or not the state differs.
    sym.ustawStanElementu(0, 0x80);
    const QVector<QByteArray> stan = sym.wezDaneWyjscia();
    QCOMPARE(stan.size(), 1);
    QCOMPARE(stan[0].size(), 16);
    podajWszystkie(k, stan);
    QVERIFY(k.nowaRamkaLinii());
    QCOMPARE(czujka->stan1(), quint8(0x80));
    QCOMPARE(czujka->noweDane(), quint8(1));
    QCOMPARE(k.listaLinii()->zmienionyStan(), quint8(1));

    sym.ustawStanElementu(2, 0x00, 0x40);
    podajWszystkie(k, sym.wezDaneWyjscia());
    QCOMPARE(sygnalizator->stan2(), quint8(0x40));
    // The new-data mark belongs to the latest record. Once a record for another element comes in,
    // the mark of the first one is down again.
    QCOMPARE(czujka->noweDane(), quint8(0));
}

void TestSymulator::rozkazyElementow()
{
    SymulatorTestera sym;
    Kvt k(1);
    autokonfiguruj(sym, k);
    ElementLinii* czujka = k.listaLinii()->element(0);
    ElementLinii* vom7001 = k.listaLinii()->element(3);
    Funkcja* status = znajdz(k, 13, 0);
    Funkcja* odczytTrybu = znajdz(k, 13, 8);
    Funkcja* zapisTrybu = znajdz(k, 13, 7);
    Funkcja* parametry = znajdz(k, 13, 12);
    Funkcja* parametry2 = znajdz(k, 13, 13);

    // Written straight into the simulated element, which sends nothing. The module can learn of
    // 0x81 only through the status command that follows.
    sym.linia()[0].stan1 = 0x81;
    podajWszystkie(k, wyslij(sym, status, rozkazDla(czujka, QStringLiteral(" 80"))));
    QCOMPARE(czujka->stan1(), quint8(0x81));

    podajWszystkie(k, wyslij(sym, zapisTrybu, rozkazDla(czujka, QStringLiteral(" 87 33"))));
    QVERIFY(k.potwierdzenieTrybu());
    // The confirmation of a write doesn't touch the module's copy: mode byte 0 keeps its old 0x21
    // until the read below fetches 0x33 from the tester.
    QCOMPARE(czujka->bajtTrybu(0), quint8(0x21));
    podajWszystkie(k, wyslij(sym, odczytTrybu, rozkazDla(czujka, QStringLiteral(" 88 "))));
    QCOMPARE(k.typElementuWeWy(), quint8(3));
    QCOMPARE(czujka->bajtTrybu(0), quint8(0x33));

    podajWszystkie(k, wyslij(sym, parametry, rozkazDla(vom7001, QStringLiteral(" B0"))));
    QVERIFY(k.noweParametryElementu());
    QCOMPARE(vom7001->stanWeWy4(), quint8(1));
    QCOMPARE(vom7001->stanWeWy0(), quint8(3));
    QCOMPARE(vom7001->stanWeWy1(), quint8(3));
    podajWszystkie(k, wyslij(sym, parametry2, rozkazDla(vom7001, QStringLiteral(" B3"))));
    QVERIFY(k.noweDaneB3());
    QCOMPARE(vom7001->stanWeWy5(), quint8(1));
    QCOMPARE(vom7001->stanWeWy0(), quint8(3));

    // An element that is not on the line never answers.
    ElementLinii obcy;
    obcy.ustawNumerFabrycznyTekst(QStringLiteral(" 03 00 0Y 00 00 01"));
    QVERIFY(wyslij(sym, status, rozkazDla(&obcy, QStringLiteral(" 80"))).isEmpty());
}

void TestSymulator::modulWielokanalowy()
{
    SymulatorTestera sym;
    Kvt k(1);
    autokonfiguruj(sym, k);
    ElementLinii* vom = k.listaLinii()->element(1);

    // State with its presence mask: bits 1 and 4.
    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 0), rozkazDla(vom, QStringLiteral(" 80"))));
    QCOMPARE(vom->stanRozszerzony1(), quint8(0xA1));
    QCOMPARE(vom->stanRozszerzony4(), quint8(0x0F));
    QCOMPARE(vom->stanRozszerzony0(), quint8(0));
    // Mask 0x81 has bits 0 and 7 set, so the two data bytes belong to those bits in rising order:
    // 0x11 to bit 0 and 0x88 to bit 7. Values whose bit is missing are cleared, which is why the
    // earlier 0xA1 of bit 1 becomes 0.
    sym.ustawStanRozszerzony(1, 0x81, bajty({0x11, 0x88}));
    sym.wyslijStanElementu(1);
    podajWszystkie(k, sym.wezDaneWyjscia());
    QCOMPARE(vom->stanRozszerzony0(), quint8(0x11));
    QCOMPARE(vom->stanRozszerzony1(), quint8(0));
    // The indexes are written as offsets less 78, where the data returned by daneStanu() begin; 87
    // is thus index 9.
    QCOMPARE(vom->daneStanu()[87 - 78], quint8(0x88));

    // Channel 2 written, then read back into mode bytes 18 to 26.
    const QString blok = QStringLiteral(" 02 01 02 03 04 05 06 07 08 09");
    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 7), rozkazDla(vom, QStringLiteral(" 87") + blok)));
    QVERIFY(k.potwierdzenieTrybu());
    // Still the old content, 0x40 + 18 = 0x52, because a write is only confirmed. After the read
    // back bytes 18 to 26 hold 1 to 9, while byte 27, the first of the next channel, must keep its
    // 0x5B.
    QCOMPARE(vom->bajtTrybu(18), quint8(0x52));
    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 8), rozkazDla(vom, QStringLiteral(" 88 02 "))));
    QVERIFY(k.odczytWeWy());
    QCOMPARE(k.typElementuWeWy(), quint8(70));
    for (int j = 0; j < 9; ++j)
        QCOMPARE(vom->bajtTrybu(18 + j), quint8(j + 1));
    QCOMPARE(vom->bajtTrybu(27), quint8(0x40 + 27));

    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 17), rozkazDla(vom, QStringLiteral(" A8 0a"))));
    QVERIFY(k.noweDaneA4A8());
    QCOMPARE(vom->stanRozszerzony4(), quint8(0x0A));
    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 12), rozkazDla(vom, QStringLiteral(" B0"))));
    QVERIFY(k.noweParametryElementu());
    QCOMPARE(vom->daneStanu()[102 - 78], quint8(1));
    QCOMPARE(vom->daneStanu()[104 - 78], quint8(1));
    QCOMPARE(vom->maskaWyjsc(), quint8(0x06));
}

void TestSymulator::koncentratorRadiowy()
{
    SymulatorTestera sym;
    Kvt k(1);
    autokonfiguruj(sym, k);
    ElementLinii* rav = k.listaLinii()->element(4);
    // A reference into the simulator's own line, not a copy. It shows changes made through
    // sym.linia(), and the line must not be replaced or resized while it is in use.
    const symulator::ElementSymulowany& ravSym = sym.linia()[4];
    Funkcja* zapytanie = znajdz(k, 13, 3);

    // The hub reports one element in range per query and goes round its list of two, so the third
    // query must give the first element again.
    for (int n = 0; n < 3; ++n) {
        const symulator::ElementWZasiegu& oczekiwany = ravSym.wZasiegu[n % 2];
        podajWszystkie(k, wyslij(sym, zapytanie, rozkazDla(rav, QStringLiteral(" 31"))));
        QVERIFY(k.nowyOdczytZasiegu());
        const DaneZasiegu* z = k.odczytZasiegu();
        QCOMPARE(z->znacznik(), quint8(0x20));
        QCOMPARE(numer(&z->element), numer(oczekiwany.numer));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(z->stan()), 8),
                 QByteArray(reinterpret_cast<const char*>(oczekiwany.stanRadiowy), 8));
        // One byte carries both values: the low four bits are the channel and the high four the
        // level. A byte 0x73 would be channel 3 at level 7.
        QCOMPARE(z->kanal, quint8(oczekiwany.poziomIKanal & 0x0F));
        QCOMPARE(z->poziomRav, quint8(oczekiwany.poziomIKanal >> 4));
    }
    sym.linia()[4].wZasiegu.clear();
    podajWszystkie(k, wyslij(sym, zapytanie, rozkazDla(rav, QStringLiteral(" 31"))));
    QVERIFY(k.bladOdczytuZasiegu());
    QVERIFY(!k.nowyOdczytZasiegu());

    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 6), rozkazDla(rav, QStringLiteral(" B7  2"))));
    // The slot number in the command counts from 1, the lists from 0: slot 2 is element(1) in the
    // module and sloty[1] in the simulator.
    QCOMPARE(k.listaRadiowaOdczyt()->odebranyNumer(), quint32(2));
    QCOMPARE(numer(k.listaRadiowaOdczyt()->element(1)), numer(ravSym.sloty[1]));

    // A declared radio element answers its parameters into the full record.
    ElementLinii tir;
    tir.ustawNumerFabrycznyTekst(QStringLiteral(" 16 00 6Y 00 00 11"));
    podajWszystkie(k, wyslij(sym, znajdz(k, 13, 12), rozkazDla(&tir, QStringLiteral(" B0"))));
    // The answer to the same B0 command goes another way here than for an element of the line: it
    // raises the range-read flag, and the element-parameters flag has to stay down.
    QVERIFY(k.nowyOdczytZasiegu());
    QVERIFY(!k.noweParametryElementu());
    const DaneZasieguPelne* p = k.odczytZasieguPelny();
    QCOMPARE(numer(&p->element), numer(&tir));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(p->dane), 8), bajty({0xB0, 0x5A, 3, 2, 1, 0x61, 0x62, 0x1E}));
}

void TestSymulator::testLiniiIReset()
{
    SymulatorTestera sym;
    sym.ustawTekstyTestu({QStringLiteral("Pomiar..."), QStringLiteral("OK")});
    Kvt k(1);
    const QVector<QByteArray> odp = wyslij(sym, znajdz(k, 14, 3));
    QCOMPARE(odp.size(), 3);
    QCOMPARE(odp[1], bajty({'2', 0x60, 3, 0}) + "Pomiar...");
    QCOMPARE(odp[2], bajty({'2', 0x60, 3, 0}) + "OK");
    podajWszystkie(k, odp);
    QCOMPARE(k.wynikTestu(), 3);
    // Text messages are the link engine's to route; the module decodes none.
    QCOMPARE(k.logiTestow()->zmienione(), quint8(0));

    // Turns listening on first, as its bytes are zero in a new simulator and the check after the
    // reset would otherwise prove nothing. The answer is then taken and dropped, so that the
    // reset's own block is the only one counted.
    sym.podajBajty(SymulatorTestera::ramkaProgramu(bajty({0x31, 0x22, 1, 1, 1})));
    sym.wezWyjscie();
    const QVector<QByteArray> reset = wyslij(sym, znajdz(k, 16));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(reset[0].left(4), bajty({'2', 0x60, 0, 0}));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(sym.nasluch()), 3), QByteArray(3, '\0'));
}

void TestSymulator::pokretla()
{
    SymulatorTestera sym;
    const QByteArray status = SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00}));

    sym.ustawMilczenie(true);
    QVERIFY(sym.odpowiedz(status).isEmpty());
    // Silence suppresses the answer only; the request still counts as received.
    QCOMPARE(sym.odebrane().size(), 1);
    sym.ustawMilczenie(false);

    // Commands it does not know go unanswered but are recorded.
    QVERIFY(sym.odpowiedz(SymulatorTestera::ramkaProgramu(bajty({0x41, 0x37, 0, 0}))).isEmpty());
    QCOMPARE(sym.odebrane().size(), 2);
    QCOMPARE(sym.odebrane().last().dane, bajty({0x41, 0x37, 0, 0}));

    // Affects one frame and then wears off: the first answer is unreadable, the second to the same
    // request is good again.
    sym.zepsujNastepnaRamke();
    sym.podajBajty(status);
    const QByteArray zepsuta = sym.wezWyjscie();
    QVERIFY(symulator::daneRamki(zepsuta).isEmpty());
    sym.podajBajty(status);
    QVERIFY(!symulator::daneRamki(sym.wezWyjscie()).isEmpty());

    sym.wyslijBajt(0x55);
    QCOMPARE(sym.wezWyjscie(), bajty({0x55}));

    sym.ustawSterowanie(0x01);
    // value(0) gives an empty array if no answer came, so the size check fails properly instead of
    // the list being read out of range.
    const QVector<symulator::RamkaSymulatora> r = symulator::rozetnijRamki(sym.odpowiedz(status).value(0));
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0].sterowanie, quint8(0x01));

    sym.wyslijKomunikat(5, QStringLiteral("Doziemienie"));
    QCOMPARE(sym.wezDaneWyjscia(), QVector<QByteArray>{bajty({'2', 0x60, 5, 0}) + "Doziemienie"});

    sym.wyczyscOdebrane();
    QVERIFY(sym.odebrane().isEmpty());
}

// Lost requests, lost answers and late answers, each for a chosen number of
// matching requests, while other requests are answered as usual.
void TestSymulator::zakloceniaLinii()
{
    SymulatorTestera sym;
    const QByteArray status = SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00}));
    const QByteArray nasluch = SymulatorTestera::ramkaProgramu(bajty({0x31, 0x22, 1, 0, 1}));

    // A lost request changes nothing at the tester and is not received.
    sym.zgubZadanie(SymulatorTestera::poczatek(bajty({0x31, 0x22})));
    QVERIFY(sym.odpowiedz(nasluch).isEmpty());
    QCOMPARE(sym.odebrane().size(), 0);
    QCOMPARE(sym.zgubione().size(), 1);
    QCOMPARE(sym.nasluch()[0], quint8(0));
    QCOMPARE(sym.odpowiedz(status).size(), 1);
    // Used up: the next one gets through.
    QCOMPARE(sym.odpowiedz(nasluch).size(), 1);
    QCOMPARE(sym.nasluch()[0], quint8(1));

    // A lost answer: acted on, received, nothing back; twice, then answered.
    sym.zgubOdpowiedz(SymulatorTestera::poczatek(bajty({0x31, 0x22})), 2);
    const QByteArray wylacz = SymulatorTestera::ramkaProgramu(bajty({0x31, 0x22, 0, 0, 0}));
    QVERIFY(sym.odpowiedz(wylacz).isEmpty());
    QCOMPARE(sym.nasluch()[0], quint8(0));
    QVERIFY(sym.odpowiedz(nasluch).isEmpty());
    QCOMPARE(sym.nasluch()[0], quint8(1));
    QCOMPARE(sym.odpowiedz(nasluch).size(), 1);
    // Five requests got through: the status, the listening command after the lost one, and the
    // three sent while answers were being lost. The request lost at the start is counted in
    // zgubione() alone.
    QCOMPARE(sym.odebrane().size(), 5);

    // Element commands by their command byte, for every request until cleared.
    const QByteArray d1 = SymulatorTestera::ramkaProgramu(bajty({0x31, 0x40, 0xC0, 81, 0x00, 179, 0x00, 0x00, 0x07, 0xD1}));
    const QByteArray d2 = SymulatorTestera::ramkaProgramu(bajty({0x31, 0x40, 0xC0, 81, 0x00, 179, 0x00, 0x00, 0x07, 0xD2}));
    // A count of -1 never runs out. The filter looks at the command byte, so D2 to the same
    // element is answered in between, and the state bit set by D1 shows that the tester acted
    // although its answers were lost.
    sym.zgubOdpowiedz(SymulatorTestera::rozkazElementu(0xD1), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(sym.odpowiedz(d1).isEmpty());
    QCOMPARE(sym.linia()[2].stan1 & 0x80, 0x80);
    QCOMPARE(sym.odpowiedz(d2).size(), 1);
    sym.usunZaklocenia();
    QCOMPARE(sym.odpowiedz(d1).size(), 1);

    // A late answer leaves after its delay; what the tester says meanwhile
    // goes out at once.
    sym.opoznijOdpowiedz(SymulatorTestera::poczatek(bajty({0x30, 0x21})), 200);
    sym.wezWyjscie();
    sym.podajBajty(status);
    QVERIFY(sym.wezWyjscie().isEmpty());
    sym.wyslijKomunikat(0, QStringLiteral("x"));
    QCOMPARE(sym.wezDaneWyjscia().size(), 1);
    QByteArray pozniej;
    // The macro runs the event loop while it waits and may evaluate its condition again after it
    // first held. Because each take empties the output, the bytes are added up in pozniej; a plain
    // take could find the answer once and come back empty the next time.
    QTRY_VERIFY((pozniej += sym.wezWyjscie(), !pozniej.isEmpty()));
    QCOMPARE(symulator::daneRamki(pozniej).left(2), bajty({'1', 0x21}));
}

void TestSymulator::kodekProgramuRozumieSymulator()
{
    // Two framings written apart from each other must agree on the wire.
    auto kodek = std::make_unique<KodekRamek>(0);
    NaglowekRamki naglowek;
    naglowek.nadawca = symulator::adresProgramu;
    naglowek.odbiorca = Kvt(1).adres();
    naglowek.sterowanie = 0x10;
    naglowek.sekwencja = 7;
    const quint8 zadanie[] = {0x31, 0x23, 0x08, 0x00};
    quint8 ramka[64];
    const int n = kodek->koduj(naglowek, 4, zadanie, ramka, int(sizeof ramka));
    // Sequence 7 is given to both sides, so the two frames must match byte for byte, addresses and
    // checksum included.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ramka), n),
             SymulatorTestera::ramkaProgramu(bajty({0x31, 0x23, 0x08, 0x00}), 7));

    // The whole autoconfiguration arrives in one read, as it may on the port.
    SymulatorTestera sym;
    sym.ustawWersje(0x23);
    sym.podajBajty(QByteArray(reinterpret_cast<const char*>(ramka), n));
    const QByteArray strumien = sym.wezWyjscie();
    // Starts at a value other than 0, so that the 0 checked below must have been written by the
    // codec.
    int blad = -1;
    const QVector<QByteArray> dane = odbierzKodekiem(*kodek, strumien, &blad);
    QCOMPARE(blad, 0);
    QCOMPARE(dane.size(), 2 + sym.linia().size() + 1);
    QVector<QByteArray> wlasne;
    for (const symulator::RamkaSymulatora& r : symulator::rozetnijRamki(strumien))
        wlasne.append(r.dane);
    // The program's codec and the simulator's own splitter take the same stream apart and must
    // find the same blocks in the same order.
    QCOMPARE(dane, wlasne);
    QCOMPARE(kodek->wersjaNadawcy(), quint8(0x23));
    Kvt k(1);
    podajWszystkie(k, dane);
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytZakonczony));
    QCOMPARE(int(k.listaLinii()->liczbaElementow()), sym.linia().size());
}

void TestSymulator::kodekProgramuOdrzucaZepsute_data()
{
    QTest::addColumn<int>("pokretlo");
    QTest::addColumn<int>("blad");
    QTest::newRow("bajt poza ramka") << 0 << int(KodekRamek::BladPoczatku);
    QTest::newRow("zla suma") << 1 << int(KodekRamek::BladSumy);
    QTest::newRow("kanal 1") << 2 << int(KodekRamek::BladKanalu);
}

void TestSymulator::kodekProgramuOdrzucaZepsute()
{
    QFETCH(int, pokretlo);
    QFETCH(int, blad);
    SymulatorTestera sym;
    switch (pokretlo) {
    // The fault has to be in place before the request is fed. Here the stray byte goes into the
    // output ahead of the answer, so the codec meets it where a frame should start.
    case 0: sym.wyslijBajt(0x55); break;
    case 1: sym.zepsujNastepnaRamke(); break;
    // Sets bit 0 of the control byte, which selects a channel the codec refuses although the frame
    // is otherwise well formed.
    default: sym.ustawSterowanie(0x01); break;
    }
    sym.podajBajty(SymulatorTestera::ramkaProgramu(bajty({0x30, 0x21, 0x00})));
    auto kodek = std::make_unique<KodekRamek>(0);
    int wynik = -1;
    QVERIFY(odbierzKodekiem(*kodek, sym.wezWyjscie(), &wynik).isEmpty());
    QCOMPARE(wynik, blad);
}

// A guiless main is enough: it still supplies the core application whose event loop the delayed
// answer needs. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSymulator)
#include "test_symulator.moc"
