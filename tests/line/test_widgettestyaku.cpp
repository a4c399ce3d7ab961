// The sounder test window as a real widget on a tester module: the table
// built from an autoconfiguration of the simulated tester, the choice of the
// sounder, the commands the step machine and the shared switch-off round arm
// tick by tick (answered by the simulated tester in-process, or not at all),
// the fault pop-up and what the window writes into the status record for
// the main window.

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "app/wlaczonenalinii.h"
#include "line/dialogdodajfunkcje.h"
#include "line/widgettestyaku.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "link/typyelementow.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QAbstractItemModelTester>
#include <QDialogButtonBox>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using symulator::ElementSymulowany;
using symulator::NumerFabryczny;

namespace {

ElementSymulowany element(NumerFabryczny numer, quint8 nrOdg = 0)
{
    ElementSymulowany e;
    e.numer = numer;
    e.nrOdg = nrOdg;
    e.bajtyStanu = 2;
    return e;
}

// Detector, CUV-8001 (watched), VOM-7001, KOJ-8046AD (indicator), CEF-5006
// (watched), detector.
QVector<ElementSymulowany> liniaTestowa()
{
    return {element({3, 0x12, 7, 0x34, 0x56, 0x78}),      element({81, 0x00, 179, 0x00, 0x00, 0x07}, 1),
            element({64, 0x00, 12, 0x01, 0x02, 0x03}, 1), element({18, 0x00, 20, 0x00, 0x01, 0x02}, 2),
            element({88, 0x10, 40, 0x00, 0x02, 0x03}),    element({3, 0x12, 7, 0x34, 0x56, 0x79})};
}

// The data bytes each of the line's elements is addressed with.
const QStringList adresy{"03 12 07 34 56 78", "51 00 b3 00 00 07", "40 00 0c 01 02 03",
                         "12 00 14 00 01 02", "58 10 28 00 02 03", "03 12 07 34 56 79"};

QString rozkaz(int wiersz, const char* kod)
{
    return QStringLiteral("31 40 c0 ") + adresy.at(wiersz) + QLatin1Char(' ') + QLatin1String(kod);
}

QImage obraz(const QIcon& ikona)
{
    return ikona.pixmap(16, 16).toImage();
}

} // namespace

class TestWidgetTestyAku : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabela();
    void tabelaTylkoPoZakonczonejAutokonfiguracji();
    void stanyWierszy();
    void wybor_data();
    void wybor();
    void nieczytelnyNumerIBrakSygnalizatorow();
    void przebiegWskaznika();
    void przebiegObserwowany_data();
    void przebiegObserwowany();
    void jedenKomunikatDoOk();
    void przejscieMiedzySygnalizatorami();
    void stop();
    void stopPoNiepotwierdzonymWlaczeniu_data();
    void stopPoNiepotwierdzonymWlaczeniu();
    void stopPrzedWlaczeniem();
    void bezOdpowiedziIBezPotwierdzenia();
    void klikniecia();
    void przebudowaWTrakcieTestu();
    void przebudowaWTrakcieStopu();
    void staryStanNiePotwierdza();
    void zapomnianeWylaczenie();
    void zmianaJezykaWTrakcieTestu_data();
    void zmianaJezykaWTrakcieTestu();
    void startStopPrzedTabela();
    void zmianaModulu();
    void zamkniecieIPrzetlumaczenie();
    void zatrzymaniePrzedWyjsciem();
    void zgloszonyBezTestu_data();
    void zgloszonyBezTestu();
    void stopPoWycofaniuPotwierdzenia();
    void powtorzoneWlaczenieNaLiscie();
    void dialogBledu();

private:
    // One refresh of the main window: serves the ring-clear requests as its
    // engine does, hands the record the module, then updates the window
    // twice, as its refresh does.
    void odswiez();
    void autokonfiguracja();
    // One tick of the window's timer, after the two steps the switch-off
    // round takes meanwhile in the main window's refreshes; the commands
    // armed are delivered to the simulated tester (unless `milczy`), whose
    // answers reach the module. Returns the data of the armed commands as
    // hex text.
    QStringList takt(bool milczy = false);
    // `n` ticks; each armed command as "tick: text", ticks counted from 1.
    QStringList takty(int n, bool milczy = false);
    void start();
    QString tekstKomorki(int wiersz, int kolumna) const;
    QPushButton* przycisk(const char* nazwa) const;
    bool wyroznionyWiersz(int wiersz) const;
    QTableView* widok() const { return okno->findChild<QTableView*>(QStringLiteral("tableView")); }
    QLabel* etykieta() const { return okno->findChild<QLabel*>(QStringLiteral("labelKomunikat")); }
    // The message under the table, its lines with plain spaces.
    QStringList komunikat() const;
    // The numbers of the sounders the window switched on that may sound,
    // as the commands carry them.
    QStringList mogaGrac() const;

    std::unique_ptr<Kvt> kvt;
    std::unique_ptr<WlaczoneNaLinii> wlaczone;
    std::unique_ptr<StanProgramu> stan;
    std::unique_ptr<symulator::SymulatorTestera> tester;
    std::unique_ptr<WidgetTestyAku> okno;
    std::unique_ptr<QAbstractItemModelTester> sprawdzacz;
};

