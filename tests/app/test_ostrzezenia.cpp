// The program prints no Qt warning of its own: not at start, not when a tool
// window or a dialog is opened, not when the element test window builds the
// mode page of any element type. Each such warning says that a connection
// the program relies on was not made (a slot named for a widget the form
// does not have, a string-based connection to a slot that is not there), so
// the test fails on the first one, whatever it says.

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "app/mainwindow.h"
#include "element/dialogtestwyjsc.h"
#include "element/dialogtrybgub7001.h"
#include "element/dialogtrybguz7001.h"
#include "element/dialogtrybpracy.h"
#include "element/dialogtrybvom7001.h"
#include "element/dialogtrybvom8000.h"
#include "element/widgettestyelementu.h"
#include "line/dialogdodajfunkcje.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "link/elementlinii.h"
#include "pomocnicyokna.h"
#include "update/dialogweryfikacja.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/dialogczypowtorz.h"

#include "ui_mainwindow.h"

#include <QMenu>
#include <QTableWidget>
#include <QToolBox>
#include <QtTest>

#include <functional>
#include <memory>

using TworzenieDialogu = std::function<QDialog*()>;
Q_DECLARE_METATYPE(TworzenieDialogu)

namespace {

QStringList ostrzezenia;
QtMessageHandler poprzedni = nullptr;

// The test's X server runs without a window manager: a window given the
// focus while it is still being mapped draws a protocol error from the
// server, which the platform plugin reports. That is the bare server's, not
// the program's; under a desktop's window manager it does not come.
bool bladSerweraX(const QMessageLogContext& kontekst, const QString& tekst)
{
    return kontekst.category && QLatin1String(kontekst.category) == QLatin1String("qt.qpa.xcb")
        && tekst.contains(QLatin1String("XCB error"));
}

void zbierz(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (rodzaj != QtDebugMsg && rodzaj != QtInfoMsg && !bladSerweraX(kontekst, tekst))
        ostrzezenia << tekst;
    if (poprzedni)
        poprzedni(rodzaj, kontekst, tekst);
}

} // namespace

class TestOstrzezenia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startIOknaNarzedzi();
    void dialogi_data();
    void dialogi();

private:
    std::unique_ptr<KatalogRoboczy> m_katalog;
};

void TestOstrzezenia::init()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
    ostrzezenia.clear();
    poprzedni = qInstallMessageHandler(zbierz);
}

void TestOstrzezenia::cleanup()
{
    qInstallMessageHandler(poprzedni);
    poprzedni = nullptr;
    sprzatnijOkna();
    m_katalog.reset();
}

void TestOstrzezenia::startIOknaNarzedzi()
{
    // The expert's start, every window of the "Okna" menu offered.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    QVERIFY(zapiszKonfiguracjeTestu(u));
    auto okno = std::make_unique<MainWindow>();
    okno->show();
    przejdzDialogiStartu(okno.get());
    QVERIFY2(ostrzezenia.isEmpty(), qPrintable(ostrzezenia.join(QLatin1Char('\n'))));

    // Every entry of "Okna" switched over and back: each window is shown
    // and laid out at least once.
    QMenu* menuOkno = okno->findChild<QMenu*>(QStringLiteral("menuOkno"));
    QVERIFY(menuOkno);
    QVERIFY(menuOkno->actions().size() > 10);
    for (int runda = 0; runda < 2; ++runda) {
        for (QAction* a : menuOkno->actions()) {
            if (a->isSeparator() || !a->isCheckable())
                continue;
            a->trigger();
            QTest::qWait(150);
        }
    }
    // The help window.
    for (QAction* a : okno->findChildren<QAction*>()) {
        if (a->objectName() == QLatin1String("actionPomoc"))
            a->trigger();
    }
    QTest::qWait(200);

    // The element test window builds the mode page of every element type as
    // the type is chosen; each page makes its connections by slot name.
    auto* testy = okno->findChild<WidgetTestyElementu*>();
    QVERIFY(testy);
    auto* komorka = testy->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"));
    auto* strony = testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    for (int typ = 1; typ <= 112; ++typ) {
        ElementLinii e;
        e.ustawNumerFabryczny(0, quint8(typ));
        e.ustawNumerFabryczny(1, 0x11);
        e.ustawNumerFabryczny(5, 1);
        komorka->item(0, 0)->setText(numerFabrycznyTekst(&e));
        testy->wybierzElement();
        for (int s = 1; s <= 2; ++s) {
            if (strony->isItemEnabled(s))
                strony->setCurrentIndex(s);
        }
        QCoreApplication::processEvents();
    }
    QTest::qWait(300);
    QVERIFY2(ostrzezenia.isEmpty(), qPrintable(ostrzezenia.join(QLatin1Char('\n'))));
    okno.reset();
    QVERIFY2(ostrzezenia.isEmpty(), qPrintable(ostrzezenia.join(QLatin1Char('\n'))));
}

void TestOstrzezenia::dialogi_data()
{
    // Each dialog connects its slots by name as its form is built.
    QTest::addColumn<TworzenieDialogu>("utworz");
    QTest::newRow("DialogDevices") << TworzenieDialogu([] { return new DialogDevices; });
    QTest::newRow("DialogInfo") << TworzenieDialogu([] { return new DialogInfo; });
    QTest::newRow("DialogTranslator") << TworzenieDialogu([] { return new DialogTranslator; });
    QTest::newRow("DialogTrybPracy") << TworzenieDialogu([] { return new DialogTrybPracy; });
    QTest::newRow("DialogTestWyjsc") << TworzenieDialogu([] { return new DialogTestWyjsc; });
    QTest::newRow("DialogTrybVom8000") << TworzenieDialogu([] { return new DialogTrybVom8000; });
    QTest::newRow("DialogTrybVom7001") << TworzenieDialogu([] { return new DialogTrybVom7001; });
    QTest::newRow("DialogTrybGuz7001") << TworzenieDialogu([] { return new DialogTrybGuz7001; });
    QTest::newRow("DialogTrybGub7001") << TworzenieDialogu([] { return new DialogTrybGub7001; });
    QTest::newRow("DialogDodajFunkcje") << TworzenieDialogu([] { return new DialogDodajFunkcje; });
    QTest::newRow("DialogReset") << TworzenieDialogu([] { return new DialogReset; });
    QTest::newRow("DialogZajety") << TworzenieDialogu([] { return new DialogZajety; });
    QTest::newRow("DialogCzasPowtorz") << TworzenieDialogu([] { return new DialogCzasPowtorz; });
    QTest::newRow("DialogCzyPowtorz") << TworzenieDialogu([] { return new DialogCzyPowtorz; });
    // Its check starts from the event loop; deleted before, it never runs.
    QTest::newRow("DialogWeryfikacja") << TworzenieDialogu([] { return new DialogWeryfikacja; });
}

void TestOstrzezenia::dialogi()
{
    QFETCH(TworzenieDialogu, utworz);
    std::unique_ptr<QDialog> d(utworz());
    QVERIFY(d);
    QVERIFY2(ostrzezenia.isEmpty(), qPrintable(ostrzezenia.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestOstrzezenia)

#include "test_ostrzezenia.moc"
