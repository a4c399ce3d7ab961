/*
 * Checks the set of text logs kept per kind of test operation. LogiTestow::dodaj() routes a line
 * by its kind to one LogTestu, raising that log's own change flag and one flag shared by the set.
 * Both flags clear when read, and neither clears the other. A log holds 300 lines and, once full,
 * keeps replacing its last one.
 */
#include <QtTest>

#include "link/logitestow.h"

#include <climits>

class TestLogiTestow : public QObject
{
    Q_OBJECT

private slots:
    void noweLogiPuste();
    void zapisywaneTylkoOperacjeZLogiem_data();
    void zapisywaneTylkoOperacjeZLogiem();
    void pelnyLogNadpisujeOstatniaLinie();
    void czyszczenieOdPoczatku();
    void flagiNiezalezne();
    void indeksyPozaZakresem();
};

// A new set has every log present but empty, and reading a line that was never written gives an
// empty string.
void TestLogiTestow::noweLogiPuste()
{
    LogiTestow logi;
    QCOMPARE(logi.zmienione(), quint8(0));
    for (int k = 0; k < LogiTestow::liczbaLogow; ++k) {
        LogTestu* log = logi.log(k);
        QVERIFY(log);
        QCOMPARE(log->liczba(), 0);
        QCOMPARE(log->zmieniony(), quint8(0));
        QVERIFY(log->linia(0).isEmpty());
    }
}

void TestLogiTestow::zapisywaneTylkoOperacjeZLogiem_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<bool>("zapisany");
    // Kinds 0, 1, 9, 10, 14 and 15 are valid indices yet keep no lines, so a range check alone is
    // not enough.
    for (int k = 0; k <= 16; ++k) {
        const bool zapisany = (k >= 2 && k <= 8) || k == 11 || k == 12 || k == 13 || k == 16;
        QTest::addRow("%d", k) << k << zapisany;
    }
    QTest::newRow("17") << 17 << false;
    QTest::newRow("32") << 32 << false;
    // The extreme values must be refused before the kind is used as an index.
    QTest::newRow("INT_MAX") << INT_MAX << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("-30") << -30 << false;
    QTest::newRow("INT_MIN") << INT_MIN << false;
}

void TestLogiTestow::zapisywaneTylkoOperacjeZLogiem()
{
    QFETCH(int, rodzaj);
    QFETCH(bool, zapisany);
    LogiTestow logi;
    logi.dodaj(QStringLiteral("Start testu"), rodzaj);
    QCOMPARE(logi.zmienione(), quint8(zapisany ? 1 : 0));
    int linii = 0;
    // Summing over all logs shows that the line was stored once and nowhere else. For kinds
    // outside 0 to 16 no k matches, so every flag has to read 0.
    for (int k = 0; k < LogiTestow::liczbaLogow; ++k) {
        LogTestu* log = logi.log(k);
        linii += log->liczba();
        QCOMPARE(log->zmieniony(), quint8(k == rodzaj && zapisany ? 1 : 0));
    }
    QCOMPARE(linii, zapisany ? 1 : 0);
    if (zapisany)
        QCOMPARE(logi.log(rodzaj)->linia(0), QStringLiteral("Start testu"));
}

void TestLogiTestow::pelnyLogNadpisujeOstatniaLinie()
{
    LogiTestow logi;
    for (int i = 0; i < 300; ++i)
        logi.dodaj(QStringLiteral("linia %1").arg(i), 6);
    LogTestu* log = logi.log(6);
    QCOMPARE(log->liczba(), 300);
    QCOMPARE(log->linia(299), QStringLiteral("linia 299"));

    logi.dodaj(QStringLiteral("linia 300"), 6);
    logi.dodaj(QStringLiteral("linia 301"), 6);
    QCOMPARE(log->liczba(), 300);
    QCOMPARE(log->linia(299), QStringLiteral("linia 301"));
    for (int i = 0; i < 299; ++i)
        QCOMPARE(log->linia(i), QStringLiteral("linia %1").arg(i));
    // Past the end reads the last line.
    QCOMPARE(log->linia(300), QStringLiteral("linia 301"));
    QCOMPARE(log->linia(INT_MAX), QStringLiteral("linia 301"));
}

void TestLogiTestow::czyszczenieOdPoczatku()
{
    LogiTestow logi;
    logi.dodaj(QStringLiteral("a"), 16);
    logi.dodaj(QStringLiteral("b"), 16);
    LogTestu* log = logi.log(16);
    // Clears the flag raised by the two additions, so the check below can tell whether wyczysc()
    // sets it.
    log->zmieniony();
    log->wyczysc();
    QCOMPARE(log->liczba(), 0);
    // Clearing touches neither the texts nor the flag.
    QCOMPARE(log->zmieniony(), quint8(0));
    // The count is 0 here and the old text is still returned, so linia() is not limited by the
    // count. Callers must use liczba() to know which lines are current.
    QCOMPARE(log->linia(1), QStringLiteral("b"));
    logi.dodaj(QStringLiteral("c"), 16);
    QCOMPARE(log->liczba(), 1);
    QCOMPARE(log->linia(0), QStringLiteral("c"));
}

void TestLogiTestow::flagiNiezalezne()
{
    LogiTestow logi;
    // Covers both orders: here the shared flag is read first and the log's own flag survives,
    // below the log's flag is read first and the shared one survives.
    logi.dodaj(QStringLiteral("x"), 8);
    QCOMPARE(logi.zmienione(), quint8(1));
    QCOMPARE(logi.zmienione(), quint8(0));
    QCOMPARE(logi.log(8)->zmieniony(), quint8(1));
    QCOMPARE(logi.log(8)->zmieniony(), quint8(0));

    logi.dodaj(QStringLiteral("y"), 13);
    QCOMPARE(logi.log(13)->zmieniony(), quint8(1));
    QCOMPARE(logi.zmienione(), quint8(1));
}

void TestLogiTestow::indeksyPozaZakresem()
{
    LogiTestow logi;
    QVERIFY(logi.log(-1) == nullptr);
    QVERIFY(logi.log(17) == nullptr);
    QVERIFY(logi.log(INT_MIN) == nullptr);
    // A line is stored first, so an empty result can come only from the negative index and not
    // from an empty log.
    logi.dodaj(QStringLiteral("z"), 2);
    QVERIFY(logi.log(2)->linia(-1).isEmpty());
    QVERIFY(logi.log(2)->linia(INT_MIN).isEmpty());
}

QTEST_GUILESS_MAIN(TestLogiTestow)
#include "test_logitestow.moc"
