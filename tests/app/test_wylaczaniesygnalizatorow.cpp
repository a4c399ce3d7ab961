// Before the link goes, what the windows switched on at the line is put
// back: the running program against the simulated tester over a real serial
// link, with the KOJ-8046AD sounding (switched on by the sounder test, or by
// the user in the element test window), or a GUZ-7001's output driven on by
// the element test window's output test, when the user ends the program
// (menu, the window's close as the window manager sends it, the installer's
// start), restarts it or opens the port dialog. Checked in the bytes that
// reach the tester: the command that puts the element back arrives before
// the port can go. A tester that stays silent, or a port that is closed,
// holds the user only briefly, and one warning names each element that may
// still be on and the window it belongs to. One program start for each
// case, so each starts from a fresh link.

#include "app/mainwindow.h"

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/liniasygnalizatorow.h"
#include "app/narzedzia.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/widgettestyaku.h"
#include "support/programnalaczu.h"
#include "support/uprawnienia.h"
#include "update/dialogweryfikacja.h"
#include "update/serwersftp.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using symulator::ElementSymulowany;

namespace {

constexpr int rodzajOperacji = 14;
constexpr int wierszGuz = 2;
constexpr int wierszCuv = 3;

const QByteArray d2Cuv = QByteArray::fromHex("3140c05100b3000007d2");
const QByteArray wyjsciaGuzPrzed = QByteArray::fromHex("3140c041001e000009a400");

const QString cuvMozeGrac = QStringLiteral("Sygnalizator 51 00 ZD 00 00 07 nie potwierdził wyłączenia i może nadal sygnalizować.");

// The longest the user may be held before the program goes on: the
// sounder's five attempts, and a little more for a slow machine.
constexpr int najdluzejMs = 12000;

} // namespace

class TestWylaczanieSygnalizatorow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zakonczenie();
    void zamkniecieOkna();
    void instalatorUruchomiony_data();
    void instalatorUruchomiony();
    void zmianaPortu();
    void restart();
    void testerMilczy_data();
    void testerMilczy();
    void piecProbPrzyZywymTesterze_data();
    void piecProbPrzyZywymTesterze();
    void zgubionaOdpowiedzNaPytanie();
    void urzadzenieZnikaPodczasWyjscia_data();
    void urzadzenieZnikaPodczasWyjscia();
    void odlaczonyTesterPrzedWyjsciem_data();
    void odlaczonyTesterPrzedWyjsciem();
    void portZamkniety();
    void drugaProsba_data();
    void drugaProsba();
    void koniecPodczasOstrzezenia();
    void aktualizacjaPodczasWyjscia_data();
    void aktualizacjaPodczasWyjscia();
    void sygnalizatorOknaElementu_data();
    void sygnalizatorOknaElementu();
    void utrataLacza();
    void wyjsciaOknaElementu_data();
    void wyjsciaOknaElementu();
    void dwaOkna();
    void powtorzoneWlaczenieNaLiscie();

private:
    QAction* akcja(const char* nazwa) const
    {
        return m_program.okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    }
    QString opis(int od) const { return m_program.strona().opis(od); }
    // The warning the program shows, once it is there; null when none came in `ms`.
    QMessageBox* ostrzezenie(int ms) const;
    // Whether no window of type T is open over `takty` of the program's own
    // refresh ticks: one that the program opens through a deferred call
    // shows within them, where a single look would miss it.
    template<class T>
    bool zadnegoOkna(int takty = 3) const;
    // Runs the event loop as the program does, until it is ended or `ms` pass: true when it was ended.
    // What the user does: a menu entry by its action's name, "zamkniecie"
    // (the window's close button) or "instalator" (the about box's update
    // check started the installer).
    void popros(const QString& droga);
    // The sounder test stopped (the KOJ switched off), the element test
    // window shown and the element with these number bytes chosen in it.
    WidgetTestyElementu* oknoElementu(const QByteArray& numer, const QString& krotki);
    // The KOJ switched on by the user in the element test window.
    WidgetTestyElementu* kojWOknieElementu();
    // The CUV switched on by the user in the element test window, beside the
    // sounder test's KOJ.
    WidgetTestyElementu* cuvWOknieElementu();
    // How often the program has written the command that gives the tester
    // polling back: counted as it goes to the port, before the tester's side
    // of the link has read it.
    int zapisanychOdpytywania() const;

    ProgramNaLaczu m_program;
    QPointer<WidgetTestyAku> m_aku;
};

void TestWylaczanieSygnalizatorow::init()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoTestySygnalizatorow = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    symulator::SymulatorTestera& sim = m_program.strona().sim;
    // A detector, a KOJ-8046AD, a GUZ-7001 with its outputs off and a CUV-8001.
    sim.ustawLinie({element({3, 0x12, 7, 0x34, 0x56, 0x78}), element({18, 0, 20, 0, 1, 2}),
                    element({65, 0, 30, 0, 0, 9}), element({81, 0, 179, 0, 0, 7})});
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    StronaTestera& s = m_program.strona();
    const int odczyt = m_program.powtarzajAzDotrze(autokonfiguracja, [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), 4, 15000);

    // The KOJ sounds, its red indicator commanded.
    const int poStarcie = s.liczba();
    m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(czerwonaKoj, poStarcie), qPrintable(opis(poStarcie)), 15000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
}

void TestWylaczanieSygnalizatorow::cleanup()
{
    m_program.zatrzymaj();
}

