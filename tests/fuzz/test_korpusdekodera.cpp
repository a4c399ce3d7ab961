#include <QtTest>

#include "fuzz/sprawdzaniedekodera.h"

// Replays the fuzz corpus in every build, so a decoder change that breaks a
// seed fails here even where libFuzzer is not available.
class TestKorpusDekodera : public QObject
{
    Q_OBJECT

private slots:
    void korpus_data();
    void korpus();
};

void TestKorpusDekodera::korpus_data()
{
    QTest::addColumn<QString>("plik");
    const QDir katalog(qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/tests/fuzz/corpus");
    const QStringList pliki = katalog.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!pliki.isEmpty(), qPrintable("no corpus in " + katalog.path()));
    for (const QString& nazwa : pliki)
        QTest::newRow(qPrintable(nazwa)) << katalog.filePath(nazwa);
}

// Seeds named "ramk*" carry at least one good frame, "smieci*" at least one
// fault; a seed that stops doing what its name says no longer steers the fuzzer.
void TestKorpusDekodera::korpus()
{
    QFETCH(QString, plik);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    const WynikSprawdzenia wynik =
        sprawdzDekoder(reinterpret_cast<const quint8*>(bajty.constData()), std::size_t(bajty.size()));
    QVERIFY2(wynik.blad.empty(), wynik.blad.c_str());
    const QString nazwa = QFileInfo(plik).fileName();
    if (nazwa.startsWith("ramk"))
        QVERIFY(wynik.ramek > 0);
    if (nazwa.startsWith("smieci"))
        QVERIFY(wynik.bledow > 0);
}

QTEST_GUILESS_MAIN(TestKorpusDekodera)
#include "test_korpusdekodera.moc"
