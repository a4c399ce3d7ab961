#include "line/widgetzasiegrav.h"

#include "ui_widgetzasiegrav.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "app/wyborpliku.h"
#include "link/danetestera.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"
#include "windows/eksportlogu.h"
#include "windows/rozkazokna.h"

#include <QHeaderView>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>

namespace {

constexpr int rodzajRozkazuDoLinii = 13;
constexpr int typKoncentratora = 16;
// 50 ms ticks without a frame: above this the link counts as lost.
constexpr int taktyCiszy = 100;
// The automatic modes of the tester: polling the line, and not, which the
// radio traffic of the operations needs.
// A tick counter above this repeats the step: 13 ticks (6.5 s) for a query
// or a parameters request, 7 ticks for a slot read, which counts by two.
constexpr int limitTaktow = 10;

// The line-element commands by their index among the module's objects of
// that kind.
constexpr int rozkazZapytanie = 3;
constexpr int rozkazReset = 4;
constexpr int rozkazOdczytSlotu = 6;
constexpr int rozkazParametry = 12;

// Steps of the operations: send now (1, 3, 4), or wait (0).
constexpr int krokCzekaj = 0;
constexpr int krokZapytanie = 1;
constexpr int krokOdczytSlotu = 3;
constexpr int krokParametry = 4;

const QString pustyNumerKomorki = QStringLiteral(" 00 00 00 00 00 00");
// The editor's number cells keep the number they last took under this role:
// a text the editor refuses is put back to it.
constexpr int rolaPrzyjetegoNumeru = Qt::UserRole + 1;
const QString brakPoziomu = QStringLiteral(" --");
const QString kolumnaKrzyzyka = QStringLiteral(":/exit/grafika/dgray-cross_20_15.png");

QFont czcionkaKomorki()
{
    QFont f;
    f.setPixelSize(11);
    return f;
}

QStandardItem* komorka(const QString& tekst)
{
    auto* k = new QStandardItem(tekst);
    k->setFont(czcionkaKomorki());
    k->setEditable(false);
    return k;
}

QStandardItem* komorkaIkony(const QIcon& ikona)
{
    auto* k = komorka(QString());
    k->setIcon(ikona);
    return k;
}

QString numerWiersza(int i)
{
    return QStringLiteral("%1").arg(i + 1, 3);
}

// The columns at their widths, or wider where this platform's font needs it
// for the column's title.
void ustawSzerokosci(QTableView* widok, std::initializer_list<int> szerokosci)
{
    const QHeaderView* naglowek = widok->horizontalHeader();
    int c = 0;
    for (int s : szerokosci) {
        widok->setColumnWidth(c, qMax(s, naglowek->isHidden() ? 0 : naglowek->sectionSizeHint(c)));
        ++c;
    }
}

// The factory-number column at its width, or wider where the font needs it
// for the widest production code (a number cut short is no number to a
// technician) or for the column's title.
void ustawKolumneNumeru(QTableView* widok, int kolumna, int szerokosc, const QFont& czcionka)
{
    const QHeaderView* naglowek = widok->horizontalHeader();
    const int potrzebna = QFontMetrics(czcionka).horizontalAdvance(QStringLiteral(" 00 00 MW 00 00 00")) + 8;
    const int tytul = naglowek->isHidden() ? 0 : naglowek->sectionSizeHint(kolumna);
    widok->setColumnWidth(kolumna, qMax(qMax(szerokosc, potrzebna), tytul));
}

void ustawWysokosci(QTableView* widok, int wierszy, int wysokosc)
{
    for (int r = 0; r < wierszy; ++r)
        widok->setRowHeight(r, wysokosc);
}

// The result tables show a horizontal header only.
void naglowkiPoziome(QTableView* widok)
{
    widok->horizontalHeader()->show();
    widok->verticalHeader()->hide();
}

// Row `zmieniony` of a table of `n` rows was changed or appended (-1: none,
// the list being full): done in place when `model` shows the rows before it.
bool odswiezWMiejscu(QStandardItemModel* model, int n, int zmieniony,
                     const std::function<QList<QStandardItem*>(int)>& wiersz)
{
    if (!model)
        return false;
    if (model->rowCount() == n) {
        if (zmieniony >= 0 && zmieniony < n) {
            const QList<QStandardItem*> komorki = wiersz(zmieniony);
            for (int c = 0; c < komorki.size(); ++c)
                model->setItem(zmieniony, c, komorki.at(c));
        }
        return true;
    }
    if (zmieniony == n - 1 && model->rowCount() == n - 1) {
        model->appendRow(wiersz(zmieniony));
        return true;
    }
    return false;
}

// The index of the record with r's factory number after `odswiez` has
// refreshed it, or of r appended while the list has room; -1 when full.
template<class Rekord, class Odswiez>
int wpiszDoListy(std::vector<std::unique_ptr<Rekord>>& lista, int pojemnosc, const Rekord& r, Odswiez odswiez)
{
    for (size_t i = 0; i < lista.size(); ++i) {
        if (lista[i]->element()->porownajNumer(r.element()->daneNumeru())) {
            odswiez(*lista[i]);
            return int(i);
        }
    }
    if (int(lista.size()) >= pojemnosc)
        return -1;
    lista.push_back(std::make_unique<Rekord>(r));
    return int(lista.size()) - 1;
}

QString tekstKomorki(const QStandardItemModel* model, int wiersz, int kolumna)
{
    const QStandardItem* k = model ? model->item(wiersz, kolumna) : nullptr;
    if (!k)
        return QStringLiteral("---");
    return k->data(Qt::DisplayRole).toString();
}

} // namespace

WidgetZasiegRAV::WidgetZasiegRAV(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetZasiegRAV)
    , timer(this)
{
    wZasiegu.reserve(pojemnoscWZasiegu);
    dziennik.reserve(pojemnoscDziennika);
    zadeklarowane.reserve(pojemnoscZadeklarowanych);

    ui->setupUi(this);
    pokaz(ui->tableViewElement, modelOpisowElementu(), nullptr, Tabela::Brak);
    ustawTabeleElementu();
    ustawTabeleNumeru();
    znajdzKoncentrator();

    timer.setObjectName(QStringLiteral("timerOperacji"));
    timer.setInterval(okresTaktuMs);
    connect(&timer, SIGNAL(timeout()), this, SLOT(onTimerTick()));
    timer.start();
    tekstyZmienione = 0;

    modelListyZadeklarowanej = new QStandardItemModel(0, 0);
    connect(modelListyZadeklarowanej, &QStandardItemModel::itemChanged, this,
            &WidgetZasiegRAV::numerListyZmieniony);
    ui->pushButtonReset->show();
    ui->pushButtonZapisz->hide();
}