QMessageBox* TestWylaczanieSygnalizatorow::ostrzezenie(int ms) const
{
    return czekajNaOkno<QMessageBox>(m_program.okno.get(), ms);
}

int TestWylaczanieSygnalizatorow::zapisanychOdpytywania() const
{
    const Funkcja* f = m_program.funkcja(rodzajOperacji, StanProgramu::trybOdpytywania);
    return f ? f->daneRamki()->zapisane() : -1;
}

template<class T>
bool TestWylaczanieSygnalizatorow::zadnegoOkna(int takty) const
{
    auto otwarte = [this] {
        const QList<T*> okna = m_program.okno->findChildren<T*>();
        return std::any_of(okna.begin(), okna.end(), [](T* o) { return o->isVisible(); });
    };
    QSignalSpy odswiezenia(&m_program.okno->timerOdswiezania, &QTimer::timeout);
    (void)QTest::qWaitFor([&] { return otwarte() || odswiezenia.size() >= takty; }, takty * 1000);
    return !otwarte() && odswiezenia.size() >= takty;
}

void TestWylaczanieSygnalizatorow::popros(const QString& droga)
{
    if (droga == QLatin1String("zamkniecie")) {
        QVERIFY(!m_program.okno->close());
    } else if (droga == QLatin1String("instalator")) {
        akcja("actionInfo")->trigger();
        DialogInfo* info = czekajNaOkno<DialogInfo>(m_program.okno.get(), najdluzejMs);
        QVERIFY(info);
        QVERIFY(info->koniec());
        info->koniec()();
    } else {
        akcja(qPrintable(droga))->trigger();
    }
}

// "Zakończ": the program ends once the KOJ has confirmed its switch-off, and
// not before its " D2" went out.
void TestWylaczanieSygnalizatorow::zakonczenie()
{
    StronaTestera& s = m_program.strona();
    const int przed = s.liczba();
    QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
    QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(zadnegoOkna<QMessageBox>());
}

// The window's close button: the close waits for the switch-off, then goes through.
void TestWylaczanieSygnalizatorow::zamkniecieOkna()
{
    StronaTestera& s = m_program.strona();
    const int przed = s.liczba();
    QVERIFY(!m_program.okno->close());
    QVERIFY(m_program.okno->isVisible());
    QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(przed)), najdluzejMs);
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
}

// "Tak" in the update check the about box opened: the installer starts, and
// the program ends the way "Zakończ" ends it, the KOJ switched off first.
// The about box hands its update check this very way out. The installer's
// folder stays, also when the user closes the update dialog and the about
// box with Esc while the program waits for the KOJ (the buttons are off,
// Esc is not): the installer here waits until the program has gone and then
// runs itself again through "$0", as one that asks for a password does.
void TestWylaczanieSygnalizatorow::instalatorUruchomiony_data()
{
    QTest::addColumn<bool>("zamknijEsc");
    QTest::newRow("Tak") << false;
    QTest::newRow("Tak, Esc w obu oknach podczas wyłączania") << true;
}

void TestWylaczanieSygnalizatorow::instalatorUruchomiony()
{
    QFETCH(bool, zamknijEsc);
    SerwerSftp serwer;
    URUCHOM_SERWER_SFTP(serwer);
    QTemporaryDir tymczasowy;
    QVERIFY(tymczasowy.isValid());
    // Downloads go below the temporary location: into the test's own.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    const bool bylTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tymczasowy.path()));
    const auto przywroc = qScopeGuard([&] {
        if (bylTmpdir)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
    });
    const QString znacznik = tymczasowy.filePath(QStringLiteral("instalator uruchomiony"));
    const QString dalej = tymczasowy.filePath(QStringLiteral("program zakonczony"));
    const QString instalator = tymczasowy.filePath(QStringLiteral("korvoTester/korvoTester-setup_1.4.5.0.exe"));
    QVERIFY(QDir().mkpath(serwer.sciezka(QStringLiteral("aktualizacje"))));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/wersja.txt"), "1.4.5.0\n"));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.5.0.exe"),
                          "#!/bin/sh\n"
                          "if [ \"$1\" = ponownie ]; then echo uruchomiony > '" + znacznik.toUtf8() + "'; exit 0; fi\n"
                          "i=0\n"
                          "while [ ! -e '" + dalej.toUtf8() + "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                          "if [ -x \"$0\" ]; then exec \"$0\" ponownie; fi\n"
                          "echo \"brak $0\" > '" + znacznik.toUtf8() + "'\n"));

    StronaTestera& s = m_program.strona();
    if (zamknijEsc) {
        // The KOJ's answer held back: the wait lasts while the user closes.
        s.sim.wstrzymajOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD2), -1);
    }
    akcja("actionInfo")->trigger();
    QPointer<DialogInfo> info = czekajNaOkno<DialogInfo>(m_program.okno.get(), najdluzejMs);
    QVERIFY(info);
    info->findChild<QPushButton*>(QStringLiteral("pushButtonWer"))->click();
    auto* weryfikacja = info->findChild<DialogWeryfikacja*>();
    QVERIFY(weryfikacja);
    // Before the check's first tick: ask the local server, not the real one.
    weryfikacja->ustawSerwer(serwer.tabelaPolaczenia(serwer.sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/')),
                             serwer.port(), tymczasowy.filePath(QStringLiteral("known_hosts")));
    auto* tak = weryfikacja->findChild<QPushButton*>(QStringLiteral("pushButtonTak"));
    QTRY_VERIFY_WITH_TIMEOUT(tak->isVisible(), 30000);
    QVERIFY(QFileInfo::exists(instalator));

    const int przed = s.liczba();
    if (zamknijEsc) {
        QTest::mouseClick(tak, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed), qPrintable(opis(przed)), najdluzejMs);
        QVERIFY(!tak->isEnabled());
        QTest::keyClick(weryfikacja, Qt::Key_Escape);
        QVERIFY(!weryfikacja->isVisible());
        QTest::keyClick(info, Qt::Key_Escape);
        QTRY_VERIFY(!info);
        QVERIFY2(QFileInfo::exists(instalator), "the about box took the installer's folder");
        s.sim.usunZaklocenia();
        s.sim.zwolnijWstrzymane();
    } else {
        QTimer::singleShot(0, tak, [tak] { QTest::mouseClick(tak, Qt::LeftButton); });
    }
    QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(zadnegoOkna<QMessageBox>());
    // The program has gone (as far as it ever does here): the installer
    // goes on, from its folder.
    m_program.zatrzymaj();
    QVERIFY(QFileInfo::exists(instalator));
    QVERIFY(zapisz(dalej, "koniec\n"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(znacznik).size() > 0, 20000);
    QCOMPARE(wczytaj(znacznik), QByteArray("uruchomiony\n"));
}

