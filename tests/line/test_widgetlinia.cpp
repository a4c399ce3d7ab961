// The line status panel as a real widget against a tester module that is fed
// the simulated tester's frames the way the link engine hands them over:
// what its three tables and the element list show, the commands it arms
// (automatic mode, status and listening requests, clearing the alarms), and
// what it writes into the program's status record.

#include "line/widgetlinia.h"

#include "app/blokadasilnika.h"
#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "link/typyelementow.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QAbstractItemModelTester>
#include <QFrame>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QtTest>

#include <array>
#include <atomic>
#include <memory>

using symulator::ElementSymulowany;
using symulator::SymulatorTestera;

namespace {

using BajtyStatusu = std::array<quint8, StatusTestera::liczbaBajtow>;

// The record as it stands before the tester's first status: LGND and L+ on.
BajtyStatusu statusPoczatkowy()
{
    BajtyStatusu b{};
    b[4] = 1;
    b[6] = 1;
    return b;
}

// The tester's status message (reply 0x21) that carries these record bytes.
// The message lists the line configuration in the order of the configuration
// command, with the available current last, and the line state from data
// byte 21 on; mode and busy are its last two bytes.
QByteArray ramkaStatusu(const BajtyStatusu& b)
{
    QByteArray d(33, '\0');
    d[0] = '1';
    d[1] = char(0x21);
    d[2] = char(b[0]);
    d[3] = char(b[1]);
    d[4] = char(b[3]);
    for (int i = 4; i <= 10; ++i)
        d[i + 1] = char(b[size_t(i)]);
    d[12] = char(b[2]);
    for (int i = 11; i <= 17; ++i)
        d[i + 10] = char(b[size_t(i)]);
    d[31] = char(b[18]);
    d[32] = char(b[19]);
    return d;
}

QByteArray statusWTrybie(quint8 tryb, quint8 zajety = 0)
{
    BajtyStatusu b = statusPoczatkowy();
    b[18] = tryb;
    b[19] = zajety;
    return ramkaStatusu(b);
}

// The same icon: compares what the user sees.
bool tenSamObraz(const QIcon& a, const QIcon& b)
{
    return !a.isNull() && !b.isNull() && a.pixmap(20, 20).toImage() == b.pixmap(20, 20).toImage();
}

const QColor czerwony(200, 0, 0);
const QColor bursztynowy(255, 200, 0);
const QColor czarny(0, 0, 0);

ElementSymulowany elementSymulowany(quint8 typ, int numer, quint8 nrOdg = 0)
{
    ElementSymulowany e;
    e.numer = {typ, quint8(numer >> 8), 7, quint8(numer), 0x00, 0x01};
    e.nrOdg = nrOdg;
    e.bajtyStanu = 2;
    return e;
}

} // namespace

// One panel with its tester module, status record and simulated tester.
class Stanowisko
{
public:
    Stanowisko()
    {
        okno.resize(413, 900);
    }

    void odswiez(bool ekspert = false) { okno.odswiezZModulu(&kvt, &stan, ekspert); }

    // The commands armed since the last call, as hex text, their marks
    // cleared as the link engine's worker does when it queues them; with
    // `zapisane`, also counted as written to the port, as the engine's
    // transmit tick does when the link is free.
    QStringList wyslane(bool zapisane = false)
    {
        QStringList w;
        for (int i = 0; i < kvt.liczbaFunkcji(); ++i) {
            DaneRamki* d = kvt.funkcja(i)->daneRamki();
            if (!d->doWyslania())
                continue;
            w << tekstHex(d->bajty(), d->dlugosc()).trimmed();
            d->ustawDoWyslania(false);
            if (zapisane)
                d->dodajZapisana();
        }
        return w;
    }

    void podaj(const QByteArray& dane) { podajModulowi(kvt, dane); }
    // Everything the simulated tester has sent, to the module.
    void podajWyjscie()
    {
        for (const QByteArray& d : sim.wezDaneWyjscia())
            podaj(d);
    }
    // A command to the simulated tester and its answers to the module.
    void rozkaz(const QByteArray& dane)
    {
        for (const QByteArray& r : sim.odpowiedzNaDane(dane))
            podaj(symulator::daneRamki(r));
    }

    // The start every test builds on: the first updates have sent the mode
    // command, the status and listening requests; the tester answered them
    // and reports mode 9.
    void polacz()
    {
        kvt.ustawWersjeOprogramowania(0x14);
        odswiez();
        odswiez();
        wyslane();
        rozkaz(QByteArray::fromHex("312309"));
        podaj(statusWTrybie(9));
    }

    // An autoconfiguration of the simulated line; its end copies the line
    // into the module's current list.
    void autokonfiguracja() { rozkaz(QByteArray::fromHex("312308")); }
    // Connected, the line read, and the panel updated once.
    void zLinia()
    {
        polacz();
        autokonfiguracja();
        odswiez();
    }
    // An element's state changes on the polling tester, which reports it.
    void stanElementu(int indeks, quint8 stan1, quint8 stan2 = 0)
    {
        sim.ustawStanElementu(indeks, stan1, stan2);
        podajWyjscie();
    }

    QTableView* widok(const char* nazwa) const { return okno.findChild<QTableView*>(QLatin1String(nazwa)); }
    QVariant dane(const char* nazwa, int w, int k, int rola = Qt::DisplayRole) const
    {
        QAbstractItemModel* m = widok(nazwa)->model();
        return m ? m->index(w, k).data(rola) : QVariant();
    }
    QString tekst(const char* nazwa, int w, int k) const { return dane(nazwa, w, k).toString(); }
    QColor kolor(const char* nazwa, int w, int k) const
    {
        const QVariant v = dane(nazwa, w, k, Qt::ForegroundRole);
        return v.isValid() ? v.value<QColor>() : QColor();
    }
    QIcon ikona(const char* nazwa, int w, int k) const
    {
        return dane(nazwa, w, k, Qt::DecorationRole).value<QIcon>();
    }
    QFrame* sekcjaElementow() const { return okno.findChild<QFrame*>(QStringLiteral("frame_13")); }
    QString liczbaElementow() const { return okno.findChild<QLabel*>(QStringLiteral("label_48"))->text(); }

    Funkcja* funkcja(int rodzaj, int parametr = -1)
    {
        for (int i = 0; i < kvt.liczbaFunkcji(); ++i) {
            Funkcja* f = kvt.funkcja(i);
            if (f->rodzaj() == rodzaj && (parametr < 0 || f->parametr() == parametr))
                return f;
        }
        return nullptr;
    }

