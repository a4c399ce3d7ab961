// The busy dialog and the reset dialog as real dialogs against a tester
// module fed by the simulated tester: what the busy dialog shows tick by
// tick, when it lets the user finish, its Abort and the reset it offers, and
// the reset dialog's request and its wait for the tester's restart.

#include "line/dialogreset.h"
#include "line/dialogzajety.h"

#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "silniktestow.h"
#include "support/angielski.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestDialogiZajetosci : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wyglad();
    void zgloszenie();
    void zgloszenieInnejOperacji();
    void zgloszenieSprzedOtwarcia();
    void pozneZgloszenie();
    void testerZajety();
    void potwierdzenieOkna_data();
    void potwierdzenieOkna();
    void czas_data();
    void czas();
    void klawisze();
    void okKonczy();
    void przerwijGdyWolny();
    void przerwijGdyZajetyResetuje();
    void destruktorZatrzymujeStoper();
    void bezStanuIModulu();
    void oczekiwanieNaZgloszenie();
    void resetWyglad();
    void zmianaJezyka();
    void resetOk();
    void resetRestartPrzedPrzejeciem();
    void resetAnulowany_data();
    void resetAnulowany();
    void resetBezRestartu();
    void resetPorzucony_data();
    void resetPorzucony();
    void resetCzekaNaKoniecWyjscia();

private:
    // A busy dialog as the main window opens it; its 100 ms timer is held,
    // so that the test runs its ticks one by one.
    DialogZajety* otworz(int kod);
    void takt(int ile = 1)
    {
        for (int i = 0; i < ile; ++i)
            QVERIFY(QMetaObject::invokeMethod(m_zajety, "onTimerTick"));
    }
    void poPieciuSekundach() { QVERIFY(QMetaObject::invokeMethod(m_zajety, "onTimer1Tick")); }
    QString komorka(int w, int k) const
    {
        return m_zajety->findChild<QTableView*>(QStringLiteral("tableView"))->model()->index(w, k).data().toString();
    }
    QPushButton* przycisk(QDialog* d, QDialogButtonBox::StandardButton b) const
    {
        return d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b);
    }
    bool okDostepny() const { return przycisk(m_zajety, QDialogButtonBox::Ok)->isEnabled(); }
    bool przerwijDostepny() const { return przycisk(m_zajety, QDialogButtonBox::Abort)->isEnabled(); }
    // The tester reports the start of operation `kod` (it answers the command).
    void zglos(int kod);
    // The tester restarts (it answers the reset command with its kind-0 message).
    void restartTestera();
    // The main window's refresh that finds the reset requested, as it takes
    // it: the request and the restart mark cleared and the tester's reset
    // command flagged, which the engine takes to the fate given. False when
    // no reset was requested.
    bool przejmijReset(LosRamki los);

    std::unique_ptr<Kvt> m_modul;
    StanProgramu m_stan;
    symulator::SymulatorTestera m_tester;
    QPointer<DialogZajety> m_zajety;
};

void TestDialogiZajetosci::init()
{
    m_modul = std::make_unique<Kvt>(1);
    m_stan = StanProgramu();
}

void TestDialogiZajetosci::cleanup()
{
    sprzatnijOkna();
    m_modul.reset();
}

DialogZajety* TestDialogiZajetosci::otworz(int kod)
{
    m_stan.kodOperacji = kod;
    m_stan.czasOperacjiMs = 12345;
    m_zajety = new DialogZajety;
    m_zajety->findChild<QTimer*>(QStringLiteral("zegar"))->stop();
    m_zajety->ustawStanIModul(&m_stan, m_modul.get());
    m_zajety->show();
    return m_zajety;
}

void TestDialogiZajetosci::zglos(int kod)
{
    const QByteArray polecenie = QByteArray::fromHex("3123") + char(kod);
    for (const QByteArray& ramka : m_tester.odpowiedzNaDane(polecenie))
        odbierzJakSilnik(*m_modul, symulator::daneRamki(ramka));
}

