// A way out of the link ("Restart programu", in one test the port dialog's)
// against the dialogs the user may have open: the running program against
// the simulated tester over a real serial link, with the sample line's
// sounder sounding under the sounder test, so that the way out's switch-off
// round has work to do.
// While the way out runs the user can start nothing but the end of the
// program, and sees what the program does. A file dialog opened before it
// runs its own event loop: the restart waits until the dialog is answered,
// the file written from the windows it was opened for, and only then
// deletes them. Dialogs of the main window that would outlive the restart
// (a reset dialog ticking on, the about box) go with it. Run under the
// sanitizers too, where a window or module used after the restart freed it
// ends the test.

#include "app/mainwindow.h"

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "line/dialogreset.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"
#include "windows/widgetkonfig.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

using symulator::SymulatorTestera;

namespace {

constexpr int rodzajAutokonfiguracji = 8;
// The sample line's sounder, its row in the simulated line.
const QByteArray d1Sygnalizatora = QByteArray::fromHex("3140c05100b3000007d1");
const QByteArray d2Sygnalizatora = QByteArray::fromHex("3140c05100b3000007d2");
constexpr int wierszSygnalizatora = 2;

const QString tekstWyjscia = QStringLiteral("Wyłączanie tego, co program włączył na linii...");
const QString tekstCzekania = QStringLiteral("Program czeka na zamknięcie otwartego okna dialogowego.");

} // namespace

class TestWyjscieZDialogami : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zapisOtwartyPrzedRestartem_data();
    void zapisOtwartyPrzedRestartem();
    void nicNowegoPodczasWyjscia();
    void resetPrzezRestart();
    void oknoInformacjiPrzezRestart();

private:
    StronaTestera& strona() const { return m_program.strona(); }
    QString opis(int od) const { return strona().opis(od); }
    // The menu's own action: a restart builds the menus anew, and the
    // actions it had before stay behind it among the window's children.
    QAction* akcja(const char* nazwa) const
    {
        const QList<QAction*> akcje = m_program.okno->findChildren<QAction*>(QString::fromLatin1(nazwa));
        return akcje.isEmpty() ? nullptr : akcje.last();
    }
    QLabel* etykietaWyjscia() const { return m_program.okno->findChild<QLabel*>(QStringLiteral("labelWyjscie")); }
    // The restart's round over: the sounder confirmed quiet, the tester
    // given polling back.
    bool rundaSkonczona(int od) const;
    // Through the new start-up's dialogs to the open port.
    void poRestarcie();

    mutable ProgramNaLaczu m_program;
    QPointer<WidgetTestyAku> m_aku;
};

void TestWyjscieZDialogami::init()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoTestySygnalizatorow = 1;
    u.flagi.oknoZasiegRAV = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    const int odczyt = m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"),
                                                   [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(opis(0)));
    auto* tabela = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    QTRY_COMPARE_WITH_TIMEOUT(tabela->model()->rowCount(), strona().sim.linia().size(), 15000);
    const int start = strona().liczba();
    m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(d1Sygnalizatora, start), qPrintable(opis(start)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(strona().sim.linia()[wierszSygnalizatora].stan1 & 0x80, 10000);
    QVERIFY(etykietaWyjscia()->isHidden());
}

void TestWyjscieZDialogami::cleanup()
{
    // A dialog a failed row left in its own event loop would hold the next.
    if (QWidget* modalny = QApplication::activeModalWidget())
        modalny->close();
    m_program.zatrzymaj();
}

bool TestWyjscieZDialogami::rundaSkonczona(int od) const
{
    return QTest::qWaitFor(
        [&] {
            return strona().dotarla(QByteArray::fromHex("312309"), od)
                && !(strona().sim.linia()[wierszSygnalizatora].stan1 & 0x80);
        },
        30000);
}

void TestWyjscieZDialogami::poRestarcie()
{
    const QString start = przejdzStartZPortem(m_program.okno.get());
    QVERIFY2(start.isEmpty(), qPrintable(start));
    QTRY_VERIFY(m_program.okno->findChild<WidgetTestyAku*>());
    QVERIFY(etykietaWyjscia()->isHidden());
    QVERIFY(akcja("actionReset_programu")->isEnabled());
}

