// The radio-detector mode of the element configuration window: the
// concentrator named by its factory number, the sixteen slots read, written
// and cleared one command per answer of the simulated concentrator, the lost
// answer, the abort and the delete mark.

#include "stanowiskoautokonfiguracji.h"

#include "app/narzedzia.h"
#include "line/widgetzasiegrav.h"
#include "link/typyelementow.h"
#include "support/angielski.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using symulator::ElementSymulowany;
using symulator::NumerFabryczny;

namespace {

QString tekstNumeru(const NumerFabryczny& n)
{
    ElementLinii e;
    for (int i = 0; i < 6; ++i)
        e.ustawNumerFabryczny(i, n[size_t(i)]);
    return numerFabrycznyTekst(&e);
}

const NumerFabryczny czujka22 = {22, 0x00, 40, 0x00, 0x01, 0x21};
const NumerFabryczny czujka54 = {54, 0x00, 41, 0x00, 0x01, 0x22};
const NumerFabryczny zera = {};
// What the concentrator holds before a write, and what the user types for it.
NumerFabryczny dawny(int pozycja)
{
    return {22, 0x00, 40, 0x00, 0x02, quint8(pozycja)};
}
NumerFabryczny wpisany(int pozycja)
{
    return {54, 0x00, 41, 0x00, 0x03, quint8(pozycja)};
}
const QByteArray rozkazKoncentratora = QByteArray::fromHex("3140c0109919000001");

enum Operacja { Odczyt = 1, Zapis = 2, Czyszczenie = 3 };

} // namespace

class TestCzujkiRadiowe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wyszukanieKoncentratora_data();
    void wyszukanieKoncentratora();
    void odczytWszystkichPozycji();
    void zapisTabeli();
    void czyszczenie();
    void powtorzonaOdpowiedzNieDublujeRozkazow();
    void ciszaPowtarzaTenSamRozkaz_data();
    void ciszaPowtarzaTenSamRozkaz();
    void porzuconyRozkazPozycji_data();
    void porzuconyRozkazPozycji();
    void zapisNiePrzyjety();
    void pozycjaPozaKoncentratorem_data();
    void pozycjaPozaKoncentratorem();
    void przerwanieZapisu_data();
    void przerwanieZapisu();
    void odpowiedzSpozaZapisu_data();
    void odpowiedzSpozaZapisu();
    void odczytZasieguObokCzujek_data();
    void odczytZasieguObokCzujek();
    void odpowiedzBezOperacji();
    void odpowiedzNiczyjaBezPrzerysowania_data();
    void odpowiedzNiczyjaBezPrzerysowania();
    void trybStalyWTrakcieOperacji_data();
    void trybStalyWTrakcieOperacji();
    void przerwijIOdczytOdNowa();
    void znakUsuniecia();

private:
    std::unique_ptr<StanowiskoAutokonfiguracji> s;
    QWidget* okno() { return &s->okno; }
    QTableView* tabela() { return w<QTableView>(okno(), "tableViewCzujkiRad"); }
    QAbstractItemModel* model() { return tabela()->model(); }
    QString pole() { return w<QTableWidget>(okno(), "tableWidgetNrFabryczny")->item(0, 0)->text(); }
    void wpiszNumer(const QString& tekst)
    {
        w<QTableWidget>(okno(), "tableWidgetNrFabryczny")->item(0, 0)->setText(tekst);
    }
    // The concentrator: element 7 of the line.
    QString koncentrator() { return numerFabrycznyTekst(s->modul.listaLinii()->element(6)); }
    bool operacjaTrwa();
    bool bezOperacji();
    // Starts an operation with its button and returns the first command sent.
    QByteArray rozpocznij(Operacja op);
    // Runs the operation to its end against the simulated concentrator,
    // one answer per refresh; returns every command sent, the first included.
    QVector<QByteArray> dokoncz(const QByteArray& pierwszy);
    // The simulated concentrator's answers to this command, handed to the module.
    void odpowiedz(const QByteArray& rozkaz);
    // Old numbers in every slot of the concentrator, the user's new ones typed
    // into every row of the table.
    void stareSlotyNoweWiersze();
    // Every row shows the number typed for it; empty when so, else the first that does not.
    QString wierszeWpisane();
};

void TestCzujkiRadiowe::init()
{
    QVector<ElementSymulowany> linia = symulator::SymulatorTestera::liniaPrzykladowa();
    ElementSymulowany dodatkowa = linia.at(0);
    dodatkowa.numer[5] = 0x79;
    linia.insert(1, dodatkowa);
    dodatkowa.numer[5] = 0x7A;
    linia.insert(1, dodatkowa);
    s = std::make_unique<StanowiskoAutokonfiguracji>();
    s->tester.ustawLinie(linia);
    QCOMPARE(s->tester.linia().at(6).typ(), quint8(16));
    s->wczytajLinie();
    s->odswiez();
    QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonRadio"), Qt::LeftButton);
    s->odswiez();
}

void TestCzujkiRadiowe::cleanup()
{
    s.reset();
}

bool TestCzujkiRadiowe::operacjaTrwa()
{
    return !w<QPushButton>(okno(), "pushButtonOdczytaj")->isEnabled()
        && !w<QPushButton>(okno(), "pushButtonWyslij")->isEnabled()
        && !w<QPushButton>(okno(), "pushButtonWyczysc")->isEnabled()
        && w<QPushButton>(okno(), "pushButtonPrzerwij")->isEnabled();
}

bool TestCzujkiRadiowe::bezOperacji()
{
    return w<QPushButton>(okno(), "pushButtonOdczytaj")->isEnabled()
        && w<QPushButton>(okno(), "pushButtonWyslij")->isEnabled()
        && w<QPushButton>(okno(), "pushButtonWyczysc")->isEnabled()
        && !w<QPushButton>(okno(), "pushButtonPrzerwij")->isEnabled();
}

