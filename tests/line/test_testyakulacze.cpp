// The sounder test in the running program, against the simulated tester over
// a real serial link (a socat pair found through the program's own port
// dialog): an autoconfiguration fills the table, Start switches the first
// sounder on and its hardware fault opens the pop-up, "Następny" moves the
// signalling to the next sounder, Stop switches it off and hands the tester
// back to status polling. Then what a line that loses frames does to it: a
// sounder whose answers are lost is still switched off by Stop, one that never
// takes its switch-on is named and the test goes on, and a click on a row
// with no test running leaves the tester polling. Checked in the bytes that
// reach the tester; one program start and one autoconfiguration serve all.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogdodajfunkcje.h"
#include "line/widgettestyaku.h"
#include "link/typyelementow.h"
#include "support/angielski.h"
#include "support/programnalaczu.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

using symulator::ElementSymulowany;

namespace {

constexpr int rodzajAutokonfiguracji = 8;

ElementSymulowany element(symulator::NumerFabryczny numer)
{
    ElementSymulowany e;
    e.numer = numer;
    e.bajtyStanu = 2;
    return e;
}

QByteArray rozkaz(const char* numerIKod)
{
    return QByteArray::fromHex(QByteArray("3140c0") + numerIKod);
}

const QByteArray d1Cuv = rozkaz("5100b3000007d1");
const QByteArray d2Cuv = rozkaz("5100b3000007d2");
const QByteArray d1Koj = rozkaz("120014000102d1");
const QByteArray d2Koj = rozkaz("120014000102d2");
const QByteArray czerwonaKoj = rozkaz("12001400010282");
const QByteArray statusCuv = rozkaz("5100b300000780");
const QByteArray trybOdpytywania = QByteArray::fromHex("312309");
const QByteArray trybBezOdpytywania = QByteArray::fromHex("31230a");
const QByteArray autokonfiguracja = QByteArray::fromHex("31230801");

const QString kojMozeGrac = QStringLiteral("Sygnalizator 12 00 4Y 00 01 02 nie potwierdził wyłączenia i może nadal sygnalizować.");
const QString cuvNieWlaczony = QStringLiteral("Sygnalizator 51 00 ZD 00 00 07 nie potwierdził włączenia.");

symulator::SymulatorTestera::Test rozkazElementu(quint8 kod)
{
    return symulator::SymulatorTestera::rozkazElementu(kod);
}

constexpr int wierszCuv = 1;
constexpr int wierszKoj = 3;

} // namespace

class TestTestyAkuLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testSygnalizatorow();
    void klikniecieBezTestu();
    void stopBezOdpowiedzi_data();
    void stopBezOdpowiedzi();
    void niepotwierdzoneWlaczenie();
    void zapomnianeWylaczenie();
    void wypadniecieZTabeli();
    void nieaktualnyRaport();
    void spoznionaOdpowiedzInnego();
    void zmianaJezykaWTrakcieTestu();

private:
    // What the tester got from request `od` on and where the window stands, for a failure.
    QString opis(int od) const;
    // No test, the machine idle, polling requested and reported by the tester.
    bool spoczynek() const;
    QPushButton* przycisk(const char* nazwa) const;
    QLabel* komunikat() const;
    // The lines under the table, with plain spaces; none while it is hidden.
    QStringList linie() const;
    // Start on the KOJ, once its red indicator is commanded (so its switch-on confirmed).
    void wlaczKoj();
    // Stop: the sounder's " D2" reaches the tester, the sounder goes quiet
    // and the test comes to rest. *poStopie: the tester's request count at the click.
    void stopWylacza(const QByteArray& d2, int wiersz, int* poStopie = nullptr);
    // An autoconfiguration of the simulated tester's line as it is now; the table then has `wierszy` rows.
    void odczytajLinie(int wierszy);

    ProgramNaLaczu m_program;
    WidgetTestyAku* m_aku = nullptr;
};

QStringList TestTestyAkuLacze::linie() const
{
    if (!komunikat()->isVisible())
        return {};
    return komunikat()->text().replace(QChar::Nbsp, QLatin1Char(' ')).split(QLatin1Char('\n'));
}

void TestTestyAkuLacze::wlaczKoj()
{
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(0)), 15000);
    const int poStarcie = s.liczba();
    m_aku->biezacyWiersz = wierszKoj;
    przycisk("pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(czerwonaKoj, poStarcie), qPrintable(opis(poStarcie)), 15000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
}

