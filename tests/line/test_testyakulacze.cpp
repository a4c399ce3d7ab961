// The sounder test in the running program, against the simulated tester over
// a real serial link (a socat pair found through the program's own port
// dialog): an autoconfiguration fills the table, Start switches the first
// sounder on and its hardware fault opens the pop-up, "Następny" moves the
// signalling to the next sounder, Stop switches it off and hands the tester
// back to status polling. Checked in the bytes that reach the tester.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "app/stanprogramu.h"
#include "line/dialogdodajfunkcje.h"
#include "line/widgettestyaku.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"
#include "support/laczetestowe.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using symulator::ElementSymulowany;

namespace {

QString bladPrzestrzeni;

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
    // Index of the first frame with this data the tester got from frame `od` on; -1 when none.
    int indeks(const QByteArray& dane, int od = 0) const;
    bool dotarla(const QByteArray& dane, int od = 0) const { return indeks(dane, od) >= 0; }
    // What the tester got from frame `od` on and where the window stands, for a failure.
    QString opis(int od) const;

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<MainWindow> m_okno;
    WidgetTestyAku* m_aku = nullptr;
};

void TestTestyAkuLacze::initTestCase()
{
    QVERIFY2(bladPrzestrzeni.isEmpty(), qPrintable(bladPrzestrzeni));
    m_katalog = std::make_unique<KatalogRoboczy>();
    m_lacze = std::make_unique<lacze::ParaLacza>();
    const QString blad = m_lacze->uruchom();
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    // A detector, a CUV-8001 with a hardware fault, a VOM-7001 and a KOJ-8046AD.
    m_lacze->strona.sim.ustawLinie({element({3, 0x12, 7, 0x34, 0x56, 0x78}), element({81, 0, 179, 0, 0, 7}),
                                    element({64, 0, 12, 1, 2, 3}), element({18, 0, 20, 0, 1, 2})});
    m_lacze->strona.sim.linia()[1].stan2 = 0x80;

    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoTestySygnalizatorow = 1;
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    przejdzDialogiStartu(m_okno.get());
    if (QTest::currentTestFailed())
        return;
    m_aku = m_okno->findChild<WidgetTestyAku*>();
    QVERIFY(m_aku);
    QVERIFY(m_aku->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_lacze->strona.sim.odebrane().isEmpty(), 10000);
}

void TestTestyAkuLacze::cleanupTestCase()
{
    m_okno.reset();
    m_lacze.reset();
    m_katalog.reset();
}

int TestTestyAkuLacze::indeks(const QByteArray& dane, int od) const
{
    const auto& odebrane = m_lacze->strona.sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        if (odebrane.at(i).dane == dane)
            return i;
    }
    return -1;
}

QString TestTestyAkuLacze::opis(int od) const
{
    QStringList ramki;
    const auto& odebrane = m_lacze->strona.sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i)
        ramki << QString::fromLatin1(odebrane.at(i).dane.toHex(' '));
    return QStringLiteral("krok %1, potwierdzenie %2, tester got: %3")
        .arg(m_aku->krok)
        .arg(m_aku->stan->potwierdzenieCzyszczenia)
        .arg(ramki.join(QStringLiteral(" | ")));
}

void TestTestyAkuLacze::testSygnalizatorow()
{
    auto* widok = m_aku->findChild<QTableView*>(QStringLiteral("tableView"));
    auto* start = m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonStart"));
    auto* nastepny = m_aku->findChild<QPushButton*>(QStringLiteral("pushButtonNatepny"));

    // The element configuration window's autoconfiguration command, armed as
    // it arms it. The engine drops a command that comes up while a reply is
    // awaited, so it is armed again until the tester has it. With
    // "Ustaw standardowe tryby pracy elementów" unticked it ends in 01.
    const QByteArray autokonfiguracja = QByteArray::fromHex("31230801");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (dotarla(autokonfiguracja))
                return true;
            BlokadaSilnika blokada;
            for (int i = 0; i < m_aku->modul->liczbaFunkcji(); ++i) {
                Funkcja* f = m_aku->modul->funkcja(i);
                if (f->rodzaj() == rodzajAutokonfiguracji) {
                    f->daneRamki()->ustawDane(f->daneSlotu(0));
                    f->daneRamki()->ustawDoWyslania(true);
                }
            }
            return false;
        }(),
        10000);
    QTRY_COMPARE_WITH_TIMEOUT(widok->model()->rowCount(), 4, 10000);
    QCOMPARE(widok->model()->index(1, 3).data().toString(), QStringLiteral("CUV-8001"));

    // Start: the first sounder's signalling on, then its status asked; its
    // fault comes back with it and the pop-up opens.
    const int poStarcie = m_lacze->strona.sim.odebrane().size();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    QTRY_VERIFY2_WITH_TIMEOUT(dotarla(d1Cuv, poStarcie), qPrintable(opis(poStarcie)), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(statusCuv, poStarcie), 10000);
    QVERIFY(m_lacze->strona.sim.linia()[1].stan1 & 0x80);
    DialogDodajFunkcje* blad = czekajNaOkno<DialogDodajFunkcje>(m_aku, 10000);
    QVERIFY(blad);
    QVERIFY(blad->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))
                ->toPlainText()
                .startsWith(QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 b3 00 00 07  (t:")));
    QCOMPARE(widok->model()->index(1, 6).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
             ikonaStanuLinii(3).pixmap(16).toImage());
    m_okno->resize(1400, 900);
    QTest::qWait(100);
    zrzut(m_okno.get(), QStringLiteral("program_test_sygnalizatorow"));
    blad->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    // "Następny" once the watch is over: the CUV goes quiet first, then the
    // KOJ sounds and keeps its red indicator lit.
    QTRY_VERIFY_WITH_TIMEOUT(nastepny->isEnabled(), 10000);
    const int poNastepnym = m_lacze->strona.sim.odebrane().size();
    nastepny->click();
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(czerwonaKoj, poNastepnym), 10000);
    const int wylaczenie = indeks(d2Cuv, poNastepnym);
    QVERIFY(wylaczenie >= 0);
    QVERIFY(indeks(d1Koj, poNastepnym) > wylaczenie);
    QVERIFY(!(m_lacze->strona.sim.linia()[1].stan1 & 0x80));
    QVERIFY(m_lacze->strona.sim.linia()[3].stan1 & 0x80);
    QCOMPARE(m_aku->stan->trybAutomatyczny, 10);

    // Stop: the KOJ off, status polling requested again.
    const int poStopie = m_lacze->strona.sim.odebrane().size();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QTRY_VERIFY_WITH_TIMEOUT(dotarla(d2Koj, poStopie), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_aku->stan->trybAutomatyczny, 9, 10000);
    QVERIFY(!(m_lacze->strona.sim.linia()[3].stan1 & 0x80));
    QVERIFY(!nastepny->isVisible());
}

int main(int argc, char** argv)
{
    bladPrzestrzeni = lacze::prywatnaPrzestrzenMontowania();
    QApplication aplikacja(argc, argv);
    TestTestyAkuLacze test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_testyakulacze.moc"