// "Port szeregowy": the dialog that closes the port the moment another one
// is picked opens only after the KOJ's switch-off.
void TestWylaczanieSygnalizatorow::zmianaPortu()
{
    StronaTestera& s = m_program.strona();
    const int przed = s.liczba();
    akcja("actionDevices")->trigger();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), najdluzejMs);
    QVERIFY(porty);
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(zadnegoOkna<QMessageBox>());
    porty->reject();
    QVERIFY(m_program.okno->portLacza()->isOpen());
}

// "Restart programu" rebuilds every window and the port: the KOJ is
// switched off before.
void TestWylaczanieSygnalizatorow::restart()
{
    StronaTestera& s = m_program.strona();
    const int przed = s.liczba();
    akcja("actionReset_programu")->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(!m_aku, qPrintable(opis(przed)), najdluzejMs);
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
}

// A tester that has gone silent: each way out still tries the KOJ's
// switch-off and the polling command, holds the user only for a bounded
// time, then names the KOJ, and goes on once the user has read it.
void TestWylaczanieSygnalizatorow::testerMilczy_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("Zakończ") << QStringLiteral("actionZako_cz");
    QTest::newRow("Port szeregowy") << QStringLiteral("actionDevices");
    QTest::newRow("zamknięcie okna") << QStringLiteral("zamkniecie");
}

void TestWylaczanieSygnalizatorow::testerMilczy()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    s.sim.ustawMilczenie(true);
    const int przed = s.liczba();
    const int odpytywaniePrzed = zapisanychOdpytywania();
    QVERIFY(odpytywaniePrzed >= 0);
    QElapsedTimer zegar;
    zegar.start();
    popros(droga);
    QMessageBox* okno = ostrzezenie(najdluzejMs);
    QVERIFY2(okno, qPrintable(opis(przed)));
    QVERIFY(zegar.elapsed() < najdluzejMs);
    QCOMPARE(okno->text(), kojMozeGrac);
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    // Polling is given back before the warning: written by then, with no
    // reply awaited from a silent tester. It reaches the tester through the
    // pseudo-terminals a moment later (a loaded machine's socat may take a
    // while to pass it on).
    QVERIFY2(zapisanychOdpytywania() > odpytywaniePrzed, qPrintable(opis(przed)));
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("312309"), s.indeks(d2Koj, przed)), qPrintable(opis(przed)),
                              5000);
    QVERIFY(zadnegoOkna<DialogDevices>());
    // The window under the table names it too.
    QCOMPARE(m_aku->findChild<QLabel*>(QStringLiteral("labelKomunikat"))->text().replace(QChar::Nbsp, QLatin1Char(' ')),
             kojMozeGrac);
    if (droga == QLatin1String("actionZako_cz")) {
        QTimer::singleShot(0, okno, [okno] { okno->button(QMessageBox::Ok)->click(); });
        QVERIFY(petlaZakonczona(5000));
    } else if (droga == QLatin1String("zamkniecie")) {
        okno->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!m_program.okno->isVisible());
    } else {
        okno->button(QMessageBox::Ok)->click();
        DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get());
        QVERIFY(porty);
        porty->reject();
    }
}

// The KOJ's switch-off answers are lost four times, the fifth comes; the
// tester answers everything else. While the round awaits the KOJ the link
// carries nothing else, and the tester has nothing to say: that silence is
// the round's own, not the tester's. The way out (one step serves them
// all: a restart here, and the window's close) gives the KOJ its five
// attempts on the wire, sees it quiet, and tells the user nothing.
void TestWylaczanieSygnalizatorow::piecProbPrzyZywymTesterze_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("Restart programu") << QStringLiteral("actionReset_programu");
    QTest::newRow("zamknięcie okna") << QStringLiteral("zamkniecie");
}

void TestWylaczanieSygnalizatorow::piecProbPrzyZywymTesterze()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    s.sim.zgubOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD2), 4);
    const int przed = s.liczba();
    // Five attempts, each waiting out the link's reply time-out, with a
    // loaded machine's slack.
    constexpr int czasMs = 30000;
    popros(droga);
    if (droga == QLatin1String("zamkniecie"))
        QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(przed)), czasMs);
    else
        QTRY_VERIFY2_WITH_TIMEOUT(!m_aku, qPrintable(opis(przed)), czasMs);
    QCOMPARE(s.ile(d2Koj, przed), 5);
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(m_program.okno->wlaczone.pusty());
    QVERIFY(zadnegoOkna<QMessageBox>());
}

