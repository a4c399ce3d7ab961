#include <QtTest>

#include <QDirIterator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "help/dialoggenialnapomoc.h"
#include "help/stronypomocy.h"
#include "help/zmutowanyqframe.h"

// The program's own help pages, as the build lays them beside the program.
class TestPomocProgramu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kopiaZgodnaZeZrodlem_data();
    void kopiaZgodnaZeZrodlem();
    void stronyWczytane_data();
    void stronyWczytane();
    void obaJezykiMajaTeSameCele();
    void kazdyOdnosnikOtwieraSwojCel_data();
    void kazdyOdnosnikOtwieraSwojCel();
    void zrzutyOkna_data();
    void zrzutyOkna();
    void powtorzeniaStartu_data();
    void powtorzeniaStartu();

private:
    QString katalogProgramu;
    QString katalogZrodel;
};

namespace {

QStringList plikiWKatalogu(const QString &katalog)
{
    QStringList wynik;
    QDirIterator it(katalog, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        wynik << QDir(katalog).relativeFilePath(it.next());
    wynik.sort();
    return wynik;
}

QStringList znaczniki(const QString &katalog, const QString &rodzaj)
{
    QStringList wynik;
    const QRegularExpression wzorzec(QStringLiteral("\\|%1\\{(.*?)\\}\\{").arg(rodzaj));
    for (const QString &nazwa : StronyPomocy::nazwyBazowe(katalog)) {
        QString tekst;
        if (!StronyPomocy::wczytajTekst(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".htm"), &tekst))
            continue;
        tekst.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        auto it = wzorzec.globalMatch(tekst);
        while (it.hasNext())
            wynik << it.next().captured(1);
    }
    wynik.removeDuplicates();
    wynik.sort();
    return wynik;
}

void pokaz(DialogGenialnaPomoc &d)
{
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

} // namespace

void TestPomocProgramu::initTestCase()
{
    katalogProgramu = qEnvironmentVariable("LUMENO_BIN_DIR");
    katalogZrodel = qEnvironmentVariable("LUMENO_SOURCE_DIR");
    QVERIFY2(!katalogProgramu.isEmpty() && !katalogZrodel.isEmpty(), "run through ctest");
}

void TestPomocProgramu::kopiaZgodnaZeZrodlem_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("gb") << "gb";
}

void TestPomocProgramu::kopiaZgodnaZeZrodlem()
{
    QFETCH(QString, jezyk);
    const QString zrodlo = katalogZrodel + QStringLiteral("/pomoc/") + jezyk;
    const QString kopia = katalogProgramu + QStringLiteral("/pomoc/") + jezyk;
    const QStringList pliki = plikiWKatalogu(zrodlo);
    QVERIFY(!pliki.isEmpty());
    QCOMPARE(plikiWKatalogu(kopia), pliki);
    for (const QString &plik : pliki) {
        QFile a(zrodlo + QLatin1Char('/') + plik);
        QFile b(kopia + QLatin1Char('/') + plik);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray tresc = a.readAll();
        QVERIFY2(tresc == b.readAll(), qPrintable(plik));
        // The byte-order mark makes the viewer read the pages as UTF-8 whatever the
        // system's 8-bit code page is.
        if (plik.endsWith(QStringLiteral(".htm")))
            QVERIFY2(tresc.startsWith("\xEF\xBB\xBF"), qPrintable(plik));
    }
}

void TestPomocProgramu::stronyWczytane_data()
{
    kopiaZgodnaZeZrodlem_data();
}

