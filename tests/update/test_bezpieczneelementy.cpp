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
    // Cut at the first zero byte.
    QTest::newRow("zero") << QString::fromLatin1("abc\0def", 7) << "abc";
}

void TestBezpieczneElementy::zakodowanyWracaJakoTekst()
{
    QFETCH(QString, jawny);
    QFETCH(QString, odczytany);

    const QString wpis = zakodujBezpiecznyElement(jawny);
    QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{2})*$")).match(wpis).hasMatch());
    QCOMPARE(wpis.size(), 2 * jawny.toLocal8Bit().size());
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
    // "=8192": its hexadecimal digits 81 92, combined with "Mo".
    QCOMPARE(bezpiecznyElement({{0x1001, QStringLiteral("00")}}, 0x2000),
             QString::fromLatin1("\xCC\xFD"));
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

void TestBezpieczneElementy::tabelaProgramu()
{
    QCOMPARE(tabelaBezpiecznychElementow.size(), 11);
    QCOMPARE(tabelaBezpiecznychElementow.value(0), QStringLiteral("NONE"));
    for (int id = 0x1000; id <= 0x1009; ++id)
        QVERIFY(tabelaBezpiecznychElementow.contains(id));
    QCOMPARE(bezpiecznyElement(IdSerwera), bezpiecznyElement(tabelaBezpiecznychElementow, IdSerwera));
}

QTEST_APPLESS_MAIN(TestBezpieczneElementy)
#include "test_bezpieczneelementy.moc"