QByteArray TestCzujkiRadiowe::rozpocznij(Operacja op)
{
    wpiszNumer(koncentrator());
    const char* przycisk = op == Odczyt ? "pushButtonOdczytaj" : op == Zapis ? "pushButtonWyslij" : "pushButtonWyczysc";
    QTest::mouseClick(w<QPushButton>(okno(), przycisk), Qt::LeftButton);
    if (op == Zapis) {
        // The write waits for the main window to clear both rings.
        s->odswiez();
        if (!s->wezFlagowane().isEmpty())
            return "sent before the rings were cleared";
        s->obsluzCzyszczenie();
        s->odswiez();
    }
    const QVector<QByteArray> wyslane = s->wezFlagowane();
    return wyslane.size() == 1 ? wyslane.at(0) : QByteArray();
}

void TestCzujkiRadiowe::odpowiedz(const QByteArray& rozkaz)
{
    for (const QByteArray& r : s->tester.odpowiedzNaDane(rozkaz))
        podajModulowi(s->modul, symulator::daneRamki(r));
}

QVector<QByteArray> TestCzujkiRadiowe::dokoncz(const QByteArray& pierwszy)
{
    QVector<QByteArray> wszystkie{pierwszy};
    QByteArray nastepny = pierwszy;
    for (int krok = 0; krok < 40 && !nastepny.isEmpty(); ++krok) {
        odpowiedz(nastepny);
        s->odswiez();
        const QVector<QByteArray> wyslane = s->wezFlagowane();
        // At most one command per answer.
        if (wyslane.size() > 1)
            return {};
        nastepny = wyslane.value(0);
        if (!nastepny.isEmpty()) {
            wszystkie << nastepny;
            if (!operacjaTrwa())
                return {};
        }
    }
    return wszystkie;
}

void TestCzujkiRadiowe::stareSlotyNoweWiersze()
{
    QVector<NumerFabryczny>& sloty = s->tester.linia()[6].sloty;
    for (int p = 1; p <= 16; ++p)
        sloty[p - 1] = dawny(p);
    wpiszNumer(koncentrator());
    for (int p = 1; p <= 16; ++p)
        model()->setData(model()->index(p - 1, 0), tekstNumeru(wpisany(p)));
}

QString TestCzujkiRadiowe::wierszeWpisane()
{
    for (int p = 1; p <= 16; ++p) {
        const QString t = model()->index(p - 1, 0).data().toString();
        if (t != tekstNumeru(wpisany(p)))
            return QStringLiteral("row %1: %2").arg(p).arg(t);
    }
    return QString();
}

void TestCzujkiRadiowe::wyszukanieKoncentratora_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<bool>("przyjety");
    QTest::newRow("RAV-7001 jako element 7") << QString() << true;
    QTest::newRow("czujka radiowa") << tekstNumeru(czujka22) << false;
    QTest::newRow("RAV-7001 spoza linii") << tekstNumeru({16, 0x99, 25, 0x00, 0x00, 0x02}) << false;
    QTest::newRow("dwie grupy") << "10 99" << false;
    QTest::newRow("nie numer") << "abc!" << false;
}

void TestCzujkiRadiowe::wyszukanieKoncentratora()
{
    QFETCH(QString, wpisany);
    QFETCH(bool, przyjety);
    if (wpisany.isEmpty())
        wpisany = koncentrator();
    // First a good one, so a refused number visibly takes it all back.
    wpiszNumer(koncentrator());
    QVERIFY(bezOperacji());
    wpiszNumer(wpisany);

    auto* blok = w<QTableView>(okno(), "tableViewNrKrotTyp")->model();
    QAbstractItemModelTester sprawdzacz(blok, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tabela()->isEnabled(), przyjety);
    QCOMPARE(w<QPushButton>(okno(), "pushButtonOdczytaj")->isEnabled(), przyjety);
    QCOMPARE(w<QPushButton>(okno(), "pushButtonWyslij")->isEnabled(), przyjety);
    QCOMPARE(w<QPushButton>(okno(), "pushButtonWyczysc")->isEnabled(), przyjety);
    if (przyjety) {
        QCOMPARE(pole(), wpisany);
        QCOMPARE(blok->index(0, 0).data().toString(), QStringLiteral("  7"));
        QCOMPARE(blok->index(1, 0).data().toString(), QStringLiteral("RAV-7001"));
        QVERIFY(!blok->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    } else {
        QCOMPARE(pole(), QStringLiteral(" 00 00 00 00 00 00"));
        QCOMPARE(blok->index(0, 0).data().toString(), QStringLiteral("  0"));
        QCOMPARE(blok->index(1, 0).data().toString(), QStringLiteral("  - "));
        QVERIFY(blok->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
}

void TestCzujkiRadiowe::odczytWszystkichPozycji()
{
    QAbstractItemModelTester sprawdzacz(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QByteArray pierwszy = rozpocznij(Odczyt);
    // 31 40 C0, the concentrator's number with its production code in hex, B7, slot.
    QCOMPARE(hex(pierwszy), QStringLiteral("31 40 c0 10 99 19 00 00 01 b7 01"));
    QVERIFY(operacjaTrwa());
    const QVector<QByteArray> wyslane = dokoncz(pierwszy);
    QCOMPARE(wyslane.size(), 16);
    for (int p = 1; p <= 16; ++p)
        QCOMPARE(wyslane.at(p - 1), QByteArray::fromHex("3140c0109919000001b7") + char(p));
    // The text of the last read: position 16 as "10"; of the tenth: " a".
    QVERIFY(s->odczytCzujki()->daneSlotu(0).endsWith(QStringLiteral(" B7 10")));
    QVERIFY(bezOperacji());

    // The table shows what the concentrator holds, slot 16 highlighted.
    QCOMPARE(model()->rowCount(), 16);
    QCOMPARE(model()->columnCount(), 4);
    QCOMPARE(model()->index(0, 0).data().toString(), tekstNumeru(s->tester.linia().at(6).sloty.at(0)));
    QCOMPARE(model()->index(1, 0).data().toString(), tekstNumeru(s->tester.linia().at(6).sloty.at(1)));
    QCOMPARE(model()->index(1, 2).data().toString(), nazwaTypu(s->modul.listaRadiowa()->element(1)));
    QCOMPARE(model()->index(5, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));
    for (int r = 0; r < 16; ++r) {
        const QColor tlo = model()->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        QCOMPARE(tlo, r == 15 ? QColor(Qt::lightGray) : QColor(QStringLiteral("#f0f0f0")));
    }
    const QStringList naglowki{" Numer fabryczny", "  ", "  Typ  ", "  "};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(model()->headerData(c, Qt::Horizontal).toString(), naglowki.at(c));
    QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), 0u);
}

void TestCzujkiRadiowe::zapisTabeli()
{
    s->okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s->okno));
    wpiszNumer(koncentrator());
    // The user types into the table: a type-54 detector through the editor,
    // the others as committed texts.
    const QModelIndex wiersz0 = model()->index(0, 0);
    tabela()->setCurrentIndex(wiersz0);
    tabela()->edit(wiersz0);
    auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edytor);
    edytor->selectAll();
    QTest::keyClicks(edytor, tekstNumeru(czujka54));
    QTest::keyClick(edytor, Qt::Key_Return);
    // The delegate commits on the event loop.
    QTRY_COMPARE(model()->index(0, 0).data().toString(), tekstNumeru(czujka54));
    model()->setData(model()->index(1, 0), tekstNumeru(czujka22));
    // Not radio detectors: left out, the list's previous value written instead.
    model()->setData(model()->index(2, 0), tekstNumeru({3, 0x12, 7, 0x34, 0x56, 0x78}));
    model()->setData(model()->index(3, 0), QStringLiteral("nic"));

    const QByteArray pierwszy = rozpocznij(Zapis);
    QCOMPARE(s->stan.kodOperacji, 8);
    QCOMPARE(s->stan.trybAutomatyczny(), 10);
    QCOMPARE(hex(pierwszy), "31 40 c0 10 99 19 00 00 01 b6 01 " + hex(QByteArray(reinterpret_cast<const char*>(czujka54.data()), 6)));
    // The table shows the list again before the first command.
    QCOMPARE(model()->index(2, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));
    QCOMPARE(model()->index(3, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));

    const QVector<QByteArray> wyslane = dokoncz(pierwszy);
    QCOMPARE(wyslane.size(), 16);
    for (int p = 1; p <= 16; ++p)
        QCOMPARE(quint8(wyslane.at(p - 1).at(10)), quint8(p));
    QVERIFY(s->zapisCzujki()->daneSlotu(0).contains(QStringLiteral(" B6 10 ")));
    const QVector<NumerFabryczny> sloty = s->tester.linia().at(6).sloty;
    QCOMPARE(sloty.at(0), czujka54);
    QCOMPARE(sloty.at(1), czujka22);
    for (int i = 2; i < 16; ++i)
        QCOMPARE(sloty.at(i), zera);
    QVERIFY(bezOperacji());
}