WidgetZasiegRAV::~WidgetZasiegRAV()
{
    timer.stop();
    delete modelListyZadeklarowanej;
    delete ui;
}

void WidgetZasiegRAV::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    brakPolaczenia = (s && s->taktyBezRamki > taktyCiszy) ? 1 : 0;
    stan = s;
    // Closing the window (its own button or the Okna menu) ends what it
    // runs, as its Stop does: nothing queries the concentrator behind a
    // window the user no longer sees, nor keeps the tester out of polling.
    const bool widoczne = s && s->pokazTestZasiegu;
    if (oknoWidoczne && !widoczne)
        zakonczOperacje();
    oknoWidoczne = widoczne;
    if (m != modul) {
        modul = m;
        std::fill(std::begin(funkcje), std::end(funkcje), nullptr);
        for (int i = 0; m && i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            const int indeks = f->indeks();
            if (f->rodzaj() == rodzajRozkazuDoLinii
                && (indeks == rozkazZapytanie || indeks == rozkazReset || indeks == rozkazOdczytSlotu
                    || indeks == rozkazParametry))
                funkcje[indeks] = f;
        }
    }

    if (modul) {
        // A slot answer of the concentrator, taken only when it answers this
        // window's read of the slot asked. The element configuration window
        // reads and writes the same slots: its answers, and answers for a
        // slot this read has not reached or has passed, carry what the slot
        // held at some other moment. They stay for the window that asked;
        // the slot asked is read again after the wait.
        LiniaDozorowa* odczyt = modul->listaRadiowaOdczyt();
        LiniaDozorowa* lista = modul->listaRadiowa();
        const quint32 p = odczyt ? odczyt->odebranyNumer() : 0;
        if (lista && tryb == OdczytListy && p >= 1 && p <= quint32(liczbaSlotowRadiowych)
            && int(p) == pozycjaOdczytu && odczyt->odebranyRozkaz() == LiniaDozorowa::odczytSlotu) {
            const int slot = int(p);
            ElementLinii* cel = lista->element(slot - 1);
            const ElementLinii* zrodlo = odczyt->element(slot - 1);
            for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
                cel->ustawNumerFabryczny(i, zrodlo->numerFabryczny(i));
            if (slot == liczbaSlotowRadiowych) {
                pozycjaStanu = 0;
                zakonczOdczyt();
            } else {
                // The next tick asks for the next slot.
                krok = krokOdczytSlotu;
                pozycjaOdczytu = slot + 1;
            }
            pokazListeZadeklarowana(slot);
            odczyt->ustawOdebranyNumer(0);
        }

        // While Start is up the flags wait: a report that came meanwhile is
        // taken by the first update after the next Start.
        if (ui->pushButtonStart->isChecked()) {
            if (modul->nowyOdczytZasiegu()) {
                if (tryb == Monitorowanie)
                    przetworzRaportZasiegu();
                else if (tryb == StanZadeklarowanych)
                    przetworzParametry();
            }
            const bool blad = modul->bladOdczytuZasiegu();
            if (blad && tryb == Monitorowanie)
                krok = krokZapytanie;
        }
    }
    ui->frame1->setEnabled(brakPolaczenia == 0);
    ustawPotrzebeOdpytywania();
}

void WidgetZasiegRAV::przetworzRaportZasiegu()
{
    const DaneZasiegu* d = modul->odczytZasiegu();
    if (!d)
        return;
    const OdczytZasiegu r(d->znacznik(), d->element.daneNumeru(), d->stan(), d->kanal, d->poziomRav);
    // A full list drops the new record; the count stays at the capacity.
    int nowy = -1;
    if (int(dziennik.size()) < pojemnoscDziennika) {
        dziennik.push_back(std::make_unique<OdczytZasiegu>(r));
        nowy = int(dziennik.size()) - 1;
    }
    if (ui->comboBox->currentIndex() == 0) {
        odswiezDziennik(nowy);
        krok = krokZapytanie;
    }

    // The row keeps the time and RAV level of its first report.
    const int zmieniony = wpiszDoListy(wZasiegu, pojemnoscWZasiegu, r, [&r](OdczytZasiegu& z) {
        z.ustawStatus(r.status());
        z.ustawStanRadiowy(r.stanRadiowy());
        z.ustawKanal(r.kanal());
    });
    odswiezWZasiegu(zmieniony);
}

void WidgetZasiegRAV::przetworzParametry()
{
    const DaneZasieguPelne* d = modul->odczytZasieguPelny();
    if (!d)
        return;
    const OdczytZasieguPelny r(d->element.daneNumeru(), d->dane[2], d->dane[3], d->dane[4], d->dane[5], d->dane[6],
                               d->dane[7]);
    const int zmieniony = wpiszDoListy(zadeklarowane, pojemnoscZadeklarowanych, r, [&r](OdczytZasieguPelny& z) {
        z.ustawCzas(r.czas());
        z.ustawQrf(r.qrf());
        z.ustawPoziomCz(r.poziomCz());
        z.ustawPoziomRav(r.poziomRav());
        z.ustawQrf24(r.qrf24());
    });
    krok = krokParametry;
    odswiezStanZadeklarowanych(zmieniony);
}

