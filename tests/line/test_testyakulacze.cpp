// The sounder test in the running program, against the simulated tester over
// a real serial link (a socat pair found through the program's own port
// dialog): an autoconfiguration fills the table, Start switches the first
// sounder on and its hardware fault opens the pop-up, "Następny" moves the
// signalling to the next sounder, Stop switches it off and hands the tester
// back to status polling. Checked in the bytes that reach the tester.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogdodajfunkcje.h"
#include "line/widgettestyaku.h"
#include "link/typyelementow.h"
#include "support/programnalaczu.h"

#include <QDialogButtonBox>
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

} // namespace

class TestTestyAkuLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testSygnalizatorow();

private:
    // What the tester got from request `od` on and where the window stands, for a failure.
    QString opis(int od) const;

    ProgramNaLaczu m_program;
    WidgetTestyAku* m_aku = nullptr;
};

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
}

void TestTestyAkuLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QString TestTestyAkuLacze::opis(int od) const
{
    return QStringLiteral("krok %1, potwierdzenie %2, %3")
        .arg(m_aku->krok)
        .arg(m_aku->stan->potwierdzenieCzyszczenia)
        .arg(m_program.strona().opis(od));
}

void TestTestyAkuLacze::testSygnalizatorow()
{
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    auto* start = m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"));
    auto* nastepny = m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonNatepny"));

    // The element configuration window's autoconfiguration command, armed as
    // it arms it. With "Ustaw standardowe tryby pracy elementów" unticked it
    // ends in 01. Armed again only once an attempt is surely lost: a second
    // read arriving after Start would rebuild the table, and a rebuild puts
    // the step machine back to idle in the middle of a test.
    StronaTestera& s = m_program.strona();
    const QByteArray autokonfiguracja = QByteArray::fromHex("31230801");
    const int odczyt = m_program.powtarzajAzDotrze(autokonfiguracja, [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), 4, 15000);
    QCOMPARE(widok->model()->index(1, 3).data().toString(), QStringLiteral("CUV-8001"));
    QCOMPARE(s.ile(autokonfiguracja), 1);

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
    QVERIFY(blad->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))
                ->toPlainText()
                .startsWith(QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 b3 00 00 07  (t:")));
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
    QCOMPARE(m_aku->stan->trybAutomatyczny, 10);

    // Stop: the KOJ off, status polling requested again.
    const int poStopie = s.liczba();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(d2Koj, poStopie), qPrintable(opis(poStopie)), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_aku->stan->trybAutomatyczny, 9, 15000);
    QVERIFY(!(s.sim.linia()[3].stan1 & 0x80));
    QVERIFY(!nastepny->isVisible());
}

LACZE_TEST_MAIN(TestTestyAkuLacze)

#include "test_testyakulacze.moc"
