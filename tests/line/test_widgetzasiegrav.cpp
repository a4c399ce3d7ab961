// The radio-range test window as a real widget against the tester module,
// with the simulated tester answering its commands in-process: what the user
// types and clicks, the commands that go out tick by tick, and what the
// tables and the saved log then show.

#include "line/widgetzasiegrav.h"

#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "app/stanprogramu.h"
#include "ikonytestowe.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "link/typyelementow.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"
#include "windows/oknafunkcji.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <memory>

using symulator::ElementWZasiegu;
using symulator::NumerFabryczny;
using symulator::SymulatorTestera;

namespace {

// The line of the simulated tester: the RAV-7001 is its fifth element; it
// hears a TIR (type 22, declared in slot 1, weak battery, 2 attempts) and a
// type-54 element (slot 2, removed from its socket, 0 attempts).
const QString numerRav = QStringLiteral(" 10 99 5Y 00 00 01");
const QString numerTir = QStringLiteral(" 16 00 6Y 00 00 11");
const QString numer54 = QStringLiteral(" 36 00 6A 00 00 12");
const QString pustySlot = QStringLiteral(" 00 00 0Y 00 00 00");

const QString zapytanie = QStringLiteral("31 40 c0 10 99 19 00 00 01 31");
const QString parametryTir = QStringLiteral("31 40 c0 16 00 1e 00 00 11 b0");
const QString parametry54 = QStringLiteral("31 40 c0 36 00 1f 00 00 12 b0");

QString odczytSlotu(int slot)
{
    return QStringLiteral("31 40 c0 10 99 19 00 00 01 b7 %1").arg(slot, 2, 16, QLatin1Char('0'));
}

QString nazwa(quint8 typ)
{
    ElementLinii e;
    e.ustawNumerFabryczny(0, typ);
    return nazwaTypu(&e);
}

QString tekst(const QTableView* w, int r, int c)
{
    return w->model()->index(r, c).data().toString();
}

QString ikona(const QTableView* w, int r, int c)
{
    return obrazIkony(w->model()->index(r, c).data(Qt::DecorationRole).value<QIcon>());
}

QStringList wiersz(const QTableView* w, int r)
{
    QStringList t;
    for (int c = 0; c < w->model()->columnCount(); ++c)
        t << tekst(w, r, c);
    return t;
}

QStringList naglowki(const QAbstractItemModel* m)
{
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->headerData(c, Qt::Horizontal).toString();
    return t;
}

const QStringList naglowkiWZasiegu = {" Nr", "  Typ ", "  ", " Numer fabryczny", "dBm_CZ ", "dBm_RAV", "Pr.", "UWAGI"};
const QStringList naglowkiDziennika = {" Nr",           " Czas",    "Typ elem.", " Nr fabryczny",
                                       "Częstotliwość", " Status ", " próby",    "Moc"};
const QStringList naglowkiStanu = {" Nr",     "  Typ ", "  ",  " Numer fabryczny", "dBm_CZ ",
                                   "dBm_RAV", "Qrf",    "Qrf_24", "Czas"};
const QStringList naglowkiListy = {" Numer fabryczny", "  ", "  Typ  ", "  "};

const QString naglowekPliku = QStringLiteral(
    "- Nr ------------ Czas -------- Typ ------------------ Numer fabryczny --- Częstotliwość ---- Status ----- "
    "liczba prób ------ opis ");

QByteArray wczytajPlik(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
}

// The window with the tester module, the simulated tester behind it and the
// main window's status record; the operation timer stopped, so that each
// tick is the test's.
struct Stanowisko
{
    Kvt kvt{1};
    SymulatorTestera sim;
    StanProgramu stan;
    std::unique_ptr<WidgetZasiegRAV> okno = std::make_unique<WidgetZasiegRAV>();

    Stanowisko()
    {
        okno->findChild<QTimer*>(QStringLiteral("timerOperacji"))->stop();
        okno->resize(638, 643);
        okno->show();
    }

    template<class T>
    T* w(const char* nazwa) const
    {
        return okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QPushButton* start() const { return w<QPushButton>("pushButtonStart"); }
    QPushButton* reset() const { return w<QPushButton>("pushButtonReset"); }
    QPushButton* zapisz() const { return w<QPushButton>("pushButtonZapisz"); }
    QComboBox* widok() const { return w<QComboBox>("comboBox"); }
    QTableView* tabela() const { return w<QTableView>("tableView"); }
    QTableView* zasieg() const { return w<QTableView>("tableViewZasieg"); }
    QTableView* krotki() const { return w<QTableView>("tableViewNrKrotTyp"); }
    QTableWidget* komorka() const { return w<QTableWidget>("tableWidgetNrFabryczny"); }
    QString numerWKomorce() const { return komorka()->item(0, 0)->text(); }
    QString zakladka() const { return w<QTabWidget>("tabWidget")->tabText(1); }

    void odswiez() { okno->odswiezZModulu(&kvt, &stan); }

    // The tester reads the line, as the element configuration window has it do.
    void autokonfiguruj()
    {
        Funkcja* f = funkcjaRodzaju(kvt, 8);
        f->daneRamki()->ustawDane(f->daneSlotu(0));
        f->daneRamki()->ustawDoWyslania(true);
        przeslijFlagowane(kvt, sim);
        QCOMPARE(kvt.stanOdczytu()[0], int(Kvt::OdczytZakonczony));
        QCOMPARE(int(kvt.listaLinii()->liczbaElementow()), 5);
    }

    void wpisz(const QString& t) { komorka()->item(0, 0)->setText(t); }

    // The line read, the first update, the concentrator's number typed.
    void przygotuj()
    {
        autokonfiguruj();
        odswiez();
        wpisz(numerRav);
    }

    // One tick of the window's timer; what it flagged goes to the simulated
    // tester, its answers into the module, then the main window's update
    // runs. The data sent, as hex, or "" when nothing was flagged.
    QString takt()
    {
        QMetaObject::invokeMethod(okno.get(), "onTimerTick", Qt::DirectConnection);
        const QByteArray wyslane = przeslijFlagowane(kvt, sim);
        odswiez();
        return hex(wyslane);
    }

    // Frames of the tester that no command of the window asked for.
    void podaj(const QString& rozkaz)
    {
        for (const QByteArray& r : sim.odpowiedzNaDane(QByteArray::fromHex(rozkaz.toLatin1())))
            podajModulowi(kvt, symulator::daneRamki(r));
    }

    symulator::ElementSymulowany& rav() { return sim.linia()[4]; }
};

bool widoczny(QWidget* w)
{
    return !w->isHidden();
}

QColor tlo(const QTableView* w, int r, int c)
{
    return w->model()->index(r, c).data(Qt::BackgroundRole).value<QBrush>().color();
}

} // namespace

class TestWidgetZasiegRAV : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void poUtworzeniu();
    void wyborKoncentratora_data();
    void wyborKoncentratora();
    void monitorowanie();
    void raportZaStartemZwolnionym();
    void bladRaportu();
    void powtorzeniaBezOdpowiedzi_data();
    void powtorzeniaBezOdpowiedzi();
    void pelnaListaWZasiegu();
    void raportNieradiowy();
    void odczytListy();
    void odczytListyOdpowiedziSpozaKolejki();
    void stanZadeklarowanych();
    void stanTylkoZajetychPozycji();
    void edytorListy();
    void edytorListyOdrzucaNumer_data();
    void edytorListyOdrzucaNumer();
    void resetWWidokuWZasieguNieZostajeWcisniety();
    void zmianaNumeruPodczasMonitorowania();
    void utrataLacza();
    void zamkniecie();
    void tlumaczenieBezOperacji();
    void tlumaczenieWierszy_data();
    void tlumaczenieWierszy();
    void tlumaczenie();
    void startPrzedPierwszymOdswiezeniem();
    void numerZeZnakamiSpozaHeksu();
    void modelStanuPozaOperacja();
    void listaZadeklarowana_data();
    void listaZadeklarowana();
    void opisUwag_data();
    void opisUwag();
    void zapisDziennika();
    void zapisPustegoDziennika();
    void zapisNieudany();
    void zapisWWidokuZadeklarowanych();
    void zapisPrzyciskiem();
    void zapisPoAngielsku();

private:
    std::unique_ptr<Stanowisko> s;
    QTemporaryDir katalog;
};

