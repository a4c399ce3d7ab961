#include "update/bezpieczneelementy.h"

#include <QtTest>

extern const QHash<int, QString> tabelaTestowa;

class TestBezpieczneElementy : public QObject
{
    Q_OBJECT

private slots:
    void zakodowanyWracaJakoTekst_data();
    void zakodowanyWracaJakoTekst();
    void kluczDzialaCyklicznie();
    void brakujacyIdCzytaTekstZNumeru();
    void liniaZrodlowa();
    void tabelaZBudowania();
    void generatorZachowujeBajty_data();
    void generatorZachowujeBajty();
    void bajtySpozaUtf8_data();
    void bajtySpozaUtf8();
    void tabelaProgramu();
};

void TestBezpieczneElementy::zakodowanyWracaJakoTekst_data()
{
    QTest::addColumn<QString>("jawny");
    QTest::addColumn<QString>("odczytany");

    QTest::newRow("pusty") << "" << "";
    QTest::newRow("adres") << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("dluzszy od klucza") << "a value longer than the key, read back whole"
                                       << "a value longer than the key, read back whole";
    QTest::newRow("kropki") << "update$d$example$d$com" << "update.example.com";
    QTest::newRow("ukosniki") << "$s$home$s$kvt$s$" << "/home/kvt/";
    QTest::newRow("znika") << "ab$x$cd$x$" << "abcd";
    QTest::newRow("wszystkie") << "$s$a$d$b$x$$s$" << "/a.b/";
    QTest::newRow("litery spoza ASCII") << "hasło Żółć" << "hasło Żółć";
    // Cut at the first zero byte.
    QTest::newRow("zero") << QString::fromLatin1("abc\0def", 7) << "abc";
}

void TestBezpieczneElementy::zakodowanyWracaJakoTekst()
{
    QFETCH(QString, jawny);
    QFETCH(QString, odczytany);

    const QString wpis = zakodujBezpiecznyElement(jawny);
    QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{2})*$")).match(wpis).hasMatch());
    QCOMPARE(wpis.size(), 2 * jawny.toUtf8().size());
    QCOMPARE(bezpiecznyElement({{7, wpis}}, 7), odczytany);
}

void TestBezpieczneElementy::kluczDzialaCyklicznie()
{
    // The key against itself gives zero bytes; byte 10 meets key byte 0 again.
    QCOMPARE(zakodujBezpiecznyElement(QStringLiteral("MostWardenM")), QString(22, QLatin1Char('0')));
    QCOMPARE(zakodujBezpiecznyElement(QStringLiteral("MostWarden\x01")).right(2), QStringLiteral("4c"));
}

void TestBezpieczneElementy::brakujacyIdCzytaTekstZNumeru()
{
    // "=8192": its hexadecimal digits 81 92, combined with "Mo", give bytes
    // that are no UTF-8 text, so no value.
    QTest::ignoreMessage(QtCriticalMsg, "Connection value 0x2000 is not UTF-8 text");
    QCOMPARE(bezpiecznyElement({{0x1001, QStringLiteral("00")}}, 0x2000), QString());
    // "=16": 0x16 with "M" gives "[", which is.
    QCOMPARE(bezpiecznyElement({{0x1001, QStringLiteral("00")}}, 16), QStringLiteral("["));
}

void TestBezpieczneElementy::liniaZrodlowa()
{
    const QStringList linie = generujBezpieczneElementy({QStringLiteral("abc"), QStringLiteral("x.y")});
    QCOMPARE(linie.size(), 2);
    QCOMPARE(linie.at(0), QStringLiteral("        ENUM_CLASS_SECURE_ELEMENT (enumName, abc, \"")
                              + zakodujBezpiecznyElement(QStringLiteral("abc")) + QStringLiteral("\"), \\"));
    QVERIFY(linie.at(1).startsWith(QStringLiteral("        ENUM_CLASS_SECURE_ELEMENT (enumName, x.y, \"")));
    QVERIFY(linie.at(1).endsWith(QStringLiteral("\"), \\")));
}

