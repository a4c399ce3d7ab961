// The program started while the tester is not plugged in, its port dialog
// closed with Escape: the link engine does not run, and every command a
// window flags stays flagged until a port is chosen. What a window gave up
// on meanwhile must not reach the tester then; and what a window waits for
// from the engine's timers (a ring clear) must not hold it until then.
//
// The running program, over a socat pair bound over /dev/ttyS0 once the
// tester is plugged in (needs socat and a mount namespace of the test's own).
// Each row starts a program of its own.

#include "app/mainwindow.h"

#include "app/liniawoknie.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/dialogreset.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "support/programnalaczu.h"
#include "windows/widgetstatus.h"
#include "windows/widgetwlacznasluch.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

namespace {

constexpr int rodzajKonfiguracjiLinii = 7;
constexpr int rodzajNasluchu = 11;
constexpr int rodzajResetu = 16;
constexpr int rodzajKasowania = 18;
constexpr int rodzajRozkazuDoLinii = 13;
constexpr int parametrWylaczenia = 11;
constexpr int parametrOdczytuTrybu = 8;

} // namespace

class TestBezPortu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void porzuconeNieWychodza_data();
    void porzuconeNieWychodza();
    void czyszczenieBezSilnika();

private:
    // The frame data of the current module's command of this kind (and
    // parameter), as they stand.
    QByteArray dane(int rodzaj, int parametr = -1) const;
    bool oflagowany(int rodzaj, int parametr = -1) const;

    ProgramNaLaczu m_program;
};

void TestBezPortu::cleanup()
{
    m_program.zatrzymaj();
}

QByteArray TestBezPortu::dane(int rodzaj, int parametr) const
{
    BlokadaSilnika blokada;
    const Funkcja* f = m_program.funkcja(rodzaj, parametr);
    if (!f)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(f->daneRamki()->bajty()), f->daneRamki()->dlugosc());
}

bool TestBezPortu::oflagowany(int rodzaj, int parametr) const
{
    BlokadaSilnika blokada;
    const Funkcja* f = m_program.funkcja(rodzaj, parametr);
    return f && f->daneRamki()->doWyslania();
}

// A command given up before the tester is plugged in: the window's own
// verdict (its attempts unanswered), the user's Cancel, or a "Kasuj" on a
// line with no alarm to clear. None of it reaches the tester once its port
// is chosen, however long after.
void TestBezPortu::porzuconeNieWychodza_data()
{
    QTest::addColumn<QString>("rozkaz");
    QTest::newRow("KONFIGURACJA LINII: Uruchom, niepotwierdzone") << "konfiguracja";
    QTest::newRow("Włącz nasłuch: Wyślij, niepotwierdzone") << "nasluch";
    QTest::newRow("Resetuj KVT-8000: niepotwierdzony, zamknięty") << "resetNiepotwierdzony";
    QTest::newRow("Resetuj KVT-8000: Anuluj") << "resetAnulowany";
    QTest::newRow("Resetuj KVT-8000: Anuluj zaraz po Ok") << "resetAnulowanyOdRazu";
    QTest::newRow("Kasuj przy liście bez alarmu") << "kasuj";
}

