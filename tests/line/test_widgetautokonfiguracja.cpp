// The element configuration window's autoconfiguration mode as the user sees
// it: the command it arms and when, the progress, result and error texts
// that follow the tester module's state, the element table, the loop
// reversal, the start retry, the abort and the close button.

#include "stanowiskoautokonfiguracji.h"

#include "app/narzedzia.h"
#include "link/danetestera.h"
#include "link/typyelementow.h"
#include "support/angielski.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using symulator::ElementSymulowany;

namespace {

QString info(QWidget* okno)
{
    return w<QTextEdit>(okno, "textEditInfo")->toPlainText();
}

QString komorka(QAbstractItemModel* m, int r, int c)
{
    return m->index(r, c).data().toString();
}

// What the user can do with the controls at the moment.
struct Sterowanie
{
    bool uruchom, auto_, radio, przerwij;
};

Sterowanie sterowanie(QWidget* okno)
{
    return {w<QPushButton>(okno, "pushButtonWyslij")->isEnabled(),
            w<QRadioButton>(okno, "radioButtonAuto")->isEnabled(),
            w<QRadioButton>(okno, "radioButtonRadio")->isEnabled(),
            w<QPushButton>(okno, "pushButtonPrzerwij")->isEnabled()};
}

bool zablokowane(QWidget* okno)
{
    const Sterowanie s = sterowanie(okno);
    return !s.uruchom && !s.auto_ && !s.radio && s.przerwij;
}

bool odblokowane(QWidget* okno)
{
    const Sterowanie s = sterowanie(okno);
    return s.uruchom && s.auto_ && s.radio && !s.przerwij;
}

} // namespace

class TestWidgetAutokonfiguracja : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rozkazGotowyPoPierwszymOdswiezeniu();
    void startCzekaNaWyczyszczeniePierscieni_data();
    void startCzekaNaWyczyszczeniePierscieni();
    void przebiegAutokonfiguracji();
    void trybyPracyZBiezacejListy();
    void obcaOdpowiedzRadiowa();
    void bledy_data();
    void bledy();
    void bladZTestera();
    void stanyBezStartu();
    void odwroconaPetla();
    void odwroconaPetlaNiesieWyborUzytkownika();
    void kierunekPetliBezStartu_data();
    void kierunekPetliBezStartu();
    void odwroconaPetlaPonawiaAutokonfiguracje();
    void odwroconaPetlaRozbrojona_data();
    void odwroconaPetlaRozbrojona();
    void przerwanieStartu_data();
    void przerwanieStartu();
    void ponowienieNiepotwierdzonegoStartu();
    void startCzekaNaKoniecWyjscia_data();
    void startCzekaNaKoniecWyjscia();
    void startNiepotwierdzony_data();
    void startNiepotwierdzony();
    void startPorzucony_data();
    void startPorzucony();
    void startPotwierdzonyKazdymRaportem_data();
    void startPotwierdzonyKazdymRaportem();
    void poprzedniPrzebiegNiePotwierdzaStartu_data();
    void poprzedniPrzebiegNiePotwierdzaStartu();
    void krotkiKomunikatBledu();
    void utrataLacza_data();
    void utrataLacza();
    void przerwij();
    void zamkniecie();
    void tlumaczenie();
    void tlumaczenieWTrakcie();
    void zrzut();
    void liczbaElementowPozaTabela();

private:
    std::unique_ptr<StanowiskoAutokonfiguracji> s;
    QWidget* okno() { return &s->okno; }
    // "Uruchom" and the refreshes up to the command reaching the tester; its
    // replies wait in the bench.
    void uruchom();
    // The waiting replies one per refresh, as a tester that takes its time.
    void dostarczPoJednej();
    void wymusWidok();
};

void TestWidgetAutokonfiguracja::init()
{
    s = std::make_unique<StanowiskoAutokonfiguracji>();
    s->odswiez();
}

void TestWidgetAutokonfiguracja::cleanup()
{
    s.reset();
}

void TestWidgetAutokonfiguracja::uruchom()
{
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    s->wyslijFlagowane();
}

void TestWidgetAutokonfiguracja::dostarczPoJednej()
{
    while (s->dostarczJedna())
        s->odswiez();
}

// The module raises no event for a state the test writes itself; the mode
// chosen again makes the next update run the view. Emitted, not clicked: the
// test also needs it while a run has locked the controls.
void TestWidgetAutokonfiguracja::wymusWidok()
{
    emit w<QRadioButton>(okno(), "radioButtonAuto")->clicked(true);
}

void TestWidgetAutokonfiguracja::rozkazGotowyPoPierwszymOdswiezeniu()
{
    QCOMPARE(s->autokonfiguracja()->daneSlotu(0), QStringLiteral("31 23 8 01"));
    QVERIFY(s->wezFlagowane().isEmpty());
    QCOMPARE(info(okno()), QStringLiteral("Brak autokonfiguracji. "));
    QVERIFY(odblokowane(okno()));
}

void TestWidgetAutokonfiguracja::startCzekaNaWyczyszczeniePierscieni_data()
{
    QTest::addColumn<bool>("standardowe");
    QTest::addColumn<QString>("dane");
    QTest::newRow("standardowe tryby") << true << "31 23 08 00";
    QTest::newRow("tryby zostaja") << false << "31 23 08 01";
}

