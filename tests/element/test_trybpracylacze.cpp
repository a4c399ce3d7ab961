// The operating-mode page in the running program, against the simulated
// tester over a real serial link (a socat pair found through the program's
// own port dialog): a VOM-8044 picked by its number, its channel editors set
// by the user, "Konfiguruj" right after one of the page's reads, and the
// element on the simulated line holding exactly the channel records the page
// showed, read back into the page's current-mode lines.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "element/dialogtrybpracy.h"
#include "element/widgettestyelementu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/modulcentrali.h"
#include "support/programnalaczu.h"
#include "wyborelementu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QtTest>

namespace {

// The VOM-8044 of the simulated line: type 70, production code 50.
const QByteArray numerVom = QByteArray::fromHex("460132001002");

} // namespace

class TestTrybPracyLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zapisKanalowVom8044();

private:
    // Data blocks the tester got since frame `od` that start with `poczatek`.
    QVector<QByteArray> odebrane(int od, const QByteArray& poczatek) const;

    ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
};

void TestTrybPracyLacze::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(m_testy);
}

void TestTrybPracyLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QVector<QByteArray> TestTrybPracyLacze::odebrane(int od, const QByteArray& poczatek) const
{
    QVector<QByteArray> wynik;
    const auto& ramki = m_program.strona().sim.odebrane();
    for (int i = od; i < ramki.size(); ++i) {
        if (ramki.at(i).dane.startsWith(poczatek))
            wynik << ramki.at(i).dane;
    }
    return wynik;
}

