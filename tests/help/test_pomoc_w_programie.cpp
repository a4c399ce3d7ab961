// The help window as the running program opens it from its "Pomoc" menu, on
// a real X display, with the program's own pages: the way back to the first
// page, and a language switch made while the window is open.

#include "app/dialogtranslator.h"
#include "app/pomocnicyokna.h"
#include "help/dialoggenialnapomoc.h"
#include "help/manipulatorprzeszloscia.h"
#include "help/zmutowanyqframe.h"
#include "odnosnik.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// A picture for a look by eye, when LUMENO_ZRZUTY names a folder.
void zrzut(QWidget* w, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (!katalog.isEmpty())
        QVERIFY(w->grab().save(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
}

// The page as a window that opened with this language shows it.
QString stronaWJezyku(const QString& kod, int sekcja)
{
    DialogGenialnaPomoc wzor(nullptr, kod);
    wzor.pokazSekcje(sekcja);
    return wzor.widokStrony()->toPlainText();
}

} // namespace

class TestPomocWProgramie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wsteczWracaNaPierwszaStrone();
    void zmianaJezykaPrzyOtwartejPomocy();

private:
    bool wybierzZMenu(const char* menu, const char* akcja);
    void otworzPomoc();

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<MainWindow> m_okno;
    DialogGenialnaPomoc* m_pomoc = nullptr;
};

void TestPomocWProgramie::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_katalog = std::make_unique<KatalogRoboczy>();
    QVERIFY(zapiszKonfiguracjeTestu(ustawieniaDomyslne()));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    przejdzDialogiStartu(m_okno.get());
    m_okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    otworzPomoc();
}

void TestPomocWProgramie::cleanupTestCase()
{
    m_okno.reset();
    sprzatnijOkna();
    m_katalog.reset();
}

// The menu opened and the entry clicked with the mouse.
bool TestPomocWProgramie::wybierzZMenu(const char* menu, const char* akcja)
{
    auto* m = m_okno->findChild<QMenu*>(QString::fromLatin1(menu));
    auto* a = m_okno->findChild<QAction*>(QString::fromLatin1(akcja));
    QMenuBar* pasek = m_okno->menuBar();
    if (!m || !a)
        return false;
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->actionGeometry(m->menuAction()).center());
    if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000))
        return false;
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    return true;
}

void TestPomocWProgramie::otworzPomoc()
{
    QVERIFY(wybierzZMenu("menuPomoc", "actionPomoc"));
    QVERIFY(QTest::qWaitFor(
        [this] {
            for (QObject* o : m_okno->children()) {
                if (auto* p = dynamic_cast<DialogGenialnaPomoc*>(o))
                    m_pomoc = p;
            }
            return m_pomoc && m_pomoc->isVisible();
        },
        5000));
    QVERIFY(QTest::qWaitForWindowExposed(m_pomoc));
    QVERIFY2(m_pomoc->listaSekcji().size() > 4, "the program's pages are not beside the test program");
}

