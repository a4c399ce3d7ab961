#include "line/widgetlinia.h"
#include "ui_widgetlinia.h"

#include "line/modellistyelementow.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/operacje.h"
#include "link/typyelementow.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QMutexLocker>
#include <QStandardItemModel>

#include <iterator>

namespace {

constexpr int typTestera = 69;
// The tester's commands the panel sends, by kind: the status request, the
// listening request, the operations (among them the automatic modes), the
// clearing of the line's alarms.
constexpr int rodzajZapytaniaStatusu = 6;
constexpr int rodzajZapytaniaNasluchu = 10;
constexpr int rodzajOperacji = 14;
constexpr int rodzajKasowania = 18;

// The tester's automatic modes: it polls the line's elements for their
// state, or leaves the line alone while an operation of ours runs.
constexpr int trybOdpytywania = OperacjaTrybZOdpytywaniem;
constexpr int trybBezOdpytywania = OperacjaTrybBezOdpytywania;

// Status bytes the panel reads beyond the line configuration.
constexpr int bajtTrybu = 18;
constexpr int bajtZajetosci = 19;

// More than 100 ticks of 50 ms without any frame: the link counts as lost.
constexpr int taktyUtratyLacza = 101;
// The engine holds the line-frame count at 200 (10 s).
constexpr quint32 taktyBrakuRamekLinii = 200;

const QColor czerwony(200, 0, 0);
const QColor bursztynowy(255, 200, 0);
const QColor czarny(0, 0, 0);

// State icons of the element list (ikonaStanuLinii).
constexpr quint8 ikonaOk = 0;
constexpr quint8 ikonaAlarm = 1;
constexpr quint8 ikonaUszkodzenie = 2;
constexpr quint8 ikonaIzolator = 3;
constexpr quint8 ikonaSerwis = 4;
constexpr quint8 ikonaHalotron = 5;

constexpr int kolumnaStanow = 5;

bool wAlarmie(const ElementLinii* e)
{
    return (e->stan1() & 0x80) != 0;
}

QFont czcionkaPanelu()
{
    QFont f;
    f.setPixelSize(11);
    return f;
}

QStandardItem* nowaKomorka(const QFont& czcionka)
{
    auto* k = new QStandardItem;
    k->setFont(czcionka);
    return k;
}

// A value cell's text and, where the table gives one, its colour.
struct Wartosc
{
    QString tekst;
    QColor kolor;
};

} // namespace

WidgetLinia::WidgetLinia(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , ui(new Ui::WidgetLinia)
{
    brakPolaczenia = 1;
    liczbaWierszy = 0;
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);

    const QFont czcionka = czcionkaPanelu();
    daneElementow = std::make_unique<ModelListyElementow>(0, 0);
    daneTestera = std::make_unique<QStandardItemModel>(0, 0);
    for (int i = 0; i < wierszeTestera; ++i) {
        etykietyTestera[i] = nowaKomorka(czcionka);
        wartosciTestera[i] = nowaKomorka(czcionka);
    }
    daneLinii = std::make_unique<QStandardItemModel>(0, 0);
    for (int i = 0; i < wierszeLinii; ++i) {
        etykietyLinii[i] = nowaKomorka(czcionka);
        wartosciLinii[i] = nowaKomorka(czcionka);
    }
    daneNasluchu = std::make_unique<QStandardItemModel>(0, 0);
    for (int i = 0; i < wierszeNasluchu; ++i) {
        etykietyNasluchu[i] = nowaKomorka(czcionka);
        wartosciNasluchu[i] = nowaKomorka(czcionka);
    }
    daneAlarmu = std::make_unique<QStandardItemModel>(0, 0);
    etykietaAlarmu = nowaKomorka(czcionka);
    wartoscAlarmu = nowaKomorka(czcionka);

    ui->tableViewNasluch->hide();

    ustawWidokAlarmu();
    ustawWidokTestera();
    ui->tableViewAlarm->setModel(modelAlarmu());
}

