// The line tests in the running program against the simulated tester over a
// real serial link (a socat pair found through the program's own port
// dialog): a Start button's command as it arrives at the tester, the busy
// dialog naming the operation the tester reports, the result on the test's
// page, Ok and Abort giving the tools back, and the tester reset from the
// menu bringing every page back to "Brak testu.".

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgettesty.h"
#include "support/programnalaczu.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

namespace {

const char* const polaTestow[] = {"plainTextEdit_0", "plainTextEdit_1", "plainTextEdit_2",
                                  "plainTextEdit_3", "plainTextEdit_3_5", "plainTextEdit_4",
                                  "plainTextEdit_5", "plainTextEdit_6", "plainTextEdit_7"};

} // namespace

class TestTestyLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testZakonczonyOk();
    void przerwanieIReset();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_testy->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString tekst(const char* pole) const { return w<QPlainTextEdit>(pole)->toPlainText(); }
    QString operacja(DialogZajety* d) const
    {
        return d->findChild<QTableView*>(QStringLiteral("tableView"))->model()->index(0, 1).data().toString();
    }
    QAction* akcja(const char* nazwa) const
    {
        return m_program.okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    }
    // A Start button pressed until its test command reaches the tester. The
    // command goes out one refresh after the mode command that takes the
    // tester out of polling, and the engine drops it when that mode
    // command's reply is late; the window does not send it again, so the
    // user aborts the busy dialog, which waits in vain, and presses Start
    // once more. The index of the command at the tester, -1 when it never came.
    int uruchomTest(QPushButton* start, const QByteArray& rozkaz);

    ProgramNaLaczu m_program;
    WidgetTesty* m_testy = nullptr;
};

void TestTestyLacze::initTestCase()
{
    // The default windows, the line tests among them.
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTesty*>();
    QVERIFY(m_testy);
    QVERIFY(m_testy->isVisible());
}

void TestTestyLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

int TestTestyLacze::uruchomTest(QPushButton* start, const QByteArray& rozkaz)
{
    MainWindow* okno = m_program.okno.get();
    return m_program.powtarzajAzDotrze(
        rozkaz, [&] { QTest::mouseClick(start, Qt::LeftButton); },
        [&] {
            if (DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno, 0))
                QTest::mouseClick(zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort),
                                  Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return ileWidocznych<DialogZajety>(okno) == 0 && m_testy->isEnabled(); }, 5000);
        });
}

void TestTestyLacze::testZakonczonyOk()
{
    StronaTestera& s = m_program.strona();
    s.sim.ustawTekstyTestu({QStringLiteral("Rezystancja L: 12,5 Ohm"), QStringLiteral("Rezystancja P: 12,7 Ohm")});
    const int od = s.liczba();
    w<QToolBox>("toolBox")->setCurrentIndex(4);

    // The command reaches the tester; the busy dialog is open, the tools and
    // menus are locked, and the tester's report names the operation.
    const int rozkaz = uruchomTest(w<QPushButton>("pushButton_12"), QByteArray::fromHex("312310"));
    QVERIFY2(rozkaz >= 0, qPrintable(s.opis(od)));
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_program.okno.get());
    QVERIFY(zajety);
    QVERIFY(!m_testy->isEnabled());
    QVERIFY(!akcja("actionReset_KVT_8000")->isEnabled());
    QVERIFY(akcja("actionZako_cz")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(operacja(zajety), QStringLiteral("Pomiar rezystancji linii  "), 5000);
    QTRY_VERIFY(tekst("plainTextEdit_3_5").endsWith(
        QStringLiteral("\n\nRezystancja L: 12,5 Ohm\nRezystancja P: 12,7 Ohm\n")));
    QVERIFY(tekst("plainTextEdit_3_5").startsWith(QStringLiteral("Data:  ")));
    QVERIFY(w<QRadioButton>("radioButton_2")->isChecked());

    // About 3 s after the report, with the tester idle, the user can confirm.
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 15000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(m_program.okno.get()), 0);
    QVERIFY(m_testy->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());
    // Back to polling; the result stays.
    QTRY_VERIFY(w<QRadioButton>("radioButton")->isChecked());
    QVERIFY(tekst("plainTextEdit_3_5").endsWith(QStringLiteral("Rezystancja P: 12,7 Ohm\n")));

    m_program.okno->resize(1600, 1000);
    QTest::qWait(200);
}

void TestTestyLacze::przerwanieIReset()
{
    StronaTestera& s = m_program.strona();
    MainWindow* okno = m_program.okno.get();
    s.sim.ustawTekstyTestu({QStringLiteral("I = 3,25 mA"), QStringLiteral("U = 24,3 V")});
    int od = s.liczba();
    QVERIFY2(uruchomTest(w<QPushButton>("pushButton_9"), QByteArray::fromHex("312307")) >= 0, qPrintable(s.opis(od)));
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno);
    QVERIFY(zajety);
    QTRY_VERIFY_WITH_TIMEOUT(tekst("plainTextEdit_5").endsWith(QStringLiteral("U = 24,3 V\n")), 5000);

    // Abort with the tester idle closes the dialog and gives the tools back.
    QTest::mouseClick(zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort), Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(okno), 0);
    QVERIFY(m_testy->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());

    // "Resetuj KVT-8000": the reset command goes out, the tester restarts and
    // the dialog closes by itself; every page is back to "Brak testu.". The
    // main window sends the command once; when the link drops it, the dialog
    // waits for a restart that never comes, and the user cancels and asks again.
    od = s.liczba();
    const int polecenie = m_program.powtarzajAzDotrze(
        QByteArray::fromHex("3190"),
        [&] {
            akcja("actionReset_KVT_8000")->trigger();
            if (DialogReset* reset = czekajNaOkno<DialogReset>(okno))
                QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        },
        [&] {
            if (DialogReset* reset = czekajNaOkno<DialogReset>(okno, 0))
                QTest::mouseClick(reset->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return ileWidocznych<DialogReset>(okno) == 0; }, 5000);
        });
    QVERIFY2(polecenie >= 0, qPrintable(s.opis(od)));
    QTRY_COMPARE_WITH_TIMEOUT(ileWidocznych<DialogReset>(okno), 0, 10000);
    for (const char* pole : polaTestow)
        QCOMPARE(tekst(pole), QStringLiteral("Brak testu."));
}

LACZE_TEST_MAIN(TestTestyLacze)

#include "test_testylacze.moc"