void TestDialogiZajetosci::restartTestera()
{
    for (const QByteArray& ramka : m_tester.odpowiedzNaDane(QByteArray::fromHex("3190")))
        odbierzJakSilnik(*m_modul, symulator::daneRamki(ramka));
}

bool TestDialogiZajetosci::przejmijReset(LosRamki los)
{
    if (!m_stan.zadanieResetu)
        return false;
    m_stan.zadanieResetu = 0;
    m_modul->ustawZresetowany(0);
    Funkcja* f = funkcjaRodzaju(*m_modul, 16);
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    f->daneRamki()->ustawDoWyslania(true);
    return przeslijDoTestera(*m_modul, m_tester, los) == QVector<QByteArray>{QByteArray::fromHex("3190")};
}

void TestDialogiZajetosci::wyglad()
{
    otworz(16);
    QCOMPARE(m_zajety->windowTitle(), QStringLiteral("KVT-8000"));
    QCOMPARE(m_zajety->size(), QSize(450, 280));
    QCOMPARE(m_zajety->minimumSize(), m_zajety->maximumSize());
    QVERIFY(!m_zajety->isModal());
    QVERIFY(m_zajety->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(m_zajety->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(m_zajety->windowFlags() & Qt::WindowContextHelpButtonHint));
    // The stopwatch starts from 0.
    QCOMPARE(m_stan.czasOperacjiMs, 0);
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
    QVERIFY(!okDostepny());
    QVERIFY(przerwijDostepny());
    // Filled from the start, before the first tick.
    QCOMPARE(komorka(0, 0), QStringLiteral("Operacja:"));
    QCOMPARE(komorka(0, 1), QStringLiteral("Czekaj...  "));
    QCOMPARE(komorka(1, 0), QStringLiteral("Czas trwania operacji:"));
    QCOMPARE(komorka(1, 1), QStringLiteral("00:00"));
    auto* widok = m_zajety->findChild<QTableView*>(QStringLiteral("tableView"));
    QAbstractItemModelTester sprawdzacz(widok->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    takt(3);
    QVERIFY(widok->horizontalHeader()->isHidden());
    QVERIFY(widok->verticalHeader()->isHidden());
    QCOMPARE(widok->columnWidth(0), 170);
    QCOMPARE(widok->columnWidth(1), 250);
    QCOMPARE(widok->model()->rowCount(), 2);
    QCOMPARE(widok->model()->columnCount(), 2);
    QCOMPARE(widok->model()->index(0, 1).data(Qt::FontRole).value<QFont>().pixelSize(), 11);
    QCOMPARE(widok->model()->index(1, 0).data(Qt::FontRole).value<QFont>().pixelSize(), 11);
    QVERIFY(!widok->showGrid());
    // Nothing reported yet: still waiting, the time running.
    QCOMPARE(komorka(0, 1), QStringLiteral("Czekaj...  "));
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
}

// The tester reports the operation and is not busy: Ok on the 30th tick
// after the one that took the report, the time frozen.
void TestDialogiZajetosci::zgloszenie()
{
    otworz(16);
    auto* oczekiwanie = m_zajety->findChild<QTimer*>(QStringLiteral("zegarOczekiwania"));
    QVERIFY(oczekiwanie->isActive());
    zglos(16);
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Pomiar rezystancji linii  "));
    QVERIFY(!oczekiwanie->isActive());
    for (int i = 1; i < 30; ++i) {
        takt();
        QVERIFY2(!okDostepny(), qPrintable(QString::number(i)));
        QVERIFY(przerwijDostepny());
        QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
    }
    takt();
    QVERIFY(okDostepny());
    QVERIFY(!przerwijDostepny());
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(0));
    QCOMPARE(komorka(0, 1), QStringLiteral("Pomiar rezystancji linii  "));
}

// A report of another operation is dropped; after 5 s the expected name
// shows with "(W)", and the end comes 101 ticks later.
void TestDialogiZajetosci::zgloszenieInnejOperacji()
{
    otworz(2);
    zglos(8);
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Czekaj...  "));
    QCOMPARE(m_modul->wynikTestu(), 0);
    poPieciuSekundach();
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Test ciągłości linii [L-,P-]  (W)"));
    for (int i = 2; i <= 100; ++i)
        takt();
    QVERIFY(!okDostepny());
    takt();
    QVERIFY(okDostepny());
}

// A report after "(W)" clears the suffix and restarts the countdown at 30.
// A report of the same operation that waited in the module before the
// dialog opened (the late answer to an earlier, aborted run) is not this
// run's: the dialog waits for its own, and says "(W)" without it.
void TestDialogiZajetosci::zgloszenieSprzedOtwarcia()
{
    zglos(4);
    otworz(4);
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Czekaj...  "));
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::BrakPotwierdzenia));
    poPieciuSekundach();
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Test doziemenia [L-,P-]  (W)"));
    // Its own report still counts.
    zglos(4);
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Test doziemenia [L-,P-]  "));
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
}

