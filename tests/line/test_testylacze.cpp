// The line tests in the running program against the simulated tester over a
// real serial link (a socat pair found through the program's own port
// dialog): a Start button's command as it arrives at the tester, the busy
// dialog naming the operation the tester reports, the result on the test's
// page, Ok and Abort giving the tools back, and the tester reset from the
// menu bringing every page back to "Brak testu."; then a line that loses the
// test command, its answer or the reset command.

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

// The pages in tool-box order: Start button and result area.
struct Test
{
    const char* przycisk;
    const char* pole;
};
const Test testyLinii[] = {{"pushButton_4", "plainTextEdit_0"}, {"pushButton_5", "plainTextEdit_1"},
                           {"pushButton_6", "plainTextEdit_2"}, {"pushButton_7", "plainTextEdit_3"}};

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
    void zaklocenieTestu_data();
    void zaklocenieTestu();
    void resetZgubiony();
    void przerwanieTestu_data();
    void przerwanieTestu();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_testy->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString tekst(const char* pole) const { return w<QPlainTextEdit>(pole)->toPlainText(); }
    QAction* akcja(const char* nazwa) const
    {
        return m_program.okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    }
    // A Start button pressed on a free link; the window sends a command the
    // tester did not confirm again by itself. The index of the command at
    // the tester, -1 when it never came.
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
    StronaTestera& s = m_program.strona();
    if (!m_program.czekajNaWolneLacze())
        return -1;
    const int od = s.liczba();
    QTest::mouseClick(start, Qt::LeftButton);
    // Three attempts, 5 s apart.
    if (!QTest::qWaitFor([&] { return s.dotarla(rozkaz, od); }, 16000))
        return -1;
    return s.indeks(rozkaz, od);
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
    QTRY_COMPARE_WITH_TIMEOUT(operacjaZajetosci(zajety), QStringLiteral("Pomiar rezystancji linii  "), 5000);
    QTRY_VERIFY(tekst("plainTextEdit_3_5").endsWith(
        QStringLiteral("\n\nRezystancja L: 12,5 Ohm\nRezystancja P: 12,7 Ohm\n")));
    QVERIFY(tekst("plainTextEdit_3_5").startsWith(QStringLiteral("Data:  ")));
    QVERIFY(w<QRadioButton>("radioButton_2")->isChecked());

    // About 3 s after the report, with the tester idle, the user can confirm.
    zatwierdzZajetosc(zajety, m_program.okno.get());
    if (QTest::currentTestFailed())
        return;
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
    // the dialog closes by itself; every page is back to "Brak testu.". A
    // command the link dropped is asked for again by the dialog.
    QVERIFY(m_program.czekajNaWolneLacze());
    od = s.liczba();
    akcja("actionReset_KVT_8000")->trigger();
    DialogReset* reset = czekajNaOkno<DialogReset>(okno);
    QVERIFY(reset);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("3190"), od), qPrintable(s.opis(od)), 16000);
    QTRY_COMPARE_WITH_TIMEOUT(ileWidocznych<DialogReset>(okno), 0, 16000);
    for (const char* pole : polaTestow)
        QCOMPARE(tekst(pole), QStringLiteral("Brak testu."));
}

// A line test whose command, or the tester's answer to it, the line loses.
// The window sends the same command again 5 s later, and the test runs; when
// no attempt gets through, the page says the test did not start instead of
// "Trwa test...", and the busy dialog says the operation was not confirmed.
// Nothing else changes: the status requests go on every 3 s, save those that
// meet the wait for a lost attempt's reply.
void TestTestyLacze::zaklocenieTestu_data()
{
    QTest::addColumn<bool>("odpowiedz");
    QTest::addColumn<int>("ile");
    QTest::addColumn<int>("odebrane");
    QTest::addColumn<int>("zgubione");
    QTest::addColumn<QString>("strona");
    QTest::addColumn<QString>("nazwa");
    const QString wynik = QStringLiteral("\nR = 12,5 Ohm\n");
    const QString pomiar = QStringLiteral("Pomiar rezystancji linii  ");
    QTest::newRow("rozkaz zgubiony") << false << 1 << 1 << 1 << wynik << pomiar;
    QTest::newRow("odpowiedz zgubiona") << true << 1 << 2 << 0 << wynik << pomiar;
    QTest::newRow("rozkaz nigdy nie dociera")
        << false << -1 << 0 << 3 << "Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu."
        << pomiar + QStringLiteral("(niepotwierdzona)");
}