WidgetLinia::~WidgetLinia()
{
    // Cells placed in a model go with it; the fixed cells of a table that
    // no update has filled yet belong to nobody else.
    auto usunWolne = [](QStandardItem* k) {
        if (k && !k->model())
            delete k;
    };
    for (int i = 0; i < wierszeTestera; ++i) {
        usunWolne(etykietyTestera[i]);
        usunWolne(wartosciTestera[i]);
    }
    for (int i = 0; i < wierszeLinii; ++i) {
        usunWolne(etykietyLinii[i]);
        usunWolne(wartosciLinii[i]);
    }
    for (int i = 0; i < wierszeNasluchu; ++i) {
        usunWolne(etykietyNasluchu[i]);
        usunWolne(wartosciNasluchu[i]);
    }
    usunWolne(etykietaAlarmu);
    usunWolne(wartoscAlarmu);
    delete ui;
}

void WidgetLinia::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, bool ekspert)
{
    QMutexLocker blokada(&mutex);
    if (!modul || !stan)
        return;
    this->stan = stan;
    brakPolaczenia = stan->taktyBezRamki >= taktyUtratyLacza ? 1 : 0;
    ui->tableViewNasluch->setVisible(ekspert);

    if (modul != this->modul) {
        this->modul = modul;
        // The rows shown belong to the last module's list.
        nowaLista = true;
        pokazanyKlucz.clear();
        const int liczba = modul->typ() == typTestera ? modul->liczbaFunkcji() : 0;
        for (int i = 0; i < liczba; ++i) {
            Funkcja* f = modul->funkcja(i);
            switch (f->rodzaj()) {
            case rodzajZapytaniaStatusu:
                funkcjaZapytanieStatusu = f;
                break;
            case rodzajZapytaniaNasluchu:
                funkcjaZapytanieNasluchu = f;
                break;
            case rodzajOperacji:
                if (f->parametr() == trybOdpytywania)
                    funkcjaOdpytywanie = f;
                else if (f->parametr() == trybBezOdpytywania)
                    funkcjaBezOdpytywania = f;
                break;
            case rodzajKasowania:
                funkcjaKasowanie = f;
                break;
            default:
                break;
            }
        }
    }

    // While a way out runs only it writes to the line: its switch-off round
    // has the link to itself, the tester staying in the mode the windows
    // left it in, and from its polling step on the panel sends the user's
    // mode. The rest (a "Kasuj" still repeating, the requests the tester's
    // reports ask for) waits for its end, the flags still set.
    const bool wyjscie = stan->wyjscieTrwa;
    if (!wyjscie || stan->laczeKonczone)
        pilnujTrybuAutomatycznego();
    odswiezTabele();
    if (wyjscie)
        return;
    pilnujKasowania();

    // Both flags are read-and-clear: when the configuration changed, the
    // listening request waits for the next update.
    if (modul->zmianaKonfiguracjiLinii())
        wyslijZapytanieStatusu();
    else if (modul->zapytanieNasluchu())
        wyslijZapytanieNasluchu();
}

// The enabled state of the element section is the record of the mode last
// commanded: a new request always sends its command at least once, and the
// command is repeated while the tester reports another mode. A busy tester
// in a mode other than 9 or 10 runs an operation and is left alone.
void WidgetLinia::pilnujTrybuAutomatycznego()
{
    const StatusTestera& s = statusTestera();
    const int tryb = s.bajty[bajtTrybu];
    const bool zajety = s.bajty[bajtZajetosci] != 0;
    const int zadany = stan->trybAutomatyczny();
    const bool trybAutomatu = tryb == trybOdpytywania || tryb == trybBezOdpytywania;
    const bool rozny = trybAutomatu ? tryb != zadany : !zajety;
    const bool sekcjaWlaczona = ui->frame_13->isEnabledTo(this);

    if (zadany == trybOdpytywania) {
        if (!sekcjaWlaczona || (rozny && ponowicTryb())) {
            wyslijTryb(funkcjaOdpytywanie);
            ui->frame_13->setEnabled(true);
            stan->potwierdzenieCzyszczenia = 0;
        }
    } else if (zadany == trybBezOdpytywania) {
        if (sekcjaWlaczona || (rozny && ponowicTryb())) {
            wyslijTryb(funkcjaBezOdpytywania);
            ui->frame_13->setEnabled(false);
        }
    }
    // Before the link goes the command has to get out: one the engine
    // dropped, coming up while it awaited another reply, goes again at every
    // update until it is written. Sent again only every few seconds, it could
    // keep meeting the wait for the periodic status request's reply (a
    // silent tester's lasts 2.6 s of every 3 s) and never get out.
    if (stan->laczeKonczone && !trybWyslany())
        wyslijTryb(trybWysylany);
}

