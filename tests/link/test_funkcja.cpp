/*
 * Exercises commands with 30 repeat slots, the buffer that carries a frame's data bytes, and the
 * record that numbers and flags what is logged. A slot keeps a hex text and a period; takt counts
 * the period, and odpalSlot loads the text into the command's DaneRamki and raises its send flag,
 * remembering the slot so that switching it off can withdraw the frame. The slots of a command
 * share that one buffer, so the order of firing, editing and switching off matters. DaneRamki and
 * ZapisRamki are also tested alone, mostly for which flags survive reading or a pause in
 * recording.
 */
#include <QtTest>

#include "link/funkcja.h"
#include "link/funkcje.h"

#include <climits>
#include <memory>

// A kind only to reach the base: it loads nothing, so the base's own
// defaults stay visible.
class FunkcjaGola : public Funkcja
{
public:
    FunkcjaGola() = default;
};

// The first group of slots tests the command itself, the second DaneRamki and the third
// ZapisRamki. A slot ending in _data supplies the rows for the slot with the same name.
class TestFunkcja : public QObject
{
    Q_OBJECT

private slots:
    void nowySlotPowtarzaCo5Sekund();
    void taktWedlugOkresu_data();
    void taktWedlugOkresu();
    void wylaczonySlotZachowujeLicznik();
    void slotyNiezalezne();
    void wylaczenieCofaFlageSlotu_data();
    void wylaczenieCofaFlageSlotu();
    void indeksSlotuPozaZakresem_data();
    void indeksSlotuPozaZakresem();
    void skladnikiOkresuNieZmieniajaOkresu();
    void bazaBezNazwyIDanych();
    void usuwaniePrzezBaze();

    void daneRamkiZTekstu_data();
    void daneRamkiZTekstu();
    void odmowaZostawiaWczesniejszeBajty();
    void ponad100BajtowOdmowione();
    void bajtPozaBuforem();
    void flagiDanychRamki();
    void wyslanaBezRejestrowania();

    void numeracjaLinii();
    void numeracjaSzerokaNieObcieta();
    void nowaRamkaCzytelnikCzysci();
    void nowaRamkaBezRejestrowaniaPrzepada();
    void nowyKomunikatBezRejestrowaniaPrzepada();
    void nowyZapisRamki();
};

void TestFunkcja::nowySlotPowtarzaCo5Sekund()
{
    FunkcjaReczna f(69, 0);
    for (int j = 0; j < Funkcja::liczbaSlotow; ++j) {
        QVERIFY(!f.powtarzanie(j));
        QCOMPARE(f.minuty(j), 0);
        QCOMPARE(f.sekundy(j), 5);
        QCOMPARE(f.milisekundy(j), 0);
        QCOMPARE(f.okres(j), 5000);
    }
    // A tick stands for 50 ms, so 5000 ms takes 100 of them: 99 stay silent and the next one
    // fires. The slot is switched off here and still fires, because takt does not look at the
    // switch; the caller has to.
    for (int i = 1; i < 100; ++i)
        QVERIFY2(!f.takt(0), qPrintable(QString::number(i)));
    QVERIFY(f.takt(0));
    // The count starts again after firing.
    for (int i = 1; i < 100; ++i)
        QVERIFY(!f.takt(0));
    QVERIFY(f.takt(0));
}

void TestFunkcja::taktWedlugOkresu_data()
{
    QTest::addColumn<int>("okres");
    QTest::addColumn<int>("coIle");
    // The slot fires on the first tick at which the counted time reaches the period. Zero and
    // negative periods are reached at once.
    QTest::newRow("0 ms: every tick") << 0 << 1;
    QTest::newRow("negative: every tick") << -100 << 1;
    QTest::newRow("50 ms") << 50 << 1;
    // One tick gives 50, still below 51, and the second gives 100, so periods are in effect
    // rounded up to whole ticks.
    QTest::newRow("51 ms") << 51 << 2;
    QTest::newRow("120 ms: every third") << 120 << 3;
    QTest::newRow("150 ms") << 150 << 3;
    QTest::newRow("1 s") << 1000 << 20;
}