void TestTestyLacze::zaklocenieTestu()
{
    QFETCH(bool, odpowiedz);
    QFETCH(int, ile);
    QFETCH(int, odebrane);
    QFETCH(int, zgubione);
    QFETCH(QString, strona);
    QFETCH(QString, nazwa);
    StronaTestera& s = m_program.strona();
    MainWindow* okno = m_program.okno.get();
    const QByteArray rozkaz = QByteArray::fromHex("312310");
    s.sim.ustawTekstyTestu({QStringLiteral("R = 12,5 Ohm")});
    if (odpowiedz)
        s.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(rozkaz), ile);
    else
        s.sim.zgubZadanie(symulator::SymulatorTestera::poczatek(rozkaz), ile);
    w<QToolBox>("toolBox")->setCurrentIndex(4);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    QTest::mouseClick(w<QPushButton>("pushButton_12"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno);
    QVERIFY(zajety);
    QTRY_VERIFY2_WITH_TIMEOUT(tekst("plainTextEdit_3_5").endsWith(strona), qPrintable(s.opis(od)), 20000);
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 15000);
    QCOMPARE(operacjaZajetosci(zajety), nazwa);
    const qint64 koniec = s.teraz();
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(okno), 0);
    s.sim.usunZaklocenia();

    QVERIFY2(s.ile(rozkaz, od) == odebrane, qPrintable(s.opis(od)));
    int straty = 0;
    for (int i = zgubioneOd; i < s.sim.zgubione().size(); ++i)
        straty += s.sim.zgubione().at(i).dane == rozkaz ? 1 : 0;
    QCOMPARE(straty, zgubione);
    // The status request on its period all along, save one that comes
    // while a reply is still awaited: it is dropped, as without any fault.
    // Each attempt that gets no answer holds the link for the whole reply
    // time-out (2.55 s) every 5 s, and on a loaded machine the tester's late
    // answers to the other commands hold it too: two requests in a row can
    // go so (the first 2 to 2.55 s into one such wait, the next just within
    // the following). Three periods without one mean the unanswered command
    // keeps the status off the link.
    qint64 poprzedni = s.czasy.value(od);
    qint64 najdluzsza = 0;
    for (int i = od; i < s.sim.odebrane().size(); ++i) {
        if (s.sim.odebrane().at(i).dane == QByteArray::fromHex("302100")) {
            najdluzsza = qMax(najdluzsza, s.czasy.at(i) - poprzedni);
            poprzedni = s.czasy.at(i);
        }
    }
    najdluzsza = qMax(najdluzsza, koniec - poprzedni);
    QVERIFY2(najdluzsza <= 3 * 3000 + 500, qPrintable(QString::number(najdluzsza) + QStringLiteral(" ms; ") + s.opis(od)));
}

// "Resetuj KVT-8000" whose command the line loses: the dialog asks for it
// again 5 s later, the tester restarts and the dialog closes.
void TestTestyLacze::resetZgubiony()
{
    StronaTestera& s = m_program.strona();
    MainWindow* okno = m_program.okno.get();
    const QByteArray polecenie = QByteArray::fromHex("3190");
    s.sim.zgubZadanie(symulator::SymulatorTestera::poczatek(polecenie), 1);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    akcja("actionReset_KVT_8000")->trigger();
    DialogReset* reset = czekajNaOkno<DialogReset>(okno);
    QVERIFY(reset);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(polecenie, od), qPrintable(s.opis(od)), 16000);
    QTRY_COMPARE_WITH_TIMEOUT(ileWidocznych<DialogReset>(okno), 0, 5000);
    QCOMPARE(s.ile(polecenie, od), 1);
    QCOMPARE(s.sim.zgubione().last().dane, polecenie);
}

// A line test whose command (or the tester's answer to it) the line loses,
// aborted in the busy dialog before the window would send it again: the
// command never reaches the tester again, no test starts behind the user's
// back, the page says the test was aborted and the tools are free. Each
// row runs a test of its own, so that nothing one row leaves behind can
// pass for the other's.
void TestTestyLacze::przerwanieTestu_data()
{
    QTest::addColumn<bool>("odpowiedz");
    QTest::addColumn<int>("strona");
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::newRow("rozkaz zgubiony") << false << 3 << QByteArray::fromHex("312305");
    QTest::newRow("odpowiedz zgubiona") << true << 2 << QByteArray::fromHex("312304");
}

void TestTestyLacze::przerwanieTestu()
{
    QFETCH(bool, odpowiedz);
    QFETCH(int, strona);
    QFETCH(QByteArray, rozkaz);
    const Test t = testyLinii[strona];
    StronaTestera& s = m_program.strona();
    MainWindow* okno = m_program.okno.get();
    s.sim.ustawTekstyTestu({QStringLiteral("Doziemienie: brak")});
    if (odpowiedz)
        s.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(rozkaz), 1);
    else
        s.sim.zgubZadanie(symulator::SymulatorTestera::poczatek(rozkaz), 1);
    w<QToolBox>("toolBox")->setCurrentIndex(strona);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    QTest::mouseClick(w<QPushButton>(t.przycisk), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno);
    QVERIFY(zajety);
    // The first send is lost, on the way there or back.
    QTRY_VERIFY2_WITH_TIMEOUT(odpowiedz ? s.dotarla(rozkaz, od) : s.sim.zgubione().size() > zgubioneOd,
                              qPrintable(s.opis(od)), 5000);
    QPushButton* przerwij = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort);
    QVERIFY(przerwij->isEnabled());
    QTest::mouseClick(przerwij, Qt::LeftButton);
    const int poPrzerwaniu = s.liczba();
    QTRY_COMPARE(ileWidocznych<DialogZajety>(okno), 0);
    QVERIFY(m_testy->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());

    // Well past the window's three attempts, 5 s apart.
    const qint64 przerwano = s.teraz();
    QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - przerwano > 18000, 25000);
    s.sim.usunZaklocenia();
    QVERIFY2(!s.dotarla(rozkaz, poPrzerwaniu), qPrintable(s.opis(od)));
    QCOMPARE(ileWidocznych<DialogZajety>(okno), 0);
    QCOMPARE(tekst(t.pole), QStringLiteral("Test przerwany."));
}

LACZE_TEST_MAIN(TestTestyLacze)

#include "test_testylacze.moc"
