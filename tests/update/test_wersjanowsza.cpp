/*
 * Checks when a version line counts as newer than a version packed into three bytes. Each data row
 * gives the line, the three bytes and the expected answer; the test function runs once per row,
 * fills a WersjaProgramu and compares. The two halves of the first byte hold the first two
 * numbers, so 0x14, 1, 0 is 1.4.1.0. Some rows test the order of the numbers, the others lines
 * that must be refused whatever their numbers say.
 */
#include "update/dialogweryfikacja.h"

#include <QtTest>

class TestWersjaNowsza : public QObject
{
    Q_OBJECT

private slots:
    void porownanie_data();
    void porownanie();
};

void TestWersjaNowsza::porownanie_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<int>("bajt0");
    QTest::addColumn<int>("bajt1");
    QTest::addColumn<int>("bajt2");
    QTest::addColumn<bool>("nowsza");

    // Against 1.4.1.0, the program's own version.
    QTest::newRow("ta sama") << "1.4.1.0" << 0x14 << 1 << 0 << false;
    QTest::newRow("nowsza czwarta") << "1.4.1.1" << 0x14 << 1 << 0 << true;
    QTest::newRow("nowsza trzecia") << "1.4.2.0" << 0x14 << 1 << 0 << true;
    QTest::newRow("nowsza druga") << "1.5.0.0" << 0x14 << 1 << 0 << true;
    QTest::newRow("starsza") << "1.3.9.9" << 0x14 << 1 << 0 << false;
    QTest::newRow("trzecia szesnastkowo") << "1.4.10.0" << 0x14 << 1 << 0 << true;
    // Three parts are too few, even though 1.4.2 is already past 1.4.1.
    QTest::newRow("trzy czesci") << "1.4.2" << 0x14 << 1 << 0 << false;
    QTest::newRow("czwarta nie liczba") << "1.4.2.x" << 0x14 << 1 << 0 << false;
    QTest::newRow("tylko czwarta liczba") << "x.y.z.5" << 0x14 << 1 << 0 << false;
    QTest::newRow("tylko czwarta liczba, wersja zero") << "x.y.z.5" << 0 << 0 << 4 << true;
    QTest::newRow("piec czesci") << "1.4.2.3.7" << 0x14 << 1 << 0 << true;
    QTest::newRow("pusta") << "" << 0x14 << 1 << 0 << false;
    QTest::newRow("A ponad bajt") << "10.0.0.0" << 0x14 << 1 << 0 << true;
    QTest::newRow("starsza pierwsza, nowsze reszta") << "1.3.255.255" << 0x14 << 1 << 0 << false;
    QTest::newRow("B decyduje przed C") << "1.4.0.99" << 0x14 << 1 << 0 << false;
    QTest::newRow("ze znakiem") << "1.4.1.-1" << 0x14 << 1 << 0 << false;
    // 256 has to be compared at full width; cut to one byte it would become 0 and lose to 255.
    QTest::newRow("C decyduje przy bajcie 255") << "1.4.1.256" << 0x14 << 1 << 255 << true;
    QTest::newRow("dopisek bez zakazanych znakow") << "2.0.0.1.beta" << 0x14 << 1 << 0 << true;

    // Would name a file outside the download directory, or hide in a name.
    QTest::newRow("ukosnik") << "2.0.0.1./../../poza" << 0x14 << 1 << 0 << false;
    QTest::newRow("odwrotny ukosnik") << "2.0.0.1.\\..\\poza" << 0x14 << 1 << 0 << false;
    QTest::newRow("dwukropek") << "2.0.0.1.C:poza" << 0x14 << 1 << 0 << false;
    QTest::newRow("dwie kropki") << "2.0.0.1..poza" << 0x14 << 1 << 0 << false;
    QTest::newRow("tabulator") << "2.0.0.1.\tx" << 0x14 << 1 << 0 << false;
    QTest::newRow("powrot karetki") << "2.0.0.1\r" << 0x14 << 1 << 0 << false;
    // A check for codes below 0x20 alone would let 0x7f through.
    QTest::newRow("DEL") << QString("2.0.0.1.") + QChar(0x7f) << 0x14 << 1 << 0 << false;
}

void TestWersjaNowsza::porownanie()
{
    QFETCH(QString, linia);
    QFETCH(int, bajt0);
    QFETCH(int, bajt1);
    QFETCH(int, bajt2);
    QFETCH(bool, nowsza);

    WersjaProgramu w;
    w.bajt[0] = static_cast<unsigned char>(bajt0);
    w.bajt[1] = static_cast<unsigned char>(bajt1);
    w.bajt[2] = static_cast<unsigned char>(bajt2);
    QCOMPARE(DialogWeryfikacja::wersjaNowsza(linia, w), nowsza);
}

QTEST_APPLESS_MAIN(TestWersjaNowsza)
#include "test_wersjanowsza.moc"