void WidgetZasiegRAV::onTimerTick()
{
    QMutexLocker blokada(&mutex);
    if (tekstyZmienione) {
        tekstyZmienione = 0;
        pokaz(ui->tableViewElement, modelOpisowElementu(), nullptr, Tabela::Brak);
        ustawTabeleElementu();
    }
    // A way out has the line to itself from its first step: the operation
    // stays where it is, its wait too, and goes on at the way out's end
    // where the window outlives it (the port dialog's).
    if (stan && stan->wyjscieTrwa)
        return;
    switch (tryb) {
    case Monitorowanie:
        if (krok == krokZapytanie) {
            if (budujRozkaz(rozkazZapytanie, 0))
                wyslijRozkaz(rozkazZapytanie);
            licznikTaktow = 0;
            krok = krokCzekaj;
        } else if (krok == krokCzekaj) {
            if (licznikTaktow > limitTaktow) {
                licznikTaktow = 0;
                if (ui->pushButtonStart->isChecked())
                    krok = krokZapytanie;
            } else {
                ++licznikTaktow;
            }
        }
        break;
    case OdczytListy:
        if (krok == krokOdczytSlotu) {
            if (budujRozkaz(rozkazOdczytSlotu, pozycjaOdczytu))
                wyslijRozkaz(rozkazOdczytSlotu);
            krok = krokCzekaj;
            licznikTaktow = 1;
        } else if (krok == krokCzekaj) {
            if (licznikTaktow > limitTaktow) {
                licznikTaktow = 0;
                krok = krokOdczytSlotu;
            } else {
                licznikTaktow += 2;
            }
        }
        break;
    case StanZadeklarowanych:
        if (krok == krokParametry) {
            pozycjaStanu = nastepnaPozycjaStanu(pozycjaStanu);
            if (pozycjaStanu == 0) {
                // The numbers of the editor can be typed over while the
                // operation runs: with none left there is no one to ask.
                zakonczStart();
                pokazKomunikat(KomunikatPustaLista);
                break;
            }
            if (budujRozkaz(rozkazParametry, pozycjaStanu))
                wyslijRozkaz(rozkazParametry);
            licznikTaktow = 0;
            krok = krokCzekaj;
        } else if (krok == krokCzekaj) {
            if (licznikTaktow > limitTaktow) {
                licznikTaktow = 0;
                krok = krokParametry;
            } else {
                ++licznikTaktow;
            }
        }
        break;
    default:
        break;
    }
}

bool WidgetZasiegRAV::budujRozkaz(int indeks, int pozycja)
{
    Funkcja* f = (indeks >= 0 && indeks < liczbaFunkcji) ? funkcje[indeks] : nullptr;
    if (!f)
        return false;
    const QTableWidgetItem* kom = ui->tableWidgetNrFabryczny->item(0, 0);
    const QString n = normalizujNumerFabryczny(kom ? kom->text() : QString());
    const QString poczatek = QStringLiteral("31 40 C0 ");
    QString tekst;
    switch (indeks) {
    case rozkazZapytanie:
        tekst = poczatek + n + QStringLiteral(" 31");
        break;
    case rozkazReset:
        tekst = poczatek + n + QStringLiteral(" 32");
        break;
    case rozkazOdczytSlotu:
        tekst = poczatek + n + QStringLiteral(" B7 %1").arg(pozycja, 2, 16, QLatin1Char(' '));
        break;
    case rozkazParametry: {
        // The number as the declared-list editor shows it, and only one that
        // names an element: a bare "31 40 C0" or a frame to a number that
        // is none means nothing to the tester, and the slot would still
        // hold the last request, to send again.
        quint8 numer[ElementLinii::dlugoscNumeru] = {};
        if (pozycja < 1 || ocenNumerFabryczny(tekstListy(pozycja), numer) != OcenaNumeru::Poprawny)
            return false;
        tekst = poczatek + tekstHex(numer, ElementLinii::dlugoscNumeru) + QStringLiteral("B0");
        break;
    }
    default:
        return false;
    }
    BlokadaSilnika blokada;
    f->ustawDaneSlotu(tekst, 0);
    return true;
}

QString WidgetZasiegRAV::tekstListy(int pozycja) const
{
    const QAbstractItemModel* m = ui->tableViewZasieg->model();
    return m ? m->index(pozycja - 1, 0).data().toString() : QString();
}

void WidgetZasiegRAV::wyslijRozkaz(int indeks)
{
    Funkcja* f = (indeks >= 0 && indeks < liczbaFunkcji) ? funkcje[indeks] : nullptr;
    if (!f)
        return;
    BlokadaSilnika blokada;
    const QString tekst = f->daneSlotu(0);
    // A number cell can match a line element by its digits and still hold
    // characters that are no hex (" 10 99 50 00 0g 01" reads as 00 in the
    // fifth group): such a text gives no frame, so none is flagged.
    if (!RozkazOkna::poprawny(tekst))
        return;
    f->daneRamki()->ustawDane(tekst);
    f->daneRamki()->ustawDoWyslania(true);
}

int WidgetZasiegRAV::nastepnaPozycjaStanu(int pozycja) const
{
    int c = pozycja + 1 > liczbaSlotowRadiowych ? 1 : pozycja + 1;
    for (int n = 0; n < liczbaSlotowRadiowych; ++n) {
        // An empty slot, and a number read from the concentrator that names
        // no element, is nobody to ask.
        if (ocenNumerFabryczny(tekstListy(c)) == OcenaNumeru::Poprawny)
            return c;
        c = c + 1 > liczbaSlotowRadiowych ? 1 : c + 1;
    }
    return 0;
}

void WidgetZasiegRAV::on_pushButtonStart_clicked(bool checked)
{
    QMutexLocker blokada(&mutex);
    if (checked) {
        // Without a concentrator each query would go to an all-zero number,
        // and with no declared element the parameters request would be a bare
        // "31 40 C0": frames that mean nothing to the tester. Nothing starts
        // (not even the tester's mode changes), and the window says why.
        Komunikat powod = BezKomunikatu;
        if (!koncentratorZnaleziony)
            powod = KomunikatBrakKoncentratora;
        else if (ui->comboBox->currentIndex() != 0 && nastepnaPozycjaStanu(0) == 0)
            powod = KomunikatPustaLista;
        // A number the editor refused stays said: the user may not have seen
        // it before starting.
        if (powod != BezKomunikatu || komunikat != KomunikatNumerOdrzucony)
            pokazKomunikat(powod);
        if (powod != BezKomunikatu) {
            ui->pushButtonStart->setChecked(false);
            return;
        }
        if (ui->comboBox->currentIndex() == 0) {
            krok = krokZapytanie;
            tryb = Monitorowanie;
        } else {
            // The state table keeps showing the last run until the first answer.
            zadeklarowane.clear();
            pozycjaStanu = 0;
            krok = krokParametry;
            tryb = StanZadeklarowanych;
        }
        ustawPotrzebeOdpytywania();
        ui->pushButtonStart->setText(tr("Stop"));
        ui->pushButtonReset->hide();
        ui->pushButtonZapisz->hide();
        ui->comboBox->setEnabled(false);
    } else {
        zakonczStart();
    }
}