void TestFunkcja::taktWedlugOkresu()
{
    QFETCH(int, okres);
    QFETCH(int, coIle);
    FunkcjaReczna f(69, 0);
    const int j = 7;
    f.ustawOkres(okres, j);
    // Several rounds show that the count restarts from zero. With 120 ms the slot fires at 150;
    // carrying the extra 30 over would fire the next round after two ticks and not three.
    for (int runda = 0; runda < 3; ++runda) {
        for (int i = 1; i < coIle; ++i)
            QVERIFY(!f.takt(j));
        QVERIFY(f.takt(j));
    }
}

void TestFunkcja::wylaczonySlotZachowujeLicznik()
{
    FunkcjaReczna f(69, 0);
    // 200 ms is four ticks. Two are spent before the pause and two after it, so a count lost on
    // switching off would leave the last tick silent.
    f.ustawOkres(200, 0);
    f.ustawPowtarzanie(true, 0);
    QVERIFY(!f.takt(0));
    QVERIFY(!f.takt(0));
    f.ustawPowtarzanie(false, 0);
    QVERIFY(!f.powtarzanie(0));
    // The engine skips switched-off slots; switched on again, the slot goes on
    // from 100 ms, so two more ticks fire it.
    f.ustawPowtarzanie(true, 0);
    QVERIFY(!f.takt(0));
    QVERIFY(f.takt(0));
}

// A slot switched off takes back the frame its last firing flagged, while
// that flag is still up with the slot's bytes under it: nothing else wants
// it, and the engine, started by a port chosen later, would send it. A flag
// anything else raised or changed since stays. Each row: what happens
// between the firing of slot `odpalony` and the switch-off of slot 0.
void TestFunkcja::wylaczenieCofaFlageSlotu_data()
{
    QTest::addColumn<int>("odpalony");
    // Names the branch that the test takes between the firing and the switch-off; an empty text
    // means that nothing happens.
    QTest::addColumn<QString>("potem");
    QTest::addColumn<bool>("flagaZostaje");
    QTest::newRow("nothing: taken back") << 0 << "" << false;
    QTest::newRow("fired again: taken back") << 0 << "odpal" << false;
    // Editing changes the slot's text but not the bytes already loaded, so the pending frame is
    // still the slot's own.
    QTest::newRow("slot text edited since: taken back") << 0 << "edycja" << false;
    // The bytes are the same as the slot's here. Raising the flag directly is enough to end the
    // slot's claim to it.
    QTest::newRow("a window flagged it itself: stays") << 0 << "okno" << true;
    // The flag is not raised again in this case; changing the bytes under it is enough.
    QTest::newRow("a window put other bytes under it: stays") << 0 << "dane" << true;
    QTest::newRow("taken by the engine, a window flagged it: stays") << 0 << "silnikOkno" << true;
    QTest::newRow("another slot fired last: stays") << 3 << "" << true;
}

void TestFunkcja::wylaczenieCofaFlageSlotu()
{
    QFETCH(int, odpalony);
    QFETCH(QString, potem);
    QFETCH(bool, flagaZostaje);
    FunkcjaReczna f(69, 0);
    // The command keeps ownership of this buffer. The pointer stays usable throughout the test
    // because f outlives it.
    DaneRamki* d = f.daneRamki();
    f.ustawDaneSlotu(QStringLiteral("31 24 55"), 0);
    f.ustawDaneSlotu(QStringLiteral("31 24 66"), 3);
    f.ustawPowtarzanie(true, 0);
    f.ustawPowtarzanie(true, 3);
    f.odpalSlot(odpalony);
    QVERIFY(d->doWyslania());
    // slotFlagi tells which slot raised the flag, and the switch-off depends on it.
    QCOMPARE(d->slotFlagi(), odpalony);
    if (potem == QLatin1String("odpal")) {
        f.odpalSlot(0);
    } else if (potem == QLatin1String("edycja")) {
        f.ustawDaneSlotu(QStringLiteral("31 24 77"), 0);
    } else if (potem == QLatin1String("okno")) {
        d->ustawDane(f.daneSlotu(0));
        d->ustawDoWyslania(true);
    } else if (potem == QLatin1String("dane")) {
        d->ustawDane(QStringLiteral("31 24 99"));
    } else if (potem == QLatin1String("silnikOkno")) {
        // Lowering the flag stands for the engine taking the frame; the flag raised next belongs
        // to somebody else, although a slot fired before.
        d->ustawDoWyslania(false);
        d->ustawDoWyslania(true);
    }
    // Withdrawing a frame lowers the flag and nothing more, so the loaded bytes and their length
    // must come out the same.
    const QByteArray przed(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
    f.ustawPowtarzanie(false, 0);
    QVERIFY(!f.powtarzanie(0));
    QCOMPARE(d->doWyslania(), flagaZostaje);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d->bajty()), d->dlugosc()), przed);
    // Switching off a slot that is already off must not withdraw anything further.
    f.ustawPowtarzanie(false, 0);
    QCOMPARE(d->doWyslania(), flagaZostaje);
    // The slot that fired last, switched off in its turn, takes it back.
    f.ustawPowtarzanie(false, 3);
    // In the row where slot 3 fired last, this second switch-off is the owner's and lowers the
    // flag. In the others slot 3 has no claim, so the earlier result stands.
    QCOMPARE(d->doWyslania(), flagaZostaje && odpalony != 3);
}

