// The element test window ends what it started, in the running program
// against the simulated tester over a real serial link (a socat pair found
// through the program's own port dialog), judged by the frames that reach
// the tester: closing the window (its ✕ and the Okna menu) on "Tryb pracy"
// puts the tester back to polling the line and leaves the element alone;
// choosing another element stops the previous one's LED repeat, switches
// off the sounder the user switched on before anything goes to the next
// one, and puts back the outputs an output test drove; a switch-off the user
// clicked is kept until the sounder confirms it or the user is told; the
// warning about a sounder that may still sound goes once it is seen quiet;
// the mode page reads the channels of the element shown and takes a mode
// answer only from it; an element not on the line shows the mode it
// answered; an output test ends only on the answer to its own command.
//
// Every row starts the program anew and sets up what it needs; the first
// two before any autoconfiguration, when no element is on the program's
// line list.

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
// of the same type, a second sounder and a GUZ-7001.
const NumerFabryczny czujkaA = {3, 0x12, 7, 0x34, 0x56, 0x78};
const NumerFabryczny vom8044 = {70, 0x01, 50, 0x00, 0x10, 0x02};
const NumerFabryczny sygnalizatorA = {81, 0x00, 179, 0x00, 0x00, 0x07};
const NumerFabryczny vom7001 = {64, 0x00, 12, 0x01, 0x02, 0x03};
const NumerFabryczny czujkaB = {3, 0x12, 7, 0x34, 0x56, 0x79};
const NumerFabryczny sygnalizatorC = {82, 0x00, 179, 0x00, 0x00, 0x08};
const NumerFabryczny guz = {65, 0x00, 30, 0x00, 0x00, 0x09};
constexpr int indeksVom8044 = 1;
constexpr int indeksSygnalizatoraA = 2;
constexpr int indeksVom7001 = 3;
constexpr int indeksCzujkiB = 5;
constexpr int indeksSygnalizatoraC = 6;
constexpr int indeksGuz = 7;

QString tekstNumeru(const NumerFabryczny& n)
{
    ElementLinii e;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        e.ustawNumerFabryczny(i, n[size_t(i)]);
    return numerFabrycznyTekst(&e).trimmed();
}

QString mozeSygnalizowac(const NumerFabryczny& n)
{
    return QStringLiteral("Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.").arg(tekstNumeru(n));
}

enum Strona { StronaStanu = 0, StronaTrybu = 1, StronaWeWy = 2, StronaDiodyZoltej = 3 };

} // namespace

class TestKonczenieElementu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Before any autoconfiguration: elements not on the program's list.
    void trybElementuSpozaLinii();
    void odczytTrybuInnegoElementu();
    void spoznionaOdpowiedzNaWlaczenie();
    // On the line.
    void kanalyNastepnegoElementu();
    void zamkniecieNaStronieTrybu_data();
    void zamkniecieNaStronieTrybu();
    void wyborStronyZachowujeBrakOdpytywania();
    void powtarzanieDiody();
    void sygnalizacjaSygnalizatorow();
    void wylaczeniePrzedNowymElementem();
    void wylaczenieUzytkownika_data();
    void wylaczenieUzytkownika();
    void ostrzezenieZnika_data();
    void ostrzezenieZnika();
    void ponowneWlaczenieKonczyWylaczanie();
    void numerZPomylka();
    void wyjsciaWracaja_data();
    void wyjsciaWracaja();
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
    bool gra(int indeks) const { return tester().linia().at(indeks).stan1 & 0x80; }
    // The sounder chosen and switched on by the user, sounding.
    void wlaczSygnalizator(const NumerFabryczny& numer, const QString& krotki, int indeks);
    // The lines under the pages; none while the label is hidden.
    QStringList komunikat() const;
    void pokazOkno(bool widoczne);
    QAction* akcjaOkna() const;
    StanProgramu* stan() const;

    mutable ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
    QToolBox* m_strony = nullptr;
};

void TestKonczenieElementu::init()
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
    symulator::ElementSymulowany g;
    g.numer = guz;
    g.bajtyStanu = 2;
    QVector<symulator::ElementSymulowany> linia = SymulatorTestera::liniaPrzykladowa();
    QCOMPARE(bajtyNumeru(linia.at(indeksSygnalizatoraA).numer), bajtyNumeru(sygnalizatorA));
    QCOMPARE(bajtyNumeru(linia.at(indeksVom7001).numer), bajtyNumeru(vom7001));
    // The VOM-8044 reports its outputs off, as its output answers do, and
    // the VOM-7001 its relay off in its parameters too, as in its status.
    linia[indeksVom8044].stanRozszerzony[4] = 0;
    linia[indeksVom7001].parametry = symulator::bajty({0x00, 0x00});
    linia << b << c << g;
    tester().ustawLinie(linia);
}