void TestTestyAkuLacze::stopWylacza(const QByteArray& d2, int wiersz, int* poStopie)
{
    StronaTestera& s = m_program.strona();
    const int od = s.liczba();
    if (poStopie)
        *poStopie = od;
    przycisk("pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2, od), qPrintable(opis(od)), 15000);
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(od)), 20000);
    QVERIFY(!(s.sim.linia()[wiersz].stan1 & 0x80));
}

void TestTestyAkuLacze::odczytajLinie(int wierszy)
{
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    StronaTestera& s = m_program.strona();
    const int odczyt = m_program.powtarzajAzDotrze(autokonfiguracja, [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), wierszy, 15000);
}

void TestTestyAkuLacze::initTestCase()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoTestySygnalizatorow = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    // A detector, a CUV-8001 with a hardware fault, a VOM-7001 and a KOJ-8046AD.
    symulator::SymulatorTestera& sim = m_program.strona().sim;
    sim.ustawLinie({element({3, 0x12, 7, 0x34, 0x56, 0x78}), element({81, 0, 179, 0, 0, 7}),
                    element({64, 0, 12, 1, 2, 3}), element({18, 0, 20, 0, 1, 2})});
    sim.linia()[1].stan2 = 0x80;
    m_aku = m_program.okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    QVERIFY(m_aku->isVisible());

    // The element configuration window's autoconfiguration command, armed as
    // it arms it. With "Ustaw standardowe tryby pracy elementów" unticked it
    // ends in 01. Armed again only once an attempt is surely lost: a second
    // read arriving after Start would rebuild the table, and a rebuild puts
    // the step machine back to idle in the middle of a test.
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    StronaTestera& s = m_program.strona();
    const int odczyt = m_program.powtarzajAzDotrze(autokonfiguracja, [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), 4, 15000);
    QCOMPARE(widok->model()->index(1, 3).data().toString(), QStringLiteral("CUV-8001"));
    QCOMPARE(s.ile(autokonfiguracja), 1);
}

void TestTestyAkuLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QString TestTestyAkuLacze::opis(int od) const
{
    return QStringLiteral("krok %1, potwierdzenie %2, tryb %3/%4, %5")
        .arg(m_aku->krok)
        .arg(m_aku->stan->potwierdzenieCzyszczenia)
        .arg(m_aku->stan->trybAutomatyczny())
        .arg(m_program.strona().sim.tryb())
        .arg(m_program.strona().opis(od));
}

bool TestTestyAkuLacze::spoczynek() const
{
    return !m_aku->testUruchomiony && m_aku->krok == 0 && m_aku->stan->trybAutomatyczny() == 9
        && m_program.strona().sim.tryb() == 9;
}

QPushButton* TestTestyAkuLacze::przycisk(const char* nazwa) const
{
    return m_aku->findChild<QPushButton*>(QLatin1String(nazwa));
}

QLabel* TestTestyAkuLacze::komunikat() const
{
    return m_aku->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
}

void TestTestyAkuLacze::testSygnalizatorow()
{
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    auto* start = przycisk("pushButtonStart");
    auto* nastepny = przycisk("pushButtonNatepny");
    StronaTestera& s = m_program.strona();

    // Start: the first sounder's signalling on, then its status asked; its
    // fault comes back with it and the pop-up opens.
    // The window sends " D1" and " 80" again every 1.4 s until the element
    // answers, so a command dropped on a busy link only costs time.
    const int poStarcie = s.liczba();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d1Cuv, poStarcie), qPrintable(opis(poStarcie)), 15000);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(statusCuv, poStarcie), qPrintable(opis(poStarcie)), 15000);
    QVERIFY(s.sim.linia()[1].stan1 & 0x80);
    DialogDodajFunkcje* blad = czekajNaOkno<DialogDodajFunkcje>(m_aku, 15000);
    QVERIFY(blad);
    // The number as the table shows it.
    QCOMPARE(widok->model()->index(1, 4).data().toString(), QStringLiteral(" 51 00 ZD 00 00 07"));
    QVERIFY(blad->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))
                ->toPlainText()
                .startsWith(QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 ZD 00 00 07  (t:")));
    QCOMPARE(widok->model()->index(1, 6).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
             ikonaStanuLinii(3).pixmap(16).toImage());
    m_program.okno->resize(1400, 900);
    QTest::qWait(100);
    blad->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    // "Następny" once the watch is over: the CUV goes quiet first, then the
    // KOJ sounds and keeps its red indicator lit.
    QTRY_VERIFY_WITH_TIMEOUT(nastepny->isEnabled(), 15000);
    const int poNastepnym = s.liczba();
    nastepny->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(czerwonaKoj, poNastepnym), qPrintable(opis(poNastepnym)), 15000);
    const int wylaczenie = s.indeks(d2Cuv, poNastepnym);
    QVERIFY2(wylaczenie >= 0, qPrintable(opis(poNastepnym)));
    QVERIFY2(s.indeks(d1Koj, poNastepnym) > wylaczenie, qPrintable(opis(poNastepnym)));
    QVERIFY(!(s.sim.linia()[1].stan1 & 0x80));
    QVERIFY(s.sim.linia()[3].stan1 & 0x80);
    QCOMPARE(m_aku->stan->trybAutomatyczny(), 10);

    // Stop: the KOJ off, status polling requested again.
    const int poStopie = s.liczba();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, poStopie), qPrintable(opis(poStopie)), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_aku->stan->trybAutomatyczny(), 9, 15000);
    QVERIFY(!(s.sim.linia()[3].stan1 & 0x80));
    QVERIFY(!nastepny->isVisible());
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(poStopie)), 15000);
    QVERIFY(!komunikat()->isVisible());
    // The faulty sounder is not what the cases below are about.
    s.sim.linia()[1].stan2 = 0;
}