// The tester tells its mode only in its status report. Once the command is
// on the wire, sending it again on every update until a report comes would
// keep the link awaiting the mode command's echo, and the status request,
// dropped while a reply is awaited, would never get through: the tester's
// new mode would go unseen for as long as its echo comes late. So a written
// command goes again only when a report that came after it was flagged still
// shows another mode (a report answering a request written just before it
// may so cost one more command, never a stream of them), or when no report
// came for 3 s (the status request's usual period). One not yet written (the
// engine may have dropped it) is flagged again at once.
bool WidgetLinia::ponowicTryb()
{
    if (!trybWysylany || !trybWyslany())
        return true;
    return modul->liczbaStatusow() != statusyPrzyTrybie
        || ++odswiezeniaPoZapisieTrybu >= odswiezeniaDoPonowieniaTrybu;
}

void WidgetLinia::wyslijTryb(Funkcja* f)
{
    if (!f)
        return;
    // The other mode command, flagged and not yet taken by the engine (none
    // is taken before a port is open), gives way: both flagged would go out
    // in the functions' order, not in the order asked, and the tester could
    // end in the mode given up.
    if (Funkcja* inny = f == funkcjaOdpytywanie ? funkcjaBezOdpytywania : funkcjaOdpytywanie) {
        BlokadaSilnika blokada;
        inny->daneRamki()->ustawDoWyslania(false);
    }
    wyslij(f);
    trybWysylany = f;
    zapisaneTrybu = f->daneRamki()->zapisane();
    statusyPrzyTrybie = modul->liczbaStatusow();
    odswiezeniaPoZapisieTrybu = 0;
}

bool WidgetLinia::trybWyslany() const
{
    return !trybWysylany || trybWysylany->daneRamki()->zapisane() != zapisaneTrybu;
}

const DaneRamki* WidgetLinia::ramkaTrybu() const
{
    return trybWysylany ? trybWysylany->daneRamki() : nullptr;
}

bool WidgetLinia::testerWTrybie(int tryb) const
{
    const bool sekcjaWlaczona = ui->frame_13->isEnabledTo(this);
    return statusTestera().bajty[bajtTrybu] == tryb && sekcjaWlaczona == (tryb == trybOdpytywania);
}

void WidgetLinia::odswiezTabele()
{
    LiniaDozorowa* lista = modul->listaLinii();
    // The busy dialog waits on this, and other windows clear it: it follows
    // the tester on every pass, whatever the tables show.
    stan->testerZajety = zajetoscTestera();

    // The three status tables and the count show only what the key holds:
    // most passes find it unchanged and leave them alone.
    const QByteArray klucz = kluczTabelStanu(lista);
    if (klucz != pokazanyKlucz) {
        pokazanyKlucz = klucz;
        ui->tableViewTester->setModel(modelTestera());
        ustawWidokTestera();
        ui->tableViewLinia->setModel(modelLinii());
        ustawWidokLinii();
        ui->tableViewNasluch->setModel(modelNasluchu());
        ustawWidokNasluchu();

        ui->label_48->setText(tr("Liczba elementów: %1").arg(lista ? lista->liczbaElementow() : 0));

        etykietaAlarmu->setData(tr("Stan alarmowania:"), Qt::DisplayRole);
        daneAlarmu->setItem(0, 0, etykietaAlarmu);
        ui->tableViewAlarm->setModel(daneAlarmu.get());
    }
    if (!lista)
        return;

    bool zmianaListy = modul->zmianaListyLinii() || nowaLista;
    nowaLista = false;
    const bool zmianaStanu = lista->zmienionyStan() != 0;
    // A count that differs from the rows built means the list changed
    // without its flag; rewriting would reach rows that do not exist.
    if (zmianaStanu && liczbaNaLiscie(lista) != liczbaWierszy)
        zmianaListy = true;
    if (zmianaListy) {
        ui->tableView->setModel(zbudujListeElementow(lista));
        ustawWidokElementow();
        ui->tableViewAlarm->setModel(odswiezAlarmowanie(lista));
        ustawWidokAlarmu();
    }
    if (zmianaStanu) {
        ui->tableView->setModel(odswiezListeElementow(lista));
        ui->tableViewAlarm->setModel(odswiezAlarmowanie(lista));
    }
}