    // Every model the panel shows, checked by Qt's model tester for as long
    // as the panel lives.
    void sprawdzajModele()
    {
        for (const char* n : {"tableViewTester", "tableViewLinia", "tableViewNasluch", "tableViewAlarm", "tableView"}) {
            if (QAbstractItemModel* m = widok(n)->model())
                testery.emplace_back(new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

    Kvt kvt{1};
    StanProgramu stan;
    SymulatorTestera sim;
    WidgetLinia okno;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testery;
};

class TestWidgetLinia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pierwszeOdswiezenia();
    void trybAutomatyczny_data();
    void trybAutomatyczny();
    void zmianaTrybuZadanego();
    void trybPoZapisie();
    void trybyPrzedSilnikiem_data();
    void trybyPrzedSilnikiem();
    void konfiguracjaINasluch();
    void okresStatusu();

    void tabelaTestera_data();
    void tabelaTestera();
    void zajetoscWracaDoZera();
    void zajetoscWKazdymOdswiezeniu();
    void tabelaLinii_data();
    void tabelaLinii();
    void kolorWracaNaCzarny();
    void tabelaNasluchu();

    void listaElementow();
    void stanyElementow();
    void numerOdgalezienia_data();
    void numerOdgalezienia();
    void lista250Elementow();
    void kasuj();
    void kasujPodBlokadaSilnika();
    void kasujAzLiniaBezAlarmu_data();
    void kasujAzLiniaBezAlarmu();
    void listaIStanWJednymOdswiezeniu();
    void przetlumaczenie();
    void odswiezenieBezZmianMilczy();

    void kasujPrzedPierwszymOdswiezeniem();
    void modulBezTestera();
    void stanListyInnejNizZbudowana();


private:
    std::unique_ptr<Stanowisko> s;
};

void TestWidgetLinia::init()
{
    s = std::make_unique<Stanowisko>();
}

void TestWidgetLinia::cleanup()
{
    s.reset();
}

// The first update finds the tester's five commands: with the default
// request 9 and no status yet it sends the polling-mode command, and the
// status request that the module's initial configuration flag asks for; the
// listening request follows on the next update. The mode command goes out on
// every update until a status reports mode 9.
void TestWidgetLinia::pierwszeOdswiezenia()
{
    s->odswiez();
    QCOMPARE(s->wyslane(), (QStringList{"30 21 00", "31 23 09"}));
    QVERIFY(s->sekcjaElementow()->isEnabled());
    s->odswiez();
    QCOMPARE(s->wyslane(), (QStringList{"30 22 00", "31 23 09"}));
    s->rozkaz(QByteArray::fromHex("312309"));
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"31 23 09"});
    s->podaj(statusWTrybie(9));
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
}

// One update for every state of request, element section and tester.
void TestWidgetLinia::trybAutomatyczny_data()
{
    QTest::addColumn<int>("zadany");
    QTest::addColumn<bool>("sekcjaPrzed");
    QTest::addColumn<int>("tryb");
    QTest::addColumn<int>("zajety");
    QTest::addColumn<QString>("rozkaz");
    QTest::addColumn<bool>("sekcjaPo");

    QTest::newRow("9, wyszarzona, tester w 9") << 9 << false << 9 << 0 << "31 23 09" << true;
    QTest::newRow("9, wyszarzona, tester w 10") << 9 << false << 10 << 0 << "31 23 09" << true;
    QTest::newRow("9, tester w 10") << 9 << true << 10 << 0 << "31 23 09" << true;
    QTest::newRow("9, tester w 10 zajety") << 9 << true << 10 << 1 << "31 23 09" << true;
    QTest::newRow("9, tester wolny w 0") << 9 << true << 0 << 0 << "31 23 09" << true;
    QTest::newRow("9, zgodny") << 9 << true << 9 << 0 << "" << true;
    QTest::newRow("9, zgodny zajety") << 9 << true << 9 << 1 << "" << true;
    QTest::newRow("9, autokonfiguracja trwa") << 9 << true << 8 << 1 << "" << true;
    QTest::newRow("10, tester w 9") << 10 << true << 9 << 0 << "31 23 0a" << false;
    QTest::newRow("10, zgodny, sekcja wlaczona") << 10 << true << 10 << 0 << "31 23 0a" << false;
    QTest::newRow("10, wyszarzona, tester w 9") << 10 << false << 9 << 0 << "31 23 0a" << false;
    QTest::newRow("10, wyszarzona, tester wolny w 8") << 10 << false << 8 << 0 << "31 23 0a" << false;
    QTest::newRow("10, wyszarzona, zgodny") << 10 << false << 10 << 0 << "" << false;
    QTest::newRow("10, wyszarzona, test trwa") << 10 << false << 6 << 1 << "" << false;
    QTest::newRow("inne zadanie") << 3 << true << 10 << 0 << "" << true;
}

void TestWidgetLinia::trybAutomatyczny()
{
    QFETCH(int, zadany);
    QFETCH(bool, sekcjaPrzed);
    QFETCH(int, tryb);
    QFETCH(int, zajety);
    QFETCH(QString, rozkaz);
    QFETCH(bool, sekcjaPo);

    s->polacz();
    s->odswiez();
    s->wyslane();
    s->sekcjaElementow()->setEnabled(sekcjaPrzed);
    s->podaj(statusWTrybie(quint8(tryb), quint8(zajety)));
    s->stan.trybUzytkownika = zadany;
    s->stan.potwierdzenieCzyszczenia = 1;
    s->odswiez();
    QCOMPARE(s->wyslane(), rozkaz.isEmpty() ? QStringList() : QStringList{rozkaz});
    QCOMPARE(s->sekcjaElementow()->isEnabled(), sekcjaPo);
    // Only the polling-mode command clears the ring-cleared acknowledgement.
    QCOMPARE(s->stan.potwierdzenieCzyszczenia, quint8(rozkaz == "31 23 09" ? 0 : 1));
}

// A window asks for mode 10 while the tester polls: the command goes out and
// the element section greys out; once the tester reports 10 nothing more is
// sent; asking for 9 again brings the section back on the next update.
void TestWidgetLinia::zmianaTrybuZadanego()
{
    s->polacz();
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
    s->stan.ustawBezOdpytywania(StanProgramu::MonitorowanieZasiegu, true);
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"31 23 0a"});
    QVERIFY(!s->sekcjaElementow()->isEnabled());
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"31 23 0a"});
    s->rozkaz(QByteArray::fromHex("31230a"));
    s->podaj(statusWTrybie(10));
    s->odswiez();
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
    s->stan.ustawBezOdpytywania(StanProgramu::MonitorowanieZasiegu, false);
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"31 23 09"});
    QVERIFY(s->sekcjaElementow()->isEnabled());
}