// A click on a sounder's row while no test runs selects nothing, so it must
// not take the tester out of status polling: nothing would bring it back.
void TestTestyAkuLacze::klikniecieBezTestu()
{
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(0)), 15000);
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    const int poKliknieciu = s.liczba();
    for (int wiersz : {wierszCuv, wierszKoj}) {
        const QRect r = widok->visualRect(widok->model()->index(wiersz, 4));
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The line panel would send the mode command within a refresh; the next
    // periodic status request is seconds later.
    QVERIFY(m_program.czekajNaWolneLacze());
    QVERIFY2(!s.dotarla(trybBezOdpytywania, poKliknieciu), qPrintable(opis(poKliknieciu)));
    QCOMPARE(s.sim.tryb(), quint8(9));
    QCOMPARE(m_aku->stan->trybAutomatyczny(), 9);
    QCOMPARE(m_aku->krok, 0);
}

// The sounder has switched on but its answers are lost, so the window keeps
// sending " D1" and the link waits out each lost answer. Stop must still get
// " D2" to the sounder, after its own ring clear, and hand the tester back
// to polling; when the switch-off is not confirmed either, the window says so.
void TestTestyAkuLacze::stopBezOdpowiedzi_data()
{
    QTest::addColumn<bool>("wylaczenieBezOdpowiedzi");
    QTest::newRow("odpowiedzi na D1 zgubione") << false;
    QTest::newRow("wszystkie odpowiedzi zgubione") << true;
}

void TestTestyAkuLacze::stopBezOdpowiedzi()
{
    QFETCH(bool, wylaczenieBezOdpowiedzi);
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(0)), 15000);
    s.sim.zgubOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD1), -1);
    if (wylaczenieBezOdpowiedzi)
        s.sim.zgubOdpowiedz(symulator::SymulatorTestera::rozkazElementu(0xD2), -1);

    const int poStarcie = s.liczba();
    m_aku->biezacyWiersz = wierszKoj;
    przycisk("pushButtonStart")->click();
    // Stopped right after a repetition: the link then waits for an answer
    // that never comes.
    QTRY_VERIFY2_WITH_TIMEOUT(s.ile(d1Koj, poStarcie) >= 2, qPrintable(opis(poStarcie)), 15000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
    int poStopie = 0;
    stopWylacza(d2Koj, wierszKoj, &poStopie);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!s.dotarla(d1Koj, s.indeks(d2Koj, poStopie)), qPrintable(opis(poStopie)));
    QCOMPARE(komunikat()->isVisible(), wylaczenieBezOdpowiedzi);
    if (wylaczenieBezOdpowiedzi)
        QVERIFY(komunikat()->text().replace(QChar::Nbsp, QLatin1Char(' ')).contains(QStringLiteral("nie potwierdził wyłączenia")));
    s.sim.usunZaklocenia();
}