void TestDialogiZajetosci::pozneZgloszenie()
{
    otworz(9);
    poPieciuSekundach();
    takt(50);
    // An operation without a name; the tester reports no such number.
    QCOMPARE(komorka(0, 1), QStringLiteral("Error  (W)"));
    m_stan.kodOperacji = 7;
    zglos(7);
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Pomiar prądu i napięcia  "));
    takt(29);
    QVERIFY(!okDostepny());
    takt();
    QVERIFY(okDostepny());
}

// While the tester is busy the dialog waits, time running; Done is
// re-evaluated on every tick.
void TestDialogiZajetosci::testerZajety()
{
    otworz(6);
    zglos(6);
    m_stan.testerZajety = 1;
    takt(60);
    QVERIFY(!okDostepny());
    QVERIFY(przerwijDostepny());
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
    // The countdown ran out meanwhile: Ok as soon as the tester is idle.
    m_stan.testerZajety = 0;
    takt();
    QVERIFY(okDostepny());
    QVERIFY(!przerwijDostepny());
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(0));
    // Busy again: back to waiting, the time running on.
    m_stan.testerZajety = 1;
    takt();
    QVERIFY(!okDostepny());
    QVERIFY(przerwijDostepny());
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
}

void TestDialogiZajetosci::czas_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("999 ms") << 999 << "00:00";
    QTest::newRow("1 s") << 1000 << "00:01";
    QTest::newRow("59,95 s") << 59950 << "00:59";
    QTest::newRow("1 min") << 60000 << "01:00";
    QTest::newRow("61 min 5 s") << (61 * 60 + 5) * 1000 << "01:05";
    QTest::newRow("1 h") << 3600000 << "00:00";
}

void TestDialogiZajetosci::czas()
{
    QFETCH(int, ms);
    QFETCH(QString, tekst);
    otworz(3);
    // The link engine's worker advances it while the dialog is open.
    m_stan.czasOperacjiMs = ms;
    takt();
    QCOMPARE(komorka(1, 1), tekst);
}