void TestWidgetTestyAku::init()
{
    kvt = std::make_unique<Kvt>(1);
    stan = std::make_unique<StanProgramu>();
    tester = std::make_unique<symulator::SymulatorTestera>();
    tester->ustawLinie(liniaTestowa());
    wlaczone = std::make_unique<WlaczoneNaLinii>();
    wlaczone->ustawStan(stan.get());
    okno = std::make_unique<WidgetTestyAku>();
    okno->ustawWlaczone(wlaczone.get());
    sprawdzacz = std::make_unique<QAbstractItemModelTester>(okno->model,
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester's list-changed event of a fresh module is taken by the first refresh.
    odswiez();
    okno->show();
}

void TestWidgetTestyAku::cleanup()
{
    sprawdzacz.reset();
    okno.reset();
    wlaczone.reset();
    tester.reset();
    stan.reset();
    kvt.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
}

void TestWidgetTestyAku::odswiez()
{
    if (stan->czyscBuforNadawczy || stan->czyscBuforOdbiorczy) {
        stan->czyscBuforNadawczy = 0;
        stan->czyscBuforOdbiorczy = 0;
        stan->potwierdzenieCzyszczenia = 1;
    }
    wlaczone->ustawModul(kvt.get());
    okno->odswiezZModulu(kvt.get(), stan.get());
    okno->odswiezZModulu(kvt.get(), stan.get());
}

void TestWidgetTestyAku::autokonfiguracja()
{
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    QCOMPARE(kvt->stanOdczytu()[0], int(Kvt::OdczytZakonczony));
    odswiez();
}

QStringList TestWidgetTestyAku::takt(bool milczy)
{
    wlaczone->takt();
    wlaczone->takt();
    // The window's own timer: a tick it would not get is not given.
    if (okno->zegar.isActive())
        okno->onTimerTick();
    QStringList teksty;
    for (int i = 0; i < kvt->liczbaFunkcji(); ++i) {
        DaneRamki* d = kvt->funkcja(i)->daneRamki();
        if (!d->doWyslania())
            continue;
        d->ustawDoWyslania(false);
        // Written, as the engine does on a free link.
        d->dodajZapisana();
        const QByteArray dane(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
        teksty << QString::fromLatin1(dane.toHex(' '));
        if (milczy)
            continue;
        for (const QByteArray& r : tester->odpowiedzNaDane(dane))
            podajModulowi(*kvt, symulator::daneRamki(r));
    }
    return teksty;
}

QStringList TestWidgetTestyAku::takty(int n, bool milczy)
{
    QStringList wynik;
    for (int t = 1; t <= n; ++t) {
        for (const QString& r : takt(milczy))
            wynik << QStringLiteral("%1: %2").arg(t).arg(r);
    }
    return wynik;
}

void TestWidgetTestyAku::start()
{
    przycisk("pushButtonStart")->click();
    odswiez();
}

QStringList TestWidgetTestyAku::komunikat() const
{
    if (!etykieta()->isVisible())
        return {};
    return etykieta()->text().replace(QChar::Nbsp, QLatin1Char(' ')).split(QLatin1Char('\n'));
}

QStringList TestWidgetTestyAku::mogaGrac() const
{
    QStringList n;
    for (const auto& w : wlaczone->wpisy()) {
        if (w.okno == WlaczoneNaLinii::Okno::TestSygnalizatorow)
            n << w.numer;
    }
    return n;
}

QString TestWidgetTestyAku::tekstKomorki(int wiersz, int kolumna) const
{
    return widok()->model()->index(wiersz, kolumna).data().toString();
}

QPushButton* TestWidgetTestyAku::przycisk(const char* nazwa) const
{
    return okno->findChild<QPushButton*>(QLatin1String(nazwa));
}

bool TestWidgetTestyAku::wyroznionyWiersz(int wiersz) const
{
    const QBrush tlo = widok()->model()->index(wiersz, 0).data(Qt::BackgroundRole).value<QBrush>();
    return tlo.color() == QColor(192, 192, 192);
}

void TestWidgetTestyAku::tabela()
{
    QCOMPARE(widok()->model()->rowCount(), 0);
    QVERIFY(!okno->zegar.isActive());
    autokonfiguracja();

    QAbstractItemModel* m = widok()->model();
    QCOMPARE(m->rowCount(), 6);
    QCOMPARE(m->columnCount(), 8);
    QStringList naglowki;
    for (int k = 0; k < 8; ++k)
        naglowki << m->headerData(k, Qt::Horizontal).toString();
    QCOMPARE(naglowki, (QStringList{" Nr", " O.", "  ", "  Typ  ", " Numer fabryczny", "U ", "US", "A "}));
    QCOMPARE(tekstKomorki(0, 0), QStringLiteral("  1"));
    QCOMPARE(tekstKomorki(5, 0), QStringLiteral("  6"));
    QCOMPARE(tekstKomorki(0, 1), QStringLiteral(" - "));
    QCOMPARE(tekstKomorki(3, 1), QStringLiteral(" 2"));
    QCOMPARE(tekstKomorki(1, 3), QStringLiteral("CUV-8001"));
    QCOMPARE(tekstKomorki(3, 3), QStringLiteral("KOJ-8046AD"));
    QCOMPARE(tekstKomorki(4, 3), QStringLiteral("CEF-5006"));
    for (int w = 0; w < 6; ++w) {
        QCOMPARE(tekstKomorki(w, 4), numerFabrycznyTekst(kvt->listaAutokonfiguracji()->element(w)));
        QCOMPARE(obraz(m->index(w, 2).data(Qt::DecorationRole).value<QIcon>()),
                 obraz(ikonaTypu(kvt->listaAutokonfiguracji()->element(w))));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(m->index(w, k).data(Qt::FontRole).value<QFont>().pixelSize(), 11);
        for (int k = 5; k < 8; ++k)
            QCOMPARE(obraz(m->index(w, k).data(Qt::DecorationRole).value<QIcon>()), obraz(ikonaStanuLinii(0)));
    }
    QVERIFY(widok()->horizontalHeader()->isVisible());
    QVERIFY(!widok()->verticalHeader()->isVisible());
    // Every column fits beside the others, and the factory number (the
    // widest text) fits its column without being cut.
    int szerokosc = 0;
    for (int k = 0; k < 8; ++k)
        szerokosc += widok()->columnWidth(k);
    QVERIFY(szerokosc <= widok()->viewport()->width());
    const QRect komorka = widok()->visualRect(m->index(0, 4));
    const QFont czcionka = m->index(0, 4).data(Qt::FontRole).value<QFont>();
    QVERIFY(QFontMetrics(czcionka).horizontalAdvance(tekstKomorki(0, 4)) + 6 <= komorka.width());
    QVERIFY(okno->zegar.isActive());
    QCOMPARE(okno->zegar.interval(), 200);

    // Later refreshes without a list change leave the model alone.
    QSignalSpy przebudowy(m, &QAbstractItemModel::modelReset);
    QSignalSpy zmiany(m, &QAbstractItemModel::dataChanged);
    for (int i = 0; i < 5; ++i)
        odswiez();
    QCOMPARE(przebudowy.count(), 0);
    QCOMPARE(zmiany.count(), 0);
    // A tick with no element state change touches no cell either.
    takt();
    QCOMPARE(zmiany.count(), 0);
}

void TestWidgetTestyAku::tabelaTylkoPoZakonczonejAutokonfiguracji()
{
    autokonfiguracja();
    QSignalSpy przebudowy(okno->model, &QAbstractItemModel::modelReset);
    // A read that fails after its start raises the list event with a state
    // other than "finished": the table stays as it was.
    tester->ustawBladOdczytu(5);
    tester->ustawLinie({liniaTestowa().at(1)});
    for (const QByteArray& r : tester->odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
        podajModulowi(*kvt, symulator::daneRamki(r));
    QCOMPARE(kvt->stanOdczytu()[0], int(Kvt::OdczytBlad));
    odswiez();
    QCOMPARE(przebudowy.count(), 0);
    QCOMPARE(okno->model->rowCount(), 6);
    // The next good read rebuilds it.
    tester->ustawBladOdczytu(0);
    autokonfiguracja();
    QCOMPARE(przebudowy.count(), 1);
    QCOMPARE(okno->model->rowCount(), 1);
    QCOMPARE(tekstKomorki(0, 3), QStringLiteral("CUV-8001"));
}

void TestWidgetTestyAku::stanyWierszy()
{
    autokonfiguracja();
    QAbstractItemModel* m = widok()->model();
    auto ikona = [m](int w, int k) { return obraz(m->index(w, k).data(Qt::DecorationRole).value<QIcon>()); };
    LiniaDozorowa* linia = kvt->listaLinii();
    // The current line list is the copy made by the read; its states are
    // what the rows show, by position.
    linia->element(1)->ustawStan1(0x80);
    linia->element(1)->ustawStan2(0x80);
    linia->element(0)->ustawStan1(0x20);
    // Status byte 2 bit 7 on a detector is no sounder hardware fault.
    linia->element(5)->ustawStan2(0x80);
    takt();
    QCOMPARE(ikona(1, 7), obraz(ikonaStanuLinii(1)));
    QCOMPARE(ikona(1, 6), obraz(ikonaStanuLinii(3)));
    QCOMPARE(ikona(0, 7), obraz(ikonaStanuLinii(1)));
    QCOMPARE(ikona(5, 6), obraz(ikonaStanuLinii(0)));
    QCOMPARE(ikona(1, 5), obraz(ikonaStanuLinii(linia->element(1)->czyUszkodzenie() ? 2 : 0)));
    QCOMPARE(okno->sygnalizacja[1], quint8(1));
    QCOMPARE(okno->uszkodzenie[1], quint8(1));
    QCOMPARE(okno->uszkodzenie[5], quint8(0));

    // A row whose number text does not parse keeps its column 6.
    okno->komorki[1][4]->setText(QStringLiteral("###"));
    linia->element(1)->ustawStan2(0x00);
    takt();
    QCOMPARE(ikona(1, 6), obraz(ikonaStanuLinii(0)));
    linia->element(1)->ustawStan2(0x80);
    takt();
    QCOMPARE(ikona(1, 6), obraz(ikonaStanuLinii(0)));
    QCOMPARE(okno->uszkodzenie[1], quint8(0));

    // A shorter current list: the rows past it keep their last states.
    linia->element(0)->ustawStan1(0x20);
    linia->ustawLiczbeElementow(1);
    takt();
    linia->element(1)->ustawStan1(0x00);
    takt();
    QCOMPARE(ikona(1, 7), obraz(ikonaStanuLinii(1)));
    QCOMPARE(okno->sygnalizacja[1], quint8(1));

    // Only changed cells are written.
    QSignalSpy zmiany(m, &QAbstractItemModel::dataChanged);
    takt();
    QCOMPARE(zmiany.count(), 0);
    linia->element(0)->ustawStan1(0x00);
    takt();
    QCOMPARE(zmiany.count(), 1);
}

void TestWidgetTestyAku::wybor_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QStringList>("przyciski");
    QTest::addColumn<int>("wybrany");

    QTest::newRow("start na sygnalizatorze") << 3 << QStringList{"Start"} << 3;
    QTest::newRow("start na innym typie: następny w dół") << 0 << QStringList{"Start"} << 1;
    QTest::newRow("start za ostatnim sygnalizatorem zawija") << 5 << QStringList{"Start"} << 1;
    QTest::newRow("następny pomija inne typy") << 1 << QStringList{"Start", "Następny"} << 3;
    QTest::newRow("następny z ostatniego zawija") << 4 << QStringList{"Start", "Następny"} << 1;
    QTest::newRow("poprzedni z pierwszego zawija") << 1 << QStringList{"Start", "Poprzedni"} << 4;
    QTest::newRow("poprzedni pomija inne typy") << 3 << QStringList{"Start", "Poprzedni"} << 1;
    QTest::newRow("tam i z powrotem") << 1 << QStringList{"Start", "Następny", "Następny", "Poprzedni"} << 3;
}

void TestWidgetTestyAku::wybor()
{
    QFETCH(int, wiersz);
    QFETCH(QStringList, przyciski);
    QFETCH(int, wybrany);
    autokonfiguracja();
    okno->biezacyWiersz = wiersz;
    for (const QString& p : przyciski) {
        if (p == QLatin1String("Start"))
            przycisk("pushButtonStart")->click();
        else
            // Clicked as its slot: the button is disabled during the watch.
            QMetaObject::invokeMethod(okno.get(), p == QStringLiteral("Następny") ? "on_pushButtonNatepny_clicked"
                                                                                 : "on_pushButtonPoprzedni_clicked");
    }
    QCOMPARE(okno->biezacyWiersz, wybrany);
    QCOMPARE(okno->numerBiezacy, normalizujNumerFabryczny(tekstKomorki(wybrany, 4)));
    QCOMPARE(okno->typBiezacy, tekstKomorki(wybrany, 3));
    QCOMPARE(okno->krok, 1);
    for (int w = 0; w < 6; ++w)
        QCOMPARE(wyroznionyWiersz(w), w == wybrany);
    // The handshake: out of polling, both rings cleared, a fresh watch window.
    QCOMPARE(stan->trybAutomatyczny(), 10);
    QCOMPARE(stan->czyscBuforNadawczy, quint8(1));
    QCOMPARE(stan->czyscBuforOdbiorczy, quint8(1));
    QCOMPARE(okno->licznikCzasu, 50);
}

void TestWidgetTestyAku::nieczytelnyNumerIBrakSygnalizatorow()
{
    autokonfiguracja();
    // Start on a row whose number does not parse tries that row on every
    // attempt and selects nothing; "Następny" moves on from it.
    okno->komorki[1][4]->setText(QStringLiteral("###"));
    okno->biezacyWiersz = 1;
    przycisk("pushButtonStart")->click();
    QCOMPARE(okno->biezacyWiersz, 1);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(okno->numerBiezacy, QString());
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Stop"));
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 3);
    QCOMPARE(okno->krok, 1);

    // A line without sounders: the buttons search the whole table and find nothing.
    tester->ustawLinie({liniaTestowa().at(0), liniaTestowa().at(2)});
    autokonfiguracja();
    *stan = StanProgramu();
    for (const char* slot : {"on_pushButtonNatepny_clicked", "on_pushButtonPoprzedni_clicked"}) {
        QMetaObject::invokeMethod(okno.get(), slot);
        QCOMPARE(okno->krok, 0);
        QCOMPARE(okno->numerBiezacy, QString());
        QCOMPARE(stan->trybAutomatyczny(), 9);
    }
}

void TestWidgetTestyAku::przebiegWskaznika()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Stop"));
    QVERIFY(przycisk("pushButtonNatepny")->isVisible());
    QVERIFY(przycisk("pushButtonPoprzedni")->isVisible());
    // Nothing to switch off first; D1, then once confirmed the red indicator,
    // again every 6 ticks for as long as the sounder stays selected.
    QCOMPARE(takty(16), (QStringList{"3: " + rozkaz(3, "d1"), "10: " + rozkaz(3, "82"), "16: " + rozkaz(3, "82")}));
    QCOMPARE(okno->krok, 6);
    QCOMPARE(okno->licznikCzasu, 0);
    QVERIFY(przycisk("pushButtonNatepny")->isEnabled());
    QVERIFY(przycisk("pushButtonPoprzedni")->isEnabled());
    // The sounder's own answer to D1 lit its alarm/signalling icon.
    QCOMPARE(obraz(okno->model->index(3, 7).data(Qt::DecorationRole).value<QIcon>()), obraz(ikonaStanuLinii(1)));
    // An indicator-group sounder is never watched for a fault.
    tester->linia()[3].stan2 = 0x80;
    takty(20);
    QVERIFY(!okno->findChild<DialogDodajFunkcje*>());
    QCOMPARE(okno->bladPokazany, quint8(0));
}