// A mode command that went out waits for the tester's status report: the
// status request has to get through, and while the mode command's echo is
// awaited the link drops it. Only a report that came after the write and
// still shows the other mode, or 3 s without any report, sends it again.
void TestWidgetLinia::trybPoZapisie()
{
    s->polacz();
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList());
    s->stan.ustawBezOdpytywania(StanProgramu::MonitorowanieZasiegu, true);
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList{"31 23 0a"});
    for (int i = 0; i < 10; ++i) {
        s->odswiez();
        QVERIFY2(s->wyslane(true).isEmpty(), qPrintable(QString::number(i)));
    }
    // A report from before the tester took the command.
    s->podaj(statusWTrybie(9));
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList{"31 23 0a"});
    // No report at all: once more after 3 s.
    int odswiezenia = 0;
    QStringList w;
    while (w.isEmpty() && odswiezenia < 40) {
        s->odswiez();
        w = s->wyslane(true);
        ++odswiezenia;
    }
    QCOMPARE(w, QStringList{"31 23 0a"});
    QCOMPARE(odswiezenia, 30);
    // A command the engine dropped before writing it goes again at once.
    s->podaj(statusWTrybie(9));
    s->odswiez();
    QCOMPARE(s->wyslane(false), QStringList{"31 23 0a"});
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList{"31 23 0a"});
    s->rozkaz(QByteArray::fromHex("31230a"));
    s->podaj(statusWTrybie(10));
    for (int i = 0; i < 40; ++i) {
        s->odswiez();
        QCOMPARE(s->wyslane(true), QStringList());
    }
    // The tester drops back to polling on its own (a restart): the report
    // that shows it sends the command again at once.
    s->podaj(statusWTrybie(9));
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList{"31 23 0a"});
}

// Mode requests that change before the engine takes the mode command (no
// port yet: the port dialog was cancelled at start-up, and the engine takes
// nothing): only the last mode asked for stays flagged. Both flagged would go
// out in the functions' order, not the order asked, and the tester could be
// left out of polling against the user's choice.
void TestWidgetLinia::trybyPrzedSilnikiem_data()
{
    // What changes before each update: "+" a window needs no polling, "-" it
    // no longer does, or the user's choice of mode (9, 10).
    QTest::addColumn<QStringList>("kroki");
    QTest::addColumn<QString>("flagowany");
    QTest::newRow("potrzeba wzieta i oddana") << QStringList{"+", "-"} << "31 23 09";
    QTest::newRow("potrzeba wzieta, oddana i wzieta znowu") << QStringList{"+", "-", "+"} << "31 23 0a";
    QTest::newRow("wybor 10 i z powrotem 9") << QStringList{"10", "9"} << "31 23 09";
    QTest::newRow("wybor 10, potrzeba, wybor 9, potrzeba oddana") << QStringList{"10", "+", "9", "-"} << "31 23 09";
}

void TestWidgetLinia::trybyPrzedSilnikiem()
{
    QFETCH(QStringList, kroki);
    QFETCH(QString, flagowany);
    s->polacz();
    s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList());
    for (const QString& k : kroki) {
        if (k == QLatin1String("+") || k == QLatin1String("-"))
            s->stan.ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, k == QLatin1String("+"));
        else
            s->stan.trybUzytkownika = k.toInt();
        s->odswiez();
    }
    // A few more updates: the panel keeps to the last mode.
    for (int i = 0; i < 5; ++i)
        s->odswiez();
    QCOMPARE(s->wyslane(true), QStringList{flagowany});
    QCOMPARE(s->sekcjaElementow()->isEnabled(), flagowany == QLatin1String("31 23 09"));
}

// The tester's configuration change and its listening request come
// together: the status request goes out at once, the listening answer on
// the next update. Each flag is answered once.
void TestWidgetLinia::konfiguracjaINasluch()
{
    s->polacz();
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
    s->sim.wyslijZapytanie(0x21);
    s->sim.wyslijZapytanie(0x22);
    s->podajWyjscie();
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"30 21 00"});
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"30 22 00"});
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList());
    // A configuration acknowledged by the tester asks for the status too.
    s->rozkaz(QByteArray::fromHex("3120000000000100010000000000"));
    s->odswiez();
    QCOMPARE(s->wyslane(), QStringList{"30 21 00"});
}

// The status request's repetition follows the record from the first update
// on: before it the panel knows no command to write into.
void TestWidgetLinia::okresStatusu()
{
    Funkcja* status = s->funkcja(6);
    QVERIFY(status);
    const int domyslny = status->okres(0);
    StanProgramu st;
    st.okresStatusu = {1, 1, 2, 300};
    s->okno.ustawPowtarzanieStatusu(st);
    QCOMPARE(status->okres(0), domyslny);
    QVERIFY(!status->powtarzanie(0));

    s->odswiez();
    st.okresStatusu = {1, 0, 3, 0};
    s->okno.ustawPowtarzanieStatusu(st);
    QCOMPARE(status->okres(0), 3000);
    QVERIFY(status->powtarzanie(0));
    st.okresStatusu = {1, 1, 2, 300};
    s->okno.ustawPowtarzanieStatusu(st);
    QCOMPARE(status->okres(0), 62300);
    QCOMPARE(status->minuty(0), 1);
    QCOMPARE(status->sekundy(0), 2);
    QCOMPARE(status->milisekundy(0), 300);
    st.okresStatusu.wlaczone = 0;
    s->okno.ustawPowtarzanieStatusu(st);
    QVERIFY(!status->powtarzanie(0));
    // The request itself stays the module's text.
    QCOMPARE(status->daneSlotu(0), QStringLiteral("30 21 0"));
}

