// The sounder fault pop-up on a real X screen, opened by the sounder test
// window itself against a tester module that the simulated tester answers
// in-process: where its narrow line wraps depends on the fonts of the
// display, and the element's factory number must come out whole, on one
// line, written as the tables write it.

#include "app/stanprogramu.h"
#include "app/wlaczonenalinii.h"
#include "line/dialogdodajfunkcje.h"
#include "line/widgettestyaku.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QAbstractTextDocumentLayout>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <optional>

class TestDialogDodajFunkcje : public QObject
{
    Q_OBJECT

private slots:
    void numerWJednejLinii_data();
    void numerWJednejLinii();
};

void TestDialogDodajFunkcje::numerWJednejLinii_data()
{
    QTest::addColumn<QByteArray>("numer");
    QTest::addColumn<bool>("poAngielsku");

    // Production codes written as a digit and a letter, or two letters.
    QTest::newRow("CUV-8001") << QByteArray::fromHex("510411000007") << false;
    QTest::newRow("CUV-8001, najwyższy kod") << QByteArray::fromHex("5100b3000007") << false;
    QTest::newRow("CEF-5006") << QByteArray::fromHex("581028abcdef") << false;
    QTest::newRow("CEF-5006, English") << QByteArray::fromHex("581028abcdef") << true;
}

void TestDialogDodajFunkcje::numerWJednejLinii()
{
    QFETCH(QByteArray, numer);
    QFETCH(bool, poAngielsku);
    std::optional<AngielskiNaCzas> angielski;
    if (poAngielsku) {
        angielski.emplace();
        QVERIFY(angielski->zaladowany());
    }

    // A line of one watched sounder that reports a hardware fault.
    symulator::ElementSymulowany sygnalizator;
    for (int i = 0; i < 6; ++i)
        sygnalizator.numer[size_t(i)] = quint8(numer.at(i));
    sygnalizator.bajtyStanu = 2;
    sygnalizator.stan2 = 0x80;
    symulator::SymulatorTestera tester;
    tester.ustawLinie({sygnalizator});
    Kvt kvt(1);
    StanProgramu stan;
    // The main window's record of what is switched on, which judges the
    // sounder's switch-on by its report.
    WlaczoneNaLinii wlaczone;
    wlaczone.ustawModul(&kvt);
    WidgetTestyAku okno;
    okno.ustawWlaczone(&wlaczone);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto odswiez = [&] {
        // As the main window's engine serves the ring clears.
        if (stan.czyscBuforNadawczy || stan.czyscBuforOdbiorczy) {
            stan.czyscBuforNadawczy = 0;
            stan.czyscBuforOdbiorczy = 0;
            stan.potwierdzenieCzyszczenia = 1;
        }
        okno.odswiezZModulu(&kvt, &stan);
    };
    odswiez();
    for (const QByteArray& r : tester.odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
        podajModulowi(kvt, symulator::daneRamki(r));
    odswiez();
    auto* widok = okno.findChild<QTableView*>(QStringLiteral("tableView"));
    QCOMPARE(widok->model()->rowCount(), 1);
    const QString numerTabeli = widok->model()->index(0, 4).data().toString().trimmed();

    okno.findChild<QPushButton*>(QStringLiteral("pushButtonStart"))->click();
    odswiez();
    // The window's ticks, each command it arms answered by the tester.
    for (int t = 0; t < 10 && !okno.findChild<DialogDodajFunkcje*>(); ++t) {
        wlaczone.takt();
        QVERIFY(QMetaObject::invokeMethod(&okno, "onTimerTick"));
        for (int i = 0; i < kvt.liczbaFunkcji(); ++i) {
            DaneRamki* d = kvt.funkcja(i)->daneRamki();
            if (!d->doWyslania())
                continue;
            d->ustawDoWyslania(false);
            const QByteArray dane(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
            for (const QByteArray& r : tester.odpowiedzNaDane(dane))
                podajModulowi(kvt, symulator::daneRamki(r));
        }
    }
    auto* blad = okno.findChild<DialogDodajFunkcje*>();
    QVERIFY(blad);
    QVERIFY(QTest::qWaitForWindowExposed(blad));
    auto* linia = blad->findChild<QTextEdit*>(QStringLiteral("textEdit_2"));
    const QString tekst = linia->toPlainText();
    const int poczatek = tekst.indexOf(numerTabeli);
    QVERIFY2(poczatek > 0, qPrintable(tekst + QStringLiteral(" / ") + numerTabeli));

    QTextDocument* dokument = linia->document();
    dokument->documentLayout()->documentSize();
    QCOMPARE(dokument->blockCount(), 1);
    QTextLayout* uklad = dokument->firstBlock().layout();
    QVERIFY(uklad && uklad->lineCount() > 0);
    const QTextLine pierwsza = uklad->lineForTextPosition(poczatek);
    const QTextLine ostatnia = uklad->lineForTextPosition(poczatek + numerTabeli.size() - 1);
    QVERIFY(pierwsza.isValid() && ostatnia.isValid());
    // Its label stays with it.
    const QString etykieta = QCoreApplication::translate("WidgetTestyAku", "   Nr.fabryczny: ").trimmed();
    const int poczatekEtykiety = tekst.indexOf(etykieta);
    QVERIFY(poczatekEtykiety > 0 && poczatekEtykiety < poczatek);
    QCOMPARE(uklad->lineForTextPosition(poczatekEtykiety).lineNumber(), pierwsza.lineNumber());
    QVERIFY2(pierwsza.lineNumber() == ostatnia.lineNumber(),
             qPrintable(QStringLiteral("\"%1\" over lines %2 to %3 of %4")
                            .arg(tekst)
                            .arg(pierwsza.lineNumber())
                            .arg(ostatnia.lineNumber())
                            .arg(uklad->lineCount())));
    // And the line that holds it is shown whole inside the text field.
    QVERIFY(pierwsza.naturalTextWidth() <= linia->viewport()->width());
    QVERIFY(dokument->size().height() <= linia->viewport()->height());

    delete blad;
}

QTEST_MAIN(TestDialogDodajFunkcje)
#include "test_dialogdodajfunkcje.moc"
