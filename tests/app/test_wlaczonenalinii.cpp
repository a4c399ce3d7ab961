// The record of what the windows switched on at the line, and its one
// switch-off round, on a real tester module: each refresh's commands are
// written as the engine writes them (the module counts them per element)
// and handed to the simulated tester in-process, whose answers reach the
// module; or lost, held back and handed over late, as a line does. Judged by
// the commands the round flags, what the simulated elements then do, and
// what the record says to the user.

#include "app/wlaczonenalinii.h"

#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QtTest>

#include <memory>

using symulator::ElementSymulowany;
using symulator::NumerFabryczny;
using Okno = WlaczoneNaLinii::Okno;
using Rodzaj = WlaczoneNaLinii::Rodzaj;

namespace {

ElementSymulowany element(NumerFabryczny numer, quint8 stan1 = 0)
{
    ElementSymulowany e;
    e.numer = numer;
    e.bajtyStanu = 2;
    e.stan1 = stan1;
    return e;
}

const NumerFabryczny cuv = {81, 0x00, 179, 0x00, 0x00, 0x07};
const NumerFabryczny koj = {18, 0x00, 20, 0x00, 0x01, 0x02};
const NumerFabryczny guz = {65, 0x00, 30, 0x00, 0x00, 0x09};
const NumerFabryczny vom8044 = {70, 0x01, 50, 0x00, 0x10, 0x02};
const NumerFabryczny vom7001 = {64, 0x00, 12, 0x01, 0x02, 0x03};

// A CUV-8001 and a KOJ-8046AD sounding, a GUZ-7001 with outputs 1 and 3 on,
// a VOM-8044 with none, a VOM-7001 with its relay off.
QVector<ElementSymulowany> liniaTestowa()
{
    ElementSymulowany g = element(guz);
    g.wyjscia = 0x0A;
    ElementSymulowany v = element(vom8044);
    return {element(cuv, 0x80), element(koj, 0x80), g, v, element(vom7001)};
}

QString tekstNumeru(const NumerFabryczny& n)
{
    ElementLinii e;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        e.ustawNumerFabryczny(i, n[size_t(i)]);
    return numerFabrycznyTekst(&e).trimmed();
}

QString numerRozkazu(const NumerFabryczny& n)
{
    return normalizujNumerFabryczny(QLatin1Char(' ') + tekstNumeru(n));
}

QString rozkaz(const NumerFabryczny& n, const char* kod)
{
    QString t = QStringLiteral("31 40 c0");
    for (quint8 b : n)
        t += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0'));
    return t + QLatin1Char(' ') + QLatin1String(kod);
}

} // namespace

class TestWlaczoneNaLinii : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void potwierdzenie_data();
    void potwierdzenie();
    void elementMilczy();
    void widzianyWSpoczynku();
    void zalegleOdpowiedzi_data();
    void zalegleOdpowiedzi();
    void noweWlaczenieKonczyRunde();
    void rundaOkna();
    void wyjsciaZapamietanePrzedPierwszymTestem();
    void zmianaModulu();
    void porzucenie();
    void linieWObuJezykach();
    void zgloszonyCzekaNaUzytkownika_data();
    void zgloszonyCzekaNaUzytkownika();
    void probyToRamkiNaLinii_data();
    void probyToRamkiNaLinii();
    void wstrzymanieRundy_data();
    void wstrzymanieRundy();
    void milczacyTesterRazKazdemu();
    void wylaczenieWstrzymujePonowienie_data();
    void wylaczenieWstrzymujePonowienie();

