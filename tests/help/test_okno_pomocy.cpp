/*
 * Runs the help window against pages written to disk for each test, and checks what it shows after
 * clicks on the list, the arrows and links. A test first fills a KatalogStron, then constructs the
 * dialog on it, because the sections are expected to be there as soon as the constructor returns.
 * Clicks on links need the window exposed first, since their place comes from the laid-out text.
 * Sections count from 0 while the page files are mostly numbered from 1, and a history entry pairs
 * a section with a scroll position.
 */
#include <QtTest>

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "help/dialoggenialnapomoc.h"
#include "help/manipulatorprzeszloscia.h"
#include "help/zmutowanyqframe.h"
#include "katalogstron.h"
#include "odnosnik.h"
#include "wydrukpozycji.h"

namespace {

// The tests recognise the selected list entry by its whole style sheet, so this string must match
// the window's exactly.
const QString wybrana = QStringLiteral("background-color: #4756e3");
// The colour of an unselected list entry, and also of an arrow that is not pressed.
const QString zwykla = QStringLiteral("background-color: #bfbfbf");

// A page long enough to scroll, with a marker text that names it.
QString dlugaStrona(int n, const QString &wstawka = QString(), int miejsceWstawki = 12)
{
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < 60; ++i) {
        // The insert goes in front of the paragraph with this index, so a place outside 0..59
        // leaves it out of the page.
        if (i == miejsceWstawki)
            html += wstawka;
        html += QStringLiteral("<p>Strona%1 akapit %2</p>\n").arg(n).arg(i);
    }
    return html + QStringLiteral("</body></html>");
}