void TestKonczenieElementu::cleanup()
{
    m_program.zatrzymaj();
    m_testy = nullptr;
    m_strony = nullptr;
}

void TestKonczenieElementu::wlaczSygnalizator(const NumerFabryczny& numer, const QString& krotki, int indeks)
{
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(wybierz(numer, krotki));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    QVERIFY(!sygnalizacja->isChecked());
    QVERIFY(m_testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWlaczSygnalizcja"))->isChecked());
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeks), 20000);
}

QStringList TestKonczenieElementu::komunikat() const
{
    auto* etykieta = m_testy->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    if (!etykieta->isVisible())
        return {};
    return etykieta->text().split(QLatin1Char('\n'));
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
    QVERIFY(wybierz(czujkaA, QStringLiteral("  0")));
    m_strony->setCurrentIndex(StronaTrybu);
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaA, 0x88) > 0, 20000);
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
    zglosAutokonfiguracje(tester());
    QVERIFY(wybierz(vom8044, QStringLiteral("  2")));
    m_strony->setCurrentIndex(StronaTrybu);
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
    zglosAutokonfiguracje(tester());
    QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    m_strony->setCurrentIndex(StronaTrybu);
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
    zglosAutokonfiguracje(tester());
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

// The Bar: choosing a sounder sends it nothing, the tick sends " D1", and
// choosing another element switches it off without switching on the next.
void TestKonczenieElementu::sygnalizacjaSygnalizatorow()
{
    zglosAutokonfiguracje(tester());
    m_strony->setCurrentIndex(StronaStanu);
    int od = tester().odebrane().size();
    QVERIFY(wybierz(sygnalizatorA, QStringLiteral("  3")));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    QVERIFY(m_program.czekajOdswiezen(20));
    QCOMPARE(rozkazy(sygnalizatorA, 0, od), 0);
    QVERIFY(m_testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWlaczSygnalizcja"))->isChecked());
    // The user switches A on (a click lost on the link goes again by itself).
    od = tester().odebrane().size();
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeksSygnalizatoraA), 20000);
    QVERIFY(rozkazy(sygnalizatorA, 0xD1, od) > 0);

    // C chosen: A is switched off, C is not switched on.
    od = tester().odebrane().size();
    QVERIFY(wybierz(sygnalizatorC, QStringLiteral("  7")));
    QVERIFY(!sygnalizacja->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!gra(indeksSygnalizatoraA), 20000);
    QVERIFY(rozkazy(sygnalizatorA, 0xD2, od) > 0);
    QVERIFY(m_program.czekajOdswiezen(60));
    QCOMPARE(rozkazy(sygnalizatorC, 0xD1, od), 0);
    QCOMPARE(rozkazy(sygnalizatorC, 0xD2, od), 0);
    QVERIFY(!gra(indeksSygnalizatoraC));

    // C switched on by the user, then the window closed: C goes quiet.
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeksSygnalizatoraC), 20000);
    od = tester().odebrane().size();
    pokazOkno(false);
    QTRY_VERIFY_WITH_TIMEOUT(!gra(indeksSygnalizatoraC), 20000);
    QVERIFY(rozkazy(sygnalizatorC, 0xD2, od) > 0);
    QCOMPARE(rozkazy(sygnalizatorC, 0xD1, od), 0);
}

// The Bar: the sounder's " D2" reaches the tester before anything the
// window sends to the element chosen next (here the mode page's reads).
void TestKonczenieElementu::wylaczeniePrzedNowymElementem()
{
    zglosAutokonfiguracje(tester());
    wlaczSygnalizator(sygnalizatorA, QStringLiteral("  3"), indeksSygnalizatoraA);
    m_strony->setCurrentIndex(StronaTrybu);
    QVERIFY(trybTestera(10));
    const int od = tester().odebrane().size();
    QVERIFY(wybierz(czujkaB, QStringLiteral("  6")));
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(czujkaB, 0x88, od) > 0, 20000);
    const QByteArray d2 = QByteArray::fromHex("3140c0") + bajtyNumeru(sygnalizatorA) + char(0xD2);
    const QByteArray doB = QByteArray::fromHex("3140c0") + bajtyNumeru(czujkaB);
    int pierwszyDoB = -1;
    for (int i = od; i < tester().odebrane().size() && pierwszyDoB < 0; ++i) {
        if (tester().odebrane().at(i).dane.startsWith(doB))
            pierwszyDoB = i;
    }
    const int wylaczenie = m_program.strona().indeks(d2, od);
    QVERIFY2(wylaczenie >= 0 && wylaczenie < pierwszyDoB, qPrintable(m_program.strona().opis(od)));
    QVERIFY(!gra(indeksSygnalizatoraA));
}