void TestBezPortu::porzuconeNieWychodza()
{
    QFETCH(QString, rozkaz);
    UstawieniaProgramu u = ustawieniaDomyslne();
    if (rozkaz == QLatin1String("nasluch")) {
        u.konfig_expert = 1;
        u.flagi.wlaczNasluch = 1;
    }
    QCOMPARE(m_program.uruchomBezTestera(u), QString());
    MainWindow* program = m_program.okno.get();

    // The data of the user's command, as flagged for the engine.
    QByteArray porzucony;
    if (rozkaz == QLatin1String("konfiguracja") || rozkaz == QLatin1String("nasluch")) {
        const bool konfiguracja = rozkaz == QLatin1String("konfiguracja");
        QWidget* okno = konfiguracja ? static_cast<QWidget*>(program->findChild<WidgetStatus*>())
                                     : program->findChild<WidgetWlaczNasluch*>();
        QVERIFY(okno && okno->isVisible());
        QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")), Qt::LeftButton);
        porzucony = dane(konfiguracja ? rodzajKonfiguracjiLinii : rodzajNasluchu);
        const QString niepotwierdzony =
            konfiguracja ? QStringLiteral("Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).")
                         : QStringLiteral("Tester nie potwierdził przełączenia nasłuchu (rozkaz wysłany dwa razy). "
                                          "Pola pokazują stan zgłoszony przez tester.");
        auto* komunikat = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
        QTRY_COMPARE_WITH_TIMEOUT(komunikat->text(), niepotwierdzony, 40000);
    } else if (rozkaz.startsWith(QLatin1String("reset"))) {
        program->findChild<QAction*>(QStringLiteral("actionReset_KVT_8000"))->trigger();
        auto* reset = czekajNaOkno<DialogReset>(program);
        QVERIFY(reset);
        QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        porzucony = dane(rodzajResetu);
        if (rozkaz == QLatin1String("resetNiepotwierdzony")) {
            QTRY_COMPARE_WITH_TIMEOUT(reset->findChild<QLabel*>(QStringLiteral("label"))->text(),
                                      QStringLiteral("KVT-8000 nie potwierdził resetu."), 45000);
        } else if (rozkaz == QLatin1String("resetAnulowany")) {
            // The main window has taken the request: the command is flagged.
            QTRY_VERIFY(oflagowany(rodzajResetu));
        }
        // The dialog is modal: the user closes it before going to the menu.
        QTest::mouseClick(reset->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QTRY_COMPARE(ileWidocznych<DialogReset>(program), 0);
    } else {
        auto* linia = program->findChild<WidgetLinia*>();
        QVERIFY(linia && linia->isVisible());
        QTest::mouseClick(linia->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        porzucony = dane(rodzajKasowania);
        QVERIFY(m_program.czekajOdswiezen(3));
    }
    QVERIFY(!porzucony.isEmpty());

    QCOMPARE(m_program.podlaczTester(), QString());
    // The engine takes every command still flagged as it starts, and writes
    // them one by one as the tester answers, a frame a transmit tick: a few
    // tenths of a second, some thirty refreshes within.
    QVERIFY(m_program.czekajOdswiezen(30));
    StronaTestera& s = m_program.strona();
    QVERIFY2(!s.dotarla(porzucony), qPrintable(QString::fromLatin1(porzucony.toHex(' ')) + QStringLiteral(" arrived; ")
                                               + s.opis()));
}

// "Bez odpytywania" in "Testy linii" asks for both rings to be cleared; with
// no port chosen the engine that clears them does not run, and nothing is
// queued to clear. The element test window's switch-off round, which waits
// for such a clear, still goes on: its " D2" flagged for the link that is
// not there, told to the user when it goes unanswered. And the mode page's
// reads, which wait for the round, go on after it.
void TestBezPortu::czyszczenieBezSilnika()
{
    QCOMPARE(m_program.uruchomBezTestera(ustawieniaDomyslne()), QString());
    MainWindow* program = m_program.okno.get();
    // A sounder on the line, as the last autoconfiguration reported it.
    const symulator::ElementSymulowany koj = elementNaLinii(0x12, 2);
    const QByteArray numer(reinterpret_cast<const char*>(koj.numer.data()), int(koj.numer.size()));
    podajLinie(program, {koj});
    auto* testy = program->findChild<WidgetTestyElementu*>();
    QVERIFY(testy && testy->isVisible());
    QVERIFY(wybierzElement(testy, numer, QStringLiteral("  1")));
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    sygnalizacja->click();

    auto* testyLinii = program->findChild<WidgetTesty*>();
    QVERIFY(testyLinii && testyLinii->isVisible());
    QTest::mouseClick(testyLinii->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);

    sygnalizacja->click();
    auto* strony = testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    QVERIFY(strony->isItemEnabled(1));
    strony->setCurrentIndex(1);

    const QByteArray wylaczenie = QByteArray::fromHex("3140c0") + numer + QByteArray::fromHex("d2");
    QTRY_VERIFY(oflagowany(rodzajRozkazuDoLinii, parametrWylaczenia)
                && dane(rodzajRozkazuDoLinii, parametrWylaczenia) == wylaczenie);
    auto* komunikat = testy->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->isVisible() && komunikat->text().contains(QStringLiteral("nie potwierdził wyłączenia")),
                             30000);
    QVERIFY(!oflagowany(rodzajRozkazuDoLinii, parametrWylaczenia));
    QTRY_VERIFY_WITH_TIMEOUT(oflagowany(rodzajRozkazuDoLinii, parametrOdczytuTrybu)
                                 && dane(rodzajRozkazuDoLinii, parametrOdczytuTrybu).mid(3, numer.size()) == numer,
                             5000);
}

LACZE_TEST_MAIN(TestBezPortu)

#include "test_bezportu.moc"