void TestWidgetZasiegRAV::initTestCase()
{
    // Every record writes one debug line; thousands of them here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(katalog.isValid());
}

void TestWidgetZasiegRAV::init()
{
    s = std::make_unique<Stanowisko>();
}

void TestWidgetZasiegRAV::cleanup()
{
    s.reset();
    sprzatnijOkna();
}

void TestWidgetZasiegRAV::poUtworzeniu()
{
    auto* opisy = s->w<QTableView>("tableViewElement");
    QCOMPARE(wiersz(opisy, 0) + wiersz(opisy, 1) + wiersz(opisy, 2) + wiersz(opisy, 3),
             (QStringList{"Numer fabryczny:", "Numer krótki:", "Typ elementu:", "Elementy radiowe:"}));
    QCOMPARE(opisy->model()->index(0, 0).data(Qt::FontRole).value<QFont>().pixelSize(), 11);
    // The form's number names nothing: the cell is set back.
    QCOMPARE(s->numerWKomorce(), QStringLiteral(" 00 00 00 00 00 00"));
    QCOMPARE(tekst(s->krotki(), 0, 0), QStringLiteral("  0"));
    QCOMPARE(tekst(s->krotki(), 1, 0), QStringLiteral("  - "));
    QVERIFY(!widoczny(s->widok()));
    QCOMPARE(s->start()->text(), QStringLiteral("Start"));
    QVERIFY(!s->start()->isChecked());
    QVERIFY(widoczny(s->reset()));
    QCOMPARE(s->reset()->text(), QStringLiteral("Reset"));
    QVERIFY(!widoczny(s->zapisz()));
    QCOMPARE(s->w<QTabWidget>("tabWidget")->currentIndex(), 1);
    QCOMPARE(s->zakladka(), QStringLiteral("ELEMENTY RADIOWE W ZASIĘGU"));
    QCOMPARE(naglowki(s->zasieg()->model()), naglowkiDziennika);
    QCOMPARE(naglowki(s->tabela()->model()), naglowkiWZasiegu);
    QCOMPARE(s->zasieg()->model()->rowCount(), 0);
    QCOMPARE(s->tabela()->model()->rowCount(), 0);
    s->odswiez();
    QVERIFY(s->w<QFrame>("frame1")->isEnabled());
    QVERIFY(flagowane(s->kvt).isEmpty());
}

void TestWidgetZasiegRAV::wyborKoncentratora_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<bool>("znaleziony");

    QTest::newRow("RAV-7001 z linii") << numerRav << true;
    QTest::newRow("RAV-7001 wielkimi literami, bez odstepu z przodu") << "10 99 5y 00 00 01" << true;
    QTest::newRow("RAV-7001 spoza linii") << " 10 99 5Y 00 00 02" << false;
    QTest::newRow("czujka z linii") << " 03 12 1C 34 56 78" << false;
    QTest::newRow("piec grup") << " 10 99 5Y 00 00" << false;
    QTest::newRow("smieci") << "abc!" << false;
    QTest::newRow("pusty") << "" << false;
}