void TestCzujkiRadiowe::czyszczenie()
{
    const QByteArray pierwszy = rozpocznij(Czyszczenie);
    QCOMPARE(hex(pierwszy), QStringLiteral("31 40 c0 10 99 19 00 00 01 b6 01 00 00 00 00 00 00"));
    const QVector<QByteArray> wyslane = dokoncz(pierwszy);
    QCOMPARE(wyslane.size(), 16);
    QCOMPARE(s->zapisCzujki()->daneSlotu(0), QStringLiteral("31 40 C0 ") + koncentrator().replace(QStringLiteral("5Y"), QStringLiteral("19"))
                                                 + QStringLiteral(" B6 10  00 00 00 00 00 00"));
    for (const NumerFabryczny& n : s->tester.linia().at(6).sloty)
        QCOMPARE(n, zera);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(model()->index(i, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));
}

// A second answer for a slot already done (late, or to a command sent
// again) is taken into the list but moves nothing: moving on from it would
// send the next command twice, and every one after it.
void TestCzujkiRadiowe::powtorzonaOdpowiedzNieDublujeRozkazow()
{
    const QByteArray pierwszy = rozpocznij(Odczyt);
    odpowiedz(pierwszy);
    s->odswiez();
    const QByteArray drugi = QByteArray::fromHex("3140c0109919000001b702");
    QCOMPARE(s->wezFlagowane(), QVector<QByteArray>{drugi});
    // The same slot's answer once more, with another number in it.
    s->modul.listaRadiowaOdczyt()->element(0)->ustawNumerFabryczny(5, 0x44);
    s->modul.listaRadiowaOdczyt()->ustawOdebranyNumer(1);
    s->odswiez();
    QVERIFY(s->wezFlagowane().isEmpty());
    QCOMPARE(s->modul.listaRadiowa()->element(0)->numerFabryczny(5), quint8(0x44));
    QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), 0u);
    QVERIFY(operacjaTrwa());
    // The awaited slot's answer moves on, once per slot.
    QCOMPARE(dokoncz(drugi).size(), 15);
    QVERIFY(bezOperacji());
}

void TestCzujkiRadiowe::ciszaPowtarzaTenSamRozkaz_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("odczyt") << int(Odczyt) << "Nie odczytano pozycji: %1.";
    QTest::newRow("zapis") << int(Zapis) << "Nie zapisano pozycji: %1.";
    QTest::newRow("czyszczenie") << int(Czyszczenie) << "Nie wyczyszczono pozycji: %1.";
}