private:
    // One refresh: the record's step, then what it flagged is written and
    // (unless `milczy`) reaches the tester, whose answers reach the module.
    // The texts of the commands flagged.
    QStringList takt(bool milczy = false);
    // `n` refreshes; each command as "refresh: text", counted from 1.
    QStringList takty(int n, bool milczy = false);
    // What the record flagged at once, outside a refresh (a request).
    QStringList wyslane(bool milczy = false);
    void autokonfiguracja();
    ElementSymulowany& symulowany(const NumerFabryczny& n);
    // A " D1" as a window sends it: flagged on the tester's object, on the record.
    void wlacz(const NumerFabryczny& n, Okno okno = Okno::TestyElementu);
    // Answers held back by the line, handed over by puscZatrzymane().
    void puscZatrzymane();
    // The KOJ, sounding and never answering, reported by its round.
    void kojZgloszony();

    std::unique_ptr<Kvt> kvt;
    std::unique_ptr<symulator::SymulatorTestera> tester;
    std::unique_ptr<WlaczoneNaLinii> wlaczone;
    // The requests whose answers the line loses, holds back, or which it loses itself.
    QList<QByteArray> gubioneOdpowiedzi;
    QList<QByteArray> zatrzymywaneOdpowiedzi;
    QList<QByteArray> gubioneZadania;
    QVector<QByteArray> zatrzymane;
    // Requests the engine drops every other time, unwritten: the reply to
    // the one before is still awaited (from an element that never answers).
    QList<QByteArray> porzucaneNaPrzemian;
    int porzucone = 0;
    // The engine awaits a reply: whatever is flagged is dropped unwritten.
    bool laczeZajete = false;
    // The data of every frame the engine wrote, as hex text.
    QStringList zapisane;
};

void TestWlaczoneNaLinii::init()
{
    kvt = std::make_unique<Kvt>(1);
    tester = std::make_unique<symulator::SymulatorTestera>();
    tester->ustawLinie(liniaTestowa());
    wlaczone = std::make_unique<WlaczoneNaLinii>();
    wlaczone->ustawModul(kvt.get());
    gubioneOdpowiedzi.clear();
    zatrzymywaneOdpowiedzi.clear();
    gubioneZadania.clear();
    zatrzymane.clear();
    porzucaneNaPrzemian.clear();
    porzucone = 0;
    laczeZajete = false;
    zapisane.clear();
}

void TestWlaczoneNaLinii::cleanup()
{
    wlaczone.reset();
    tester.reset();
    kvt.reset();
}

