/*
 * Exercises a log list at two levels: the model on its own, then the widget that shows it. The
 * model tests watch change signals while a QAbstractItemModelTester checks consistency, then
 * compare the stored lines. The widget tests show a real window first, because their checks depend
 * on scroll ranges and row rectangles. Each test builds its own objects, so no state passes from
 * one to another and their order does not matter.
 */
#include "windows/widoklogu.h"

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestWidokLogu : public QObject
{
    Q_OBJECT

private slots:
    void modelDodajeNaKoncuWPartiach();
    void modelNoweNaGorze();
    void modelCzyszczenie();
    void widokPokazujeBiezacyWiersz();
    void widokPrzewijaIWskazujeWiersze();
    void widokKlawiatura();
    void widokPoziomyPasekDlaDlugichLinii();
};

void TestWidokLogu::modelDodajeNaKoncuWPartiach()
{
    ModelLogu model;
    // Has to exist before the first insertion, since it checks the model whenever a change signal
    // arrives and reports problems as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy wstawione(&model, &QAbstractItemModel::rowsInserted);
    model.dodaj(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    model.dodaj(QStringLiteral("d"));
    model.dodaj(QStringList{});
    // One insertion per batch, at the bottom.
    QCOMPARE(wstawione.count(), 2);
    // rowsInserted carries parent, first and last, so arguments 1 and 2 are the row range: three
    // lines fill rows 0 to 2, and "d" lands at row 3. The empty batch adds no signal.
    QCOMPARE(wstawione.at(0).at(1).toInt(), 0);
    QCOMPARE(wstawione.at(0).at(2).toInt(), 2);
    QCOMPARE(wstawione.at(1).at(1).toInt(), 3);
    QCOMPARE(model.wszystkie(), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("b"));
    QVERIFY(!model.data(model.index(1, 0), Qt::DecorationRole).isValid());
    // Valid rows are 0 to 3, so 4 and -1 probe just past both ends; each gives an empty string.
    QCOMPARE(model.tekst(4), QString());
    QCOMPARE(model.tekst(-1), QString());
}

void TestWidokLogu::modelNoweNaGorze()
{
    ModelLogu model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy wstawione(&model, &QAbstractItemModel::rowsInserted);
    model.dodaj(QStringLiteral("e1"));
    model.dodaj(QStringLiteral("e2"));
    model.dodaj(QStringList{QStringLiteral("e3"), QStringLiteral("e4")});
    // A batch is passed oldest first and comes out reversed: "e3", "e4" goes in above "e2" with
    // "e4" on top.
    QCOMPARE(model.wszystkie(), (QStringList{"e4", "e3", "e2", "e1"}));
    for (const QList<QVariant>& s : wstawione)
        QCOMPARE(s.at(1).toInt(), 0);
    QCOMPARE(model.tekst(0), QStringLiteral("e4"));
}

void TestWidokLogu::modelCzyszczenie()
{
    ModelLogu model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.wyczysc(); // nothing to clear: no reset
    QCOMPARE(reset.count(), 0);
    model.dodaj(QStringList{QStringLiteral("x"), QStringLiteral("y")});
    model.wyczysc();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.liczba(), 0);
    // Rows must start from nothing after a reset, with no trace of "x" or "y".
    model.dodaj(QStringLiteral("z"));
    QCOMPARE(model.wszystkie(), QStringList{QStringLiteral("z")});
}

