// The repetition-period dialogs as real widgets: what they show, what their
// buttons write into a command's slot 0 or into a period record, and when.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QThread>
#include <QtTest>

#include "app/blokadasilnika.h"
#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "oknafunkcji.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/dialogczypowtorz.h"
#include "windows/rozkazokna.h"

namespace {

// Ok and OkZTematu press the same button, the second after changing its caption. The data rows
// carry the value as an int and the tests cast it back.
enum Przycisk { Ok, OkZTematu, Anuluj };

// Clicks a button of the dialog's box. A desktop theme or a translation may
// give OK another text ("&OK" with a mnemonic, for one).
void kliknij(QDialog* d, Przycisk p)
{
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // The button is looked up by its standard role, not its text, so this finds it under any theme
    // or language.
    QAbstractButton* b = box->button(p == Anuluj ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
    // Only the caption changes. A dialog that recognised OK by its text would miss this click and
    // fail the row.
    if (p == OkZTematu)
        b->setText(QStringLiteral("&OK"));
    b->click();
}

// Goes through setValue, so the spin boxes' own ranges apply to whatever a test enters.
void ustawCzas(QDialog* d, int min, int s, int ms)
{
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_min"))->setValue(min);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(s);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_ms"))->setValue(ms);
}

QVector<int> czasNaEkranie(QDialog* d)
{
    return {d->findChild<QSpinBox*>(QStringLiteral("spinBox_min"))->value(),
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->value(),
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_ms"))->value()};
}

// The three parts and the total in milliseconds are read together, so a test also catches a total
// that no longer matches its parts.
QVector<int> okresSlotu(const Funkcja* f)
{
    return {f->minuty(0), f->sekundy(0), f->milisekundy(0), f->okres(0)};
}

} // namespace

// The dialogs are made with new and no test deletes them. Where a test holds one in a QPointer, it
// waits for the pointer to become null, which shows that the dialog deletes itself once closed.
class TestDialogiOkresu : public QObject
{
    Q_OBJECT

private slots:
    void okresFunkcji_data();
    void okresFunkcji();
    void okresRekordu_data();
    void okresRekordu();
    void wartosciPozaZakresem();
    void zapisPrzedAccepted();
    void zapisCzekaNaSilnik();
    void odswiezanieStatusu_data();
    void odswiezanieStatusu();
    void zamkniecieZamykaOknoCzasu();
};

void TestDialogiOkresu::okresFunkcji_data()
{
    QTest::addColumn<QVector<int>>("czas");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QVector<int>>("okres"); // min, s, ms, okresMs of slot 0 afterwards

    QTest::newRow("OK 1:30:500") << QVector<int>{1, 30, 500} << int(Ok) << QVector<int>{1, 30, 500, 90500};
    // A zero period is stored as it is and the slot stays on; in a period record the same input
    // switches repetition off.
    QTest::newRow("OK zero") << QVector<int>{0, 0, 0} << int(Ok) << QVector<int>{0, 0, 0, 0};
    QTest::newRow("OK z tematu") << QVector<int>{0, 2, 500} << int(OkZTematu) << QVector<int>{0, 2, 500, 2500};
    // The 7:07:700 typed in is dropped and the slot keeps the 5 s it started with.
    QTest::newRow("Anuluj") << QVector<int>{7, 7, 700} << int(Anuluj) << QVector<int>{0, 5, 0, 5000};
}

void TestDialogiOkresu::okresFunkcji()
{
    QFETCH(QVector<int>, czas);
    QFETCH(int, przycisk);
    QFETCH(QVector<int>, okres);

    Kvt kvt(1);
    Funkcja* f = funkcjaRodzaju(kvt, 11);
    // Switched on beforehand, so that the check after the click can tell whether the dialog
    // touched the on/off state.
    f->ustawPowtarzanie(true, 0);
    const QString tekst = f->daneSlotu(0);

    QPointer<DialogCzasPowtorz> d = new DialogCzasPowtorz;
    d->ustawFunkcje(f);
    QCOMPARE(czasNaEkranie(d), (QVector<int>{0, 5, 0}));
    d->show();
    QVERIFY(d->isModal());
    ustawCzas(d, czas[0], czas[1], czas[2]);
    kliknij(d, Przycisk(przycisk));

    QCOMPARE(okresSlotu(f), okres);
    // The period only: the slot's text and its on/off state stay.
    QVERIFY(f->powtarzanie(0));
    QCOMPARE(f->daneSlotu(0), tekst);
    // The deletion may come only with a later pass of the event loop, so this retries instead of
    // checking once.
    QTRY_VERIFY(d.isNull());
}