// A sounder that never takes its switch-on: after a few attempts its row is
// marked, the window names it, and "Następny" moves on (switching it off
// first, in case it sounds after all).
void TestTestyAkuLacze::niepotwierdzoneWlaczenie()
{
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(0)), 15000);
    s.sim.zgubZadanie(symulator::SymulatorTestera::rozkazElementu(0xD1), -1);
    const int poStarcie = s.liczba();
    m_aku->biezacyWiersz = wierszKoj;
    przycisk("pushButtonStart")->click();
    // The sounder the case before left unconfirmed is switched off first
    // and, once it confirms, no longer named.
    QTRY_VERIFY2_WITH_TIMEOUT(linie() == QStringList{"Sygnalizator 12 00 4Y 00 01 02 nie potwierdził włączenia."},
                              qPrintable(opis(poStarcie)), 20000);
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    const QColor tlo = widok->model()->index(wierszKoj, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    QVERIFY(tlo != QColor(0xf0, 0xf0, 0xf0) && tlo != QColor(192, 192, 192));
    QVERIFY(s.sim.zgubione().size() >= 2);
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QTRY_VERIFY_WITH_TIMEOUT(przycisk("pushButtonNatepny")->isEnabled(), 1000);

    s.sim.usunZaklocenia();
    const int poNastepnym = s.liczba();
    przycisk("pushButtonNatepny")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(statusCuv, poNastepnym), qPrintable(opis(poNastepnym)), 15000);
    const int wylaczenie = s.indeks(d2Koj, poNastepnym);
    QVERIFY2(wylaczenie >= 0 && s.indeks(d1Cuv, poNastepnym) > wylaczenie, qPrintable(opis(poNastepnym)));
    QVERIFY(s.sim.linia()[wierszCuv].stan1 & 0x80);
    // The sounder that never confirmed stays named.
    QVERIFY(komunikat()->isVisible());

    stopWylacza(d2Cuv, wierszCuv);
}

// The bar of a lossy line: the KOJ sounds, "Następny" sends its " D2" and
// the line loses every one, then the CUV never confirms its " D1". The KOJ
// is still named beside the CUV, and once the line clears, Stop switches
// it off.
void TestTestyAkuLacze::zapomnianeWylaczenie()
{
    StronaTestera& s = m_program.strona();
    wlaczKoj();
    s.sim.zgubZadanie(rozkazElementu(0xD2), -1);
    s.sim.zgubZadanie(rozkazElementu(0xD1), -1);
    const int zgubionePrzed = s.sim.zgubione().size();
    const int poNastepnym = s.liczba();
    QTRY_VERIFY_WITH_TIMEOUT(przycisk("pushButtonNatepny")->isEnabled(), 5000);
    przycisk("pushButtonNatepny")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(linie().contains(kojMozeGrac), qPrintable(opis(poNastepnym)), 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(linie().contains(cuvNieWlaczony), qPrintable(opis(poNastepnym)), 20000);
    QCOMPARE(linie(), (QStringList{kojMozeGrac, cuvNieWlaczony}));
    QVERIFY(s.sim.zgubione().size() - zgubionePrzed >= 2);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);

    s.sim.usunZaklocenia();
    stopWylacza(d2Koj, wierszKoj);
    if (QTest::currentTestFailed())
        return;
    // What is left is the test's finding: the CUV did not sound.
    QCOMPARE(linie(), QStringList{cuvNieWlaczony});
}

// A new read of the line, without the sounding KOJ, rebuilds the table; the
// KOJ is still on the line all the same, and Stop sends it " D2". Missing
// from the program's lists, it is judged by its own report all the same:
// quiet, it is named nowhere.
void TestTestyAkuLacze::wypadniecieZTabeli()
{
    StronaTestera& s = m_program.strona();
    wlaczKoj();
    const QVector<ElementSymulowany> pelna = s.sim.linia();
    s.sim.ustawLinie(pelna.mid(0, wierszKoj));
    odczytajLinie(wierszKoj);
    s.sim.ustawLinie(pelna);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);

    stopWylacza(d2Koj, wierszKoj);
    QCOMPARE(linie(), QStringList{});
    odczytajLinie(wierszKoj + 1);
}

