/*
 * Tests that number log lines, lay out an exported log as text and save that text to disk.
 * Table-driven slots compare the line and text builders with literal strings; the remaining slots
 * feed the builders' output to zapiszEksport() and check the return value, the bytes on disk, the
 * list of recent files and the message shown. Failures are provoked with real system conditions:
 * an impossible path, a file-size limit and a folder that cannot be synced. The saving slots share
 * one temporary directory, so they use different file names in it.
 */
#include "windows/eksportlogu.h"

#include "app/listaplikow.h"
#include "app/wierszpodstrace.h"
#include "narzedzialogow.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <csignal>
#include <sys/resource.h>

class TestEksportLogu : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a slot with its _data slot by name and runs the test once per row, QFETCH
    // picking the values by column name.
    void liniaNumerowana_data();
    void liniaNumerowana();
    void tekstPliku_data();
    void tekstPliku();
    void zapisDoPliku();
    void nieudanyZapis();
    void zapisBezUtrwaleniaFolderu();

private:
    QTemporaryDir katalog;
};

void TestEksportLogu::liniaNumerowana_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("linia");
    QTest::newRow("pierwsza") << 1 << "A1 B2" << "    1     A1 B2";
    QTest::newRow("dwucyfrowa") << 12 << "A1 B2" << "   12     A1 B2";
    // With no text the line stops after the five-wide number, without the padding up to column 10.
    QTest::newRow("pusty tekst") << 7 << "" << "    7";
    QTest::newRow("piec cyfr") << 99999 << "x" << "99999     x";
    QTest::newRow("szesc cyfr") << 100000 << "x" << "100000    x";
    // The number field is ten wide: 12 is right-aligned to "   12" and then padded to ten
    // characters, while ten digits fill the field and leave no gap before the text.
    QTest::newRow("dziesiec cyfr") << 1234567890 << "x" << "1234567890x";
    QTest::newRow("komunikat") << 3 << "Test linii zakończony" << "    3     Test linii zakończony";
}

void TestEksportLogu::liniaNumerowana()
{
    QFETCH(int, numer);
    QFETCH(QString, tekst);
    QFETCH(QString, linia);
    QCOMPARE(liniaLogu(numer, tekst), linia);
    QCOMPARE(liniaLogu(numerLogu(numer), tekst), linia);
    // Searching for an empty string gives 0, so the column check makes sense only for rows with
    // text.
    if (!tekst.isEmpty())
        QCOMPARE(linia.indexOf(tekst), 10);
}

void TestEksportLogu::tekstPliku_data()
{
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<int>("styl");
    QTest::addColumn<QDateTime>("chwila");
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QString>("oczekiwany");

    const QDateTime rano(QDate(2025, 3, 5), QTime(9, 7, 3));
    const QString l69 = QString(69, QLatin1Char('a'));
    const QString l70 = QString(70, QLatin1Char('b'));
    const QString l75 = QString(75, QLatin1Char('c'));
    // The title goes out unchanged, including its trailing space. Zwykly leaves numbers unpadded
    // and separates the date with two spaces; DwieCyfry pads to two digits and uses dots.
    QTest::newRow("pusty log ramek") << "Plik: Funkcje Wysłane " << int(StylDaty::Zwykly) << rano << QStringList()
                                     << "Plik: Funkcje Wysłane \nData:  5  3  2025\nCzas:  9:7:3\n\n";
    QTest::newRow("pusty log komunikatow")
        << "Plik: Funkcje Auto" << int(StylDaty::DwieCyfry) << rano << QStringList()
        << "Plik: Funkcje Auto\nData:  05.03.2025\nCzas:  09:07:03\n\n";
    QTest::newRow("popoludnie dwucyfrowe")
        << "Plik: Funkcje Odebrane" << int(StylDaty::Zwykly) << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))
        << QStringList() << "Plik: Funkcje Odebrane\nData:  31  12  2024\nCzas:  23:59:58\n\n";
    QTest::newRow("polnoc z zerami") << "T" << int(StylDaty::DwieCyfry) << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0))
                                     << QStringList() << "T\nData:  01.01.2026\nCzas:  00:00:00\n\n";
    // Lines are padded to 70 characters and not cut: 69 gains one space, 70 and 75 stay as they
    // are, and an empty line becomes 70 spaces.
    QTest::newRow("69 70 75 znakow")
        << "T" << int(StylDaty::Zwykly) << rano << QStringList{l69, l70, l75, QString()}
        << "T\nData:  5  3  2025\nCzas:  9:7:3\n\n" + l69 + " \n" + l70 + "\n" + l75 + "\n" + QString(70, ' ') + "\n";
    // The numbered line has 10 + 9 = 19 characters, so 51 spaces follow it.
    QTest::newRow("linia logu") << "T" << int(StylDaty::Zwykly) << rano << QStringList{liniaLogu(1, "31 23 09 ")}
                                << "T\nData:  5  3  2025\nCzas:  9:7:3\n\n" +
                                       QStringLiteral("    1     31 23 09 ").leftJustified(70) + "\n";
}