void TestWidgetAutokonfiguracja::startCzekaNaWyczyszczeniePierscieni()
{
    QFETCH(bool, standardowe);
    QFETCH(QString, dane);
    w<QCheckBox>(okno(), "checkBoxPozostawTryby")->setChecked(standardowe);
    auto* uruchomBtn = w<QPushButton>(okno(), "pushButtonWyslij");
    QTest::mouseClick(uruchomBtn, Qt::LeftButton);

    // What the main window is asked for: rings, busy dialog, tools, no polling.
    QCOMPARE(s->stan.czyscBuforNadawczy, quint8(1));
    QCOMPARE(s->stan.czyscBuforOdbiorczy, quint8(1));
    QCOMPARE(s->stan.zadanieOknaZajetosci, quint8(1));
    QCOMPARE(s->stan.kodOperacji, 8);
    QCOMPARE(s->stan.trybAutomatyczny(), 10);
    QCOMPARE(s->stan.zadanieBlokadyNarzedzi, quint8(1));
    QVERIFY(!uruchomBtn->isEnabled());

    // Nothing goes out while either ring still waits to be cleared.
    s->odswiez();
    s->stan.czyscBuforNadawczy = 0;
    s->odswiez();
    QVERIFY(s->wezFlagowane().isEmpty());
    QVERIFY(!uruchomBtn->isEnabled());

    s->stan.czyscBuforOdbiorczy = 0;
    s->odswiez();
    QCOMPARE(s->wezFlagowane(), QVector<QByteArray>{QByteArray::fromHex(dane.toLatin1())});
    QVERIFY(uruchomBtn->isEnabled());
    // Once only.
    for (int i = 0; i < 5; ++i)
        s->odswiez();
    QVERIFY(s->wezFlagowane().isEmpty());
}

// A whole run against the simulated tester, one reply per refresh.
void TestWidgetAutokonfiguracja::przebiegAutokonfiguracji()
{
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    QCOMPARE(s->wyslijFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230801")});
    // Start, read state, five records and the closing record 250.
    QCOMPARE(s->oczekujace.size(), 8);

    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Trwa autokonfiguracja..."));
    QVERIFY(zablokowane(okno()));
    QVERIFY(!w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));

    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Trwa odbiór elementych liniowych. Ilosć: 0"));
    QVERIFY(zablokowane(okno()));
    for (int n = 1; n <= 5; ++n) {
        s->dostarczJedna();
        s->odswiez();
        QCOMPARE(info(okno()), QStringLiteral("Trwa odbiór elementych liniowych. Ilosć: %1").arg(n));
        QVERIFY(zablokowane(okno()));
    }

    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    QCOMPARE(w<QTextEdit>(okno(), "textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 5"));
    QVERIFY(odblokowane(okno()));
    QVERIFY(w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));
    QVERIFY(!w<QWidget>(okno(), "widget")->isVisibleTo(okno()));
    QVERIFY(w<QCheckBox>(okno(), "checkBoxOdwrocony")->isVisibleTo(okno()));

    auto* tabela = w<QTableView>(okno(), "tableView");
    QAbstractItemModel* m = tabela->model();
    QVERIFY(m);
    QAbstractItemModelTester sprawdzacz(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->columnCount(), 6);
    const QStringList naglowki{" Nr", " O.", "  ", "  Typ  ", " Numer fabryczny",
                               " Tryb pracy" + QString(116, QLatin1Char(' '))};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), naglowki.at(c));
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString().size(), 127);

    LiniaDozorowa* lista = s->modul.listaAutokonfiguracji();
    for (int i = 0; i < 5; ++i) {
        const ElementLinii* e = lista->element(i);
        QCOMPARE(komorka(m, i, 0), QStringLiteral("%1").arg(i + 1, 3));
        QCOMPARE(komorka(m, i, 3), nazwaTypu(e));
        QCOMPARE(komorka(m, i, 4), numerFabrycznyTekst(e));
        QVERIFY(!m->index(i, 2).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(m->index(i, 0).data(Qt::FontRole).value<QFont>().pixelSize(), 11);
    }
    // Branch: detector and VOM-8044 on none, the sounder on branch 1.
    QCOMPARE(komorka(m, 0, 1), QStringLiteral(" - "));
    QCOMPARE(komorka(m, 2, 1), QStringLiteral(" 1"));
    QCOMPARE(komorka(m, 0, 3), QStringLiteral("%1").arg(nazwaTypu(lista->element(0))));
    // Mode bytes: one byte for the detector, four channel records for the VOM-8044.
    QCOMPARE(komorka(m, 0, 5), QStringLiteral(" 0x21"));
    QString vom;
    for (int i = 0; i < 36; ++i)
        vom += QStringLiteral("%1 ").arg(0x40 + i, 2, 16, QLatin1Char('0'));
    QCOMPARE(komorka(m, 1, 5), vom);
    QCOMPARE(komorka(m, 2, 5), QStringLiteral(" 0x05"));
    QCOMPARE(tabela->columnWidth(0), 38);
    QCOMPARE(tabela->columnWidth(4), 120);
    QCOMPARE(tabela->columnWidth(5), 550);
}

// A radio answer nobody in this mode awaits (the radio-range window's read,
// a late answer to an aborted write) stays pending for the window that asked.
// The autoconfiguration view takes no notice of it: a running start keeps its
// controls locked, and the result table keeps the column the user widened.
void TestWidgetAutokonfiguracja::obcaOdpowiedzRadiowa()
{
    uruchom();
    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Trwa autokonfiguracja..."));
    LiniaDozorowa* odczyt = s->modul.listaRadiowaOdczyt();
    odczyt->ustawOdebranyNumer(3);
    s->odswiez();
    QVERIFY(zablokowane(okno()));

    dostarczPoJednej();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    auto* tabela = w<QTableView>(okno(), "tableView");
    tabela->setColumnWidth(4, 200);
    odczyt->ustawOdebranyNumer(3);
    s->odswiez();
    QCOMPARE(tabela->columnWidth(4), 200);
    QCOMPARE(odczyt->odebranyNumer(), quint32(3));
}