void TestPomocProgramu::stronyWczytane()
{
    QFETCH(QString, jezyk);
    const QString katalog = StronyPomocy::katalogJezyka(katalogProgramu, jezyk);
    const QStringList nazwy = StronyPomocy::nazwyBazowe(katalog);
    DialogGenialnaPomoc d(nullptr, jezyk, katalogProgramu);
    QCOMPARE(d.listaSekcji().size(), nazwy.size());
    QVERIFY(d.listaSekcji().size() >= 10);

    static const QRegularExpression obrazek(QStringLiteral("<img [^>]*src=\"([^\"]+)\""));
    for (int i = 0; i < d.listaSekcji().size(); ++i) {
        const SekcjaGenialnejPomocy &s = *d.listaSekcji().at(i);
        const QString nazwa = nazwy.at(i);
        // Pages are numbered, so the order is the one the pages are meant to be read in.
        QCOMPARE(StronyPomocy::numerStrony(nazwa), i + 1);
        QVERIFY2(!s.tytul.trimmed().isEmpty(), qPrintable(nazwa));
        QVERIFY2(!s.tresc.contains(QStringLiteral("|ref{")) && !s.tresc.contains(QStringLiteral("|cel{")),
                 qPrintable(nazwa + QStringLiteral(": an unfinished marker")));
        // Pages are UTF-8 with a byte-order mark, so they read the same under any locale.
        QVERIFY2(!s.tresc.contains(QChar(QChar::ReplacementCharacter)), qPrintable(nazwa));
        auto it = obrazek.globalMatch(s.tresc);
        while (it.hasNext()) {
            const QString sciezka = it.next().captured(1);
            QVERIFY2(sciezka.startsWith(katalog + QLatin1Char('/') + nazwa + QStringLiteral("_pliki/")),
                     qPrintable(sciezka));
            QVERIFY2(QImage(sciezka).width() > 0, qPrintable(sciezka));
        }
    }
}

void TestPomocProgramu::obaJezykiMajaTeSameCele()
{
    const QString pl = StronyPomocy::katalogJezyka(katalogProgramu, QStringLiteral("pl"));
    const QString gb = StronyPomocy::katalogJezyka(katalogProgramu, QStringLiteral("gb"));
    QCOMPARE(StronyPomocy::nazwyBazowe(gb).size(), StronyPomocy::nazwyBazowe(pl).size());
    QCOMPARE(znaczniki(gb, QStringLiteral("cel")), znaczniki(pl, QStringLiteral("cel")));
    QCOMPARE(znaczniki(gb, QStringLiteral("ref")), znaczniki(pl, QStringLiteral("ref")));

    DialogGenialnaPomoc dpl(nullptr, QStringLiteral("pl"), katalogProgramu);
    DialogGenialnaPomoc dgb(nullptr, QStringLiteral("gb"), katalogProgramu);
    QCOMPARE(dgb.mapaKotwic(), dpl.mapaKotwic());
}

void TestPomocProgramu::kazdyOdnosnikOtwieraSwojCel_data()
{
    kopiaZgodnaZeZrodlem_data();
}

// Every link is followed as a user would: from the page that holds it, to the
// page that declares its target, scrolled to the anchor of the same name.
void TestPomocProgramu::kazdyOdnosnikOtwieraSwojCel()
{
    QFETCH(QString, jezyk);
    DialogGenialnaPomoc d(nullptr, jezyk, katalogProgramu);
    pokaz(d);
    const QMap<QString, int> kotwice = d.mapaKotwic();
    static const QRegularExpression odnosnik(QStringLiteral("<a href=\"([^\"]*)\" >"));
    int liczba = 0;
    for (int i = 0; i < d.listaSekcji().size(); ++i) {
        const QString tresc = d.listaSekcji().at(i)->tresc;
        auto it = odnosnik.globalMatch(tresc);
        while (it.hasNext()) {
            const QString cel = it.next().captured(1);
            ++liczba;
            QVERIFY2(kotwice.contains(cel), qPrintable(QStringLiteral("%1: no page declares \"%2\"")
                                                           .arg(d.listaSekcji().at(i)->tytul.trimmed(), cel)));
            const int n = kotwice.value(cel);
            QVERIFY2(d.listaSekcji().at(n)->tresc.contains(QStringLiteral("<a name=\"%1\"></a>").arg(cel)),
                     qPrintable(QStringLiteral("no anchor named \"%1\" on its page").arg(cel)));
            QTest::mouseClick(d.wpisy().at(i).second, Qt::LeftButton);
            emit d.widokStrony()->anchorClicked(QUrl(cel));
            QCOMPARE(d.sekcjaAktualna(), n);
            QVERIFY(!d.widokStrony()->toPlainText().isEmpty());
        }
    }
    QVERIFY(liczba >= 20);
    // Every declared target is reachable by some link.
    for (auto it = kotwice.cbegin(); it != kotwice.cend(); ++it) {
        bool uzyty = false;
        for (const auto &s : d.listaSekcji())
            uzyty = uzyty || s->tresc.contains(QStringLiteral("<a href=\"%1\" >").arg(it.key()));
        QVERIFY2(uzyty, qPrintable(QStringLiteral("target \"%1\" has no link").arg(it.key())));
    }
}