void TestWidgetLinia::tabelaTestera_data()
{
    QTest::addColumn<int>("wersja");
    QTest::addColumn<int>("taktyBezRamki");
    QTest::addColumn<int>("tryb");
    QTest::addColumn<int>("zajety");
    QTest::addColumn<QString>("tekstWersji");
    QTest::addColumn<QString>("tekstStatusu");
    QTest::addColumn<QColor>("kolorStatusu");
    QTest::addColumn<QString>("tekstTrybu");
    QTest::addColumn<int>("testerZajety");

    QTest::newRow("przed pierwsza ramka, bajt zajetosci bez znaczenia")
        << 0 << 0 << 0 << 1 << " - " << "Nieaktywny" << czerwony << "0x00 " << 0;
    QTest::newRow("aktywny") << 0x23 << 0 << 9 << 0 << "V2.3" << "Aktywny" << czarny << "0x09 " << 0;
    QTest::newRow("tryb 10") << 0x14 << 0 << 10 << 0 << "V1.4" << "Aktywny" << czarny << "0x0a " << 0;
    QTest::newRow("zajety") << 0x14 << 0 << 8 << 1 << "V1.4" << "Zajęty" << bursztynowy << "0x08 " << 1;
    QTest::newRow("100 taktow to jeszcze lacze") << 0x14 << 100 << 9 << 0 << "V1.4" << "Aktywny" << czarny << "0x09 " << 0;
    QTest::newRow("101 taktow: lacze stracone, zajetosc bez znaczenia")
        << 0x14 << 101 << 6 << 1 << "V1.4" << "Nieaktywny" << czerwony << "0x06 " << 0;
    QTest::newRow("wersja 15.15") << 0xFF << 0 << 255 << 0 << "V15.15" << "Aktywny" << czarny << "0xff " << 0;
}

void TestWidgetLinia::tabelaTestera()
{
    QFETCH(int, wersja);
    QFETCH(int, taktyBezRamki);
    QFETCH(int, tryb);
    QFETCH(int, zajety);
    QFETCH(QString, tekstWersji);
    QFETCH(QString, tekstStatusu);
    QFETCH(QColor, kolorStatusu);
    QFETCH(QString, tekstTrybu);
    QFETCH(int, testerZajety);

    s->kvt.ustawWersjeOprogramowania(quint8(wersja));
    s->podaj(statusWTrybie(quint8(tryb), quint8(zajety)));
    s->stan.taktyBezRamki = taktyBezRamki;
    s->stan.testerZajety = quint8(1 - testerZajety);
    s->odswiez();
    s->sprawdzajModele();

    QCOMPARE(s->widok("tableViewTester")->model()->rowCount(), 3);
    QCOMPARE(s->tekst("tableViewTester", 0, 0), QStringLiteral("Firmware version:"));
    QCOMPARE(s->tekst("tableViewTester", 1, 0), QStringLiteral("Status:"));
    QCOMPARE(s->tekst("tableViewTester", 2, 0), QStringLiteral("Tryb pracy:"));
    QCOMPARE(s->tekst("tableViewTester", 0, 1), tekstWersji);
    QCOMPARE(s->tekst("tableViewTester", 1, 1), tekstStatusu);
    QCOMPARE(s->kolor("tableViewTester", 1, 1), kolorStatusu);
    QCOMPARE(s->tekst("tableViewTester", 2, 1), tekstTrybu);
    QVERIFY(!s->kolor("tableViewTester", 0, 1).isValid());
    QVERIFY(!s->kolor("tableViewTester", 2, 1).isValid());
    QCOMPARE(s->stan.testerZajety, quint8(testerZajety));
}

// The busy dialog waits on the flag: it is 1 exactly while the table shows
// "Zajęty".
void TestWidgetLinia::zajetoscWracaDoZera()
{
    s->polacz();
    s->podaj(statusWTrybie(6, 1));
    s->odswiez();
    QCOMPARE(s->stan.testerZajety, quint8(1));
    QCOMPARE(s->tekst("tableViewTester", 1, 1), QStringLiteral("Zajęty"));
    s->podaj(statusWTrybie(9, 0));
    s->odswiez();
    QCOMPARE(s->stan.testerZajety, quint8(0));
    QCOMPARE(s->tekst("tableViewTester", 1, 1), QStringLiteral("Aktywny"));
    QCOMPARE(s->kolor("tableViewTester", 1, 1), czarny);
}

// The busy dialog's confirmation clears the flag while the tester may still
// be busy: the next update sets it again although nothing it shows changed.
void TestWidgetLinia::zajetoscWKazdymOdswiezeniu()
{
    s->polacz();
    s->podaj(statusWTrybie(6, 1));
    s->odswiez();
    QCOMPARE(s->stan.testerZajety, quint8(1));
    s->stan.testerZajety = 0;
    s->odswiez();
    QCOMPARE(s->stan.testerZajety, quint8(1));
    QCOMPARE(s->tekst("tableViewTester", 1, 1), QStringLiteral("Zajęty"));
}