void kliknijOdnosnik(QTextBrowser *przegladarka, const QString &cel)
{
    const QPoint p = punktOdnosnika(przegladarka, cel);
    // One check covers two failures: a link that is not in the page gives (-1, -1), and a link
    // scrolled out of sight gives a point outside the viewport. A failed QVERIFY2 returns from
    // this helper only, so the calling test runs on to its next check.
    QVERIFY2(przegladarka->viewport()->rect().contains(p), qPrintable(cel));
    QTest::mouseClick(przegladarka->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// Returns the labels' raw rich text, so expected values must include the font tag and the line
// break that the window puts around each title.
QStringList tytulyListy(const DialogGenialnaPomoc &d)
{
    QStringList wynik;
    for (const auto &wpis : d.wpisy())
        wynik << wpis.first->text();
    return wynik;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. Each test builds its own directory and window, so none
// depends on what another left behind.
class TestOknoPomocy : public QObject
{
    Q_OBJECT

private slots:
    void oknoIJegoCechy();
    void brakKataloguDajePusteOkno_data();
    void brakKataloguDajePusteOkno();
    void sameTylkoPustePliki();
    void sekcjeWKolejnosciZTytulami();
    void pustaStronaNieZajmujeNumeru();
    void ostatniaDeklaracjaCeluWygrywa();
    void obrazekZFolderuStrony();
    void przebiegHistoriiWOknie();
    void odnosnikDoNiezadeklarowanegoCelu();
    void wsteczPoOdnosnikuZSekcjiZero();
    void prawyPrzyciskTezWybiera();
    void wcisnietaStrzalkaZmieniaKolor();
    void nowaHistoriaWOknie();
    void sekcjeZnikajaZOknem();
    void zmianaJezyka_data();
    void zmianaJezyka();
};

void TestOknoPomocy::oknoIJegoCechy()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 Jedna.htm"), QStringLiteral("<p>Jedna</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    QCOMPARE(d.windowTitle(), QStringLiteral("Pomoc aplikacji KORVO.tester"));
    // Because closing the window deletes it, a dialog on the stack must not be closed by a test.
    // sekcjeZnikajaZOknem, which does close its window, allocates it with new.
    QVERIFY(d.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(d.minimumSize(), QSize(530, 300));
    QCOMPARE(d.size(), QSize(1000, 666));
    QCOMPARE(d.ramkaWstecz()->toolTip(), QStringLiteral("Przejdź do poprzedniej strony"));
    QCOMPARE(d.ramkaNaprzod()->toolTip(), QStringLiteral("Przejdź do następnej strony"));
    // Both arrows carry this one id, while a list entry's id is its own index in the list.
    QCOMPARE(d.ramkaWstecz()->id, 666);
    QCOMPARE(d.ramkaNaprzod()->id, 666);
    QCOMPARE(d.ramkaWstecz()->size(), QSize(150, 50));
    QCOMPARE(d.ramkaWstecz()->findChild<QLabel *>()->text(), QStringLiteral("<"));
    QCOMPARE(d.ramkaNaprzod()->findChild<QLabel *>()->text(), QStringLiteral(">"));
    QCOMPARE(d.widokStrony()->parentWidget(), &d);
    QVERIFY(d.layout());
}

void TestOknoPomocy::brakKataloguDajePusteOkno_data()
{
    QTest::addColumn<QString>("jezyk");
    // KatalogStron creates only pomoc/pl here, so the folder for this row does not exist.
    QTest::newRow("brak pomoc/gb") << "gb";
    // This folder exists but holds only notatka.txt, which must not count as a page.
    QTest::newRow("katalog bez stron") << "pl";
}

void TestOknoPomocy::brakKataloguDajePusteOkno()
{
    QFETCH(QString, jezyk);
    KatalogStron k(QStringLiteral("pl"));
    k.dodaj(QStringLiteral("notatka.txt"), QByteArray("nie strona"));
    DialogGenialnaPomoc d(nullptr, jezyk, k.program());
    QCOMPARE(d.windowTitle(), QStringLiteral("Pomoc aplikacji KORVO.tester"));
    QCOMPARE(d.size(), QSize(1000, 666));
    QVERIFY(d.listaSekcji().isEmpty());
    QVERIFY(d.wpisy().isEmpty());
    // Without page files the window stays bare: the history and the back arrow are null and there
    // is no layout. Code that may meet such a window has to check first, as zmianaJezyka does for
    // the history.
    QVERIFY(!d.historiaNawigacji());
    QVERIFY(!d.ramkaWstecz());
    QVERIFY(!d.layout());
    QVERIFY(d.widokStrony()->toPlainText().isEmpty());
    QVERIFY(d.findChildren<ZmutowanyQFrame *>().isEmpty());
}

void TestOknoPomocy::sameTylkoPustePliki()
{
    KatalogStron k;
    // A page file of zero bytes gives no section, yet its presence is enough for the window to
    // build its layout, arrows and history, unlike a folder with no page files.
    k.dodaj(QStringLiteral("1 Pusta.htm"), QByteArray());
    k.dodaj(QStringLiteral("2 Tez pusta.htm"), QByteArray());
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    QVERIFY(d.listaSekcji().isEmpty());
    QVERIFY(d.wpisy().isEmpty());
    QVERIFY(d.layout());
    QVERIFY(d.historiaNawigacji());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The history's position points at section 0, which does not exist here, so both arrows must
    // cope with an empty section list.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QVERIFY(d.widokStrony()->toPlainText().isEmpty());
}

void TestOknoPomocy::sekcjeWKolejnosciZTytulami()
{
    KatalogStron k;
    // The order follows the number in front of the name, compared as a number: 2 comes before 10,
    // where a comparison of text would put 10 first. A name without a number comes before both.
    k.dodaj(QStringLiteral("10 Wstep.htm"), QStringLiteral("<p>tresc wstepu</p>"));
    k.dodaj(QStringLiteral("2 Menu.htm"), QStringLiteral("<p>tresc menu</p>"));
    k.dodaj(QStringLiteral("Spis.htm"), QStringLiteral("<p>tresc spisu</p>"));
    // The suffix match is case-sensitive, so this fourth file must not appear among the three
    // sections.
    k.dodaj(QStringLiteral("3 Duze.HTM"), QStringLiteral("<p>nie do odczytu</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());

    QCOMPARE(d.listaSekcji().size(), 3);
    // The title is the file name without its number and suffix, plus a line break. The space after
    // the number stays, so "2 Menu.htm" gives " Menu\n", while "Spis.htm" has no leading space.
    QCOMPARE(d.listaSekcji().at(0)->tytul, QStringLiteral("Spis\n"));
    QCOMPARE(d.listaSekcji().at(1)->tytul, QStringLiteral(" Menu\n"));
    QCOMPARE(d.listaSekcji().at(2)->tytul, QStringLiteral(" Wstep\n"));
    // The number shown is the place in the list, not the one in the file name: "10 Wstep.htm" is
    // third and reads "3.  Wstep". One of the two spaces comes from the list, the other from the
    // title.
    QCOMPARE(tytulyListy(d), (QStringList{QStringLiteral("<font color=#0d0d0d>1. Spis\n</font>"),
                                          QStringLiteral("<font color=#0d0d0d>2.  Menu\n</font>"),
                                          QStringLiteral("<font color=#0d0d0d>3.  Wstep\n</font>")}));
    for (int i = 0; i < d.wpisy().size(); ++i) {
        QCOMPARE(d.wpisy().at(i).second->id, i);
        QCOMPARE(d.wpisy().at(i).second->styleSheet(), i == 0 ? wybrana : zwykla);
        QCOMPARE(d.wpisy().at(i).first->textFormat(), Qt::RichText);
    }
    QCOMPARE(d.sekcjaAktualna(), 0);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("tresc spisu"));
}

void TestOknoPomocy::pustaStronaNieZajmujeNumeru()
{
    KatalogStron k;
    // In a page, |ref{target}{text} turns into a link whose href is the bare target name, and
    // |cel{target}{text} declares the target and leaves only its text.
    k.dodaj(QStringLiteral("1 Pierwsza.htm"), QStringLiteral("<p>|ref{cel3}{do trzeciej}</p>"));
    k.dodaj(QStringLiteral("2 Pusta.htm"), QByteArray());
    k.dodaj(QStringLiteral("3 Trzecia.htm"), QStringLiteral("<p><a name=\"cel3\"></a>|cel{cel3}{Trzecia}</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    QCOMPARE(d.listaSekcji().size(), 2);
    QCOMPARE(tytulyListy(d).at(1), QStringLiteral("<font color=#0d0d0d>2.  Trzecia\n</font>"));
    // The empty second page is skipped before sections are numbered, so the third file is section
    // 1. The default of -1 keeps a missing target apart from one declared in section 0.
    QCOMPARE(d.mapaKotwic().value(QStringLiteral("cel3"), -1), 1);

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    kliknijOdnosnik(d.widokStrony(), QStringLiteral("cel3"));
    QCOMPARE(d.sekcjaAktualna(), 1);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("Trzecia"));
}

void TestOknoPomocy::ostatniaDeklaracjaCeluWygrywa()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 A.htm"), QStringLiteral("|cel{wspolny}{A} |cel{tylkoA}{A2}"));
    k.dodaj(QStringLiteral("2 B.htm"), QStringLiteral("|cel{wspolny}{B}"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    // Both pages declare this target; the later one replaces the earlier, so the map holds section
    // 1.
    QCOMPARE(d.mapaKotwic().value(QStringLiteral("wspolny")), 1);
    QCOMPARE(d.mapaKotwic().value(QStringLiteral("tylkoA")), 0);
    QCOMPARE(d.listaSekcji().at(0)->tresc, QStringLiteral("A A2"));
}

void TestOknoPomocy::obrazekZFolderuStrony()
{
    KatalogStron k;
    // A page's pictures lie in a folder named after the page with _pliki added, and the folder
    // must exist before the picture can be saved into it.
    QVERIFY(QDir(k.strony()).mkdir(QStringLiteral("4 Z obrazkiem_pliki")));
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QVERIFY(obraz.save(k.strony() + QStringLiteral("/4 Z obrazkiem_pliki/rys.png")));
    k.dodaj(QStringLiteral("4 Z obrazkiem.htm"),
            QStringLiteral("<p>Rysunek:</p><img src=\"4%20Z%20obrazkiem_pliki/rys.png\">"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The browser loads the picture from the full path the loader wrote.
    const QString sciezka = k.strony() + QStringLiteral("/4 Z obrazkiem_pliki/rys.png");
    // The page's src is relative and writes its spaces as %20; in the loaded text it has become
    // the full path with plain spaces.
    QVERIFY(d.listaSekcji().at(0)->tresc.contains(sciezka));
    // The first check asks the browser for the picture directly, the second asks the document that
    // holds the shown page.
    const QVariant zasob = d.widokStrony()->loadResource(QTextDocument::ImageResource, QUrl(sciezka));
    QVERIFY(!zasob.toByteArray().isEmpty());
    QVERIFY(d.widokStrony()->document()->resource(QTextDocument::ImageResource, QUrl(sciezka)).isValid());
}

// The worked sequence through the window itself: list clicks, the arrows and a
// link, with the sections shown and the scroll positions restored.
void TestOknoPomocy::przebiegHistoriiWOknie()
{
    KatalogStron k;
    // The files are numbered 1 to 8 but the text inside says Strona0 to Strona7, so the text names
    // the section index used in the checks.
    for (int n = 0; n < 8; ++n) {
        QString wstawka;
        int miejsce = 12;
        if (n == 5)
            wstawka = QStringLiteral("<p>|ref{cel7}{do siódmej}</p>");
        if (n == 7) {
            // The target stands far down the page, before paragraph 40, so that reaching it takes
            // a scroll the test can see.
            wstawka = QStringLiteral("<h2><a name=\"cel7\"></a>|cel{cel7}{Cel siódmej}</h2>");
            miejsce = 40;
        }
        k.dodaj(QStringLiteral("%1 Strona.htm").arg(n + 1), dlugaStrona(n, wstawka, miejsce));
    }
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTextBrowser *przegladarka = d.widokStrony();
    QScrollBar *pasek = przegladarka->verticalScrollBar();
    ManipulatorPrzeszloscia *historia = d.historiaNawigacji();
    auto pokazana = [&](int n) {
        // The index and the text are checked together, so a window that moves its selection
        // without loading the page fails. The space after the number keeps Strona1 from matching
        // Strona10.
        return d.sekcjaAktualna() == n && przegladarka->toPlainText().startsWith(QStringLiteral("Strona%1 ").arg(n));
    };
    auto wybranyWpis = [&]() {
        int wynik = -1;
        for (int i = 0; i < d.wpisy().size(); ++i) {
            if (d.wpisy().at(i).second->styleSheet() == wybrana) {
                // Returning -2 for a second highlighted entry, and -1 for none, makes one
                // comparison with an index also prove that no other entry is highlighted.
                if (wynik != -1)
                    return -2;
                wynik = i;
            }
        }
        return wynik;
    };

    QVERIFY(pokazana(0));
    QCOMPARE(wybranyWpis(), 0);
    QCOMPARE(historia->pozycje(), (QVector<PozycjaPomocy>{{0, 0}}));

    QTest::mouseClick(d.wpisy().at(3).second, Qt::LeftButton);
    QVERIFY(pokazana(3));
    QCOMPARE(wybranyWpis(), 3);
    QCOMPARE(pasek->value(), 0);
    QCOMPARE(historia->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, 0}}));
    QCOMPARE(historia->kursor(), 1);

    pasek->setValue(120); // scrolling alone records nothing
    QTest::mouseClick(d.wpisy().at(5).second, Qt::LeftButton);
    QVERIFY(pokazana(5));
    // The list click adds section 5 and leaves the entry for section 3 at 0, although that page
    // was scrolled to 120 when it was left.
    QCOMPARE(historia->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, 0}, {5, 0}}));
    QCOMPARE(historia->kursor(), 2);

    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QVERIFY(pokazana(3));
    QCOMPARE(wybranyWpis(), 3);
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QVERIFY(pokazana(0));
    // The cursor is already at the first entry, so this third click back must change nothing.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QVERIFY(pokazana(0));
    QCOMPARE(wybranyWpis(), 0);
    QCOMPARE(historia->kursor(), 0);

    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QVERIFY(pokazana(3));
    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QVERIFY(pokazana(5));
    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QVERIFY(pokazana(5));
    QCOMPARE(wybranyWpis(), 5);
    QCOMPARE(historia->kursor(), 2);

    // The scroll bar cuts a value down to its maximum, so on a shorter page the link would be
    // recorded from some place other than 200.
    QVERIFY(pasek->maximum() > 200);
    pasek->setValue(200);
    kliknijOdnosnik(przegladarka, QStringLiteral("cel7"));
    QVERIFY(pokazana(7));
    QCOMPARE(wybranyWpis(), 7);
    QVERIFY2(pasek->value() > 0, "the browser scrolls to the target's anchor");
    // The link adds the place it was followed from, {5, 200}. Section 7 is on the screen but has
    // no entry of its own.
    QCOMPARE(historia->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, 0}, {5, 0}, {5, 200}}));
    QCOMPARE(historia->kursor(), 3);

    // Back moves the cursor from 3 to 2, which is {5, 0}: section 5 from the top, not the place
    // the link was clicked. The step forward then restores {5, 200}.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QVERIFY(pokazana(5));
    QCOMPARE(pasek->value(), 0);
    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QVERIFY(pokazana(5));
    QCOMPARE(pasek->value(), 200);

    // Two steps back take the cursor from 3 to 1, on {3, 0}. The list click that follows drops
    // both entries for section 5 and adds {2, 0} in their place.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(historia->kursor(), 1);
    QTest::mouseClick(d.wpisy().at(2).second, Qt::LeftButton);
    QVERIFY(pokazana(2));
    QCOMPARE(historia->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, 0}, {2, 0}}));
    QCOMPARE(historia->kursor(), 2);
}