// The mode column follows the current line list in place; the element list
// itself is built once.
void TestWidgetAutokonfiguracja::trybyPracyZBiezacejListy()
{
    QVector<ElementSymulowany> linia;
    for (int typ : {73, 69, 67, 80, 3}) {
        ElementSymulowany e;
        e.numer = {quint8(typ), 0, 10, 0, 0, quint8(typ)};
        for (int i = 0; i < 72; ++i)
            e.tryb[i] = quint8(i);
        linia << e;
    }
    linia[4].nrOdg = 12;
    s->tester.ustawLinie(linia);
    s->wczytajLinie();
    s->odswiez();
    QAbstractItemModel* m = w<QTableView>(okno(), "tableView")->model();
    QAbstractItemModelTester sprawdzacz(m, QAbstractItemModelTester::FailureReportingMode::QtTest);

    auto grupy = [&](int r) { return komorka(m, r, 5).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); };
    QCOMPARE(grupy(0), 72);
    QCOMPARE(grupy(1), 18);
    QCOMPARE(grupy(2), 36);
    QVERIFY(komorka(m, 0, 5).endsWith(QStringLiteral("46 47 ")));
    QCOMPARE(komorka(m, 3, 5), QStringLiteral(" 0x00"));
    QCOMPARE(komorka(m, 4, 1), QStringLiteral("12"));

    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    QSignalSpy usuniete(m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy zmiany(m, &QAbstractItemModel::dataChanged);
    s->odswiez();
    QCOMPARE(zmiany.count(), 0);
    // An element answer changes a mode byte of the current list.
    s->modul.listaLinii()->element(3)->ustawBajtTrybu(0, 0xAB);
    s->odswiez();
    QCOMPARE(komorka(m, 3, 5), QStringLiteral(" 0xab"));
    QCOMPARE(zmiany.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(usuniete.count(), 0);

    // Back from the radio page the table is laid out again: its modes stay,
    // and a mode that changed meanwhile shows.
    w<QRadioButton>(okno(), "radioButtonRadio")->click();
    s->odswiez();
    s->modul.listaLinii()->element(3)->ustawBajtTrybu(0, 0xCD);
    w<QRadioButton>(okno(), "radioButtonAuto")->click();
    s->odswiez();
    QCOMPARE(w<QTableView>(okno(), "tableView")->model(), m);
    QCOMPARE(grupy(0), 72);
    QCOMPARE(komorka(m, 3, 5), QStringLiteral(" 0xcd"));
}

void TestWidgetAutokonfiguracja::bledy_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("0") << 0 << "Błąd: NO_BLAD_AUTO";
    QTest::newRow("1") << 1 << "Błąd: Zwarcie linii.";
    QTest::newRow("2") << 2 << "Błąd: Rozwarcie linii.";
    QTest::newRow("11") << 11 << "Błąd: BLAD_AUTO_ALARM";
    QTest::newRow("12") << 12 << "Błąd: Zwarcie pętli.";
    QTest::newRow("13") << 13 << "Błąd: Izolator zwarć.";
    QTest::newRow("14") << 14 << "Błąd: Typ nieznany.";
    QTest::newRow("17") << 17 << "Błąd: Brak stabilizacji (powtórz po 5 min.)";
    QTest::newRow("20") << 20 << "Błąd: BLAD_AUTO_NIE_PRZYJMUJE_KROTKI";
    // No text for 21 or below 0: the number itself.
    QTest::newRow("21") << 21 << "Błąd: 21";
    QTest::newRow("-3") << -3 << "Błąd: -3";
    QTest::newRow("22") << 22 << "Błąd: NUMER > 21";
    QTest::newRow("255") << 255 << "Błąd: NUMER > 21";
}

void TestWidgetAutokonfiguracja::bledy()
{
    QFETCH(int, kod);
    QFETCH(QString, tekst);
    // State 3 with the code of the last read-state message, as the module
    // leaves them; the table of an earlier run goes.
    s->wczytajLinie();
    s->odswiez();
    QVERIFY(w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));
    s->modul.stanOdczytu()[0] = 3;
    s->modul.stanOdczytu()[2] = kod;
    wymusWidok();
    s->odswiez();
    QCOMPARE(info(okno()), tekst);
    QVERIFY(!w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));
    QVERIFY(!w<QTextEdit>(okno(), "textEditInfo2")->isVisibleTo(okno()));
    QVERIFY(w<QWidget>(okno(), "widget")->isVisibleTo(okno()));
    QVERIFY(odblokowane(okno()));
}

void TestWidgetAutokonfiguracja::bladZTestera()
{
    s->tester.ustawBladOdczytu(17);
    uruchom();
    s->takt();
    QCOMPARE(s->modul.stanOdczytu()[0], 3);
    QCOMPARE(info(okno()), QStringLiteral("Błąd: Brak stabilizacji (powtórz po 5 min.)"));
    QVERIFY(odblokowane(okno()));
}

void TestWidgetAutokonfiguracja::stanyBezStartu()
{
    wymusWidok();
    // State 1 of a run not started here: the controls unlock, the text stays.
    s->modul.stanOdczytu()[0] = 1;
    w<QTextEdit>(okno(), "textEditInfo")->setText(QStringLiteral("bez zmian"));
    w<QPushButton>(okno(), "pushButtonWyslij")->setEnabled(false);
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("bez zmian"));
    QVERIFY(odblokowane(okno()));

    // A state word above 4 changes nothing in the view.
    s->modul.stanOdczytu()[0] = 2;
    wymusWidok();
    s->odswiez();
    const QString postep = info(okno());
    QCOMPARE(postep, QStringLiteral("Trwa odbiór elementych liniowych. Ilosć: 0"));
    QVERIFY(zablokowane(okno()));
    s->modul.stanOdczytu()[0] = 7;
    wymusWidok();
    s->odswiez();
    QCOMPARE(info(okno()), postep);
    // Only the step's own unlock ran.
    QVERIFY(odblokowane(okno()));
    QVERIFY(!w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));
}

