// The file list behind the saved-files panel: which index an entry takes,
// the count, the change flag, and writing a text back into a listed file.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/listaplikow.h"
#include "narzedzia.h"

// Each test builds its own ListaPlikow, so nothing carries over and the slots do not depend on
// their order. Entries go in through dodaj and out through usun, and are read back by index with
// sciezka, nazwaPliku and liczba. The change flag is sticky across calls, so tests that ask
// whether one call raised it lower it first with ustawZmieniona(false). The last three tests work
// on real files in a QTemporaryDir, which is deleted when the slot returns.
class TestListaPlikow : public QObject {
    Q_OBJECT

private slots:
    void nowaListaJestPusta();
    void dodanie_data();
    void dodanie();
    void tenSamPlikDwaRazy();
    void usuniecieZwalniaNajnizszyIndeks();
    void podwojneUsuniecie();
    void pelnaLista();
    void zapisTekstu();
    void zapisTekstuNieudany();
    void znajdz();
};

void TestListaPlikow::nowaListaJestPusta()
{
    ListaPlikow l;
    QCOMPARE(l.liczba(), 0);
    QVERIFY(!l.zmieniona());
    for (int i = 0; i < ListaPlikow::pojemnosc; ++i) {
        QVERIFY(l.sciezka(i).isEmpty());
        QVERIFY(l.nazwaPliku(i).isEmpty());
    }
    // Indices just outside 0..99 must read as an empty entry.
    QVERIFY(l.sciezka(-1).isEmpty());
    QVERIFY(l.sciezka(100).isEmpty());
}

void TestListaPlikow::dodanie_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("sciezka z ukosnikami") << "C:/logs/a.txt" << "a.txt";
    QTest::newRow("sciezka linuksowa") << "/home/serwis/linia 3.txt" << "linia 3.txt";
    // Only "/" separates folders here: with backslashes alone the whole path comes back as the
    // name.
    QTest::newRow("same ukosniki wsteczne") << "C:\\logs\\a.txt" << "C:\\logs\\a.txt";
    QTest::newRow("bez katalogu") << "a.txt" << "a.txt";
}

void TestListaPlikow::dodanie()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, nazwa);
    ListaPlikow l;
    l.dodaj(sciezka);
    QCOMPARE(l.sciezka(0), sciezka);
    QCOMPARE(l.nazwaPliku(0), nazwa);
    QCOMPARE(l.liczba(), 1);
    QVERIFY(l.zmieniona());
    l.ustawZmieniona(false);
    QVERIFY(!l.zmieniona());
}

void TestListaPlikow::tenSamPlikDwaRazy()
{
    ListaPlikow l;
    l.dodaj(QStringLiteral("/tmp/x.txt"));
    // Paths are not merged: the repeat takes index 1 and counts as a second entry.
    l.dodaj(QStringLiteral("/tmp/x.txt"));
    QCOMPARE(l.liczba(), 2);
    QCOMPARE(l.sciezka(0), QStringLiteral("/tmp/x.txt"));
    QCOMPARE(l.sciezka(1), QStringLiteral("/tmp/x.txt"));
}

void TestListaPlikow::usuniecieZwalniaNajnizszyIndeks()
{
    ListaPlikow l;
    for (const char* p : {"/a/0.txt", "/a/1.txt", "/a/2.txt", "/a/3.txt"})
        l.dodaj(QString::fromLatin1(p));
    // Removal leaves a gap instead of shifting: 0 and 2 keep their indices, 1 and 3 become free.
    l.usun(3);
    l.usun(1);
    QCOMPARE(l.liczba(), 2);
    QVERIFY(l.sciezka(1).isEmpty());
    QVERIFY(l.nazwaPliku(1).isEmpty());
    // The new entry fills gap 1 rather than going to index 4; the one after it gets 3, the only
    // gap left below 4.
    l.dodaj(QStringLiteral("/b/nowy.txt"));
    QCOMPARE(l.sciezka(1), QStringLiteral("/b/nowy.txt"));
    QCOMPARE(l.nazwaPliku(1), QStringLiteral("nowy.txt"));
    l.dodaj(QStringLiteral("/b/drugi.txt"));
    QCOMPARE(l.sciezka(3), QStringLiteral("/b/drugi.txt"));
    QCOMPARE(l.liczba(), 4);
    QCOMPARE(l.sciezka(2), QStringLiteral("/a/2.txt"));
}

