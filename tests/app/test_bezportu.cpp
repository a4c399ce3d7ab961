// The program started while the tester is not plugged in, its port dialog
// closed with Escape: the link engine does not run, and every command a
// window flags stays flagged until a port is chosen. What a window gave up
// on meanwhile, or a repetition the user switched off, must not reach the
// tester then; and what a window waits for from the engine's timers (a ring
// clear) must not hold it until then.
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
#include "element/dialogtrybpracy.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetstatus.h"
#include "windows/widgetwlacznasluch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

namespace {

constexpr int rodzajKonfiguracjiLinii = 7;
constexpr int rodzajDeklaracji = 17;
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
    void wylaczonePowtarzanieNieWychodzi_data();
    void wylaczonePowtarzanieNieWychodzi();
    void zapisISygnalizacjaPorzucone();
    void czyszczenieBezSilnika();

private:
    // The frame data of the current module's command of this kind (and
    // parameter), as they stand.
    QByteArray dane(int rodzaj, int parametr = -1) const;
    bool oflagowany(int rodzaj, int parametr = -1) const;
    // Sets a period of `sekundy` in the period dialog "Ustaw" opened, OK.
    static void ustawOkres(QWidget* okno, const char* ustaw, int sekundy);
    // A sounder on the line, as the last autoconfiguration reported it,
    // chosen in "Testy elementu"; `numer` gets its factory number. Null when
    // the window is not shown or did not find it.
    WidgetTestyElementu* wybierzSygnalizator(QByteArray* numer) const;
    // For a failure message: the data, what became of them, and what the
    // tester got.
    static QString opis(const QByteArray& dane, const char* co, const StronaTestera& t);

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

WidgetTestyElementu* TestBezPortu::wybierzSygnalizator(QByteArray* numer) const
{
    MainWindow* program = m_program.okno.get();
    const symulator::ElementSymulowany koj = elementNaLinii(0x12, 2);
    *numer = QByteArray(reinterpret_cast<const char*>(koj.numer.data()), int(koj.numer.size()));
    podajLinie(program, {koj});
    auto* testy = program->findChild<WidgetTestyElementu*>();
    if (!testy || !testy->isVisible() || !wybierzElement(testy, *numer, QStringLiteral("  1")))
        return nullptr;
    return testy;
}

QString TestBezPortu::opis(const QByteArray& dane, const char* co, const StronaTestera& t)
{
    return QString::fromLatin1(dane.toHex(' ')) + QLatin1Char(' ') + QLatin1String(co) + QStringLiteral("; ")
           + t.opis();
}

void TestBezPortu::ustawOkres(QWidget* okno, const char* ustaw, int sekundy)
{
    QTest::mouseClick(okno->findChild<QPushButton*>(QLatin1String(ustaw)), Qt::LeftButton);
    auto* okres = czekajNaOkno<DialogCzasPowtorz>(okno);
    QVERIFY(okres);
    okres->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(sekundy);
    QTest::mouseClick(okres->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogCzasPowtorz>(okno), 0);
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
    QVERIFY2(!s.dotarla(porzucony), qPrintable(opis(porzucony, "arrived", s)));
}

// A repetition the user ticked, gave a period of 1 s and unticked, before
// the tester is plugged in: FUNKCJA RĘCZNA's "Powtarzaj" with a command of
// his own, WŁĄCZ NASŁUCH's "Powtarzaj funkcje", an LED's "Powtarzaj" in
// "Testy elementu". Unticked at once or after it fired a few times, nothing
// of it reaches the tester once its port is chosen; left ticked, it goes on,
// once when the engine starts and then on its period. (An LED's repetition
// ends with the element's work when the port dialog opens, ticked or not.)
void TestBezPortu::wylaczonePowtarzanieNieWychodzi_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<bool>("odznaczone");
    QTest::addColumn<bool>("odRazu");
    QTest::newRow("FUNKCJA RĘCZNA: odznaczone po kilku okresach") << "reczna" << true << false;
    QTest::newRow("FUNKCJA RĘCZNA: odznaczone od razu") << "reczna" << true << true;
    QTest::newRow("FUNKCJA RĘCZNA: zostawione") << "reczna" << false << false;
    QTest::newRow("WŁĄCZ NASŁUCH: odznaczone po kilku okresach") << "nasluch" << true << false;
    QTest::newRow("WŁĄCZ NASŁUCH: odznaczone od razu") << "nasluch" << true << true;
    QTest::newRow("WŁĄCZ NASŁUCH: zostawione") << "nasluch" << false << false;
    QTest::newRow("Testy elementu, dioda żółta: odznaczone po kilku okresach") << "dioda" << true << false;
    QTest::newRow("Testy elementu, dioda żółta: odznaczone od razu") << "dioda" << true << true;
}