void TestWidgetTestyAku::przebiegObserwowany_data()
{
    QTest::addColumn<int>("taktUszkodzenia"); // 0: from the start, -1: never
    QTest::addColumn<QStringList>("rozkazy");
    QTest::addColumn<QString>("linia");       // the pop-up's line, empty for none

    const QString d1 = "3: " + rozkaz(1, "d1");
    QTest::newRow("uszkodzenie od razu")
        << 0 << QStringList{d1, "5: " + rozkaz(1, "80")}
        << QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 ZD 00 00 07  (t: 0s)");
    QTest::newRow("uszkodzenie po 4 s")
        << 20
        << QStringList{d1, "5: " + rozkaz(1, "80"), "12: " + rozkaz(1, "80"), "19: " + rozkaz(1, "80"),
                       "26: " + rozkaz(1, "80")}
        << QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 ZD 00 00 07  (t: 4s)");
    QStringList zapytania{d1};
    for (int t = 5; t <= 54; t += 7)
        zapytania << QStringLiteral("%1: %2").arg(t).arg(rozkaz(1, "80"));
    QTest::newRow("bez uszkodzenia przez 10 s") << -1 << zapytania << QString();
}

void TestWidgetTestyAku::przebiegObserwowany()
{
    QFETCH(int, taktUszkodzenia);
    QFETCH(QStringList, rozkazy);
    QFETCH(QString, linia);
    autokonfiguracja();
    if (taktUszkodzenia == 0)
        tester->linia()[1].stan2 = 0x80;
    start();
    QStringList wyslane;
    for (int t = 1; t <= 60; ++t) {
        if (t == taktUszkodzenia)
            tester->linia()[1].stan2 = 0x80;
        for (const QString& r : takt())
            wyslane << QStringLiteral("%1: %2").arg(t).arg(r);
    }
    QCOMPARE(wyslane, rozkazy);
    // The watch is over either way: the buttons are free, the machine idle,
    // the test still running and the tester still out of polling.
    QCOMPARE(okno->krok, 0);
    QCOMPARE(okno->licznikCzasu, 0);
    QVERIFY(przycisk("pushButtonNatepny")->isEnabled());
    QCOMPARE(stan->trybAutomatyczny(), 10);
    QCOMPARE(okno->testUruchomiony, quint8(1));

    auto* blad = okno->findChild<DialogDodajFunkcje*>();
    if (linia.isEmpty()) {
        QVERIFY(!blad);
        // A fault after the watch only shows in column 6.
        tester->linia()[1].stan2 = 0x80;
        tester->wyslijStanElementu(1);
        for (const QByteArray& d : tester->wezDaneWyjscia())
            podajModulowi(*kvt, d);
        takt();
        QVERIFY(!okno->findChild<DialogDodajFunkcje*>());
        QCOMPARE(obraz(okno->model->index(1, 6).data(Qt::DecorationRole).value<QIcon>()), obraz(ikonaStanuLinii(3)));
        return;
    }
    QVERIFY(blad);
    QVERIFY(blad->isVisible());
    QVERIFY(blad->isModal());
    QCOMPARE(blad->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))->toPlainText(), linia);
    // The number as the table writes it, not as the command carries it.
    QVERIFY(linia.contains(tekstKomorki(1, 4)));
    QCOMPARE(okno->bladPokazany, quint8(1));
}