void TestTrybPracyLacze::zapisKanalowVom8044()
{
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    zglosAutokonfiguracje(tester);

    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    auto* typ = m_testy->findChild<QTableView*>(QStringLiteral("tableViewNrKrotTyp"));
    QVERIFY(wybierzElement(m_testy, numerVom, QStringLiteral("  2")));
    QCOMPARE(typ->model()->index(1, 0).data().toString(), QStringLiteral("VOM-8044"));

    // The page opens on the element's bytes from the autoconfiguration.
    // Opening it selects the element anew at the window's next update, which
    // builds the page again.
    QTRY_VERIFY(m_testy->tabWidgetTrybPracy);
    QPointer<QTabWidget> pierwsza(m_testy->tabWidgetTrybPracy);
    strony->setCurrentIndex(1);
    QTRY_VERIFY(pierwsza.isNull() && m_testy->tabWidgetTrybPracy);
    QTRY_COMPARE(m_testy->labelAktualnyTrybWej[1]->text(), QStringLiteral("Aktualny tryb pracy (49)"));

    // The user: input 1 supervisory NC, output 2 pulsed with times and
    // cycles, output 4 inactive.
    m_testy->comboBoxTrybPracyWej[0]->setCurrentIndex(1);
    m_testy->radioButtonNCWej[0]->click();
    m_testy->comboBoxTrybPracyWyj[1]->setCurrentIndex(4);
    m_testy->spinBoxCzas1Sek[1]->setValue(6);
    m_testy->spinBoxCzas2Min[1]->setValue(3);
    m_testy->spinBoxCzas3Min[1]->setValue(1);
    m_testy->spinBoxCzas3Sek[1]->setValue(30);
    m_testy->spinBoxLiczbaCykli[1]->setValue(4);
    m_testy->checkBoxKontrolaCiaglosci[1]->setChecked(true);
    m_testy->comboBoxTrybPracyWyj[3]->setCurrentIndex(0);
    QString strona;
    for (int c = 0; c < 4; ++c)
        strona += m_testy->kodujTrybPracy(c, false);
    const QByteArray oczekiwane = QByteArray::fromHex(strona.toLatin1());
    // The HV byte, which type 70 does not use, goes back as the element has it.
    QCOMPARE(oczekiwane.mid(0, 2).toHex(' '), QByteArray("20 41"));
    QCOMPARE(oczekiwane.mid(11, 7).toHex(' '), QByteArray("70 00 00 06 92 5a 04"));
    QCOMPARE(oczekiwane.mid(29, 7).toHex(' '), QByteArray("80 00 00 00 00 00 00"));
    auto trybElementu = [&tester] { return QByteArray(reinterpret_cast<const char*>(tester.linia().at(1).tryb), 36); };

    // While the page is shown it reads the channels back, one read per
    // answer. The user presses "Konfiguruj" right after a read went out, its
    // answer still on the way: the declaration follows that answer, the
    // first channel record the tester's acknowledgement of the declaration,
    // and each further record the element's answer to the one before it.
    // A step that meets the periodic status request awaiting its reply is
    // dropped by the engine, and a status that arrives between an element's
    // answer and the window's next update takes the answer's mark with it:
    // either way the step goes again only after the window's 5 s wait for
    // its answer, far beyond the bound this test puts on the write. So
    // the click is on a read that went out early in the status period, once
    // the request of that period is answered (or was dropped), and the steps
    // are done long before the next one, even on a loaded machine. The same
    // holds for the mode command with which the line panel stops the
    // tester's polling for this page: it goes out on every refresh until a
    // status reports the mode, so the click waits for that report.
    auto* konfiguruj = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_3"));
    const QByteArray odczyt = QByteArray::fromHex("3140c0") + numerVom + char(0x88);
    const QByteArray zapytanie = QByteArray::fromHex("302100");
    // Milliseconds since the tester got the last frame starting so; -1 if none.
    auto odOstatniej = [this](const QByteArray& poczatek) {
        const StronaTestera& strona = m_program.strona();
        const auto& ramki = strona.sim.odebrane();
        for (int i = ramki.size() - 1; i >= 0 && strona.czasZadania(i) >= 0; --i) {
            if (ramki.at(i).dane.startsWith(poczatek))
                return strona.teraz() - strona.czasZadania(i);
        }
        return qint64(-1);
    };
    // Milliseconds since the status request of this period was due. A
    // request that meets a read awaiting its answer is dropped, but the next
    // one keeps the 3 s grid: it is counted from the last one that arrived.
    auto wOkresie = [&] {
        const qint64 t = odOstatniej(zapytanie);
        return t < 0 ? t : t % 3000;
    };
    auto bezOdpytywania = [this] {
        BlokadaSilnika blokada;
        return m_program.okno->biezacyModul()->status()->bajty[18] == 10;
    };
    int od = -1;
    QMetaObject::Connection poOdczycie;
    poOdczycie = connect(
        &tester, &symulator::SymulatorTestera::wyjscieGotowe, this,
        [&] {
            const auto& ramki = tester.odebrane();
            if (od >= 0 || ramki.isEmpty() || !ramki.last().dane.startsWith(odczyt))
                return;
            const qint64 faza = wOkresie();
            if (faza < 400 || faza > 1500 || !bezOdpytywania() || !m_program.odpowiedzOdebrana())
                return;
            disconnect(poOdczycie);
            od = ramki.size();
            konfiguruj->click();
        },
        Qt::QueuedConnection);
    const auto odlacz = qScopeGuard([&poOdczycie] { disconnect(poOdczycie); });
    // Entering the page sets the read-back going, but with the tester no
    // longer polling nothing comes from the line: the first read goes out
    // on the window's 5 s of silence, wherever that falls in the status
    // period. A read-back that lost an answer's mark to a status stands
    // until the next 5 s of silence, which falls late in the period again.
    // The user who sees it stand early in the period flashes the yellow
    // LED: the element's answer sets the reads going at once. Not so when
    // the engine dropped the read itself: the window waits for its answer
    // until the silence, which the LED's answer would only put off.
    auto* dioda = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_1"));
    QVERIFY(dioda->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bezOdpytywania(), 30000);
    // The window's step 5: a read is due and waits for an answer to go out
    // on. (The window's state lives in this thread.)
    auto odczytCzeka = [this] { return m_testy->stanTrybu == 5; };
    QElapsedTimer zegar;
    zegar.start();
    while (od < 0 && zegar.elapsed() < 45000) {
        (void)QTest::qWaitFor(
            [&] {
                const qint64 faza = wOkresie();
                return od >= 0 || (faza >= 400 && faza < 700);
            },
            4000);
        if (od < 0 && odczytCzeka() && (odOstatniej(odczyt) < 0 || odOstatniej(odczyt) > 400))
            dioda->click();
        (void)QTest::qWaitFor([&] { return od >= 0 || wOkresie() >= 700; }, 1000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(od >= 0, 5000);
    QPointer<DialogTrybPracy> dialog = m_testy->findChild<DialogTrybPracy*>();
    QVERIFY(dialog);
    QVERIFY(!konfiguruj->isEnabled());
    auto* znak = dialog->findChild<QLabel*>(QStringLiteral("labelZnak"));
    QTRY_COMPARE_WITH_TIMEOUT(znak->text(), QStringLiteral("Zapisane!"), 10000);
    QCOMPARE(trybElementu().toHex(' '), oczekiwane.toHex(' '));
    // No step waited for the window's 5 s of silence.
    const QByteArray zapis = QByteArray::fromHex("3140c0") + numerVom + char(0x87);
    int deklaracja = -1;
    int ostatniKanal = -1;
    for (int i = od; i < tester.odebrane().size(); ++i) {
        const QByteArray& d = tester.odebrane().at(i).dane;
        if (deklaracja < 0 && d.startsWith(QByteArray::fromHex("3128")))
            deklaracja = i;
        if (d.startsWith(zapis))
            ostatniKanal = i;
    }
    QVERIFY(deklaracja >= 0 && ostatniKanal > deklaracja);
    const qint64 czasZapisu = m_program.strona().czasZadania(ostatniKanal) - m_program.strona().czasZadania(deklaracja);
    QVERIFY2(czasZapisu < 4000, qPrintable(QString::number(czasZapisu)));
    auto* przyciski = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    przyciski->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(konfiguruj->isEnabled());

    // The declaration carried the four records in front of the defaults.
    const QVector<QByteArray> deklaracje = odebrane(od, QByteArray::fromHex("3128"));
    QVERIFY(!deklaracje.isEmpty());
    QVERIFY(deklaracje.last().contains(oczekiwane));
    // Each channel went out as "87 cc" and its nine bytes.
    const QByteArray rozkaz = QByteArray::fromHex("3140c0") + numerVom + char(0x87);
    const QVector<QByteArray> zapisy = odebrane(od, rozkaz);
    for (int c = 0; c < 4; ++c) {
        const QByteArray kanal = rozkaz + char(c) + oczekiwane.mid(9 * c, 9);
        QVERIFY2(zapisy.contains(kanal), qPrintable(QString::number(c)));
    }
    // The read-back that follows puts the element's new bytes into the
    // current-mode lines; the editors keep what the user set.
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTrybWyj[1]->text(),
                              QStringLiteral("Aktualny tryb pracy (70 00 00 06 92 5a 04)"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTrybWej[0]->text(), QStringLiteral("Aktualny tryb pracy (20)"),
                              10000);
    QCOMPARE(m_testy->comboBoxTrybPracyWyj[1]->currentIndex(), 4);
    QCOMPARE(m_testy->spinBoxLiczbaCykli[1]->value(), 4);
}

LACZE_TEST_MAIN(TestTrybPracyLacze)

#include "test_trybpracylacze.moc"