// The autoconfiguration start the tester does not confirm is sent three times
// in all: the first send and two repeats. The element configuration page
// says so in words that cannot be read as three repeats, in both languages.
void TestPomocProgramu::powtorzeniaStartu_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("wzor");      // must be said
    QTest::addColumn<QString>("zakazany");  // must not be said
    QTest::newRow("pl") << "pl" << "trzy wysłania w sumie, czyli pierwsze i dwa powtórzenia"
                        << "(ponawia|powtarza)[^.;:]*trzy razy";
    QTest::newRow("gb") << "gb" << "three sends in all, the first one and two repeats"
                        << "repeat[^.;:]*three times";
}

void TestPomocProgramu::powtorzeniaStartu()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, wzor);
    QFETCH(QString, zakazany);
    const QStringList nazwy = StronyPomocy::nazwyBazowe(StronyPomocy::katalogJezyka(katalogProgramu, jezyk));
    DialogGenialnaPomoc d(nullptr, jezyk, katalogProgramu);
    QCOMPARE(d.listaSekcji().size(), nazwy.size());
    QString tekst;
    for (int i = 0; i < nazwy.size(); ++i) {
        if (StronyPomocy::numerStrony(nazwy.at(i)) == 6) {
            QTextDocument strona;
            strona.setHtml(d.listaSekcji().at(i)->tresc);
            tekst = strona.toPlainText().simplified();
        }
    }
    QVERIFY2(tekst.contains(QStringLiteral("KVT-8000")), "no element configuration page");
    // What the page says of the 10 s wait, should it say something else.
    QVERIFY2(tekst.contains(wzor), qPrintable(tekst.mid(qMax(0, tekst.indexOf(QStringLiteral("10 s")) - 150), 300)));
    const QRegularExpressionMatch trzyPowtorzenia =
        QRegularExpression(zakazany, QRegularExpression::CaseInsensitiveOption).match(tekst);
    QVERIFY2(!trzyPowtorzenia.hasMatch(), qPrintable(trzyPowtorzenia.captured()));
}

void TestPomocProgramu::zrzutyOkna_data()
{
    kopiaZgodnaZeZrodlem_data();
}

// Grabs every section as a user sees it in the window's first size; with
// LUMENO_ZRZUTY_POMOCY set, the pictures are kept in that folder for a look by eye.
void TestPomocProgramu::zrzutyOkna()
{
    QFETCH(QString, jezyk);
    DialogGenialnaPomoc d(nullptr, jezyk, katalogProgramu);
    pokaz(d);
    const QString cel = qEnvironmentVariable("LUMENO_ZRZUTY_POMOCY");
    for (int sekcja = 0; sekcja < d.wpisy().size(); ++sekcja) {
        QTest::mouseClick(d.wpisy().at(sekcja).second, Qt::LeftButton);
        QCOMPARE(d.sekcjaAktualna(), sekcja);
        // No page is wider than the browser: a technician never scrolls sideways.
        QVERIFY2(!d.widokStrony()->horizontalScrollBar()->isVisible(),
                 qPrintable(d.listaSekcji().at(sekcja)->tytul.trimmed()));
        const QImage obraz = d.grab().toImage();
        QCOMPARE(obraz.size(), QSize(1000, 666));
        if (!cel.isEmpty()) {
            QDir().mkpath(cel);
            QVERIFY(obraz.save(QStringLiteral("%1/pomoc-%2-%3.png").arg(cel, jezyk).arg(sekcja + 1)));
        }
    }
}

QTEST_MAIN(TestPomocProgramu)
#include "test_pomoc_programu.moc"
