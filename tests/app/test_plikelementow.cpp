// The element file "*.kvt" and its text export: exact bytes with the CRC,
// the edge cases of the factory-number and mode columns, and the count the
// tester may report beyond the table.

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/generatorxml_kvt.h"
#include "app/plikielementow.h"
#include "link/elementlinii.h"
#include "link/kvt.h"
#include "link/modulcentrali.h"
#include "narzedzia.h"

namespace {

// Builds one element for the reference tables. The bytes of numer go to positions 0 upward in list
// order, six in each call here, and tryb is asked for the mode byte at every index k. Setting an
// element does not change the line's count; the caller does that with ustawLiczbeElementow.
void ustawElement(ElementLinii* e, std::initializer_list<quint8> numer, quint8 nrOdg,
                  const std::function<quint8(int)>& tryb)
{
    int i = 0;
    for (quint8 b : numer)
        e->ustawNumerFabryczny(i++, b);
    e->ustawNrOdg(nrOdg);
    for (int k = 0; k < ElementLinii::dlugoscTrybu; ++k)
        e->ustawBajtTrybu(k, tryb(k));
    // Status bytes are not part of either file.
    e->ustawStan1(0x80);
    e->ustawStan2(0xff);
}

// The line behind tests/app/dane/elementy.kvt and elementy_tekst.txt (written
// from the file's line table by hand, CRC by an independent CRC-32).
void wzorcowaLinia(LiniaDozorowa* l)
{
    ustawElement(l->element(0), {0x01, 0x12, 0x07, 0x34, 0x56, 0x78}, 5,
                 [](int k) { return k == 0 ? 0x3c : k == 5 ? 0xa5 : k == 6 ? 0x5a : 0; });
    // Index times three stays within one byte: the last index, 71, gives 213. Neighbouring bytes
    // differ, so a shifted or missing one shows up in the comparison.
    ustawElement(l->element(1), {70, 0x01, 50, 0x02, 0x0c, 0xff}, 0,
                 [](int k) { return quint8(k * 3); });
    // 180 is the first production code past the 179 limit; the last element of the table has 179
    // itself, so both sides of the limit are covered.
    ustawElement(l->element(2), {0x04, 0xaa, 180, 0x00, 0x01, 0x02}, 17,
                 [](int k) { return k == 0 ? 0x80 : 1; });
    ustawElement(l->element(3), {112, 0x00, 0, 0x10, 0x20, 0x30}, 9,
                 [](int k) { return quint8(255 - k); });
    ustawElement(l->element(4), {13, 0xde, 179, 0xad, 0xbe, 0xef}, 255, [](int) { return 0x07; });
    l->ustawLiczbeElementow(5);
    // An element beyond the count is not written.
    ustawElement(l->element(5), {0x01, 1, 1, 1, 1, 1}, 1, [](int) { return 1; });
}

// Checks the two time lines against the moments around the export.
void sprawdzNaglowek(const QList<QByteArray>& linie, const QDateTime& przed, const QDateTime& po)
{
    QVERIFY(linie.size() >= 4);
    bool zgodny = false;
    // The export reads the clock by itself, so a second may pass between the two readings. Date
    // and time must both match the same moment: a date from before midnight with a time from after
    // it is refused.
    for (const QDateTime& t : {przed, po}) {
        // The trailing space is quoted because it is part of the exported line.
        const QByteArray data = t.toString(QStringLiteral("'Data: 'dd.MM.yyyy' '")).toUtf8();
        const QByteArray czas = t.toString(QStringLiteral("'Czas: 'HH:mm:ss' '")).toUtf8();
        zgodny = zgodny || (linie.at(0) == data && linie.at(1) == czas);
    }
    QVERIFY2(zgodny, linie.at(0) + " / " + linie.at(1));
}

} // namespace

// Every test builds its own tester module and generators; only the temporary directory is shared.
class TestPlikElementow : public QObject {
    Q_OBJECT

private slots:
    void plikWzorcowy();
    void eksportWzorcowy();
    void pustaLinia();
    void liczbaPonadTablice();
    void nieudanyZapisZostawiaStaryPlik();

private:
    // Removed with its contents when the test object goes. The tests use different names in it, so
    // their order does not matter.
    QTemporaryDir katalog;
};