// No answer: on the 102nd refresh without one the very same command goes out
// again (a write stays a write: a read in its place would take the slot's old
// number for the user's), and once more 102 refreshes later. Still nothing:
// the operation ends with the slots from this one on marked in the table and
// named below it, and for "Zapisz" the busy dialog is told. An answer to a
// repeat moves the operation on like any other.
void TestCzujkiRadiowe::ciszaPowtarzaTenSamRozkaz()
{
    QFETCH(int, operacja);
    QFETCH(QString, komunikat);
    s->okno.show();
    QAbstractItemModelTester sprawdzacz(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* opis = w<QLabel>(okno(), "labelRadio");
    const QByteArray pierwszy = rozpocznij(Operacja(operacja));
    QVERIFY(!pierwszy.isEmpty());
    // Slot 1 answered; slot 2 is the one that goes unanswered.
    odpowiedz(pierwszy);
    s->odswiez();
    const QVector<QByteArray> drugi = s->wezFlagowane();
    QCOMPARE(drugi.size(), 1);
    QCOMPARE(quint8(drugi.at(0).at(10)), quint8(2));
    for (int runda = 0; runda < 2; ++runda) {
        for (int n = 1; n <= 101; ++n) {
            s->odswiez();
            QVERIFY2(s->wezFlagowane().isEmpty(), qPrintable(QString::number(n)));
        }
        s->odswiez();
        QCOMPARE(s->wezFlagowane(), drugi);
        QVERIFY(operacjaTrwa());
        QVERIFY(!opis->isVisible());
    }
    if (operacja == Zapis)
        QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
    for (int n = 1; n <= 101; ++n)
        s->odswiez();
    QVERIFY(operacjaTrwa());
    s->odswiez();
    QVERIFY(s->wezFlagowane().isEmpty());
    QVERIFY(bezOperacji());
    QStringList pozycje;
    for (int p = 2; p <= 16; ++p)
        pozycje << QString::number(p);
    QCOMPARE(opis->text(), komunikat.arg(pozycje.join(QStringLiteral(", "))));
    QVERIFY(opis->isVisible());
    for (int r = 0; r < 16; ++r) {
        const QColor tlo = model()->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY2((tlo == QColor(255, 190, 190)) == (r >= 1), qPrintable(QString::number(r)));
    }
    if (operacja == Zapis)
        QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Niepotwierdzona));
    for (int n = 0; n < 300; ++n) {
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
    }

    // The next operation starts with no marks; the answer to a repeat moves on.
    const QByteArray nowy = rozpocznij(Operacja(operacja));
    QVERIFY(!opis->isVisible());
    QCOMPARE(model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#f0f0f0")));
    for (int n = 1; n <= 102; ++n)
        s->odswiez();
    QCOMPARE(s->wezFlagowane(), QVector<QByteArray>{nowy});
    QCOMPARE(dokoncz(nowy).size(), 16);
    QVERIFY(!opis->isVisible());
    if (operacja == Zapis)
        QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
}

// A slot's command the engine dropped unwritten (it awaited the reply to
// another frame) goes again without counting as an attempt: the operation
// ends with the slot unconfirmed only after three written attempts, or six
// never written, and the concentrator's answer after any of them moves it on.
void TestCzujkiRadiowe::porzuconyRozkazPozycji_data()
{
    QTest::addColumn<int>("operacja");
    // What becomes of each sending of slot 2's command, in turn (losRamki).
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<int>("wyslan");
    QTest::addColumn<QString>("komunikat");
    const QString zadnej;
    QTest::newRow("odczyt, kazda proba raz porzucona") << int(Odczyt) << "PZPZPZ" << 6 << "Nie odczytano pozycji: %1.";
    QTest::newRow("odczyt, trzy porzucone, czwarta doszla") << int(Odczyt) << "PPPO" << 4 << zadnej;
    QTest::newRow("odczyt, nigdy nie zapisany") << int(Odczyt) << "PPPPPPPPPP" << 6 << "Nie odczytano pozycji: %1.";
    QTest::newRow("zapis, kazda proba raz porzucona") << int(Zapis) << "PZPZPZ" << 6 << "Nie zapisano pozycji: %1.";
    QTest::newRow("zapis, trzy porzucone, czwarta doszla") << int(Zapis) << "PPPO" << 4 << zadnej;
    QTest::newRow("czyszczenie, kazda proba raz porzucona")
        << int(Czyszczenie) << "PZPZPZ" << 6 << "Nie wyczyszczono pozycji: %1.";
    QTest::newRow("czyszczenie, trzy porzucone, czwarta doszla") << int(Czyszczenie) << "PPPO" << 4 << zadnej;
}

void TestCzujkiRadiowe::porzuconyRozkazPozycji()
{
    QFETCH(int, operacja);
    QFETCH(QString, przebieg);
    QFETCH(int, wyslan);
    QFETCH(QString, komunikat);
    auto* opis = w<QLabel>(okno(), "labelRadio");
    const QByteArray pierwszy = rozpocznij(Operacja(operacja));
    QVERIFY(!pierwszy.isEmpty());
    odpowiedz(pierwszy);
    s->odswiez();
    QVector<QByteArray> drugie;
    QByteArray trzeci;
    // Well past six attempts of 102 refreshes.
    for (int n = 0; n < 1000 && operacjaTrwa() && trzeci.isEmpty(); ++n) {
        for (const QByteArray& d : s->przeslij(losRamki(przebieg, drugie.size()))) {
            if (quint8(d.at(10)) == 2)
                drugie << d;
            else
                trzeci = d;
        }
        s->odswiez();
    }
    QCOMPARE(drugie.size(), wyslan);
    QCOMPARE(drugie, QVector<QByteArray>(wyslan, drugie.first()));
    if (komunikat.isEmpty()) {
        // The answer moved the operation on: slot 3 was asked at once.
        QCOMPARE(trzeci.size() > 10 ? quint8(trzeci.at(10)) : quint8(0), quint8(3));
        QCOMPARE(dokoncz(trzeci).size(), 14);
        QVERIFY(!opis->isVisible());
    } else {
        QVERIFY(trzeci.isEmpty());
        QStringList pozycje;
        for (int p = 2; p <= 16; ++p)
            pozycje << QString::number(p);
        QCOMPARE(opis->text(), komunikat.arg(pozycje.join(QStringLiteral(", "))));
    }
    QVERIFY(bezOperacji());
}

