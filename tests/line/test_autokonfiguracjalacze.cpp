// The element configuration window in the running program against the
// simulated tester over a real serial link (a socat pair found through the
// program's own port dialog): "Uruchom" with the busy dialog and the element
// table it ends in, then the sixteen slots of the line's RAV-7001 read and
// cleared, one command per answer, as they arrive at the tester; last, the
// start against a tester that answers at its own pace.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "support/programnalaczu.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

using symulator::RamkaSymulatora;

class TestAutokonfiguracjaLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void autokonfiguracja();
    void czujkiRadiowe();
    void startWTempieTestera_data();
    void startWTempieTestera();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString info() const { return w<QTextEdit>("textEditInfo")->toPlainText(); }
    // The element commands with this command byte the tester got since frame `od`.
    QVector<QByteArray> rozkazy(quint8 rozkaz, int od) const;

    ProgramNaLaczu m_program;
    WidgetAutokonfiguracja* m_okno = nullptr;
};

void TestAutokonfiguracjaLacze::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    // A line takes its time to be read; the window sees the run start.
    m_program.strona().sim.ustawCzasOdczytu(1000);
    m_okno = m_program.okno->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(m_okno);
    QVERIFY(m_okno->isVisible());
}

void TestAutokonfiguracjaLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QVector<QByteArray> TestAutokonfiguracjaLacze::rozkazy(quint8 rozkaz, int od) const
{
    QVector<QByteArray> wynik;
    const QVector<RamkaSymulatora>& odebrane = m_program.strona().sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        const QByteArray& d = odebrane.at(i).dane;
        if (d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == rozkaz)
            wynik << d;
    }
    return wynik;
}

void TestAutokonfiguracjaLacze::autokonfiguracja()
{
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);

    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QVERIFY(!m_okno->isEnabled());
    // A start the tester does not acknowledge goes out again after about 10 s.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("31230801"), od), qPrintable(s.opis(od)), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Trwa autokonfiguracja..."), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
    QCOMPARE(w<QTextEdit>("textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 5"));
    QAbstractItemModel* tabela = w<QTableView>("tableView")->model();
    QCOMPARE(tabela->rowCount(), 5);
    QCOMPARE(tabela->index(4, 3).data().toString(), QStringLiteral("RAV-7001"));
    QCOMPARE(tabela->index(1, 3).data().toString(), QStringLiteral("VOM-8044"));

    // The busy dialog lets the user confirm once the tester is idle again.
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 15000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(program), 0);
    QVERIFY(m_okno->isEnabled());
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());

    program->resize(1600, 1000);
    QTest::qWait(200);
}

void TestAutokonfiguracjaLacze::czujkiRadiowe()
{
    StronaTestera& s = m_program.strona();
    QTest::mouseClick(w<QRadioButton>("radioButtonRadio"), Qt::LeftButton);
    // The concentrator of the line, as the user reads it off the element table.
    const QString numer = w<QTableView>("tableView")->model()->index(4, 4).data().toString();
    w<QTableWidget>("tableWidgetNrFabryczny")->item(0, 0)->setText(numer);
    QCOMPARE(w<QTableView>("tableViewNrKrotTyp")->model()->index(0, 0).data().toString(), QStringLiteral("  5"));
    auto* odczytaj = w<QPushButton>("pushButtonOdczytaj");
    QVERIFY(odczytaj->isEnabled());

    // One read per slot, in order; a command the engine dropped while it
    // awaited a reply goes out again after 10 s of silence.
    QVERIFY(m_program.czekajNaWolneLacze());
    int od = s.liczba();
    QTest::mouseClick(odczytaj, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabled(), qPrintable(s.opis(od)), 60000);
    QVector<QByteArray> odczyty = rozkazy(0xB7, od);
    QVERIFY(odczyty.size() >= 16);
    for (int p = 1; p <= 16; ++p) {
        bool jest = false;
        for (const QByteArray& d : odczyty)
            jest = jest || quint8(d.at(10)) == p;
        QVERIFY2(jest, qPrintable(QString::number(p)));
    }
    QAbstractItemModel* czujki = w<QTableView>("tableViewCzujkiRad")->model();
    QCOMPARE(czujki->index(0, 2).data().toString(), QStringLiteral("TIR-7047"));
    QCOMPARE(czujki->index(1, 2).data().toString(), QStringLiteral("JIT-7007"));

    // "Wyczyść": every slot of the concentrator zero.
    QVERIFY(m_program.czekajNaWolneLacze());
    od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyczysc"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabled(), qPrintable(s.opis(od)), 60000);
    QVERIFY(rozkazy(0xB6, od).size() >= 16);
    for (const symulator::NumerFabryczny& n : s.sim.linia().at(4).sloty)
        QCOMPARE(n, symulator::NumerFabryczny{});
    QCOMPARE(czujki->index(1, 2).data().toString(), QStringLiteral("   -    "));
}

// The simulated tester at its own pace: the start report, the read state
// and the records all come at once, within one refresh of the window. One
// click puts exactly one start on the wire, whether the line is read to its
// end or fails, and no start follows once a failed line is repaired.
void TestAutokonfiguracjaLacze::startWTempieTestera_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("pomyslna") << 0 << "Autokonfiguracja pomyślna.";
    QTest::newRow("zwarcie linii") << 1 << "Błąd: Zwarcie linii.";
}

void TestAutokonfiguracjaLacze::startWTempieTestera()
{
    QFETCH(int, blad);
    QFETCH(QString, tekst);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    const QByteArray start = QByteArray::fromHex("31230801");
    s.sim.ustawCzasOdczytu(0);
    s.sim.ustawBladOdczytu(quint8(blad));
    // On its circle: the button is wider than its text, and a click beside
    // the text misses it.
    auto* autokonfiguracja = w<QRadioButton>("radioButtonAuto");
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(autokonfiguracja->isChecked());
    QCOMPARE(w<QPushButton>("pushButtonWyslij")->text(), QStringLiteral("Uruchom"));
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    // A start the engine dropped, meeting a reply still awaited, goes out
    // again after about 10 s; so it may take that long to reach the wire.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(start, od), qPrintable(s.opis(od)), 15000);
    const qint64 dotarl = s.czasy.at(s.indeks(start, od));
    QTRY_COMPARE_WITH_TIMEOUT(info(), tekst, 5000);
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 15000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(program), 0);

    // Past the time a start that went unacknowledged would go out again.
    QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - dotarl > 15000, 20000);
    QVERIFY2(s.ile(start, od) == 1, qPrintable(s.opis(od)));
    if (blad != 0) {
        s.sim.ustawBladOdczytu(0);
        const qint64 naprawiona = s.teraz();
        QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - naprawiona > 15000, 20000);
        QVERIFY2(s.ile(start, od) == 1, qPrintable(s.opis(od)));
    }
    QCOMPARE(info(), tekst);
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());
}

LACZE_TEST_MAIN(TestAutokonfiguracjaLacze)

#include "test_autokonfiguracjalacze.moc"