void TestListaPlikow::podwojneUsuniecie()
{
    ListaPlikow l;
    l.dodaj(QStringLiteral("/a/0.txt"));
    l.dodaj(QStringLiteral("/a/1.txt"));
    l.ustawZmieniona(false);
    l.usun(0);
    QCOMPARE(l.liczba(), 1);
    // Lowered again so that the flag seen after the next call can only come from removing an entry
    // that is already free.
    l.ustawZmieniona(false);
    l.usun(0);
    QCOMPARE(l.liczba(), 1);
    QVERIFY(l.zmieniona()); // the second removal still says "changed"
    l.ustawZmieniona(false);
    // 57 is in range but free, -1 and 100 are out of range; the count must stay at 1 for all
    // three.
    l.usun(57);
    l.usun(-1);
    l.usun(100);
    QCOMPARE(l.liczba(), 1);
    QVERIFY(l.zmieniona());
}

void TestListaPlikow::pelnaLista()
{
    ListaPlikow l;
    for (int i = 0; i < 100; ++i)
        l.dodaj(QStringLiteral("/log/%1.txt").arg(i));
    QCOMPARE(l.liczba(), 100);
    l.ustawZmieniona(false);
    // With 0..99 taken, the extra path is dropped without raising the flag, and the loop below
    // proves it overwrote no entry.
    l.dodaj(QStringLiteral("/log/101.txt"));
    QCOMPARE(l.liczba(), 100);
    QVERIFY(!l.zmieniona());
    for (int i = 0; i < 100; ++i)
        QCOMPARE(l.sciezka(i), QStringLiteral("/log/%1.txt").arg(i));
}

void TestListaPlikow::zapisTekstu()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("log.txt"));
    // The old text is 44 bytes and the new one 5, so a write that did not truncate would leave 39
    // old bytes behind.
    QVERIFY(zapisz(sciezka, "stara, dluzsza tresc pliku\nz dwiema liniami\n"));
    ListaPlikow l;
    l.dodaj(sciezka);
    QVERIFY(l.zapiszTekst(0, QStringLiteral("nowa\n")));
    QCOMPARE(wczytaj(sciezka), QByteArray("nowa\n"));
}

void TestListaPlikow::zapisTekstuNieudany()
{
    QTemporaryDir katalog;
    const QString zwykly = katalog.filePath(QStringLiteral("plik"));
    QVERIFY(zapisz(zwykly, "x"));
    ListaPlikow l;
    // A regular file stands where the path needs a folder, so the open fails whatever the user's
    // permissions.
    l.dodaj(zwykly + QStringLiteral("/log.txt"));
    l.ustawZmieniona(false);
    QVERIFY(!l.zapiszTekst(0, QStringLiteral("tekst")));
    QVERIFY(!l.zapiszTekst(5, QStringLiteral("tekst"))); // a free entry has no file
    QVERIFY(!l.zmieniona());
    QCOMPARE(l.liczba(), 1);
}

// The entry of a file: under its listed name, another spelling of it, or a
// link to it; never one of another file, nor a freed entry.
void TestListaPlikow::znajdz()
{
    QTemporaryDir katalog;
    const QString a = katalog.filePath(QStringLiteral("a.txt"));
    const QString b = katalog.filePath(QStringLiteral("b.txt"));
    const QString link = katalog.filePath(QStringLiteral("do a.txt"));
    QVERIFY(zapisz(a, "a"));
    QVERIFY(zapisz(b, "b"));
    QVERIFY(QFile::link(a, link));
    ListaPlikow l;
    l.dodaj(QStringLiteral("/nie/ma/takiego.txt"));
    l.dodaj(link);
    l.dodaj(a);
    // Both 1 (the link) and 2 (the file itself) lead to this file; the lower index wins.
    QCOMPARE(l.znajdz(a), 1);
    QCOMPARE(l.znajdz(link), 1);
    QCOMPARE(l.znajdz(katalog.path() + QStringLiteral("/./a.txt")), 1);
    QCOMPARE(l.znajdz(b), -1);
    // A name with no file behind it is found by its text alone.
    QCOMPARE(l.znajdz(QStringLiteral("/nie/ma/takiego.txt")), 0);
    QCOMPARE(l.znajdz(QStringLiteral("/nie/ma/innego.txt")), -1);
    l.usun(1);
    // With the link's entry gone, the search goes on to the file's own entry.
    QCOMPARE(l.znajdz(a), 2);
    l.usun(2);
    QCOMPARE(l.znajdz(link), -1);
}

// The list needs no widgets, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestListaPlikow)
#include "test_listaplikow.moc"