// The KOJ is selected again while it sounds: its " D2" is taken, but the
// answer comes late, after the " D2" that Stop sends later, which the line
// loses. That late "quiet" answers the earlier command, not Stop's: the KOJ,
// which sounds again since its new " D1", is named as one that may sound.
void TestTestyAkuLacze::nieaktualnyRaport()
{
    StronaTestera& s = m_program.strona();
    wlaczKoj();
    s.sim.wstrzymajOdpowiedz(rozkazElementu(0xD2));
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    const int poKliknieciu = s.liczba();
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, {},
                      widok->visualRect(widok->model()->index(wierszKoj, 4)).center());
    // Switched off by the first " D2", confirmed by a later one's answer,
    // switched on again, and its red indicator commanded.
    QTRY_VERIFY2_WITH_TIMEOUT(s.ile(d2Koj, poKliknieciu) >= 2 && s.dotarla(d1Koj, poKliknieciu)
                                  && s.dotarla(czerwonaKoj, s.indeks(d1Koj, poKliknieciu)),
                              qPrintable(opis(poKliknieciu)), 20000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);

    s.sim.zgubZadanie(rozkazElementu(0xD2), -1);
    const int zgubionePrzed = s.sim.zgubione().size();
    const int poStopie = s.liczba();
    przycisk("pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.sim.zgubione().size() > zgubionePrzed, qPrintable(opis(poStopie)), 15000);
    s.sim.zwolnijWstrzymane();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(poStopie)), 20000);
    QVERIFY(s.sim.linia()[wierszKoj].stan1 & 0x80);
    QCOMPARE(linie(), QStringList{kojMozeGrac});

    // Silenced on the spot, it says so itself.
    s.sim.usunZaklocenia();
    s.sim.ustawStanElementu(wierszKoj, 0x00);
    QTRY_COMPARE_WITH_TIMEOUT(linie(), QStringList{}, 5000);
}

// The KOJ sounds; "Następny" sends it " D2", which it obeys at once, but
// every answer is held back, so the KOJ is named as one that may sound, and
// the CUV is switched on and confirms. When the KOJ's answers come at last,
// the KOJ's own report shows it quiet: the KOJ leaves the list, the CUV,
// which has said nothing new, stays on it, and Stop switches it off.
void TestTestyAkuLacze::spoznionaOdpowiedzInnego()
{
    StronaTestera& s = m_program.strona();
    wlaczKoj();
    s.sim.wstrzymajOdpowiedz(rozkazElementu(0xD2), -1);
    QTRY_VERIFY_WITH_TIMEOUT(przycisk("pushButtonNatepny")->isEnabled(), 5000);
    const int poNastepnym = s.liczba();
    przycisk("pushButtonNatepny")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(linie() == QStringList{kojMozeGrac} && s.dotarla(statusCuv, poNastepnym),
                              qPrintable(opis(poNastepnym)), 20000);
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    QVERIFY(s.sim.linia()[wierszCuv].stan1 & 0x80);

    s.sim.usunZaklocenia();
    s.sim.zwolnijWstrzymane();
    QTRY_COMPARE_WITH_TIMEOUT(linie(), QStringList{}, 5000);
    stopWylacza(d2Cuv, wierszCuv);
}

// A language switch while the KOJ's switch-on is awaited (its answers lost):
// the window goes on sending " D1", tells in the new language that the
// sounder did not confirm, and "Poprzedni" moves on from the KOJ's row.
void TestTestyAkuLacze::zmianaJezykaWTrakcieTestu()
{
    StronaTestera& s = m_program.strona();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(0)), 15000);
    s.sim.zgubOdpowiedz(rozkazElementu(0xD1), -1);
    const int poStarcie = s.liczba();
    m_aku->biezacyWiersz = wierszKoj;
    przycisk("pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d1Koj, poStarcie), qPrintable(opis(poStarcie)), 15000);

    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    QTRY_COMPARE(przycisk("pushButtonPoprzedni")->text(), QStringLiteral("Previous"));
    const int poZmianie = s.liczba();
    QTRY_VERIFY2_WITH_TIMEOUT(linie() == QStringList{"Sounder 12 00 4Y 00 01 02 did not confirm switching on."},
                              qPrintable(opis(poStarcie)), 20000);
    QVERIFY2(s.dotarla(d1Koj, poZmianie), qPrintable(opis(poStarcie)));
    QCOMPARE(m_aku->biezacyWiersz, wierszKoj);

    s.sim.usunZaklocenia();
    const int poPoprzednim = s.liczba();
    QTRY_VERIFY_WITH_TIMEOUT(przycisk("pushButtonPoprzedni")->isEnabled(), 5000);
    przycisk("pushButtonPoprzedni")->click();
    QCOMPARE(m_aku->biezacyWiersz, wierszCuv);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d1Cuv, poPoprzednim), qPrintable(opis(poPoprzednim)), 15000);
    QVERIFY2(s.dotarla(d2Koj, poPoprzednim), qPrintable(opis(poPoprzednim)));
    QVERIFY(!(s.sim.linia()[wierszKoj].stan1 & 0x80));
    const int poStopie = s.liczba();
    przycisk("pushButtonStart")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(spoczynek(), qPrintable(opis(poStopie)), 20000);
}

LACZE_TEST_MAIN(TestTestyAkuLacze)

#include "test_testyakulacze.moc"