void TestWidgetTestyAku::jedenKomunikatDoOk()
{
    autokonfiguracja();
    tester->linia()[1].stan2 = 0x80;
    tester->linia()[4].stan2 = 0x80;
    start();
    takty(8);
    QPointer<DialogDodajFunkcje> pierwszy = okno->findChild<DialogDodajFunkcje*>();
    QVERIFY(pierwszy);
    // The next watched sounder also reports a fault while the first pop-up is open: no second one.
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 3);
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 4);
    odswiez();
    takty(12);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(okno->findChildren<DialogDodajFunkcje*>().size(), 1);
    // OK re-arms it: the next fault opens a new pop-up.
    pierwszy->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pierwszy);
    QCOMPARE(okno->bladPokazany, quint8(0));
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonPoprzedni_clicked");
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonPoprzedni_clicked");
    QCOMPARE(okno->biezacyWiersz, 1);
    odswiez();
    takty(12);
    auto* drugi = okno->findChild<DialogDodajFunkcje*>();
    QVERIFY(drugi);
    QVERIFY(drugi->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))->toPlainText().contains("CUV-8001"));
    // Dismissed with Esc it is gone without re-arming: no further pop-up.
    QTest::keyClick(drugi, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!okno->findChild<DialogDodajFunkcje*>());
    QCOMPARE(okno->bladPokazany, quint8(1));
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonPoprzedni_clicked");
    odswiez();
    takty(12);
    QVERIFY(!okno->findChild<DialogDodajFunkcje*>());
}

void TestWidgetTestyAku::przejscieMiedzySygnalizatorami()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    QCOMPARE(okno->krok, 6);
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 4);
    QVERIFY(wyroznionyWiersz(4) && !wyroznionyWiersz(3));
    odswiez();
    // A first " D2" that the sounder does not answer: the machine waits on
    // its flag and sends it again after six ticks; " D1" for B only once A
    // has confirmed.
    QCOMPARE(takt(true), QStringList{rozkaz(3, "d2")});
    QCOMPARE(takty(6, true), QStringList{});
    QCOMPARE(takty(3), (QStringList{"1: " + rozkaz(3, "d2"), "3: " + rozkaz(4, "d1")}));
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(tester->linia()[4].stan1 & 0x80, 0x80);
    // Only the sounder now sounding may sound.
    QCOMPARE(mogaGrac(), QStringList{okno->numerBiezacy});
}