// A line that loses a frame now and then loses the answer to the way out's
// own question: the KOJ's first switch-off goes unanswered, and so does the
// question that follows. Asked again, the tester answers: it is not silent,
// and the CUV after the KOJ gets its five attempts (its answers lost four
// times), not one and a warning.
void TestWylaczanieSygnalizatorow::zgubionaOdpowiedzNaPytanie()
{
    StronaTestera& s = m_program.strona();
    QPointer<WidgetTestyElementu> testy = cuvWOknieElementu();
    QVERIFY2(testy, qPrintable(opis(0)));
    // Right after a periodic status request: the next one, held by the way
    // out, cannot take the lost answer meant for the question.
    QVERIFY(m_program.czekajNaWolneLacze());
    s.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(d2Koj), 1);
    s.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(QByteArray::fromHex("302100")), 1);
    s.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(d2Cuv), 4);
    const int przed = s.liczba();
    akcja("actionDevices")->trigger();
    // The KOJ's two attempts and two questions, the CUV's five attempts
    // each waiting out the link's reply time-out, and a loaded machine's
    // slack.
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), 45000);
    QVERIFY2(porty, qPrintable(opis(przed)));
    // The question asked again after its lost answer, before the KOJ's
    // second attempt.
    const int drugiePytanie = s.indeks(QByteArray::fromHex("302100"), s.indeks(QByteArray::fromHex("302100"), przed) + 1);
    QVERIFY2(drugiePytanie >= 0 && drugiePytanie < s.indeks(d2Koj, s.indeks(d2Koj, przed) + 1), qPrintable(opis(przed)));
    QCOMPARE(s.ile(d2Cuv, przed), 5);
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(!(s.sim.linia()[wierszCuv].stan1 & 0x80));
    QVERIFY(m_program.okno->wlaczone.pusty());
    QVERIFY(zadnegoOkna<QMessageBox>(1));
    porty->reject();
}

// The KOJ sounds from the element test window and the tester has fallen
// silent when the user leaves; a second later the serial device goes (the
// adapter pulled: the far end of the pair closes under the open port).
// Nothing can reach the tester any more, and nothing is awaited from it: the
// user is told at once what may still sound, as when the link was gone
// before the way out began, and the way out goes on once it is read.
void TestWylaczanieSygnalizatorow::urzadzenieZnikaPodczasWyjscia_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("zamknięcie okna") << QStringLiteral("zamkniecie");
    QTest::newRow("Restart programu") << QStringLiteral("actionReset_programu");
}

void TestWylaczanieSygnalizatorow::urzadzenieZnikaPodczasWyjscia()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    QPointer<WidgetTestyElementu> testy = kojWOknieElementu();
    QVERIFY2(testy, qPrintable(opis(0)));
    s.sim.ustawMilczenie(true);
    const int przed = s.liczba();
    QElapsedTimer odWyjscia;
    odWyjscia.start();
    popros(droga);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed), qPrintable(opis(przed)), 5000);
    QTest::qWait(int(qMax<qint64>(0, 1000 - odWyjscia.elapsed())));
    QVERIFY(m_program.okno->findChild<QLabel*>(QStringLiteral("labelWyjscie"))->isVisible());
    QVERIFY(m_program.lacze->odlacz());
    QElapsedTimer odAwarii;
    odAwarii.start();
    QMessageBox* okno = ostrzezenie(3000);
    QVERIFY2(okno, qPrintable(QStringLiteral("%1 ms since the way out").arg(odWyjscia.elapsed())));
    QVERIFY2(odAwarii.elapsed() < 3000, qPrintable(QString::number(odAwarii.elapsed())));
    QCOMPARE(okno->text(), kojMozeGrac);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Testy elementu"));
    okno->button(QMessageBox::Ok)->click();
    if (droga == QLatin1String("zamkniecie"))
        QTRY_VERIFY(!m_program.okno->isVisible());
    else
        QTRY_VERIFY(!testy);
}

// The cable pulled while the user's KOJ sounds (the tester answers
// nothing), a while before the user leaves: every status request since has
// gone unanswered, each holding the link for most of its period. The way
// out still writes the KOJ's " D2" (a tester that only lost its voice still
// hears it), and tells the user within the bound a silent tester is given,
// without waiting out the KOJ's five attempts.
void TestWylaczanieSygnalizatorow::odlaczonyTesterPrzedWyjsciem_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("zamknięcie okna") << QStringLiteral("zamkniecie");
    QTest::newRow("Restart programu") << QStringLiteral("actionReset_programu");
}