QStringList TestWlaczoneNaLinii::wyslane(bool milczy)
{
    QStringList teksty;
    for (int i = 0; i < kvt->liczbaFunkcji(); ++i) {
        DaneRamki* d = kvt->funkcja(i)->daneRamki();
        if (!d->doWyslania())
            continue;
        d->ustawDoWyslania(false);
        const QByteArray dane(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
        teksty << QString::fromLatin1(dane.toHex(' '));
        if (laczeZajete)
            continue;
        auto pasuje = [&dane](const QList<QByteArray>& lista) {
            return std::any_of(lista.begin(), lista.end(), [&dane](const QByteArray& p) { return dane.startsWith(p); });
        };
        if (pasuje(porzucaneNaPrzemian) && porzucone++ % 2 == 1)
            continue;
        // Written: whatever the line then does with it.
        d->dodajZapisana();
        zapisane << QString::fromLatin1(dane.toHex(' '));
        if (milczy || pasuje(gubioneZadania))
            continue;
        kvt->zapisanoRamke(d->bajty(), d->dlugosc());
        const QVector<QByteArray> odpowiedzi = tester->odpowiedzNaDane(dane);
        if (pasuje(gubioneOdpowiedzi))
            continue;
        for (const QByteArray& r : odpowiedzi) {
            if (pasuje(zatrzymywaneOdpowiedzi))
                zatrzymane << symulator::daneRamki(r);
            else
                podajModulowi(*kvt, symulator::daneRamki(r));
        }
    }
    return teksty;
}

QStringList TestWlaczoneNaLinii::takt(bool milczy)
{
    wlaczone->takt();
    return wyslane(milczy);
}

QStringList TestWlaczoneNaLinii::takty(int n, bool milczy)
{
    QStringList wynik;
    for (int t = 1; t <= n; ++t) {
        for (const QString& r : takt(milczy))
            wynik << QStringLiteral("%1: %2").arg(t).arg(r);
    }
    return wynik;
}

void TestWlaczoneNaLinii::puscZatrzymane()
{
    for (const QByteArray& d : qAsConst(zatrzymane))
        podajModulowi(*kvt, d);
    zatrzymane.clear();
}

void TestWlaczoneNaLinii::autokonfiguracja()
{
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    QCOMPARE(kvt->stanOdczytu()[0], int(Kvt::OdczytZakonczony));
}

ElementSymulowany& TestWlaczoneNaLinii::symulowany(const NumerFabryczny& n)
{
    for (ElementSymulowany& e : tester->linia()) {
        if (e.numer == n)
            return e;
    }
    qFatal("no such element");
}

void TestWlaczoneNaLinii::wlacz(const NumerFabryczny& n, Okno okno)
{
    for (int i = 0; i < kvt->liczbaFunkcji(); ++i) {
        Funkcja* f = kvt->funkcja(i);
        if (f->rodzaj() == 13 && f->parametr() == 10) {
            const QString t = QStringLiteral("31 40 C0") + numerRozkazu(n) + QStringLiteral(" D1");
            f->ustawDaneSlotu(t, 0);
            f->daneRamki()->ustawDane(t);
            f->daneRamki()->ustawDoWyslania(true);
        }
    }
    wlaczone->wlaczonoSygnalizator(okno, numerRozkazu(n), tekstNumeru(n), n.data());
}

// Each kind of element put back by its own command, confirmed by its first
// answer, whether or not it is on the line list: its own report judges it.
void TestWlaczoneNaLinii::potwierdzenie_data()
{
    QTest::addColumn<bool>("naLiscie");
    QTest::addColumn<int>("ktory"); // 0 sounder, 1 GUZ, 2 VOM-8044, 3 VOM-7001
    QTest::addColumn<QString>("polecenie");
    for (bool naLiscie : {true, false}) {
        const QString lista = naLiscie ? QStringLiteral(", na liście") : QStringLiteral(", spoza listy");
        QTest::newRow(qPrintable("sygnalizator" + lista)) << naLiscie << 0 << rozkaz(cuv, "d2");
        QTest::newRow(qPrintable("GUZ-7001" + lista)) << naLiscie << 1 << rozkaz(guz, "a4 0a");
        QTest::newRow(qPrintable("VOM-8044" + lista)) << naLiscie << 2 << rozkaz(vom8044, "a8 00");
        QTest::newRow(qPrintable("VOM-7001" + lista)) << naLiscie << 3 << rozkaz(vom7001, "95");
    }
}

void TestWlaczoneNaLinii::potwierdzenie()
{
    QFETCH(bool, naLiscie);
    QFETCH(int, ktory);
    QFETCH(QString, polecenie);
    if (naLiscie)
        autokonfiguracja();
    const NumerFabryczny n = QVector<NumerFabryczny>{cuv, guz, vom8044, vom7001}.at(ktory);
    if (ktory == 0) {
        wlaczone->wlaczonoSygnalizator(Okno::TestyElementu, numerRozkazu(n), tekstNumeru(n), n.data());
    } else {
        // The output test drives them away from where they stood: all on.
        const quint8 przed = ktory == 1 ? 0x0A : 0x00;
        const quint8 maska = ktory == 1 ? 0xFF : ktory == 2 ? 0x0F : 0x01;
        wlaczone->wlaczonoWyjscia(Okno::TestyElementu, numerRozkazu(n), tekstNumeru(n), n.data(), przed, maska);
        ElementSymulowany& e = symulowany(n);
        e.wyjscia = maska;
        e.stan1 = ktory == 3 ? 0x80 : 0x00;
    }
    QVERIFY(!wlaczone->rundaTrwa());
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    QVERIFY(wlaczone->rundaTrwa());
    // The first command goes out at once, with the request.
    QCOMPARE(wyslane(), QStringList{polecenie});
    QCOMPARE(takty(20), QStringList{});
    QVERIFY(wlaczone->pusty());
    QVERIFY(!wlaczone->rundaTrwa());
    const ElementSymulowany& e = symulowany(n);
    if (ktory == 0 || ktory == 3)
        QCOMPARE(e.stan1 & 0x80, 0);
    else
        QCOMPARE(e.wyjscia, quint8(ktory == 1 ? 0x0A : 0x00));
}

// An element that never answers: its command goes out every 1.4 s, five
// times in all; then it is reported, once, and stays on the record.
void TestWlaczoneNaLinii::elementMilczy()
{
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    wlacz(cuv, Okno::TestSygnalizatorow);
    wyslane();
    gubioneZadania << QByteArray::fromHex("3140c0120014000102d2");
    wlaczone->wylaczWszystko(false);
    const QString d2 = rozkaz(koj, "d2");
    QStringList oczekiwane{"0: " + d2};
    for (int t : {14, 28, 42, 56})
        oczekiwane << QStringLiteral("%1: %2").arg(t).arg(d2);
    // The CUV's turn comes once the KOJ is given up.
    oczekiwane << "70: " + rozkaz(cuv, "d2");
    QStringList wyslaneTeraz;
    for (const QString& r : wyslane())
        wyslaneTeraz << "0: " + r;
    for (const QString& r : takty(70))
        wyslaneTeraz << r;
    QCOMPARE(wyslaneTeraz, oczekiwane);
    QCOMPARE(takt(), QStringList{});
    QVERIFY(!wlaczone->rundaTrwa());
    QCOMPARE(wlaczone->wpisy().size(), 1);
    QCOMPARE(wlaczone->wpisy().at(0).stan, WlaczoneNaLinii::Stan::Niepotwierdzony);
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu),
             QStringList{"Sygnalizator 12 00 4Y 00 01 02 nie potwierdził wyłączenia i może nadal sygnalizować."});
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestSygnalizatorow), QStringList{});
    QVERIFY(symulowany(koj).stan1 & 0x80);
    QCOMPARE(takty(40), QStringList{});
}

