// The element test window ends what it started, in the running program
// against the simulated tester over a real serial link (a socat pair found
// through the program's own port dialog), judged by the frames that reach
// the tester: closing the window (its ✕ and the Okna menu) on "Tryb pracy"
// puts the tester back to polling the line and leaves the element alone;
// choosing another element stops the previous one's LED repeat and switches
// off the sounder the user switched on, without switching on the next one;
// the mode page reads the channels of the element shown and takes a mode
// answer only from it; an element not on the line shows the mode it
// answered; an output test ends only on the answer to its own command.
//
// One program runs through the rows in order: the first two before any
// autoconfiguration, when no element is on the program's line list.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "element/dialogtestwyjsc.h"
#include "element/widgettestyelementu.h"
#include "line/widgettesty.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "support/programnalaczu.h"
#include "wyborelementu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

namespace {

using symulator::NumerFabryczny;
using symulator::SymulatorTestera;

QByteArray bajtyNumeru(const NumerFabryczny& n)
{
    return QByteArray(reinterpret_cast<const char*>(n.data()), int(n.size()));
}

// The line of the simulated tester: its sample line with a second detector
// of the same type and a second sounder.
const NumerFabryczny czujkaA = {3, 0x12, 7, 0x34, 0x56, 0x78};
const NumerFabryczny vom8044 = {70, 0x01, 50, 0x00, 0x10, 0x02};
const NumerFabryczny sygnalizatorA = {81, 0x00, 179, 0x00, 0x00, 0x07};
const NumerFabryczny czujkaB = {3, 0x12, 7, 0x34, 0x56, 0x79};
const NumerFabryczny sygnalizatorC = {82, 0x00, 179, 0x00, 0x00, 0x08};
constexpr int indeksSygnalizatoraA = 2;
constexpr int indeksCzujkiB = 5;
constexpr int indeksSygnalizatoraC = 6;

enum Strona { StronaStanu = 0, StronaTrybu = 1, StronaWeWy = 2, StronaDiodyZoltej = 3 };

} // namespace

class TestKonczenieElementu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Before any autoconfiguration: elements not on the program's list.
    void trybElementuSpozaLinii();
    void odczytTrybuInnegoElementu();
    // On the line.
    void kanalyNastepnegoElementu();
    void zamkniecieNaStronieTrybu_data();
    void zamkniecieNaStronieTrybu();
    void wyborStronyZachowujeBrakOdpytywania();
    void powtarzanieDiody();
    void sygnalizacjaSygnalizatorow();
    void testWyjscKonczyWlasnaOdpowiedz();

private:
    SymulatorTestera& tester() const { return m_program.strona().sim; }
    // Element commands to `numer` with command byte `rozkaz` (any when 0)
    // that reached the tester from frame `od` on.
    int rozkazy(const NumerFabryczny& numer, quint8 rozkaz = 0, int od = 0) const;
    // Those that reached it at least `poMs` after the moment `od` (the
    // tester's clock).
    int rozkazyPo(const NumerFabryczny& numer, qint64 od, qint64 poMs) const;
    // The indexes of the mode-read channels asked of a multi-channel module since `od`.
    QSet<int> kanalyOdczytu(const NumerFabryczny& numer, int od) const;
    bool wybierz(const NumerFabryczny& numer, const QString& krotki) const;
    bool trybTestera(int tryb, int ms = 30000) const;
    void pokazOkno(bool widoczne);
    QAction* akcjaOkna() const;
    StanProgramu* stan() const;

    mutable ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
    QToolBox* m_strony = nullptr;
};

void TestKonczenieElementu::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(m_testy);
    m_strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    QVERIFY(m_strony);
    symulator::ElementSymulowany b;
    b.numer = czujkaB;
    b.tryb[0] = 0x33;
    symulator::ElementSymulowany c;
    c.numer = sygnalizatorC;
    c.tryb[0] = 0x06;
    c.bajtyStanu = 2;
    QVector<symulator::ElementSymulowany> linia = SymulatorTestera::liniaPrzykladowa();
    QCOMPARE(bajtyNumeru(linia.at(indeksSygnalizatoraA).numer), bajtyNumeru(sygnalizatorA));
    linia << b << c;
    tester().ustawLinie(linia);
}