void TestFunkcja::slotyNiezalezne()
{
    FunkcjaReczna f(69, 0);
    f.ustawOkres(100, 3);
    f.ustawDaneSlotu(QStringLiteral("41 01"), 3);
    f.ustawPowtarzanie(true, 3);
    QVERIFY(!f.takt(3));
    QVERIFY(f.takt(3));
    QCOMPARE(f.okres(0), 5000);
    QVERIFY(!f.powtarzanie(0));
    QCOMPARE(f.daneSlotu(3), QStringLiteral("41 01"));
    // An untouched slot of this kind starts with the text 41, so the change to slot 3 did not leak
    // into it.
    QCOMPARE(f.daneSlotu(0), QStringLiteral("41"));
    QVERIFY(!f.takt(0));
}

void TestFunkcja::indeksSlotuPozaZakresem_data()
{
    QTest::addColumn<int>("j");
    // The valid indices are 0 to 29, so 30 is the first one past the end.
    QTest::newRow("30") << 30;
    QTest::newRow("31") << 31;
    QTest::newRow("45") << 45;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestFunkcja::indeksSlotuPozaZakresem()
{
    QFETCH(int, j);
    FunkcjaReczna f(69, 0);
    // A marker in the last slot. An index out of range is meant to act on slot 0; limiting it to
    // the nearest end would overwrite this text for 30 and above.
    f.ustawDaneSlotu(QStringLiteral("41 02"), 29);

    f.ustawDaneSlotu(QStringLiteral("41 09"), j);
    QCOMPARE(f.daneSlotu(0), QStringLiteral("41 09"));
    QCOMPARE(f.daneSlotu(j), QStringLiteral("41 09"));
    QCOMPARE(f.daneSlotu(29), QStringLiteral("41 02"));

    f.ustawMinuty(1, j);
    f.ustawSekundy(2, j);
    f.ustawMilisekundy(3, j);
    // 62003 ms is 1 minute, 2 seconds and 3 milliseconds, in line with the three parts set just
    // before.
    f.ustawOkres(62003, j);
    f.ustawPowtarzanie(true, j);
    QCOMPARE(f.minuty(0), 1);
    QCOMPARE(f.sekundy(0), 2);
    QCOMPARE(f.milisekundy(0), 3);
    QCOMPARE(f.okres(0), 62003);
    QVERIFY(f.powtarzanie(0));
    QCOMPARE(f.sekundy(j), 2);

    f.ustawOkres(100, j);
    // Both calls advance the same count: this one brings slot 0 to 50 ms and the next to 100 ms,
    // where it fires.
    QVERIFY(!f.takt(j));
    QVERIFY(f.takt(0));
    for (int k = 1; k < Funkcja::liczbaSlotow; ++k)
        QCOMPARE(f.okres(k), 5000);
}

void TestFunkcja::skladnikiOkresuNieZmieniajaOkresu()
{
    FunkcjaReczna f(69, 0);
    f.ustawMinuty(2, 0);
    f.ustawSekundy(30, 0);
    f.ustawMilisekundy(500, 0);
    // Setting the parts leaves the period alone, so the slot still fires after 5 seconds. Whoever
    // changes the parts has to call ustawOkres as well for the timing to follow.
    QCOMPARE(f.okres(0), 5000);
    QCOMPARE(f.minuty(0), 2);
    for (int i = 1; i < 100; ++i)
        QVERIFY(!f.takt(0));
    QVERIFY(f.takt(0));
    // And the other way round.
    f.ustawOkres(150500, 0);
    // ustawOkres does split its value into the parts: 150500 is 2 * 60000 + 30 * 1000 + 500.
    QCOMPARE(f.minuty(0), 2);
    QCOMPARE(f.sekundy(0), 30);
    QCOMPARE(f.milisekundy(0), 500);
}

void TestFunkcja::bazaBezNazwyIDanych()
{
    FunkcjaGola f;
    QVERIFY(f.nazwa().isEmpty());
    QCOMPARE(f.parametr(), 0);
    QVERIFY(f.daneDomyslne().isEmpty());
    for (int j = 0; j < Funkcja::liczbaSlotow; ++j)
        QVERIFY(f.daneSlotu(j).isEmpty());
    QVERIFY(f.daneRamki() != nullptr);
    QVERIFY(f.zapisRamki() != nullptr);
    QCOMPARE(f.daneRamki()->dlugosc(), 0);
    // A period near the top of int must not overflow the running count.
    f.ustawOkres(INT_MAX, 0);
    for (int i = 0; i < 1000; ++i)
        QVERIFY(!f.takt(0));
}

void TestFunkcja::usuwaniePrzezBaze()
{
    // Modules delete their commands through the base; the sanitizer build
    // reports anything the kinds would leak.
    std::unique_ptr<Funkcja> f = std::make_unique<FunkcjaTestKVT>(69, 4, 16);
    // Gives both members text to hold, so their destructors have memory to release when the
    // command is deleted.
    f->daneRamki()->ustawDaneTekst(QStringLiteral("31 23 10 "));
    f->zapisRamki()->ustawKomunikat(QStringLiteral("koniec"));
    QCOMPARE(f->nazwa(), QStringLiteral("TEST_KVT_POMIAR_R"));
    // Deletes through a base pointer, which is defined behaviour only with a virtual destructor in
    // the base.
    f.reset();
}

void TestFunkcja::daneRamkiZTekstu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    // A group of one digit is a whole byte, so 0 gives 00.
    QTest::newRow("four groups") << "41 37 0 0" << QByteArray::fromHex("41370000");
    QTest::newRow("extra spaces") << "  41   37 " << QByteArray::fromHex("4137");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("only spaces") << "   " << QByteArray();
    // One bad digit refuses the whole text; the good group before it does not count. The number
    // parser for elements is more lenient and reads such letters as 0.
    QTest::newRow("bad digit") << "31 2G" << QByteArray();
    QTest::newRow("three digits") << "31 123" << QByteArray();
    QTest::newRow("upper and lower") << "aB Cd" << QByteArray::fromHex("abcd");
    // Groups are split at spaces alone, so a tab counts as a bad character.
    QTest::newRow("tab is no separator") << "31\t23" << QByteArray();
}