void TestOknoPomocy::odnosnikDoNiezadeklarowanegoCelu()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 Start.htm"), dlugaStrona(0));
    k.dodaj(QStringLiteral("2 Druga.htm"), dlugaStrona(1, QStringLiteral("<p>|ref{nieznany}{donikąd}</p>")));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Starting from section 1 makes the outcome visible: a link to a target that no page declares
    // opens section 0 from the top, and the place it left, {1, 150}, is still recorded.
    QTest::mouseClick(d.wpisy().at(1).second, Qt::LeftButton);
    d.widokStrony()->verticalScrollBar()->setValue(150);
    kliknijOdnosnik(d.widokStrony(), QStringLiteral("nieznany"));
    QCOMPARE(d.sekcjaAktualna(), 0);
    QVERIFY(d.widokStrony()->toPlainText().startsWith(QStringLiteral("Strona0 ")));
    QCOMPARE(d.widokStrony()->verticalScrollBar()->value(), 0);
    QCOMPARE(d.wpisy().at(0).second->styleSheet(), wybrana);
    QCOMPARE(d.historiaNawigacji()->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {1, 0}, {1, 150}}));
}

// Down the list twice, back to the first page through the list, a link from
// there: "back" shows the first page again, and the pages before it after.
void TestOknoPomocy::wsteczPoOdnosnikuZSekcjiZero()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 Spis.htm"), QStringLiteral("<p>|ref{druga}{do drugiej}</p>"));
    k.dodaj(QStringLiteral("2 Druga.htm"), QStringLiteral("<p><a name=\"druga\"></a>|cel{druga}{Druga}</p>"));
    k.dodaj(QStringLiteral("3 Trzecia.htm"), QStringLiteral("<p>Trzecia</p>"));
    k.dodaj(QStringLiteral("4 Czwarta.htm"), QStringLiteral("<p>Czwarta</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.wpisy().at(2).second, Qt::LeftButton);
    QTest::mouseClick(d.wpisy().at(3).second, Qt::LeftButton);
    QTest::mouseClick(d.wpisy().at(0).second, Qt::LeftButton);
    kliknijOdnosnik(d.widokStrony(), QStringLiteral("druga"));
    QCOMPARE(d.sekcjaAktualna(), 1);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("Druga"));
    // The two equal entries at the end are both wanted: the first comes from the list click on
    // entry 0, the second from the link followed at the top of that page. One step back therefore
    // lands on section 0, and the next on section 3.
    QCOMPARE(d.historiaNawigacji()->pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {2, 0}, {3, 0}, {0, 0}, {0, 0}}));

    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(d.sekcjaAktualna(), 0);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("do drugiej"));
    QCOMPARE(d.wpisy().at(0).second->styleSheet(), wybrana);
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("Czwarta"));
}