// The concentrator answers a write with the number its slot holds: one that
// is not the number written leaves the slot marked as not written, and
// "Zapisz" ends unconfirmed; the table shows what the concentrator holds.
void TestCzujkiRadiowe::zapisNiePrzyjety()
{
    wpiszNumer(koncentrator());
    model()->setData(model()->index(1, 0), tekstNumeru(czujka22));
    model()->setData(model()->index(4, 0), tekstNumeru(czujka54));
    QByteArray nastepny = rozpocznij(Zapis);
    for (int krok = 0; krok < 16 && !nastepny.isEmpty(); ++krok) {
        const int pozycja = quint8(nastepny.at(10));
        odpowiedz(nastepny);
        // The concentrator kept other numbers in slots 2 and 5.
        if (pozycja == 2 || pozycja == 5)
            s->modul.listaRadiowaOdczyt()->element(pozycja - 1)->ustawNumerFabryczny(5, 0x99);
        s->odswiez();
        nastepny = s->wezFlagowane().value(0);
    }
    QVERIFY(nastepny.isEmpty());
    QVERIFY(bezOperacji());
    QCOMPARE(w<QLabel>(okno(), "labelRadio")->text(), QStringLiteral("Nie zapisano pozycji: 2, 5."));
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Niepotwierdzona));
    QCOMPARE(s->modul.listaRadiowa()->element(1)->numerFabryczny(5), quint8(0x99));
    QCOMPARE(model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 190, 190));
    QCOMPARE(model()->index(4, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 190, 190));
    QCOMPARE(model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#f0f0f0")));
    // A language switch says it again in the new words, and the radio mode
    // keeps its write button.
    AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    s->okno.przetlumacz();
    QCOMPARE(w<QLabel>(okno(), "labelRadio")->text(), QStringLiteral("Positions not written: 2, 5."));
    QCOMPARE(w<QPushButton>(okno(), "pushButtonWyslij")->text(), QStringLiteral("Save"));
    en.zdejmij();
    s->okno.przetlumacz();
    QCOMPARE(w<QLabel>(okno(), "labelRadio")->text(), QStringLiteral("Nie zapisano pozycji: 2, 5."));
}

// An answer naming no slot of the concentrator (17 and above) is dropped and
// counted as no answer: the slot awaited gets its command again on the
// 102nd refresh, and when no attempt is answered the operation ends with
// the slots from it on marked, as for silence. An answer for the slot
// awaited that comes after the stray one moves on as usual.
void TestCzujkiRadiowe::pozycjaPozaKoncentratorem_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("odpowiedz");
    QTest::newRow("17, potem odpowiedz") << 17 << true;
    QTest::newRow("17, bez odpowiedzi") << 17 << false;
    QTest::newRow("250, bez odpowiedzi") << 250 << false;
}

void TestCzujkiRadiowe::pozycjaPozaKoncentratorem()
{
    QFETCH(int, pozycja);
    QFETCH(bool, odpowiedz);
    const QByteArray pierwszy = rozpocznij(Zapis);
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
    QVector<int> powtorzenia;
    for (int n = 1; n <= 320; ++n) {
        // A stray answer in place of each one awaited.
        s->modul.listaRadiowaOdczyt()->ustawOdebranyNumer(quint32(pozycja));
        s->odswiez();
        QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), 0u);
        if (!operacjaTrwa())
            break;
        const QVector<QByteArray> wyslane = s->wezFlagowane();
        if (wyslane.isEmpty())
            continue;
        QCOMPARE(wyslane, QVector<QByteArray>{pierwszy});
        powtorzenia << n;
        if (odpowiedz)
            break;
    }
    if (odpowiedz) {
        QCOMPARE(powtorzenia, QVector<int>{102});
        QCOMPARE(dokoncz(pierwszy).size(), 16);
        QVERIFY(bezOperacji());
        QVERIFY(!w<QLabel>(okno(), "labelRadio")->isVisible());
        QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
        return;
    }
    QCOMPARE(powtorzenia, (QVector<int>{102, 204}));
    QVERIFY(bezOperacji());
    QStringList pozycje;
    for (int p = 1; p <= 16; ++p)
        pozycje << QString::number(p);
    QCOMPARE(w<QLabel>(okno(), "labelRadio")->text(),
             QStringLiteral("Nie zapisano pozycji: %1.").arg(pozycje.join(QStringLiteral(", "))));
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Niepotwierdzona));
}

// The busy dialog's Abort of "Zapisz" (the main window passes it on): no
// further slot and no repeat goes out, the slots not reached are marked and
// the report says the write was aborted, also after a language switch. An
// abort before the first slot keeps the rows the user typed, all marked.
void TestCzujkiRadiowe::przerwanieZapisu_data()
{
    QTest::addColumn<int>("potwierdzone");
    QTest::newRow("przed pierwsza pozycja") << 0;
    QTest::newRow("po dwoch pozycjach") << 2;
}

void TestCzujkiRadiowe::przerwanieZapisu()
{
    QFETCH(int, potwierdzone);
    s->okno.show();
    wpiszNumer(koncentrator());
    model()->setData(model()->index(0, 0), tekstNumeru(czujka54));
    model()->setData(model()->index(2, 0), tekstNumeru(czujka22));
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->odswiez();
    if (potwierdzone > 0) {
        s->obsluzCzyszczenie();
        s->odswiez();
        QByteArray nastepny = s->wezFlagowane().value(0);
        for (int i = 0; i < potwierdzone; ++i) {
            odpowiedz(nastepny);
            s->odswiez();
            nastepny = s->wezFlagowane().value(0);
        }
        // The next slot's command went out and is lost on the way.
        QCOMPARE(quint8(nastepny.at(10)), quint8(potwierdzone + 1));
    }
    s->okno.przerwijOperacje();
    QVERIFY(bezOperacji());
    QVector<QByteArray> wyslane;
    for (int n = 0; n < 350; ++n) {
        s->obsluzCzyszczenie();
        wyslane << s->wezFlagowane();
        s->odswiez();
    }
    QVERIFY(wyslane.isEmpty());
    QStringList pozycje;
    for (int p = potwierdzone + 1; p <= 16; ++p)
        pozycje << QString::number(p);
    auto* opis = w<QLabel>(okno(), "labelRadio");
    QCOMPARE(opis->text(), QStringLiteral("Zapis przerwany. Nie zapisano pozycji: %1.").arg(pozycje.join(QStringLiteral(", "))));
    QVERIFY(opis->isVisible());
    QCOMPARE(model()->index(0, 0).data().toString(), tekstNumeru(czujka54));
    QCOMPARE(model()->index(2, 0).data().toString(), tekstNumeru(czujka22));
    for (int r = 0; r < 16; ++r) {
        const QColor tlo = model()->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY2((tlo == QColor(255, 190, 190)) == (r >= potwierdzone), qPrintable(QString::number(r)));
    }
    AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    s->okno.przetlumacz();
    QCOMPARE(opis->text(), QStringLiteral("Write aborted. Positions not written: %1.").arg(pozycje.join(QStringLiteral(", "))));
    en.zdejmij();
    s->okno.przetlumacz();
    QVERIFY(opis->text().startsWith(QStringLiteral("Zapis przerwany.")));
}