// The loop reversed first: the tester's own configuration goes back with the
// loop direction set, and the autoconfiguration follows once the tester's
// status shows the reversed direction.
void TestWidgetAutokonfiguracja::odwroconaPetla()
{
    // The tester's configuration as its last status reported it.
    s->tester.odpowiedzNaDane(QByteArray::fromHex("31200100000101010102030401"));
    for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("302100")))
        podajModulowi(s->modul, symulator::daneRamki(r));
    const quint8* b = s->modul.status()->bajty;
    QCOMPARE(b[3], quint8(0));

    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(true);
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    const QString oczekiwany = QStringLiteral("31 20 %1 %2 01 %3 %4 %5 %6 %7 %8 %9")
                                   .arg(b[0], 2, 10, QLatin1Char('0'))
                                   .arg(b[1], 2, 10, QLatin1Char('0'))
                                   .arg(b[4], 2, 10, QLatin1Char('0'))
                                   .arg(b[5], 2, 10, QLatin1Char('0'))
                                   .arg(b[6], 2, 10, QLatin1Char('0'))
                                   .arg(b[7], 2, 10, QLatin1Char('0'))
                                   .arg(b[8], 2, 10, QLatin1Char('0'))
                                   .arg(b[9], 2, 10, QLatin1Char('0'))
                                   .arg(b[10], 2, 10, QLatin1Char('0'))
                           + QStringLiteral(" %1").arg(b[2], 2, 10, QLatin1Char('0'));
    QCOMPARE(s->konfiguracjaLinii()->daneSlotu(0), oczekiwany);
    QCOMPARE(oczekiwany, QStringLiteral("31 20 01 00 01 01 01 01 01 02 03 04 01"));
    const QVector<QByteArray> pierwsze = s->wyslijFlagowane();
    QCOMPARE(pierwsze.size(), 1);
    QCOMPARE(hex(pierwsze.at(0)), QStringLiteral("31 20 01 00 01 01 01 01 01 02 03 04 01"));

    // The tester acknowledges and reports the reversed direction.
    s->dostarczWszystkie();
    QVERIFY(s->modul.status()->bajty[3] != 0);
    s->odswiez();
    QCOMPARE(s->wyslijFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230801")});
    // The simulated tester runs it; the direction stays reversed, the command
    // is not repeated.
    dostarczPoJednej();
    for (int i = 0; i < 150; ++i)
        QVERIFY(s->takt().isEmpty());
    QCOMPARE(s->modul.stanOdczytu()[0], 4);
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
}

// The autoconfiguration that follows the reversal carries the user's choice
// at the start, not whatever slot 0 was prepared with before.
void TestWidgetAutokonfiguracja::odwroconaPetlaNiesieWyborUzytkownika()
{
    QCOMPARE(s->autokonfiguracja()->daneSlotu(0), QStringLiteral("31 23 8 01"));
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(true);
    w<QCheckBox>(okno(), "checkBoxPozostawTryby")->setChecked(true);
    uruchom();
    s->obsluzCzyszczenie();
    s->dostarczWszystkie();
    s->odswiez();
    QCOMPARE(s->wyslijFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230800")});
}

// The loop turned round by anyone but this window's own start with the box
// ticked starts nothing: not a reversal from the line configuration window
// in either mode, not a loop already reversed when the program starts.
void TestWidgetAutokonfiguracja::kierunekPetliBezStartu_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<bool>("przyStarcie");
    QTest::newRow("autokonfiguracja") << 0 << false;
    QTest::newRow("czujki radiowe") << 2 << false;
    QTest::newRow("przy starcie") << 0 << true;
}

void TestWidgetAutokonfiguracja::kierunekPetliBezStartu()
{
    QFETCH(int, tryb);
    QFETCH(bool, przyStarcie);
    // A line configuration whose third value is the loop direction; the
    // tester acknowledges it with its status.
    auto odwroc = [&](int kierunek) {
        const QByteArray konfiguracja = symulator::bajty({0x31, 0x20, 0, 0, kierunek, 1, 0, 1, 0, 0, 0, 0, 0});
        for (const QByteArray& r : s->tester.odpowiedzNaDane(konfiguracja))
            podajModulowi(s->modul, symulator::daneRamki(r));
    };
    if (przyStarcie) {
        // A window that has not run yet, with the tester's first status
        // already showing the loop reversed.
        s = std::make_unique<StanowiskoAutokonfiguracji>();
        odwroc(1);
    } else {
        if (tryb == 2)
            QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonRadio"), Qt::LeftButton);
        odwroc(1);
    }
    QCOMPARE(s->modul.status()->bajty[3], quint8(1));
    for (int i = 0; i < 250; ++i)
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(i)));
    // Back to normal and reversed again, back in mode 0: still nothing.
    QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonAuto"), Qt::LeftButton);
    odwroc(0);
    s->takt();
    odwroc(1);
    for (int i = 0; i < 250; ++i)
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(i)));
}

// The autoconfiguration that follows the reversal is lost: 102 refreshes
// later, after both rings were cleared, it goes out again, itself, not the
// line configuration (the loop has already turned).
void TestWidgetAutokonfiguracja::odwroconaPetlaPonawiaAutokonfiguracje()
{
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(true);
    uruchom();
    s->dostarczWszystkie();
    QVERIFY(s->modul.status()->bajty[3] != 0);
    s->odswiez();
    QCOMPARE(s->wezFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230801")});
    for (int n = 1; n <= 100; ++n) {
        s->odswiez();
        QVERIFY2(s->wezFlagowane().isEmpty(), qPrintable(QString::number(n)));
    }
    s->odswiez();
    QCOMPARE(s->stan.czyscBuforNadawczy, quint8(1));
    s->obsluzCzyszczenie();
    s->odswiez();
    QCOMPARE(s->wyslijFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230801")});
    dostarczPoJednej();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    for (int i = 0; i < 250; ++i)
        QVERIFY(s->takt().isEmpty());
}

// The window's start with the loop reversed arms the autoconfiguration that
// follows the reversal. When the start ends otherwise (the tester reports a
// run started, or the user aborts the busy dialog) the arm goes with it: a
// loop reversed later, from anywhere, starts nothing, and the line
// configuration is not sent again either.
void TestWidgetAutokonfiguracja::odwroconaPetlaRozbrojona_data()
{
    QTest::addColumn<bool>("przerwanie");
    QTest::newRow("tester zglasza start") << false;
    QTest::newRow("przerwanie okna zajetosci") << true;
}

void TestWidgetAutokonfiguracja::odwroconaPetlaRozbrojona()
{
    QFETCH(bool, przerwanie);
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(true);
    // The line configuration goes out and is lost on the way.
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    QCOMPARE(s->wezFlagowane().size(), 1);
    s->odswiez();
    if (przerwanie) {
        s->okno.przerwijOperacje();
        QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja przerwana."));
        QVERIFY(odblokowane(okno()));
    } else {
        // A run started elsewhere: the tester reports it, and only that at first.
        for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("31230801")))
            s->oczekujace << symulator::daneRamki(r);
        s->dostarczJedna();
        s->odswiez();
        QCOMPARE(info(okno()), QStringLiteral("Trwa autokonfiguracja..."));
        dostarczPoJednej();
        QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    }
    // The loop is reversed from elsewhere: the tester's status shows it.
    for (const QByteArray& r :
         s->tester.odpowiedzNaDane(symulator::bajty({0x31, 0x20, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0})))
        podajModulowi(s->modul, symulator::daneRamki(r));
    QCOMPARE(s->modul.status()->bajty[3], quint8(1));
    for (int i = 0; i < 250; ++i)
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(i)));
}

