/*
 * Checks the StronyPomocy functions that turn a folder of page files into help pages: the number
 * and title taken from a file's base name, the order of the names, the decoding of a file and the
 * rewriting of its text. Tests with a _data partner run once for each of its rows. The tests that
 * read pages write them first into a KatalogStron of their own, so none relies on what another
 * left behind. The rewriting gets its input as strings.
 */
#include <QtTest>

#include "help/stronypomocy.h"
#include "katalogstron.h"

using namespace StronyPomocy;

// QtTest pairs a test with its rows by name: the slot called like the test plus "_data" fills the
// table and is not run as a test itself. Renaming one of a pair means renaming both.
class TestStronyPomocy : public QObject
{
    Q_OBJECT

private slots:
    void numerITytul_data();
    void numerITytul();
    void kolejnoscStron();
    void nazwaZWielkimRozszerzeniem();
    void brakKatalogu();
    void kodowanieZnacznikiemBom_data();
    void kodowanieZnacznikiemBom();
    void przepisanie_data();
    void przepisanie();
    void celeWKolejnosci();
};

// The number is made of the digits of the whole name joined together, and the title is what
// remains without them: "1ab2c" gives 12 and "abc". Nothing is trimmed, so "2 Menu" keeps the
// space before "Menu".
void TestStronyPomocy::numerITytul_data()
{
    // Column names and types must match the QFETCH lines of the test, and each row gives its
    // values in this order.
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("tytul");
    QTest::newRow("bez cyfr") << "Spis" << 0 << "Spis";
    QTest::newRow("numer ze spacja") << "2 Menu" << 2 << " Menu";
    QTest::newRow("dwie cyfry") << "10 Wstep" << 10 << " Wstep";
    QTest::newRow("cyfry z calej nazwy") << "1ab2c" << 12 << "abc";
    QTest::newRow("kropki i kreski zostaja") << "3.1 - Port_szeregowy" << 31 << ". - Port_szeregowy";
    QTest::newRow("najwiekszy int") << "2147483647 x" << 2147483647 << " x";
    // One above the largest int: the number falls back to 0, as for a name without digits, but the
    // title still loses its digits.
    QTest::newRow("ponad int") << "2147483648 x" << 0 << " x";
    QTest::newRow("same cyfry") << "42" << 42 << "";
}

void TestStronyPomocy::numerITytul()
{
    QFETCH(QString, nazwa);
    QFETCH(int, numer);
    QFETCH(QString, tytul);
    QCOMPARE(numerStrony(nazwa), numer);
    QCOMPARE(tytulStrony(nazwa), tytul);
}

void TestStronyPomocy::kolejnoscStron()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("10 Wstep.htm"), QByteArray("a"));
    k.dodaj(QStringLiteral("2 Menu.htm"), QByteArray("a"));
    k.dodaj(QStringLiteral("Spis.htm"), QByteArray("a"));
    k.dodaj(QStringLiteral("5 b.htm"), QByteArray("a"));
    // Differs from the file before it by case alone, so the test needs a file system that keeps
    // both names.
    k.dodaj(QStringLiteral("5 B.htm"), QByteArray("a"));
    k.dodaj(QStringLiteral("99999999999 Za duzy.htm"), QByteArray("a"));
    k.dodaj(QStringLiteral("3 notatka.txt"), QByteArray("a"));
    // A directory whose name matches is listed like a file; loading skips it later.
    QVERIFY(QDir(k.strony()).mkdir(QStringLiteral("7 Katalog.htm")));
    // Sorted by number, so 2 comes before 10. "99999999999" does not fit an int and counts as 0,
    // level with "Spis"; equal numbers go by name with capitals first, "5 B" before "5 b". The
    // .txt file is left out.
    QCOMPARE(nazwyBazowe(k.strony()),
             (QStringList{QStringLiteral("99999999999 Za duzy"), QStringLiteral("Spis"), QStringLiteral("2 Menu"),
                          QStringLiteral("5 B"), QStringLiteral("5 b"), QStringLiteral("7 Katalog"),
                          QStringLiteral("10 Wstep")}));
}

void TestStronyPomocy::nazwaZWielkimRozszerzeniem()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 Duze.HTM"), QByteArray("a"));
    // The ending is stripped twice here, leaving "2 Dwa" and not "2 Dwa.htm".
    k.dodaj(QStringLiteral("2 Dwa.htm.htm"), QByteArray("a"));
    // The filter matches either case; only the exact ".htm" is stripped.
    QCOMPARE(nazwyBazowe(k.strony()), (QStringList{QStringLiteral("1 Duze.HTM"), QStringLiteral("2 Dwa")}));
}

// A missing folder counts as one without pages; a missing file is reported by the false result.
void TestStronyPomocy::brakKatalogu()
{
    QTemporaryDir katalog;
    QVERIFY(nazwyBazowe(katalog.path() + QStringLiteral("/pomoc/gb")).isEmpty());
    QString tekst = QStringLiteral("bez zmian");
    QVERIFY(!wczytajTekst(katalog.path() + QStringLiteral("/brak.htm"), &tekst));
}

void TestStronyPomocy::kodowanieZnacznikiemBom_data()
{
    QTest::addColumn<QByteArray>("bajty");
    const QString tekst = QStringLiteral("Łączność: port szeregowy");
    QTest::newRow("utf-8 z BOM") << (QByteArray("\xEF\xBB\xBF") + tekst.toUtf8());
    QByteArray utf16("\xFF\xFE");
    // Low byte first, whatever the machine's own byte order: "Ł" is U+0141 and becomes 41 01.
    for (const QChar c : tekst) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    QTest::newRow("utf-16 LE z BOM") << utf16;
}