void TestWidgetLinia::tabelaLinii_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<int>("wartosc");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QColor>("kolor");

    const QColor brak;
    // Row 0 counts the engine's ticks without a line frame, given as "bajt" -1.
    QTest::newRow("status 199 taktow") << 0 << -1 << 199 << "Aktywny" << czarny;
    QTest::newRow("status 200 taktow") << 0 << -1 << 200 << "Brak odpowiedzi!" << czerwony;
    QTest::newRow("protokol 8000") << 1 << 0 << 0 << "KORVO 8000" << brak;
    QTest::newRow("protokol 7000") << 1 << 0 << 1 << "KORVO 7000" << brak;
    QTest::newRow("petlowa") << 2 << 1 << 0 << "Pętlowa" << brak;
    QTest::newRow("promieniowa") << 2 << 1 << 5 << "Promieniowa" << brak;
    QTest::newRow("prad 20") << 3 << 2 << 0 << "20 mA" << brak;
    QTest::newRow("prad 50") << 3 << 2 << 1 << "50 mA" << brak;
    QTest::newRow("kierunek normalny") << 4 << 3 << 0 << "Normalny" << brak;
    QTest::newRow("kierunek odwrocony") << 4 << 3 << 1 << "Odwrócony" << brak;
    QTest::newRow("L+ tak") << 5 << 6 << 1 << "Tak" << brak;
    QTest::newRow("L+ nie") << 5 << 6 << 0 << "-" << brak;
    QTest::newRow("LGND tak") << 6 << 4 << 1 << "Tak" << brak;
    QTest::newRow("LGND nie") << 6 << 4 << 0 << "-" << brak;
    QTest::newRow("P+ tak") << 7 << 7 << 1 << "Tak" << brak;
    QTest::newRow("PGND tak") << 8 << 5 << 1 << "Tak" << brak;
    QTest::newRow("PGND nie") << 8 << 5 << 0 << "-" << brak;
    QTest::newRow("wlacz off") << 9 << 8 << 0 << "Off" << czarny;
    QTest::newRow("wlacz od linii") << 9 << 8 << 1 << "Od strony linii" << czarny;
    QTest::newRow("wlacz od petli") << 9 << 8 << 2 << "Od strony pętli" << czarny;
    QTest::newRow("wlacz 3") << 9 << 8 << 3 << "Error" << czerwony;
    QTest::newRow("obciazenie off") << 10 << 9 << 0 << "Off" << czarny;
    QTest::newRow("obciazenie 4") << 10 << 9 << 1 << "I=4mA" << czarny;
    QTest::newRow("obciazenie 32") << 10 << 9 << 5 << "I=32mA" << czarny;
    QTest::newRow("obciazenie 60") << 10 << 9 << 8 << "I=60mA" << czarny;
    QTest::newRow("obciazenie 9") << 10 << 9 << 9 << "Error" << czerwony;
    QTest::newRow("obciazenie 255") << 10 << 9 << 255 << "Error" << czerwony;
    QTest::newRow("pojemnosc off") << 11 << 10 << 0 << "Off" << brak;
    QTest::newRow("pojemnosc") << 11 << 10 << 1 << "C=200uF" << brak;
    QTest::newRow("doziemienie plus") << 12 << 12 << 1 << "Tak" << czerwony;
    QTest::newRow("bez doziemienia plus") << 12 << 12 << 0 << "Nie" << czarny;
    QTest::newRow("doziemienie minus") << 13 << 13 << 2 << "Tak" << czerwony;
    QTest::newRow("bez doziemienia minus") << 13 << 13 << 0 << "Nie" << czarny;
    QTest::newRow("napiecie 27") << 14 << 11 << 0 << "27 V" << czarny;
    QTest::newRow("napiecie niskie") << 14 << 11 << 1 << "< 26 V" << czerwony;
    QTest::newRow("napiecie wysokie") << 14 << 11 << 2 << "> 28 V" << czerwony;
    QTest::newRow("brak napiecia") << 14 << 11 << 3 << "Brak napięcia" << czerwony;
    QTest::newRow("napiecie 4") << 14 << 11 << 4 << "Error" << czerwony;
    QTest::newRow("zwarcie linii") << 15 << 14 << 1 << "Zwarcie linii" << czerwony;
    QTest::newRow("wyjscia linii ok") << 15 << 14 << 0 << "OK" << czarny;
    QTest::newRow("zwarcie petli") << 16 << 15 << 1 << "Zwarcie pętli" << czerwony;
    QTest::newRow("wyjscia petli ok") << 16 << 15 << 0 << "OK" << czarny;
    QTest::newRow("ciaglosc ok") << 17 << 16 << 0 << "OK" << czarny;
    QTest::newRow("przerwa") << 17 << 16 << 1 << "Przerwa" << czerwony;
    QTest::newRow("RC za wysoki") << 17 << 16 << 2 << "Par.(RC) za wysoki" << bursztynowy;
    QTest::newRow("ciaglosc 3") << 17 << 16 << 3 << "Error" << czerwony;
    QTest::newRow("petla zalaczona") << 18 << 17 << 1 << "Tak" << brak;
    QTest::newRow("petla wylaczona") << 18 << 17 << 0 << "Nie" << brak;
}

void TestWidgetLinia::tabelaLinii()
{
    QFETCH(int, wiersz);
    QFETCH(int, bajt);
    QFETCH(int, wartosc);
    QFETCH(QString, tekst);
    QFETCH(QColor, kolor);

    BajtyStatusu b = statusPoczatkowy();
    b[18] = 9;
    if (bajt >= 0)
        b[size_t(bajt)] = quint8(wartosc);
    s->podaj(ramkaStatusu(b));
    if (bajt < 0)
        s->kvt.status()->taktyBezRamkiLinii = quint32(wartosc);
    s->kvt.ustawWersjeOprogramowania(0x14);
    s->odswiez();
    s->sprawdzajModele();

    static const char* const etykiety[] = {
        "Status:", "Protokół transmiji:", "Typ linii:", "Prąd dysponowany:", "Kierunek pętli:", "L+:", "LGND:",
        "P+:", "PGND:", "Włącz/wyłącz:", "  Obciążenie:", "  Pojemność:", "Doziemienie[L+,P+]:",
        "Doziemienie[L-,P-]:", "Napięcie linii:", "Stan wyjść linii:", "Stan wyjść pętli:", "Ciągłość linii/pętli:",
        "Załączenie pętli:"};
    QCOMPARE(s->widok("tableViewLinia")->model()->rowCount(), 19);
    QCOMPARE(s->widok("tableViewLinia")->model()->columnCount(), 2);
    QCOMPARE(s->tekst("tableViewLinia", wiersz, 0), QString::fromUtf8(etykiety[wiersz]));
    QCOMPARE(s->tekst("tableViewLinia", wiersz, 1), tekst);
    QCOMPARE(s->kolor("tableViewLinia", wiersz, 1), kolor);
}

// Continuity: a radial line has none to show; a break is expected while the
// tester runs an autoconfiguration (8) or a topology read (13); a row that
// turns from red to black gets black on the next update.
void TestWidgetLinia::kolorWracaNaCzarny()
{
    s->polacz();
    BajtyStatusu b = statusPoczatkowy();
    b[18] = 9;
    b[14] = 1;
    b[16] = 1;
    s->podaj(ramkaStatusu(b));
    s->odswiez();
    QCOMPARE(s->kolor("tableViewLinia", 15, 1), czerwony);
    QCOMPARE(s->kolor("tableViewLinia", 17, 1), czerwony);
    b[14] = 0;
    for (quint8 tryb : {8, 13}) {
        b[18] = tryb;
        b[19] = 1;
        s->podaj(ramkaStatusu(b));
        s->odswiez();
        QCOMPARE(s->tekst("tableViewLinia", 15, 1), QStringLiteral("OK"));
        QCOMPARE(s->kolor("tableViewLinia", 15, 1), czarny);
        QCOMPARE(s->tekst("tableViewLinia", 17, 1), QStringLiteral("Przerwa"));
        QCOMPARE(s->kolor("tableViewLinia", 17, 1), czarny);
    }
    b[1] = 1;
    for (quint8 ciaglosc : {0, 1, 2, 7}) {
        b[16] = ciaglosc;
        s->podaj(ramkaStatusu(b));
        s->odswiez();
        QCOMPARE(s->tekst("tableViewLinia", 2, 1), QStringLiteral("Promieniowa"));
        QCOMPARE(s->tekst("tableViewLinia", 17, 1), QStringLiteral("- "));
        QCOMPARE(s->kolor("tableViewLinia", 17, 1), czarny);
    }
}