void TestWidgetZasiegRAV::wyborKoncentratora()
{
    QFETCH(QString, wpisany);
    QFETCH(bool, znaleziony);
    s->autokonfiguruj();
    s->odswiez();
    // Another window needs the tester out of polling: a number search,
    // found or not, leaves that alone.
    s->stan.ustawBezOdpytywania(StanProgramu::StronaElementu, true);
    s->wpisz(wpisany);
    QCOMPARE(s->stan.trybAutomatyczny(), 10);
    QVERIFY(!s->stan.potrzebujeBezOdpytywania(StanProgramu::MonitorowanieZasiegu));
    QCOMPARE(widoczny(s->widok()), znaleziony);
    if (znaleziony) {
        QCOMPARE(s->numerWKomorce(), wpisany);
        QCOMPARE(tekst(s->krotki(), 0, 0), QStringLiteral("  5"));
        QCOMPARE(tekst(s->krotki(), 1, 0), nazwa(16));
        QVERIFY(!s->krotki()->model()->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    } else {
        QCOMPARE(s->numerWKomorce(), QStringLiteral(" 00 00 00 00 00 00"));
        QCOMPARE(tekst(s->krotki(), 0, 0), QStringLiteral("  0"));
        QCOMPARE(tekst(s->krotki(), 1, 0), QStringLiteral("  - "));
    }
}

void TestWidgetZasiegRAV::monitorowanie()
{
    s->przygotuj();
    s->start()->click();
    QCOMPARE(s->stan.trybAutomatyczny(), 10);
    QCOMPARE(s->start()->text(), QStringLiteral("Stop"));
    QVERIFY(!widoczny(s->reset()) && !widoczny(s->zapisz()));
    QVERIFY(!s->widok()->isEnabled());

    QCOMPARE(s->takt(), zapytanie);
    // Each report changes the tables in place: the views keep their models.
    QAbstractItemModel* dziennik = s->zasieg()->model();
    QAbstractItemModel* wZasiegu = s->tabela()->model();
    QAbstractItemModelTester t1(dziennik, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(wZasiegu, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(dziennik->rowCount(), 1);
    const QStringList log1 = wiersz(s->zasieg(), 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^ \\d\\d:\\d\\d:\\d\\d$")).match(log1.at(1)).hasMatch(),
             qPrintable(log1.at(1)));
    QCOMPARE(log1, (QStringList{"  1", log1.at(1), " " + nazwa(22), numerTir, "   866.700", " 20", " 02", " -70"}));
    QCOMPARE(wiersz(s->tabela(), 0),
             (QStringList{"  1", nazwa(22), "", numerTir, "", "", "02", "0200 - słaba bateria "}));
    QCOMPARE(ikona(s->tabela(), 0, 4), QStringLiteral("70"));
    QCOMPARE(ikona(s->tabela(), 0, 5), QStringLiteral("75"));
    QVERIFY(!s->tabela()->model()->index(0, 2).data(Qt::DecorationRole).value<QIcon>().isNull());

    // The reply lets the next tick ask again at once.
    QCOMPARE(s->takt(), zapytanie);
    QCOMPARE(dziennik->rowCount(), 2);
    QCOMPARE(wiersz(s->zasieg(), 1).mid(2),
             (QStringList{" " + nazwa(54), numer54, "   867.000", " 20", " 00", "brak połączenia"}));
    // Heard with 0 attempts: no level icons.
    QCOMPARE(wiersz(s->tabela(), 1),
             (QStringList{"  2", nazwa(54), "", numer54, " --", " --", "00", "0080 - wyjęcie czujki z gniazda"}));
    QCOMPARE(ikona(s->tabela(), 1, 4), QString());
    QCOMPARE(ikona(s->tabela(), 1, 5), QString());

    // The TIR again, now in service mode on another channel at another
    // level: a new log row, its in-range row changed but for the RAV level
    // of its first report.
    ElementWZasiegu& tir = s->rav().wZasiegu[0];
    tir.stanRadiowy[0] = 0x92;
    tir.stanRadiowy[1] = 0x04;
    tir.poziomIKanal = 0x41;
    QCOMPARE(s->takt(), zapytanie);
    QCOMPARE(dziennik->rowCount(), 3);
    QCOMPARE(wiersz(s->zasieg(), 2).mid(3), (QStringList{numerTir, "   868.150", " 20", " 01", " -85"}));
    QCOMPARE(wZasiegu->rowCount(), 2);
    QCOMPARE(wiersz(s->tabela(), 0).mid(6),
             (QStringList{"01", "9200 - czujka serwisowa - słaba bateria "}));
    QCOMPARE(ikona(s->tabela(), 0, 4), QStringLiteral("85"));
    QCOMPARE(ikona(s->tabela(), 0, 5), QStringLiteral("75"));
    QCOMPARE(s->zasieg()->model(), dziennik);
    QCOMPARE(s->tabela()->model(), wZasiegu);

    s->start()->click();
    QCOMPARE(s->stan.trybAutomatyczny(), 9);
    QCOMPARE(s->start()->text(), QStringLiteral("Start"));
    QVERIFY(widoczny(s->reset()) && widoczny(s->zapisz()));
    QVERIFY(s->widok()->isEnabled());
    QCOMPARE(s->takt(), QString());
    QCOMPARE(s->zasieg()->model()->rowCount(), 3);
}

void TestWidgetZasiegRAV::raportZaStartemZwolnionym()
{
    s->przygotuj();
    s->podaj(zapytanie);
    s->odswiez();
    QCOMPARE(s->zasieg()->model()->rowCount(), 0);
    // Taken by the first update after the next Start.
    s->start()->click();
    s->odswiez();
    QCOMPARE(s->zasieg()->model()->rowCount(), 1);
    QCOMPARE(tekst(s->zasieg(), 0, 3), numerTir);
}

void TestWidgetZasiegRAV::bladRaportu()
{
    s->rav().wZasiegu.clear();
    s->przygotuj();
    s->start()->click();
    // A report without its marker: asked again at the next tick, nothing shown.
    QCOMPARE(s->takt(), zapytanie);
    QCOMPARE(s->takt(), zapytanie);
    QCOMPARE(s->zasieg()->model()->rowCount(), 0);
    QCOMPARE(s->tabela()->model()->rowCount(), 0);
}

void TestWidgetZasiegRAV::powtorzeniaBezOdpowiedzi_data()
{
    QTest::addColumn<QString>("operacja");
    QTest::addColumn<int>("odstep");
    QTest::addColumn<QString>("rozkaz");

    QTest::newRow("monitorowanie") << "monitorowanie" << 13 << zapytanie;
    QTest::newRow("odczyt slotu") << "odczyt" << 7 << odczytSlotu(1);
    // One element declared: the same request again.
    QTest::newRow("stan zadeklarowanych") << "stan" << 13 << parametryTir;
}

void TestWidgetZasiegRAV::powtorzeniaBezOdpowiedzi()
{
    QFETCH(QString, operacja);
    QFETCH(int, odstep);
    QFETCH(QString, rozkaz);
    s->przygotuj();
    s->sim.ustawMilczenie(true);
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    if (operacja != QLatin1String("monitorowanie"))
        s->widok()->setCurrentIndex(1);
    if (operacja == QLatin1String("odczyt"))
        s->reset()->click();
    else
        s->start()->click();
    for (int runda = 0; runda < 2; ++runda) {
        QCOMPARE(s->takt(), rozkaz);
        for (int i = 1; i < odstep; ++i)
            QCOMPARE(s->takt(), QString());
    }
    QCOMPARE(s->takt(), rozkaz);
}

void TestWidgetZasiegRAV::pelnaListaWZasiegu()
{
    QVector<ElementWZasiegu>& slyszane = s->rav().wZasiegu;
    slyszane.clear();
    for (int i = 0; i < WidgetZasiegRAV::pojemnoscWZasiegu + 1; ++i) {
        ElementWZasiegu e;
        e.numer = {22, 0, 30, 0, quint8(i >> 8), quint8(i)};
        e.stanRadiowy[1] = 0x07;
        e.poziomIKanal = 0x10;
        slyszane.append(e);
    }
    s->przygotuj();
    s->start()->click();
    for (int i = 0; i < WidgetZasiegRAV::pojemnoscWZasiegu + 2; ++i)
        QCOMPARE(s->takt(), zapytanie);
    // The 1025th element is left out of the in-range list, not out of the
    // log; the next report of the first element changes its row.
    QCOMPARE(s->tabela()->model()->rowCount(), WidgetZasiegRAV::pojemnoscWZasiegu);
    QCOMPARE(s->zasieg()->model()->rowCount(), WidgetZasiegRAV::pojemnoscWZasiegu + 2);
    QCOMPARE(tekst(s->zasieg(), 1024, 3), QStringLiteral(" 16 00 6Y 00 04 00"));
    QCOMPARE(tekst(s->zasieg(), 1025, 3), QStringLiteral(" 16 00 6Y 00 00 00"));
    QCOMPARE(tekst(s->tabela(), 1023, 0), QStringLiteral("1024"));
    QCOMPARE(tekst(s->tabela(), 1023, 3), QStringLiteral(" 16 00 6Y 00 03 ff"));
}

void TestWidgetZasiegRAV::raportNieradiowy()
{
    // A parameters answer raises the same flag as a range report: during
    // monitoring, before any report, the window takes the empty report block.
    s->przygotuj();
    s->start()->click();
    s->podaj(parametryTir);
    s->odswiez();
    QCOMPARE(wiersz(s->zasieg(), 0).mid(2),
             (QStringList{" " + nazwa(0), pustySlot, "   ", " 00", " ", " 0 "}));
    QCOMPARE(wiersz(s->tabela(), 0).mid(3), (QStringList{pustySlot, "", "", "", "00"}));
    QCOMPARE(ikona(s->tabela(), 0, 4), QStringLiteral("85"));
    QCOMPARE(ikona(s->tabela(), 0, 5), QStringLiteral("brak"));
}

void TestWidgetZasiegRAV::odczytListy()
{
    s->przygotuj();
    s->widok()->setCurrentIndex(1);
    QCOMPARE(s->zakladka(), QStringLiteral("ELEMENTY RADIOWE ZADEKLAROWANE"));
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QCOMPARE(naglowki(s->zasieg()->model()), naglowkiListy);
    QCOMPARE(naglowki(s->tabela()->model()), naglowkiStanu);
    QCOMPARE(s->zasieg()->model()->rowCount(), 16);
    QCOMPARE(tekst(s->zasieg(), 0, 0), pustySlot);

    s->reset()->click();
    QCOMPARE(s->reset()->text(), QStringLiteral("Stop(Odczyt)"));
    QVERIFY(!widoczny(s->start()) && !widoczny(s->zapisz()));
    QVERIFY(!s->widok()->isEnabled());
    // The read does not take the tester out of polling.
    QCOMPARE(s->stan.trybAutomatyczny(), 9);
    QAbstractItemModel* lista = s->zasieg()->model();
    QAbstractItemModelTester tester(lista, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int slot = 1; slot <= 16; ++slot) {
        QCOMPARE(s->takt(), odczytSlotu(slot));
        // The slot just read is marked.
        for (int r = 0; r < 16; ++r)
            QCOMPARE(tlo(s->zasieg(), r, 2), r == slot - 1 ? QColor(Qt::lightGray) : QColor("#f0f0f0"));
    }
    QCOMPARE(s->zasieg()->model(), lista);
    QCOMPARE(wiersz(s->zasieg(), 0), (QStringList{numerTir, "", nazwa(22), ""}));
    QCOMPARE(wiersz(s->zasieg(), 1), (QStringList{numer54, "", nazwa(54), ""}));
    QCOMPARE(tekst(s->zasieg(), 2, 0), pustySlot);
    QCOMPARE(ikona(s->zasieg(), 0, 3), QStringLiteral("krzyzyk"));
    QCOMPARE(numerFabrycznyTekst(s->kvt.listaRadiowa()->element(0)), numerTir);

    // The answer for slot 16 ended the read.
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QVERIFY(!s->reset()->isChecked());
    QVERIFY(widoczny(s->start()) && widoczny(s->zapisz()));
    QVERIFY(s->widok()->isEnabled());
    QCOMPARE(s->takt(), QString());
    // One click reads again.
    s->reset()->click();
    QCOMPARE(s->takt(), odczytSlotu(1));
    // Stop(Odczyt) ends it.
    s->reset()->click();
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QVERIFY(widoczny(s->start()));
    QCOMPARE(s->takt(), QString());
}

// Only the answer to the window's own read of the slot it asked moves the
// read on. An answer for a slot it has not reached, a late one for a slot
// already read, and the element configuration window's write of a slot
// (B6) are not its answers: they change neither the list nor the editor and
// stay for the window that asked, and the slot asked is read again after
// the wait. An answer naming no slot of the list is left pending too.
void TestWidgetZasiegRAV::odczytListyOdpowiedziSpozaKolejki()
{
    s->rav().sloty.resize(20);
    s->rav().sloty[4] = s->rav().sloty[0];
    s->przygotuj();
    s->widok()->setCurrentIndex(1);
    LiniaDozorowa* odczyt = s->kvt.listaRadiowaOdczyt();
    LiniaDozorowa* lista = s->kvt.listaRadiowa();
    // Odczyt drops an older read's answer, which would pass for slot 1's,
    // and leaves the element configuration window's write answer to it.
    const QString zapis1 = odczytSlotu(1).replace(QStringLiteral("b7 01"), QStringLiteral("b6 01 16 00 1e 00 00 11"));
    s->podaj(odczytSlotu(1));
    s->reset()->click();
    QCOMPARE(odczyt->odebranyNumer(), 0u);
    s->reset()->click();
    s->podaj(zapis1);
    s->reset()->click();
    QCOMPARE(odczyt->odebranyNumer(), 1u);
    s->sim.ustawMilczenie(true);
    QCOMPARE(s->takt(), odczytSlotu(1));
    s->sim.ustawMilczenie(false);
    QCOMPARE(lista->element(0)->numerFabryczny(0), quint8(0));

    s->podaj(odczytSlotu(5));
    s->odswiez();
    QCOMPARE(odczyt->odebranyNumer(), 5u);
    QCOMPARE(lista->element(4)->numerFabryczny(0), quint8(0));
    QCOMPARE(tekst(s->zasieg(), 4, 0), pustySlot);
    // Slot 1 written by the other window: what it says is the 54's number.
    s->podaj(odczytSlotu(1).replace(QStringLiteral("b7 01"), QStringLiteral("b6 01 36 00 1f 00 00 12")));
    s->odswiez();
    QCOMPARE(odczyt->odebranyNumer(), 1u);
    QCOMPARE(odczyt->odebranyRozkaz(), quint8(0xB6));
    QCOMPARE(lista->element(0)->numerFabryczny(0), quint8(0));
    QCOMPARE(tekst(s->zasieg(), 0, 0), pustySlot);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(s->takt(), QString());
    // Asked again, slot 1 answers with what it now holds.
    QCOMPARE(s->takt(), odczytSlotu(1));
    QCOMPARE(tekst(s->zasieg(), 0, 0), numer54);
    QCOMPARE(s->takt(), odczytSlotu(2));
    // Slot 1 once more, late: the read stays at slot 3.
    lista->element(0)->ustawNumerFabrycznyTekst(numerTir);
    s->podaj(odczytSlotu(1));
    s->odswiez();
    QCOMPARE(odczyt->odebranyNumer(), 1u);
    QCOMPARE(numerFabrycznyTekst(lista->element(0)), numerTir);
    QCOMPARE(s->takt(), odczytSlotu(3));

    // Slot 17 is no slot of the list.
    s->sim.ustawMilczenie(true);
    QCOMPARE(s->takt(), odczytSlotu(4));
    s->sim.ustawMilczenie(false);
    s->podaj(odczytSlotu(17));
    s->odswiez();
    QCOMPARE(odczyt->odebranyNumer(), 17u);
    // Nor does the answer for 16 end a read that has not reached it.
    s->podaj(odczytSlotu(16));
    s->odswiez();
    QCOMPARE(odczyt->odebranyNumer(), 16u);
    QCOMPARE(s->reset()->text(), QStringLiteral("Stop(Odczyt)"));
    // Slot 4 asked again after the wait, then each slot on the next tick.
    QStringList wyslane;
    for (int n = 0; n < 40 && s->reset()->text() != QStringLiteral("Odczyt"); ++n) {
        const QString r = s->takt();
        if (!r.isEmpty())
            wyslane << r;
    }
    QStringList oczekiwane;
    for (int slot = 4; slot <= 16; ++slot)
        oczekiwane << odczytSlotu(slot);
    QCOMPARE(wyslane, oczekiwane);
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QCOMPARE(odczyt->odebranyNumer(), 0u);
    QCOMPARE(tekst(s->zasieg(), 4, 0), numerTir);
}

void TestWidgetZasiegRAV::stanZadeklarowanych()
{
    s->przygotuj();
    s->widok()->setCurrentIndex(1);
    s->reset()->click();
    for (int slot = 1; slot <= 16; ++slot)
        s->takt();

    s->start()->click();
    QCOMPARE(s->stan.trybAutomatyczny(), 10);
    QCOMPARE(s->start()->text(), QStringLiteral("Stop"));
    QVERIFY(!widoczny(s->reset()));
    QCOMPARE(s->takt(), parametryTir);
    QCOMPARE(s->tabela()->model()->rowCount(), 1);
    QAbstractItemModel* model = s->tabela()->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Its answer: mode 3, CZ level 2, RAV level 1, qrf 0x61, qrf24 0x62, time 0x1e.
    QCOMPARE(wiersz(s->tabela(), 0), (QStringList{"  1", nazwa(22), "", numerTir, "", "", "97", "98", "30"}));
    QCOMPARE(ikona(s->tabela(), 0, 4), QStringLiteral("75"));
    QCOMPARE(ikona(s->tabela(), 0, 5), QStringLiteral("80"));

    // The type-54 element does not answer: the TIR is asked 13 ticks later.
    QCOMPARE(s->takt(), parametry54);
    for (int i = 1; i < 13; ++i)
        QCOMPARE(s->takt(), QString());
    s->sim.ustawElementyRadiowe([] {
        auto e = SymulatorTestera::elementyRadiowePrzykladowe();
        e[0].parametry[4] = 0;
        e[0].parametry[5] = 45;
        return e;
    }());
    QCOMPARE(s->takt(), parametryTir);
    QCOMPARE(s->tabela()->model(), model);
    QCOMPARE(wiersz(s->tabela(), 0), (QStringList{"  1", nazwa(22), "", numerTir, " --", " --", "00", "98", "45"}));

    // A new Start forgets the states; the table shows the old ones until
    // the first answer.
    s->start()->click();
    QCOMPARE(s->stan.trybAutomatyczny(), 9);
    s->start()->click();
    QCOMPARE(s->tabela()->model()->rowCount(), 1);
    QCOMPARE(s->takt(), parametryTir);
    QCOMPARE(s->tabela()->model()->rowCount(), 1);
    QCOMPARE(tekst(s->tabela(), 0, 6), QStringLiteral("00"));
}

void TestWidgetZasiegRAV::stanTylkoZajetychPozycji()
{
    s->przygotuj();
    s->sim.ustawMilczenie(true);
    s->kvt.listaRadiowa()->element(2)->ustawNumerFabrycznyTekst(numerTir);
    s->kvt.listaRadiowa()->element(6)->ustawNumerFabrycznyTekst(numer54);
    s->widok()->setCurrentIndex(1);
    s->start()->click();
    QStringList wyslane;
    for (int i = 0; i < 3 * 13; ++i) {
        const QString r = s->takt();
        if (!r.isEmpty())
            wyslane << r;
    }
    QCOMPARE(wyslane, (QStringList{parametryTir, parametry54, parametryTir}));
}

void TestWidgetZasiegRAV::edytorListy()
{
    s->przygotuj();
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    s->kvt.listaRadiowa()->element(1)->ustawNumerFabrycznyTekst(numer54);
    // In the in-range view the lower table is the log: a click changes nothing.
    s->podaj(zapytanie);
    s->start()->click();
    s->odswiez();
    s->start()->click();
    auto klik = [this](int r, int c) {
        QTableView* v = s->zasieg();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(r, c)).center());
    };
    s->w<QTabWidget>("tabWidget")->setCurrentIndex(1);
    klik(0, 3);
    QCOMPARE(s->zasieg()->model()->rowCount(), 1);

    s->widok()->setCurrentIndex(1);
    QCOMPARE(tekst(s->zasieg(), 1, 0), numer54);
    klik(1, 0);
    klik(1, 2);
    QCOMPARE(tekst(s->zasieg(), 1, 0), numer54);
    klik(1, 3);
    QCOMPARE(tekst(s->zasieg(), 1, 0), pustySlot);
    QCOMPARE(numerFabrycznyTekst(s->kvt.listaRadiowa()->element(1)), pustySlot);
    QCOMPARE(tekst(s->zasieg(), 0, 0), numerTir);
    // Not while an operation runs.
    s->start()->click();
    klik(0, 3);
    QCOMPARE(numerFabrycznyTekst(s->kvt.listaRadiowa()->element(0)), numerTir);
}

void TestWidgetZasiegRAV::edytorListyOdrzucaNumer_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<bool>("wTrakcie"); // typed while the requests run, else before Start
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("pokazany"); // the cell afterwards
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QStringList>("zadania"); // the requests of 39 ticks after the typing

    const QString koniec = QStringLiteral(" Zostaje poprzedni numer.");
    const QStringList tylkoTir = {parametryTir, parametryTir, parametryTir};
    // Each of these went out as a frame every 6.5 s: "31 40 C0 B0",
    // "31 40 C0 12 B0", a frame to the all-zero number.
    QTest::newRow("pusta komorka") << 1 << false << "" << pustySlot
                                   << "Pozycja 2: pusta komórka nie jest numerem fabrycznym; pozycję opróżnia "
                                      "krzyżyk obok." + koniec
                                   << tylkoTir;
    QTest::newRow("dwie cyfry") << 1 << false << "12" << pustySlot
                                << "Pozycja 2: \"12\" nie jest numerem fabrycznym: potrzeba sześciu grup, np. 16 00 "
                                   "6Y 00 00 11." + koniec
                                << tylkoTir;
    QTest::newRow("numer zerowy") << 1 << false << "00 00 00 00 00 00" << pustySlot
                                  << "Pozycja 2: numer zerowy nie wskazuje żadnego elementu; pozycję opróżnia "
                                     "krzyżyk obok." + koniec
                                  << tylkoTir;
    // "0g" reads as 00 when the line is searched; in a command it is no byte.
    QTest::newRow("znak spoza heksu") << 1 << false << " 36 00 6A 00 0g 12" << pustySlot
                                      << "Pozycja 2: \"36 00 6A 00 0g 12\" ma w numerze znak, który nie jest cyfrą "
                                         "szesnastkową." + koniec
                                      << tylkoTir;
    // The type-54 element as a command writes it: "1f" would be read as
    // the production code 1Y, another element.
    QTest::newRow("kod produkcji w zapisie rozkazu")
        << 1 << false << "36 00 1f 00 00 12" << pustySlot
        << "Pozycja 2: \"36 00 1f 00 00 12\": trzecia grupa to kod produkcji, cyfra lub litera i jedna z liter Y, "
           "A, B, C, D (np. 6Y)." + koniec
        << tylkoTir;
    QTest::newRow("nieznany typ") << 1 << false << "7f 00 6A 00 00 12" << pustySlot
                                  << "Pozycja 2: \"7f 00 6A 00 00 12\": 7f nie jest typem żadnego znanego elementu."
                                         + koniec
                                  << tylkoTir;
    QTest::newRow("siedem grup") << 1 << false << "36 00 6A 00 00 12 00" << pustySlot
                                 << "Pozycja 2: \"36 00 6A 00 00 12 00\" nie jest numerem fabrycznym: potrzeba "
                                    "sześciu grup, np. 16 00 6Y 00 00 11." + koniec
                                 << tylkoTir;
    // The only declared element typed over with the empty slot's number
    // while it is asked: it stays, and is asked again.
    QTest::newRow("pusty slot w trakcie") << 0 << true << pustySlot << numerTir
                                          << "Pozycja 1: numer zerowy nie wskazuje żadnego elementu; pozycję "
                                             "opróżnia krzyżyk obok." + koniec
                                          << tylkoTir;
    // A number of an element is taken, as every list writes it, with its type.
    QTest::newRow("poprawny") << 1 << false << "36 00 6a 00 00 12" << numer54 << QString()
                              << QStringList{parametryTir, parametry54, parametryTir};
    QTest::newRow("poprawny w trakcie") << 1 << true << "36 00 6a 00 00 12" << numer54 << QString()
                                        << QStringList{parametry54, parametryTir, parametry54};
}