void TestStronyPomocy::kodowanieZnacznikiemBom()
{
    QFETCH(QByteArray, bajty);
    KatalogStron k;
    k.dodaj(QStringLiteral("1 Strona.htm"), bajty);
    QString tekst;
    QVERIFY(wczytajTekst(k.strony() + QStringLiteral("/1 Strona.htm"), &tekst));
    // The mark must be gone from the text as well; a leading U+FEFF would make the comparison
    // fail.
    QCOMPARE(tekst, QStringLiteral("Łączność: port szeregowy"));
}

void TestStronyPomocy::przepisanie_data()
{
    QTest::addColumn<QString>("wejscie");
    QTest::addColumn<QString>("wyjscie");

    QTest::newRow("Times New Roman") << "font-family:\"Times New Roman\"" << "font-family:\"Calibri\"";
    QTest::newRow("Tahoma") << "face=Tahoma" << "face=Calibri";
    QTest::newRow("inna wielkosc liter zostaje") << "times new roman, TAHOMA" << "times new roman, TAHOMA";

    // The folder is recognised by the page's own name with its spaces written as %20; the result
    // has the full path and plain spaces.
    QTest::newRow("folder obrazkow") << "<img src=\"3%20Moja%20strona_pliki/port.png\">"
                                     << "<img src=\"/prog/pomoc/pl/3 Moja strona_pliki/port.png\">";
    QTest::newRow("folder ze zwykla spacja zostaje") << "<img src=\"3 Moja strona_pliki/a.png\">"
                                                     << "<img src=\"3 Moja strona_pliki/a.png\">";
    QTest::newRow("folder innej strony zostaje") << "<img src=\"4%20Inna_pliki/a.png\">"
                                                 << "<img src=\"4%20Inna_pliki/a.png\">";

    QTest::newRow("ramka 0") << "<table border=0>" << "<table border=1>";
    QTest::newRow("ramka 3") << "<table border=3>" << "<table border=1>";
    // Just the first digit after "border=" becomes 1, so 25 turns into 15.
    QTest::newRow("ramka dwucyfrowa") << "<table border=25>" << "<table border=15>";
    QTest::newRow("ramka w cudzyslowie zostaje") << "<table border=\"2\">" << "<table border=\"2\">";

    QTest::newRow("font-size 12") << "style='font-size:12.0pt'" << "style='font-size:10.0pt'";
    QTest::newRow("font-size ze spacja zostaje") << "style='font-size: 12.0pt'" << "style='font-size: 12.0pt'";
    QTest::newRow("font 7") << "style='font:7.0pt \"Calibri\"'" << "style='font:10.0pt \"Calibri\"'";

    // Each CR and each LF becomes a space of its own, so "\r\n" leaves two.
    QTest::newRow("konce linii") << "a\r\nb\nc\rd" << "a  b c d";
    QTest::newRow("pre tez") << "<pre>linia 1\nlinia 2</pre>" << "<pre>linia 1 linia 2</pre>";

    QTest::newRow("odnosnik") << "Zobacz |ref{port}{Wybór portu}." << "Zobacz <a href=\"port\" >Wybór portu</a>.";
    QTest::newRow("odnosnik z &nbsp;") << "|ref{a b}{Port&nbsp;szeregowy}" << "<a href=\"a b\" >Port szeregowy</a>";
    QTest::newRow("odnosnik przez dwie linie") << "|ref{port}{Wybór\r\nportu}" << "<a href=\"port\" >Wybór  portu</a>";
    QTest::newRow("dwa takie same odnosniki")
        << "|ref{x}{X} i |ref{x}{X}" << "<a href=\"x\" >X</a> i <a href=\"x\" >X</a>";
    QTest::newRow("dwa rozne odnosniki")
        << "|ref{x}{X}, |ref{y}{Y}" << "<a href=\"x\" >X</a>, <a href=\"y\" >Y</a>";
    // Percent signs in a marker are plain text: filling a pattern with chained QString::arg calls
    // would replace the "%1" brought in by the target.
    QTest::newRow("procent w tekscie") << "|ref{%1}{100%2}" << "<a href=\"%1\" >100%2</a>";
    QTest::newRow("odnosnik bez konca zostaje") << "|ref{port}{Wybór portu" << "|ref{port}{Wybór portu";

    QTest::newRow("cel") << "<h2><a name=\"port\"></a>|cel{port}{Wybór portu}</h2>"
                         << "<h2><a name=\"port\"></a>Wybór portu</h2>";
    QTest::newRow("cel i odnosnik do niego") << "|cel{t}{Cel} |ref{t}{idź}" << "Cel <a href=\"t\" >idź</a>";
    QTest::newRow("cel bez konca zostaje") << "|cel{port" << "|cel{port";
}

// The page name and folder passed here are the ones the picture rows are written for.
void TestStronyPomocy::przepisanie()
{
    QFETCH(QString, wejscie);
    QFETCH(QString, wyjscie);
    QStringList cele;
    QCOMPARE(przepiszStrone(wejscie, QStringLiteral("3 Moja strona"), QStringLiteral("/prog/pomoc/pl"), &cele), wyjscie);
}

// Targets are listed by first appearance in the text, b before a, not alphabetically.
void TestStronyPomocy::celeWKolejnosci()
{
    QStringList cele;
    const QString wynik = przepiszStrone(QStringLiteral("|cel{b}{B} |cel{a}{A} |cel{b}{B} |cel{c}{C\nc}"),
                                         QStringLiteral("1 X"), QStringLiteral("/p"), &cele);
    QCOMPARE(wynik, QStringLiteral("B A B C c"));
    // Identical markers go in one pass, so "b" is reported once.
    QCOMPARE(cele, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStronyPomocy)
#include "test_strony_pomocy.moc"