void TestWylaczanieSygnalizatorow::odlaczonyTesterPrzedWyjsciem()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    QPointer<WidgetTestyElementu> testy = kojWOknieElementu();
    QVERIFY2(testy, qPrintable(opis(0)));
    s.sim.ustawMilczenie(true);
    const int odlaczenie = s.liczba();
    // Two status requests unanswered: the link has counted the tester lost.
    QTRY_VERIFY_WITH_TIMEOUT(s.ile(QByteArray::fromHex("302100"), odlaczenie) >= 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(m_program.okno->stan.taktyBezRamki > 100, 10000);

    const int przed = s.liczba();
    QElapsedTimer zegar;
    zegar.start();
    if (droga == QLatin1String("zamkniecie")) {
        QCloseEvent zamkniecie;
        QCoreApplication::sendEvent(m_program.okno.get(), &zamkniecie);
        QVERIFY(!zamkniecie.isAccepted());
    } else {
        popros(droga);
    }
    QMessageBox* okno = ostrzezenie(najdluzejMs);
    QVERIFY2(okno, qPrintable(opis(przed)));
    // About 10 s an element at most; here one.
    QVERIFY2(zegar.elapsed() < 10000, qPrintable(QString::number(zegar.elapsed())));
    QCOMPARE(okno->text(), kojMozeGrac);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Testy elementu"));
    // Written just before the warning (the tester known silent, its reply
    // is not awaited): it may still be on its way through the pseudo-terminals.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed), qPrintable(opis(przed)), 5000);
    okno->button(QMessageBox::Ok)->click();
    if (droga == QLatin1String("zamkniecie"))
        QTRY_VERIFY(!m_program.okno->isVisible());
    else
        QTRY_VERIFY(!testy);
}

// The port is gone (closed after a failure, or the adapter pulled): nothing
// can reach the tester, so the user is told at once.
void TestWylaczanieSygnalizatorow::portZamkniety()
{
    m_program.okno->portLacza()->close();
    QElapsedTimer zegar;
    zegar.start();
    QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
    QMessageBox* okno = ostrzezenie(2000);
    QVERIFY(okno);
    QVERIFY(zegar.elapsed() < 2000);
    QCOMPARE(okno->text(), kojMozeGrac);
    QTimer::singleShot(0, okno, [okno] { okno->button(QMessageBox::Ok)->click(); });
    QVERIFY(petlaZakonczona(5000));
}

// A second way out asked for while the switch-off of the first is under
// way (the KOJ's answers held back, so the wait lasts). Only the end of the
// program is on offer then, and it is not lost: once the wait is over the
// program ends. A restart or the port dialog is not on offer (its menu
// entry is off, and taken from code it changes nothing): the first way out
// goes on to its own end. The about box, opened before, keeps its update
// check, whose installer ends the program the same way.
void TestWylaczanieSygnalizatorow::drugaProsba_data()
{
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QString>("druga");
    // "koniec", "restart" or "port": what comes once the wait is over.
    QTest::addColumn<QString>("wynik");
    QTest::newRow("Port szeregowy, potem Zakończ") << "actionDevices" << "actionZako_cz" << "koniec";
    QTest::newRow("Port szeregowy, potem zamknięcie okna") << "actionDevices" << "zamkniecie" << "koniec";
    QTest::newRow("Restart, potem Zakończ") << "actionReset_programu" << "actionZako_cz" << "koniec";
    QTest::newRow("Restart, potem instalator") << "actionReset_programu" << "instalator" << "koniec";
    QTest::newRow("Zakończ, potem restart") << "actionZako_cz" << "actionReset_programu" << "koniec";
    QTest::newRow("Zakończ, potem port szeregowy") << "actionZako_cz" << "actionDevices" << "koniec";
    QTest::newRow("Port szeregowy, potem restart") << "actionDevices" << "actionReset_programu" << "port";
    QTest::newRow("Restart, potem port szeregowy") << "actionReset_programu" << "actionDevices" << "restart";
}

void TestWylaczanieSygnalizatorow::drugaProsba()
{
    QFETCH(QString, pierwsza);
    QFETCH(QString, druga);
    QFETCH(QString, wynik);
    StronaTestera& s = m_program.strona();
    QPointer<DialogInfo> info;
    if (druga == QLatin1String("instalator")) {
        akcja("actionInfo")->trigger();
        info = czekajNaOkno<DialogInfo>(m_program.okno.get(), najdluzejMs);
        QVERIFY(info);
    }
    s.sim.wstrzymajOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD2), -1);
    const int przed = s.liczba();
    popros(pierwsza);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed), qPrintable(opis(przed)), najdluzejMs);
    if (druga == QLatin1String("instalator")) {
        QVERIFY(info && info->isEnabled());
        info->koniec()();
    } else {
        if (druga.startsWith(QLatin1String("action")))
            QCOMPARE(akcja(qPrintable(druga))->isEnabled(), druga == QLatin1String("actionZako_cz"));
        popros(druga);
    }
    if (QTest::currentTestFailed())
        return;
    // The KOJ's answers come: it is seen quiet and the wait is over.
    s.sim.usunZaklocenia();
    s.sim.zwolnijWstrzymane();
    if (wynik == QLatin1String("koniec")) {
        if (druga == QLatin1String("zamkniecie"))
            QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(przed)), najdluzejMs);
        else
            QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
        QVERIFY(m_aku);
        QVERIFY(zadnegoOkna<DialogDevices>());
    } else if (wynik == QLatin1String("restart")) {
        QTRY_VERIFY2_WITH_TIMEOUT(!m_aku, qPrintable(opis(przed)), najdluzejMs);
        QVERIFY(zadnegoOkna<DialogDevices>());
    } else {
        DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), najdluzejMs);
        QVERIFY2(porty, qPrintable(opis(przed)));
        QVERIFY(m_aku);
        porty->reject();
    }
    QVERIFY(zadnegoOkna<QMessageBox>());
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
}