// The declared-list editor takes only numbers that name an element: anything
// else is put back, the window says why, and no request ever carries it.
void TestWidgetZasiegRAV::edytorListyOdrzucaNumer()
{
    QFETCH(int, wiersz);
    QFETCH(bool, wTrakcie);
    QFETCH(QString, wpisany);
    QFETCH(QString, pokazany);
    QFETCH(QString, komunikat);
    QFETCH(QStringList, zadania);
    s->przygotuj();
    s->sim.ustawMilczenie(true);
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    s->widok()->setCurrentIndex(1);
    auto* edytor = qobject_cast<QStandardItemModel*>(s->zasieg()->model());
    QVERIFY(edytor);
    if (wTrakcie) {
        s->start()->click();
        QCOMPARE(s->takt(), parametryTir);
    }
    edytor->item(wiersz, 0)->setText(wpisany);
    QCOMPARE(tekst(s->zasieg(), wiersz, 0), pokazany);
    // The type beside it follows the number the cell holds.
    QCOMPARE(tekst(s->zasieg(), wiersz, 2), nazwa(komunikat.isEmpty() ? 54 : (wiersz == 0 ? 22 : 0)));
    auto* etykieta = s->w<QLabel>("labelKomunikat");
    QCOMPARE(etykieta->text(), komunikat);
    if (!wTrakcie)
        s->start()->click();
    QVERIFY(s->start()->isChecked());
    QStringList wyslane;
    for (int i = 0; i < 3 * 13; ++i) {
        const QString r = s->takt();
        if (!r.isEmpty())
            wyslane << r;
    }
    QCOMPARE(wyslane, zadania);
    // Said until the user types a number that is taken.
    QCOMPARE(etykieta->text(), komunikat);
    if (!komunikat.isEmpty()) {
        edytor->item(wiersz, 0)->setText(QStringLiteral("16 00 6y 00 00 11"));
        QCOMPARE(etykieta->text(), QString());
        QCOMPARE(tekst(s->zasieg(), wiersz, 0), numerTir);
    }
}