void TestCzujkiRadiowe::odpowiedzSpozaZapisu_data()
{
    QTest::addColumn<int>("rozkaz");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("odczyt pozycji jeszcze nieosiagnietej") << 0xB7 << 5;
    QTest::newRow("zapis pozycji jeszcze nieosiagnietej") << 0xB6 << 5;
    QTest::newRow("odczyt pozycji oczekiwanej") << 0xB7 << 2;
    QTest::newRow("odczyt pozycji juz zapisanej") << 0xB7 << 1;
}

// "Zapisz" while another answer of the concentrator comes in: a read of a
// slot (the radio-range window reads the same concentrator), or a write's
// answer for a slot this write has not reached. Either carries a number the
// slot held before the write got there: none is the write's. It is not
// counted (the slot awaited moves on with its own answer), it overwrites
// no row the user is writing, and it stays for the window that asked; the
// write puts the user's numbers into the concentrator, each confirmed.
void TestCzujkiRadiowe::odpowiedzSpozaZapisu()
{
    QFETCH(int, rozkaz);
    QFETCH(int, pozycja);
    stareSlotyNoweWiersze();
    // The concentrator as it was before the write, to answer with its old numbers.
    symulator::SymulatorTestera przedZapisem;
    przedZapisem.ustawLinie(s->tester.linia());

    QByteArray nastepny = rozpocznij(Zapis);
    odpowiedz(nastepny);
    s->odswiez();
    nastepny = s->wezFlagowane().value(0);
    QCOMPARE(quint8(nastepny.at(10)), quint8(2));

    QByteArray obcy = rozkazKoncentratora + char(rozkaz) + char(pozycja);
    if (rozkaz == 0xB6)
        obcy += QByteArray(reinterpret_cast<const char*>(dawny(pozycja).data()), 6);
    const QVector<QByteArray> odpowiedzObcego = przedZapisem.odpowiedzNaDane(obcy);
    QCOMPARE(odpowiedzObcego.size(), 1);
    podajModulowi(s->modul, symulator::daneRamki(odpowiedzObcego.at(0)));
    for (int n = 0; n < 3; ++n) {
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
        QVERIFY(operacjaTrwa());
        QVERIFY2(wierszeWpisane().isEmpty(), qPrintable(wierszeWpisane()));
        QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), quint32(pozycja));
    }
    QVERIFY(!w<QLabel>(okno(), "labelRadio")->isVisible());

    // Slot 2's own answer moves on; each slot gets the number typed for it.
    const QVector<QByteArray> wyslane = dokoncz(nastepny);
    QCOMPARE(wyslane.size(), 15);
    for (int p = 2; p <= 16; ++p)
        QCOMPARE(wyslane.at(p - 2), rozkazKoncentratora + char(0xB6) + char(p)
                                        + QByteArray(reinterpret_cast<const char*>(wpisany(p).data()), 6));
    QCOMPARE(s->tester.linia().at(6).sloty.at(pozycja - 1), wpisany(pozycja));
    QVERIFY2(wierszeWpisane().isEmpty(), qPrintable(wierszeWpisane()));
    QVERIFY(bezOperacji());
    QVERIFY(!w<QLabel>(okno(), "labelRadio")->isVisible());
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
}

void TestCzujkiRadiowe::odczytZasieguObokCzujek_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::newRow("okno czujek bez operacji") << false;
    QTest::newRow("w trakcie zapisu") << true;
}

// The radio-range window reads the concentrator's slots while this window
// sits in the radio mode, idle or writing, updated before it as the main
// window does, on a link that carries one answer per refresh. Each window
// takes only the answers to its own commands: the read ends with all sixteen
// slots, and the write (whose answer for slot 3 is lost, so that the read's
// answers for the slots it has not reached come in while it waits) puts the
// user's numbers in every slot, its rows showing them throughout.
void TestCzujkiRadiowe::odczytZasieguObokCzujek()
{
    QFETCH(bool, zapis);
    stareSlotyNoweWiersze();
    WidgetZasiegRAV zasieg;
    zasieg.findChild<QTimer*>(QStringLiteral("timerOperacji"))->stop();
    auto odswiez = [&] {
        s->odswiez();
        zasieg.odswiezZModulu(&s->modul, &s->stan);
    };
    odswiez();
    zasieg.findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))->item(0, 0)->setText(koncentrator());
    zasieg.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
    auto* odczyt = zasieg.findChild<QPushButton*>(QStringLiteral("pushButtonReset"));
    odczyt->click();
    QCOMPARE(odczyt->text(), QStringLiteral("Stop(Odczyt)"));
    if (zapis) {
        s->tester.zgubOdpowiedz(
            [](const QByteArray& d) {
                return d.size() > 10 && d.startsWith(rozkazKoncentratora) && quint8(d.at(9)) == 0xB6
                    && quint8(d.at(10)) == 3;
            },
            1);
        QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    }
    QVector<QByteArray> zapisy;
    int n = 0;
    for (; n < 1000; ++n) {
        // The radio-range window's timer ticks every fifth refresh.
        if (n % 5 == 0)
            QMetaObject::invokeMethod(&zasieg, "onTimerTick", Qt::DirectConnection);
        s->obsluzCzyszczenie();
        for (const QByteArray& d : s->wyslijFlagowane()) {
            if (d.size() > 10 && quint8(d.at(9)) == 0xB6)
                zapisy << d;
        }
        s->dostarczJedna();
        odswiez();
        QVERIFY2(wierszeWpisane().isEmpty(), qPrintable(QStringLiteral("refresh %1, ").arg(n) + wierszeWpisane()));
        if (odczyt->text() == QStringLiteral("Odczyt") && (!zapis || bezOperacji()))
            break;
    }
    QVERIFY2(n < 1000, qPrintable(odczyt->text()));
    const QVector<NumerFabryczny>& sloty = s->tester.linia().at(6).sloty;
    for (int p = 1; p <= 16; ++p)
        QCOMPARE(sloty.at(p - 1), zapis ? wpisany(p) : dawny(p));
    if (zapis) {
        // Slot 3 twice (its answer lost), every other once, each with the number typed.
        QCOMPARE(zapisy.size(), 17);
        for (const QByteArray& d : zapisy)
            QCOMPARE(d.mid(11), QByteArray(reinterpret_cast<const char*>(wpisany(quint8(d.at(10))).data()), 6));
        QVERIFY(!w<QLabel>(okno(), "labelRadio")->isVisible());
        QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
    } else {
        QVERIFY(zapisy.isEmpty());
    }
}