void WidgetZasiegRAV::zakonczStart()
{
    ui->pushButtonStart->setChecked(false);
    ui->pushButtonStart->setText(tr("Start"));
    pokazPrzyciskiPoOperacji();
    tryb = BrakOperacji;
    ustawPotrzebeOdpytywania();
}

// Only the monitoring and the declared elements' state need the tester out
// of polling; the read of the declared list does not. When polling comes
// back is the program's rule: the user's choice, once no other window needs
// the tester without it.
void WidgetZasiegRAV::ustawPotrzebeOdpytywania()
{
    if (stan)
        stan->ustawBezOdpytywania(StanProgramu::MonitorowanieZasiegu,
                                  tryb == Monitorowanie || tryb == StanZadeklarowanych);
}

void WidgetZasiegRAV::zakonczOperacje()
{
    if (tryb == Monitorowanie || tryb == StanZadeklarowanych)
        zakonczStart();
    else if (tryb == OdczytListy)
        zakonczOdczyt();
}

void WidgetZasiegRAV::zakonczOdczyt()
{
    ui->pushButtonReset->setChecked(false);
    ui->pushButtonReset->setText(tr("Odczyt"));
    ui->pushButtonStart->show();
    ui->pushButtonZapisz->show();
    ui->comboBox->setEnabled(true);
    tryb = BrakOperacji;
}

QString WidgetZasiegRAV::brakKoncentratora() const
{
    return tr("Nie znaleziono koncentratora RAV-7001: wpisz numer fabryczny koncentratora z linii.");
}

QString WidgetZasiegRAV::pustaLista() const
{
    return tr("Lista elementów zadeklarowanych jest pusta: odczytaj ją przyciskiem \"Odczyt\".");
}

// Kept by kind, so that a language change says it again in the new words.
void WidgetZasiegRAV::pokazKomunikat(Komunikat k)
{
    komunikat = k;
    switch (k) {
    case KomunikatBrakKoncentratora: ui->labelKomunikat->setText(brakKoncentratora()); break;
    case KomunikatPustaLista: ui->labelKomunikat->setText(pustaLista()); break;
    case KomunikatNumerOdrzucony: ui->labelKomunikat->setText(powodOdrzucenia()); break;
    case BezKomunikatu: ui->labelKomunikat->clear(); break;
    }
}

void WidgetZasiegRAV::pokazPrzyciskiPoOperacji()
{
    ui->pushButtonReset->show();
    ui->pushButtonZapisz->show();
    ui->comboBox->setEnabled(true);
}

void WidgetZasiegRAV::on_pushButtonReset_clicked(bool checked)
{
    QMutexLocker blokada(&mutex);
    if (ui->comboBox->currentIndex() == 0) {
        wyczyscOdczyty();
        // "Reset" only clears. Left down, the shared button would go into
        // the declared view pressed, and the first "Odczyt" would stop a read
        // that never started.
        ui->pushButtonReset->setChecked(false);
        return;
    }
    if (checked) {
        if (!koncentratorZnaleziony) {
            ui->pushButtonReset->setChecked(false);
            pokazKomunikat(KomunikatBrakKoncentratora);
            return;
        }
        pokazKomunikat(BezKomunikatu);
        pokazListeZadeklarowana(0);
        // A read's answer still pending is an older one and would pass for
        // slot 1's. A write's is the element configuration window's.
        LiniaDozorowa* odczyt = modul ? modul->listaRadiowaOdczyt() : nullptr;
        if (odczyt && odczyt->odebranyRozkaz() == LiniaDozorowa::odczytSlotu)
            odczyt->ustawOdebranyNumer(0);
        ui->pushButtonReset->setText(tr("Stop(Odczyt)"));
        ui->pushButtonStart->hide();
        ui->pushButtonZapisz->hide();
        ui->comboBox->setEnabled(false);
        pozycjaOdczytu = 1;
        tryb = OdczytListy;
        krok = krokOdczytSlotu;
        zadeklarowane.clear();
        pokazStanZadeklarowanych();
    } else {
        zakonczOdczyt();
    }
}

void WidgetZasiegRAV::on_tableWidgetNrFabryczny_cellChanged(int, int)
{
    znajdzKoncentrator();
}

void WidgetZasiegRAV::znajdzKoncentrator()
{
    pokaz(ui->tableViewNrKrotTyp, modelNumeruKrotkiegoPusty(), nullptr, Tabela::Brak);
    ui->comboBox->hide();

    QTableWidgetItem* kom = ui->tableWidgetNrFabryczny->item(0, 0);
    const QString tekst = kom ? kom->text() : QString();
    quint8 numer[ElementLinii::dlugoscNumeru] = {};
    bool znaleziony = false;
    LiniaDozorowa* linia = modul ? modul->listaLinii() : nullptr;
    if (linia && parsujNumerFabryczny(tekst, numer) == ElementLinii::dlugoscNumeru
        && numer[0] == typKoncentratora) {
        const int n = std::min<int>(linia->liczbaElementow(), LiniaDozorowa::pojemnosc);
        for (int i = 0; i < n; ++i) {
            const ElementLinii* e = linia->element(i);
            if (!e->porownajNumerTekst(tekst))
                continue;
            pokaz(ui->tableViewNrKrotTyp, modelNumeruKrotkiego(i + 1, nazwaTypu(e), ikonaTypu(e)), nullptr,
                  Tabela::Brak);
            zwolnijStart();
            ui->comboBox->show();
            wyczyscOdczyty();
            znaleziony = true;
        }
    }
    koncentratorZnaleziony = znaleziony;
    if (znaleziony) {
        // Whatever kept an operation from starting was its number.
        pokazKomunikat(BezKomunikatu);
    } else {
        if (kom) {
            // Not a change of the user's: no second search.
            const QSignalBlocker cisza(ui->tableWidgetNrFabryczny);
            kom->setText(pustyNumerKomorki);
        }
        zwolnijStart();
        // A read goes on through a change to another concentrator, but
        // with the number gone its commands would name nobody.
        if (tryb == OdczytListy) {
            zakonczOdczyt();
            pokazKomunikat(KomunikatBrakKoncentratora);
        }
        wyczyscOdczyty();
    }
    przetlumaczWidok();
    ustawTabeleTypu();
}