void TestWidgetZasiegRAV::resetWWidokuWZasieguNieZostajeWcisniety()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->start()->click();
    QCOMPARE(s->zasieg()->model()->rowCount(), 1);
    s->reset()->click();
    QCOMPARE(s->zasieg()->model()->rowCount(), 0);
    QCOMPARE(s->tabela()->model()->rowCount(), 0);
    QVERIFY(!s->reset()->isChecked());
    // The row numbers of the log start again at 1.
    s->start()->click();
    s->takt();
    QCOMPARE(tekst(s->zasieg(), 0, 0), QStringLiteral("  1"));
    s->start()->click();
    // So the first click on "Odczyt" in the declared view reads.
    s->widok()->setCurrentIndex(1);
    s->reset()->click();
    QCOMPARE(s->reset()->text(), QStringLiteral("Stop(Odczyt)"));
    QCOMPARE(s->takt(), odczytSlotu(1));
}

void TestWidgetZasiegRAV::zmianaNumeruPodczasMonitorowania()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    QCOMPARE(s->zasieg()->model()->rowCount(), 1);
    // The same concentrator typed again (a cell edited to its own text changes nothing).
    s->wpisz(QStringLiteral("10 99 5Y 00 00 01"));
    QVERIFY(!s->start()->isChecked());
    QCOMPARE(s->start()->text(), QStringLiteral("Start"));
    QCOMPARE(s->stan.trybAutomatyczny(), 9);
    QVERIFY(widoczny(s->reset()) && widoczny(s->zapisz()) && s->widok()->isEnabled());
    QCOMPARE(s->zasieg()->model()->rowCount(), 0);
    QCOMPARE(s->tabela()->model()->rowCount(), 0);
    QCOMPARE(s->takt(), QString());

    // A read of the declared list goes on through a concentrator typed anew...
    s->widok()->setCurrentIndex(1);
    s->reset()->click();
    s->sim.ustawMilczenie(true);
    QCOMPARE(s->takt(), odczytSlotu(1));
    s->wpisz(numerRav);
    QCOMPARE(s->reset()->text(), QStringLiteral("Stop(Odczyt)"));
    for (int i = 1; i < 7; ++i)
        QCOMPARE(s->takt(), QString());
    QCOMPARE(s->takt(), odczytSlotu(1));
    // ...but not through a number that names none: its commands would go to
    // an all-zero number. It stops, and the window says why.
    s->wpisz(QStringLiteral(" 10 99 5Y 00 00 07"));
    QCOMPARE(s->numerWKomorce(), QStringLiteral(" 00 00 00 00 00 00"));
    QVERIFY(!widoczny(s->widok()));
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QVERIFY(!s->reset()->isChecked());
    QVERIFY(widoczny(s->start()) && widoczny(s->zapisz()));
    QCOMPARE(s->w<QLabel>("labelKomunikat")->text(),
             QStringLiteral("Nie znaleziono koncentratora RAV-7001: wpisz numer fabryczny koncentratora z linii."));
    for (int i = 0; i < 14; ++i)
        QCOMPARE(s->takt(), QString());
    // A concentrator found again takes the word back.
    s->wpisz(numerRav);
    QCOMPARE(s->w<QLabel>("labelKomunikat")->text(), QString());
}