void TestBezpieczneElementy::tabelaZBudowania()
{
    QCOMPARE(tabelaTestowa.size(), 11);
    QCOMPARE(tabelaTestowa.value(0), QStringLiteral("NONE"));
    for (int id = 0x1000; id <= 0x1009; ++id)
        QVERIFY2(tabelaTestowa.contains(id), qPrintable(QString::number(id, 16)));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdSerwera), QStringLiteral("serwer.example.com"));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdUzytkownika), QStringLiteral("technik"));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdHasla), QStringLiteral("p@ss w0rd!#long-enough"));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdKataloguZdalnego), QStringLiteral("/srv/lumeno/"));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdUzytkownika2), QStringLiteral("serwis"));
    QCOMPARE(tabelaTestowa.value(IdHasla2), QString(22, QLatin1Char('0')));
    QCOMPARE(bezpiecznyElement(tabelaTestowa, IdKataloguZdalnego2), QString());
    // Nothing of the plain values is left in the compiled-in text.
    QVERIFY(!tabelaTestowa.value(IdUzytkownika).contains(QStringLiteral("technik")));
}

namespace {

// Runs the build's own generator (tabelabezpieczna.cmake, in script mode) on
// one password given in a file, and returns the table it wrote: id -> entry.
// The value goes in as bytes read by file(READ), the way a -D value or a
// cache entry reaches the generator, untouched by any quoting of ours.
QHash<int, QString> uruchomGenerator(const QByteArray &haslo, QString *bledy)
{
    QTemporaryDir katalog;
    const QString plikWartosci = katalog.filePath(QStringLiteral("haslo"));
    const QString wynik = katalog.filePath(QStringLiteral("tabela.cpp"));
    const QString skrypt = katalog.filePath(QStringLiteral("generuj.cmake"));
    QFile w(plikWartosci);
    if (!w.open(QIODevice::WriteOnly) || w.write(haslo) != haslo.size())
        return {};
    w.close();
    QFile s(skrypt);
    if (!s.open(QIODevice::WriteOnly))
        return {};
    s.write("cmake_minimum_required(VERSION 3.16)\n"
            "include(\"" + qgetenv("LUMENO_SOURCE_DIR") + "/src/update/tabelabezpieczna.cmake\")\n"
            "file(READ \"" + plikWartosci.toUtf8() + "\" haslo)\n"
            "set(serwer \"127.0.0.1\")\n"
            "lumeno_tabela_bezpieczna(\"" + wynik.toUtf8() + "\" tabelaProby SERWER serwer HASLO haslo)\n");
    s.close();
    QProcess cmake;
    cmake.start(qEnvironmentVariable("LUMENO_CMAKE", QStringLiteral("cmake")), {QStringLiteral("-P"), skrypt});
    if (!cmake.waitForFinished(60000))
        return {};
    *bledy = QString::fromUtf8(cmake.readAllStandardError());
    QFile plik(wynik);
    if (cmake.exitCode() != 0 || !plik.open(QIODevice::ReadOnly))
        return {};
    QHash<int, QString> tabela;
    const QRegularExpression wpis(QStringLiteral("\\{(0x[0-9a-f]+|0), QStringLiteral\\(\"([^\"]*)\"\\)\\}"));
    auto dopasowania = wpis.globalMatch(QString::fromUtf8(plik.readAll()));
    while (dopasowania.hasNext()) {
        const auto m = dopasowania.next();
        tabela.insert(m.captured(1).toInt(nullptr, 0), m.captured(2));
    }
    return tabela;
}

} // namespace

void TestBezpieczneElementy::generatorZachowujeBajty_data()
{
    QTest::addColumn<QByteArray>("haslo");

    QTest::newRow("srednik") << QByteArray("Tajne;hasło#12");
    QTest::newRow("dwa sredniki") << QByteArray(";;a;");
    QTest::newRow("krzyzyk") << QByteArray("#abc#");
    QTest::newRow("ukosnik wsteczny") << QByteArray("a\\b\\;c\\");
    QTest::newRow("cudzyslowy") << QByteArray("\"x\" 'y' `z`");
    QTest::newRow("odstepy") << QByteArray("  dwa  odstepy\tz tabulatorem ");
    QTest::newRow("litery spoza ASCII") << QByteArray("zażółć gęślą jaźń ŁÓDŹ €");
    QTest::newRow("znaki CMake") << QByteArray("${HOME} @ONLY@ $ENV{PATH} [[x]] (y)");
    QTest::newRow("pusty") << QByteArray();
    // The first and last characters of each length, and those next to the
    // surrogates: UTF-8 to the letter.
    QTest::newRow("granice UTF-8") << QByteArray("\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 "
                                                 "\xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF");
    QByteArray dlugi;
    for (int i = 0; i < 400; ++i)
        dlugi += "ł;#\\\" " + QByteArray::number(i);
    QTest::newRow("dlugi") << dlugi;
}