// The busy dialog's Abort (the main window passes it on) ends a start the
// tester has not acknowledged, wherever it stands: nothing goes out for it
// again, the window says it was aborted and "Uruchom" is free.
void TestWidgetAutokonfiguracja::przerwanieStartu_data()
{
    QTest::addColumn<int>("etap");
    // The dialog ended by Ok rather than Abort: the start goes no further
    // either, as one the tester did not confirm.
    QTest::addColumn<bool>("zatwierdzenie");
    QTest::newRow("czeka na pierscienie") << 0 << false;
    QTest::newRow("flagowany, nie wziety") << 1 << false;
    QTest::newRow("wyslany, bez potwierdzenia") << 2 << false;
    QTest::newRow("ponowienie czeka na pierscienie") << 3 << false;
    QTest::newRow("ok, czeka na pierscienie") << 0 << true;
    QTest::newRow("ok, wyslany, bez potwierdzenia") << 2 << true;
}

void TestWidgetAutokonfiguracja::przerwanieStartu()
{
    QFETCH(int, etap);
    QFETCH(bool, zatwierdzenie);
    const QString koniec = zatwierdzenie
        ? QStringLiteral("KVT-8000 nie potwierdził startu.")
        : QStringLiteral("Autokonfiguracja przerwana.");
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->odswiez();
    QVector<QByteArray> wyslane;
    if (etap >= 1) {
        s->obsluzCzyszczenie();
        s->odswiez();
    }
    if (etap >= 2)
        wyslane << s->wezFlagowane();
    if (etap == 3) {
        for (int n = 0; n < 101; ++n)
            s->odswiez();
        QCOMPARE(s->stan.czyscBuforNadawczy, quint8(1));
    }
    if (zatwierdzenie)
        s->okno.zatwierdzonoOknoZajetosci();
    else
        s->okno.przerwijOperacje();
    QCOMPARE(info(okno()), koniec);
    QVERIFY(odblokowane(okno()));
    for (int n = 0; n < 300; ++n)
        wyslane << s->takt();
    QCOMPARE(wyslane, etap >= 2 ? QVector<QByteArray>{QByteArray::fromHex("31230801")} : QVector<QByteArray>{});
    QCOMPARE(info(okno()), koniec);

    // The next start runs as usual.
    uruchom();
    dostarczPoJednej();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
}

// The tester does not acknowledge: the start goes out again 102 refreshes
// after it was sent, each time after both rings were cleared; the busy
// dialog is told that it is still awaited. An acknowledgement of the third
// attempt ends the wait.
void TestWidgetAutokonfiguracja::ponowienieNiepotwierdzonegoStartu()
{
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    QCOMPARE(s->wezFlagowane().size(), 1);
    for (int runda = 0; runda < 2; ++runda) {
        for (int n = 1; n <= 100; ++n) {
            s->odswiez();
            QVERIFY2(s->wezFlagowane().isEmpty(), qPrintable(QString::number(n)));
            QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
            QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
        }
        // 101: both rings to be cleared first.
        s->odswiez();
        QCOMPARE(s->stan.czyscBuforNadawczy, quint8(1));
        QCOMPARE(s->stan.czyscBuforOdbiorczy, quint8(1));
        QVERIFY(s->wezFlagowane().isEmpty());
        // Not served yet: it waits.
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
        s->obsluzCzyszczenie();
        s->odswiez();
        QCOMPARE(s->wezFlagowane(), QVector<QByteArray>{QByteArray::fromHex("31230801")});
        QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
    }
    // The acknowledgement ends it.
    for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("31230801")))
        s->oczekujace << symulator::daneRamki(r);
    dostarczPoJednej();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
    for (int n = 0; n < 250; ++n) {
        s->odswiez();
        QVERIFY(s->wezFlagowane().isEmpty());
        QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
    }
}

// A way out (the program's end, asked by the window's close while the busy
// dialog is open) has the line to itself from its first step: the start the
// tester has not acknowledged is not sent again, nor are the rings cleared
// for it, and the autoconfiguration that follows a loop reversal reported
// meanwhile waits too, however long the way out takes. Once it is over
// each goes on as it would have.
void TestWidgetAutokonfiguracja::startCzekaNaKoniecWyjscia_data()
{
    QTest::addColumn<bool>("odwrocona");
    QTest::addColumn<QByteArray>("poWyjsciu");
    QTest::newRow("start zgubiony") << false << QByteArray::fromHex("31230801");
    QTest::newRow("autokonfiguracja po odwróceniu pętli") << true << QByteArray::fromHex("31230801");
}

void TestWidgetAutokonfiguracja::startCzekaNaKoniecWyjscia()
{
    QFETCH(bool, odwrocona);
    QFETCH(QByteArray, poWyjsciu);
    // The tester's configuration as its last status reported it.
    for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("302100")))
        podajModulowi(s->modul, symulator::daneRamki(r));
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(odwrocona);
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    s->obsluzCzyszczenie();
    s->odswiez();
    if (odwrocona) {
        // The tester takes the line configuration; its report of the
        // reversed loop comes once the way out has begun.
        QCOMPARE(s->wyslijFlagowane().size(), 1);
    } else {
        QCOMPARE(s->przeslij(LosRamki::Zgubiona), QVector<QByteArray>{poWyjsciu});
    }
    s->stan.wyjscieTrwa = 1;
    s->dostarczWszystkie();
    for (int n = 1; n <= 400; ++n) {
        s->odswiez();
        QVERIFY2(s->wezFlagowane().isEmpty(), qPrintable(QString::number(n)));
        QVERIFY2(!s->stan.czyscBuforNadawczy && !s->stan.czyscBuforOdbiorczy, qPrintable(QString::number(n)));
    }
    s->stan.wyjscieTrwa = 0;
    QVector<QByteArray> wyslane;
    for (int n = 1; n <= 120 && wyslane.isEmpty(); ++n)
        wyslane = s->takt();
    QCOMPARE(wyslane, QVector<QByteArray>{poWyjsciu});
    dostarczPoJednej();
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
}