void TestWidgetZasiegRAV::utrataLacza()
{
    s->przygotuj();
    s->start()->click();
    s->stan.taktyBezRamki = 101;
    QCOMPARE(s->takt(), zapytanie);
    QVERIFY(!s->w<QFrame>("frame1")->isEnabled());
    QVERIFY(s->w<QPushButton>("pushButtonZamknij")->isEnabled());
    // The operation goes on; its replies show when the link is back.
    QCOMPARE(s->zasieg()->model()->rowCount(), 1);
    s->stan.taktyBezRamki = 100;
    s->odswiez();
    QVERIFY(s->w<QFrame>("frame1")->isEnabled());
}

void TestWidgetZasiegRAV::zamkniecie()
{
    auto* zamknij = s->w<QPushButton>("pushButtonZamknij");
    zamknij->click();
    s->stan.pokazTestZasiegu = 1;
    s->odswiez();
    zamknij->click();
    QCOMPARE(s->stan.pokazTestZasiegu, quint8(0));
    QCOMPARE(s->stan.pokazTestyLinii, quint8(1));
}

// A language switch changes words only, with no operation running too: the
// declared view the user chose stays, and so does the editor with the numbers
// typed into it (the list in the tester module knows nothing of them), which
// the parameters requests then ask. A number the editor refused is said
// again, in the new words.
void TestWidgetZasiegRAV::tlumaczenieBezOperacji()
{
    s->przygotuj();
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    s->widok()->setCurrentIndex(1);
    auto* edytor = qobject_cast<QStandardItemModel*>(s->zasieg()->model());
    QAbstractItemModel* stan = s->tabela()->model();
    edytor->item(1, 0)->setText(numer54);
    edytor->item(2, 0)->setText(QStringLiteral("12"));
    auto* etykieta = s->w<QLabel>("labelKomunikat");
    auto* opisy = s->w<QTableView>("tableViewElement");
    {
        AngielskiNaCzas angielski;
        QVERIFY(angielski.zaladowany());
        s->okno->przetlumacz();
        QCOMPARE(etykieta->text(),
                 QStringLiteral("Slot 3: \"12\" is no factory number: it takes six groups, e.g. 16 00 6Y 00 00 11. "
                                "The previous number stays."));
        QCOMPARE(s->widok()->currentIndex(), 1);
        QCOMPARE(s->widok()->itemText(0), QStringLiteral("in range "));
        QCOMPARE(s->widok()->itemText(1), QStringLiteral("declared"));
        QCOMPARE(s->zakladka(), QStringLiteral("RADIO ELEMENTS DECLARED"));
        QCOMPARE(s->reset()->text(), QStringLiteral("Read"));
        QCOMPARE(s->start()->text(), QStringLiteral("Start"));
        QCOMPARE(s->zasieg()->model(), edytor);
        QCOMPARE(tekst(s->zasieg(), 0, 0), numerTir);
        QCOMPARE(tekst(s->zasieg(), 1, 0), numer54);
        QCOMPARE(naglowki(edytor).at(0), QStringLiteral(" Factory number"));
        QCOMPARE(s->tabela()->model(), stan);
        QCOMPARE(naglowki(stan).at(3), QStringLiteral(" Factory number"));
        // The label table follows at the next tick.
        QCOMPARE(tekst(opisy, 0, 0), QStringLiteral("Numer fabryczny:"));
        s->takt();
        QCOMPARE(tekst(opisy, 0, 0), QStringLiteral("Factory number:"));
        angielski.zdejmij();
        s->okno->przetlumacz();
    }
    QCOMPARE(s->widok()->currentIndex(), 1);
    QCOMPARE(s->reset()->text(), QStringLiteral("Odczyt"));
    QCOMPARE(s->zakladka(), QStringLiteral("ELEMENTY RADIOWE ZADEKLAROWANE"));
    QCOMPARE(s->zasieg()->model(), edytor);
    QCOMPARE(tekst(s->zasieg(), 1, 0), numer54);
    QCOMPARE(naglowki(edytor).at(0), QStringLiteral(" Numer fabryczny"));
    QVERIFY(etykieta->text().startsWith(QStringLiteral("Pozycja 3: \"12\" nie jest numerem")));

    // The declared elements asked are the TIR of the list and the one typed.
    s->sim.ustawMilczenie(true);
    s->start()->click();
    QStringList wyslane;
    for (int i = 0; i < 2 * 13; ++i) {
        const QString r = s->takt();
        if (!r.isEmpty())
            wyslane << r;
    }
    QCOMPARE(wyslane, (QStringList{parametryTir, parametry54}));
}

