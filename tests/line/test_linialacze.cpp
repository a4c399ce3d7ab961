// The line status panel in the running program, against the simulated tester
// over a real serial link (a socat pair found through the program's own port
// dialog): the tester put into status polling and shown, its requests
// answered at once, the mode chosen in the line tests window, the line's
// elements listed after an autoconfiguration started from the element
// configuration window, an element's alarm shown and cleared with "Kasuj". Checked in what the panel shows and the bytes that reach the
// tester.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "link/typyelementow.h"
#include "support/laczetestowe.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

const QByteArray trybOdpytywania = QByteArray::fromHex("312309");
const QByteArray trybBezOdpytywania = QByteArray::fromHex("31230a");
const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");
const QByteArray odpowiedzNasluchu = QByteArray::fromHex("302200");

} // namespace

class TestLiniaLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testerWTrybieOdpytywania();
    void zapytaniaTestera();
    void trybZOknaTestow();
    void autokonfiguracjaIElementy();

private:
    QString tekst(const char* widok, int w, int k) const
    {
        QAbstractItemModel* m = m_panel->findChild<QTableView*>(QLatin1String(widok))->model();
        return m ? m->index(w, k).data().toString() : QString();
    }
    QImage ikona(const char* widok, int w, int k) const
    {
        QAbstractItemModel* m = m_panel->findChild<QTableView*>(QLatin1String(widok))->model();
        return m ? m->index(w, k).data(Qt::DecorationRole).value<QIcon>().pixmap(20).toImage() : QImage();
    }
    // Index of the first frame with this data the tester got from frame `od` on; -1 when none.
    int indeks(const QByteArray& dane, int od) const
    {
        const auto& odebrane = m_lacze->strona.sim.odebrane();
        for (int i = od; i < odebrane.size(); ++i) {
            if (odebrane.at(i).dane == dane)
                return i;
        }
        return -1;
    }
    bool dotarla(const QByteArray& dane, int od) const { return indeks(dane, od) >= 0; }

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<MainWindow> m_program;
    WidgetLinia* m_panel = nullptr;
    int m_poZgodzie = 0;
};

void TestLiniaLacze::initTestCase()
{
    QVERIFY2(lacze::bladPrzestrzeni().isEmpty(), qPrintable(lacze::bladPrzestrzeni()));
    m_katalog = std::make_unique<KatalogRoboczy>();
    m_lacze = std::make_unique<lacze::ParaLacza>();
    QCOMPARE(m_lacze->uruchom(), QString());
    // The line takes its time to be read, as a real one does.
    m_lacze->strona.sim.ustawCzasOdczytu(300);

    // Expert mode: the panel shows the tester's listening switches too.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_program = std::make_unique<MainWindow>();
    m_program->show();
    QCOMPARE(przejdzStartZPortem(m_program.get()), QString());
    m_panel = m_program->findChild<WidgetLinia*>();
    QVERIFY(m_panel);
    QVERIFY(m_panel->isVisible());
}

void TestLiniaLacze::cleanupTestCase()
{
    m_program.reset();
    sprzatnijOkna();
    m_lacze.reset();
    m_katalog.reset();
}

// The simulated tester starts without polling the line: the panel sends it
// the polling mode until its status reports it, then shows it.
void TestLiniaLacze::testerWTrybieOdpytywania()
{
    StronaTestera& s = m_lacze->strona;
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(trybOdpytywania, 0), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x09 "), 8000);
    QCOMPARE(s.sim.tryb(), quint8(9));
    QCOMPARE(tekst("tableViewTester", 0, 1), QStringLiteral("V1.4"));
    QCOMPARE(tekst("tableViewTester", 1, 1), QStringLiteral("Aktywny"));
    QCOMPARE(tekst("tableViewLinia", 2, 1), QStringLiteral("Pętlowa"));
    QVERIFY(m_panel->findChild<QTableView*>(QStringLiteral("tableViewNasluch"))->isVisible());
    QVERIFY(m_panel->findChild<QFrame*>(QStringLiteral("frame_13"))->isEnabled());
    // Once the tester reports the mode, no more mode commands (seen below,
    // after the next status request).
    m_poZgodzie = s.sim.odebrane().size();
}