void TestCzujkiRadiowe::odpowiedzBezOperacji()
{
    // Mode 2, nothing running: a radio answer is not ours. It stays for the
    // radio-range window, whose read may have asked for it, and the list
    // keeps what it held.
    s->modul.listaRadiowaOdczyt()->element(2)->ustawNumerFabryczny(0, 22);
    s->modul.listaRadiowaOdczyt()->ustawOdebranyNumer(3);
    s->odswiez();
    QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), 3u);
    QCOMPARE(s->modul.listaRadiowa()->element(2)->numerFabryczny(0), quint8(0));
    // Mode 0 leaves it to the radio-range window.
    QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonAuto"), Qt::LeftButton);
    s->modul.listaRadiowaOdczyt()->ustawOdebranyNumer(3);
    s->odswiez();
    QCOMPARE(s->modul.listaRadiowaOdczyt()->odebranyNumer(), 3u);
}

enum ZrodloOdpowiedzi { OdczytZasieguZatrzymany, SpoznionaPoZapisie };

void TestCzujkiRadiowe::odpowiedzNiczyjaBezPrzerysowania_data()
{
    QTest::addColumn<int>("zrodlo");
    QTest::addColumn<int>("rozkaz"); // of the answer left pending
    QTest::newRow("odczyt zasiegu zatrzymany po zapytaniu") << int(OdczytZasieguZatrzymany) << 0xB7;
    QTest::newRow("spozniona odpowiedz po zapisie") << int(SpoznionaPoZapisie) << 0xB6;
}