void TestFunkcja::daneRamkiZTekstu()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    DaneRamki d;
    QCOMPARE(d.ustawDane(tekst), bajty.size());
    QCOMPARE(d.dlugosc(), bajty.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.bajty()), d.dlugosc()), bajty);
}

void TestFunkcja::odmowaZostawiaWczesniejszeBajty()
{
    DaneRamki d;
    QCOMPARE(d.ustawDane(QStringLiteral("41 37 0 0")), 4);
    QCOMPARE(d.ustawDane(QStringLiteral("31 2G")), 0);
    QCOMPARE(d.dlugosc(), 0);
    // The parser writes while it reads: 31 has replaced 41 before 2G stops it, while byte 1 still
    // holds the old 37. After a refusal the length of 0, and not the buffer, says that there is
    // nothing to send.
    QCOMPARE(d.bajt(0), quint8(0x31));
    QCOMPARE(d.bajt(1), quint8(0x37));
}

// No command may carry more than 100 data bytes: a longer text is refused,
// not cut, and nothing is written past the buffer.
void TestFunkcja::ponad100BajtowOdmowione()
{
    QString sto;
    // Builds the groups 01 to 64 in hex, two digits wide with a leading zero, so byte i holds i +
    // 1 and the last one holds 100.
    for (int i = 0; i < DaneRamki::pojemnosc; ++i)
        sto += QStringLiteral("%1 ").arg(i + 1, 2, 16, QLatin1Char('0'));
    DaneRamki d;
    QCOMPARE(d.ustawDane(sto), 100);
    QCOMPARE(d.bajt(99), quint8(100));

    const QString za123 = sto + QString(QStringLiteral("ee ")).repeated(23);
    QCOMPARE(d.ustawDane(za123), 0);
    QCOMPARE(d.dlugosc(), 0);
    // 101 groups, the smallest text that is too long.
    QCOMPARE(d.ustawDane(sto + QStringLiteral("ff")), 0);
    // The fields after the buffer are intact.
    QCOMPARE(d.dlugosc(), 0);
    QVERIFY(d.rejestrowanie());
    QVERIFY(!d.doWyslania());

    // Inside a command, slot texts of any length are kept; only loading them is refused.
    FunkcjaDeklaracjaElementuKVT f(69, 0);
    f.ustawDaneSlotu(za123, 0);
    QCOMPARE(f.daneSlotu(0), za123);
    QCOMPARE(f.daneRamki()->ustawDane(f.daneSlotu(0)), 0);
}