// Everything the tester, line and listening tables and the element count
// are made from.
QByteArray WidgetLinia::kluczTabelStanu(const LiniaDozorowa* lista) const
{
    const StatusTestera& s = statusTestera();
    QByteArray klucz(reinterpret_cast<const char*>(s.bajty), StatusTestera::liczbaBajtow);
    klucz.append(char(modul->wersjaOprogramowania()));
    klucz.append(char(brakPolaczenia));
    klucz.append(char(s.taktyBezRamkiLinii >= taktyBrakuRamekLinii ? 1 : 0));
    const quint8* nasluch = modul->stanNasluchu();
    for (int i = 0; i < wierszeNasluchu; ++i)
        klucz.append(char(nasluch ? (nasluch[i] != 0 ? 1 : 0) : 2));
    klucz.append(char(lista ? lista->liczbaElementow() : 0));
    return klucz;
}

quint8 WidgetLinia::zajetoscTestera() const
{
    if (modul->wersjaOprogramowania() == 0 || brakPolaczenia)
        return 0;
    return statusTestera().bajty[bajtZajetosci] != 0 ? 1 : 0;
}

const StatusTestera& WidgetLinia::statusTestera() const
{
    static const StatusTestera brak;
    const StatusTestera* s = modul ? modul->status() : nullptr;
    return s ? *s : brak;
}

QStandardItemModel* WidgetLinia::modelTestera()
{
    etykietyTestera[0]->setData(tr("Firmware version:"), Qt::DisplayRole);
    etykietyTestera[1]->setData(tr("Status:"), Qt::DisplayRole);
    etykietyTestera[2]->setData(tr("Tryb pracy:"), Qt::DisplayRole);
    for (int i = 0; i < wierszeTestera; ++i)
        daneTestera->setItem(i, 0, etykietyTestera[i]);

    const StatusTestera& s = statusTestera();
    const quint8 v = modul->wersjaOprogramowania();
    QString wersja;
    Wartosc status;
    if (v == 0) {
        wersja = tr(" - ");
        status = {tr("Nieaktywny"), czerwony};
    } else {
        wersja = tr("V%1.%2").arg(v >> 4).arg(v & 0x0F);
        if (brakPolaczenia)
            status = {tr("Nieaktywny"), czerwony};
        else if (s.bajty[bajtZajetosci] != 0)
            status = {tr("Zajęty"), bursztynowy};
        else
            status = {tr("Aktywny"), czarny};
    }
    wartosciTestera[0]->setText(wersja);
    wartosciTestera[1]->setText(status.tekst);
    daneTestera->setItem(0, 1, wartosciTestera[0]);
    daneTestera->setItem(1, 1, wartosciTestera[1]);
    daneTestera->setData(daneTestera->index(1, 1), status.kolor, Qt::ForegroundRole);

    wartosciTestera[2]->setText(tr("0x%1 ").arg(s.bajty[bajtTrybu], 2, 16, QLatin1Char('0')));
    daneTestera->setItem(2, 1, wartosciTestera[2]);
    return daneTestera.get();
}