void TestKonczenieElementu::cleanupTestCase()
{
    m_program.zatrzymaj();
}

int TestKonczenieElementu::rozkazy(const NumerFabryczny& numer, quint8 rozkaz, int od) const
{
    const QByteArray poczatek = QByteArray::fromHex("3140c0") + bajtyNumeru(numer);
    const auto& ramki = tester().odebrane();
    int n = 0;
    for (int i = qMax(0, od); i < ramki.size(); ++i) {
        const QByteArray& d = ramki.at(i).dane;
        if (d.size() >= 10 && d.startsWith(poczatek) && (rozkaz == 0 || quint8(d.at(9)) == rozkaz))
            ++n;
    }
    return n;
}

int TestKonczenieElementu::rozkazyPo(const NumerFabryczny& numer, qint64 od, qint64 poMs) const
{
    const StronaTestera& strona = m_program.strona();
    const QByteArray poczatek = QByteArray::fromHex("3140c0") + bajtyNumeru(numer);
    const auto& ramki = tester().odebrane();
    int n = 0;
    for (int i = ramki.size() - 1; i >= 0 && strona.czasZadania(i) >= od + poMs; --i) {
        if (ramki.at(i).dane.startsWith(poczatek))
            ++n;
    }
    return n;
}

QSet<int> TestKonczenieElementu::kanalyOdczytu(const NumerFabryczny& numer, int od) const
{
    const QByteArray odczyt = QByteArray::fromHex("3140c0") + bajtyNumeru(numer) + char(0x88);
    QSet<int> kanaly;
    const auto& ramki = tester().odebrane();
    for (int i = od; i < ramki.size(); ++i) {
        const QByteArray& d = ramki.at(i).dane;
        if (d.startsWith(odczyt) && d.size() > odczyt.size())
            kanaly << quint8(d.at(odczyt.size()));
    }
    return kanaly;
}

bool TestKonczenieElementu::wybierz(const NumerFabryczny& numer, const QString& krotki) const
{
    return wybierzElement(m_testy, bajtyNumeru(numer), krotki);
}

bool TestKonczenieElementu::trybTestera(int tryb, int ms) const
{
    return QTest::qWaitFor([&] { return tester().tryb() == tryb; }, ms);
}

StanProgramu* TestKonczenieElementu::stan() const
{
    return m_testy->stanProgramu;
}

QAction* TestKonczenieElementu::akcjaOkna() const
{
    return m_program.okno->findChild<QAction*>(QStringLiteral("actionTestyElementu"));
}

// As the user does it: the window's entry of the Okna menu.
void TestKonczenieElementu::pokazOkno(bool widoczne)
{
    QAction* a = akcjaOkna();
    QVERIFY(a);
    if (a->isChecked() != widoczne)
        a->trigger();
    QTRY_COMPARE(m_testy->isVisible(), widoczne);
}

void TestKonczenieElementu::trybElementuSpozaLinii()
{
    // The detector's mode read goes unanswered at first: "-" stands for
    // the mode it has not reported, not a mode of 00.
    const QByteArray odczyt = QByteArray::fromHex("3140c0") + bajtyNumeru(czujkaA) + char(0x88);
    tester().zgubOdpowiedz(SymulatorTestera::poczatek(odczyt), -1);
    QVERIFY(wybierz(czujkaA, QStringLiteral("  0")));
    const int od = tester().odebrane().size();
    m_strony->setCurrentIndex(StronaTrybu);
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaA, 0x88, od) > 0, 20000);
    QTRY_VERIFY(m_testy->labelAktualnyTryb);
    QTRY_COMPARE(m_testy->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (-)"));
    // Then the element answers: its own mode byte.
    tester().usunZaklocenia();
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (21)"), 20000);
}