// Two pages down the list, back to the first page through the list, then a
// link followed from it: "<" goes back to the first page, not to the page
// seen before it.
void TestPomocWProgramie::wsteczWracaNaPierwszaStrone()
{
    QTextBrowser* przegladarka = m_pomoc->widokStrony();
    const QString pierwsza = przegladarka->toPlainText();
    QVERIFY(!pierwsza.isEmpty());

    for (int n : {3, 6, 0}) {
        QTest::mouseClick(m_pomoc->wpisy().at(n).second, Qt::LeftButton);
        QCOMPARE(m_pomoc->sekcjaAktualna(), n);
    }
    QCOMPARE(przegladarka->toPlainText(), pierwsza);

    const QString cel = QStringLiteral("podlaczenie");
    const int sekcjaCelu = m_pomoc->mapaKotwic().value(cel, -1);
    QVERIFY(sekcjaCelu > 0 && sekcjaCelu != 6);
    const QPoint punkt = punktOdnosnika(przegladarka, cel);
    QVERIFY2(przegladarka->viewport()->rect().contains(punkt), "the link is not in sight on the first page");
    QTest::mouseClick(przegladarka->viewport(), Qt::LeftButton, {}, punkt);
    QCOMPARE(m_pomoc->sekcjaAktualna(), sekcjaCelu);

    QTest::mouseClick(m_pomoc->ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(m_pomoc->sekcjaAktualna(), 0);
    QCOMPARE(przegladarka->toPlainText(), pierwsza);
    QCOMPARE(m_pomoc->wpisy().at(0).second->styleSheet(), QStringLiteral("background-color: #4756e3"));
    zrzut(m_pomoc, QStringLiteral("pomoc_wstecz"));

    // Further back: the pages seen before, in turn.
    QTest::mouseClick(m_pomoc->ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(m_pomoc->sekcjaAktualna(), 6);
    QTest::mouseClick(m_pomoc->ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(m_pomoc->sekcjaAktualna(), 3);
}

// With a page down the list shown and scrolled, English is chosen in the
// language dialog: the open help window shows the same page in English at
// once, with its title, list and arrows' hints.
void TestPomocWProgramie::zmianaJezykaPrzyOtwartejPomocy()
{
    const int sekcja = 5;
    QTest::mouseClick(m_pomoc->wpisy().at(sekcja).second, Qt::LeftButton);
    QScrollBar* pasek = m_pomoc->widokStrony()->verticalScrollBar();
    QVERIFY(pasek->maximum() > 100);
    pasek->setValue(100);
    const int historiaPrzed = m_pomoc->historiaNawigacji()->pozycje().size();
    QCOMPARE(m_pomoc->widokStrony()->toPlainText(), stronaWJezyku(QStringLiteral("pl"), sekcja));
    zrzut(m_pomoc, QStringLiteral("pomoc_pl"));

    m_okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    QVERIFY(wybierzZMenu("menuKomunikacja", "actionWyb_r_jezyka"));
    QVERIFY(wybierzAngielskiWDialogu(m_okno.get()));

    QTRY_COMPARE(m_pomoc->windowTitle(), QStringLiteral("KORVO.tester help"));
    QCOMPARE(m_pomoc->sekcjaAktualna(), sekcja);
    QCOMPARE(m_pomoc->widokStrony()->toPlainText(), stronaWJezyku(QStringLiteral("gb"), sekcja));
    QCOMPARE(pasek->value(), 100);
    QVERIFY2(m_pomoc->wpisy().at(0).first->text().contains(QStringLiteral("Introduction")),
             qPrintable(m_pomoc->wpisy().at(0).first->text()));
    QCOMPARE(m_pomoc->wpisy().at(sekcja).second->styleSheet(), QStringLiteral("background-color: #4756e3"));
    QCOMPARE(m_pomoc->ramkaWstecz()->toolTip(), QStringLiteral("Back to the previous page"));
    QCOMPARE(m_pomoc->historiaNawigacji()->pozycje().size(), historiaPrzed);
    // In sight at once, not only after the next pass of the event loop.
    for (const auto& wpis : m_pomoc->wpisy())
        QVERIFY(wpis.second->isVisible() && wpis.first->isVisible() && wpis.second->height() >= 40);
    zrzut(m_pomoc, QStringLiteral("pomoc_en"));

    // The new list works like the old one.
    QTest::mouseClick(m_pomoc->wpisy().at(2).second, Qt::LeftButton);
    QCOMPARE(m_pomoc->widokStrony()->toPlainText(), stronaWJezyku(QStringLiteral("gb"), 2));
    QTest::mouseClick(m_pomoc->ramkaWstecz(), Qt::LeftButton);
    QCOMPARE(m_pomoc->sekcjaAktualna(), sekcja);
}

QTEST_MAIN(TestPomocWProgramie)
#include "test_pomoc_w_programie.moc"