void WidgetZasiegRAV::zwolnijStart()
{
    ui->pushButtonStart->setChecked(false);
    ui->pushButtonStart->setText(tr("Start"));
    // A read of the declared list goes on: its own button stops it.
    if (tryb == Monitorowanie || tryb == StanZadeklarowanych) {
        pokazPrzyciskiPoOperacji();
        tryb = BrakOperacji;
    }
    ustawPotrzebeOdpytywania();
}

void WidgetZasiegRAV::przetlumaczWidok()
{
    ui->tabWidget->setTabText(1, ui->comboBox->currentIndex() == 1 ? tr("ELEMENTY RADIOWE ZADEKLAROWANE")
                                                                   : tr("ELEMENTY RADIOWE W ZASIĘGU"));
}

void WidgetZasiegRAV::on_comboBox_currentIndexChanged(int index)
{
    // -1 while the combo is refilled: no view yet.
    if (index < 0)
        return;
    przetlumaczWidok();
    if (index != 0) {
        pokazListeZadeklarowana(0);
        ui->pushButtonReset->setText(tr("Odczyt"));
        pokazStanZadeklarowanych();
    } else {
        pokazDziennik();
        ui->pushButtonReset->setText(tr("Reset"));
        pokazWZasiegu();
    }
}

void WidgetZasiegRAV::on_tableViewZasieg_clicked(const QModelIndex& index)
{
    if (tryb != BrakOperacji || ui->comboBox->currentIndex() != 1 || tabelaZasiegu != Tabela::ListaZadeklarowana)
        return;
    if (index.column() != 3 || index.row() < 0 || index.row() >= liczbaSlotowRadiowych)
        return;
    LiniaDozorowa* lista = modul ? modul->listaRadiowa() : nullptr;
    if (!lista)
        return;
    lista->element(index.row())->ustawNumerFabrycznyTekst(QStringLiteral("00 00 0Y 00 00 00"));
    pokazListeZadeklarowana(0);
}

void WidgetZasiegRAV::on_pushButtonZamknij_clicked()
{
    if (stan)
        stan->pokazTestZasiegu = 0;
}

void WidgetZasiegRAV::przetlumacz()
{
    // Words only, whether an operation runs or not. The form gives the
    // combo's entries their new words in place, so the view stays: refilled,
    // the combo would fall back to the in-range view, and the declared-list
    // editor, built anew from the module's list on the way back, would lose
    // the numbers the user typed into it (the numbers the parameters
    // requests ask) and the slot a read has marked. The tables keep their
    // models, and with them the user's place in them.
    ui->retranslateUi(this);
    przetlumaczWidok();
    const bool startWcisniety = tryb == Monitorowanie || tryb == StanZadeklarowanych;
    ui->pushButtonStart->setText(startWcisniety ? tr("Stop") : tr("Start"));
    if (tryb == OdczytListy)
        ui->pushButtonReset->setText(tr("Stop(Odczyt)"));
    else
        ui->pushButtonReset->setText(ui->comboBox->currentIndex() != 0 ? tr("Odczyt") : tr("Reset"));
    for (const auto& [widok, tabela] : {std::make_pair(ui->tableView, tabelaWidoku),
                                        std::make_pair(ui->tableViewZasieg, tabelaZasiegu)}) {
        auto* m = qobject_cast<QStandardItemModel*>(widok->model());
        if (!m)
            continue;
        m->setHorizontalHeaderLabels(naglowki(tabela));
        przetlumaczWiersze(m, tabela);
    }
    // The columns as wide as their titles in the new words.
    for (Tabela tabela : {tabelaWidoku, tabelaZasiegu}) {
        switch (tabela) {
        case Tabela::WZasiegu: ustawTabeleWZasiegu(); break;
        case Tabela::StanZadeklarowanych: ustawTabeleStanuZadeklarowanych(); break;
        case Tabela::Dziennik: ustawTabeleDziennika(); break;
        case Tabela::ListaZadeklarowana: ustawTabeleListyZadeklarowanej(); break;
        case Tabela::Brak: break;
        }
    }
    pokazKomunikat(komunikat);
    tekstyZmienione = 1;
}

// The cells whose words are the program's: the in-range table's remarks
// and the log's "no connection". Set only where the text changes, so a
// long log costs one signal per row that says it.
void WidgetZasiegRAV::przetlumaczWiersze(QStandardItemModel* m, Tabela tabela)
{
    constexpr int kolumnaSlow = 7;
    std::function<QString(int)> tekst;
    int n = 0;
    if (tabela == Tabela::WZasiegu) {
        tekst = [this](int i) { return uwagiWZasiegu(i); };
        n = int(wZasiegu.size());
    } else if (tabela == Tabela::Dziennik) {
        tekst = [this](int i) { return mocDziennika(i); };
        n = int(dziennik.size());
    } else {
        return;
    }
    n = std::min(n, m->rowCount());
    for (int i = 0; i < n; ++i) {
        QStandardItem* k = m->item(i, kolumnaSlow);
        const QString t = tekst(i);
        if (k && k->text() != t)
            k->setText(t);
    }
}

QString WidgetZasiegRAV::opisUwag(int a, int b, int c) const
{
    QString opis;
    for (int kod : {a, b, c}) {
        switch (kod) {
        case 1: opis += tr(" - czujka serwisowa"); break;
        case 2: opis += tr(" - słaba bateria "); break;
        case 3: opis += tr(" - wyjęcie czujki z gniazda"); break;
        default: break;
        }
    }
    return opis;
}

QStandardItemModel* WidgetZasiegRAV::nowyModel(const QStringList& naglowki) const
{
    auto* m = new QStandardItemModel(0, naglowki.size());
    m->setHorizontalHeaderLabels(naglowki);
    return m;
}