// The tester silent: the restart's wait ends with the warning naming the
// KOJ, and while the user reads it the installer starts. The end is kept
// and comes once the warning is acknowledged; the restart does not.
void TestWylaczanieSygnalizatorow::koniecPodczasOstrzezenia()
{
    StronaTestera& s = m_program.strona();
    akcja("actionInfo")->trigger();
    DialogInfo* info = czekajNaOkno<DialogInfo>(m_program.okno.get(), najdluzejMs);
    QVERIFY(info);
    s.sim.ustawMilczenie(true);
    akcja("actionReset_programu")->trigger();
    QMessageBox* okno = ostrzezenie(najdluzejMs);
    QVERIFY(okno);
    QCOMPARE(okno->text(), kojMozeGrac);
    info->koniec()();
    QTimer::singleShot(0, okno, [okno] { okno->button(QMessageBox::Ok)->click(); });
    QVERIFY(petlaZakonczona(najdluzejMs));
    QVERIFY(m_aku);
}

// The about box is open while a way out waits for the KOJ (its answers
// held back). Its update check is not on offer: it would hold the event
// loop, and the switch-off with it, for a whole SFTP session, and once its
// installer has started a second check would replace the installer's file.
// The box stays open to read and close. A way out the program survives (the
// port dialog's) gives the check back; one after the installer's start does
// not.
void TestWylaczanieSygnalizatorow::aktualizacjaPodczasWyjscia_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("Port szeregowy") << QStringLiteral("actionDevices");
    QTest::newRow("instalator") << QStringLiteral("instalator");
}

void TestWylaczanieSygnalizatorow::aktualizacjaPodczasWyjscia()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    akcja("actionInfo")->trigger();
    QPointer<DialogInfo> info = czekajNaOkno<DialogInfo>(m_program.okno.get(), najdluzejMs);
    QVERIFY(info);
    auto* sprawdz = info->findChild<QPushButton*>(QStringLiteral("pushButtonWer"));
    QVERIFY(sprawdz && sprawdz->isEnabled());
    s.sim.wstrzymajOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD2), -1);
    const int przed = s.liczba();
    if (droga == QLatin1String("instalator"))
        info->koniec()();
    else
        popros(droga);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed), qPrintable(opis(przed)), najdluzejMs);
    QVERIFY(info->isEnabled());
    QVERIFY(!sprawdz->isEnabled());
    QTest::mouseClick(sprawdz, Qt::LeftButton);
    QVERIFY(zadnegoOkna<DialogWeryfikacja>());
    s.sim.usunZaklocenia();
    s.sim.zwolnijWstrzymane();
    if (droga == QLatin1String("instalator")) {
        QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
        QVERIFY(info && !sprawdz->isEnabled());
        return;
    }
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), najdluzejMs);
    QVERIFY2(porty, qPrintable(opis(przed)));
    QVERIFY(info && sprawdz->isEnabled());
    porty->reject();
}

WidgetTestyElementu* TestWylaczanieSygnalizatorow::oknoElementu(const QByteArray& numer, const QString& krotki)
{
    StronaTestera& s = m_program.strona();
    const int przed = s.liczba();
    m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"))->click();
    if (!QTest::qWaitFor([&] { return s.dotarla(d2Koj, przed) && !(s.sim.linia()[wierszKoj].stan1 & 0x80); },
                         najdluzejMs)) {
        qWarning().noquote() << opis(przed);
        return nullptr;
    }
    auto* testy = m_program.okno->findChild<WidgetTestyElementu*>();
    if (!testy || !testy->isVisible() || !wybierzElement(testy, numer, krotki))
        return nullptr;
    return testy;
}

WidgetTestyElementu* TestWylaczanieSygnalizatorow::cuvWOknieElementu()
{
    StronaTestera& s = m_program.strona();
    auto* testy = m_program.okno->findChild<WidgetTestyElementu*>();
    if (!testy || !wybierzElement(testy, QByteArray::fromHex("5100b3000007"), QStringLiteral("  4")))
        return nullptr;
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    if (!QTest::qWaitFor([&] { return sygnalizacja->isVisible(); }, 5000))
        return nullptr;
    sygnalizacja->click();
    if (!QTest::qWaitFor([&] { return s.sim.linia()[wierszCuv].stan1 & 0x80; }, 20000))
        return nullptr;
    return testy;
}

WidgetTestyElementu* TestWylaczanieSygnalizatorow::kojWOknieElementu()
{
    StronaTestera& s = m_program.strona();
    WidgetTestyElementu* testy = oknoElementu(QByteArray::fromHex("120014000102"), QStringLiteral("  2"));
    if (!testy)
        return nullptr;
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    if (!QTest::qWaitFor([&] { return sygnalizacja->isVisible(); }, 5000))
        return nullptr;
    sygnalizacja->click();
    if (!QTest::qWaitFor([&] { return s.sim.linia()[wierszKoj].stan1 & 0x80; }, 20000))
        return nullptr;
    return testy;
}

// The sounder test stopped, the KOJ switched on by the user in the element
// test window: every way out sends it " D2" first, and goes on once it
// confirmed. The window's close is sent as the window manager sends it; the
// " D2" has reached the tester by the time the window goes. A silent tester
// holds the user only briefly, then the warning names the KOJ and the window
// it belongs to. A switch-off the user clicked just before, whose one frame
// was lost, is not forgotten by the way out.
void TestWylaczanieSygnalizatorow::sygnalizatorOknaElementu_data()
{
    QTest::addColumn<QString>("droga");
    QTest::addColumn<bool>("milczy");
    QTest::addColumn<bool>("odznaczony");
    QTest::newRow("Zakończ") << "actionZako_cz" << false << false;
    QTest::newRow("Zakończ, tester milczy") << "actionZako_cz" << true << false;
    QTest::newRow("Zakończ tuż po odznaczeniu") << "actionZako_cz" << false << true;
    QTest::newRow("zamknięcie okna") << "zamkniecie" << false << false;
    QTest::newRow("zamknięcie okna, tester milczy") << "zamkniecie" << true << false;
    QTest::newRow("Restart programu") << "actionReset_programu" << false << false;
    QTest::newRow("Port szeregowy") << "actionDevices" << false << false;
    QTest::newRow("instalator") << "instalator" << false << false;
}

