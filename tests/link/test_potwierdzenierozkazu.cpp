#include "link/potwierdzenierozkazu.h"

#include <QTest>

#include <memory>

namespace {

// How a wait ends without its answer.
enum class Koniec { Anulowany, Niepotwierdzony, Usuniety, Przeniesiony, InnyRozkaz };

} // namespace

// The record that turns a window's ticks into repetitions of an unanswered
// command and, once they are used up, into one word for the user.
class TestPotwierdzenieRozkazu : public QObject
{
    Q_OBJECT

private slots:
    void przebieg_data();
    void przebieg();
    void nowyRozkazZaczynaOdNowa();
    void przetrzymanie_data();
    void przetrzymanie();
    void wycofanie_data();
    void wycofanie();
    void wycofaniePonowionego();
    void tenSamRozkazPonownie();
    void wycofanieNiezapisanego_data();
    void wycofanieNiezapisanego();
};

// Each row: wait per attempt, attempts, the tick (1-based) at which the
// answer comes (0: never), how many of the first sends the link engine
// dropped before writing them, and what the ticks yield as a string: '.'
// for Nic, 'P' for Powtorz, 'N' for Niepotwierdzony.
void TestPotwierdzenieRozkazu::przebieg_data()
{
    QTest::addColumn<int>("takty");
    QTest::addColumn<int>("proby");
    QTest::addColumn<int>("odpowiedzW");
    QTest::addColumn<int>("porzucone");
    QTest::addColumn<QString>("oczekiwane");

    QTest::newRow("answered in the first wait") << 3 << 2 << 2 << 0 << "..........";
    QTest::newRow("never answered, one repetition") << 3 << 2 << 0 << 0 << "..P..N....";
    QTest::newRow("answered after the repetition") << 3 << 2 << 4 << 0 << "..P.......";
    QTest::newRow("answered on the last tick of the last wait") << 3 << 2 << 6 << 0 << "..P.......";
    QTest::newRow("a single attempt") << 4 << 1 << 0 << 0 << "...N......";
    QTest::newRow("three attempts") << 2 << 3 << 0 << 0 << ".P.P.N....";
    QTest::newRow("nonsense limits act as one tick, one attempt") << 0 << 0 << 0 << 0 << "N.........";
    // A frame the engine dropped never reached the tester: it goes again
    // without using up an attempt, once per attempt, so a link that writes
    // nothing still ends in the word for the user.
    QTest::newRow("first frame dropped, then answered") << 3 << 2 << 5 << 1 << "..P.......";
    QTest::newRow("first frame dropped, never answered") << 3 << 2 << 0 << 1 << "..P..P..N...";
    QTest::newRow("repetition dropped, never answered") << 3 << 2 << 0 << 2 << "..P..P..N...";
    QTest::newRow("nothing ever written") << 3 << 2 << 0 << 99 << "..P..P..P..N....";
    QTest::newRow("single attempt dropped") << 2 << 1 << 0 << 99 << ".P.N....";
}

void TestPotwierdzenieRozkazu::przebieg()
{
    QFETCH(int, takty);
    QFETCH(int, proby);
    QFETCH(int, odpowiedzW);
    QFETCH(int, porzucone);
    QFETCH(QString, oczekiwane);

    // The command's frame data; the link engine counts each write of it,
    // and drops the first `porzucone` sends before writing them.
    DaneRamki ramka;
    int wyslania = 0;
    auto silnik = [&] {
        if (++wyslania > porzucone)
            ramka.dodajZapisana();
    };
    PotwierdzenieRozkazu p(takty, proby);
    QVERIFY(!p.czeka());
    p.wyslano(&ramka);
    silnik();
    QCOMPARE(p.proba(), 1);
    QString wynik;
    for (int t = 1; t <= oczekiwane.size(); ++t) {
        // The answer arrives between two ticks; the tick that follows sees it.
        if (t == odpowiedzW)
            p.potwierdzono();
        // The windows take the step through one call; '.' when it called
        // neither hand.
        const int przed = wynik.size();
        const bool czeka = p.pilnuj(
            [&] {
                wynik += QLatin1Char('P');
                silnik();
            },
            [&] { wynik += QLatin1Char('N'); });
        QCOMPARE(czeka, p.czeka());
        if (wynik.size() == przed)
            wynik += QLatin1Char('.');
        QVERIFY(wynik.size() == przed + 1);
    }
    QCOMPARE(wynik, oczekiwane);
    QVERIFY(!p.czeka());
}

