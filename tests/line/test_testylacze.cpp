// The line tests in the running program against the simulated tester over a
// real serial link (a socat pair found through the program's own port
// dialog): a Start button's command as it arrives at the tester, the busy
// dialog naming the operation the tester reports, the result on the test's
// page, Ok and Abort giving the tools back, and the tester reset from the
// menu bringing every page back to "Brak testu.".

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgettesty.h"
#include "support/laczetestowe.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

#include <memory>

using symulator::RamkaSymulatora;

namespace {

QString bladPrzestrzeni;

const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");

const char* const polaTestow[] = {"plainTextEdit_0", "plainTextEdit_1", "plainTextEdit_2",
                                  "plainTextEdit_3", "plainTextEdit_3_5", "plainTextEdit_4",
                                  "plainTextEdit_5", "plainTextEdit_6", "plainTextEdit_7"};

} // namespace

class TestTestyLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testZakonczonyOk();
    void przerwanieIReset();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_testy->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString tekst(const char* pole) const { return w<QPlainTextEdit>(pole)->toPlainText(); }
    // Right after a periodic status request has been answered, so that the
    // next one is seconds away: the engine drops a command that comes up
    // while it still awaits a reply.
    void czekajNaWolneLacze();
    // Whether a frame with these data arrived at the tester since frame `od`.
    bool przyszla(const QByteArray& dane, int od) const;
    QString operacja(DialogZajety* d) const
    {
        return d->findChild<QTableView*>(QStringLiteral("tableView"))->model()->index(0, 1).data().toString();
    }
    QAction* akcja(const char* nazwa) const { return m_okno->findChild<QAction*>(QString::fromLatin1(nazwa)); }

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<MainWindow> m_okno;
    WidgetTesty* m_testy = nullptr;
};

void TestTestyLacze::initTestCase()
{
    QVERIFY2(bladPrzestrzeni.isEmpty(), qPrintable(bladPrzestrzeni));
    m_katalog = std::make_unique<KatalogRoboczy>();
    m_lacze = std::make_unique<lacze::ParaLacza>();
    const QString blad = m_lacze->uruchom();
    QVERIFY2(blad.isEmpty(), qPrintable(blad));

    // The default windows, the line tests among them; the port stored from
    // the last run, so the port dialog opens it by itself.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    przejdzDialogiStartu(m_okno.get());
    if (QTest::currentTestFailed())
        return;
    m_testy = m_okno->findChild<WidgetTesty*>();
    QVERIFY(m_testy);
    QVERIFY(m_testy->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_lacze->strona.sim.odebrane().isEmpty(), 5000);
}

void TestTestyLacze::cleanupTestCase()
{
    m_okno.reset();
    sprzatnijOkna();
    m_lacze.reset();
    m_katalog.reset();
}

void TestTestyLacze::czekajNaWolneLacze()
{
    auto zapytania = [this] {
        int n = 0;
        for (const RamkaSymulatora& r : m_lacze->strona.sim.odebrane())
            n += r.dane == zapytanieOStatus ? 1 : 0;
        return n;
    };
    const int przed = zapytania();
    QTRY_VERIFY_WITH_TIMEOUT(zapytania() > przed, 5000);
    // Its reply on the way back.
    QTest::qWait(150);
}

bool TestTestyLacze::przyszla(const QByteArray& dane, int od) const
{
    const QVector<RamkaSymulatora>& odebrane = m_lacze->strona.sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        if (odebrane.at(i).dane == dane)
            return true;
    }
    return false;
}

void TestTestyLacze::testZakonczonyOk()
{
    StronaTestera& s = m_lacze->strona;
    s.sim.ustawTekstyTestu({QStringLiteral("Rezystancja L: 12,5 Ohm"), QStringLiteral("Rezystancja P: 12,7 Ohm")});
    czekajNaWolneLacze();
    const int od = s.sim.odebrane().size();
    w<QToolBox>("toolBox")->setCurrentIndex(4);
    QTest::mouseClick(w<QPushButton>("pushButton_12"), Qt::LeftButton);

    // The busy dialog opens, the tools and menus are locked.
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_okno.get());
    QVERIFY(zajety);
    QVERIFY(!m_testy->isEnabled());
    QVERIFY(!akcja("actionReset_KVT_8000")->isEnabled());
    QVERIFY(akcja("actionZako_cz")->isEnabled());

    // The command reaches the tester; the tester's report names the operation.
    QTRY_VERIFY_WITH_TIMEOUT(przyszla(QByteArray::fromHex("312310"), od), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(operacja(zajety), QStringLiteral("Pomiar rezystancji linii  "), 3000);
    QTRY_VERIFY(tekst("plainTextEdit_3_5").endsWith(
        QStringLiteral("\n\nRezystancja L: 12,5 Ohm\nRezystancja P: 12,7 Ohm\n")));
    QVERIFY(tekst("plainTextEdit_3_5").startsWith(QStringLiteral("Data:  ")));
    QVERIFY(w<QRadioButton>("radioButton_2")->isChecked());

    // About 3 s after the report, with the tester idle, the user can confirm.
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 6000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(m_okno.get()), 0);
    QVERIFY(m_testy->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());
    // Back to polling; the result stays.
    QTRY_VERIFY(w<QRadioButton>("radioButton")->isChecked());
    QVERIFY(tekst("plainTextEdit_3_5").endsWith(QStringLiteral("Rezystancja P: 12,7 Ohm\n")));

    m_okno->resize(1600, 1000);
    QTest::qWait(200);
    zrzut(m_okno.get(), QStringLiteral("program_testy_linii"));
}

void TestTestyLacze::przerwanieIReset()
{
    StronaTestera& s = m_lacze->strona;
    s.sim.ustawTekstyTestu({QStringLiteral("I = 3,25 mA"), QStringLiteral("U = 24,3 V")});
    czekajNaWolneLacze();
    int od = s.sim.odebrane().size();
    QTest::mouseClick(w<QPushButton>("pushButton_9"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_okno.get());
    QVERIFY(zajety);
    QTRY_VERIFY_WITH_TIMEOUT(przyszla(QByteArray::fromHex("312307"), od), 3000);
    QTRY_VERIFY(tekst("plainTextEdit_5").endsWith(QStringLiteral("U = 24,3 V\n")));

    // Abort with the tester idle closes the dialog and gives the tools back.
    QTest::mouseClick(zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort), Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(m_okno.get()), 0);
    QVERIFY(m_testy->isEnabled());
    QVERIFY(akcja("actionReset_KVT_8000")->isEnabled());

    // "Resetuj KVT-8000": the reset command goes out, the tester restarts and
    // the dialog closes by itself; every page is back to "Brak testu.".
    czekajNaWolneLacze();
    od = s.sim.odebrane().size();
    akcja("actionReset_KVT_8000")->trigger();
    DialogReset* reset = czekajNaOkno<DialogReset>(m_okno.get());
    QVERIFY(reset);
    QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(przyszla(QByteArray::fromHex("3190"), od), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(ileWidocznych<DialogReset>(m_okno.get()), 0, 4000);
    for (const char* pole : polaTestow)
        QCOMPARE(tekst(pole), QStringLiteral("Brak testu."));
}

int main(int argc, char** argv)
{
    bladPrzestrzeni = lacze::prywatnaPrzestrzenMontowania();
    QApplication aplikacja(argc, argv);
    TestTestyLacze test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_testylacze.moc"