void TestWylaczanieSygnalizatorow::sygnalizatorOknaElementu()
{
    QFETCH(QString, droga);
    QFETCH(bool, milczy);
    QFETCH(bool, odznaczony);
    StronaTestera& s = m_program.strona();
    QPointer<WidgetTestyElementu> testy = kojWOknieElementu();
    QVERIFY2(testy, qPrintable(opis(0)));
    if (odznaczony) {
        // The user's own switch-off, its frame lost on the line.
        s.sim.zgubZadanie(symulator::SymulatorTestera::rozkazElementu(0xD2));
        const int przed = s.liczba();
        testy->findChild<QCheckBox*>(QStringLiteral("checkBox"))->click();
        QTRY_VERIFY2_WITH_TIMEOUT(s.sim.zgubione().size() > 0, qPrintable(opis(przed)), najdluzejMs);
        QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
    }

    if (milczy)
        s.sim.ustawMilczenie(true);
    const int przed = s.liczba();
    QElapsedTimer zegar;
    zegar.start();
    int d2PrzyZamknieciu = -1;
    StrazUkrycia straz;
    straz.przyUkryciu = [&] { d2PrzyZamknieciu = s.ile(d2Koj, przed); };
    m_program.okno->installEventFilter(&straz);
    if (droga == QLatin1String("zamkniecie")) {
        QCloseEvent zamkniecie;
        QCoreApplication::sendEvent(m_program.okno.get(), &zamkniecie);
        QVERIFY(!zamkniecie.isAccepted());
        QVERIFY(m_program.okno->isVisible());
    } else if (droga == QLatin1String("actionZako_cz") || droga == QLatin1String("instalator")) {
        QTimer::singleShot(0, this, [this, droga] { popros(droga); });
    } else {
        popros(droga);
    }
    if (milczy) {
        QMessageBox* okno = nullptr;
        QTimer::singleShot(0, this, [&] {
            okno = ostrzezenie(najdluzejMs);
            if (okno) {
                QCOMPARE(okno->text(), kojMozeGrac);
                QCOMPARE(okno->windowTitle(), QStringLiteral("Testy elementu"));
                okno->button(QMessageBox::Ok)->click();
            }
        });
        if (droga == QLatin1String("zamkniecie"))
            QTRY_VERIFY_WITH_TIMEOUT(okno, najdluzejMs);
    }
    if (droga == QLatin1String("zamkniecie")) {
        QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(przed)), najdluzejMs + 5000);
        if (!milczy)
            QVERIFY2(d2PrzyZamknieciu > 0, qPrintable(opis(przed)));
    } else if (droga == QLatin1String("actionZako_cz") || droga == QLatin1String("instalator")) {
        QVERIFY2(petlaZakonczona(najdluzejMs + 5000), qPrintable(opis(przed)));
    } else if (droga == QLatin1String("actionReset_programu")) {
        QTRY_VERIFY2_WITH_TIMEOUT(!testy, qPrintable(opis(przed)), najdluzejMs);
    } else {
        DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get(), najdluzejMs);
        QVERIFY(porty);
        porty->reject();
    }
    QVERIFY(zegar.elapsed() < najdluzejMs + 5000);
    if (milczy)
        return;
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(zadnegoOkna<QMessageBox>());
}

// The cable pulled while the KOJ sounds: "Port szeregowy" tells the user at
// once, and with the port back the next way out switches the KOJ off: the
// program has not forgotten it.
void TestWylaczanieSygnalizatorow::utrataLacza()
{
    StronaTestera& s = m_program.strona();
    QVERIFY2(kojWOknieElementu(), qPrintable(opis(0)));
    m_program.okno->portLacza()->close();
    QVERIFY(m_program.czekajOdswiezen(20));
    akcja("actionDevices")->trigger();
    QMessageBox* okno = ostrzezenie(2000);
    QVERIFY(okno);
    QCOMPARE(okno->text(), kojMozeGrac);
    // The user reads it while the cable is still out.
    QVERIFY(m_program.czekajOdswiezen(10));
    okno->button(QMessageBox::Ok)->click();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get());
    QVERIFY(porty);
    // The dialog opens the port the settings name: the same one, back.
    QVERIFY(m_program.okno->portLacza()->isOpen());
    porty->accept();
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int przed = s.liczba();
    QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
    QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
    QVERIFY2(s.dotarla(d2Koj, przed), qPrintable(opis(przed)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(zadnegoOkna<QMessageBox>());
}

// The output test of the element test window drove the GUZ-7001's first
// output on: the end of the program puts the outputs back where they were,
// and so does the window manager's close.
void TestWylaczanieSygnalizatorow::wyjsciaOknaElementu_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("Zakończ") << "actionZako_cz";
    QTest::newRow("zamknięcie okna") << "zamkniecie";
}