void TestKonczenieElementu::odczytTrybuInnegoElementu()
{
    // A's read answer is held back; B, of the same type, is chosen and its
    // first read's answer lost. A's answer then comes, late: it is not B's.
    const QByteArray odczytA = QByteArray::fromHex("3140c0") + bajtyNumeru(czujkaA) + char(0x88);
    const QByteArray odczytB = QByteArray::fromHex("3140c0") + bajtyNumeru(czujkaB) + char(0x88);
    QCOMPARE(m_strony->currentIndex(), int(StronaTrybu));
    tester().wstrzymajOdpowiedz(SymulatorTestera::poczatek(odczytA));
    int od = tester().odebrane().size();
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaA, 0x88, od) > 0, 20000);
    tester().zgubOdpowiedz(SymulatorTestera::poczatek(odczytB));
    od = tester().odebrane().size();
    QVERIFY(wybierz(czujkaB, QStringLiteral("  0")));
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaB, 0x88, od) > 0, 20000);
    const int poOdczycie = tester().odebrane().size();
    tester().zwolnijWstrzymane();
    // B's read waits for its own answer (5 s) before it is asked again.
    QVERIFY(m_program.czekajOdswiezen(30));
    QCOMPARE(rozkazy(czujkaB, 0x88, poOdczycie), 0);
    // And B shows B's mode, once it answers.
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (33)"), 20000);
    tester().usunZaklocenia();
}

void TestKonczenieElementu::kanalyNastepnegoElementu()
{
    zglosAutokonfiguracje(tester());
    QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    m_strony->setCurrentIndex(StronaTrybu);
    QVERIFY(trybTestera(10));
    // The one-channel detector, then the four-channel VOM-8044 on the same
    // page: its read-back covers its four channels, and shows what the
    // element holds now, not what the autoconfiguration read.
    tester().linia()[1].tryb[9 * 3 + 2] = 0x21;
    const int od = tester().odebrane().size();
    QVERIFY(wybierz(vom8044, QStringLiteral("  2")));
    QTRY_VERIFY_WITH_TIMEOUT(kanalyOdczytu(vom8044, od).contains(3), 30000);
    QCOMPARE(kanalyOdczytu(vom8044, od), (QSet<int>{0, 1, 2, 3}));
    QTRY_VERIFY(m_testy->labelAktualnyTrybWyj[3]);
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTrybWyj[3]->text(),
                              QStringLiteral("Aktualny tryb pracy (21 5e 5f 60 61 62 63)"), 10000);
}

void TestKonczenieElementu::zamkniecieNaStronieTrybu_data()
{
    QTest::addColumn<bool>("przezMenu");
    QTest::newRow("przycisk zamknięcia") << false;
    QTest::newRow("menu Okna") << true;
}

// The Bar: the window closed on "Tryb pracy" puts the tester back to polling
// the line, and the element hears nothing more from it.
void TestKonczenieElementu::zamkniecieNaStronieTrybu()
{
    QFETCH(bool, przezMenu);
    pokazOkno(true);
    if (!m_testy->isVisible())
        return;
    QCOMPARE(m_strony->currentIndex(), int(StronaTrybu));
    // Opened again, the page starts anew: no polling, the channels read.
    const int przed = tester().odebrane().size();
    QVERIFY(trybTestera(10));
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(vom8044, 0x88, przed) > 0, 20000);

    const int od = tester().odebrane().size();
    const qint64 t = m_program.strona().teraz();
    if (przezMenu)
        pokazOkno(false);
    else
        m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonZamknij"))->click();
    QTRY_VERIFY(!m_testy->isVisible());
    QVERIFY2(trybTestera(9), "the tester was not put back to polling the line");
    QVERIFY(m_program.strona().dotarla(QByteArray::fromHex("312309"), od));
    QCOMPARE(stan()->trybAutomatyczny(), 9);
    auto* odpytywanie = m_program.okno->findChild<WidgetTesty*>()->findChild<QRadioButton*>(QStringLiteral("radioButton"));
    QTRY_VERIFY(odpytywanie->isChecked());
    // A frame already on its way may still arrive; nothing after it.
    QVERIFY(m_program.czekajOdswiezen(80));
    QCOMPARE(rozkazyPo(vom8044, t, 2500), 0);
}