// The tester asks for its configuration and for the listening state in one
// breath: the panel answers the first at once and the second on its next
// update, without waiting for the periodic request.
void TestLiniaLacze::zapytaniaTestera()
{
    StronaTestera& s = m_lacze->strona;
    QVERIFY(lacze::czekajNaWolneLacze(s));
    QVERIFY(!dotarla(trybOdpytywania, m_poZgodzie));
    const int od = s.sim.odebrane().size();
    const qint64 teraz = s.teraz();
    s.sim.wyslijZapytanie(0x21);
    s.sim.wyslijZapytanie(0x22);
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(zapytanieOStatus, od) && dotarla(odpowiedzNasluchu, od), 1000);
    QVERIFY(indeks(zapytanieOStatus, od) < indeks(odpowiedzNasluchu, od));
    QVERIFY(s.czasy.at(indeks(odpowiedzNasluchu, od)) - teraz < 1000);
    QTRY_COMPARE(tekst("tableViewNasluch", 0, 1), QStringLiteral("Nie"));
    QCOMPARE(tekst("tableViewNasluch", 0, 0), QStringLiteral("Auto odbiór:"));
}

// The line tests window's "brak odpytywania linii": the panel takes the
// tester out of polling and greys the element section out; the tester's
// next status shows the mode. "odpytywanie linii" brings both back.
void TestLiniaLacze::trybZOknaTestow()
{
    StronaTestera& s = m_lacze->strona;
    auto* testy = m_program->findChild<WidgetTesty*>();
    QVERIFY(testy && testy->isVisible());
    auto* sekcja = m_panel->findChild<QFrame*>(QStringLiteral("frame_13"));

    // The window empties both rings with its request; the panel repeats its
    // command until the tester reports the mode, so no wait for a free link.
    const int od = s.sim.odebrane().size();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(trybBezOdpytywania, od), 3000);
    QVERIFY(!sekcja->isEnabled());
    QCOMPARE(s.sim.tryb(), quint8(10));
    QTRY_COMPARE_WITH_TIMEOUT(tekst("tableViewTester", 2, 1), QStringLiteral("0x0a "), 5000);

    const int powrot = s.sim.odebrane().size();
    QTest::mouseClick(testy->findChild<QRadioButton*>(QStringLiteral("radioButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(trybOdpytywania, powrot), 3000);
    QVERIFY(sekcja->isEnabled());
    QCOMPARE(s.sim.tryb(), quint8(9));
}

// "Uruchom" in the element configuration window: the list shows the line
// read. An element's alarm then shows in its row and in the alarm row, and
// "Kasuj" sends the clearing command.
void TestLiniaLacze::autokonfiguracjaIElementy()
{
    StronaTestera& s = m_lacze->strona;
    auto* autokonfiguracja = m_program->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(autokonfiguracja && autokonfiguracja->isVisible());
    auto* lista = m_panel->findChild<QTableView*>(QStringLiteral("tableView"));

    QVERIFY(lacze::czekajNaWolneLacze(s));
    const int od = s.sim.odebrane().size();
    QTest::mouseClick(autokonfiguracja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_program.get());
    QVERIFY(zajety);
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(QByteArray::fromHex("31230801"), od), 3000);
    // The read runs with polling off, as the window asked.
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(QByteArray::fromHex("31230a"), od), 3000);

    const auto linia = symulator::SymulatorTestera::liniaPrzykladowa();
    QTRY_COMPARE_WITH_TIMEOUT(lista->model()->rowCount(), linia.size(), 5000);
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_48"))->text(), QStringLiteral("Liczba elementów: 5"));
    QCOMPARE(tekst("tableView", 1, 3), QStringLiteral("VOM-8044"));
    QCOMPARE(tekst("tableView", 4, 3), QStringLiteral("RAV-7001"));
    QCOMPARE(tekst("tableView", 4, 0), QStringLiteral("  5"));

    // Confirmed once the tester is idle.
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 8000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(m_program.get()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.tryb(), quint8(9), 3000);

    // The detector goes into alarm; the polling tester forwards it.
    s.sim.ustawStanElementu(0, 0x80);
    QTRY_COMPARE_WITH_TIMEOUT(ikona("tableView", 0, 5), ikonaStanuLinii(1).pixmap(20).toImage(), 3000);
    QCOMPARE(ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1).pixmap(20).toImage());
    QCOMPARE(tekst("tableView", 2, 1), QStringLiteral(" 1"));

    m_program->resize(1600, 1000);
    QTest::qWait(200);
    zrzut(m_program.get(), QStringLiteral("program_panel_linii"));

    const int przedKasowaniem = s.sim.odebrane().size();
    auto* kasuj = m_panel->findChild<QPushButton*>(QStringLiteral("pushButton"));
    QTest::mouseClick(kasuj, Qt::LeftButton);
    QCOMPARE(ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0).pixmap(20).toImage());
    // The engine drops a command that meets the periodic status request on
    // the link; the user clicks again.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (dotarla(QByteArray::fromHex("314300"), przedKasowaniem))
                return true;
            QTest::mouseClick(kasuj, Qt::LeftButton);
            return false;
        }(),
        3000);
}

LACZE_TEST_MAIN(TestLiniaLacze)

#include "test_linialacze.moc"