// Neither Escape nor Enter ends the dialog.
void TestDialogiZajetosci::klawisze()
{
    otworz(4);
    zglos(4);
    takt(31);
    QVERIFY(okDostepny());
    QSignalSpy zatwierdzony(m_zajety.data(), &QDialog::accepted);
    QSignalSpy odrzucony(m_zajety.data(), &DialogZajety::rejected);
    QSignalSpy odrzuconyQt(m_zajety.data(), &QDialog::finished);
    QTest::keyClick(m_zajety.data(), Qt::Key_Escape);
    QTest::keyClick(m_zajety.data(), Qt::Key_Enter);
    QTest::keyClick(m_zajety.data(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(m_zajety);
    QVERIFY(m_zajety->isVisible());
    QCOMPARE(zatwierdzony.count() + odrzucony.count() + odrzuconyQt.count(), 0);
}

void TestDialogiZajetosci::okKonczy()
{
    otworz(5);
    zglos(5);
    takt(31);
    QSignalSpy zatwierdzony(m_zajety.data(), &QDialog::accepted);
    QSignalSpy odrzucony(m_zajety.data(), &DialogZajety::rejected);
    QTest::mouseClick(przycisk(m_zajety, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(zatwierdzony.count(), 1);
    QCOMPARE(odrzucony.count(), 0);
    QTRY_VERIFY(!m_zajety);
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(0));
}

// Abort while the tester is idle closes the dialog and emits the dialog's
// own rejected() once.
void TestDialogiZajetosci::przerwijGdyWolny()
{
    otworz(11);
    takt();
    QSignalSpy zatwierdzony(m_zajety.data(), &QDialog::accepted);
    QSignalSpy odrzucony(m_zajety.data(), &DialogZajety::rejected);
    QTest::mouseClick(przycisk(m_zajety, QDialogButtonBox::Abort), Qt::LeftButton);
    QCOMPARE(odrzucony.count(), 1);
    QCOMPARE(zatwierdzony.count(), 0);
    QVERIFY(m_zajety->findChildren<DialogReset*>().isEmpty());
    QTRY_VERIFY(!m_zajety);
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(0));
}

// Abort while the tester is busy offers the reset; once the tester reports
// its restart, the reset dialog is accepted and the busy dialog closes.
void TestDialogiZajetosci::przerwijGdyZajetyResetuje()
{
    otworz(12);
    zglos(12);
    m_stan.testerZajety = 1;
    takt();
    QSignalSpy odrzucony(m_zajety.data(), &DialogZajety::rejected);
    QTest::mouseClick(przycisk(m_zajety, QDialogButtonBox::Abort), Qt::LeftButton);
    QPointer<DialogReset> reset = m_zajety->findChild<DialogReset*>();
    QVERIFY(reset);
    QVERIFY(reset->isVisible());
    QVERIFY(reset->isModal());
    QVERIFY(m_zajety->isVisible());
    QCOMPARE(odrzucony.count(), 0);

    QSignalSpy resetZatwierdzony(reset.data(), &QDialog::accepted);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(m_stan.zadanieResetu, quint8(1));
    QCOMPARE(m_stan.resetTrwa, quint8(1));
    // The main window takes the request and sends the reset; the tester restarts.
    m_stan.zadanieResetu = 0;
    m_modul->ustawZresetowany(0);
    restartTestera();
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QCOMPARE(resetZatwierdzony.count(), 1);
    QCOMPARE(odrzucony.count(), 1);
    QTRY_VERIFY(!m_zajety);
    QVERIFY(!reset);
    // The request for the line tests window stays until it takes it.
    QCOMPARE(m_stan.resetTrwa, quint8(1));
}

void TestDialogiZajetosci::destruktorZatrzymujeStoper()
{
    otworz(2);
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));
    delete m_zajety;
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(0));
}

// A dialog whose record and module were never given must not reach a null
// pointer from its timers or buttons.
void TestDialogiZajetosci::bezStanuIModulu()
{
    m_zajety = new DialogZajety;
    m_zajety->show();
    takt();
    poPieciuSekundach();
    takt();
    QTest::mouseClick(przycisk(m_zajety, QDialogButtonBox::Abort), Qt::LeftButton);
    QVERIFY(m_zajety);
    delete m_zajety;

    auto* reset = new DialogReset;
    reset->show();
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    delete reset;
}

