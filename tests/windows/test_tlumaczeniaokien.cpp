// The function windows in English: every text of their forms and code has
// its translation, and the windows that retranslate follow a language change.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "support/angielski.h"
#include "support/nieprzetlumaczone.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/dialogczypowtorz.h"
#include "windows/widgetmodulfunkcja.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"
#include "windows/widgetstatus.h"
#include "windows/widgetustawtrybp.h"
#include "windows/widgetwlacznasluch.h"

// Checks the function windows' texts by three routes. One slot hands a list of class names to a
// shared translation check. Another builds windows in Polish, loads English under them and calls
// their przetlumacz(), so it covers live switching. The last loads English first, so the windows
// must come up translated with no such call. The slots share no state: each builds its own widgets
// and, where needed, its own module and program state.
class TestTlumaczeniaOkien : public QObject
{
    Q_OBJECT

private slots:
    void wszystkoPrzetlumaczone();
    void przetlumaczPrzelaczaJezyk();
    void oknaPoAngielsku();
};

void TestTlumaczeniaOkien::wszystkoPrzetlumaczone()
{
    // Plain strings, so the compiler won't notice a renamed class or a new window; keep the list
    // in step by hand.
    const QStringList nasze{"DialogCzasPowtorz", "DialogCzyPowtorz", "WidgetFunkcja", "WidgetModulFunkcja",
                            "WidgetStatus", "WidgetWlaczNasluch", "WidgetUstawTrybp", "WidgetPlikOtworz",
                            "WidgetPlikZapis"};
    sprawdzTlumaczenia(nasze);
}

void TestTlumaczeniaOkien::przetlumaczPrzelaczaJezyk()
{
    Kvt kvt(1);
    StanProgramu stan;
    WidgetStatus status;
    WidgetWlaczNasluch nasluch;
    WidgetUstawTrybp trybp;
    WidgetModulFunkcja kontener;
    status.odswiezZModulu(&kvt, &stan);
    nasluch.odswiezZModulu(&kvt, &stan);
    trybp.odswiezZModulu(&kvt);
    // Both choices are made before the switch, so the checks below can tell a retranslation from a
    // reset to defaults.
    status.findChild<QRadioButton*>(QStringLiteral("radioButtonR_24"))->click();
    nasluch.findChild<QCheckBox*>(QStringLiteral("checkBox_3"))->click();

    AngielskiNaCzas en;
    // Stops here if the translation did not load, rather than failing later on text comparisons.
    QVERIFY(en.zaladowany());
    status.przetlumacz();
    nasluch.przetlumacz();
    trybp.przetlumacz();
    // Never refreshed from a module, so this also runs retranslation on a container in its initial
    // state.
    kontener.przetlumacz();
    QCOMPARE(status.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("LINE CONFIGURATION"));
    QCOMPARE(status.findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->text(), QStringLiteral("Apply"));
    // Page indexes start at 0, so 6 is the seventh page.
    QCOMPARE(status.findChild<QToolBox*>(QStringLiteral("toolBox"))->itemText(6),
             QStringLiteral("Line load and capacitance"));
    QCOMPARE(nasluch.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("LISTENING"));
    QCOMPARE(nasluch.findChild<QCheckBox*>(QStringLiteral("checkBox"))->text(), QStringLiteral("Repeat command:"));
    QCOMPARE(trybp.findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->text(), QStringLiteral("Send"));
    // The texts change, the user's choices stay; the period comes back with
    // the next refresh.
    QVERIFY(status.findChild<QRadioButton*>(QStringLiteral("radioButtonR_24"))->isChecked());
    QVERIFY(nasluch.findChild<QCheckBox*>(QStringLiteral("checkBox_3"))->isChecked());
    nasluch.odswiezZModulu(&kvt, &stan);
    // The default period of 5000 ms is shown as 0 min, 5 s, 0 ms.
    QCOMPARE(nasluch.findChild<QLabel*>(QStringLiteral("labelCzas_s"))->text(), QStringLiteral("5"));
    en.zdejmij();
    // The source texts are Polish, so retranslating with no translation installed brings them
    // back.
    status.przetlumacz();
    QCOMPARE(status.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("KONFIGURACJA LINII"));
}

void TestTlumaczeniaOkien::oknaPoAngielsku()
{
    const AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    {
        Kvt kvt(1);
        // Declared before the dialogs, which are given the address of its okresStatusu, so it
        // outlives them.
        StanProgramu stan;
        WidgetStatus status;
        status.odswiezZModulu(&kvt, &stan);
        status.resize(404, 746);
        WidgetWlaczNasluch nasluch;
        nasluch.odswiezZModulu(&kvt, &stan);
        nasluch.resize(364, 300);
        DialogCzyPowtorz czy;
        czy.ustawOkres(&stan.okresStatusu);
        DialogCzasPowtorz czas;
        czas.ustawOkres(&stan.okresStatusu);
        WidgetPlikZapis strona;
        QCOMPARE(czy.windowTitle(), QStringLiteral("Repeat status refresh"));
        QCOMPARE(czas.windowTitle(), QStringLiteral("Repeat period"));
        QCOMPARE(strona.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->text(), QStringLiteral("Remove"));
        // The list type is spelled out because the four pointers have different types and a bare
        // braced list would not deduce one.
        for (QWidget* okno : std::initializer_list<QWidget*>{&status, &nasluch, &czy, &czas}) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
        }
    }
}

QTEST_MAIN(TestTlumaczeniaOkien)
#include "test_tlumaczeniaokien.moc"