// The radio mode, idle, with an answer of the concentrator pending that no
// window takes: the radio-range window's read stopped just after it asked
// for a slot, or a late second answer to the last slot of "Zapisz". The
// answer changes nothing the table shows: update after update, the table
// is neither refilled nor laid out again, so the columns the user widened
// stay. A change of the radio list still shows at the next update, and the
// next operation of the answer's kind (which drops it) runs to its end,
// the widths kept throughout.
void TestCzujkiRadiowe::odpowiedzNiczyjaBezPrzerysowania()
{
    QFETCH(int, zrodlo);
    QFETCH(int, rozkaz);
    s->okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s->okno));
    wpiszNumer(koncentrator());
    LiniaDozorowa* odczyt = s->modul.listaRadiowaOdczyt();
    if (zrodlo == OdczytZasieguZatrzymany) {
        WidgetZasiegRAV zasieg;
        zasieg.findChild<QTimer*>(QStringLiteral("timerOperacji"))->stop();
        zasieg.odswiezZModulu(&s->modul, &s->stan);
        zasieg.findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))->item(0, 0)->setText(koncentrator());
        zasieg.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
        auto* przycisk = zasieg.findChild<QPushButton*>(QStringLiteral("pushButtonReset"));
        przycisk->click();
        QMetaObject::invokeMethod(&zasieg, "onTimerTick", Qt::DirectConnection);
        QCOMPARE(s->wyslijFlagowane(), QVector<QByteArray>{rozkazKoncentratora + char(0xB7) + char(1)});
        // Stopped right after; the slot's answer comes afterwards.
        przycisk->click();
        QCOMPARE(przycisk->text(), QStringLiteral("Odczyt"));
        s->dostarczWszystkie();
        zasieg.odswiezZModulu(&s->modul, &s->stan);
    } else {
        QVector<QByteArray> wyslane = dokoncz(rozpocznij(Zapis));
        QCOMPARE(wyslane.size(), 16);
        QVERIFY(bezOperacji());
        odpowiedz(wyslane.last());
    }
    QVERIFY(odczyt->odebranyNumer() != 0);
    QCOMPARE(int(odczyt->odebranyRozkaz()), rozkaz);
    const quint32 oczekujaca = odczyt->odebranyNumer();

    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    qRegisterMetaType<Qt::Orientation>();
    QHeaderView* naglowek = tabela()->horizontalHeader();
    naglowek->resizeSection(0, 230);
    naglowek->resizeSection(2, 140);
    QSignalSpy zmiany(model(), &QAbstractItemModel::dataChanged);
    QSignalSpy wyzerowania(model(), &QAbstractItemModel::modelReset);
    QSignalSpy uklady(model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy naglowki(model(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy rozmiary(naglowek, &QHeaderView::sectionResized);
    for (int n = 0; n < 20; ++n) {
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
    }
    QCoreApplication::processEvents();
    QCOMPARE(tabela()->columnWidth(0), 230);
    QCOMPARE(tabela()->columnWidth(2), 140);
    QCOMPARE(rozmiary.count(), 0);
    QCOMPARE(zmiany.count() + wyzerowania.count() + uklady.count() + naglowki.count(), 0);
    // Kept for whoever may still want it.
    QCOMPARE(odczyt->odebranyNumer(), oczekujaca);

    // Another window writes the radio list: the row follows at the next update.
    s->modul.listaRadiowa()->element(3)->ustawNumerFabrycznyTekst(tekstNumeru(czujka22));
    s->odswiez();
    QCOMPARE(model()->index(3, 0).data().toString(), tekstNumeru(czujka22));
    QCOMPARE(tabela()->columnWidth(0), 230);

    const QVector<QByteArray> operacja = dokoncz(rozpocznij(rozkaz == 0xB7 ? Odczyt : Czyszczenie));
    QCOMPARE(operacja.size(), 16);
    QCOMPARE(quint8(operacja.first().at(10)), quint8(1));
    QVERIFY(bezOperacji());
    QCOMPARE(odczyt->odebranyNumer(), 0u);
    QCOMPARE(tabela()->columnWidth(0), 230);
    QCOMPARE(tabela()->columnWidth(2), 140);
    QCOMPARE(wyzerowania.count(), 0);
}

void TestCzujkiRadiowe::trybStalyWTrakcieOperacji_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<bool>("przerwij");
    QTest::newRow("odczyt") << int(Odczyt) << false;
    QTest::newRow("czyszczenie") << int(Czyszczenie) << false;
    QTest::newRow("zapis") << int(Zapis) << false;
    QTest::newRow("odczyt przerwany") << int(Odczyt) << true;
}

// While a radio operation runs, neither mode button can be used: a click on
// "Autokonfiguracja" leaves the radio mode shown and the operation going,
// one command per answer to its end. Once it ends, or "Przerwij" ends it,
// both buttons are free again.
void TestCzujkiRadiowe::trybStalyWTrakcieOperacji()
{
    QFETCH(int, operacja);
    QFETCH(bool, przerwij);
    s->okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s->okno));
    auto* autokonfiguracja = w<QRadioButton>(okno(), "radioButtonAuto");
    auto* radio = w<QRadioButton>(okno(), "radioButtonRadio");
    QVERIFY(autokonfiguracja->isEnabled() && radio->isEnabled());
    const QByteArray pierwszy = rozpocznij(Operacja(operacja));
    QVERIFY(!pierwszy.isEmpty());
    QVERIFY(operacjaTrwa());
    QVERIFY(!autokonfiguracja->isEnabled());
    QVERIFY(!radio->isEnabled());

    // Slot 1 answered; the user tries to switch the mode while slot 2 is awaited.
    odpowiedz(pierwszy);
    s->odswiez();
    const QByteArray drugi = s->wezFlagowane().value(0);
    QCOMPARE(quint8(drugi.at(10)), quint8(2));
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QTest::keyClick(radio, Qt::Key_Up);
    QVERIFY(radio->isChecked());
    QVERIFY(w<QFrame>(okno(), "frameRadio")->isVisible());
    QVERIFY(!autokonfiguracja->isEnabled());

    if (przerwij) {
        QTest::mouseClick(w<QPushButton>(okno(), "pushButtonPrzerwij"), Qt::LeftButton);
    } else {
        QCOMPARE(dokoncz(drugi).size(), 15);
    }
    QVERIFY(bezOperacji());
    QVERIFY(autokonfiguracja->isEnabled());
    QVERIFY(radio->isEnabled());
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(autokonfiguracja->isChecked());
}

void TestCzujkiRadiowe::przerwijIOdczytOdNowa()
{
    QByteArray nastepny = rozpocznij(Odczyt);
    for (int i = 0; i < 3; ++i) {
        odpowiedz(nastepny);
        s->odswiez();
        nastepny = s->wezFlagowane().value(0);
    }
    QCOMPARE(quint8(nastepny.at(10)), quint8(4));
    // The answer to slot 4 is on its way when the user aborts.
    odpowiedz(nastepny);
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonPrzerwij"), Qt::LeftButton);
    QVERIFY(s->wezFlagowane().isEmpty());
    QVERIFY(bezOperacji());
    for (int i = 0; i < 5; ++i) {
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
    }
    QCOMPARE(hex(rozpocznij(Odczyt)), QStringLiteral("31 40 c0 10 99 19 00 00 01 b7 01"));
}

void TestCzujkiRadiowe::znakUsuniecia()
{
    s->okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s->okno));
    dokoncz(rozpocznij(Odczyt));
    QCOMPARE(s->modul.listaRadiowa()->element(1)->numerFabryczny(0), quint8(54));
    auto klik = [&](int r, int c) {
        const QRect pole = tabela()->visualRect(model()->index(r, c));
        QTest::mouseClick(tabela()->viewport(), Qt::LeftButton, {}, pole.center());
    };
    klik(1, 0);
    klik(1, 2);
    QCOMPARE(s->modul.listaRadiowa()->element(1)->numerFabryczny(0), quint8(54));
    klik(1, 3);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(s->modul.listaRadiowa()->element(1)->numerFabryczny(i), quint8(0));
    QCOMPARE(model()->index(1, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));
    // Nothing is sent: the concentrator learns it with the next write.
    QVERIFY(s->wezFlagowane().isEmpty());
    // A number typed into a row stays through a refresh (one the radio-range
    // window's answer sets off), and goes with the mark.
    model()->setData(model()->index(1, 0), tekstNumeru(czujka54));
    s->modul.listaRadiowaOdczyt()->ustawOdebranyNumer(5);
    s->odswiez();
    QCOMPARE(model()->index(1, 0).data().toString(), tekstNumeru(czujka54));
    klik(1, 3);
    QCOMPARE(model()->index(1, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));

    // During an operation the mark does nothing.
    rozpocznij(Odczyt);
    klik(0, 3);
    QCOMPARE(s->modul.listaRadiowa()->element(0)->numerFabryczny(0), quint8(22));
}

QTEST_MAIN(TestCzujkiRadiowe)
#include "test_czujkiradiowe.moc"