// What the build is given comes back from the compiled-in table byte for
// byte, as the SFTP client sends it (UTF-8).
void TestBezpieczneElementy::generatorZachowujeBajty()
{
    QFETCH(QByteArray, haslo);

    QString bledy;
    const QHash<int, QString> tabela = uruchomGenerator(haslo, &bledy);
    QVERIFY2(tabela.size() == 11, qPrintable(bledy));
    QCOMPARE(bezpiecznyElement(tabela, IdHasla).toUtf8(), haslo);
    QCOMPARE(bezpiecznyElement(tabela, IdSerwera), QStringLiteral("127.0.0.1"));
    QCOMPARE(tabela.value(IdHasla), zakodujBezpiecznyElement(QString::fromUtf8(haslo)));
    QCOMPARE(bezpiecznyElement(tabela, IdUzytkownika), QString());
}

namespace {

// The table entry of raw bytes, as the build would encipher them.
QString wpisZBajtow(const QByteArray &bajty)
{
    const QByteArray klucz("MostWarden");
    QByteArray wynik(bajty.size(), '\0');
    for (int i = 0; i < bajty.size(); ++i)
        wynik[i] = static_cast<char>(bajty.at(i) ^ klucz.at(i % klucz.size()));
    return QString::fromLatin1(wynik.toHex());
}

} // namespace

void TestBezpieczneElementy::bajtySpozaUtf8_data()
{
    QTest::addColumn<QByteArray>("haslo");

    // A CP1250 "ł" typed into a -D value.
    QTest::newRow("Windows-1250") << QByteArray("tajne-has\xB3o");
    // "/" and "A" written longer than they need: the same text to a lenient
    // reader, other bytes to the server.
    QTest::newRow("dwa bajty za dlugo") << QByteArray("tajne-\xC0\xAF");
    QTest::newRow("trzy bajty za dlugo") << QByteArray("tajne-\xE0\x81\x81");
    QTest::newRow("cztery bajty za dlugo") << QByteArray("tajne-\xF0\x80\x81\x81");
    QTest::newRow("polowa pary zastepczej") << QByteArray("tajne-\xED\xA0\x80");
    QTest::newRow("ponad U+10FFFF") << QByteArray("tajne-\xF4\x90\x80\x80");
    QTest::newRow("bajt F5") << QByteArray("tajne-\xF5\x80\x80\x80");
    QTest::newRow("urwany na koncu") << QByteArray("tajne-\xC5");
    QTest::newRow("sam bajt dalszy") << QByteArray("tajne-\x80");
}

// A value that is not UTF-8 in the strict sense stops the configure step by
// the name of its setting, never showing the value; the program's reader
// gives no value for such bytes rather than a different one.
void TestBezpieczneElementy::bajtySpozaUtf8()
{
    QFETCH(QByteArray, haslo);

    QString bledy;
    QVERIFY(uruchomGenerator(haslo, &bledy).isEmpty());
    QVERIFY2(bledy.contains(QStringLiteral("HASLO (haslo) is not UTF-8")), qPrintable(bledy));
    QVERIFY2(!bledy.contains(QStringLiteral("tajne")), qPrintable(bledy));

    QTest::ignoreMessage(QtCriticalMsg, "Connection value 0x1003 is not UTF-8 text");
    QCOMPARE(bezpiecznyElement({{IdHasla, wpisZBajtow(haslo)}}, IdHasla), QString());
}

void TestBezpieczneElementy::tabelaProgramu()
{
    QCOMPARE(tabelaBezpiecznychElementow.size(), 11);
    QCOMPARE(tabelaBezpiecznychElementow.value(0), QStringLiteral("NONE"));
    for (int id = 0x1000; id <= 0x1009; ++id)
        QVERIFY(tabelaBezpiecznychElementow.contains(id));
    QCOMPARE(bezpiecznyElement(IdSerwera), bezpiecznyElement(tabelaBezpiecznychElementow, IdSerwera));
}

QTEST_GUILESS_MAIN(TestBezpieczneElementy)
#include "test_bezpieczneelementy.moc"