void TestEksportLogu::tekstPliku()
{
    QFETCH(QString, tytul);
    QFETCH(int, styl);
    QFETCH(QDateTime, chwila);
    QFETCH(QStringList, linie);
    QFETCH(QString, oczekiwany);
    QCOMPARE(tekstEksportu(tytul, chwila, StylDaty(styl), linie), oczekiwany);
}

void TestEksportLogu::zapisDoPliku()
{
    ListaPlikow lista;
    const QString sciezka = katalog.filePath(QStringLiteral("log.txt"));
    const QString tekst = tekstEksportu(QStringLiteral("Plik: Funkcje Wysłane "),
                                        QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3)), StylDaty::Zwykly,
                                        QStringList{liniaLogu(1, QStringLiteral("31 23 09 "))});
    QVERIFY(zapiszEksport(nullptr, sciezka, tekst, &lista));
    // The system's 8-bit encoding and the platform's line ends, byte for byte.
    QByteArray oczekiwane = QTextCodec::codecForLocale()->fromUnicode(tekst);
#ifdef Q_OS_WIN
    oczekiwane.replace("\n", "\r\n");
#endif
    QCOMPARE(wczytajPlik(sciezka), oczekiwane);
    QCOMPARE(lista.liczba(), 1);
    QCOMPARE(lista.sciezka(0), sciezka);
    // Saved again, under the same name or another spelling of it, or
    // through a link to it: the file keeps its one entry (its page reads
    // the new text).
    const QString link = katalog.filePath(QStringLiteral("skrot.txt"));
    QVERIFY(QFile::link(sciezka, link));
    // Entry 0 must keep the spelling of the first save, whichever name the later save used.
    for (const QString& nazwa : {sciezka, katalog.path() + QStringLiteral("/./log.txt"), link}) {
        QVERIFY(zapiszEksport(nullptr, nazwa, tekst, &lista));
        QCOMPARE(lista.liczba(), 1);
        QCOMPARE(lista.sciezka(0), sciezka);
    }
    // Another file gets its own.
    const QString inny = katalog.filePath(QStringLiteral("inny.txt"));
    QVERIFY(zapiszEksport(nullptr, inny, tekst, &lista));
    QCOMPARE(lista.liczba(), 2);
    QCOMPARE(lista.sciezka(1), inny);
}