// What the window that sent the command says of it: while it still tries
// the dialog cannot end; its confirmation counts as the tester's report; its
// verdict "never confirmed" is shown and ends the wait at once. The
// tester's own report is passed on to the window.
void TestDialogiZajetosci::potwierdzenieOkna_data()
{
    QTest::addColumn<bool>("zgloszenieTestera");
    QTest::addColumn<int>("werdykt");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("taktyDoKonca");
    QTest::newRow("zgloszenie testera") << true << -1 << "Pomiar prądu i napięcia  " << 30;
    QTest::newRow("potwierdzona przez okno") << false << int(StanProgramu::Potwierdzona)
                                             << "Pomiar prądu i napięcia  " << 30;
    QTest::newRow("niepotwierdzona") << false << int(StanProgramu::Niepotwierdzona)
                                     << "Pomiar prądu i napięcia  (niepotwierdzona)" << 0;
}

void TestDialogiZajetosci::potwierdzenieOkna()
{
    QFETCH(bool, zgloszenieTestera);
    QFETCH(int, werdykt);
    QFETCH(QString, nazwa);
    QFETCH(int, taktyDoKonca);
    m_stan.potwierdzenieOperacji = StanProgramu::Niepotwierdzona;
    otworz(7);
    // Left from an earlier operation: not this one's.
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::BrakPotwierdzenia));
    m_stan.potwierdzenieOperacji = StanProgramu::CzekaNaPotwierdzenie;
    // Past "(W)" and its countdown: still no end while the window tries.
    poPieciuSekundach();
    takt(150);
    QCOMPARE(komorka(0, 1), QStringLiteral("Pomiar prądu i napięcia  (W)"));
    QVERIFY(!okDostepny());
    QVERIFY(przerwijDostepny());
    QCOMPARE(m_stan.licznikCzasuWlaczony, quint8(1));

    if (zgloszenieTestera)
        zglos(7);
    else
        m_stan.potwierdzenieOperacji = quint8(werdykt);
    takt();
    QCOMPARE(komorka(0, 1), nazwa);
    if (zgloszenieTestera)
        QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
    // Ticks after this one to the end.
    if (taktyDoKonca > 0) {
        takt(taktyDoKonca - 1);
        QVERIFY(!okDostepny());
        takt();
    }
    QVERIFY(okDostepny());
    QVERIFY(!przerwijDostepny());
    QCOMPARE(komorka(0, 1), nazwa);
}

// The real timers: 5 s without a report bring "(W)".
void TestDialogiZajetosci::oczekiwanieNaZgloszenie()
{
    m_stan.kodOperacji = 16;
    m_zajety = new DialogZajety;
    m_zajety->ustawStanIModul(&m_stan, m_modul.get());
    m_zajety->show();
    QElapsedTimer zegar;
    zegar.start();
    QTRY_COMPARE_WITH_TIMEOUT(komorka(0, 1), QStringLiteral("Pomiar rezystancji linii  (W)"), 7000);
    // A coarse Qt timer may fire up to 5 % early.
    QVERIFY2(zegar.elapsed() >= 4750, qPrintable(QString::number(zegar.elapsed())));
}