// An element the round gave up on leaves the record, and the warning, once
// a report of its own shows it at rest: a status it sends by itself, or the
// answer to a later round.
void TestWlaczoneNaLinii::widzianyWSpoczynku()
{
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    wlacz(cuv);
    wyslane();
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    takty(150, true);
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 2);
    const quint32 przed = wlaczone->zmiany();
    // The KOJ, switched off at the panel, reports itself.
    symulowany(koj).stan1 = 0;
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x40, 0xC0, 18, 0, 20, 0, 1, 2, 0x80})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    QCOMPARE(takty(1), QStringList{});
    QVERIFY(wlaczone->zmiany() != przed);
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu),
             QStringList{"Sygnalizator 51 00 ZD 00 00 07 nie potwierdził wyłączenia i może nadal sygnalizować."});
    // A report of the CUV that still shows it sounding keeps it.
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x40, 0xC0, 81, 0, 179, 0, 0, 7, 0x80})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    takty(1);
    QCOMPARE(wlaczone->wpisy().size(), 1);
    // The user chooses it again: the round reaches it.
    wlaczone->ponowZgloszony(Okno::TestyElementu, cuv.data());
    QCOMPARE(wyslane(), QStringList{rozkaz(cuv, "d2")});
    takty(2);
    QVERIFY(wlaczone->pusty());
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu), QStringList{});
}

// A report the sounder still owed for an earlier command is not the answer
// to the " D2": its " D1" went out and its answer was lost (so the first
// report after the " D2" may be that answer, late), or the answer to its
// " D1" comes late, after the " D2" was lost, and shows it sounding.
void TestWlaczoneNaLinii::zalegleOdpowiedzi_data()
{
    QTest::addColumn<bool>("spozniona");
    QTest::newRow("odpowiedź na D1 zgubiona") << false;
    QTest::newRow("odpowiedź na D1 spóźniona") << true;
}

void TestWlaczoneNaLinii::zalegleOdpowiedzi()
{
    QFETCH(bool, spozniona);
    const QByteArray d1 = QByteArray::fromHex("3140c0120014000102d1");
    const QByteArray d2 = QByteArray::fromHex("3140c0120014000102d2");
    symulowany(koj).stan1 = 0;
    // Not on the line list: only what the KOJ says judges it.
    (spozniona ? zatrzymywaneOdpowiedzi : gubioneOdpowiedzi) << d1;
    wlacz(koj);
    wyslane();
    QVERIFY(symulowany(koj).stan1 & 0x80);
    zatrzymywaneOdpowiedzi.clear();
    gubioneOdpowiedzi.clear();
    if (spozniona)
        gubioneZadania << d2;
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    QCOMPARE(wyslane(), QStringList{rozkaz(koj, "d2")});
    gubioneZadania.clear();
    if (spozniona)
        puscZatrzymane();
    // The report that came is passed over: the " D2" goes again, and its
    // own answer confirms it.
    QCOMPARE(takty(16), QStringList{"14: " + rozkaz(koj, "d2")});
    QVERIFY(wlaczone->pusty());
    QCOMPARE(symulowany(koj).stan1 & 0x80, 0);
}