// The user switches the sounder off (the box unticked, or "Wyłączenie
// sygnalizacji akustycznej") and its one frame is lost; at once another
// element is chosen or the window closed. The switch-off is not dropped:
// it goes again until the sounder confirms.
void TestKonczenieElementu::wylaczenieUzytkownika_data()
{
    QTest::addColumn<bool>("przyciskWylaczenia");
    QTest::addColumn<bool>("zamkniecie");
    QTest::newRow("odznaczenie, inny element") << false << false;
    QTest::newRow("wyłączenie, inny element") << true << false;
    QTest::newRow("odznaczenie, zamknięcie okna") << false << true;
}

void TestKonczenieElementu::wylaczenieUzytkownika()
{
    QFETCH(bool, przyciskWylaczenia);
    QFETCH(bool, zamkniecie);
    zglosAutokonfiguracje(tester());
    wlaczSygnalizator(sygnalizatorA, QStringLiteral("  3"), indeksSygnalizatoraA);
    tester().zgubZadanie(SymulatorTestera::rozkazElementu(0xD2));
    const int od = tester().odebrane().size();
    if (przyciskWylaczenia)
        m_testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWylaczSynalizacje"))->click();
    else
        m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(tester().zgubione().size() > 0, 20000);
    if (zamkniecie)
        pokazOkno(false);
    else
        QVERIFY(wybierz(czujkaB, QStringLiteral("  6")));
    QTRY_VERIFY2_WITH_TIMEOUT(!gra(indeksSygnalizatoraA), qPrintable(m_program.strona().opis(od)), 20000);
    QVERIFY(rozkazy(sygnalizatorA, 0xD2, od) > 0);
    QCOMPARE(komunikat(), QStringList{});
}

// Two sounders whose switch-offs were all lost are named, one line each;
// a sounder named leaves the warning once the round the user asks for by
// choosing it again confirms its switch-off, or once its own report shows
// it quiet. Until the user comes back to it, no other choice tries it again.
void TestKonczenieElementu::ostrzezenieZnika_data()
{
    QTest::addColumn<bool>("wlasnyRaport");
    QTest::newRow("wybrany ponownie") << false;
    QTest::newRow("raport sygnalizatora") << true;
}

void TestKonczenieElementu::ostrzezenieZnika()
{
    QFETCH(bool, wlasnyRaport);
    zglosAutokonfiguracje(tester());
    wlaczSygnalizator(sygnalizatorA, QStringLiteral("  3"), indeksSygnalizatoraA);
    tester().zgubZadanie(SymulatorTestera::rozkazElementu(0xD2), -1);
    QVERIFY(wybierz(sygnalizatorC, QStringLiteral("  7")));
    QTRY_COMPARE_WITH_TIMEOUT(komunikat(), QStringList{mozeSygnalizowac(sygnalizatorA)}, 30000);
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible() && sygnalizacja->isEnabled());
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeksSygnalizatoraC), 20000);
    QVERIFY(wybierz(czujkaB, QStringLiteral("  6")));
    QTRY_COMPARE_WITH_TIMEOUT(komunikat(), (QStringList{mozeSygnalizowac(sygnalizatorA), mozeSygnalizowac(sygnalizatorC)}),
                              40000);
    QVERIFY(gra(indeksSygnalizatoraA) && gra(indeksSygnalizatoraC));

    tester().usunZaklocenia();
    if (wlasnyRaport) {
        // Switched off at the panel: the tester polling the line forwards
        // A's new state.
        QVERIFY(trybTestera(9));
        tester().ustawStanElementu(indeksSygnalizatoraA, 0x00);
        QTRY_COMPARE_WITH_TIMEOUT(komunikat(), QStringList{mozeSygnalizowac(sygnalizatorC)}, 10000);
        return;
    }
    int od = tester().odebrane().size();
    QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    QVERIFY(m_program.czekajOdswiezen(30));
    QCOMPARE(rozkazy(sygnalizatorA, 0xD2, od) + rozkazy(sygnalizatorC, 0xD2, od), 0);
    QCOMPARE(komunikat(), (QStringList{mozeSygnalizowac(sygnalizatorA), mozeSygnalizowac(sygnalizatorC)}));
    // A chosen again: tried again, it confirms; C is not tried yet.
    od = tester().odebrane().size();
    QVERIFY(wybierz(sygnalizatorA, QStringLiteral("  3")));
    QTRY_COMPARE_WITH_TIMEOUT(komunikat(), QStringList{mozeSygnalizowac(sygnalizatorC)}, 20000);
    QVERIFY(!gra(indeksSygnalizatoraA) && gra(indeksSygnalizatoraC));
    QCOMPARE(rozkazy(sygnalizatorC, 0xD2, od), 0);
    QVERIFY(wybierz(sygnalizatorC, QStringLiteral("  7")));
    QTRY_COMPARE_WITH_TIMEOUT(komunikat(), QStringList{}, 20000);
    QVERIFY(!gra(indeksSygnalizatoraC));
}