// The file dialog of a window, or of the main window, opened before the
// restart; the restart asked while it is open, the sounder's first
// switch-off answer lost so that its round goes on a while. The round
// ends; the restart waits for the dialog, says so, and goes on once the
// user has saved: the file holds what the windows held, and the program
// runs on.
void TestWyjscieZDialogami::zapisOtwartyPrzedRestartem_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("wPliku");
    QTest::newRow("KOMUNIKATY TESTERA, Zapisz do pliku") << "konfig" << "komunikaty.txt" << QByteArray("plik: funkcje auto");
    QTest::newRow("Test zasięgu RAV-a, Zapisz") << "zasieg" << "zasieg.csv" << QByteArray("- nr ---");
    // The element file of the module the restart would replace: the
    // sounder's number is in it.
    QTest::newRow("Zapisz elementy") << "elementy" << "linia.kvt" << QByteArray("<s_nr>5100b3000007</s_nr>");
}

void TestWyjscieZDialogami::zapisOtwartyPrzedRestartem()
{
    QFETCH(QString, okno);
    QFETCH(QString, plik);
    QFETCH(QByteArray, wPliku);
    strona().sim.zgubOdpowiedz(SymulatorTestera::rozkazElementu(0xD2), 1);
    QPointer<QWidget> wlasciciel;
    QAbstractButton* przycisk = nullptr;
    if (okno == QLatin1String("konfig")) {
        wlasciciel = m_program.okno->findChild<WidgetKonfig*>();
        przycisk = wlasciciel->findChild<QPushButton*>(QStringLiteral("pushButtonZapisz"));
    } else if (okno == QLatin1String("zasieg")) {
        wlasciciel = m_program.okno->findChild<WidgetZasiegRAV*>();
        przycisk = wlasciciel->findChild<QPushButton*>(QStringLiteral("pushButtonZapisz"));
    } else {
        // The main window stays; what it writes is the module's.
        wlasciciel = m_aku;
    }
    QVERIFY(wlasciciel);
    const QString sciezka = QDir::current().absoluteFilePath(plik);
    const int przed = strona().liczba();

    bool zapisano = false;
    QTimer::singleShot(0, this, [&] {
        // In the dialog's own event loop from here on; whatever fails, the
        // dialog is answered so that the row ends.
        auto zamknij = qScopeGuard([] {
            if (QWidget* d = QApplication::activeModalWidget())
                d->close();
        });
        QFileDialog* dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }, 10000));
        akcja("actionReset_programu")->trigger();
        QVERIFY2(rundaSkonczona(przed), qPrintable(opis(przed)));
        // The first answer was lost: the switch-off went again.
        QVERIFY(strona().ile(d2Sygnalizatora, przed) >= 2);
        QVERIFY(m_program.czekajOdswiezen(10));
        // Nothing deleted under the dialog, and the user is told why the
        // program does not go on.
        QVERIFY(wlasciciel);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isEnabled());
        QCOMPARE(etykietaWyjscia()->text(), tekstCzekania);
        QVERIFY(etykietaWyjscia()->isVisible());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(plik);
        QAbstractButton* zapisz = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        QVERIFY(zapisz && zapisz->isEnabled());
        QTest::mouseClick(zapisz, Qt::LeftButton);
        zapisano = true;
    });
    if (przycisk)
        przycisk->click();
    else
        akcja("actionZapisz_elementy")->trigger();
    QVERIFY(zapisano);
    QTRY_VERIFY_WITH_TIMEOUT(!wlasciciel, 10000);
    QVERIFY(!m_aku);
    QFile zapisany(sciezka);
    QVERIFY(zapisany.open(QIODevice::ReadOnly));
    const QByteArray tresc = zapisany.readAll().toLower();
    QVERIFY2(tresc.contains(wPliku), tresc.left(300).constData());
    poRestarcie();
}