// The listening table follows the tester's listening answer and is shown in
// expert mode only, decided on every update.
void TestWidgetLinia::tabelaNasluchu()
{
    s->okno.show();
    s->polacz();
    s->odswiez(false);
    s->sprawdzajModele();
    QTableView* nasluch = s->widok("tableViewNasluch");
    QVERIFY(!nasluch->isVisible());
    QCOMPARE(s->tekst("tableViewNasluch", 0, 0), QStringLiteral("Auto odbiór:"));
    QCOMPARE(s->tekst("tableViewNasluch", 1, 0), QStringLiteral("Nasłuch linii:"));
    QCOMPARE(s->tekst("tableViewNasluch", 2, 0), QStringLiteral("Nasłuch pętli:"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s->tekst("tableViewNasluch", i, 1), QStringLiteral("Nie"));

    s->rozkaz(QByteArray::fromHex("3122010001"));
    s->odswiez(true);
    QVERIFY(nasluch->isVisible());
    QCOMPARE(s->tekst("tableViewNasluch", 0, 1), QStringLiteral("Tak"));
    QCOMPARE(s->tekst("tableViewNasluch", 1, 1), QStringLiteral("Nie"));
    QCOMPARE(s->tekst("tableViewNasluch", 2, 1), QStringLiteral("Tak"));
    s->odswiez(false);
    QVERIFY(!nasluch->isVisible());
}

// After an autoconfiguration the list holds the line: number, type icon and
// name, factory number; " - " and OK icons until the first state change.
void TestWidgetLinia::listaElementow()
{
    s->polacz();
    s->odswiez();
    s->sprawdzajModele();
    QCOMPARE(s->liczbaElementow(), QStringLiteral("Liczba elementów: 0"));
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 0);

    s->autokonfiguracja();
    s->odswiez();
    const auto linia = SymulatorTestera::liniaPrzykladowa();
    QAbstractItemModel* m = s->widok("tableView")->model();
    QCOMPARE(m->rowCount(), linia.size());
    QCOMPARE(m->columnCount(), 10);
    QCOMPARE(s->liczbaElementow(), QStringLiteral("Liczba elementów: %1").arg(linia.size()));
    const QStringList naglowki{" Nr", " O.", "  ", "  Typ ", "Numer fabryczny", " A ", " U ", "IZ ", " S ", " H "};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m->headerData(k, Qt::Horizontal).toString(), naglowki.at(k));

    LiniaDozorowa* lista = s->kvt.listaLinii();
    for (int i = 0; i < linia.size(); ++i) {
        const ElementLinii* e = lista->element(i);
        QCOMPARE(s->tekst("tableView", i, 0), QStringLiteral("  %1").arg(i + 1));
        QCOMPARE(s->tekst("tableView", i, 1), QStringLiteral(" - "));
        QVERIFY(tenSamObraz(s->ikona("tableView", i, 2), ikonaTypu(e)));
        QCOMPARE(s->tekst("tableView", i, 3), nazwaTypu(e));
        QCOMPARE(s->tekst("tableView", i, 4), numerFabrycznyTekst(e));
        for (int k = 5; k < 10; ++k)
            QVERIFY(tenSamObraz(s->ikona("tableView", i, k), ikonaStanuLinii(0)));
    }
    QCOMPARE(s->tekst("tableView", 1, 3), QStringLiteral("VOM-8044"));
    QCOMPARE(s->tekst("tableView", 0, 4), QStringLiteral(" 03 12 1B 34 56 78"));
    QCOMPARE(s->tekst("tableViewAlarm", 0, 0), QStringLiteral("Stan alarmowania:"));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
}

// A state report rewrites the rows: branch numbers, and the state icons of
// alarm, fault, isolator, service and halotron; the alarm row follows.
void TestWidgetLinia::stanyElementow()
{
    s->zLinia();
    s->sprawdzajModele();

    // The detector in alarm, the sounder's isolator open.
    s->stanElementu(0, 0x80);
    s->stanElementu(2, 0x00, 0x40);
    s->odswiez();
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(1)));
    QVERIFY(tenSamObraz(s->ikona("tableView", 2, 7), ikonaStanuLinii(3)));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));
    // The sounder and the VOM-7001 sit on branch 1.
    QCOMPARE(s->tekst("tableView", 2, 1), QStringLiteral(" 1"));
    QCOMPARE(s->tekst("tableView", 3, 1), QStringLiteral(" 1"));
    QCOMPARE(s->tekst("tableView", 0, 1), QStringLiteral(" - "));

    // Every state column reads its own predicate of the element's bytes.
    const LiniaDozorowa* lista = s->kvt.listaLinii();
    for (int i = 0; i < lista->liczbaElementow(); ++i) {
        const ElementLinii* e = lista->element(i);
        const quint8 oczekiwane[5] = {quint8((e->stan1() & 0x80) ? 1 : 0), quint8(e->czyUszkodzenie() ? 2 : 0),
                                      quint8((e->stan2() & 0x40) ? 3 : 0), quint8(e->czySerwis() ? 4 : 0),
                                      quint8(e->czyHalotron() ? 5 : 0)};
        for (int k = 0; k < 5; ++k)
            QVERIFY2(tenSamObraz(s->ikona("tableView", i, 5 + k), ikonaStanuLinii(oczekiwane[k])),
                     qPrintable(QStringLiteral("row %1 column %2").arg(i).arg(5 + k)));
    }

    // No element in alarm any more: the next state change clears the row.
    s->stanElementu(0, 0x00);
    s->stanElementu(2, 0x00, 0x00);
    s->odswiez();
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(0)));
    QVERIFY(tenSamObraz(s->ikona("tableView", 2, 7), ikonaStanuLinii(0)));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
}

void TestWidgetLinia::numerOdgalezienia_data()
{
    QTest::addColumn<int>("nrOdg");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("brak") << 0 << " - ";
    QTest::newRow("7") << 7 << " 7";
    QTest::newRow("12") << 12 << "12";
    QTest::newRow("250") << 250 << "250";
}

void TestWidgetLinia::numerOdgalezienia()
{
    QFETCH(int, nrOdg);
    QFETCH(QString, tekst);

    s->sim.ustawLinie({elementSymulowany(3, 1, quint8(nrOdg))});
    s->zLinia();
    QCOMPARE(s->tekst("tableView", 0, 1), QStringLiteral(" - "));
    s->stanElementu(0, 0x01);
    s->odswiez();
    QCOMPARE(s->tekst("tableView", 0, 1), tekst);
}

