#include "link/potwierdzenierozkazu.h"

#include <QTest>

// The record that turns a window's ticks into repetitions of an unanswered
// command and, once they are used up, into one word for the user.
class TestPotwierdzenieRozkazu : public QObject
{
    Q_OBJECT

private slots:
    void przebieg_data();
    void przebieg();
    void nowyRozkazZaczynaOdNowa();
};

// Each row: wait per attempt, attempts, the tick (1-based) at which the
// answer comes (0: never), and what the ticks yield as a string: '.' for
// Nic, 'P' for Powtorz, 'N' for Niepotwierdzony.
void TestPotwierdzenieRozkazu::przebieg_data()
{
    QTest::addColumn<int>("takty");
    QTest::addColumn<int>("proby");
    QTest::addColumn<int>("odpowiedzW");
    QTest::addColumn<QString>("oczekiwane");

    QTest::newRow("answered in the first wait") << 3 << 2 << 2 << "..........";
    QTest::newRow("never answered, one repetition") << 3 << 2 << 0 << "..P..N....";
    QTest::newRow("answered after the repetition") << 3 << 2 << 4 << "..P.......";
    QTest::newRow("answered on the last tick of the last wait") << 3 << 2 << 6 << "..P.......";
    QTest::newRow("a single attempt") << 4 << 1 << 0 << "...N......";
    QTest::newRow("three attempts") << 2 << 3 << 0 << ".P.P.N....";
    QTest::newRow("nonsense limits act as one tick, one attempt") << 0 << 0 << 0 << "N.........";
}

void TestPotwierdzenieRozkazu::przebieg()
{
    QFETCH(int, takty);
    QFETCH(int, proby);
    QFETCH(int, odpowiedzW);
    QFETCH(QString, oczekiwane);

    PotwierdzenieRozkazu p(takty, proby);
    QVERIFY(!p.czeka());
    p.wyslano();
    QCOMPARE(p.proba(), 1);
    QString wynik;
    for (int t = 1; t <= oczekiwane.size(); ++t) {
        // The answer arrives between two ticks; the tick that follows sees it.
        if (t == odpowiedzW)
            p.potwierdzono();
        // The windows take the step through one call; '.' when it called
        // neither hand.
        const int przed = wynik.size();
        const bool czeka = p.pilnuj([&] { wynik += QLatin1Char('P'); },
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

QTEST_GUILESS_MAIN(TestPotwierdzenieRozkazu)
#include "test_potwierdzenierozkazu.moc"