// No attempt of the start is acknowledged: 101 refreshes after the third the
// window gives it up, says so and tells the busy dialog; nothing more goes
// out and no ring is cleared, also once the tester would answer, and the
// autoconfiguration a loop reversal armed is disarmed with it. Its own
// start is the line configuration, whose loop direction never turns.
void TestWidgetAutokonfiguracja::startNiepotwierdzony_data()
{
    QTest::addColumn<bool>("odwrocona");
    // What each attempt sends begins so.
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::newRow("autokonfiguracja") << false << QByteArray::fromHex("31230801");
    QTest::newRow("odwrocona petla") << true << QByteArray::fromHex("3120");
}

void TestWidgetAutokonfiguracja::startNiepotwierdzony()
{
    QFETCH(bool, odwrocona);
    QFETCH(QByteArray, rozkaz);
    // The tester's configuration as its first status reported it.
    for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("302100")))
        podajModulowi(s->modul, symulator::daneRamki(r));
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(odwrocona);
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    QVector<QByteArray> wyslane;
    for (int proba = 1; proba <= 3; ++proba) {
        s->obsluzCzyszczenie();
        s->odswiez();
        wyslane << s->wezFlagowane();
        QCOMPARE(wyslane.size(), proba);
        for (int n = 1; n <= 100; ++n) {
            s->odswiez();
            QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
        }
        s->odswiez();
        if (proba < 3)
            QCOMPARE(s->stan.czyscBuforNadawczy, quint8(1));
    }
    QVERIFY(wyslane.first().startsWith(rozkaz));
    QCOMPARE(wyslane, QVector<QByteArray>(3, wyslane.first()));
    QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Niepotwierdzona));
    const QString tekst = QStringLiteral("KVT-8000 nie potwierdził startu.");
    QCOMPARE(info(okno()), tekst);
    QVERIFY(odblokowane(okno()));

    // The tester hears again, and the loop is reversed from elsewhere.
    for (const QByteArray& r :
         s->tester.odpowiedzNaDane(symulator::bajty({0x31, 0x20, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0})))
        podajModulowi(s->modul, symulator::daneRamki(r));
    QCOMPARE(s->modul.status()->bajty[3], quint8(1));
    for (int n = 0; n < 310; ++n) {
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(n)));
        QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
    }
    QCOMPARE(info(okno()), tekst);
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Niepotwierdzona));

    // A language switch words it anew.
    AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    s->okno.przetlumacz();
    QCOMPARE(info(okno()), QStringLiteral("The KVT-8000 did not confirm the start."));
}

// A start the engine dropped unwritten (it awaited the reply to another
// frame, as while an element that does not answer is read) goes again,
// after both rings were cleared, without counting as an attempt: only three
// written attempts unacknowledged give it up, a start never written is given
// up after six, and the tester's report after any of them runs the
// autoconfiguration. The same holds for the line configuration of a start
// with the loop reversed, and for the autoconfiguration that follows it.
void TestWidgetAutokonfiguracja::startPorzucony_data()
{
    QTest::addColumn<bool>("odwrocona");
    // What becomes of each sending, in turn (losRamki).
    QTest::addColumn<QString>("przebieg");
    // Sendings of the line configuration, then of the autoconfiguration.
    QTest::addColumn<int>("konfiguracji");
    QTest::addColumn<int>("autokonfiguracji");
    QTest::addColumn<bool>("pomyslna");
    QTest::newRow("kazda proba raz porzucona") << false << "PZPZPZ" << 0 << 6 << false;
    QTest::newRow("trzy porzucone, czwarta doszla") << false << "PPPO" << 0 << 4 << true;
    QTest::newRow("nigdy nie zapisana") << false << "PPPPPPPPPP" << 0 << 6 << false;
    QTest::newRow("odwrocona petla, kazda proba raz porzucona") << true << "PZPZPZ" << 6 << 0 << false;
    QTest::newRow("po odwroceniu, kazda proba raz porzucona") << true << "OPZPZPZ" << 1 << 6 << false;
    QTest::newRow("po odwroceniu, trzy porzucone") << true << "OPPPO" << 1 << 4 << true;
}

void TestWidgetAutokonfiguracja::startPorzucony()
{
    QFETCH(bool, odwrocona);
    QFETCH(QString, przebieg);
    QFETCH(int, konfiguracji);
    QFETCH(int, autokonfiguracji);
    QFETCH(bool, pomyslna);
    // The tester's configuration as its first status reported it.
    for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("302100")))
        podajModulowi(s->modul, symulator::daneRamki(r));
    w<QCheckBox>(okno(), "checkBoxOdwrocony")->setChecked(odwrocona);
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonWyslij"), Qt::LeftButton);
    QVector<QByteArray> wyslane;
    // Well past six attempts of 101 refreshes and their ring clears.
    for (int n = 0; n < 1000; ++n) {
        s->obsluzCzyszczenie();
        s->odswiez();
        wyslane << s->przeslij(losRamki(przebieg, wyslane.size()));
    }
    QCOMPARE(wyslane.size(), konfiguracji + autokonfiguracji);
    for (int i = 0; i < wyslane.size(); ++i) {
        if (i < konfiguracji)
            QVERIFY2(wyslane.at(i).startsWith(QByteArray::fromHex("3120")), qPrintable(hex(wyslane.at(i))));
        else
            QCOMPARE(wyslane.at(i), QByteArray::fromHex("31230801"));
    }
    QCOMPARE(info(okno()), pomyslna ? QStringLiteral("Autokonfiguracja pomyślna.")
                                    : QStringLiteral("KVT-8000 nie potwierdził startu."));
    QCOMPARE(s->stan.potwierdzenieOperacji,
             quint8(pomyslna ? StanProgramu::Potwierdzona : StanProgramu::Niepotwierdzona));
    QVERIFY(odblokowane(okno()));
}