// A full line: 250 rows numbered in three right-aligned places; the last
// row follows its element's state.
void TestWidgetLinia::lista250Elementow()
{
    QVector<ElementSymulowany> linia;
    for (int i = 0; i < 250; ++i)
        linia << elementSymulowany(i % 2 ? 3 : 81, i + 1);
    s->sim.ustawLinie(linia);
    s->polacz();
    s->sprawdzajModele();
    s->autokonfiguracja();
    s->odswiez();
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 250);
    QCOMPARE(s->liczbaElementow(), QStringLiteral("Liczba elementów: 250"));
    QCOMPARE(s->tekst("tableView", 0, 0), QStringLiteral("  1"));
    QCOMPARE(s->tekst("tableView", 9, 0), QStringLiteral(" 10"));
    QCOMPARE(s->tekst("tableView", 249, 0), QStringLiteral("250"));
    QCOMPARE(s->tekst("tableView", 249, 4), numerFabrycznyTekst(s->kvt.listaLinii()->element(249)));
    s->stanElementu(249, 0x80);
    s->odswiez();
    QVERIFY(tenSamObraz(s->ikona("tableView", 249, 5), ikonaStanuLinii(1)));
    QVERIFY(tenSamObraz(s->ikona("tableView", 248, 5), ikonaStanuLinii(0)));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));
}

// "Kasuj" sends 31 43 0 and shows OK in the alarm row even with an element
// still in alarm, whose row keeps its icon; the next state change brings the
// alarm back.
void TestWidgetLinia::kasuj()
{
    s->zLinia();
    s->stanElementu(0, 0x80);
    s->odswiez();
    s->wyslane();
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));

    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(s->wyslane(), QStringList{"31 43 00"});
    QCOMPARE(s->funkcja(18)->daneSlotu(0), QStringLiteral("31 43 0"));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(1)));
    s->odswiez();
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));

    // Every click builds the command afresh from the kind's prefix.
    s->funkcja(18)->ustawDaneSlotu(QStringLiteral("31 43 7 7"), 0);
    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(s->wyslane(), QStringList{"31 43 00"});

    s->stanElementu(1, 0x00, 0x01);
    s->odswiez();
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));
}

// The click comes outside the update, while the link engine's worker may
// be framing the command objects under the engine lock: the slot waits for
// it before it writes the clearing command.
void TestWidgetLinia::kasujPodBlokadaSilnika()
{
    s->polacz();
    s->wyslane();
    QMutex silnik;
    BlokadaSilnika::ustawMutex(&silnik);
    std::atomic<int> etap{0};
    QThread* robotnik = QThread::create([&etap, &silnik] {
        silnik.lock();
        etap = 1;
        QThread::msleep(200);
        etap = 2;
        silnik.unlock();
    });
    robotnik->start();
    QTRY_COMPARE(etap.load(), 1);
    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(etap.load(), 2);
    robotnik->wait();
    delete robotnik;
    BlokadaSilnika::ustawMutex(nullptr);
    QCOMPARE(s->wyslane(), QStringList{"31 43 00"});
}

// "Kasuj" counts as done once no element reports an alarm. A clearing lost
// on the way goes out again after 3 s; when the line is still in alarm 3 s
// after that, the alarm row shows the alarm again instead of the OK nothing
// confirmed. A clearing the engine dropped unwritten (it awaited another
// reply) is not one of the two tries: it goes again.
void TestWidgetLinia::kasujAzLiniaBezAlarmu_data()
{
    QTest::addColumn<int>("porzucone");
    QTest::addColumn<int>("zgubione");
    QTest::addColumn<bool>("testerKasuje");
    QTest::addColumn<int>("wyslane");
    QTest::addColumn<int>("ikona");
    QTest::newRow("alarm skasowany") << 0 << 0 << true << 1 << 0;
    QTest::newRow("pierwsze kasowanie zgubione") << 0 << 1 << true << 2 << 0;
    QTest::newRow("oba kasowania zgubione") << 0 << 2 << true << 2 << 1;
    QTest::newRow("alarm trwa") << 0 << 0 << false << 2 << 1;
    QTest::newRow("pierwsze porzucone, drugie zgubione") << 1 << 1 << true << 3 << 0;
}

void TestWidgetLinia::kasujAzLiniaBezAlarmu()
{
    QFETCH(int, porzucone);
    QFETCH(int, zgubione);
    QFETCH(bool, testerKasuje);
    QFETCH(int, wyslane);
    QFETCH(int, ikona);
    s->zLinia();
    s->sim.ustawKasowanieAlarmow(testerKasuje);
    s->stanElementu(0, 0x80);
    s->odswiez();
    s->wyslane();
    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
    QVector<int> kiedy;
    for (int n = 0; n <= 200; ++n) {
        if (n > 0)
            s->odswiez();
        const bool porzucony = kiedy.size() < porzucone;
        for (const QString& rozkaz : s->wyslane(!porzucony)) {
            if (rozkaz != QStringLiteral("31 43 00"))
                continue;
            kiedy << n;
            if (kiedy.size() > porzucone + zgubione)
                s->rozkaz(QByteArray::fromHex("314300"));
        }
        if (n == 59)
            QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
    }
    const QVector<int> odstepy{0, 30, 60};
    QCOMPARE(kiedy, odstepy.mid(0, wyslane));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(ikona)));
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(ikona)));
}

// The list-changed and state-changed flags in one update: the rebuild first,
// then the rows get their states.
void TestWidgetLinia::listaIStanWJednymOdswiezeniu()
{
    s->polacz();
    s->odswiez();
    s->autokonfiguracja();
    s->stanElementu(0, 0x80);
    s->odswiez();
    QCOMPARE(s->widok("tableView")->model()->rowCount(), SymulatorTestera::liniaPrzykladowa().size());
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(1)));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));
    QCOMPARE(s->tekst("tableView", 2, 1), QStringLiteral(" 1"));
}