void TestBezPortu::wylaczonePowtarzanieNieWychodzi()
{
    QFETCH(QString, okno);
    QFETCH(bool, odznaczone);
    QFETCH(bool, odRazu);
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    u.flagi.funkcjaReczna = 1;
    u.flagi.wlaczNasluch = 1;
    QCOMPARE(m_program.uruchomBezTestera(u), QString());
    MainWindow* program = m_program.okno.get();

    QWidget* widok = nullptr;
    QCheckBox* powtarzaj = nullptr;
    const char* ustaw = "pushButtonUstaw";
    QByteArray rozkaz;
    if (okno == QLatin1String("reczna")) {
        widok = program->findChild<WidgetFunkcja*>();
        QVERIFY(widok && widok->isVisible());
        auto* linia = widok->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy"));
        linia->setFocus();
        QTest::keyClicks(linia, QStringLiteral("31 24 55"));
        powtarzaj = widok->findChild<QCheckBox*>(QStringLiteral("checkBox"));
        ustaw = "pushButton";
        rozkaz = QByteArray::fromHex("312455");
    } else if (okno == QLatin1String("nasluch")) {
        widok = program->findChild<WidgetWlaczNasluch*>();
        QVERIFY(widok && widok->isVisible());
        powtarzaj = widok->findChild<QCheckBox*>(QStringLiteral("checkBox"));
        rozkaz = QByteArray::fromHex("3122000000");
    } else {
        QByteArray numer;
        widok = wybierzSygnalizator(&numer);
        QVERIFY(widok);
        auto* strony = widok->findChild<QToolBox*>(QStringLiteral("toolBox"));
        QTRY_VERIFY(strony->isItemEnabled(3));
        strony->setCurrentIndex(3);
        powtarzaj = widok->findChild<QCheckBox*>(QStringLiteral("checkBoxPf_1"));
        ustaw = "pushButtonUstaw_1";
        rozkaz = QByteArray::fromHex("3140c0") + numer + QByteArray::fromHex("83");
    }
    QTRY_VERIFY(powtarzaj->isVisible());
    // FUNKCJA RĘCZNA takes its period before the tick, the others once
    // ticked ("Ustaw" waits for the tick there).
    if (okno == QLatin1String("reczna"))
        ustawOkres(widok, ustaw, 1);
    QTest::mouseClick(powtarzaj, Qt::LeftButton, {}, QPoint(powtarzaj->width() - 8, powtarzaj->height() / 2));
    QVERIFY(powtarzaj->isChecked());
    if (okno != QLatin1String("reczna"))
        ustawOkres(widok, ustaw, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!rozkaz.isEmpty());
    if (!odRazu)
        QVERIFY(m_program.czekajOdswiezen(35));
    if (odznaczone) {
        QTest::mouseClick(powtarzaj, Qt::LeftButton, {}, QPoint(powtarzaj->width() - 8, powtarzaj->height() / 2));
        QVERIFY(!powtarzaj->isChecked());
        QVERIFY(m_program.czekajOdswiezen(3));
    }

    QCOMPARE(m_program.podlaczTester(), QString());
    QVERIFY(m_program.czekajOdswiezen(30));
    StronaTestera& t = m_program.strona();
    if (odznaczone)
        QVERIFY2(!t.dotarla(rozkaz), qPrintable(opis(rozkaz, "arrived", t)));
    else
        QVERIFY2(t.dotarla(rozkaz), qPrintable(opis(rozkaz, "never came", t)));
}

// "Testy elementu" with the tester unplugged: a sounder's mode write started
// with "Konfiguruj" and its wait dialog cancelled, then its acoustic
// signalling switched on and off, and its switch-off round given up. Once
// the port is chosen, nothing of it reaches the tester: neither the
// declaration nor a channel record, the status read the closing asked, the
// " D1" or the " D2".
void TestBezPortu::zapisISygnalizacjaPorzucone()
{
    QCOMPARE(m_program.uruchomBezTestera(ustawieniaDomyslne()), QString());
    QByteArray numer;
    auto* testy = wybierzSygnalizator(&numer);
    QVERIFY(testy);
    auto* strony = testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    QTRY_VERIFY(strony->isItemEnabled(1));
    strony->setCurrentIndex(1);
    auto* konfiguruj = testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_3"));
    QTRY_VERIFY(konfiguruj->isVisible() && konfiguruj->isEnabled());
    QTest::mouseClick(konfiguruj, Qt::LeftButton);
    auto* zapis = czekajNaOkno<DialogTrybPracy>(testy);
    QVERIFY(zapis);
    // The declaration flagged once the page's next step comes, then given a
    // few seconds before the user gives up.
    QTRY_VERIFY_WITH_TIMEOUT(oflagowany(rodzajDeklaracji), 10000);
    QVERIFY(m_program.czekajOdswiezen(20));
    QTest::mouseClick(zapis->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogTrybPracy>(testy), 0);

    strony->setCurrentIndex(0);
    auto* sygnalizacja = testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    sygnalizacja->click();
    QVERIFY(m_program.czekajOdswiezen(5));
    sygnalizacja->click();
    auto* komunikat = testy->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->isVisible() && komunikat->text().contains(QStringLiteral("nie potwierdził wyłączenia")),
                             30000);

    QCOMPARE(m_program.podlaczTester(), QString());
    QVERIFY(m_program.czekajOdswiezen(30));
    StronaTestera& t = m_program.strona();
    const QByteArray doElementu = QByteArray::fromHex("3140c0") + numer;
    for (const QByteArray& r : {doElementu + QByteArray::fromHex("d1"), doElementu + QByteArray::fromHex("d2"),
                                doElementu + QByteArray::fromHex("80")})
        QVERIFY2(!t.dotarla(r), qPrintable(opis(r, "arrived", t)));
    for (const symulator::RamkaSymulatora& r : t.sim.odebrane()) {
        const bool zapisTrybu = r.dane.startsWith(QByteArray::fromHex("3128"))
                                || (r.dane.startsWith(doElementu) && r.dane.size() > doElementu.size()
                                    && quint8(r.dane.at(doElementu.size())) == 0x87);
        QVERIFY2(!zapisTrybu, qPrintable(opis(r.dane, "arrived", t)));
    }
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
    QByteArray numer;
    auto* testy = wybierzSygnalizator(&numer);
    QVERIFY(testy);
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
