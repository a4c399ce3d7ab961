#include <QtTest>

#include "fuzz/sprawdzanietestera.h"

// Replays the tester module's fuzz corpus in every build, so a handler change
// that breaks on a seed fails here even where libFuzzer is not available.
class TestKorpusTestera : public QObject
{
    Q_OBJECT

private slots:
    void korpus_data();
    void korpus();
};

void TestKorpusTestera::korpus_data()
{
    QTest::addColumn<QString>("plik");
    const QDir katalog(qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/tests/fuzz/korpus-testera");
    const QStringList pliki = katalog.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!pliki.isEmpty(), qPrintable("no corpus in " + katalog.path()));
    for (const QString& nazwa : pliki)
        QTest::newRow(qPrintable(nazwa)) << katalog.filePath(nazwa);
}

void TestKorpusTestera::korpus()
{
    QFETCH(QString, plik);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    const WynikTestera wynik =
        sprawdzTester(reinterpret_cast<const quint8*>(bajty.constData()), std::size_t(bajty.size()));
    QVERIFY2(wynik.blad.empty(), wynik.blad.c_str());
    // A seed that dispatches nothing no longer steers the fuzzer anywhere.
    QVERIFY(wynik.ramek > 0);
}

QTEST_GUILESS_MAIN(TestKorpusTestera)
#include "test_korpustestera.moc"