// A language change rebuilds the list with headers in the new language; the
// state columns read OK and column O. " - " until the next state change,
// while the alarm row keeps the state it recomputed.
void TestWidgetLinia::przetlumaczenie()
{
    s->zLinia();
    s->stanElementu(0, 0x80);
    s->odswiez();

    AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    s->okno.przetlumacz();
    s->odswiez();
    angielski.zdejmij();

    QAbstractItemModel* m = s->widok("tableView")->model();
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Factory number"));
    QCOMPARE(s->okno.findChild<QLabel*>(QStringLiteral("label_43"))->text(), QStringLiteral("KVT-8000 TESTER"));
    QCOMPARE(s->tekst("tableViewLinia", 2, 0), QStringLiteral("Line type:"));
    QCOMPARE(s->tekst("tableView", 2, 1), QStringLiteral(" - "));
    QVERIFY(tenSamObraz(s->ikona("tableView", 0, 5), ikonaStanuLinii(0)));
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(1)));

    // Back in Polish: the form texts at once, the tables on the next update.
    s->okno.przetlumacz();
    s->odswiez();
    QCOMPARE(s->okno.findChild<QLabel*>(QStringLiteral("label_43"))->text(), QStringLiteral("TESTER KVT-8000"));
    QCOMPARE(s->tekst("tableViewLinia", 2, 0), QStringLiteral("Typ linii:"));
    QCOMPARE(s->widok("tableView")->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Numer fabryczny"));
}

// Tables refreshed ten times a second are changed in place: an update that
// brings nothing new tells no view anything, a state change of one element
// touches only its row, and the list is rebuilt only when it changed.
void TestWidgetLinia::odswiezenieBezZmianMilczy()
{
    s->zLinia();
    // The first state change after a rebuild brings the branch numbers.
    s->stanElementu(0, 0x01);
    s->odswiez();
    s->odswiez();
    s->sprawdzajModele();

    struct Szpieg
    {
        std::unique_ptr<QSignalSpy> zmiany, reset, wiersze;
    };
    std::vector<Szpieg> szpiedzy;
    for (const char* n : {"tableViewTester", "tableViewLinia", "tableViewNasluch", "tableViewAlarm", "tableView"}) {
        QAbstractItemModel* m = s->widok(n)->model();
        szpiedzy.push_back({std::make_unique<QSignalSpy>(m, &QAbstractItemModel::dataChanged),
                            std::make_unique<QSignalSpy>(m, &QAbstractItemModel::modelReset),
                            std::make_unique<QSignalSpy>(m, &QAbstractItemModel::rowsInserted)});
    }
    for (int i = 0; i < 5; ++i)
        s->odswiez();
    for (const Szpieg& sz : szpiedzy) {
        QCOMPARE(sz.zmiany->count(), 0);
        QCOMPARE(sz.reset->count(), 0);
        QCOMPARE(sz.wiersze->count(), 0);
    }

    s->stanElementu(4, 0x80);
    s->odswiez();
    const Szpieg& elementy = szpiedzy.back();
    QCOMPARE(elementy.reset->count(), 0);
    QCOMPARE(elementy.wiersze->count(), 0);
    // Column O. of the concentrator's row gets nothing new (no branch).
    QVERIFY(elementy.zmiany->count() >= 1);
    for (const QList<QVariant>& sygnal : *elementy.zmiany) {
        QCOMPARE(sygnal.at(0).toModelIndex().row(), 4);
        QCOMPARE(sygnal.at(1).toModelIndex().row(), 4);
    }
    QCOMPARE(szpiedzy.at(3).zmiany->count(), 1);
}

// Faults mended: a click before the first update, or with a module that is
// no tester, must not reach for commands that were never found.
void TestWidgetLinia::kasujPrzedPierwszymOdswiezeniem()
{
    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(s->wyslane(), QStringList());
    QVERIFY(tenSamObraz(s->ikona("tableViewAlarm", 0, 1), ikonaStanuLinii(0)));
}

void TestWidgetLinia::modulBezTestera()
{
    Qnt qnt(1, 64);
    qnt.ustawWersjeOprogramowania(0x21);
    s->okno.odswiezZModulu(&qnt, &s->stan, true);
    s->okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    s->okno.ustawPowtarzanieStatusu(s->stan);
    QCOMPARE(s->tekst("tableViewTester", 0, 1), QStringLiteral("V2.1"));
    QCOMPARE(s->tekst("tableViewTester", 2, 1), QStringLiteral("0x00 "));
    QCOMPARE(s->tekst("tableViewNasluch", 0, 1), QStringLiteral("Nie"));
    QCOMPARE(s->liczbaElementow(), QStringLiteral("Liczba elementów: 0"));
    for (int i = 0; i < qnt.liczbaFunkcji(); ++i)
        QVERIFY(!qnt.funkcja(i)->daneRamki()->doWyslania());
}

// The rows are rewritten from the cells of the last rebuild. A change of
// module rebuilds the list (its rows were the old module's), and so does a
// state change on a list whose count no longer matches the rows (fault
// mended: the rewrite reached cells that were gone); a count beyond the
// table's 250 entries stops at its end.
void TestWidgetLinia::stanListyInnejNizZbudowana()
{
    s->zLinia();
    s->sprawdzajModele();
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 5);

    // A second tester module with a longer line, its list flag already
    // taken when the panel first sees it.
    Stanowisko drugie;
    QVector<ElementSymulowany> linia = SymulatorTestera::liniaPrzykladowa();
    linia << elementSymulowany(3, 99) << elementSymulowany(3, 100);
    drugie.sim.ustawLinie(linia);
    drugie.polacz();
    drugie.autokonfiguracja();
    QVERIFY(drugie.kvt.zmianaListyLinii());
    drugie.stanElementu(6, 0x80);
    s->okno.odswiezZModulu(&drugie.kvt, &s->stan, false);
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 7);
    QVERIFY(tenSamObraz(s->ikona("tableView", 6, 5), ikonaStanuLinii(1)));

    LiniaDozorowa* lista = drugie.kvt.listaLinii();
    lista->ustawLiczbeElementow(3);
    lista->ustawZmienionyStan(1);
    s->okno.odswiezZModulu(&drugie.kvt, &s->stan, false);
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 3);

    lista->ustawLiczbeElementow(255);
    lista->ustawZmienionyStan(1);
    s->okno.odswiezZModulu(&drugie.kvt, &s->stan, false);
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 250);
    drugie.kvt.ustawZmianaListyLinii(1);
    lista->ustawZmienionyStan(1);
    s->okno.odswiezZModulu(&drugie.kvt, &s->stan, false);
    QCOMPARE(s->widok("tableView")->model()->rowCount(), 250);
    QCOMPARE(s->tekst("tableView", 249, 0), QStringLiteral("250"));
}

QTEST_MAIN(TestWidgetLinia)
#include "test_widgetlinia.moc"