// A new command while one is awaited starts a full set of attempts.
void TestPotwierdzenieRozkazu::nowyRozkazZaczynaOdNowa()
{
    PotwierdzenieRozkazu p(2, 2);
    p.wyslano();
    p.takt();
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Powtorz);
    QCOMPARE(p.proba(), 2);
    p.wyslano();
    QCOMPARE(p.proba(), 1);
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Nic);
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Powtorz);
    p.anuluj();
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Nic);
    QVERIFY(!p.czeka());
}

// While the engine awaits a reply, an attempt whose wait ran out holds its
// end ('h'), no longer than the engine's time-out; a link busy within the
// wait changes nothing. Each row: the ticks at which the link is busy ('#'),
// the longest hold, and what the ticks yield; 3 ticks an attempt, 2
// attempts, never answered.
void TestPotwierdzenieRozkazu::przetrzymanie_data()
{
    QTest::addColumn<QString>("zajete");
    QTest::addColumn<int>("najdluzej");
    QTest::addColumn<QString>("oczekiwane");

    QTest::newRow("free again after the wait") << "..###......" << 5 << "..hhhP..N..";
    QTest::newRow("busy only within the wait") << "##.##......" << 5 << "..P..N.....";
    QTest::newRow("never free: held at most the time-out") << "###########" << 2 << "..hhP..hhN.";
}

void TestPotwierdzenieRozkazu::przetrzymanie()
{
    QFETCH(QString, zajete);
    QFETCH(int, najdluzej);
    QFETCH(QString, oczekiwane);

    PotwierdzenieRozkazu p(3, 2);
    p.wyslano();
    QString wynik;
    for (int t = 0; t < zajete.size(); ++t) {
        if (p.przetrzymaj(zajete.at(t) == QLatin1Char('#'), najdluzej)) {
            wynik += QLatin1Char('h');
            continue;
        }
        const int przed = wynik.size();
        p.pilnuj([&] { wynik += QLatin1Char('P'); }, [&] { wynik += QLatin1Char('N'); });
        if (wynik.size() == przed)
            wynik += QLatin1Char('.');
    }
    QCOMPARE(wynik, oczekiwane);
}

// A wait given up takes its command back: where the frame data still carries
// the bytes flagged for it, the flag goes down, so that the engine, started
// later by a port chosen, does not write it. Bytes another window flagged in
// the same object since stay flagged, and frame data gone before the record
// (its module deleted before the window) is left alone. Each row: how the
// wait ends.
void TestPotwierdzenieRozkazu::wycofanie_data()
{
    QTest::addColumn<int>("koniec");
    QTest::newRow("cancelled") << int(Koniec::Anulowany);
    QTest::newRow("left unconfirmed") << int(Koniec::Niepotwierdzony);
    QTest::newRow("its window gone") << int(Koniec::Usuniety);
    QTest::newRow("moved, the record moved from gone, then the window") << int(Koniec::Przeniesiony);
    QTest::newRow("the record waits for another command now") << int(Koniec::InnyRozkaz);
}

void TestPotwierdzenieRozkazu::wycofanie()
{
    QFETCH(int, koniec);
    auto zakoncz = [koniec](std::unique_ptr<PotwierdzenieRozkazu>& p, const DaneRamki* ramka) {
        switch (Koniec(koniec)) {
        case Koniec::Anulowany:
            p->anuluj();
            break;
        case Koniec::Niepotwierdzony:
            for (int t = 0; t < 10 && p->czeka(); ++t)
                p->takt();
            QVERIFY(!p->czeka());
            break;
        case Koniec::Usuniety:
            p.reset();
            break;
        case Koniec::Przeniesiony: {
            const bool przed = ramka && ramka->doWyslania();
            auto nowy = std::make_unique<PotwierdzenieRozkazu>(std::move(*p));
            p.reset();
            if (ramka)
                QCOMPARE(ramka->doWyslania(), przed);
            QVERIFY(nowy->czeka());
            nowy.reset();
            break;
        }
        case Koniec::InnyRozkaz: {
            // The next step of a window's sequence, in another object.
            auto inna = std::make_unique<DaneRamki>();
            inna->ustawDane(QStringLiteral("31 40 C0 12 00 02 01 02 03 B0"));
            inna->ustawDoWyslania(true);
            p->wyslano(inna.get());
            QVERIFY(p->czeka());
            QVERIFY(inna->doWyslania());
            p.reset();
            QVERIFY(!inna->doWyslania());
            break;
        }
        }
    };
    // A command of a window, flagged and awaited; the engine has not run.
    auto czekaj = [](DaneRamki* ramka) {
        ramka->ustawDane(QStringLiteral("31 20 00 01"));
        ramka->ustawDoWyslania(true);
        auto p = std::make_unique<PotwierdzenieRozkazu>(2, 1);
        p->wyslano(ramka);
        return p;
    };

    auto ramka = std::make_unique<DaneRamki>();
    auto p = czekaj(ramka.get());
    zakoncz(p, ramka.get());
    QVERIFY(!ramka->doWyslania());

    p = czekaj(ramka.get());
    ramka->ustawDane(QStringLiteral("31 20 00 02"));
    ramka->ustawDoWyslania(true);
    zakoncz(p, ramka.get());
    QVERIFY(ramka->doWyslania());

    p = czekaj(ramka.get());
    ramka.reset();
    zakoncz(p, nullptr);
}