void TestDialogiZajetosci::resetWyglad()
{
    auto* reset = new DialogReset;
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    QCOMPARE(reset->windowTitle(), QStringLiteral("Reset"));
    QCOMPARE(reset->size(), QSize(400, 235));
    QCOMPARE(reset->minimumSize(), reset->maximumSize());
    QVERIFY(reset->isModal());
    QVERIFY(reset->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(reset->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!reset->windowIcon().isNull());
    QCOMPARE(reset->findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Resetuj moduł testera linii KVT-8000"));
    QCOMPARE(reset->findChild<QPushButton*>(QStringLiteral("pushButton"))->text(), QStringLiteral("Ok"));
    QVERIFY(reset->findChild<QPushButton*>(QStringLiteral("pushButton"))->isEnabled());
    QVERIFY(przycisk(reset, QDialogButtonBox::Cancel)->isEnabled());
    QVERIFY(!przycisk(reset, QDialogButtonBox::Ok));
    QVERIFY(!reset->findChild<QTimer*>(QStringLiteral("zegar"))->isActive());
    // Nothing is asked before Ok.
    QCOMPARE(m_stan.zadanieResetu, quint8(0));
}

void TestDialogiZajetosci::resetOk()
{
    QPointer<DialogReset> reset = new DialogReset;
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    auto* ok = reset->findChild<QPushButton*>(QStringLiteral("pushButton"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(reset->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Moduł KVT-8000 resetowany..."));
    QCOMPARE(m_stan.zadanieResetu, quint8(1));
    QCOMPARE(m_stan.resetTrwa, quint8(1));
    QVERIFY(!ok->isEnabled());
    QVERIFY(przycisk(reset, QDialogButtonBox::Cancel)->isEnabled());
    auto* zegar = reset->findChild<QTimer*>(QStringLiteral("zegar"));
    QVERIFY(zegar->isActive());
    QCOMPARE(zegar->interval(), 1000);
    // The real timer finds the restart once the request was taken.
    QSignalSpy zatwierdzony(reset.data(), &QDialog::accepted);
    m_stan.zadanieResetu = 0;
    restartTestera();
    QTRY_COMPARE_WITH_TIMEOUT(zatwierdzony.count(), 1, 3000);
    QTRY_VERIFY(!reset);
}

// A restart reported before the main window took the request is not this
// reset's: that tick consumes it without accepting.
void TestDialogiZajetosci::resetRestartPrzedPrzejeciem()
{
    auto* reset = new DialogReset;
    reset->findChild<QTimer*>(QStringLiteral("zegar"))->setInterval(3600000);
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    QSignalSpy zatwierdzony(reset, &QDialog::accepted);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    restartTestera();
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QCOMPARE(zatwierdzony.count(), 0);
    QVERIFY(!m_modul->zresetowany());
    // Taken, no restart yet: still waiting.
    m_stan.zadanieResetu = 0;
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QCOMPARE(zatwierdzony.count(), 0);
    restartTestera();
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QCOMPARE(zatwierdzony.count(), 1);
}

// Cancel after Ok closes the dialog and takes back a reset the link engine
// has not taken: the request the main window has not served yet (and the
// line tests' mark of a reset under way with it), or the command flagged for
// an engine that does not run (no port chosen). Left, either would reset the
// tester whenever a port is chosen.
void TestDialogiZajetosci::resetAnulowany_data()
{
    QTest::addColumn<bool>("oflagowany");
    QTest::newRow("before the main window took the request") << false;
    QTest::newRow("flagged, no engine to take it") << true;
}

void TestDialogiZajetosci::resetAnulowany()
{
    QFETCH(bool, oflagowany);
    QPointer<DialogReset> reset = new DialogReset;
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    QSignalSpy odrzucony(reset.data(), &QDialog::rejected);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    DaneRamki* d = funkcjaRodzaju(*m_modul, 16)->daneRamki();
    if (oflagowany) {
        // The refresh that takes the request: the main window flags the
        // command, the line tests take their mark.
        m_stan.zadanieResetu = 0;
        m_stan.resetTrwa = 0;
        d->ustawDane(funkcjaRodzaju(*m_modul, 16)->daneSlotu(0));
        d->ustawDoWyslania(true);
    }
    QTest::mouseClick(przycisk(reset, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(odrzucony.count(), 1);
    QTRY_VERIFY(!reset);
    QCOMPARE(m_stan.zadanieResetu, quint8(0));
    QCOMPARE(m_stan.resetTrwa, quint8(0));
    QVERIFY(!d->doWyslania());
}

// The reset command lost on the way: without the restart report the request
// is raised again every 5 s, three times in all; then the dialog says the
// tester did not confirm it and offers Ok again. A restart after a repeated
// request still ends it.
void TestDialogiZajetosci::resetBezRestartu()
{
    QPointer<DialogReset> reset = new DialogReset;
    reset->findChild<QTimer*>(QStringLiteral("zegar"))->setInterval(3600000);
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    QSignalSpy zatwierdzony(reset.data(), &QDialog::accepted);
    auto* ok = reset->findChild<QPushButton*>(QStringLiteral("pushButton"));
    auto* opis = reset->findChild<QLabel*>(QStringLiteral("label"));
    QTest::mouseClick(ok, Qt::LeftButton);
    auto sekunda = [&] { QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick")); };
    for (int proba = 1; proba <= 2; ++proba) {
        // The main window takes the request and sends the command.
        QVERIFY(przejmijReset(LosRamki::Zgubiona));
        for (int t = 1; t < 5; ++t) {
            sekunda();
            QCOMPARE(m_stan.zadanieResetu, quint8(0));
        }
        sekunda();
        QCOMPARE(m_stan.zadanieResetu, quint8(1));
        QCOMPARE(opis->text(), QStringLiteral("Moduł KVT-8000 resetowany..."));
        QVERIFY(!ok->isEnabled());
    }
    QVERIFY(przejmijReset(LosRamki::Zgubiona));
    for (int t = 0; t < 5; ++t)
        sekunda();
    QCOMPARE(m_stan.zadanieResetu, quint8(0));
    QCOMPARE(opis->text(), QStringLiteral("KVT-8000 nie potwierdził resetu."));
    QVERIFY(ok->isEnabled());
    QVERIFY(!reset->findChild<QTimer*>(QStringLiteral("zegar"))->isActive());
    QCOMPARE(zatwierdzony.count(), 0);

    // Ok again: this time the tester restarts after the repeated request.
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(przejmijReset(LosRamki::Zgubiona));
    for (int t = 0; t < 5; ++t)
        sekunda();
    QCOMPARE(m_stan.zadanieResetu, quint8(1));
    QVERIFY(przejmijReset(LosRamki::Odpowiedziana));
    sekunda();
    QCOMPARE(zatwierdzony.count(), 1);
}

// The reset command the engine dropped unwritten (it awaited the reply to
// another frame, as while an element that does not answer is read) is asked
// for again without counting as an attempt: the dialog says the tester did
// not confirm the reset only after three written attempts, or after six
// never written, and a restart after any of them ends it. The same holds
// for the reset the busy dialog offers for a busy tester.
void TestDialogiZajetosci::resetPorzucony_data()
{
    // What becomes of each reset command, in turn (losRamki).
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<bool>("zOknaZajetosci");
    // The seconds of the dialog before which the main window took a request.
    QTest::addColumn<QVector<int>>("kiedy");
    // The second at which the dialog ended its wait.
    QTest::addColumn<int>("koniec");
    QTest::addColumn<bool>("zresetowany");
    using K = QVector<int>;
    const K szesc{1, 6, 11, 16, 21, 26};
    QTest::newRow("kazda proba raz porzucona") << "PZPZPZ" << false << szesc << 30 << false;
    QTest::newRow("trzy porzucone, czwarty doszedl") << "PPPO" << false << K{1, 6, 11, 16} << 16 << true;
    QTest::newRow("nigdy nie zapisany") << "PPPPPPPPPP" << false << szesc << 30 << false;
    QTest::newRow("z okna zajetosci, kazda proba raz porzucona") << "PZPZPZ" << true << szesc << 30 << false;
    QTest::newRow("z okna zajetosci, trzy porzucone") << "PPPO" << true << K{1, 6, 11, 16} << 16 << true;
}

void TestDialogiZajetosci::resetPorzucony()
{
    QFETCH(QString, przebieg);
    QFETCH(bool, zOknaZajetosci);
    QFETCH(QVector<int>, kiedy);
    QFETCH(int, koniec);
    QFETCH(bool, zresetowany);
    QPointer<DialogReset> reset;
    std::unique_ptr<QSignalSpy> przerwany;
    if (zOknaZajetosci) {
        otworz(12);
        zglos(12);
        m_stan.testerZajety = 1;
        takt();
        przerwany = std::make_unique<QSignalSpy>(m_zajety.data(), &DialogZajety::rejected);
        QTest::mouseClick(przycisk(m_zajety, QDialogButtonBox::Abort), Qt::LeftButton);
        reset = m_zajety->findChild<DialogReset*>();
        QVERIFY(reset);
    } else {
        reset = new DialogReset;
        reset->ustawStanIModul(&m_stan, m_modul.get());
        reset->show();
    }
    reset->findChild<QTimer*>(QStringLiteral("zegar"))->setInterval(3600000);
    QSignalSpy zatwierdzony(reset.data(), &QDialog::accepted);
    auto* ok = reset->findChild<QPushButton*>(QStringLiteral("pushButton"));
    auto* opis = reset->findChild<QLabel*>(QStringLiteral("label"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVector<int> przejete;
    int zakonczone = -1;
    for (int t = 1; t <= 60 && zakonczone < 0; ++t) {
        if (m_stan.zadanieResetu) {
            przejete << t;
            QVERIFY(przejmijReset(losRamki(przebieg, przejete.size() - 1)));
        }
        QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
        if (zatwierdzony.count() > 0 || opis->text() == QStringLiteral("KVT-8000 nie potwierdził resetu."))
            zakonczone = t;
    }
    QCOMPARE(przejete, kiedy);
    QCOMPARE(zakonczone, koniec);
    QCOMPARE(zatwierdzony.count(), zresetowany ? 1 : 0);
    if (zresetowany) {
        QTRY_VERIFY(!reset);
        if (zOknaZajetosci) {
            QCOMPARE(przerwany->count(), 1);
            QTRY_VERIFY(!m_zajety);
        }
    } else {
        QVERIFY(ok->isEnabled());
        QVERIFY(!reset->findChild<QTimer*>(QStringLiteral("zegar"))->isActive());
        QCOMPARE(m_stan.zadanieResetu, quint8(0));
        if (zOknaZajetosci)
            QCOMPARE(przerwany->count(), 0);
    }
}

// The reset went out and was lost just before a way out began (the dialog,
// open before it, outlives the port dialog's): it is not asked for again
// while the way out has the line, however long that takes, and is once it
// is over; the restart that follows ends the dialog as usual.
void TestDialogiZajetosci::resetCzekaNaKoniecWyjscia()
{
    QPointer<DialogReset> reset = new DialogReset;
    reset->ustawStanIModul(&m_stan, m_modul.get());
    reset->show();
    reset->findChild<QTimer*>(QStringLiteral("zegar"))->setInterval(3600000);
    QSignalSpy zatwierdzony(reset.data(), &QDialog::accepted);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QVERIFY(przejmijReset(LosRamki::Zgubiona));
    m_stan.wyjscieTrwa = 1;
    for (int t = 1; t <= 30; ++t) {
        QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
        QVERIFY2(!m_stan.zadanieResetu, qPrintable(QString::number(t)));
    }
    m_stan.wyjscieTrwa = 0;
    for (int t = 1; t <= 5 && !m_stan.zadanieResetu; ++t)
        QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QVERIFY(przejmijReset(LosRamki::Odpowiedziana));
    QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
    QCOMPARE(zatwierdzony.count(), 1);
}

// A language switch while the dialog is open: the operation's name and what
// the dialog says after it come in the new words with the next tick.
void TestDialogiZajetosci::zmianaJezyka()
{
    otworz(2);
    m_stan.potwierdzenieOperacji = StanProgramu::Niepotwierdzona;
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Test ciągłości linii [L-,P-]  (niepotwierdzona)"));
    AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    takt();
    QCOMPARE(komorka(0, 0), QStringLiteral("Operation:"));
    QCOMPARE(komorka(0, 1), QStringLiteral("Line continuity test [L-,P-]  (not confirmed)"));
    en.zdejmij();
    takt();
    QCOMPARE(komorka(0, 1), QStringLiteral("Test ciągłości linii [L-,P-]  (niepotwierdzona)"));
}

QTEST_MAIN(TestDialogiZajetosci)
#include "test_dialogizajetosci.moc"