void TestWidgetTestyAku::stop()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    // The acknowledgement of the clear at Start still stands.
    QCOMPARE(stan->potwierdzenieCzyszczenia, quint8(1));
    przycisk("pushButtonStart")->click();
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Start"));
    QVERIFY(!przycisk("pushButtonNatepny")->isVisible());
    QVERIFY(!przycisk("pushButtonPoprzedni")->isVisible());
    for (int w = 0; w < 6; ++w)
        QVERIFY(!wyroznionyWiersz(w));
    QCOMPARE(stan->trybAutomatyczny(), 10);
    QCOMPARE(okno->krok, 7);
    // " D2" waits for Stop's own clear: flagged before it, it would be wiped
    // from the transmit ring. Nothing moves while either ring waits.
    QCOMPARE(takty(3), QStringList{});
    stan->czyscBuforOdbiorczy = 0;
    stan->potwierdzenieCzyszczenia = 1;
    QCOMPARE(takty(3), QStringList{});
    odswiez();
    QCOMPARE(takty(3), QStringList{"1: " + rozkaz(3, "d2")});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(okno->testUruchomiony, quint8(0));
    QVERIFY(!okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"))->isVisible());
}

// The sounder's switch-on went out but no answer came, so the program's
// record still shows it quiet: Stop's " D2" is confirmed only by the
// sounder's own report, and without one it is repeated, then the user is
// told, and polling comes back all the same.
void TestWidgetTestyAku::stopPoNiepotwierdzonymWlaczeniu_data()
{
    QTest::addColumn<bool>("odpowiada");
    QTest::addColumn<QStringList>("rozkazy");
    QTest::addColumn<QString>("komunikat");

    const QString d2 = rozkaz(1, "d2");
    QTest::newRow("wyłączenie potwierdzone") << true << QStringList{"1: " + d2} << QString();
    QTest::newRow("sygnalizator milczy")
        << false << QStringList{"1: " + d2, "7: " + d2, "14: " + d2, "21: " + d2, "28: " + d2}
        << QStringLiteral("Sygnalizator 51 00 ZD 00 00 07 nie potwierdził wyłączenia i może nadal sygnalizować.");
}

void TestWidgetTestyAku::stopPoNiepotwierdzonymWlaczeniu()
{
    QFETCH(bool, odpowiada);
    QFETCH(QStringList, rozkazy);
    QFETCH(QString, komunikat);
    autokonfiguracja();
    start();
    QCOMPARE(takty(4, true), QStringList{"3: " + rozkaz(1, "d1")});
    przycisk("pushButtonStart")->click();
    odswiez();
    QCOMPARE(takty(40, !odpowiada), rozkazy);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QCOMPARE(etykieta->isVisible(), !komunikat.isEmpty());
    QCOMPARE(etykieta->text().replace(QChar::Nbsp, QLatin1Char(' ')), komunikat);
    const QColor tlo = widok()->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    QCOMPARE(tlo == QColor(0xf0, 0xf0, 0xf0), odpowiada);
}

void TestWidgetTestyAku::stopPrzedWlaczeniem()
{
    autokonfiguracja();
    przycisk("pushButtonStart")->click();
    QCOMPARE(stan->trybAutomatyczny(), 10);
    // An element in alarm in the row the machine would have waited on.
    kvt->listaLinii()->element(0)->ustawStan1(0x80);
    przycisk("pushButtonStart")->click();
    // Nothing was switched on, so nothing is switched off and polling comes
    // back at once.
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(okno->krok, 0);
    odswiez();
    QCOMPARE(takty(10, true), QStringList{});
    QCOMPARE(stan->trybAutomatyczny(), 9);
}

void TestWidgetTestyAku::bezOdpowiedziIBezPotwierdzenia()
{
    autokonfiguracja();
    start();
    // The rings not yet cleared: the machine holds, the watch window keeps
    // its value and the buttons stay disabled.
    stan->potwierdzenieCzyszczenia = 0;
    QCOMPARE(takty(10), QStringList{});
    QCOMPARE(okno->krok, 1);
    QVERIFY(!przycisk("pushButtonNatepny")->isEnabled());
    stan->potwierdzenieCzyszczenia = 1;
    // An element that never answers: " D1" every 7 ticks, five times in all;
    // then the row is marked, the user told, and "Następny" is free.
    const QString d1 = rozkaz(1, "d1");
    QCOMPARE(takty(37, true), (QStringList{"3: " + d1, "10: " + d1, "17: " + d1, "24: " + d1, "31: " + d1}));
    QCOMPARE(okno->krok, 10);
    QVERIFY(!przycisk("pushButtonNatepny")->isEnabled());
    takt(true);
    QCOMPARE(okno->krok, 0);
    takt(true);
    QVERIFY(przycisk("pushButtonNatepny")->isEnabled());
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(etykieta->isVisible());
    QCOMPARE(etykieta->text().replace(QChar::Nbsp, QLatin1Char(' ')), QStringLiteral("Sygnalizator 51 00 ZD 00 00 07 nie potwierdził włączenia."));
    auto tlo = [this](int w) { return widok()->model()->index(w, 4).data(Qt::BackgroundRole).value<QBrush>().color(); };
    QVERIFY(tlo(1) != QColor(0xf0, 0xf0, 0xf0) && tlo(1) != QColor(192, 192, 192));
    QCOMPARE(tlo(3), QColor(0xf0, 0xf0, 0xf0));
    QCOMPARE(stan->trybAutomatyczny(), 10);

    // It may sound all the same: "Następny" switches it off first, and only
    // its own report counts; the next sounder then sounds, while the row
    // that never confirmed its switch-on stays marked.
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    odswiez();
    QCOMPARE(takty(4), (QStringList{"1: " + rozkaz(1, "d2"), "3: " + rozkaz(3, "d1")}));
    QCOMPARE(okno->krok, 6);
    QVERIFY(tlo(1) != QColor(0xf0, 0xf0, 0xf0));
    QVERIFY(etykieta->isVisible());

    // The message follows a language switch at once, and the mark stays
    // on the rebuilt table.
    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    okno->przetlumacz();
    QCOMPARE(etykieta->text().replace(QChar::Nbsp, QLatin1Char(' ')), QStringLiteral("Sounder 51 00 ZD 00 00 07 did not confirm switching on."));
    odswiez();
    QVERIFY(tlo(1) != QColor(0xf0, 0xf0, 0xf0));
}