void TestFunkcja::bajtPozaBuforem()
{
    DaneRamki d;
    d.ustawDane(QStringLiteral("ff"));
    QCOMPARE(d.bajt(0), quint8(0xFF));
    QCOMPARE(d.bajt(-1), quint8(0));
    // The limit is the buffer size and not the loaded length: bytes past dlugosc can still be
    // read, while position 100 and beyond give 0.
    QCOMPARE(d.bajt(100), quint8(0));
    QCOMPARE(d.bajt(INT_MAX), quint8(0));
}

void TestFunkcja::flagiDanychRamki()
{
    DaneRamki d;
    QVERIFY(!d.doWyslania());
    QVERIFY(!d.wyslana());
    // Recording is on from the start, which the sent flag below relies on, since raising it with
    // recording off has no effect.
    QVERIFY(d.rejestrowanie());
    QVERIFY(!d.wyczysc());
    QCOMPARE(d.numerDanych(), 0);
    QCOMPARE(d.numerRamki(), 0);
    QVERIFY(d.daneTekst().isEmpty());
    QVERIFY(d.ramkaTekst().isEmpty());

    d.ustawDoWyslania(true);
    d.ustawWyslana(true);
    d.ustawWyczysc(true);
    d.ustawDaneTekst(QStringLiteral("31 23 08 00 "));
    d.ustawRamkeTekst(QStringLiteral("02 00 "));
    // Plain values: reading does not clear them.
    QVERIFY(d.doWyslania());
    QVERIFY(d.doWyslania());
    QVERIFY(d.wyslana());
    QVERIFY(d.wyslana());
    QVERIFY(d.wyczysc());
    QCOMPARE(d.daneTekst(), QStringLiteral("31 23 08 00 "));
    QCOMPARE(d.ramkaTekst(), QStringLiteral("02 00 "));
}

void TestFunkcja::wyslanaBezRejestrowania()
{
    DaneRamki d;
    d.ustawRejestrowanie(false);
    d.ustawWyslana(true);
    QVERIFY(!d.wyslana());
    d.ustawRejestrowanie(true);
    // The flag is lost, not held back: switching recording on again does not bring it up.
    QVERIFY(!d.wyslana());
}