// The tester's start report and what follows it reach the module within one
// refresh, so the window never sees state 1: the run is acknowledged all the
// same, by whatever state it reports. The start goes out once, and no later
// repair of the line starts a run by itself.
void TestWidgetAutokonfiguracja::startPotwierdzonyKazdymRaportem_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<int>("ileOdpowiedzi"); // of the tester's replies, the first ones delivered
    QTest::addColumn<int>("stanOdczytu");
    QTest::addColumn<QString>("tekst");
    // Start, read state, five records and the closing record 250.
    QTest::newRow("cala linia") << 0 << 8 << 4 << "Autokonfiguracja pomyślna.";
    QTest::newRow("start i stan odczytu") << 0 << 2 << 2 << "Trwa odbiór elementych liniowych. Ilosć: 0";
    QTest::newRow("start i trzy rekordy") << 0 << 5 << 2 << "Trwa odbiór elementych liniowych. Ilosć: 3";
    QTest::newRow("zwarcie linii") << 1 << 2 << 3 << "Błąd: Zwarcie linii.";
    QTest::newRow("brak stabilizacji") << 17 << 2 << 3 << "Błąd: Brak stabilizacji (powtórz po 5 min.)";
}

void TestWidgetAutokonfiguracja::startPotwierdzonyKazdymRaportem()
{
    QFETCH(int, blad);
    QFETCH(int, ileOdpowiedzi);
    QFETCH(int, stanOdczytu);
    QFETCH(QString, tekst);
    s->tester.ustawBladOdczytu(quint8(blad));
    uruchom();
    QVERIFY(s->oczekujace.size() >= ileOdpowiedzi);
    s->oczekujace.resize(ileOdpowiedzi);
    s->takt();
    QCOMPARE(s->modul.stanOdczytu()[0], stanOdczytu);
    QCOMPARE(info(okno()), tekst);

    // Three times the retry's wait: nothing goes out, no ring is cleared.
    auto nicWiecej = [&] {
        for (int n = 0; n < 310; ++n) {
            QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(n)));
            QCOMPARE(s->stan.czyscBuforNadawczy, quint8(0));
            QCOMPARE(s->stan.czyscBuforOdbiorczy, quint8(0));
        }
    };
    nicWiecej();
    // The line repaired: the error stays shown until the user starts again.
    s->tester.ustawBladOdczytu(0);
    nicWiecej();
    QCOMPARE(s->modul.stanOdczytu()[0], stanOdczytu);
    QCOMPARE(info(okno()), tekst);
    QCOMPARE(s->tester.odebrane().size(), 1);
}

// A second "Uruchom" after a run that ended (in success or in an error),
// whose start report is lost on the way back. What reaches the module then
// leaves its state word where the last run left it: the new run's read
// state, or a topology read's. Neither is the tester's word on this start:
// the window shows neither the old result nor the old error as the new
// one, and the busy dialog keeps waiting. The new run's records, read to
// their end, confirm it with the new table; no start goes out again.
void TestWidgetAutokonfiguracja::poprzedniPrzebiegNiePotwierdzaStartu_data()
{
    QTest::addColumn<int>("blad"); // of the first run
    QTest::addColumn<QString>("poprzedni");
    QTest::addColumn<bool>("topologia");
    QTest::newRow("po pomyslnej, stan odczytu") << 0 << "Autokonfiguracja pomyślna." << false;
    QTest::newRow("po bledzie, stan odczytu") << 1 << "Błąd: Zwarcie linii." << false;
    QTest::newRow("po pomyslnej, odczyt topologii") << 0 << "Autokonfiguracja pomyślna." << true;
}

void TestWidgetAutokonfiguracja::poprzedniPrzebiegNiePotwierdzaStartu()
{
    QFETCH(int, blad);
    QFETCH(QString, poprzedni);
    QFETCH(bool, topologia);
    s->tester.ustawBladOdczytu(quint8(blad));
    uruchom();
    dostarczPoJednej();
    QCOMPARE(info(okno()), poprzedni);
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
    s->stan.potwierdzenieOperacji = 0;

    // The line has lost an element meanwhile; the tester reads it cleanly.
    s->tester.ustawBladOdczytu(0);
    s->tester.linia().removeLast();
    uruchom();
    QCOMPARE(s->tester.odebrane().size(), 2);
    QVERIFY(s->oczekujace.size() > 2);
    QCOMPARE(s->oczekujace.first(), symulator::bajty({'1', 0x23, 8}));
    s->oczekujace.removeFirst();
    QVector<QByteArray> reszta = s->oczekujace;
    if (topologia) {
        // Every answer of the start lost; a topology read reported instead.
        reszta.clear();
        s->oczekujace.clear();
        for (const QByteArray& r : s->tester.odpowiedzNaDane(QByteArray::fromHex("31230d01")))
            s->oczekujace << symulator::daneRamki(r);
    } else {
        // The read state alone for now.
        s->oczekujace.resize(1);
        reszta.removeFirst();
    }
    dostarczPoJednej();
    for (int n = 0; n < 5; ++n)
        s->odswiez();
    QVERIFY2(info(okno()) != poprzedni, qPrintable(info(okno())));
    QCOMPARE(info(okno()), QStringLiteral("Brak autokonfiguracji."));
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
    if (topologia)
        return;

    // The run's records, to the closing one: this start's verdict.
    s->oczekujace = reszta;
    dostarczPoJednej();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    QCOMPARE(w<QTextEdit>(okno(), "textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 4"));
    QCOMPARE(w<QTableView>(okno(), "tableView")->model()->rowCount(), 4);
    QCOMPARE(s->stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
    for (int n = 0; n < 310; ++n)
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(n)));
}

// A tester that reports an error with its code alone, no count behind it.
void TestWidgetAutokonfiguracja::krotkiKomunikatBledu()
{
    uruchom();
    s->oczekujace = {symulator::bajty({'1', 0x23, 8}), symulator::bajty({'2', 0x26, 1})};
    s->takt();
    QCOMPARE(s->modul.stanOdczytu()[0], 3);
    QCOMPARE(info(okno()), QStringLiteral("Błąd: Zwarcie linii."));
    QVERIFY(odblokowane(okno()));
    for (int n = 0; n < 310; ++n)
        QVERIFY2(s->takt().isEmpty(), qPrintable(QString::number(n)));
}