QList<QStandardItem*> WidgetZasiegRAV::wierszWZasiegu(int i) const
{
    const OdczytZasiegu& r = *wZasiegu[size_t(i)];
    // No level icons for a reading of 0 attempts: the element was not heard.
    const bool bezPoziomu = QLatin1Char(' ') + r.probyTekst() == QLatin1String(" 00");
    return {komorka(numerWiersza(i)),
            komorka(nazwaTypu(r.element())),
            komorkaIkony(ikonaTypu(r.element())),
            komorka(numerFabrycznyTekst(r.element())),
            bezPoziomu ? komorka(brakPoziomu) : komorkaIkony(r.ikonaPoziomuCz()),
            bezPoziomu ? komorka(brakPoziomu) : komorkaIkony(r.ikonaPoziomuRav()),
            komorka(r.probyTekst()),
            komorka(uwagiWZasiegu(i))};
}

QString WidgetZasiegRAV::uwagiWZasiegu(int i) const
{
    int serwis = 0;
    int bateria = 0;
    int wyjecie = 0;
    const QString stanRadiowy = wZasiegu[size_t(i)]->stanRadiowyTekst(&serwis, &bateria, &wyjecie);
    return stanRadiowy + opisUwag(serwis, bateria, wyjecie);
}

QList<QStandardItem*> WidgetZasiegRAV::wierszDziennika(int i) const
{
    const OdczytZasiegu& r = *dziennik[size_t(i)];
    const QString spacja = QStringLiteral(" ");
    return {komorka(numerWiersza(i)),
            komorka(spacja + r.czasOdczytuTekst()),
            komorka(spacja + nazwaTypu(r.element())),
            komorka(numerFabrycznyTekst(r.element())),
            komorka(QStringLiteral("   ") + r.czestotliwoscTekst()),
            komorka(spacja + r.statusTekst()),
            komorka(QLatin1Char(' ') + r.probyTekst()),
            komorka(mocDziennika(i))};
}

QString WidgetZasiegRAV::mocDziennika(int i) const
{
    const OdczytZasiegu& r = *dziennik[size_t(i)];
    return QLatin1Char(' ') + r.probyTekst() == QLatin1String(" 00") ? tr("brak połączenia")
                                                                     : QLatin1Char(' ') + r.mocTekst();
}

QList<QStandardItem*> WidgetZasiegRAV::wierszStanu(int i) const
{
    const OdczytZasieguPelny& p = *zadeklarowane[size_t(i)];
    const bool bezPoziomu = p.qrfTekst() == QLatin1String("00");
    return {komorka(numerWiersza(i)),
            komorka(nazwaTypu(p.element())),
            komorkaIkony(ikonaTypu(p.element())),
            komorka(numerFabrycznyTekst(p.element())),
            bezPoziomu ? komorka(brakPoziomu) : komorkaIkony(p.ikonaPoziomuCz()),
            bezPoziomu ? komorka(brakPoziomu) : komorkaIkony(p.ikonaPoziomuRav()),
            komorka(p.qrfTekst()),
            komorka(p.qrf24Tekst()),
            komorka(p.czasTekst())};
}

QStringList WidgetZasiegRAV::naglowki(Tabela t) const
{
    switch (t) {
    case Tabela::WZasiegu:
        return {tr(" Nr"), tr("  Typ "), tr("  "), tr(" Numer fabryczny"), tr("dBm_CZ "),
                tr("dBm_RAV"), tr("Pr."), tr("UWAGI")};
    case Tabela::Dziennik:
        return {tr(" Nr"), tr(" Czas"), tr("Typ elem."), tr(" Nr fabryczny"),
                tr("Częstotliwość"), tr(" Status "), tr(" próby"), tr("Moc")};
    case Tabela::StanZadeklarowanych:
        return {tr(" Nr"), tr("  Typ "), tr("  "), tr(" Numer fabryczny"), tr("dBm_CZ "),
                tr("dBm_RAV"), tr("Qrf"), tr("Qrf_24"), tr("Czas")};
    case Tabela::ListaZadeklarowana:
        return {tr(" Numer fabryczny"), tr("  "), tr("  Typ  "), tr("  ")};
    case Tabela::Brak:
        break;
    }
    return {};
}

QStandardItemModel* WidgetZasiegRAV::modelWZasiegu() const
{
    QStandardItemModel* m = nowyModel(naglowki(Tabela::WZasiegu));
    for (int i = 0; i < int(wZasiegu.size()); ++i)
        m->appendRow(wierszWZasiegu(i));
    return m;
}

QStandardItemModel* WidgetZasiegRAV::modelDziennika() const
{
    QStandardItemModel* m = nowyModel(naglowki(Tabela::Dziennik));
    for (int i = 0; i < int(dziennik.size()); ++i)
        m->appendRow(wierszDziennika(i));
    return m;
}

QStandardItemModel* WidgetZasiegRAV::modelStanuZadeklarowanych() const
{
    QStandardItemModel* m = nowyModel(naglowki(Tabela::StanZadeklarowanych));
    if (tryb == StanZadeklarowanych) {
        for (int i = 0; i < int(zadeklarowane.size()); ++i)
            m->appendRow(wierszStanu(i));
    }
    return m;
}

QStandardItemModel* WidgetZasiegRAV::wypelnijListeZadeklarowana(LiniaDozorowa* lista, int biezacy, bool wyczysc)
{
    QStandardItemModel* m = modelListyZadeklarowanej;
    if (wyczysc)
        m->clear();
    const int zaznaczony = (biezacy >= 1 && biezacy <= liczbaSlotowRadiowych) ? biezacy - 1 : -1;
    const ElementLinii pusty;
    QIcon krzyzyk;
    krzyzyk.addFile(kolumnaKrzyzyka, QSize(), QIcon::Normal, QIcon::Off);
    for (int i = 0; i < liczbaSlotowRadiowych; ++i) {
        const ElementLinii* e = lista ? lista->element(i) : &pusty;
        QStandardItem* numer = komorka(numerFabrycznyTekst(e));
        // The number may be typed over: the parameters requests take it from here.
        numer->setEditable(true);
        numer->setData(numer->text(), rolaPrzyjetegoNumeru);
        const QList<QStandardItem*> komorki = {numer, komorkaIkony(ikonaTypu(e)), komorka(nazwaTypu(e)),
                                               komorkaIkony(krzyzyk)};
        const QBrush tlo = i == zaznaczony ? QBrush(Qt::lightGray) : QBrush(QColor(QStringLiteral("#f0f0f0")));
        for (int c = 0; c < komorki.size(); ++c) {
            komorki.at(c)->setBackground(tlo);
            m->setItem(i, c, komorki.at(c));
        }
    }
    m->setHorizontalHeaderLabels(naglowki(Tabela::ListaZadeklarowana));
    return m;
}