// A sounder switched on again while its switch-off is awaited: the round
// for it ends, its " D2" still waiting to go out is not sent, and nothing
// more is sent to it; the round goes on with the next one.
void TestWlaczoneNaLinii::noweWlaczenieKonczyRunde()
{
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    wlacz(cuv);
    wyslane();
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    // The KOJ's " D2" flagged, not yet taken: the user switches it on again.
    wlacz(koj);
    QStringList poWlaczeniu = wyslane();
    poWlaczeniu.sort();
    QCOMPARE(poWlaczeniu, (QStringList{rozkaz(koj, "d1"), rozkaz(cuv, "d2")}));
    QCOMPARE(takty(60), QStringList{});
    QVERIFY(symulowany(koj).stan1 & 0x80);
    QCOMPARE(symulowany(cuv).stan1 & 0x80, 0);
    QCOMPARE(wlaczone->wpisy().size(), 1);
    QCOMPARE(wlaczone->wpisy().at(0).stan, WlaczoneNaLinii::Stan::Wlaczony);
}

// What each window's round holds back: the window's own entries, and the
// element it has chosen meanwhile is not among those it waits for.
void TestWlaczoneNaLinii::rundaOkna()
{
    autokonfiguracja();
    wlacz(koj, Okno::TestSygnalizatorow);
    wyslane();
    wlacz(cuv, Okno::TestyElementu);
    wyslane();
    wlaczone->wylaczSygnalizator(Okno::TestyElementu, numerRozkazu(cuv), tekstNumeru(cuv), cuv.data());
    QVERIFY(wlaczone->rundaOkna(Okno::TestyElementu));
    QVERIFY(!wlaczone->rundaOkna(Okno::TestSygnalizatorow));
    QVERIFY(wlaczone->rundaInnych(Okno::TestyElementu, koj.data()));
    QVERIFY(!wlaczone->rundaInnych(Okno::TestyElementu, cuv.data()));
    QCOMPARE(wyslane(), QStringList{rozkaz(cuv, "d2")});
    takty(2);
    QVERIFY(!wlaczone->rundaOkna(Okno::TestyElementu));
    QCOMPARE(wlaczone->wpisy().size(), 1);
    // A switch-off the user asks of a sounder the record does not know is
    // still sent and awaited.
    wlaczone->wylaczSygnalizator(Okno::TestyElementu, numerRozkazu(cuv), tekstNumeru(cuv), cuv.data());
    QCOMPARE(wyslane(), QStringList{rozkaz(cuv, "d2")});
    takty(2);
    QCOMPARE(wlaczone->wpisy().size(), 1);
}

// Outputs driven by two tests in turn go back to where they stood before
// the first.
void TestWlaczoneNaLinii::wyjsciaZapamietanePrzedPierwszymTestem()
{
    autokonfiguracja();
    wlaczone->wlaczonoWyjscia(Okno::TestyElementu, numerRozkazu(guz), tekstNumeru(guz), guz.data(), 0x0A, 0xFF);
    symulowany(guz).wyjscia = 0xFF;
    wlaczone->wlaczonoWyjscia(Okno::TestyElementu, numerRozkazu(guz), tekstNumeru(guz), guz.data(), 0xFF, 0xFF);
    symulowany(guz).wyjscia = 0x01;
    QCOMPARE(wlaczone->wpisy().size(), 1);
    wlaczone->wylaczWszystko(false);
    QCOMPARE(wyslane(), QStringList{rozkaz(guz, "a4 0a")});
    takty(2);
    QVERIFY(wlaczone->pusty());
    QCOMPARE(symulowany(guz).wyjscia, quint8(0x0A));
    // A VOM-8044's answer that shows other outputs does not confirm.
    wlaczone->wlaczonoWyjscia(Okno::TestyElementu, numerRozkazu(vom8044), tekstNumeru(vom8044), vom8044.data(), 0x00,
                              0x0F);
    wlaczone->wylaczWszystko(false);
    gubioneZadania << QByteArray::fromHex("3140c0460132001002a8");
    QCOMPARE(wyslane(), QStringList{rozkaz(vom8044, "a8 00")});
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x40, 0xC0, 70, 1, 50, 0, 0x10, 2, 0xA8, 0x03})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    takty(3);
    QVERIFY(wlaczone->rundaTrwa());
}

// A restart brings a new tester module: the record keeps what is on, and
// the next round goes out through the new module's objects and is judged by
// its reports alone.
void TestWlaczoneNaLinii::zmianaModulu()
{
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    wlaczone->ustawModul(nullptr);
    kvt = std::make_unique<Kvt>(1);
    wlaczone->wylaczWszystko(false);
    QCOMPARE(wyslane(), QStringList{});
    wlaczone->ustawModul(kvt.get());
    QCOMPARE(wyslane(), QStringList{rozkaz(koj, "d2")});
    takty(2);
    QVERIFY(wlaczone->pusty());
}