void TestFunkcja::numeracjaLinii()
{
    ZapisRamki z;
    int nowy = -1;
    // The counter is raised first and then returned twice, as a number through the pointer and as
    // text padded with spaces to five places.
    QCOMPARE(z.kolejnyNumerDanych(&nowy), QStringLiteral("    1"));
    QCOMPARE(nowy, 1);
    QCOMPARE(z.kolejnyNumerDanych(&nowy), QStringLiteral("    2"));
    QCOMPARE(nowy, 2);
    // The setter takes the last number used, so the next line gets one more: 0 leads to 1, and 41
    // further down leads to 42.
    z.ustawNumerDanych(0);
    QCOMPARE(z.kolejnyNumerDanych(&nowy), QStringLiteral("    1"));
    QCOMPARE(nowy, 1);
    // The pointer may be null, and the counter advances all the same, which is why the last check
    // of this test expects 3.
    QCOMPARE(z.kolejnyNumerDanych(nullptr), QStringLiteral("    2"));

    // The three counters are independent.
    QCOMPARE(z.kolejnyNumerKomunikatu(&nowy), QStringLiteral("    1"));
    QCOMPARE(nowy, 1);
    QCOMPARE(z.kolejnyNumerRamki(), QStringLiteral("    1"));
    QCOMPARE(z.kolejnyNumerRamki(), QStringLiteral("    2"));
    z.ustawNumerRamki(41);
    QCOMPARE(z.kolejnyNumerRamki(), QStringLiteral("   42"));
    z.ustawNumerKomunikatu(9);
    QCOMPARE(z.kolejnyNumerKomunikatu(&nowy), QStringLiteral("   10"));
    QCOMPARE(z.kolejnyNumerDanych(&nowy), QStringLiteral("    3"));
}

void TestFunkcja::numeracjaSzerokaNieObcieta()
{
    ZapisRamki z;
    z.ustawNumerRamki(99998);
    QCOMPARE(z.kolejnyNumerRamki(), QStringLiteral("99999"));
    // Five places is a minimum width, so a sixth digit widens the column instead of being cut off.
    QCOMPARE(z.kolejnyNumerRamki(), QStringLiteral("100000"));
}

void TestFunkcja::nowaRamkaCzytelnikCzysci()
{
    ZapisRamki z;
    z.ustawDane(QStringLiteral("31 21 "));
    z.ustawRamke(QStringLiteral("02 00 0d "));
    z.ustawNowaRamka(true);
    // Not read-and-clear: the window clears the flag itself after showing.
    QVERIFY(z.nowaRamka());
    QVERIFY(z.nowaRamka());
    z.ustawNowaRamka(false);
    QVERIFY(!z.nowaRamka());
    // Lowering the flag leaves the texts in place for a later reader.
    QCOMPARE(z.dane(), QStringLiteral("31 21 "));
    QCOMPARE(z.ramka(), QStringLiteral("02 00 0d "));
}

void TestFunkcja::nowaRamkaBezRejestrowaniaPrzepada()
{
    ZapisRamki z;
    z.ustawRejestrowanie(false);
    z.ustawNowaRamka(true);
    QVERIFY(!z.nowaRamka());
    z.ustawRejestrowanie(true);
    // A frame flagged while recording was off does not turn up once it is on again.
    QVERIFY(!z.nowaRamka());
}

void TestFunkcja::nowyKomunikatBezRejestrowaniaPrzepada()
{
    ZapisRamki z;
    z.ustawKomunikat(QStringLiteral("Test pętli"));
    z.ustawNowyKomunikat(true);
    QVERIFY(z.nowyKomunikat());
    z.ustawRejestrowanie(false);
    QVERIFY(!z.nowyKomunikat());
    z.ustawRejestrowanie(true);
    // The message was flagged while recording was still on, yet the flag does not return after the
    // pause. Its text is kept, so only the notice is gone.
    QVERIFY(!z.nowyKomunikat());
    QCOMPARE(z.komunikat(), QStringLiteral("Test pętli"));
}

void TestFunkcja::nowyZapisRamki()
{
    ZapisRamki z;
    QVERIFY(z.dane().isEmpty());
    QVERIFY(z.ramka().isEmpty());
    QVERIFY(z.komunikat().isEmpty());
    QVERIFY(!z.nowaRamka());
    QVERIFY(!z.nowyKomunikat());
    QVERIFY(z.rejestrowanie());
    QVERIFY(!z.wyczysc());
    QVERIFY(!z.wyczyscKomunikaty());
    // The frame log and the message log have separate clear requests, both off at first.
    z.ustawWyczysc(true);
    z.ustawWyczyscKomunikaty(true);
    QVERIFY(z.wyczysc());
    QVERIFY(z.wyczyscKomunikaty());
}

// This macro defines main, so these tests and other classes that use it need separate executables.
QTEST_GUILESS_MAIN(TestFunkcja)
#include "test_funkcja.moc"