void TestWidgetAutokonfiguracja::utrataLacza_data()
{
    QTest::addColumn<int>("takty");
    QTest::addColumn<bool>("dostepne");
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
}

void TestWidgetAutokonfiguracja::utrataLacza()
{
    QFETCH(int, takty);
    QFETCH(bool, dostepne);
    s->stan.taktyBezRamki = takty;
    s->odswiez();
    QCOMPARE(w<QFrame>(okno(), "frame1")->isEnabled(), dostepne);
    QCOMPARE(w<QFrame>(okno(), "frame_3")->isEnabled(), dostepne);
    s->stan.taktyBezRamki = 0;
    s->odswiez();
    QVERIFY(w<QFrame>(okno(), "frame1")->isEnabled());
}

void TestWidgetAutokonfiguracja::przerwij()
{
    uruchom();
    s->dostarczJedna();
    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(s->modul.stanOdczytu()[0], 2);
    QVERIFY(zablokowane(okno()));
    QTest::mouseClick(w<QPushButton>(okno(), "pushButtonPrzerwij"), Qt::LeftButton);
    QCOMPARE(s->modul.stanOdczytu()[0], 0);
    QCOMPARE(info(okno()), QStringLiteral("Brak autokonfiguracji."));
    QVERIFY(odblokowane(okno()));
    QVERIFY(s->wezFlagowane().isEmpty());
}

void TestWidgetAutokonfiguracja::zamkniecie()
{
    QCOMPARE(s->stan.pokazKonfiguracjeElementow, quint8(1));
    QTest::mouseClick(w<QPushButton>(okno(), "pushButton_2"), Qt::LeftButton);
    QCOMPARE(s->stan.pokazKonfiguracjeElementow, quint8(0));
    // Still updated.
    uruchom();
    s->takt();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
}

void TestWidgetAutokonfiguracja::tlumaczenie()
{
    auto* start = w<QPushButton>(okno(), "pushButtonWyslij");
    QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonRadio"), Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("Zapisz"));
    // The radio mode keeps its write button across a language switch.
    s->okno.przetlumacz();
    QCOMPARE(start->text(), QStringLiteral("Zapisz"));
    QTest::mouseClick(w<QRadioButton>(okno(), "radioButtonAuto"), Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("Uruchom"));
    s->okno.przetlumacz();
    QCOMPARE(start->text(), QStringLiteral("Uruchom"));
    s->odswiez();
    // The state's text stays, in the same words.
    s->okno.przetlumacz();
    QCOMPARE(info(okno()), QStringLiteral("Brak autokonfiguracji."));
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Brak autokonfiguracji."));
}

// A language switch while the autoconfiguration runs changes the words only:
// the controls stay locked, the state line says the same in English, and
// the run goes on to its table, whose titles are English.
void TestWidgetAutokonfiguracja::tlumaczenieWTrakcie()
{
    uruchom();
    s->dostarczJedna();
    s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Trwa autokonfiguracja..."));
    QVERIFY(zablokowane(okno()));
    AngielskiNaCzas en;
    QVERIFY(en.zaladowany());
    s->okno.przetlumacz();
    QCOMPARE(info(okno()), QStringLiteral("Autoconfiguration running..."));
    for (int n = 0; n < 5; ++n)
        s->odswiez();
    QCOMPARE(info(okno()), QStringLiteral("Autoconfiguration running..."));
    QVERIFY(zablokowane(okno()));
    dostarczPoJednej();
    QVERIFY(odblokowane(okno()));
    QCOMPARE(info(okno()), QStringLiteral("Autoconfiguration successful."));
    QCOMPARE(w<QTextEdit>(okno(), "textEditInfo2")->toPlainText(), QStringLiteral("Number of elements: 5"));
    QAbstractItemModel* m = w<QTableView>(okno(), "tableView")->model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral(" Factory number"));
    // Back to Polish with the result on show: the same result, its table kept.
    en.zdejmij();
    s->okno.przetlumacz();
    QCOMPARE(info(okno()), QStringLiteral("Autokonfiguracja pomyślna."));
    QCOMPARE(w<QTextEdit>(okno(), "textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 5"));
    m = w<QTableView>(okno(), "tableView")->model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral(" Numer fabryczny"));
    QVERIFY(w<QFrame>(okno(), "frame_2")->isVisibleTo(okno()));
    QVERIFY(odblokowane(okno()));
}

void TestWidgetAutokonfiguracja::zrzut()
{
    // Before its first update the window knows no module: the snapshot is
    // empty and the mode switch does not reach for one.
    {
        WidgetAutokonfiguracja nowe;
        const ZrzutAutokonfiguracji z = nowe.zrzutAutokonfiguracji();
        QCOMPARE(z.stan, 0u);
        QTest::mouseClick(nowe.findChild<QRadioButton*>(QStringLiteral("radioButtonRadio")), Qt::LeftButton);
        QCOMPARE(nowe.findChild<QTableView*>(QStringLiteral("tableViewCzujkiRad"))->model()->rowCount(), 0);
    }
    uruchom();
    s->takt();
    const auto z = std::make_unique<ZrzutAutokonfiguracji>(s->okno.zrzutAutokonfiguracji());
    QCOMPARE(z->stan, 4u);
    QCOMPARE(z->drugieSlowo, 0u);
    for (const ElementLinii& e : z->elementy)
        QCOMPARE(e.numerFabryczny(0), quint8(0));
}

// A count above the 250 places of a list (the module never stores one, but
// the field takes any byte) must not reach past the list.
void TestWidgetAutokonfiguracja::liczbaElementowPozaTabela()
{
    s->wczytajLinie();
    s->modul.listaAutokonfiguracji()->ustawLiczbeElementow(255);
    s->modul.listaLinii()->ustawLiczbeElementow(255);
    s->okno.przetlumacz();
    s->odswiez();
    QCOMPARE(w<QTableView>(okno(), "tableView")->model()->rowCount(), 250);
    QCOMPARE(w<QTextEdit>(okno(), "textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 255"));
}

QTEST_MAIN(TestWidgetAutokonfiguracja)
#include "test_widgetautokonfiguracja.moc"