QStandardItemModel* WidgetLinia::modelLinii()
{
    static const char* const etykiety[wierszeLinii] = {
        QT_TR_NOOP("Status:"),
        QT_TR_NOOP("Protokół transmiji:"),
        QT_TR_NOOP("Typ linii:"),
        QT_TR_NOOP("Prąd dysponowany:"),
        QT_TR_NOOP("Kierunek pętli:"),
        QT_TR_NOOP("L+:"),
        QT_TR_NOOP("LGND:"),
        QT_TR_NOOP("P+:"),
        QT_TR_NOOP("PGND:"),
        QT_TR_NOOP("Włącz/wyłącz:"),
        QT_TR_NOOP("  Obciążenie:"),
        QT_TR_NOOP("  Pojemność:"),
        QT_TR_NOOP("Doziemienie[L+,P+]:"),
        QT_TR_NOOP("Doziemienie[L-,P-]:"),
        QT_TR_NOOP("Napięcie linii:"),
        QT_TR_NOOP("Stan wyjść linii:"),
        QT_TR_NOOP("Stan wyjść pętli:"),
        QT_TR_NOOP("Ciągłość linii/pętli:"),
        QT_TR_NOOP("Załączenie pętli:"),
    };
    for (int i = 0; i < wierszeLinii; ++i) {
        etykietyLinii[i]->setData(tr(etykiety[i]), Qt::DisplayRole);
        daneLinii->setItem(i, 0, etykietyLinii[i]);
    }

    const StatusTestera& s = statusTestera();
    const quint8* b = s.bajty;
    // Two-way values without a colour.
    auto dwa = [](quint8 bajt, const QString& niezero, const QString& zero) {
        return Wartosc{bajt != 0 ? niezero : zero, QColor()};
    };
    // Alarm-like values: red when set, black when not.
    auto alarm = [](quint8 bajt, const QString& niezero, const QString& zero) {
        return bajt != 0 ? Wartosc{niezero, czerwony} : Wartosc{zero, czarny};
    };

    Wartosc w[wierszeLinii];
    w[0] = s.taktyBezRamkiLinii >= taktyBrakuRamekLinii ? Wartosc{tr("Brak odpowiedzi!"), czerwony}
                                                        : Wartosc{tr("Aktywny"), czarny};
    w[1] = dwa(b[0], tr("KORVO 7000"), tr("KORVO 8000"));
    w[2] = dwa(b[1], tr("Promieniowa"), tr("Pętlowa"));
    w[3] = dwa(b[2], tr("50 mA"), tr("20 mA"));
    w[4] = dwa(b[3], tr("Odwrócony"), tr("Normalny"));
    w[5] = dwa(b[6], tr("Tak"), tr("-"));
    w[6] = dwa(b[4], tr("Tak"), tr("-"));
    w[7] = dwa(b[7], tr("Tak"), tr("-"));
    w[8] = dwa(b[5], tr("Tak"), tr("-"));

    switch (b[8]) {
    case 0: w[9] = {tr("Off"), czarny}; break;
    case 1: w[9] = {tr("Od strony linii"), czarny}; break;
    case 2: w[9] = {tr("Od strony pętli"), czarny}; break;
    default: w[9] = {tr("Error"), czerwony}; break;
    }

    static const char* const obciazenia[] = {
        QT_TR_NOOP("Off"),     QT_TR_NOOP("I=4mA"),  QT_TR_NOOP("I=8mA"),  QT_TR_NOOP("I=16mA"), QT_TR_NOOP("I=24mA"),
        QT_TR_NOOP("I=32mA"), QT_TR_NOOP("I=40mA"), QT_TR_NOOP("I=48mA"), QT_TR_NOOP("I=60mA"),
    };
    w[10] = size_t(b[9]) < std::size(obciazenia) ? Wartosc{tr(obciazenia[b[9]]), czarny} : Wartosc{tr("Error"), czerwony};
    w[11] = dwa(b[10], tr("C=200uF"), tr("Off"));
    w[12] = alarm(b[12], tr("Tak"), tr("Nie"));
    w[13] = alarm(b[13], tr("Tak"), tr("Nie"));

    switch (b[11]) {
    case 0: w[14] = {tr("27 V"), czarny}; break;
    case 1: w[14] = {tr("< 26 V"), czerwony}; break;
    case 2: w[14] = {tr("> 28 V"), czerwony}; break;
    case 3: w[14] = {tr("Brak napięcia"), czerwony}; break;
    default: w[14] = {tr("Error"), czerwony}; break;
    }

    w[15] = alarm(b[14], tr("Zwarcie linii"), tr("OK"));
    w[16] = alarm(b[15], tr("Zwarcie pętli"), tr("OK"));

    // Continuity means nothing on a radial line; a break is expected while
    // the tester opens the loop for an autoconfiguration or topology read.
    if (b[1] != 0) {
        w[17] = {tr("- "), czarny};
    } else if (b[16] == 0) {
        w[17] = {tr("OK"), czarny};
    } else if (b[16] == 1) {
        const bool spodziewana = b[bajtTrybu] == OperacjaAutokonfiguracja || b[bajtTrybu] == OperacjaOdczytTopologii;
        w[17] = {tr("Przerwa"), spodziewana ? czarny : czerwony};
    } else if (b[16] == 2) {
        w[17] = {tr("Par.(RC) za wysoki"), bursztynowy};
    } else {
        w[17] = {tr("Error"), czerwony};
    }
    w[18] = dwa(b[17], tr("Tak"), tr("Nie"));

    for (int i = 0; i < wierszeLinii; ++i) {
        wartosciLinii[i]->setText(w[i].tekst);
        daneLinii->setItem(i, 1, wartosciLinii[i]);
        if (w[i].kolor.isValid())
            daneLinii->setData(daneLinii->index(i, 1), w[i].kolor, Qt::ForegroundRole);
    }
    return daneLinii.get();
}

