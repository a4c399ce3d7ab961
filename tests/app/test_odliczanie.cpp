// The worker's 50 ms countdown, driven by a clock the test controls: the
// repetition ticks must keep a 50 ms grid on average whatever the passes'
// own jitter, and a clock that jumps must give at most one tick.
#include "app/odliczanie.h"

#include "link/konwersje.h"

#include <QtTest>

class TestOdliczanie : public QObject
{
    Q_OBJECT

private slots:
    void pierwszyPrzebiegTykaOdRazu();
    void srednioCo50ms_data();
    void srednioCo50ms();
    void spoznienieSkracaNastepnyOkres();
    void skokiZegara_data();
    void skokiZegara();
    void przejscieZegaraPrzez32Bity();
};

void TestOdliczanie::pierwszyPrzebiegTykaOdRazu()
{
    Odliczanie o;
    quint64 ostatni = 1000;
    QVERIFY(o.przebieg(1000, &ostatni));
    QCOMPARE(o.odczytaj(), Odliczanie::okres);
    QVERIFY(!o.przebieg(1000, &ostatni));
}

void TestOdliczanie::srednioCo50ms_data()
{
    QTest::addColumn<QList<int>>("przebiegi");
    // Passes of 10 ms plus what the scheduler adds.
    QTest::newRow("równe 10 ms") << QList<int>{10000};
    QTest::newRow("10,2 ms") << QList<int>{10200};
    QTest::newRow("rozrzut 10 do 14 ms") << QList<int>{10000, 14000, 11000, 10500, 13000, 10100};
}

void TestOdliczanie::srednioCo50ms()
{
    QFETCH(QList<int>, przebiegi);
    Odliczanie o;
    quint64 teraz = 5000000;
    quint64 ostatni = teraz;
    o.przebieg(teraz, &ostatni);
    int takty = 0;
    quint64 pierwszy = 0;
    quint64 ostatniTakt = 0;
    for (int i = 0; teraz < 5000000 + 60000000ull; ++i) {
        teraz += quint64(przebiegi.at(i % przebiegi.size()));
        if (o.przebieg(teraz, &ostatni)) {
            if (takty == 0)
                pierwszy = teraz;
            ostatniTakt = teraz;
            ++takty;
        }
    }
    // Over a minute the ticks drift by less than one pass from the 50 ms
    // grid (49,999 µs with the overshoot taken off).
    const double srednia = double(ostatniTakt - pierwszy) / (takty - 1);
    QVERIFY2(qAbs(srednia - 50000) < 20, qPrintable(QString::number(srednia)));
}

void TestOdliczanie::spoznienieSkracaNastepnyOkres()
{
    Odliczanie o;
    o.przeladuj(Odliczanie::okres);
    o.odejmij(39999);
    QCOMPARE(o.odczytaj(), 10000u);
    // 20 ms late: 30 ms elapsed with 10 ms left.
    o.odejmij(30000);
    QCOMPARE(o.odczytaj(), 0u);
    o.przeladuj(Odliczanie::okres);
    QCOMPARE(o.odczytaj(), Odliczanie::okres - 20000);
}

void TestOdliczanie::skokiZegara_data()
{
    QTest::addColumn<qint64>("skok");
    QTest::addColumn<bool>("takt");
    QTest::addColumn<quint32>("pozostalo");

    QTest::newRow("cofnięty zegar") << qint64(-3000000) << false << Odliczanie::okres - 10000;
    QTest::newRow("skok o 45 ms") << qint64(45000) << true << Odliczanie::okres - 5001;
    QTest::newRow("skok o 5 s") << qint64(5000000) << true << Odliczanie::okres;
}

void TestOdliczanie::skokiZegara()
{
    QFETCH(qint64, skok);
    QFETCH(bool, takt);
    QFETCH(quint32, pozostalo);
    Odliczanie o;
    quint64 teraz = 100000000;
    quint64 ostatni = teraz;
    QVERIFY(o.przebieg(teraz, &ostatni));
    teraz += 10000;
    QVERIFY(!o.przebieg(teraz, &ostatni));
    teraz = quint64(qint64(teraz) + skok);
    QCOMPARE(o.przebieg(teraz, &ostatni), takt);
    QCOMPARE(o.odczytaj(), pozostalo);
    QCOMPARE(ostatni, teraz);
}

void TestOdliczanie::przejscieZegaraPrzez32Bity()
{
    // The microsecond clock is 32 bits sign-extended: from the largest
    // positive reading to the most negative one 10 ms pass as 10 ms.
    Odliczanie o;
    quint64 ostatni = quint64(czasMikrosekundyZ(0, 0x7fffffffLL - 4999));
    QVERIFY(o.przebieg(ostatni, &ostatni));
    const quint64 poPrzejsciu = quint64(czasMikrosekundyZ(0, 0x80000000LL + 5000));
    QVERIFY(qint64(poPrzejsciu) < 0);
    QVERIFY(!o.przebieg(poPrzejsciu, &ostatni));
    QCOMPARE(o.odczytaj(), Odliczanie::okres - 10000);
    // From all ones to zero the pass counts nothing.
    ostatni = quint64(czasMikrosekundyZ(0, 0xffffffffLL));
    QVERIFY(!o.przebieg(quint64(czasMikrosekundyZ(0, 0x100000000LL + 10000)), &ostatni));
    QCOMPARE(o.odczytaj(), Odliczanie::okres - 10000);
}

QTEST_GUILESS_MAIN(TestOdliczanie)
#include "test_odliczanie.moc"
