// The wait dialogs of the mode write and the output test: what they show for
// the flags they watch, how they end, and which keys they take.

#include "element/dialogtestwyjsc.h"
#include "element/dialogtrybpracy.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <type_traits>

// Each test keeps the flags as locals and hands the dialog their addresses, so a flag has to
// outlive the last tick that reads it. Tests that wait for a dialog to end use a heap dialog and
// its destroyed signal; those that step it call onTimerTick themselves.
class TestDialogiCzekania : public QObject
{
    Q_OBJECT

private slots:
    void zapisTrybuZakonczony();
    void zapisTrybuWskaznikPostepu();
    void zapisTrybuBladPrzedZakonczeniem();
    void zapisTrybuEscNicNieRobi();
    void testWyjscZamykaSieSam();
    void testWyjscBlad();
};

namespace {

QLabel* etykieta(QDialog* d, const char* nazwa)
{
    return d->findChild<QLabel*>(QString::fromLatin1(nazwa));
}

QPushButton* przycisk(QDialog* d, QDialogButtonBox::StandardButton b)
{
    // The box is found by type, without a name. button() gives null for a button the box lacks,
    // which testWyjscZamykaSieSam uses to show there is no OK.
    return d->findChild<QDialogButtonBox*>()->button(b);
}

// A dialog as the element test window opens it, watching these flags.
template<class D>
D* otworz(const quint8* gotowe, const qint32* blad)
{
    auto* d = new D;
    // The two dialogs name the setter of the done flag differently. The branch not taken is
    // dropped for the given D, so neither class needs the other's setter.
    if constexpr (std::is_same<D, DialogTrybPracy>::value)
        d->ustawFlageZapisane(gotowe);
    else
        d->ustawFlageGotowe(gotowe);
    d->ustawFlageBledu(blad);
    d->show();
    return d;
}

} // namespace

void TestDialogiCzekania::zapisTrybuZakonczony()
{
    quint8 zapisane = 1;
    qint32 blad = 0;
    auto* d = otworz<DialogTrybPracy>(&zapisane, &blad);
    QCOMPARE(d->windowTitle(), QStringLiteral("Tryb pracy"));
    QVERIFY(d->isModal());
    QCOMPARE(d->size(), QSize(320, 240));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    // The flag is already 1, yet OK is still off: no event loop has run since the dialog opened,
    // so no timer tick has read it. This check must stay ahead of QTRY_VERIFY, which runs the
    // loop.
    QVERIFY(!przycisk(d, QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(etykieta(d, "label")->text(), QStringLiteral("Zapisywany tryb pracy."));
    QTRY_VERIFY(przycisk(d, QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(etykieta(d, "labelZnak")->text(), QStringLiteral("Zapisane!"));
    QCOMPARE(etykieta(d, "labelZnak")->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::darkGreen));
    // The spy must exist before the click, or it could miss the signal; after the click d may be
    // gone.
    QSignalSpy koniec(d, &QObject::destroyed);
    przycisk(d, QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(koniec.count(), 1);
}

void TestDialogiCzekania::zapisTrybuWskaznikPostepu()
{
    quint8 zapisane = 0;
    qint32 blad = 0;
    DialogTrybPracy d;
    d.ustawFlageZapisane(&zapisane);
    d.ustawFlageBledu(&blad);
    QStringList znaki;
    // Four signs take turns, so the fifth tick is the one that shows the wrap back to the first.
    // With no event loop between the calls, the timer adds no tick of its own.
    for (int i = 0; i < 5; ++i) {
        d.onTimerTick();
        znaki << etykieta(&d, "labelZnak")->text();
    }
    QCOMPARE(znaki, (QStringList{"\\", "-", "/", "|", "\\"}));
    QCOMPARE(etykieta(&d, "labelZnak")->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
}

void TestDialogiCzekania::zapisTrybuBladPrzedZakonczeniem()
{
    // An error hides the done flag: a write that failed is no success.
    quint8 zapisane = 1;
    qint32 blad = 1;
    DialogTrybPracy d;
    d.ustawFlageZapisane(&zapisane);
    d.ustawFlageBledu(&blad);
    d.onTimerTick();
    QCOMPARE(etykieta(&d, "label")->text(), QStringLiteral("Błąd zapisu!"));
    QCOMPARE(etykieta(&d, "labelZnak")->text(), QStringLiteral("Błąd!"));
    QCOMPARE(etykieta(&d, "labelZnak")->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    QVERIFY(!przycisk(&d, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(przycisk(&d, QDialogButtonBox::Cancel)->isEnabled());
}

void TestDialogiCzekania::zapisTrybuEscNicNieRobi()
{
    quint8 zapisane = 0;
    qint32 blad = 0;
    auto* d = otworz<DialogTrybPracy>(&zapisane, &blad);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::keyClick(d, Qt::Key_Escape);
    QTest::keyClick(d, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(d->isVisible());
    QSignalSpy koniec(d, &QObject::destroyed);
    przycisk(d, QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(koniec.count(), 1);
}

void TestDialogiCzekania::testWyjscZamykaSieSam()
{
    quint8 gotowe = 1;
    qint32 blad = 0;
    auto* d = otworz<DialogTestWyjsc>(&gotowe, &blad);
    QCOMPARE(d->windowTitle(), QStringLiteral("Wysterowanie wyjść"));
    QCOMPARE(d->findChild<QLabel*>()->text(), QStringLiteral("Wysterowanie wyjść."));
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!przycisk(d, QDialogButtonBox::Ok));
    // Nobody clicks here: the done flag alone has to close and delete the dialog within 2 s. The
    // spy is set before the loop first runs, while d still exists.
    QSignalSpy koniec(d, &QObject::destroyed);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.count(), 1, 2000);
}

void TestDialogiCzekania::testWyjscBlad()
{
    quint8 gotowe = 1;
    qint32 blad = 1;
    auto* d = otworz<DialogTestWyjsc>(&gotowe, &blad);
    d->onTimerTick();
    QCOMPARE(d->findChild<QLabel*>()->text(), QStringLiteral("Błąd odczytu!"));
    // A second tick, with the done flag still 1, must leave the dialog open.
    d->onTimerTick();
    QVERIFY(d->isVisible());
    // Esc cancels it.
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QSignalSpy koniec(d, &QObject::destroyed);
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_COMPARE(koniec.count(), 1);
}

QTEST_MAIN(TestDialogiCzekania)
#include "test_dialogiczekania.moc"