void TestWidgetZasiegRAV::tlumaczenieWierszy_data()
{
    QTest::addColumn<bool>("trwa");
    QTest::newRow("po zatrzymaniu") << false;
    QTest::newRow("w trakcie monitorowania") << true;
}

// The words inside the rows follow a language switch too, in place: the
// remarks of the in-range table and the log's "no connection". The tables
// keep their models (and with them the user's place in hours of log), and
// monitoring goes on.
void TestWidgetZasiegRAV::tlumaczenieWierszy()
{
    QFETCH(bool, trwa);
    s->przygotuj();
    s->start()->click();
    QCOMPARE(s->takt(), zapytanie);
    QCOMPARE(s->takt(), zapytanie);
    if (!trwa)
        s->start()->click();
    QAbstractItemModel* dziennik = s->zasieg()->model();
    QAbstractItemModel* wZasiegu = s->tabela()->model();
    QCOMPARE(tekst(s->tabela(), 1, 7), QStringLiteral("0080 - wyjęcie czujki z gniazda"));
    QCOMPARE(tekst(s->zasieg(), 1, 7), QStringLiteral("brak połączenia"));
    AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    s->okno->przetlumacz();
    QCOMPARE(s->zasieg()->model(), dziennik);
    QCOMPARE(s->tabela()->model(), wZasiegu);
    QCOMPARE(tekst(s->tabela(), 0, 7), QStringLiteral("0200 - weak battery "));
    QCOMPARE(tekst(s->tabela(), 1, 7), QStringLiteral("0080 - detector removed from its base"));
    QCOMPARE(tekst(s->zasieg(), 0, 7), QStringLiteral(" -70"));
    QCOMPARE(tekst(s->zasieg(), 1, 7), QStringLiteral("no connection"));
    QCOMPARE(naglowki(dziennik).at(1), QStringLiteral(" Time"));
    // Each column as wide as its title in the new words.
    for (QTableView* widok : {s->zasieg(), s->tabela()}) {
        for (int c = 0; c < widok->model()->columnCount(); ++c)
            QVERIFY2(widok->columnWidth(c) >= widok->horizontalHeader()->sectionSizeHint(c),
                     qPrintable(naglowki(widok->model()).at(c)));
    }
    QCOMPARE(s->widok()->currentIndex(), 0);
    QCOMPARE(s->zakladka(), QStringLiteral("RADIO ELEMENTS IN RANGE"));
    QCOMPARE(s->start()->text(), trwa ? QStringLiteral("Stop") : QStringLiteral("Start"));
    QCOMPARE(s->start()->isChecked(), trwa);
    QCOMPARE(s->takt(), trwa ? zapytanie : QString());
    QCOMPARE(dziennik->rowCount(), trwa ? 3 : 2);
}

void TestWidgetZasiegRAV::tlumaczenie()
{
    s->przygotuj();
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());

    // A running operation keeps its view and its words, and its requests
    // keep naming the declared elements, the one the user typed into the
    // editor as it ran too; only the words change.
    s->widok()->setCurrentIndex(1);
    s->sim.ustawMilczenie(true);
    s->start()->click();
    QCOMPARE(s->takt(), parametryTir);
    auto* edytor = qobject_cast<QStandardItemModel*>(s->zasieg()->model());
    edytor->item(1, 0)->setText(numer54);
    s->okno->przetlumacz();
    QCOMPARE(s->widok()->currentIndex(), 1);
    QCOMPARE(s->start()->text(), QStringLiteral("Stop"));
    QCOMPARE(s->zakladka(), QStringLiteral("RADIO ELEMENTS DECLARED"));
    QCOMPARE(s->zasieg()->model(), edytor);
    QCOMPARE(tekst(s->zasieg(), 1, 0), numer54);
    QCOMPARE(naglowki(edytor).at(0), QStringLiteral(" Factory number"));
    QCOMPARE(naglowki(s->tabela()->model()).at(3), QStringLiteral(" Factory number"));
    for (int i = 1; i < 13; ++i)
        s->takt();
    QCOMPARE(s->takt(), parametry54);
    s->start()->click();
    QCOMPARE(s->reset()->text(), QStringLiteral("Read"));

    s->reset()->click();
    s->okno->przetlumacz();
    QCOMPARE(s->reset()->text(), QStringLiteral("Stop(Read)"));
    QCOMPARE(s->widok()->currentIndex(), 1);
}

void TestWidgetZasiegRAV::startPrzedPierwszymOdswiezeniem()
{
    // Before the main window's first update the window has no commands.
    s->start()->click();
    QCOMPARE(s->takt(), QString());
}

void TestWidgetZasiegRAV::numerZeZnakamiSpozaHeksu()
{
    s->autokonfiguruj();
    s->odswiez();
    // "0g" reads as 00 in a factory number: the cell names the concentrator...
    s->wpisz(QStringLiteral(" 10 99 5Y 00 0g 01"));
    QVERIFY(widoczny(s->widok()));
    s->start()->click();
    QMetaObject::invokeMethod(s->okno.get(), "onTimerTick", Qt::DirectConnection);
    // ...but gives no command: nothing half-parsed goes out.
    QVERIFY(flagowane(s->kvt).isEmpty());
}

void TestWidgetZasiegRAV::modelStanuPozaOperacja()
{
    s->przygotuj();
    s->kvt.listaRadiowa()->element(0)->ustawNumerFabrycznyTekst(numerTir);
    s->widok()->setCurrentIndex(1);
    s->start()->click();
    s->takt();
    QCOMPARE(s->tabela()->model()->rowCount(), 1);
    std::unique_ptr<QStandardItemModel> wTrakcie(s->okno->modelStanuZadeklarowanych());
    QCOMPARE(wTrakcie->rowCount(), 1);
    s->start()->click();
    std::unique_ptr<QStandardItemModel> m(s->okno->modelStanuZadeklarowanych());
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(naglowki(m.get()), naglowkiStanu);
    QVERIFY(!m->parent());
}

void TestWidgetZasiegRAV::listaZadeklarowana_data()
{
    QTest::addColumn<int>("biezacy");
    QTest::addColumn<bool>("wyczysc");
    QTest::addColumn<int>("zaznaczony");

    QTest::newRow("16") << 16 << false << 15;
    QTest::newRow("1 po wyczyszczeniu") << 1 << true << 0;
    QTest::newRow("0") << 0 << false << -1;
    QTest::newRow("17") << 17 << false << -1;
}