// The round given up (no time left), or with no link at all: the elements
// are reported as they are, each window's its own.
void TestWlaczoneNaLinii::porzucenie()
{
    autokonfiguracja();
    wlacz(koj, Okno::TestSygnalizatorow);
    wyslane();
    wlacz(cuv);
    wyslane();
    wlaczone->wylaczOkna(Okno::TestSygnalizatorow, false);
    wyslane(true);
    wlaczone->porzucRunde();
    QVERIFY(!wlaczone->rundaTrwa());
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestSygnalizatorow).size(), 1);
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 0);
    wlaczone->porzucWszystko();
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 1);
    QCOMPARE(takty(30), QStringList{});
}

void TestWlaczoneNaLinii::linieWObuJezykach()
{
    QCOMPARE(WlaczoneNaLinii::linia(Rodzaj::Wyjscia, QStringLiteral("41 00 7Y 00 00 09")),
             QStringLiteral("Wyjścia elementu 41 00 7Y 00 00 09 nie potwierdziły powrotu do stanu sprzed testu i mogą nadal być włączone."));
    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    QCOMPARE(WlaczoneNaLinii::linia(Rodzaj::Sygnalizacja, QStringLiteral("12 00 4Y 00 01 02")),
             QStringLiteral("Sounder 12 00 4Y 00 01 02 did not confirm switching off and may still be sounding."));
    QCOMPARE(WlaczoneNaLinii::linia(Rodzaj::Wyjscia, QStringLiteral("41 00 7Y 00 00 09")),
             QStringLiteral("The outputs of element 41 00 7Y 00 00 09 did not confirm going back to where they were before the test and may still be on."));
}

void TestWlaczoneNaLinii::kojZgloszony()
{
    gubioneZadania << QByteArray::fromHex("3140c0120014000102d2");
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    takty(80);
    gubioneZadania.clear();
    QVERIFY(!wlaczone->rundaTrwa());
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 1);
}

// A sounder the round gave up on (a number that never answers, a sounder
// unplugged) is not tried again by every later round: another element
// chosen, a restart, another port. The user acting on it again (choosing
// it, a Stop of its window) or the end of the program tries it again; until
// then it stays named.
void TestWlaczoneNaLinii::zgloszonyCzekaNaUzytkownika_data()
{
    QTest::addColumn<int>("jak");
    QTest::addColumn<bool>("kojPonowiony");
    QTest::addColumn<bool>("cuvWylaczony");
    QTest::newRow("inny element okna") << 0 << false << true;
    QTest::newRow("restart, port szeregowy") << 1 << false << true;
    QTest::newRow("Stop okna") << 2 << true << true;
    QTest::newRow("koniec programu") << 3 << true << true;
    QTest::newRow("wybrany ponownie") << 4 << true << false;
    QTest::newRow("wybrany w innym oknie") << 5 << false << false;
}

void TestWlaczoneNaLinii::zgloszonyCzekaNaUzytkownika()
{
    QFETCH(int, jak);
    QFETCH(bool, kojPonowiony);
    QFETCH(bool, cuvWylaczony);
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    kojZgloszony();
    if (QTest::currentTestFailed())
        return;
    wlacz(cuv);
    wyslane();
    // The KOJ answers now: tried again, it would confirm.
    switch (jak) {
    case 0: wlaczone->wylaczOkna(Okno::TestyElementu, false); break;
    case 1: wlaczone->wylaczWszystko(false); break;
    case 2: wlaczone->wylaczOkna(Okno::TestyElementu, true); break;
    case 3: wlaczone->wylaczWszystko(true); break;
    case 4: wlaczone->ponowZgloszony(Okno::TestyElementu, koj.data()); break;
    default: wlaczone->ponowZgloszony(Okno::TestSygnalizatorow, koj.data()); break;
    }
    QStringList rozkazy = wyslane() + takty(30);
    const QStringList doKoj = rozkazy.filter(rozkaz(koj, "d2"));
    const QStringList doCuv = rozkazy.filter(rozkaz(cuv, "d2"));
    QCOMPARE(doKoj.size(), kojPonowiony ? 1 : 0);
    QCOMPARE(doCuv.size(), cuvWylaczony ? 1 : 0);
    QCOMPARE(bool(symulowany(koj).stan1 & 0x80), !kojPonowiony);
    QCOMPARE(bool(symulowany(cuv).stan1 & 0x80), !cuvWylaczony);
    // Named until seen quiet.
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), kojPonowiony ? 0 : 1);
    QVERIFY(!wlaczone->rundaTrwa());
}