void TestWidgetTestyAku::klikniecia()
{
    autokonfiguracja();
    QTableView* v = widok();
    auto kliknij = [v](int wiersz) {
        const QRect r = v->visualRect(v->model()->index(wiersz, 4));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    };
    // No test running: a click on a sounder selects nothing and leaves the
    // tester polling, with no ring cleared.
    stan->potwierdzenieCzyszczenia = 1;
    for (int wiersz : {1, 2}) {
        kliknij(wiersz);
        QCOMPARE(okno->krok, 0);
        QCOMPARE(okno->numerBiezacy, QString());
        QCOMPARE(stan->trybAutomatyczny(), 9);
        QCOMPARE(stan->czyscBuforNadawczy, quint8(0));
        QCOMPARE(stan->czyscBuforOdbiorczy, quint8(0));
        QCOMPARE(stan->potwierdzenieCzyszczenia, quint8(1));
        QCOMPARE(takty(3), QStringList{});
    }

    okno->biezacyWiersz = 3;
    start();
    takty(5);
    QCOMPARE(okno->krok, 6);
    QCOMPARE(okno->licznikCzasu, 0);
    // A click on a non-sounder row reloads the watch window only.
    kliknij(2);
    QCOMPARE(okno->krok, 6);
    QCOMPARE(okno->biezacyWiersz, 3);
    QCOMPARE(okno->licznikCzasu, 50);
    odswiez();
    takt();
    QCOMPARE(okno->licznikCzasu, 0);
    // A click on a sounder selects it.
    kliknij(1);
    QCOMPARE(okno->biezacyWiersz, 1);
    QCOMPARE(okno->krok, 1);
    QVERIFY(wyroznionyWiersz(1));
    odswiez();
    QCOMPARE(takty(3), (QStringList{"1: " + rozkaz(3, "d2"), "3: " + rozkaz(1, "d1")}));
}

// A new autoconfiguration during a test rebuilds the table and ends what the
// selection was doing. The sounder switched on is still known by its number:
// Stop switches it off even when it has left the table and the line list,
// judged by its own report.
void TestWidgetTestyAku::przebudowaWTrakcieTestu()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    QCOMPARE(okno->krok, 6);
    const QString koj = okno->numerBiezacy;
    // The tester reads the line again without the KOJ.
    QVector<ElementSymulowany> bezKoj = liniaTestowa();
    bezKoj.remove(3);
    tester->ustawLinie(bezKoj);
    autokonfiguracja();
    QCOMPARE(okno->model->rowCount(), 5);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(okno->biezacyWiersz, 0);
    QCOMPARE(okno->numerBiezacy, QString());
    QCOMPARE(mogaGrac(), QStringList{koj});
    QCOMPARE(okno->testUruchomiony, quint8(1));
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Stop"));

    // It is still on the line, sounding, only missing from the read.
    tester->ustawLinie(liniaTestowa());
    tester->linia()[3].stan1 = 0x80;
    przycisk("pushButtonStart")->click();
    odswiez();
    QCOMPARE(takty(40), QStringList{"1: " + rozkaz(3, "d2")});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(komunikat(), QStringList{});
    QCOMPARE(mogaGrac(), QStringList{});
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(okno->krok, 0);
}

// A rebuild while Stop's switch-off is awaited lets the Stop go on where it
// was: the line's fresh records show every element quiet, but only the
// sounder's own report, after its " D2", ends the wait.
void TestWidgetTestyAku::przebudowaWTrakcieStopu()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    przycisk("pushButtonStart")->click();
    odswiez();
    const QString d2 = rozkaz(3, "d2");
    QCOMPARE(takty(2, true), QStringList{"1: " + d2});
    autokonfiguracja();
    QCOMPARE(kvt->listaLinii()->element(3)->stan1() & 0x80, 0);
    QCOMPARE(takty(4, true), QStringList{});
    QCOMPARE(okno->krok, 12);
    QCOMPARE(takty(4), QStringList{"1: " + d2});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(okno->krok, 0);
    QCOMPARE(komunikat(), QStringList{});
    QCOMPARE(mogaGrac(), QStringList{});
}

// The program's record of the sounder saying it is quiet, with no report of
// the sounder since the " D2" went out (written there by anything but the
// sounder's answer), does not confirm the switch-off.
void TestWidgetTestyAku::staryStanNiePotwierdza()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    przycisk("pushButtonStart")->click();
    odswiez();
    const QString d2 = rozkaz(3, "d2");
    QCOMPARE(takty(1, true), QStringList{"1: " + d2});
    kvt->listaLinii()->element(3)->ustawStan1(0x00);
    QCOMPARE(takty(7, true), QStringList{"6: " + d2});
    QCOMPARE(okno->krok, 12);
    QVERIFY(tester->linia()[3].stan1 & 0x80);
    QCOMPARE(takty(2), QStringList{});
    QCOMPARE(okno->krok, 12);
}

// Fault of a lossy line: sounder A sounds; "Następny" sends its " D2" five
// times, all lost, then B's " D1", also never confirmed. A stays on the list
// and named beside B; Start does not forget it; once the line clears, the
// next round (here Stop's, then Start's) switches it off.
void TestWidgetTestyAku::zapomnianeWylaczenie()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    QCOMPARE(okno->krok, 6);
    const QString kojWylacz = rozkaz(3, "d2");
    const QString cefWlacz = rozkaz(4, "d1");
    const QString cefWylacz = rozkaz(4, "d2");
    tester->zgubZadanie(symulator::SymulatorTestera::rozkazElementu(0xD2), -1);
    tester->zgubZadanie(symulator::SymulatorTestera::rozkazElementu(0xD1), -1);
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 4);
    odswiez();
    QCOMPARE(takty(37), (QStringList{"1: " + kojWylacz, "8: " + kojWylacz, "15: " + kojWylacz, "22: " + kojWylacz,
                                     "29: " + kojWylacz, "37: " + cefWlacz}));
    const QString kojGra = QStringLiteral("Sygnalizator 12 00 4Y 00 01 02 nie potwierdził wyłączenia i może nadal sygnalizować.");
    QCOMPARE(komunikat(), QStringList{kojGra});
    takty(35);
    QCOMPARE(okno->krok, 0);
    const QString cefNieWlaczony = QStringLiteral("Sygnalizator 58 10 8Y 00 02 03 nie potwierdził włączenia.");
    QCOMPARE(komunikat(), (QStringList{kojGra, cefNieWlaczony}));
    QCOMPARE(mogaGrac().size(), 2);
    QVERIFY(tester->linia()[3].stan1 & 0x80);

    // Stop on the same line: both are tried, neither confirms.
    przycisk("pushButtonStart")->click();
    odswiez();
    const QStringList stop = takty(80);
    QCOMPARE(stop.filter(kojWylacz).size(), 5);
    QCOMPARE(stop.filter(cefWylacz).size(), 5);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    const QString cefGra = QStringLiteral("Sygnalizator 58 10 8Y 00 02 03 nie potwierdził wyłączenia i może nadal sygnalizować.");
    QCOMPARE(komunikat(), (QStringList{kojGra, cefGra}));

    // A new test keeps naming them until they are seen quiet. Its
    // selections do not wait for them again: the CUV sounds at once.
    okno->biezacyWiersz = 1;
    przycisk("pushButtonStart")->click();
    QCOMPARE(komunikat(), (QStringList{kojGra, cefGra}));
    tester->usunZaklocenia();
    odswiez();
    QCOMPARE(takty(5), (QStringList{"3: " + rozkaz(1, "d1"), "5: " + rozkaz(1, "80")}));
    QCOMPARE(komunikat(), (QStringList{kojGra, cefGra}));
    // The KOJ selected: the user acts on it, and its switch-off is tried
    // again (the line clear now) before it sounds anew. The CEF stays named.
    QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
    QCOMPARE(okno->biezacyWiersz, 3);
    odswiez();
    QCOMPARE(takty(5), (QStringList{"1: " + rozkaz(1, "d2"), "2: " + kojWylacz, "4: " + rozkaz(3, "d1")}));
    QCOMPARE(komunikat(), QStringList{cefGra});
    // Stop tries every one again.
    przycisk("pushButtonStart")->click();
    odswiez();
    const QStringList drugiStop = takty(10);
    QCOMPARE(drugiStop.filter(cefWylacz).size(), 1);
    QCOMPARE(drugiStop.filter(kojWylacz).size(), 1);
    QCOMPARE(tester->linia()[4].stan1 & 0x80, 0);
    QCOMPARE(komunikat(), QStringList{});
    QCOMPARE(mogaGrac(), QStringList{});
    QCOMPARE(stan->trybAutomatyczny(), 9);
}