void TestDialogiOkresu::okresRekordu_data()
{
    QTest::addColumn<QVector<int>>("czas");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QVector<int>>("rekord"); // wlaczone, min, s, ms

    QTest::newRow("OK 2:05:100") << QVector<int>{2, 5, 100} << int(Ok) << QVector<int>{1, 2, 5, 100};
    // Zero time clears the enabled flag too, where any of the other confirmed times here leaves it
    // at 1.
    QTest::newRow("OK zero wylacza") << QVector<int>{0, 0, 0} << int(Ok) << QVector<int>{0, 0, 0, 0};
    QTest::newRow("OK z tematu") << QVector<int>{0, 1, 0} << int(OkZTematu) << QVector<int>{1, 0, 1, 0};
    QTest::newRow("Anuluj") << QVector<int>{9, 9, 900} << int(Anuluj) << QVector<int>{1, 0, 3, 0};
}

void TestDialogiOkresu::okresRekordu()
{
    QFETCH(QVector<int>, czas);
    QFETCH(int, przycisk);
    QFETCH(QVector<int>, rekord);

    // A new record is switched on with 3 s, which the dialog must show first and Cancel must
    // leave. The dialog gets a pointer to it, so the record has to live until the click is done.
    OkresPowtarzania o;
    auto* d = new DialogCzasPowtorz;
    d->ustawOkres(&o);
    QCOMPARE(czasNaEkranie(d), (QVector<int>{0, 3, 0}));
    d->show();
    ustawCzas(d, czas[0], czas[1], czas[2]);
    kliknij(d, Przycisk(przycisk));
    QCOMPARE((QVector<int>{o.wlaczone, o.min, o.s, o.ms}), rekord);
}

void TestDialogiOkresu::wartosciPozaZakresem()
{
    // The spin boxes clamp what they are given; OK writes the clamped values.
    Kvt kvt(1);
    Funkcja* f = funkcjaRodzaju(kvt, 12);
    // Each part is beyond its box: 150 min becomes 99, 75 s becomes 59 and 950 ms becomes 900.
    // After OK the total is 5940000 + 59900 = 5999900 ms.
    f->ustawMinuty(150, 0);
    f->ustawSekundy(75, 0);
    f->ustawMilisekundy(950, 0);
    auto* d = new DialogCzasPowtorz;
    d->ustawFunkcje(f);
    QCOMPARE(czasNaEkranie(d), (QVector<int>{99, 59, 900}));
    d->show();
    kliknij(d, Ok);
    QCOMPARE(okresSlotu(f), (QVector<int>{99, 59, 900, 99 * 60000 + 59900}));
}

void TestDialogiOkresu::zapisPrzedAccepted()
{
    // The caller sends on accepted(): the new period must already be there.
    Kvt kvt(1);
    Funkcja* f = funkcjaRodzaju(kvt, 9);
    auto* d = new DialogCzasPowtorz;
    d->ustawFunkcje(f);
    // -1 is no possible period, so the test also fails if accepted() never comes.
    int widziany = -1;
    // Runs inside the click, on the same thread, so it sees the slot exactly as a caller would at
    // that moment: 1000 + 200 = 1200 ms.
    connect(d, &QDialog::accepted, this, [&] { widziany = f->okres(0); });
    d->show();
    ustawCzas(d, 0, 1, 200);
    kliknij(d, OkZTematu);
    QCOMPARE(widziany, 1200);
}

void TestDialogiOkresu::zapisCzekaNaSilnik()
{
    // While the engine holds its lock (the worker's repetition pass), the
    // dialog's write waits; the engine never sees half a period.
    QMutex silnik;
    BlokadaSilnika::ustawMutex(&silnik);
    Kvt kvt(1);
    Funkcja* f = funkcjaRodzaju(kvt, 11);
    QSemaphore wziety;
    QVector<int> widzianyPodBlokada;
    // The worker plays the engine: it takes the lock, reports that it has it, and reads the slot
    // only after 150 ms. A write that ignored the lock would land during that sleep and be seen
    // here.
    QThread* watek = QThread::create([&] {
        silnik.lock();
        wziety.release();
        QThread::msleep(150);
        widzianyPodBlokada = okresSlotu(f);
        silnik.unlock();
    });
    auto* d = new DialogCzasPowtorz;
    d->ustawFunkcje(f);
    d->show();
    ustawCzas(d, 1, 2, 300);
    watek->start();
    // Without this wait the click could come before the worker has the lock, and the write would
    // go through with nothing to wait for.
    wziety.acquire();
    // Blocks this thread inside the click until the worker unlocks.
    kliknij(d, Ok);
    // The worker uses locals of this function by reference, so it must end before they are read or
    // go out of scope.
    watek->wait();
    delete watek;
    // The mutex is a local; left registered, it would be used by later tests after its
    // destruction.
    BlokadaSilnika::ustawMutex(nullptr);
    // Under the lock the slot still holds the old 5 s in all four values; the new period, 60000 +
    // 2000 + 300 = 62300 ms, appears only afterwards.
    QCOMPARE(widzianyPodBlokada, (QVector<int>{0, 5, 0, 5000}));
    QCOMPARE(okresSlotu(f), (QVector<int>{1, 2, 300, 62300}));
}