QStandardItemModel* WidgetLinia::modelNasluchu()
{
    static const char* const etykiety[wierszeNasluchu] = {
        QT_TR_NOOP("Auto odbiór:"),
        QT_TR_NOOP("Nasłuch linii:"),
        QT_TR_NOOP("Nasłuch pętli:"),
    };
    const quint8* nasluch = modul->stanNasluchu();
    for (int i = 0; i < wierszeNasluchu; ++i) {
        etykietyNasluchu[i]->setData(tr(etykiety[i]), Qt::DisplayRole);
        daneNasluchu->setItem(i, 0, etykietyNasluchu[i]);
        const bool wlaczony = nasluch && nasluch[i] != 0;
        wartosciNasluchu[i]->setText(wlaczony ? tr("Tak") : tr("Nie"));
        daneNasluchu->setItem(i, 1, wartosciNasluchu[i]);
    }
    return daneNasluchu.get();
}

namespace {

constexpr int wysokoscWiersza = 20;

// The three small status tables: no headers, labels 140 px wide, rows 20 px.
void ustawWidokStatusu(QTableView* widok, int wiersze)
{
    widok->horizontalHeader()->hide();
    widok->verticalHeader()->hide();
    // The header would hold the rows at the height of its own font.
    widok->verticalHeader()->setMinimumSectionSize(wysokoscWiersza);
    widok->setColumnWidth(0, 140);
    for (int i = 0; i < wiersze; ++i)
        widok->setRowHeight(i, wysokoscWiersza);
}

} // namespace