// An element that never answers keeps the engine awaiting the reply to
// each attempt (2.6 s) for longer than the round waits between attempts, and
// a frame flagged meanwhile is dropped. Either every other attempt is
// dropped so, unwritten, and does not count (outside a way out); or the
// attempt's end waits for the link (in a way out's round), and another frame
// that takes the link just then, every other time here, costs it its one
// free repeat. Either way the element gets its five frames on the wire
// before it is reported.
void TestWlaczoneNaLinii::probyToRamkiNaLinii_data()
{
    QTest::addColumn<bool>("czekaNaLacze");
    QTest::newRow("dropped behind the reply") << false;
    QTest::newRow("waiting for the link") << true;
}

void TestWlaczoneNaLinii::probyToRamkiNaLinii()
{
    QFETCH(bool, czekaNaLacze);
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    const QByteArray d2 = QByteArray::fromHex("3140c0120014000102d2");
    gubioneZadania << d2;
    porzucaneNaPrzemian << d2;
    zapisane.clear();
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    wyslane();
    QCOMPARE(zapisane.size(), 1);
    constexpr int oczekiwanieOdpowiedzi = 26;
    int odZapisu = 0;
    for (int t = 0; t < 400 && wlaczone->rundaTrwa(); ++t) {
        if (czekaNaLacze) {
            laczeZajete = odZapisu < oczekiwanieOdpowiedzi;
            wlaczone->ustawOczekiwanieOdpowiedzi(laczeZajete);
        }
        const int przed = zapisane.size();
        takt();
        odZapisu = zapisane.size() > przed ? 0 : odZapisu + 1;
    }
    QStringList piec;
    for (int i = 0; i < 5; ++i)
        piec << rozkaz(koj, "d2");
    QCOMPARE(zapisane, piec);
    QVERIFY(!wlaczone->rundaTrwa());
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 1);
}

// The round holds its commands, and counts no wait: while a ring clear is
// asked for (the sounder test stopping as the program ends), which would
// wipe a command flagged before it is served; and while the way out asks
// the tester whether it still answers, whose question and reply a command
// would be dropped behind. Once over, the round goes on from where it was,
// its attempts all still to come.
void TestWlaczoneNaLinii::wstrzymanieRundy_data()
{
    QTest::addColumn<bool>("czyszczenie");
    QTest::newRow("czyszczenie pierścienia") << true;
    QTest::newRow("pytanie testera") << false;
}

void TestWlaczoneNaLinii::wstrzymanieRundy()
{
    QFETCH(bool, czyszczenie);
    autokonfiguracja();
    StanProgramu stan;
    wlaczone->ustawStan(&stan);
    wlacz(koj);
    wyslane();
    auto wstrzymaj = [&](bool v) {
        if (czyszczenie)
            stan.czyscBuforNadawczy = v ? 1 : 0;
        else
            wlaczone->ustawSprawdzanieTestera(v);
    };
    wstrzymaj(true);
    wlaczone->wylaczOkna(Okno::TestyElementu, false);
    QCOMPARE(wyslane(), QStringList{});
    QCOMPARE(takty(30), QStringList{});
    QVERIFY(wlaczone->rundaTrwa());
    wstrzymaj(false);
    // Its first attempt lost, the next goes a wait later, then held again
    // for as long as the round was held before: no attempt is used up.
    gubioneZadania << QByteArray::fromHex("3140c0120014000102d2");
    QCOMPARE(takty(15), QStringList({"1: " + rozkaz(koj, "d2"), "15: " + rozkaz(koj, "d2")}));
    wstrzymaj(true);
    QCOMPARE(takty(100), QStringList{});
    wstrzymaj(false);
    gubioneZadania.clear();
    QCOMPARE(takty(14), QStringList{"14: " + rozkaz(koj, "d2")});
    takty(2);
    QVERIFY(wlaczone->pusty());
}