// A sounder switched on again while its switch-off is awaited: that
// switch-off ends, and no " D2" follows the " D1".
void TestKonczenieElementu::ponowneWlaczenieKonczyWylaczanie()
{
    zglosAutokonfiguracje(tester());
    wlaczSygnalizator(sygnalizatorA, QStringLiteral("  3"), indeksSygnalizatoraA);
    // A's answers to its switch-off are held back: the round keeps waiting.
    tester().wstrzymajOdpowiedz(SymulatorTestera::rozkazElementu(0xD2), -1);
    int od = tester().odebrane().size();
    QVERIFY(wybierz(czujkaB, QStringLiteral("  6")));
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(sygnalizatorA, 0xD2, od) > 0, 20000);
    QVERIFY(!gra(indeksSygnalizatoraA));
    QVERIFY(wybierz(sygnalizatorA, QStringLiteral("  3")));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    // Each unanswered " D2" holds the link for the reply time-out: a click
    // that meets it is lost, and the user clicks "Włączenie" again.
    auto* wlaczenie = m_testy->findChild<QRadioButton*>(QStringLiteral("radioButtonWlaczSygnalizcja"));
    const QByteArray d1 = QByteArray::fromHex("3140c0") + bajtyNumeru(sygnalizatorA) + char(0xD1);
    const int poWlaczeniu = m_program.powtarzajAzDotrze(d1, [&] {
        if (sygnalizacja->isChecked())
            wlaczenie->click();
        else
            sygnalizacja->click();
    });
    QVERIFY2(poWlaczeniu >= 0, qPrintable(m_program.strona().opis(od)));
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeksSygnalizatoraA), 10000);
    tester().usunZaklocenia();
    tester().zwolnijWstrzymane();
    QVERIFY(m_program.czekajOdswiezen(60));
    QCOMPARE(rozkazy(sygnalizatorA, 0xD2, poWlaczeniu), 0);
    QVERIFY(gra(indeksSygnalizatoraA));
}

// An element not on the program's line list: the answer to its " D1" comes
// late, while its " D2" cannot get through the link. That answer shows it
// sounding; the " D2" goes again until the sounder's own quiet report.
void TestKonczenieElementu::spoznionaOdpowiedzNaWlaczenie()
{
    QVERIFY(wybierz(sygnalizatorA, QStringLiteral("  0")));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    tester().opoznijOdpowiedz(SymulatorTestera::rozkazElementu(0xD1), 2000);
    const int od = tester().odebrane().size();
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(gra(indeksSygnalizatoraA), 20000);
    QVERIFY(wybierz(czujkaA, QStringLiteral("  0")));
    QTRY_VERIFY2_WITH_TIMEOUT(!gra(indeksSygnalizatoraA), qPrintable(m_program.strona().opis(od)), 20000);
    QVERIFY(rozkazy(sygnalizatorA, 0xD2, od) > 0);
}

// Outputs an output test drove on go back where they were when the element
// is left (another one chosen, or the window closed): the GUZ-7001's and a
// VOM-8044's to their mask, the VOM-7001's relay off.
void TestKonczenieElementu::wyjsciaWracaja_data()
{
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("krotki");
    QTest::addColumn<QByteArray>("powrot");
    QTest::addColumn<bool>("zamkniecie");
    const QByteArray przed = QByteArray::fromHex("3140c0");
    QTest::newRow("GUZ-7001, inny element") << indeksGuz << "  8" << (przed + bajtyNumeru(guz) + QByteArray::fromHex("a400"))
                                           << false;
    QTest::newRow("VOM-8044, inny element") << indeksVom8044 << "  2"
                                           << (przed + bajtyNumeru(vom8044) + QByteArray::fromHex("a800")) << false;
    QTest::newRow("VOM-7001, inny element") << indeksVom7001 << "  4" << (przed + bajtyNumeru(vom7001) + char(0x95))
                                           << false;
    QTest::newRow("GUZ-7001, zamknięcie okna") << indeksGuz << "  8"
                                              << (przed + bajtyNumeru(guz) + QByteArray::fromHex("a400")) << true;
}