void TestDialogiOkresu::odswiezanieStatusu_data()
{
    QTest::addColumn<bool>("zaznaczony");
    QTest::addColumn<bool>("zmienCzas");
    QTest::addColumn<int>("przyciskCzasu");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QVector<int>>("rekord"); // wlaczone, min, s, ms

    QTest::newRow("nowy okres, OK") << true << true << int(Ok) << int(Ok) << "02:05:100 min."
                                    << QVector<int>{1, 2, 5, 100};
    // The label already shows the new time, yet Cancel in the outer dialog leaves the record at 3
    // s.
    QTest::newRow("nowy okres, Anuluj") << true << true << int(Ok) << int(Anuluj) << "02:05:100 min."
                                        << QVector<int>{1, 0, 3, 0};
    QTest::newRow("okres anulowany") << true << true << int(Anuluj) << int(Ok) << "00:03:000 min."
                                     << QVector<int>{1, 0, 3, 0};
    // Clearing the check box switches repetition off but keeps the 3 s, unlike confirming a zero
    // time.
    QTest::newRow("wylaczone") << false << false << int(Ok) << int(Ok) << "00:03:000 min."
                               << QVector<int>{0, 0, 3, 0};
    QTest::newRow("OK z tematu") << true << true << int(OkZTematu) << int(OkZTematu) << "02:05:100 min."
                                 << QVector<int>{1, 2, 5, 100};
}

void TestDialogiOkresu::odswiezanieStatusu()
{
    QFETCH(bool, zaznaczony);
    QFETCH(bool, zmienCzas);
    QFETCH(int, przyciskCzasu);
    QFETCH(int, przycisk);
    QFETCH(QString, etykieta);
    QFETCH(QVector<int>, rekord);

    StanProgramu stan;
    QPointer<DialogCzyPowtorz> d = new DialogCzyPowtorz;
    d->ustawOkres(&stan.okresStatusu);
    auto* pole = d->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    auto* czas = d->findChild<QLabel*>(QStringLiteral("labelCzas"));
    QVERIFY(pole->isChecked());
    QCOMPARE(czas->text(), QStringLiteral("00:03:000 min."));
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    d->show();

    // The box starts checked, as verified above, so one click clears it.
    if (!zaznaczony)
        pole->click();
    if (zmienCzas) {
        d->findChild<QPushButton*>(QStringLiteral("pushButtonUstaw"))->click();
        // The time dialog is found as a child of this one. The button's click returns while it is
        // still open, which lets the test go on to fill it in.
        auto* okno = d->findChild<DialogCzasPowtorz*>();
        QVERIFY(okno);
        QTRY_COMPARE(QApplication::activeModalWidget(), okno);
        QCOMPARE(czasNaEkranie(okno), (QVector<int>{0, 3, 0}));
        ustawCzas(okno, 2, 5, 100);
        kliknij(okno, Przycisk(przyciskCzasu));
        QCOMPARE(czas->text(), etykieta);
        // Nothing reaches the record before this dialog is confirmed.
        QCOMPARE(stan.okresStatusu.okresMs(), 3000);
    }
    bool zaakceptowany = false;
    connect(d, &QDialog::accepted, this, [&] {
        // Set before the comparison, because a failing QCOMPARE returns from the lambda at once.
        zaakceptowany = true;
        // The main window reads the record in its slot.
        QCOMPARE(stan.okresStatusu.wlaczone, quint8(rekord[0]));
    });
    kliknij(d, Przycisk(przycisk));
    // Cancel must not emit accepted(), or the main window would act on a choice the user dropped.
    QCOMPARE(zaakceptowany, przycisk != Anuluj);
    const OkresPowtarzania& o = stan.okresStatusu;
    QCOMPARE((QVector<int>{o.wlaczone, o.min, o.s, o.ms}), rekord);
    QTRY_VERIFY(d.isNull());
}

void TestDialogiOkresu::zamkniecieZamykaOknoCzasu()
{
    StanProgramu stan;
    QPointer<DialogCzyPowtorz> d = new DialogCzyPowtorz;
    d->ustawOkres(&stan.okresStatusu);
    d->show();
    d->findChild<QPushButton*>(QStringLiteral("pushButtonUstaw"))->click();
    QPointer<DialogCzasPowtorz> okno = d->findChild<DialogCzasPowtorz*>();
    QVERIFY(okno);
    // Closes the outer dialog while the time dialog is still open on top of it.
    d->close();
    QTRY_VERIFY(d.isNull());
    // The time dialog must go with its parent; one left behind would outlive the dialog that
    // opened it.
    QVERIFY(okno.isNull());
}

// These tests show real widgets, so they need the QApplication this macro creates.
QTEST_MAIN(TestDialogiOkresu)
#include "test_dialogiokresu.moc"