// A language switch changes words only: wherever the test stands, it goes on
// as it would have without the switch, command for command, and "Następny"
// moves on from the row it stands on.
void TestWidgetTestyAku::zmianaJezykaWTrakcieTestu_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<bool>("milczy");
    QTest::addColumn<int>("taktZmiany");
    QTest::addColumn<int>("taktUszkodzenia"); // -1: none
    QTest::addColumn<int>("nastepny");

    QTest::newRow("włączenie czeka na potwierdzenie") << 3 << true << 12 << -1 << 4;
    QTest::newRow("czerwona dioda wskaźnika") << 3 << false << 12 << -1 << 4;
    QTest::newRow("obserwacja uszkodzenia") << 1 << false << 15 << 25 << 3;
}

void TestWidgetTestyAku::zmianaJezykaWTrakcieTestu()
{
    QFETCH(int, wiersz);
    QFETCH(bool, milczy);
    QFETCH(int, taktZmiany);
    QFETCH(int, taktUszkodzenia);
    QFETCH(int, nastepny);

    struct Przebieg
    {
        QStringList rozkazy;
        QStringList komunikat;
        QString blad;
        int krok = 0;
        int wiersz = 0;
    };
    auto przebieg = [&](bool zmiana) {
        autokonfiguracja();
        okno->biezacyWiersz = wiersz;
        start();
        Przebieg p;
        for (int t = 1; t <= 45; ++t) {
            if (t == taktUszkodzenia)
                tester->linia()[wiersz].stan2 = 0x80;
            if (zmiana && t == taktZmiany) {
                okno->przetlumacz();
                odswiez();
            }
            for (const QString& r : takt(milczy))
                p.rozkazy << QStringLiteral("%1: %2").arg(t).arg(r);
        }
        p.komunikat = komunikat();
        if (auto* d = okno->findChild<DialogDodajFunkcje*>())
            p.blad = d->findChild<QTextEdit*>(QStringLiteral("textEdit_2"))->toPlainText();
        p.krok = okno->krok;
        QMetaObject::invokeMethod(okno.get(), "on_pushButtonNatepny_clicked");
        p.wiersz = okno->biezacyWiersz;
        return p;
    };
    const Przebieg bez = przebieg(false);
    cleanup();
    init();
    const Przebieg ze = przebieg(true);
    QCOMPARE(ze.rozkazy, bez.rozkazy);
    QCOMPARE(ze.komunikat, bez.komunikat);
    QCOMPARE(ze.blad, bez.blad);
    QCOMPARE(ze.krok, bez.krok);
    QCOMPARE(ze.wiersz, nastepny);
    QCOMPARE(bez.wiersz, nastepny);
    QVERIFY(!ze.rozkazy.isEmpty());
    if (milczy)
        QCOMPARE(ze.komunikat, QStringList{"Sygnalizator 12 00 4Y 00 01 02 nie potwierdził włączenia."});
    if (taktUszkodzenia > 0)
        QVERIFY(ze.blad.contains(QStringLiteral("CUV-8001")));
}

void TestWidgetTestyAku::startStopPrzedTabela()
{
    przycisk("pushButtonStart")->click();
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Stop"));
    QCOMPARE(okno->krok, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    // Stop with nothing switched on asks for polling at once: the step
    // machine that would have done it does not run before the table exists.
    przycisk("pushButtonStart")->click();
    QCOMPARE(okno->krok, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QVERIFY(!okno->zegar.isActive());
    autokonfiguracja();
    QCOMPARE(okno->krok, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
}

// A window handed another module drops the command objects of the one
// before (which may be gone): with a line module nothing is armed anywhere,
// with a new tester its own objects are used.
void TestWidgetTestyAku::zmianaModulu()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    kvt->listaLinii()->element(3)->ustawStan1(0x00);

    Qnt qnt(2, 64);
    okno->odswiezZModulu(&qnt, stan.get());
    QStringList stare = takty(8, true);
    QCOMPARE(stare, QStringList{});

    auto nowy = std::make_unique<Kvt>(1);
    kvt.swap(nowy);
    nowy.reset();
    odswiez();
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    przycisk("pushButtonStart")->click(); // stop
    przycisk("pushButtonStart")->click(); // start again
    odswiez();
    // The sounder left on is still on the line: switched off first.
    QCOMPARE(takty(3), (QStringList{"1: " + rozkaz(3, "d2"), "3: " + rozkaz(3, "d1")}));
}

// Closing the panel, by its button or by the Okna menu (both clear the
// window's flag), stops the test: the sounder it left on is switched off.
void TestWidgetTestyAku::zamkniecieIPrzetlumaczenie()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    stan->pokazTestSygnalizatorow = 1;
    start();
    QCOMPARE(takty(4), QStringList{"3: " + rozkaz(3, "d1")});
    przycisk("pushButtonZamknij")->click();
    QCOMPARE(stan->pokazTestSygnalizatorow, quint8(0));
    odswiez();
    QCOMPARE(okno->testUruchomiony, quint8(0));
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Start"));
    odswiez();
    QCOMPARE(takty(3), QStringList{"1: " + rozkaz(3, "d2")});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(stan->trybAutomatyczny(), 9);
    // Hidden with nothing on, it stays idle.
    odswiez();
    QCOMPARE(takty(10), QStringList{});

    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    okno->przetlumacz();
    odswiez();
    QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("SOUNDER TEST"));
    QCOMPARE(przycisk("pushButtonNatepny")->text(), QStringLiteral("Next"));
    QCOMPARE(okno->model->headerData(4, Qt::Horizontal).toString(), QStringLiteral(" Factory number"));
}