void TestPlikElementow::plikWzorcowy()
{
    Kvt tester(1);
    wzorcowaLinia(tester.listaLinii());
    const QByteArray oczekiwany = wczytaj(dane(QStringLiteral("elementy.kvt")));
    QVERIFY(!oczekiwany.isEmpty());

    QByteArray wynik;
    QBuffer bufor(&wynik);
    bufor.open(QIODevice::WriteOnly);
    GeneratorXML_kvt g;
    g.ustawModul(&tester);
    // The spy has to exist before generuj runs, since signals sent earlier are not recorded.
    QSignalSpy postep(&g, QOverload<uint, uint>::of(&GeneratorXML_kvt::progressIsChange));
    int crc = 0;
    QCOMPARE(g.generuj(&bufor, &crc), 0);
    QCOMPARE(wynik, oczekiwany);
    // The CRC comes back in an int; the cast compares its 32 bits as unsigned, as the hex constant
    // is written.
    QCOMPARE(static_cast<quint32>(crc), 0x25aaef61U);
    // Checks the reference itself: four line feeds for the frame and seven for each of the five
    // elements, 39 in all.
    QCOMPARE(oczekiwany.count('\n'), 4 + 7 * 5);
    QCOMPARE(postep.count(), 4);
    // The first argument runs 0, 1, 2, 3 while the second stays 10, so no signal comes in which
    // the two are equal.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(postep.at(i).at(0).toUInt(), uint(i));
        QCOMPARE(postep.at(i).at(1).toUInt(), 10U);
    }

    // Through the file writer: the same bytes.
    const QString sciezka = katalog.filePath(QStringLiteral("linia.kvt"));
    int crcPliku = 0;
    const WynikZapisu w = zapiszPlikElementow(sciezka, &tester, &crcPliku);
    QVERIFY2(w.ok, qPrintable(w.komunikat));
    QCOMPARE(wczytaj(sciezka), oczekiwany);
    QCOMPARE(crcPliku, crc);
}

void TestPlikElementow::eksportWzorcowy()
{
    Kvt tester(1);
    wzorcowaLinia(tester.listaLinii());
    const QString sciezka = katalog.filePath(QStringLiteral("linia.txt"));
    const QDateTime przed = QDateTime::currentDateTime();
    const WynikZapisu w = zapiszElementyTekst(sciezka, &tester);
    const QDateTime po = QDateTime::currentDateTime();
    QVERIFY2(w.ok, qPrintable(w.komunikat));

    const QByteArray tekst = wczytaj(sciezka);
    QList<QByteArray> linie = tekst.split('\n');
    sprawdzNaglowek(linie, przed, po);
    // Skips past the second line feed, dropping the date and time lines that differ on every run.
    // The rest must match the reference byte for byte.
    const QByteArray bezNaglowka = tekst.mid(tekst.indexOf('\n', tekst.indexOf('\n') + 1) + 1);
    QCOMPARE(bezNaglowka, wczytaj(dane(QStringLiteral("elementy_tekst.txt"))));

    // A multi-channel module's line ends with 72 groups, each with its space;
    // a detector's with mode byte 0 alone.
    QVERIFY(linie.at(5).endsWith(" d5 "));
    QCOMPARE(linie.at(5).mid(linie.at(5).lastIndexOf('|') + 1).count(' '), 72);
    // Element 0 also has mode bytes a5 and 5a at indexes 5 and 6; they must not appear here.
    QVERIFY(linie.at(4).endsWith("|3c"));
    // Production code above 179: 17 characters starting with a space.
    QVERIFY(linie.at(6).contains("| 04 aa # 00 01 02|"));
}