void WidgetZasiegRAV::numerListyZmieniony(QStandardItem* numer)
{
    if (zmianaEdytora || !numer || numer->column() != 0 || numer->model() != modelListyZadeklarowanej)
        return;
    const QString wpisany = numer->text();
    const QString przyjety = numer->data(rolaPrzyjetegoNumeru).toString();
    if (wpisany == przyjety)
        return;
    // The cell and its row are rewritten here: those changes are the
    // editor's own, not the user's.
    zmianaEdytora = true;
    quint8 bajty[ElementLinii::dlugoscNumeru] = {};
    const OcenaNumeru ocena = ocenNumerFabryczny(wpisany, bajty);
    ElementLinii e;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        e.ustawNumerFabryczny(i, bajty[i]);
    if (ocena == OcenaNumeru::Poprawny) {
        // Shown as every list shows a number, so the user sees which element
        // the requests will ask, its type beside it.
        const QString tekst = numerFabrycznyTekst(&e);
        numer->setData(tekst, rolaPrzyjetegoNumeru);
        numer->setText(tekst);
        const int r = numer->row();
        if (QStandardItem* ikona = modelListyZadeklarowanej->item(r, 1))
            ikona->setIcon(ikonaTypu(&e));
        if (QStandardItem* typ = modelListyZadeklarowanej->item(r, 2))
            typ->setText(nazwaTypu(&e));
        if (komunikat == KomunikatNumerOdrzucony)
            pokazKomunikat(BezKomunikatu);
    } else {
        numer->setText(przyjety);
        odrzucenie = {numer->row() + 1, wpisany, ocena, e.numerFabryczny(0)};
        pokazKomunikat(KomunikatNumerOdrzucony);
    }
    zmianaEdytora = false;
}

QString WidgetZasiegRAV::powodOdrzucenia() const
{
    const QString poczatek = tr("Pozycja %1: ").arg(odrzucenie.pozycja);
    const QString koniec = tr(" Zostaje poprzedni numer.");
    QString powod;
    switch (odrzucenie.ocena) {
    case OcenaNumeru::Zerowy:
        powod = tr("numer zerowy nie wskazuje żadnego elementu; pozycję opróżnia krzyżyk obok.");
        break;
    case OcenaNumeru::ZnakSpozaHeksu:
        powod = tr("\"%1\" ma w numerze znak, który nie jest cyfrą szesnastkową.").arg(odrzucenie.tekst.trimmed());
        break;
    case OcenaNumeru::ZlyKodProdukcji:
        powod = tr("\"%1\": trzecia grupa to kod produkcji, cyfra lub litera i jedna z liter Y, A, B, C, D "
                   "(np. 6Y).")
                    .arg(odrzucenie.tekst.trimmed());
        break;
    case OcenaNumeru::NieznanyTyp:
        powod = tr("\"%1\": %2 nie jest typem żadnego znanego elementu.")
                    .arg(odrzucenie.tekst.trimmed(), QStringLiteral("%1").arg(odrzucenie.typ, 2, 16, QLatin1Char('0')));
        break;
    default:
        powod = odrzucenie.tekst.trimmed().isEmpty()
            ? tr("pusta komórka nie jest numerem fabrycznym; pozycję opróżnia krzyżyk obok.")
            : tr("\"%1\" nie jest numerem fabrycznym: potrzeba sześciu grup, np. 16 00 6Y 00 00 11.")
                  .arg(odrzucenie.tekst.trimmed());
        break;
    }
    return poczatek + powod + koniec;
}

void WidgetZasiegRAV::wyczyscOdczyty()
{
    dziennik.clear();
    wZasiegu.clear();
    pokazDziennik();
    pokazWZasiegu();
}

void WidgetZasiegRAV::pokaz(QTableView* widok, QStandardItemModel* model, Tabela* co, Tabela nowa)
{
    if (co)
        *co = nowa;
    QAbstractItemModel* stary = widok->model();
    if (stary == model)
        return;
    // The models the builders return have no parent; the window keeps the
    // one on show and drops it for the next.
    if (model != modelListyZadeklarowanej)
        model->setParent(this);
    QItemSelectionModel* staraSelekcja = widok->selectionModel();
    widok->setModel(model);
    delete staraSelekcja;
    if (stary && stary != modelListyZadeklarowanej)
        delete stary;
}

void WidgetZasiegRAV::pokazWZasiegu()
{
    pokaz(ui->tableView, modelWZasiegu(), &tabelaWidoku, Tabela::WZasiegu);
    ustawTabeleWZasiegu();
}

void WidgetZasiegRAV::pokazStanZadeklarowanych()
{
    pokaz(ui->tableView, modelStanuZadeklarowanych(), &tabelaWidoku, Tabela::StanZadeklarowanych);
    ustawTabeleStanuZadeklarowanych();
}

void WidgetZasiegRAV::pokazDziennik()
{
    pokaz(ui->tableViewZasieg, modelDziennika(), &tabelaZasiegu, Tabela::Dziennik);
    ustawTabeleDziennika();
}

void WidgetZasiegRAV::pokazListeZadeklarowana(int biezacy)
{
    pokaz(ui->tableViewZasieg,
          wypelnijListeZadeklarowana(modul ? modul->listaRadiowa() : nullptr, biezacy, false), &tabelaZasiegu,
          Tabela::ListaZadeklarowana);
    ustawTabeleListyZadeklarowanej();
}

// Each report changes one row of a table that can hold hours of them: the
// view's model takes the row in place, keeping the user's scroll position
// and selection, and the table is built anew only when the view shows
// something else.
void WidgetZasiegRAV::odswiezWZasiegu(int zmieniony)
{
    auto* m = tabelaWidoku == Tabela::WZasiegu ? qobject_cast<QStandardItemModel*>(ui->tableView->model()) : nullptr;
    if (!odswiezWMiejscu(m, int(wZasiegu.size()), zmieniony, [this](int i) { return wierszWZasiegu(i); }))
        pokazWZasiegu();
}