void TestKonczenieElementu::wyborStronyZachowujeBrakOdpytywania()
{
    pokazOkno(true);
    if (!m_testy->isVisible())
        return;
    QVERIFY(trybTestera(10));
    // The user's own choice in "Testy linii": no polling. Leaving the mode
    // page keeps it; so does closing the window.
    auto* testy = m_program.okno->findChild<WidgetTesty*>();
    auto* bezOdpytywania = testy->findChild<QRadioButton*>(QStringLiteral("radioButton_2"));
    auto* odpytywanie = testy->findChild<QRadioButton*>(QStringLiteral("radioButton"));
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(trybTestera(9));
    bezOdpytywania->click();
    QVERIFY(trybTestera(10));
    m_strony->setCurrentIndex(StronaTrybu);
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(m_program.czekajOdswiezen(5));
    QCOMPARE(stan()->trybAutomatyczny(), 10);
    QVERIFY(bezOdpytywania->isChecked());
    m_strony->setCurrentIndex(StronaTrybu);
    pokazOkno(false);
    QVERIFY(m_program.czekajOdswiezen(5));
    QCOMPARE(stan()->trybAutomatyczny(), 10);
    odpytywanie->click();
    QVERIFY(trybTestera(9));
}

void TestKonczenieElementu::powtarzanieDiody()
{
    pokazOkno(true);
    if (!m_testy->isVisible())
        return;
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    m_strony->setCurrentIndex(StronaDiodyZoltej);
    auto* powtarzaj = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBoxPf_1"));
    Funkcja* dioda = m_testy->funkcjeRozkazow[WidgetTestyElementu::RozkazDiodaZolta];
    QVERIFY(dioda);

    int od = tester().odebrane().size();
    powtarzaj->click();
    QVERIFY(powtarzaj->isChecked());
    // The repeat keeps lighting A (every 5 s).
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaA, 0x83, od) >= 2, 20000);
    // B chosen: A's repeat ends, and B is not shown with a repeat of A's.
    qint64 t = m_program.strona().teraz();
    QVERIFY(wybierz(czujkaB, QStringLiteral("  6")));
    QVERIFY(!powtarzaj->isChecked());
    {
        BlokadaSilnika blokada;
        QVERIFY(!dioda->powtarzanie(0));
    }
    QVERIFY(m_program.czekajOdswiezen(80));
    QCOMPARE(rozkazyPo(czujkaA, t, 1500), 0);

    // The same when the window is closed.
    QTRY_COMPARE(m_strony->currentIndex(), int(StronaDiodyZoltej));
    od = tester().odebrane().size();
    powtarzaj->click();
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaB, 0x83, od) >= 2, 20000);
    t = m_program.strona().teraz();
    m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonZamknij"))->click();
    QTRY_VERIFY(!m_testy->isVisible());
    QVERIFY(m_program.czekajOdswiezen(80));
    QCOMPARE(rozkazyPo(czujkaB, t, 1500), 0);
    QVERIFY(!powtarzaj->isChecked());
}