void TestPlikElementow::pustaLinia()
{
    Kvt tester(1);
    QByteArray wynik;
    QBuffer bufor(&wynik);
    bufor.open(QIODevice::WriteOnly);
    GeneratorXML_kvt g;
    g.ustawModul(&tester);
    int crc = 0;
    g.generuj(&bufor, &crc);
    // With no elements the body is a single line feed, and the CRC covers that body, not the lines
    // around it.
    QCOMPARE(wynik, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<setup>\n\n<crc>32d70693</crc>\n</setup>\n"));
    QCOMPARE(static_cast<quint32>(crc), 0x32d70693U); // the CRC of the one line feed

    QByteArray tekst;
    QBuffer buforTekstu(&tekst);
    buforTekstu.open(QIODevice::WriteOnly);
    GeneratorXML_kvt t;
    t.ustawModul(&tester);
    QCOMPARE(t.eksportujTekst(&buforTekstu), 0);
    QCOMPARE(tekst.count('\n'), 4);
    QVERIFY(tekst.endsWith("KVT 8000. Elementy liniowe:\n\n"));

    // A module without a line table (a line module), or none: no elements.
    ModulCentrali bezLinii(1);
    // The cast gives both list entries one type, which the braced list needs.
    for (ModulCentrali* m : {&bezLinii, static_cast<ModulCentrali*>(nullptr)}) {
        QByteArray pusty;
        QBuffer b(&pusty);
        b.open(QIODevice::WriteOnly);
        GeneratorXML_kvt bez;
        bez.ustawModul(m);
        bez.generuj(&b, nullptr);
        QCOMPARE(pusty, wynik);
    }
}

void TestPlikElementow::liczbaPonadTablice()
{
    // The tester's count byte goes up to 255; the table ends at 250.
    Kvt tester(1);
    LiniaDozorowa& linia = *tester.listaLinii();
    for (int i = 0; i < LiniaDozorowa::pojemnosc; ++i)
        ustawElement(linia.element(i), {0x01, quint8(i), 0, 0, 0, 1}, quint8(i), [](int) { return 0; });
    // Five more than the table holds: both writers have to stop at the table's end, whatever the
    // count says.
    linia.ustawLiczbeElementow(255);

    QByteArray wynik;
    QBuffer bufor(&wynik);
    bufor.open(QIODevice::WriteOnly);
    GeneratorXML_kvt g;
    g.ustawModul(&tester);
    g.generuj(&bufor, nullptr);
    QCOMPARE(wynik.count("<l_el>"), 250);
    // Written numbers start at 1, so the last slot, index 249, is number 250.
    QVERIFY(wynik.contains("<nr>250</nr>"));
    QVERIFY(!wynik.contains("<nr>251</nr>"));

    QByteArray tekst;
    QBuffer buforTekstu(&tekst);
    buforTekstu.open(QIODevice::WriteOnly);
    GeneratorXML_kvt t;
    t.ustawModul(&tester);
    t.eksportujTekst(&buforTekstu);
    QCOMPARE(tekst.count('\n'), 4 + 250);
    // Index 249 is f9 in the factory number, and production code 0 is printed as 0Y.
    QVERIFY(tekst.endsWith("250|249|MIV-7046|01 f9 0Y 00 00 01|00\n"));
}

void TestPlikElementow::nieudanyZapisZostawiaStaryPlik()
{
    Kvt tester(1);
    wzorcowaLinia(tester.listaLinii());
    // A plain file stands where the paths below need a directory, so opening them fails whatever
    // rights the user has.
    const QString zwykly = katalog.filePath(QStringLiteral("zwykly"));
    QVERIFY(zapisz(zwykly, "stary"));
    for (const QString& sciezka : {zwykly + QStringLiteral("/linia.kvt"), zwykly + QStringLiteral("/linia.txt")}) {
        const WynikZapisu w = sciezka.endsWith(QLatin1String(".kvt")) ? zapiszPlikElementow(sciezka, &tester)
                                                                       : zapiszElementyTekst(sciezka, &tester);
        QVERIFY(!w.ok);
        // Only the start of the message is fixed; the reason after the line break is left open.
        QVERIFY2(w.komunikat.startsWith(QStringLiteral("Cannot write file ") + sciezka + QStringLiteral(":\n")),
                 qPrintable(w.komunikat));
    }
    QCOMPARE(wczytaj(zwykly), QByteArray("stary"));
}

QTEST_GUILESS_MAIN(TestPlikElementow)
#include "test_plikelementow.moc"