void WidgetZasiegRAV::odswiezStanZadeklarowanych(int zmieniony)
{
    auto* m = tabelaWidoku == Tabela::StanZadeklarowanych ? qobject_cast<QStandardItemModel*>(ui->tableView->model())
                                                          : nullptr;
    const int n = tryb == StanZadeklarowanych ? int(zadeklarowane.size()) : 0;
    if (!odswiezWMiejscu(m, n, zmieniony, [this](int i) { return wierszStanu(i); }))
        pokazStanZadeklarowanych();
}

void WidgetZasiegRAV::odswiezDziennik(int nowy)
{
    auto* m = tabelaZasiegu == Tabela::Dziennik ? qobject_cast<QStandardItemModel*>(ui->tableViewZasieg->model())
                                                : nullptr;
    if (!odswiezWMiejscu(m, int(dziennik.size()), nowy, [this](int i) { return wierszDziennika(i); }))
        pokazDziennik();
}

QStandardItemModel* WidgetZasiegRAV::modelOpisowElementu() const
{
    auto* m = new QStandardItemModel(4, 1);
    const QStringList opisy = {tr("Numer fabryczny:"), tr("Numer krótki:"), tr("Typ elementu:"),
                               tr("Elementy radiowe:")};
    for (int r = 0; r < opisy.size(); ++r)
        m->setItem(r, 0, komorka(opisy.at(r)));
    return m;
}

QStandardItemModel* WidgetZasiegRAV::modelNumeruKrotkiego(int pozycja, const QString& typ, const QIcon& ikona) const
{
    auto* m = new QStandardItemModel(2, 2);
    m->setItem(0, 0, komorka(QStringLiteral("%1").arg(pozycja, 3)));
    m->setItem(0, 1, komorka(QString()));
    m->setItem(1, 0, komorka(typ));
    m->setItem(1, 1, komorkaIkony(ikona));
    return m;
}

QStandardItemModel* WidgetZasiegRAV::modelNumeruKrotkiegoPusty() const
{
    const ElementLinii pusty;
    return modelNumeruKrotkiego(0, QStringLiteral("  - "), ikonaTypu(&pusty));
}

void WidgetZasiegRAV::ustawTabeleElementu()
{
    ustawSzerokosci(ui->tableViewElement, {140});
    ustawWysokosci(ui->tableViewElement, 4, 25);
}

void WidgetZasiegRAV::ustawTabeleNumeru()
{
    QTableWidget* komorka = ui->tableWidgetNrFabryczny;
    ustawKolumneNumeru(komorka, 0, 100, komorka->font());
    // The cell grows with its column, within the 120 pixels of its strip.
    komorka->setFixedWidth(qMin(120, qMax(105, komorka->columnWidth(0) + 5)));
    ustawWysokosci(ui->tableWidgetNrFabryczny, 1, 20);
}

void WidgetZasiegRAV::ustawTabeleTypu()
{
    ustawSzerokosci(ui->tableViewNrKrotTyp, {80, 25});
    ustawWysokosci(ui->tableViewNrKrotTyp, 2, 25);
}

void WidgetZasiegRAV::ustawTabeleWZasiegu()
{
    naglowkiPoziome(ui->tableView);
    ustawSzerokosci(ui->tableView, {30, 70, 23, 110, 50, 60, 30, 400});
    ustawKolumneNumeru(ui->tableView, 3, 110, czcionkaKomorki());
}

void WidgetZasiegRAV::ustawTabeleStanuZadeklarowanych()
{
    naglowkiPoziome(ui->tableView);
    ustawSzerokosci(ui->tableView, {30, 70, 23, 110, 50, 60, 30, 50, 30});
    ustawKolumneNumeru(ui->tableView, 3, 110, czcionkaKomorki());
}

void WidgetZasiegRAV::ustawTabeleDziennika()
{
    naglowkiPoziome(ui->tableViewZasieg);
    ustawSzerokosci(ui->tableViewZasieg, {23, 70, 70, 110, 90, 40, 40, 110});
    ustawKolumneNumeru(ui->tableViewZasieg, 3, 110, czcionkaKomorki());
}

void WidgetZasiegRAV::ustawTabeleListyZadeklarowanej()
{
    ui->tableViewZasieg->horizontalHeader()->show();
    ui->tableViewZasieg->verticalHeader()->show();
    ustawSzerokosci(ui->tableViewZasieg, {110, 25, 80, 25});
    ustawKolumneNumeru(ui->tableViewZasieg, 0, 110, czcionkaKomorki());
    ui->tableViewZasieg->setDragDropOverwriteMode(true);
    ui->tableViewZasieg->setDefaultDropAction(Qt::CopyAction);
}

void WidgetZasiegRAV::on_pushButtonZapisz_clicked()
{
    const QString plik = wybierzPlikDoZapisu(this, tr("Zapisz"), QStringLiteral("*.csv"));
    if (plik.isEmpty())
        return;
    zapiszDziennik(plik);
}

void WidgetZasiegRAV::zapiszDziennik(const QString& plik)
{
    // The whole log as it is now, whichever table the view shows.
    std::unique_ptr<QStandardItemModel> model(modelDziennika());
    QString tekst = tr("- Nr ------------ Czas -------- Typ ------------------ Numer fabryczny --- Częstotliwość "
                       "---- Status ----- liczba prób ------ opis ");
    tekst += QStringLiteral("\n\n");
    const QString odstep = QStringLiteral("\t ");
    for (int r = 0; r < model->rowCount(); ++r) {
        tekst += tekstKomorki(model.get(), r, 0);
        for (int c = 1; c < model->columnCount(); ++c)
            tekst += odstep + tekstKomorki(model.get(), r, c);
        tekst += QLatin1Char('\n');
    }
    // The box (if any) comes from here, with no lock of this window held.
    if (!zapiszEksport(this, plik, tekst, nullptr))
        return;
    ustawTabeleDziennika();
    delete modelDziennikaDoPliku;
    modelDziennikaDoPliku = model.release();
    modelDziennikaDoPliku->setParent(this);
}

QString WidgetZasiegRAV::tekstKomorkiDziennika(int wiersz, int kolumna) const
{
    return tekstKomorki(modelDziennikaDoPliku, wiersz, kolumna);
}