void TestKonczenieElementu::sygnalizacjaSygnalizatorow()
{
    pokazOkno(true);
    if (!m_testy->isVisible())
        return;
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(wybierz(sygnalizatorA, QStringLiteral("  3")));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QVERIFY(m_testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWlaczSygnalizcja"))->isChecked());
    // The user switches A on (a click lost on the link goes again by itself).
    int od = tester().odebrane().size();
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(tester().linia().at(indeksSygnalizatoraA).stan1 & 0x80, 20000);

    // C chosen: A is switched off, C is not switched on.
    od = tester().odebrane().size();
    QVERIFY(wybierz(sygnalizatorC, QStringLiteral("  7")));
    QVERIFY(!sygnalizacja->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!(tester().linia().at(indeksSygnalizatoraA).stan1 & 0x80), 20000);
    QVERIFY(rozkazy(sygnalizatorA, 0xD2, od) > 0);
    QVERIFY(m_program.czekajOdswiezen(60));
    QCOMPARE(rozkazy(sygnalizatorC, 0xD1, od), 0);
    QCOMPARE(rozkazy(sygnalizatorC, 0xD2, od), 0);
    QVERIFY(!(tester().linia().at(indeksSygnalizatoraC).stan1 & 0x80));

    // C switched on by the user, then the window closed: C goes quiet.
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(tester().linia().at(indeksSygnalizatoraC).stan1 & 0x80, 20000);
    od = tester().odebrane().size();
    pokazOkno(false);
    QTRY_VERIFY_WITH_TIMEOUT(!(tester().linia().at(indeksSygnalizatoraC).stan1 & 0x80), 20000);
    QVERIFY(rozkazy(sygnalizatorC, 0xD2, od) > 0);
    QCOMPARE(rozkazy(sygnalizatorC, 0xD1, od), 0);
}

void TestKonczenieElementu::testWyjscKonczyWlasnaOdpowiedz()
{
    pokazOkno(true);
    if (!m_testy->isVisible())
        return;
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(wybierz(vom8044, QStringLiteral("  2")));
    m_strony->setCurrentIndex(StronaWeWy);
    QVERIFY(trybTestera(10));
    auto* konfiguruj = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_5"));
    auto suwak = [this](int i) { return m_testy->findChild<QSlider*>(QStringLiteral("wyjscie%1Suwak").arg(i)); };
    QTRY_VERIFY(suwak(0) && suwak(0)->isEnabled());

    // Test 1 (output 1 on): its answers are held back; the user gives up
    // and closes its dialog.
    tester().wstrzymajOdpowiedz(SymulatorTestera::rozkazElementu(0xA8), -1);
    suwak(0)->setValue(1);
    suwak(1)->setValue(0);
    konfiguruj->click();
    QPointer<DialogTestWyjsc> dialog = m_testy->findChild<DialogTestWyjsc*>();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(vom8044, 0xA8) > 0, 20000);
    QVERIFY(m_program.czekajOdswiezen(10));
    QVERIFY(!dialog.isNull());
    delete dialog;
    tester().usunZaklocenia();

    // Test 2 (output 2 on): its first answer is lost; test 1's answers come
    // late meanwhile. They carry test 1's states and do not end test 2:
    // only the answer to its own command sent again does.
    tester().zgubOdpowiedz(SymulatorTestera::rozkazElementu(0xA8));
    QTRY_VERIFY(suwak(1) && suwak(1)->isEnabled());
    suwak(0)->setValue(0);
    suwak(1)->setValue(1);
    const int od = tester().odebrane().size();
    konfiguruj->click();
    dialog = m_testy->findChild<DialogTestWyjsc*>();
    QVERIFY(dialog);
    const QByteArray wyjscie2 = QByteArray::fromHex("3140c0") + bajtyNumeru(vom8044) + QByteArray::fromHex("a802");
    QTRY_VERIFY_WITH_TIMEOUT(m_program.strona().dotarla(wyjscie2, od), 20000);
    tester().zwolnijWstrzymane();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 30000);
    QVERIFY2(m_program.strona().ile(wyjscie2, od) >= 2, "the output test ended on an answer to the test before");
    QCOMPARE(tester().linia().at(1).wyjscia, quint8(0x02));
    tester().usunZaklocenia();
}

LACZE_TEST_MAIN(TestKonczenieElementu)

#include "test_konczenieelementu.moc"