void TestKonczenieElementu::wyjsciaWracaja()
{
    QFETCH(int, indeks);
    QFETCH(QString, krotki);
    QFETCH(QByteArray, powrot);
    QFETCH(bool, zamkniecie);
    zglosAutokonfiguracje(tester());
    const NumerFabryczny numer = tester().linia().at(indeks).numer;
    QVERIFY(wybierz(numer, krotki));
    m_strony->setCurrentIndex(StronaWeWy);
    QSlider* suwak = nullptr;
    QTRY_VERIFY((suwak = m_testy->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak"))) && suwak->isEnabled());
    // The page has set its sliders from the element.
    QVERIFY(m_program.czekajOdswiezen(3));
    auto stan = [&] {
        const symulator::ElementSymulowany& e = tester().linia().at(indeks);
        return numer[0] == 64 ? quint8(e.stan1 >> 7) : e.wyjscia;
    };
    QCOMPARE(stan(), quint8(0));
    suwak->setValue(1);
    m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_5"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(stan(), quint8(1), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_testy->findChild<DialogTestWyjsc*>(), 20000);

    const int od = tester().odebrane().size();
    if (zamkniecie) {
        pokazOkno(false);
    } else {
        m_strony->setCurrentIndex(StronaStanu);
        QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(stan(), quint8(0), 20000);
    QVERIFY2(m_program.strona().dotarla(powrot, od), qPrintable(m_program.strona().opis(od)));
}

void TestKonczenieElementu::testWyjscKonczyWlasnaOdpowiedz()
{
    zglosAutokonfiguracje(tester());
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

// A sounder's number typed with a slip (nothing on the line answers it) and
// switched on: the next element waits for its switch-off, sent five times
// on the wire and then given up with a warning. After that the slip holds
// no one up: each later element's first mode read goes out before anything
// more to the slip, and the warning stays.
void TestKonczenieElementu::numerZPomylka()
{
    zglosAutokonfiguracje(tester());
    const NumerFabryczny pomylka = {81, 0x00, 179, 0x00, 0x00, 0x17};
    m_strony->setCurrentIndex(StronaStanu);
    QVERIFY(wybierz(pomylka, QStringLiteral("  0")));
    auto* sygnalizacja = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QTRY_VERIFY(sygnalizacja->isVisible());
    int od = tester().odebrane().size();
    sygnalizacja->click();
    QTRY_VERIFY_WITH_TIMEOUT(rozkazy(pomylka, 0xD1, od) > 0, 20000);
    m_strony->setCurrentIndex(StronaTrybu);
    QVERIFY(trybTestera(10));

    od = tester().odebrane().size();
    QVERIFY(wybierz(czujkaA, QStringLiteral("  1")));
    QTRY_COMPARE_WITH_TIMEOUT(komunikat(), QStringList{mozeSygnalizowac(pomylka)}, 40000);
    QTRY_VERIFY2_WITH_TIMEOUT(rozkazy(czujkaA, 0x88, od) > 0, qPrintable(m_program.strona().opis(od)), 20000);
    // Five switch-offs reached the tester, though the engine dropped those
    // that came up while it still awaited the reply to the one before.
    QCOMPARE(rozkazy(pomylka, 0xD2, od), 5);

    const int poRundzie = tester().odebrane().size();
    const struct
    {
        NumerFabryczny numer;
        QString krotki;
    } kolejne[] = {{vom8044, QStringLiteral("  2")}, {czujkaB, QStringLiteral("  6")}, {czujkaA, QStringLiteral("  1")}};
    for (const auto& k : kolejne) {
        const int przed = tester().odebrane().size();
        QVERIFY(wybierz(k.numer, k.krotki));
        QTRY_VERIFY2_WITH_TIMEOUT(rozkazy(k.numer, 0x88, przed) > 0, qPrintable(m_program.strona().opis(przed)),
                                  20000);
        QVERIFY2(rozkazy(pomylka, 0, przed) == 0, qPrintable(m_program.strona().opis(przed)));
    }
    QCOMPARE(rozkazy(pomylka, 0, poRundzie), 0);
    QCOMPARE(komunikat(), QStringList{mozeSygnalizowac(pomylka)});
}

LACZE_TEST_MAIN(TestKonczenieElementu)

#include "test_konczenieelementu.moc"