void TestEksportLogu::nieudanyZapis()
{
    ListaPlikow lista;
    // Root passes every permission check, so the failures are made real: a
    // path below a regular file, and a full disk (the file-size limit).
    const QString zwykly = katalog.filePath(QStringLiteral("zwykly"));
    {
        // The inner scope closes the file, so "stary" is on disk before the saves below; the last
        // check of this test reads it back.
        QFile f(zwykly);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    {
        // It has to exist before the save, because the message comes up during that call. The
        // scope ends it before the second one is created.
        OdpowiedzNaOkno odpowiedz;
        QVERIFY(!zapiszEksport(nullptr, zwykly + QStringLiteral("/log.txt"), QStringLiteral("x\n"), &lista));
        QVERIFY(odpowiedz.bylo());
        QCOMPARE(odpowiedz.tytul(), QStringLiteral("Recent Files"));
        QVERIFY2(odpowiedz.tekst().startsWith(QStringLiteral("Cannot write file ") + zwykly + QStringLiteral("/log.txt:\n")),
                 qPrintable(odpowiedz.tekst()));
        // The reason between the path and the final full stop is left unchecked.
        QVERIFY(odpowiedz.tekst().endsWith(QLatin1Char('.')));
    }
    QCOMPARE(lista.liczba(), 0);

    QStringList linie;
    // Each entry has 10 + 12 = 22 characters and is padded to 70 plus a line end, so 100 of them
    // give 7100 characters, well over the 1000-byte limit set below.
    for (int i = 1; i <= 100; ++i)
        linie << liniaLogu(i, QStringLiteral("41 37 00 00 "));
    const QString tekst = tekstEksportu(QStringLiteral("T"), QDateTime::currentDateTime(), StylDaty::Zwykly, linie);
    rlimit przed{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &przed), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that the save can report.
    const auto staryHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = przed;
    // Only the soft limit drops. The hard limit stays, so the old value can be restored without
    // privileges.
    maly.rlim_cur = 1000;
    // The results are carried out of the block and checked later, since a failed QVERIFY returns
    // at once and would skip restoring the limit and the handler, which apply to the whole
    // process.
    bool wynik = true;
    QString komunikat;
    {
        OdpowiedzNaOkno odpowiedz;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
        wynik = zapiszEksport(nullptr, zwykly, tekst, &lista);
        setrlimit(RLIMIT_FSIZE, &przed);
        komunikat = odpowiedz.tekst();
    }
    std::signal(SIGXFSZ, staryHandler);
    QVERIFY(!wynik);
    QVERIFY2(komunikat.startsWith(QStringLiteral("Cannot write file ") + zwykly), qPrintable(komunikat));
    // A failed save must leave the previous content whole, neither truncated nor partly
    // overwritten.
    QCOMPARE(wczytajPlik(zwykly), QByteArray("stary"));
    QCOMPARE(lista.liczba(), 0);
}

// A log whose folder could not be synced once the new file was renamed into
// place is saved all the same: it is listed, and the user hears it is saved
// and what it risks, not that it could not be written.
void TestEksportLogu::zapisBezUtrwaleniaFolderu()
{
    const QString tekst = tekstEksportu(QStringLiteral("Plik: Funkcje Wysłane "), QDateTime::currentDateTime(),
                                        StylDaty::Zwykly, QStringList{liniaLogu(1, QStringLiteral("31 23 09 "))});
    // A non-empty name selects the real check in that folder. Otherwise the second half creates a
    // folder, passes it to the helper with this class's name, and expects an empty result.
    const QString folder = folderNieutrwalony();
    if (!folder.isEmpty()) {
        ListaPlikow lista;
        const QString s = folder + QStringLiteral("/log.txt");
        OdpowiedzNaOkno odpowiedz;
        // The save returns true even though a message is shown, unlike the failures in
        // nieudanyZapis().
        QVERIFY(zapiszEksport(nullptr, s, tekst, &lista));
        QVERIFY(odpowiedz.bylo());
        QCOMPARE(odpowiedz.tytul(), QStringLiteral("Recent Files"));
        QCOMPARE(odpowiedz.tekst(), QStringLiteral("Plik %1 został zapisany, ale może nie przetrwać zaniku zasilania:\n"
                                                   "folderu pliku nie udało się utrwalić na dysku (Input/output "
                                                   "error).").arg(s));
        QCOMPARE(wczytajPlik(s), QTextCodec::codecForLocale()->fromUnicode(tekst));
        QCOMPARE(lista.liczba(), 1);
        QCOMPARE(lista.sciezka(0), s);
        return;
    }
    const QString nieutrwalony = katalog.filePath(QStringLiteral("nieutrwalony"));
    QVERIFY(QDir().mkpath(nieutrwalony));
    const QString wynik = wierszZNieutrwalonymFolderem(nieutrwalony, QString::fromLatin1(metaObject()->className()));
    QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
    // An empty result alone would not show that anything was saved; log.txt is the name the first
    // half writes in its folder.
    QVERIFY(QFile::exists(nieutrwalony + QStringLiteral("/log.txt")));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestEksportLogu)
#include "test_eksportlogu.moc"