void TestWylaczanieSygnalizatorow::wyjsciaOknaElementu()
{
    QFETCH(QString, droga);
    StronaTestera& s = m_program.strona();
    WidgetTestyElementu* testy = oknoElementu(QByteArray::fromHex("41001e000009"), QStringLiteral("  3"));
    QVERIFY2(testy, qPrintable(opis(0)));
    testy->findChild<QToolBox*>(QStringLiteral("toolBox"))->setCurrentIndex(2);
    QSlider* suwak = nullptr;
    QTRY_VERIFY((suwak = testy->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak"))) && suwak->isEnabled());
    // The page has set its sliders from the element.
    QVERIFY(m_program.czekajOdswiezen(3));
    suwak->setValue(1);
    testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_5"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.linia()[wierszGuz].wyjscia, quint8(0x01), 20000);

    const int przed = s.liczba();
    if (droga == QLatin1String("zamkniecie")) {
        QCloseEvent zamkniecie;
        QCoreApplication::sendEvent(m_program.okno.get(), &zamkniecie);
        QVERIFY(!zamkniecie.isAccepted());
        QTRY_VERIFY2_WITH_TIMEOUT(!m_program.okno->isVisible(), qPrintable(opis(przed)), najdluzejMs);
    } else {
        QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
        QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(przed)));
    }
    QVERIFY2(s.dotarla(wyjsciaGuzPrzed, przed), qPrintable(opis(przed)));
    QCOMPARE(s.sim.linia()[wierszGuz].wyjscia, quint8(0x00));
    QVERIFY(zadnegoOkna<QMessageBox>());
}

// Both windows have a sounder on and the tester has gone silent: one
// warning, one line for each sounder, each naming its window.
void TestWylaczanieSygnalizatorow::dwaOkna()
{
    StronaTestera& s = m_program.strona();
    WidgetTestyElementu* testy = cuvWOknieElementu();
    QVERIFY2(testy, qPrintable(opis(0)));
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
    s.sim.ustawMilczenie(true);
    const int przed = s.liczba();
    akcja("actionDevices")->trigger();
    QMessageBox* okno = ostrzezenie(najdluzejMs * 2);
    QVERIFY(okno);
    // Each got its switch-off on the wire before the user was told; the
    // CUV's, written once the tester was known silent, only just before.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, przed) && s.dotarla(d2Cuv, przed), qPrintable(opis(przed)), 5000);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Test sygnalizatorów, Testy elementu"));
    QCOMPARE(okno->text(), QStringLiteral("Test sygnalizatorów: ") + kojMozeGrac + QStringLiteral("\n\n")
                               + QStringLiteral("Testy elementu: ") + cuvMozeGrac);
    // Each window names its own.
    QTRY_COMPARE(testy->findChild<QLabel*>(QStringLiteral("labelKomunikat"))->text(), cuvMozeGrac);
    QTRY_COMPARE(m_aku->findChild<QLabel*>(QStringLiteral("labelKomunikat"))->text().replace(QChar::Nbsp, QLatin1Char(' ')),
                 kojMozeGrac);
    okno->button(QMessageBox::Ok)->click();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_program.okno.get());
    QVERIFY(porty);
    porty->reject();
}

// The sounder test's switch-on of the CUV is lost on the line, twice;
// meanwhile the user switches the CUV off in the element test window, whose
// round sees it quiet and takes it off the record. The user's switch-off
// stands: the sounder test's switch-on goes no more, the CUV stays quiet
// while the window shows it off, and the end of the program has nothing to
// switch off.
void TestWylaczanieSygnalizatorow::powtorzoneWlaczenieNaLiscie()
{
    StronaTestera& s = m_program.strona();
    const QByteArray d1Cuv = QByteArray::fromHex("3140c05100b3000007d1");
    auto* testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(testy && wybierzElement(testy, QByteArray::fromHex("5100b3000007"), QStringLiteral("  4")));
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    s.sim.zgubZadanie(symulator::SymulatorTestera::poczatek(d1Cuv), 2);
    const int przed = s.liczba();
    m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonNatepny"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(!s.sim.zgubione().isEmpty(), qPrintable(opis(przed)), najdluzejMs);
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    // "Wyłączenie" chosen, then the box ticked: the switch-off goes out.
    testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWylaczSynalizacje"))->setChecked(true);
    sygnalizacja->click();
    const quint8 cuv[] = {81, 0x00, 179, 0x00, 0x00, 0x07};
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Cuv, przed), qPrintable(opis(przed)), najdluzejMs);
    const int poWylaczeniu = s.indeks(d2Cuv, przed);
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.okno->wlaczone.wpis(WlaczoneNaLinii::Rodzaj::Sygnalizacja, cuv), najdluzejMs);
    // Past the five attempts the switch-on had, a loaded machine's slack
    // included.
    QVERIFY(m_program.czekajOdswiezen(120));
    QVERIFY2(!s.dotarla(d1Cuv, poWylaczeniu), qPrintable(opis(poWylaczeniu)));
    QVERIFY(!(s.sim.linia()[wierszCuv].stan1 & 0x80));
    QVERIFY(m_program.okno->wlaczone.pusty());

    const int naKoniec = s.liczba();
    QTimer::singleShot(0, akcja("actionZako_cz"), &QAction::trigger);
    QVERIFY2(petlaZakonczona(najdluzejMs), qPrintable(opis(naKoniec)));
    QVERIFY2(!s.dotarla(d2Cuv, naKoniec), qPrintable(opis(naKoniec)));
    QVERIFY(!(s.sim.linia()[wierszCuv].stan1 & 0x80));
}

LACZE_TEST_MAIN(TestWylaczanieSygnalizatorow)

#include "test_wylaczaniesygnalizatorow.moc"