void TestWidokLogu::widokPokazujeBiezacyWiersz()
{
    WidokLogu widok;
    QAbstractItemModelTester tester(widok.modelLogu(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    widok.resize(300, 200);
    widok.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widok));
    QStringList linie;
    for (int i = 1; i <= 1000; ++i)
        linie << QStringLiteral("linia %1").arg(i);
    widok.dodaj(linie);
    // Rows count from 0, so 999 is the last of the 1000 lines.
    widok.ustawBiezacyWiersz(999);
    QCOMPARE(widok.biezacyWiersz(), 999);
    QCOMPARE(widok.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(widok.selectionModel()->selectedRows().first().row(), 999);
    // The newest line is on screen.
    QVERIFY(widok.viewport()->rect().contains(widok.visualRect(widok.modelLogu()->index(999, 0))));
    // visualRect and indexAt must be inverses in viewport coordinates, even when scrolled far
    // down.
    QCOMPARE(widok.indexAt(widok.visualRect(widok.modelLogu()->index(999, 0)).center()).row(), 999);

    widok.ustawBiezacyWiersz(3);
    // The new row replaces the old selection, and the view has to scroll back up from the end.
    QCOMPARE(widok.selectionModel()->selectedRows().first().row(), 3);
    QVERIFY(widok.viewport()->rect().contains(widok.visualRect(widok.modelLogu()->index(3, 0))));

    // A row past the end (numbers that jumped after lost entries) leaves
    // nothing selected.
    widok.ustawBiezacyWiersz(5000);
    QVERIFY(widok.selectionModel()->selectedRows().isEmpty());

    widok.wyczysc();
    QCOMPARE(widok.liczba(), 0);
    QCOMPARE(widok.verticalScrollBar()->maximum(), 0);
    QVERIFY(!widok.indexAt(QPoint(5, 5)).isValid());
}

void TestWidokLogu::widokPrzewijaIWskazujeWiersze()
{
    WidokLogu widok;
    widok.resize(300, 200);
    widok.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widok));
    QStringList linie;
    for (int i = 0; i < 100; ++i)
        linie << QString::number(i);
    widok.dodaj(linie);
    // Row height depends on the font, so it is measured here and later positions are derived from
    // it.
    const int h = widok.visualRect(widok.modelLogu()->index(0, 0)).height();
    QVERIFY(h > 5);
    // The scroll range is in pixels: with h = 20 and a viewport 200 high, it would be 2000 - 200 =
    // 1800.
    QCOMPARE(widok.verticalScrollBar()->maximum(), 100 * h - widok.viewport()->height());
    // Rows follow each other with no gap.
    QCOMPARE(widok.visualRect(widok.modelLogu()->index(7, 0)).top(), 7 * h);
    widok.scrollTo(widok.modelLogu()->index(50, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(widok.indexAt(QPoint(3, 1)).row(), 50);
    // A mouse click selects the row under the pointer.
    QTest::mouseClick(widok.viewport(), Qt::LeftButton, {}, QPoint(10, h + h / 2));
    // Row 50 sits at the top, and the click at one and a half row heights hits the middle of the
    // next row, 51.
    QCOMPARE(widok.biezacyWiersz(), 51);
    QCOMPARE(widok.selectionModel()->selectedRows().size(), 1);
    // Clicking below the last row selects nothing new.
    widok.scrollTo(widok.modelLogu()->index(99, 0));
    QCOMPARE(widok.indexAt(QPoint(3, widok.viewport()->height() + 5)).isValid(), false);
}

void TestWidokLogu::widokKlawiatura()
{
    WidokLogu widok;
    widok.resize(300, 100);
    widok.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widok));
    QStringList linie;
    for (int i = 0; i < 50; ++i)
        linie << QString::number(i);
    widok.dodaj(linie);
    widok.setFocus();
    widok.ustawBiezacyWiersz(10);
    QTest::keyClick(&widok, Qt::Key_Down);
    QCOMPARE(widok.biezacyWiersz(), 11);
    QTest::keyClick(&widok, Qt::Key_Up);
    QTest::keyClick(&widok, Qt::Key_Up);
    QCOMPARE(widok.biezacyWiersz(), 9);
    QTest::keyClick(&widok, Qt::Key_End);
    QCOMPARE(widok.biezacyWiersz(), 49);
    QTest::keyClick(&widok, Qt::Key_Down);
    // Down on the last row stays there instead of wrapping to the top.
    QCOMPARE(widok.biezacyWiersz(), 49);
    QTest::keyClick(&widok, Qt::Key_Home);
    QCOMPARE(widok.biezacyWiersz(), 0);
    QTest::keyClick(&widok, Qt::Key_PageDown);
    // The page size varies with the font, so the test only requires a bigger step than a single
    // Down.
    QVERIFY(widok.biezacyWiersz() > 1);
    QVERIFY(widok.viewport()->rect().intersects(widok.visualRect(widok.currentIndex())));
}

void TestWidokLogu::widokPoziomyPasekDlaDlugichLinii()
{
    WidokLogu widok;
    widok.resize(200, 100);
    widok.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widok));
    widok.dodaj(QStringLiteral("krótka"));
    QCOMPARE(widok.horizontalScrollBar()->maximum(), 0);
    // A whole frame as hex text is far wider than the list.
    widok.dodaj(QStringLiteral("02 ").repeated(116));
    QVERIFY(widok.horizontalScrollBar()->maximum() > 0);
    // Row 0 holds the short text, yet its rectangle must exceed the long line's width: rows share
    // the width of the widest entry.
    QVERIFY(widok.visualRect(widok.modelLogu()->index(0, 0)).width() >
            widok.fontMetrics().horizontalAdvance(QStringLiteral("02 ").repeated(116)));
    widok.wyczysc();
    // Clearing must also drop the remembered width, or the bar would keep a range for text that is
    // gone.
    QCOMPARE(widok.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestWidokLogu)
#include "test_widoklogu.moc"