void WidgetLinia::ustawWidokTestera()
{
    ustawWidokStatusu(ui->tableViewTester, wierszeTestera);
    ui->tableViewTester->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WidgetLinia::ustawWidokLinii()
{
    ustawWidokStatusu(ui->tableViewLinia, wierszeLinii);
    ui->tableViewLinia->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WidgetLinia::ustawWidokNasluchu()
{
    ustawWidokStatusu(ui->tableViewNasluch, wierszeNasluchu);
}

int WidgetLinia::liczbaNaLiscie(const LiniaDozorowa* lista)
{
    return qMin<int>(lista->liczbaElementow(), LiniaDozorowa::pojemnosc);
}

QStandardItemModel* WidgetLinia::zbudujListeElementow(LiniaDozorowa* lista)
{
    static const char* const naglowki[kolumnyElementow] = {
        QT_TR_NOOP(" Nr"), QT_TR_NOOP(" O."), QT_TR_NOOP("  "),  QT_TR_NOOP("  Typ "), QT_TR_NOOP("Numer fabryczny"),
        QT_TR_NOOP(" A "), QT_TR_NOOP(" U "), QT_TR_NOOP("IZ "), QT_TR_NOOP(" S "),    QT_TR_NOOP(" H "),
    };
    const QFont czcionka = czcionkaPanelu();
    daneElementow->przebuduj([&] {
        daneElementow->clear();
        daneElementow->setColumnCount(kolumnyElementow);
        for (int k = 0; k < kolumnyElementow; ++k)
            daneElementow->setHeaderData(k, Qt::Horizontal, tr(naglowki[k]), Qt::DisplayRole);

        const int liczba = liczbaNaLiscie(lista);
        daneElementow->setRowCount(liczba);
        const QIcon ok = ikonaStanuLinii(ikonaOk);
        liczbaWierszy = 0;
        for (int i = 0; i < liczba; ++i) {
            ++liczbaWierszy;
            const ElementLinii* e = lista->element(i);
            QStandardItem** wiersz = komorkiElementow[i];
            for (int k = 0; k < kolumnyElementow; ++k)
                wiersz[k] = nowaKomorka(czcionka);
            wiersz[0]->setText(QStringLiteral("%1").arg(i + 1, 3));
            wiersz[1]->setText(QStringLiteral(" - "));
            ikonyTypow[i] = sciezkaIkonyTypu(e);
            wiersz[2]->setData(ikonaTypu(e), Qt::DecorationRole);
            wiersz[3]->setText(nazwaTypu(e));
            wiersz[4]->setText(numerFabrycznyTekst(e));
            for (int k = 0; k < kolumnyStanow; ++k) {
                stanyKomorek[i][k] = ikonaOk;
                wiersz[kolumnaStanow + k]->setData(ok, Qt::DecorationRole);
            }
            for (int k = 0; k < kolumnyElementow; ++k)
                daneElementow->setItem(i, k, wiersz[k]);
        }
    });
    return daneElementow.get();
}

void WidgetLinia::ustawStanKomorki(int wiersz, int kolumna, quint8 kod)
{
    quint8& pokazany = stanyKomorek[wiersz][kolumna - kolumnaStanow];
    if (pokazany == kod)
        return;
    pokazany = kod;
    komorkiElementow[wiersz][kolumna]->setData(ikonaStanuLinii(kod), Qt::DecorationRole);
}

QStandardItemModel* WidgetLinia::odswiezListeElementow(LiniaDozorowa* lista)
{
    const int liczba = qMin(liczbaNaLiscie(lista), liczbaWierszy);
    for (int i = 0; i < liczba; ++i) {
        const ElementLinii* e = lista->element(i);
        QStandardItem** wiersz = komorkiElementow[i];
        wiersz[0]->setText(QStringLiteral("%1").arg(i + 1, 3));
        wiersz[1]->setText(e->nrOdg() != 0 ? QStringLiteral("%1").arg(e->nrOdg(), 2) : QStringLiteral(" - "));
        const QString ikona = sciezkaIkonyTypu(e);
        if (ikona != ikonyTypow[i]) {
            ikonyTypow[i] = ikona;
            wiersz[2]->setData(ikonaTypu(e), Qt::DecorationRole);
        }
        wiersz[3]->setText(nazwaTypu(e));
        wiersz[4]->setText(numerFabrycznyTekst(e));
        ustawStanKomorki(i, 5, wAlarmie(e) ? ikonaAlarm : ikonaOk);
        ustawStanKomorki(i, 6, e->czyUszkodzenie() ? ikonaUszkodzenie : ikonaOk);
        ustawStanKomorki(i, 7, (e->stan2() & 0x40) ? ikonaIzolator : ikonaOk);
        ustawStanKomorki(i, 8, e->czySerwis() ? ikonaSerwis : ikonaOk);
        ustawStanKomorki(i, 9, e->czyHalotron() ? ikonaHalotron : ikonaOk);
        for (int k = 0; k < kolumnyElementow; ++k)
            daneElementow->setItem(i, k, wiersz[k]);
    }
    return daneElementow.get();
}

void WidgetLinia::ustawWidokElementow()
{
    QTableView* w = ui->tableView;
    w->horizontalHeader()->show();
    w->verticalHeader()->hide();
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The header's own minimum would widen the narrow columns.
    w->horizontalHeader()->setMinimumSectionSize(20);
    static const int szerokosci[] = {30, 20, 23, 80, 110};
    // No column narrower than its title in this platform's font.
    for (int k = 0; k < kolumnyElementow; ++k)
        w->setColumnWidth(k, qMax(k < kolumnaStanow ? szerokosci[k] : 23, w->horizontalHeader()->sectionSizeHint(k)));
    // A wider system font than the columns were drawn for would break the
    // type and the factory number over two lines.
    const QAbstractItemView* widok = w;
    for (int k : {3, 4})
        w->setColumnWidth(k, qMax(szerokosci[k], widok->sizeHintForColumn(k)));
}

void WidgetLinia::ustawIkoneAlarmu(quint8 kod)
{
    // The first placing always sets the icon; afterwards only a change does.
    if (wartoscAlarmu->model() && stanAlarmu == kod)
        return;
    stanAlarmu = kod;
    wartoscAlarmu->setData(ikonaStanuLinii(kod), Qt::DecorationRole);
}

QStandardItemModel* WidgetLinia::modelAlarmu()
{
    etykietaAlarmu->setData(tr("Stan alarmowania:"), Qt::DisplayRole);
    daneAlarmu->setItem(0, 0, etykietaAlarmu);
    ustawIkoneAlarmu(ikonaOk);
    daneAlarmu->setItem(0, 1, wartoscAlarmu);
    return daneAlarmu.get();
}

bool WidgetLinia::alarmNaLinii(LiniaDozorowa* lista)
{
    if (!lista)
        return false;
    const int liczba = liczbaNaLiscie(lista);
    for (int i = 0; i < liczba; ++i) {
        if (wAlarmie(lista->element(i)))
            return true;
    }
    return false;
}

QStandardItemModel* WidgetLinia::odswiezAlarmowanie(LiniaDozorowa* lista)
{
    ustawIkoneAlarmu(alarmNaLinii(lista) ? ikonaAlarm : ikonaOk);
    daneAlarmu->setItem(0, 1, wartoscAlarmu);
    return daneAlarmu.get();
}

void WidgetLinia::ustawWidokAlarmu()
{
    ui->tableViewAlarm->horizontalHeader()->hide();
    ui->tableViewAlarm->verticalHeader()->hide();
    // The label as wide as the status tables' labels, the icon beside it.
    ui->tableViewAlarm->setColumnWidth(0, 140);
}

void WidgetLinia::wyslij(Funkcja* f)
{
    // Not found: a module that is no tester, or no update yet.
    if (!f)
        return;
    BlokadaSilnika blokada;
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    f->daneRamki()->ustawDoWyslania(true);
}

void WidgetLinia::przygotujKasowanie()
{
    if (!funkcjaKasowanie)
        return;
    BlokadaSilnika blokada;
    funkcjaKasowanie->ustawDaneSlotu(funkcjaKasowanie->daneDomyslne() + QStringLiteral(" 0"), 0);
}

void WidgetLinia::ustawPowtarzanieStatusu(StanProgramu stan)
{
    Funkcja* f = funkcjaZapytanieStatusu;
    if (!f)
        return;
    const OkresPowtarzania& o = stan.okresStatusu;
    f->ustawMinuty(o.min, 0);
    f->ustawSekundy(o.s, 0);
    f->ustawMilisekundy(o.ms, 0);
    f->ustawOkres(o.okresMs(), 0);
    f->ustawPowtarzanie(o.wlaczone != 0, 0);
}

void WidgetLinia::on_pushButton_clicked()
{
    // The worker reads the command objects under the engine lock; the
    // click comes outside the update.
    {
        BlokadaSilnika blokada;
        przygotujKasowanie();
        wyslijKasowanie();
        // A clearing the engine dropped unwritten (it awaited another
        // reply) is not one of the two tries.
        kasowanie.wyslano(funkcjaKasowanie ? funkcjaKasowanie->daneRamki() : nullptr);
    }
    ui->tableViewAlarm->setModel(modelAlarmu());
}

// "Kasuj" shows the line clear at once, but the line is clear only once no
// element reports an alarm any more: the clearing, or the tester's answer,
// may have been lost on the way. Until then the clearing goes out again;
// after that the alarm row shows the alarm again rather than an OK that
// nothing on the line confirmed.
void WidgetLinia::pilnujKasowania()
{
    if (!kasowanie.czeka())
        return;
    LiniaDozorowa* lista = modul->listaLinii();
    if (!alarmNaLinii(lista)) {
        // A line clear before the clearing was written owes it nothing (an
        // empty list, no port chosen yet): the clearing is dropped, so that
        // it does not clear an alarm the line shows later.
        if (kasowanie.zapisany())
            kasowanie.potwierdzono();
        else
            kasowanie.anuluj();
        return;
    }
    kasowanie.pilnuj(
        [this] {
            przygotujKasowanie();
            wyslijKasowanie();
        },
        [this, lista] { ui->tableViewAlarm->setModel(odswiezAlarmowanie(lista)); });
}

void WidgetLinia::przetlumacz()
{
    ui->retranslateUi(this);
    // The tables' texts are translated too: the next update writes them all.
    pokazanyKlucz.clear();
    // The next update rebuilds the element list, with its headers in the
    // new language.
    if (modul) {
        BlokadaSilnika blokada;
        modul->ustawZmianaListyLinii(1);
    }
}