void TestWidgetZasiegRAV::listaZadeklarowana()
{
    QFETCH(int, biezacy);
    QFETCH(bool, wyczysc);
    QFETCH(int, zaznaczony);
    LiniaDozorowa lista;
    lista.element(3)->ustawNumerFabrycznyTekst(numerTir);
    QStandardItemModel* m = s->okno->wypelnijListeZadeklarowana(&lista, 5, false);
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(s->okno->wypelnijListeZadeklarowana(&lista, biezacy, wyczysc), m);
    QCOMPARE(m->rowCount(), 16);
    QCOMPARE(naglowki(m), naglowkiListy);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QModelIndex i = m->index(r, c);
            QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color(),
                     r == zaznaczony ? QColor(0xc0, 0xc0, 0xc0) : QColor(0xf0, 0xf0, 0xf0));
            QCOMPARE(i.data(Qt::FontRole).value<QFont>().pixelSize(), 11);
        }
        QCOMPARE(m->index(r, 0).data().toString(), r == 3 ? numerTir : pustySlot);
        QCOMPARE(obrazIkony(m->index(r, 3).data(Qt::DecorationRole).value<QIcon>()), QStringLiteral("krzyzyk"));
    }
    QCOMPARE(m->index(3, 2).data().toString(), nazwa(22));
}

void TestWidgetZasiegRAV::opisUwag_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("opis");

    QTest::newRow("nic") << 0 << 0 << 0 << "";
    QTest::newRow("wszystko") << 1 << 2 << 3
                              << " - czujka serwisowa - słaba bateria  - wyjęcie czujki z gniazda";
    QTest::newRow("w innej kolejnosci") << 3 << 0 << 1 << " - wyjęcie czujki z gniazda - czujka serwisowa";
    QTest::newRow("inne kody") << 4 << -1 << 2 << " - słaba bateria ";
}

void TestWidgetZasiegRAV::opisUwag()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QString, opis);
    QCOMPARE(s->okno->opisUwag(a, b, c), opis);
}

void TestWidgetZasiegRAV::zapisDziennika()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->takt();
    s->start()->click();
    QCOMPARE(s->okno->tekstKomorkiDziennika(0, 0), QStringLiteral("---"));

    const QString plik = katalog.filePath(QStringLiteral("dziennik.csv"));
    QVERIFY(zapisz(plik, QByteArray(5000, 'x')));
    s->okno->zapiszDziennik(plik);

    const QString czas1 = tekst(s->zasieg(), 0, 1);
    const QString czas2 = tekst(s->zasieg(), 1, 1);
    QCOMPARE(naglowekPliku.size(), 131);
    const QString oczekiwany = naglowekPliku + "\n\n"
        + QStringList{"  1", czas1, " " + nazwa(22), numerTir, "   866.700", " 20", " 02", " -70"}.join("\t ")
        + "\n"
        + QStringList{"  2", czas2, " " + nazwa(54), numer54, "   867.000", " 20", " 00", "brak połączenia"}.join(
            "\t ")
        + "\n";
    // No codec chosen: the system's own.
    QCOMPARE(wczytajPlik(plik), QTextCodec::codecForLocale()->fromUnicode(oczekiwany));
    QCOMPARE(s->okno->tekstKomorkiDziennika(1, 7), QStringLiteral("brak połączenia"));
    QCOMPARE(s->okno->tekstKomorkiDziennika(0, 8), QStringLiteral("---"));
    QCOMPARE(s->okno->tekstKomorkiDziennika(2, 0), QStringLiteral("---"));
}

void TestWidgetZasiegRAV::zapisPustegoDziennika()
{
    const QString plik = katalog.filePath(QStringLiteral("pusty.csv"));
    s->okno->zapiszDziennik(plik);
    QCOMPARE(wczytajPlik(plik), QTextCodec::codecForLocale()->fromUnicode(naglowekPliku + "\n\n"));
}

void TestWidgetZasiegRAV::zapisNieudany()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->start()->click();
    const QString plik = katalog.filePath(QStringLiteral("nie ma/dziennik.csv"));
    ZamykaczKomunikatu box;
    box.uzbroj();
    s->okno->zapiszDziennik(plik);
    QCOMPARE(box.ile, 1);
    QCOMPARE(box.tytul, QStringLiteral("Recent Files"));
    QVERIFY2(box.tekst.startsWith(QStringLiteral("Cannot write file %1:\n").arg(plik)), qPrintable(box.tekst));
    QVERIFY(box.tekst.endsWith(QLatin1Char('.')) && box.tekst.size() > plik.size() + 22);
    QVERIFY(!QFile::exists(plik));
    // Nothing of the window changed.
    QCOMPARE(s->okno->tekstKomorkiDziennika(0, 0), QStringLiteral("---"));
}

void TestWidgetZasiegRAV::zapisWWidokuZadeklarowanych()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->start()->click();
    s->widok()->setCurrentIndex(1);
    QAbstractItemModel* edytor = s->zasieg()->model();
    const QString plik = katalog.filePath(QStringLiteral("zadeklarowane.csv"));
    s->okno->zapiszDziennik(plik);
    const QList<QByteArray> linie = wczytajPlik(plik).split('\n');
    QCOMPARE(linie.size(), 4);
    QVERIFY(linie.at(2).startsWith("  1\t "));
    QVERIFY(linie.at(2).endsWith("\t  -70"));
    // The editor stays, formatted as the log is.
    QCOMPARE(s->zasieg()->model(), edytor);
    QVERIFY(s->zasieg()->verticalHeader()->isHidden());
    // 23 px, or the title's width where the font needs more.
    QCOMPARE(s->zasieg()->columnWidth(0), qMax(23, s->zasieg()->horizontalHeader()->sectionSizeHint(0)));
}

void TestWidgetZasiegRAV::zapisPrzyciskiem()
{
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->start()->click();
    QVERIFY(widoczny(s->zapisz()));

    OdpowiedzPliku anuluj;
    anuluj.uzbroj();
    s->zapisz()->click();
    QVERIFY(anuluj.widziany);
    QCOMPARE(anuluj.podpis, QStringLiteral("Zapisz"));
    QCOMPARE(s->okno->tekstKomorkiDziennika(0, 0), QStringLiteral("---"));

    const QString plik = katalog.filePath(QStringLiteral("przycisk.csv"));
    OdpowiedzPliku wybierz;
    wybierz.sciezka = plik;
    wybierz.uzbroj();
    s->zapisz()->click();
    QVERIFY(wybierz.widziany);
    QCOMPARE(wczytajPlik(plik).split('\n').size(), 4);
    QCOMPARE(s->okno->tekstKomorkiDziennika(0, 3), numerTir);
}

void TestWidgetZasiegRAV::zapisPoAngielsku()
{
    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    s->okno->przetlumacz();
    // The TIR heard on a channel the table does not know.
    s->rav().wZasiegu[0].poziomIKanal = 0x3c;
    s->przygotuj();
    s->start()->click();
    s->takt();
    s->takt();
    s->start()->click();

    const QString plik = katalog.filePath(QStringLiteral("angielski.csv"));
    s->okno->zapiszDziennik(plik);
    const QString tekstPliku = QTextCodec::codecForLocale()->toUnicode(wczytajPlik(plik));
    const QStringList linie = tekstPliku.split(QLatin1Char('\n'));
    QCOMPARE(linie.size(), 5);
    QVERIFY2(linie.at(0).startsWith(QStringLiteral("- No ------------ Time ")), qPrintable(linie.at(0)));
    // Every text of the file in the user's language, the channel error too.
    QVERIFY2(linie.at(2).contains(QStringLiteral("\t ") + numerTir + QStringLiteral("\t    Error!\t  20\t ")),
             qPrintable(linie.at(2)));
    QVERIFY2(linie.at(3).endsWith(QStringLiteral("\t no connection")), qPrintable(linie.at(3)));
    QVERIFY2(!tekstPliku.contains(QStringLiteral("Błąd")), qPrintable(tekstPliku));
}

QTEST_MAIN(TestWidgetZasiegRAV)
#include "test_widgetzasiegrav.moc"