// While the round of the port dialog's way out runs (the sounder's answers
// held back): the menus offer nothing but "Zakończ", the windows take no
// click (a save button opens no dialog), the reset dialog opened before is
// greyed, and the window says what the program does. Taken from code, a
// restart's entry changes nothing either, though a restart asked for would
// outweigh the port dialog. Once over, the port dialog opens over the same
// windows, and with it closed everything is on offer again.
void TestWyjscieZDialogami::nicNowegoPodczasWyjscia()
{
    akcja("actionReset_KVT_8000")->trigger();
    QPointer<DialogReset> reset = czekajNaOkno<DialogReset>(m_program.okno.get());
    QVERIFY(reset);
    QVERIFY(reset->isEnabled());
    strona().sim.wstrzymajOdpowiedz(SymulatorTestera::rozkazElementu(0xD2), -1);
    const int przed = strona().liczba();
    akcja("actionDevices")->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(d2Sygnalizatora, przed), qPrintable(opis(przed)), 15000);

    for (const char* nazwa : {"actionReset_programu", "actionDevices", "actionInfo", "actionPomoc", "actionReset_KVT_8000",
                              "actionOd_wie_status", "actionWyb_r_jezyka", "actionOtw_rz_schemat", "actionZapisz_schemat",
                              "actionZapisz_elementy", "actionZapisz_elementy_txt", "actionTesty_linii"})
        QVERIFY2(!akcja(nazwa)->isEnabled(), nazwa);
    QVERIFY(akcja("actionZako_cz")->isEnabled());
    QVERIFY(etykietaWyjscia()->isVisible());
    QCOMPARE(etykietaWyjscia()->text(), tekstWyjscia);
    QVERIFY(reset && !reset->isEnabled());
    auto* zapisz = m_program.okno->findChild<WidgetKonfig*>()->findChild<QPushButton*>(QStringLiteral("pushButtonZapisz"));
    QVERIFY(!zapisz->isEnabled());
    QVERIFY(!m_aku->isEnabled());
    QTest::mouseClick(zapisz, Qt::LeftButton);
    QVERIFY(m_program.czekajOdswiezen(3));
    QVERIFY(!QApplication::activeModalWidget() || !qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
    // Disabled, it still triggers when called from code.
    akcja("actionReset_programu")->trigger();

    strona().sim.usunZaklocenia();
    strona().sim.zwolnijWstrzymane();
    QPointer<DialogDevices> porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), 15000);
    QVERIFY2(porty, qPrintable(opis(przed)));
    QVERIFY(m_aku);
    porty->reject();
    QVERIFY(etykietaWyjscia()->isHidden());
    QVERIFY(reset && reset->isEnabled());
    QVERIFY(akcja("actionReset_programu")->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());
    QVERIFY(m_program.okno->findChild<WidgetKonfig*>()->isEnabled());
}

// A reset confirmed before the restart, the tester's answers to it lost:
// the dialog ticks on, asking again. The restart deletes the module it asks
// through, and the dialog with it; the new program runs on. The lost answers
// to the reset (a request of the tester's own) do not make the way out take
// the tester for silent: its own question is answered, so the sounder, its
// first answer lost too, gets its second " D2", confirms it, and no warning
// holds the restart.
void TestWyjscieZDialogami::resetPrzezRestart()
{
    akcja("actionReset_KVT_8000")->trigger();
    QPointer<DialogReset> reset = czekajNaOkno<DialogReset>(m_program.okno.get());
    QVERIFY(reset);
    strona().sim.zgubOdpowiedz(SymulatorTestera::poczatek(QByteArray::fromHex("3190")), -1);
    strona().sim.zgubOdpowiedz(SymulatorTestera::rozkazElementu(0xD2), 1);
    const int przed = strona().liczba();
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(strona().dotarla(QByteArray::fromHex("3190"), przed), qPrintable(opis(przed)), 15000);
    akcja("actionReset_programu")->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(!m_aku, qPrintable(opis(przed)), 30000);
    QVERIFY2(strona().ile(d2Sygnalizatora, przed) == 2, qPrintable(opis(przed)));
    QVERIFY(!reset);
    poRestarcie();
    // The old dialog's ticks would come now, a second apart.
    QVERIFY(m_program.czekajOdswiezen(30));
    QVERIFY(m_program.okno->findChild<WidgetTestyAku*>());
}

// The about box open when the restart is asked (from code: the box keeps
// the menus from the user). It goes with the old start: the new start-up
// shows its own box, then the port dialog, as at any start.
void TestWyjscieZDialogami::oknoInformacjiPrzezRestart()
{
    akcja("actionInfo")->trigger();
    QPointer<DialogInfo> info = czekajNaOkno<DialogInfo>(m_program.okno.get());
    QVERIFY(info);
    akcja("actionReset_programu")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_aku, 30000);
    QVERIFY(!info);
    poRestarcie();
}

LACZE_TEST_MAIN(TestWyjscieZDialogami)

#include "test_wyjsciezdialogami.moc"