// Before the link goes the test stops as at Stop: its round, with the one
// the main window asks of every element, switches the sounder off, and the
// tester is given back its polling.
void TestWidgetTestyAku::zatrzymaniePrzedWyjsciem()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    okno->zatrzymajPrzedWyjsciem();
    QCOMPARE(okno->testUruchomiony, quint8(0));
    QCOMPARE(przycisk("pushButtonStart")->text(), QStringLiteral("Start"));
    wlaczone->ustawZamykanie(true);
    wlaczone->wylaczWszystko(false);
    odswiez();
    QCOMPARE(takty(4), QStringList{"1: " + rozkaz(3, "d2")});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(mogaGrac(), QStringList{});
    QCOMPARE(stan->trybAutomatyczny(), 9);
    // Start is refused while the link is about to go.
    przycisk("pushButtonStart")->click();
    QCOMPARE(okno->testUruchomiony, quint8(0));
}

// After a restart the new window has no table and runs nothing, while the
// record still names a sounder whose switch-off a round gave up on. Closing
// the panel, or the way out before the link goes, holds nothing: the tester
// stays polled. Start and Stop on the empty table try the sounder again
// (the user's Stop), and give polling back once that round is over.
void TestWidgetTestyAku::zgloszonyBezTestu_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("zamknięcie panelu") << "zamkniecie";
    QTest::newRow("przed wyjściem") << "wyjscie";
    QTest::newRow("Start i Stop") << "startStop";
}

void TestWidgetTestyAku::zgloszonyBezTestu()
{
    QFETCH(QString, jak);
    const NumerFabryczny koj = {18, 0x00, 20, 0x00, 0x01, 0x02};
    tester->linia()[3].stan1 = 0x80;
    const QString tekst = QStringLiteral("12 00 4Y 00 01 02");
    wlaczone->wlaczonoSygnalizator(WlaczoneNaLinii::Okno::TestSygnalizatorow,
                                   normalizujNumerFabryczny(QLatin1Char(' ') + tekst), tekst, koj.data());
    wlaczone->wylaczOkna(WlaczoneNaLinii::Okno::TestSygnalizatorow, false);
    QCOMPARE(takty(80, true).size(), 5);
    QCOMPARE(mogaGrac().size(), 1);
    QVERIFY(!wlaczone->rundaTrwa());
    stan->pokazTestSygnalizatorow = 1;
    odswiez();

    if (jak == QLatin1String("zamkniecie")) {
        przycisk("pushButtonZamknij")->click();
    } else if (jak == QLatin1String("wyjscie")) {
        okno->zatrzymajPrzedWyjsciem();
    } else {
        przycisk("pushButtonStart")->click();
        przycisk("pushButtonStart")->click();
    }
    odswiez();
    if (jak == QLatin1String("startStop")) {
        // The Stop's round holds the tester out of polling, and ends it.
        QCOMPARE(stan->trybAutomatyczny(), 10);
        QCOMPARE(takty(5), QStringList{"1: " + rozkaz(3, "d2")});
        QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
        QCOMPARE(mogaGrac(), QStringList{});
    } else {
        QCOMPARE(takty(30), QStringList{});
        QCOMPARE(mogaGrac().size(), 1);
    }
    odswiez();
    QCOMPARE(stan->trybAutomatyczny(), 9);
    QCOMPARE(okno->krok, 0);
}

// Before the link goes the line panel gives the tester its polling back and
// withdraws the rings' acknowledgement with it, while the Stop's round is
// still on: the Stop ends with its round all the same, and holds no need
// of the tester out of polling once the way out lets the windows' needs
// count again.
void TestWidgetTestyAku::stopPoWycofaniuPotwierdzenia()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    takty(5);
    okno->zatrzymajPrzedWyjsciem();
    odswiez();
    stan->potwierdzenieCzyszczenia = 0;
    QCOMPARE(takty(3), QStringList{"1: " + rozkaz(3, "d2")});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(okno->krok, 0);
    QVERIFY(!stan->potrzebujeBezOdpytywania(StanProgramu::TestSygnalizatorow));
    QCOMPARE(stan->trybAutomatyczny(), 9);
}

// The switch-on's answer is lost, and the user meanwhile switches the
// sounder off in the element test window, whose round sees it quiet and
// takes it off the record. The user's switch-off stands: the switch-on is
// not sent again, the test waits for it no more and tells of no fault, and
// the user may move on.
void TestWidgetTestyAku::powtorzoneWlaczenieNaLiscie()
{
    autokonfiguracja();
    okno->biezacyWiersz = 3;
    start();
    QCOMPARE(takty(3, true), QStringList{"3: " + rozkaz(3, "d1")});
    QCOMPARE(mogaGrac(), QStringList{okno->numerBiezacy});
    const NumerFabryczny koj = {18, 0x00, 20, 0x00, 0x01, 0x02};
    wlaczone->wylaczSygnalizator(WlaczoneNaLinii::Okno::TestyElementu, okno->numerBiezacy,
                                 QStringLiteral("12 00 4Y 00 01 02"), koj.data());
    QCOMPARE(takty(2), QStringList{"1: " + rozkaz(3, "d2")});
    QVERIFY(wlaczone->pusty());
    // Past every repetition the switch-on would have had.
    QCOMPARE(takty(40), QStringList{});
    QCOMPARE(tester->linia()[3].stan1 & 0x80, 0);
    QCOMPARE(mogaGrac(), QStringList{});
    QCOMPARE(okno->krok, 0);
    QVERIFY(okno->nieWlaczone.isEmpty());
    QVERIFY(okno->findChild<QPushButton*>(QStringLiteral("pushButtonNatepny"))->isEnabled());
}

void TestWidgetTestyAku::dialogBledu()
{
    QPointer<DialogDodajFunkcje> d = new DialogDodajFunkcje;
    QSignalSpy przyjete(d.data(), &QDialog::accepted);
    QCOMPARE(d->windowTitle(), QStringLiteral("Błąd sygnalizatora"));
    QVERIFY(d->isModal());
    QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* komunikat = d->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    auto* linia = d->findChild<QTextEdit*>(QStringLiteral("textEdit_2"));
    QCOMPARE(komunikat->toPlainText().trimmed(), QStringLiteral("Sygnalizator zgłasza uszkodzenie sprzętowe !"));
    QCOMPARE(linia->toPlainText(), QString());
    d->ustawTekst(QStringLiteral("Element: CEF-5006"));
    d->ustawTekst(QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 b3 00 00 07  (t: 3s)"));
    QCOMPARE(linia->toPlainText(), QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 b3 00 00 07  (t: 3s)"));
    QCOMPARE(linia->document()->blockCount(), 1);
    QCOMPARE(komunikat->toPlainText().trimmed(), QStringLiteral("Sygnalizator zgłasza uszkodzenie sprzętowe !"));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QCOMPARE(przyjete.count(), 0);

    d = new DialogDodajFunkcje;
    QSignalSpy przyjete2(d.data(), &QDialog::accepted);
    d->show();
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QCOMPARE(przyjete2.count(), 1);
}

QTEST_MAIN(TestWidgetTestyAku)
#include "test_widgettestyaku.moc"