void TestOknoPomocy::prawyPrzyciskTezWybiera()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 A.htm"), QStringLiteral("<p>A</p>"));
    k.dodaj(QStringLiteral("2 B.htm"), QStringLiteral("<p>B</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The entries react to the right button just as to the left, in both the page shown and the
    // colours.
    QTest::mouseClick(d.wpisy().at(1).second, Qt::RightButton);
    QCOMPARE(d.sekcjaAktualna(), 1);
    QCOMPARE(d.widokStrony()->toPlainText(), QStringLiteral("B"));
    QCOMPARE(d.wpisy().at(1).second->styleSheet(), wybrana);
    QCOMPARE(d.wpisy().at(0).second->styleSheet(), zwykla);
}

void TestOknoPomocy::wcisnietaStrzalkaZmieniaKolor()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 A.htm"), QStringLiteral("<p>A</p>"));
    k.dodaj(QStringLiteral("2 B.htm"), QStringLiteral("<p>B</p>"));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Gives the history a second entry, so that the back arrow has somewhere to go.
    QTest::mouseClick(d.wpisy().at(1).second, Qt::LeftButton);

    // The navigation has happened at the press, while the button is still down.
    QTest::mousePress(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(d.ramkaWstecz()->styleSheet(), QStringLiteral("background-color: #a6aef2"));
    QCOMPARE(d.sekcjaAktualna(), 0);
    // The release only restores the colour; the page has already changed at the press.
    QTest::mouseRelease(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(d.ramkaWstecz()->styleSheet(), zwykla);
    QCOMPARE(d.ramkaNaprzod()->styleSheet(), zwykla);
}

void TestOknoPomocy::nowaHistoriaWOknie()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 A.htm"), dlugaStrona(0));
    k.dodaj(QStringLiteral("2 B.htm"), dlugaStrona(1));
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.widokStrony()->verticalScrollBar()->setValue(100);
    // With {0, 0} as the only entry, back shows that entry again, which takes the page from 100 to
    // the top without adding to the history.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QVERIFY(d.widokStrony()->toPlainText().startsWith(QStringLiteral("Strona0 ")));
    QCOMPARE(d.widokStrony()->verticalScrollBar()->value(), 0);
    QTest::mouseClick(d.ramkaNaprzod(), Qt::LeftButton);
    QCOMPARE(d.sekcjaAktualna(), 0);
    QCOMPARE(d.historiaNawigacji()->pozycje(), (QVector<PozycjaPomocy>{{0, 0}}));
}

void TestOknoPomocy::sekcjeZnikajaZOknem()
{
    KatalogStron k;
    k.dodaj(QStringLiteral("1 A.htm"), QStringLiteral("<p>A</p>"));
    k.dodaj(QStringLiteral("2 B.htm"), QStringLiteral("<p>B</p>"));
    // Allocated with new because the window deletes itself when closed.
    auto *d = new DialogGenialnaPomoc(nullptr, QStringLiteral("pl"), k.program());
    // A QPointer becomes null when its object is destroyed and does not keep it alive, so it can
    // watch a section go.
    QPointer<QObject> pierwsza = d->listaSekcji().at(0).data();
    const QRegularExpression linia(
        QStringLiteral("^Obiekt typu SekcjaGenialnejPomocy: QObject\\(0x[0-9a-f]+\\) zostal ewaporowany\\.$"));
    // One expected message for each of the two sections. They must be announced before the window
    // goes, and Qt Test fails the test if either does not arrive.
    QTest::ignoreMessage(QtDebugMsg, linia);
    QTest::ignoreMessage(QtDebugMsg, linia);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QPointer<QObject> okno(d);
    d->close(); // deletes itself
    // Deletion on close is left to the event loop, so the check has to keep processing events
    // until the window is gone.
    QTRY_VERIFY(okno.isNull());
    QVERIFY(pierwsza.isNull());
}

void TestOknoPomocy::zmianaJezyka_data()
{
    QTest::addColumn<int>("stronPl");
    QTest::addColumn<int>("stronGb");
    QTest::newRow("strony w obu językach") << 3 << 3;
    // With no Polish pages the window opens bare, without layout or history, and the language
    // change has to build them.
    QTest::newRow("otwarte bez stron") << 0 << 3;
    QTest::newRow("w nowym języku bez stron") << 3 << 0;
}

// The pages of the other language read in place of those shown: the same
// section at the same place, the list in the new words, the links to the
// new pages; a language without pages leaves an empty window that still
// takes clicks.
void TestOknoPomocy::zmianaJezyka()
{
    QFETCH(int, stronPl);
    QFETCH(int, stronGb);
    KatalogStron k;
    // KatalogStron makes only its own language folder, and dodaj writes only there, so the English
    // folder and its pages are made by hand.
    QVERIFY(QDir(k.program()).mkpath(QStringLiteral("pomoc/gb")));
    const QString gb = k.program() + QStringLiteral("/pomoc/gb/");
    for (int n = 0; n < stronPl; ++n)
        k.dodaj(QStringLiteral("%1 Strona.htm").arg(n + 1), dlugaStrona(n));
    for (int n = 0; n < stronGb; ++n) {
        QFile plik(gb + QStringLiteral("%1 Page.htm").arg(n + 1));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // Only the third English page declares the target, so finding it in section 2 later shows
        // that the map was read anew.
        const QString wstawka = n == 2 ? QStringLiteral("<p><a name=\"cel\"></a>|cel{cel}{Target}</p>") : QString();
        // English texts count from 10, so Strona11 is section 1 in English and cannot be taken for
        // the Polish Strona1.
        plik.write(dlugaStrona(n + 10, wstawka).toUtf8());
    }
    DialogGenialnaPomoc d(nullptr, QStringLiteral("pl"), k.program());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (stronPl > 1) {
        QTest::mouseClick(d.wpisy().at(1).second, Qt::LeftButton);
        d.widokStrony()->verticalScrollBar()->setValue(90);
    }
    // Copied before the change, to compare with the history afterwards; a window opened without
    // pages has none yet.
    const QVector<PozycjaPomocy> historia = d.historiaNawigacji() ? d.historiaNawigacji()->pozycje()
                                                                   : QVector<PozycjaPomocy>();

    d.ustawJezyk(QStringLiteral("gb"));
    QCOMPARE(d.listaSekcji().size(), stronGb);
    QCOMPARE(d.wpisy().size(), stronGb);
    QVERIFY(d.layout());
    // A window that loses its pages keeps its layout and arrows, so a click on an arrow must leave
    // the empty page empty.
    if (stronGb == 0) {
        QVERIFY(d.widokStrony()->toPlainText().isEmpty());
        QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
        QVERIFY(d.widokStrony()->toPlainText().isEmpty());
        return;
    }
    // The section shown before the change is kept: 1 after the click above, or 0 when the window
    // opened without pages.
    const int sekcja = stronPl > 1 ? 1 : 0;
    QCOMPARE(d.sekcjaAktualna(), sekcja);
    QVERIFY(d.widokStrony()->toPlainText().startsWith(QStringLiteral("Strona%1 ").arg(sekcja + 10)));
    QCOMPARE(d.widokStrony()->verticalScrollBar()->value(), stronPl > 1 ? 90 : 0);
    QCOMPARE(tytulyListy(d).at(0), QStringLiteral("<font color=#0d0d0d>1.  Page\n</font>"));
    for (int i = 0; i < d.wpisy().size(); ++i)
        QCOMPARE(d.wpisy().at(i).second->styleSheet(), i == sekcja ? wybrana : zwykla);
    QCOMPARE(d.mapaKotwic().value(QStringLiteral("cel"), -1), 2);
    // A window opened without pages had no history to carry over, so there is nothing to compare.
    if (stronPl > 0)
        QCOMPARE(d.historiaNawigacji()->pozycje(), historia);

    // The new list, arrows and history at work.
    QTest::mouseClick(d.wpisy().at(2).second, Qt::LeftButton);
    QVERIFY(d.widokStrony()->toPlainText().startsWith(QStringLiteral("Strona12 ")));
    // The click on the third entry added {2, 0}, so back returns to the entry before it: {1, 0}
    // when there were Polish pages, otherwise {0, 0}.
    QTest::mouseClick(d.ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(d.sekcjaAktualna(), sekcja);
    QVERIFY(d.widokStrony()->toPlainText().startsWith(QStringLiteral("Strona%1 ").arg(sekcja + 10)));
}

// QTEST_MAIN creates the application object that widgets need. The include after it brings in the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestOknoPomocy)
#include "test_okno_pomocy.moc"