// Flagged again within the wait with other bytes (a read asked anew goes to
// the next channel): a give-up takes back what is flagged now.
void TestPotwierdzenieRozkazu::wycofaniePonowionego()
{
    DaneRamki ramka;
    ramka.ustawDane(QStringLiteral("31 40 C0 12 00 02 01 02 03 88 00"));
    ramka.ustawDoWyslania(true);
    PotwierdzenieRozkazu p(2, 2);
    p.wyslano(&ramka);
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Nic);
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Powtorz);
    ramka.ustawDane(QStringLiteral("31 40 C0 12 00 02 01 02 03 88 01"));
    ramka.ustawDoWyslania(true);
    p.ponowiono();
    p.anuluj();
    QVERIFY(!ramka.doWyslania());
}

// The same command flagged anew in the same object (a click again, a write
// step sent once more as a new command): the wait starts again for it, and
// its flag stays up.
void TestPotwierdzenieRozkazu::tenSamRozkazPonownie()
{
    DaneRamki ramka;
    ramka.ustawDane(QStringLiteral("31 22 01 00 01"));
    ramka.ustawDoWyslania(true);
    PotwierdzenieRozkazu p(2, 2);
    p.wyslano(&ramka);
    p.takt();
    ramka.ustawDane(QStringLiteral("31 22 01 00 01"));
    ramka.ustawDoWyslania(true);
    p.wyslano(&ramka);
    QVERIFY(ramka.doWyslania());
    QCOMPARE(p.proba(), 1);
    QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Nic);
}

// The user takes back what made a command go (a repetition switched off, a
// write's wait dialog closed). A command that never went out is dropped with
// its flag; one written is still awaited, its answer may still come. Each
// row: the writes of the command before, whether its frame data were given,
// and whether anything is awaited at all.
void TestPotwierdzenieRozkazu::wycofanieNiezapisanego_data()
{
    QTest::addColumn<int>("zapisy");
    QTest::addColumn<bool>("zRamka");
    QTest::addColumn<bool>("czeka");
    QTest::addColumn<bool>("porzucony");
    QTest::newRow("never written: dropped") << 0 << true << true << true;
    QTest::newRow("written: still awaited") << 1 << true << true << false;
    QTest::newRow("writes unknown: still awaited") << 0 << false << true << false;
    QTest::newRow("nothing awaited") << 0 << true << false << false;
}

void TestPotwierdzenieRozkazu::wycofanieNiezapisanego()
{
    QFETCH(int, zapisy);
    QFETCH(bool, zRamka);
    QFETCH(bool, czeka);
    QFETCH(bool, porzucony);
    DaneRamki ramka;
    // Written before the wait began: an earlier sending's.
    ramka.dodajZapisana();
    ramka.ustawDane(QStringLiteral("31 24 55"));
    ramka.ustawDoWyslania(true);
    PotwierdzenieRozkazu p(3, 2);
    if (czeka)
        p.wyslano(zRamka ? &ramka : nullptr);
    for (int i = 0; i < zapisy; ++i) {
        ramka.dodajZapisana();
        // The engine took it; a repetition flagged it again since.
        ramka.ustawDoWyslania(true);
    }
    QCOMPARE(p.wycofajNiezapisany(), porzucony);
    QCOMPARE(p.czeka(), czeka && !porzucony);
    QCOMPARE(ramka.doWyslania(), !porzucony);
    if (czeka && !porzucony && zRamka) {
        // Its wait goes on as before: the repetition, then the verdict.
        p.takt();
        p.takt();
        QCOMPARE(p.takt(), PotwierdzenieRozkazu::Krok::Powtorz);
    }
}

QTEST_GUILESS_MAIN(TestPotwierdzenieRozkazu)
#include "test_potwierdzenierozkazu.moc"