// The way out has found the tester silent (it left a request of its own
// unanswered): each element gets its command on the wire once, and is then
// reported, so that the way out ends in bounded time with every element
// tried. A command the engine dropped unwritten is not enough: it goes
// again, and the element waits for it.
void TestWlaczoneNaLinii::milczacyTesterRazKazdemu()
{
    autokonfiguracja();
    wlacz(koj);
    wyslane();
    wlacz(cuv);
    wyslane();
    wlaczone->wlaczonoWyjscia(Okno::TestyElementu, numerRozkazu(guz), tekstNumeru(guz), guz.data(), 0x0A, 0xFF);
    const QByteArray d2Cuv = QByteArray::fromHex("3140c05100b3000007d2");
    porzucaneNaPrzemian << d2Cuv;
    // The first D2 to the CUV is dropped: its turn goes on.
    porzucone = 1;
    zapisane.clear();
    wlaczone->ustawMilczenieTestera(true);
    wlaczone->wylaczWszystko(false);
    wyslane(true);
    takty(40, true);
    const QStringList razKazdemu{rozkaz(koj, "d2"), rozkaz(cuv, "d2"), rozkaz(guz, "a4 0a")};
    QCOMPARE(zapisane, razKazdemu);
    QVERIFY(!wlaczone->rundaTrwa());
    QCOMPARE(wlaczone->linieZgloszonych(Okno::TestyElementu).size(), 3);
    // Heard again: the next round gives each its attempts.
    wlaczone->ustawMilczenieTestera(false);
    zapisane.clear();
    wlaczone->wylaczWszystko(true);
    wyslane(true);
    takty(40, true);
    QCOMPARE(zapisane.filter(rozkaz(koj, "d2")).size(), 3);
}

// A " D1" that a window sends again because its answer did not come: once
// the sounder has been switched off since (the user in the other window, a
// window's Stop, a way out), whether that switch-off is still under way or
// already confirmed, it goes no more: the user's word stands. A new first
// " D1" (the user switches it on again) lets its repetitions go.
void TestWlaczoneNaLinii::wylaczenieWstrzymujePonowienie_data()
{
    QTest::addColumn<int>("jak");
    QTest::addColumn<bool>("potwierdzone");
    QTest::newRow("użytkownik w drugim oknie, w toku") << 0 << false;
    QTest::newRow("użytkownik w drugim oknie, potwierdzone") << 0 << true;
    QTest::newRow("Stop okna, potwierdzone") << 1 << true;
    QTest::newRow("wyjście, w toku") << 2 << false;
}

void TestWlaczoneNaLinii::wylaczenieWstrzymujePonowienie()
{
    QFETCH(int, jak);
    QFETCH(bool, potwierdzone);
    autokonfiguracja();
    symulowany(cuv).stan1 = 0;
    // The sounder test's " D1" to the CUV, its answer lost.
    gubioneOdpowiedzi << QByteArray::fromHex("3140c05100b3000007d1");
    wlacz(cuv, Okno::TestSygnalizatorow);
    wyslane();
    QVERIFY(symulowany(cuv).stan1 & 0x80);
    gubioneOdpowiedzi.clear();
    auto ponow = [&] {
        return wlaczone->ponowWlaczenie(Okno::TestSygnalizatorow, numerRozkazu(cuv), tekstNumeru(cuv), cuv.data());
    };
    QVERIFY(ponow());
    switch (jak) {
    case 0: wlaczone->wylaczSygnalizator(Okno::TestyElementu, numerRozkazu(cuv), tekstNumeru(cuv), cuv.data()); break;
    case 1: wlaczone->wylaczOkna(Okno::TestSygnalizatorow, false); break;
    default: wlaczone->wylaczWszystko(false); break;
    }
    if (potwierdzone) {
        // The first report after the " D2" may be the late answer to the
        // " D1": the second attempt's confirms.
        wyslane();
        takty(20);
        QVERIFY(!wlaczone->wpis(Rodzaj::Sygnalizacja, cuv.data()));
        QCOMPARE(symulowany(cuv).stan1 & 0x80, 0);
    }
    QVERIFY(!ponow());
    QVERIFY(!ponow());
    takty(30);
    QVERIFY(!ponow());
    // The user switches it on again: that one's repetitions go.
    wyslane();
    takty(30);
    wlacz(cuv, Okno::TestyElementu);
    wyslane();
    QVERIFY(wlaczone->ponowWlaczenie(Okno::TestyElementu, numerRozkazu(cuv), tekstNumeru(cuv), cuv.data()));
}

QTEST_MAIN(TestWlaczoneNaLinii)

#include "test_wlaczonenalinii.moc"
