#include "line/widgetautokonfiguracja.h"

#include "ui_widgetautokonfiguracja.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QStringList>

#include <cstring>

namespace {

constexpr int typTestera = 69;
constexpr int rodzajKonfiguracjiLinii = 7;
constexpr int rodzajAutokonfiguracji = 8;
constexpr int rodzajRozkazuDoLinii = 13;
constexpr int parametrZapisuCzujki = 5;
constexpr int parametrOdczytuCzujki = 6;
// StanProgramu::taktyBezRamki is held at 101: the link counts as lost there.
constexpr int taktyUtratyLacza = 101;
constexpr int liczbaPozycji = 16;
// The element count is a byte of the module's record; the list has 250 places.
int liczbaWLiscie(const LiniaDozorowa* lista)
{
    return lista ? qMin(int(lista->liczbaElementow()), int(LiniaDozorowa::pojemnosc)) : 0;
}
constexpr quint8 typKoncentratora = 16;
// Radio detectors: types 22 and 54, which differ only in bit 5.
constexpr quint8 typCzujkiRadiowej = 0x16;

// Rows of the radio table whose slot the concentrator did not confirm.
const QColor kolorNiepotwierdzonej(255, 190, 190);

enum StanAutokonfiguracji { Brak = 0, Rozpoczeta = 1, Odbior = 2, Blad = 3, Zakonczona = 4 };

// Where a cell remembers the type code whose icon it shows, so an unchanged
// icon is not set again on every refresh.
constexpr int rolaKoduIkony = Qt::UserRole + 1;

QFont czcionkaKomorki()
{
    QFont f;
    f.setPixelSize(11);
    return f;
}

// A factory number in `czcionka` with the cell's margins.
int szerokoscNumeru(const QFont& czcionka)
{
    return QFontMetrics(czcionka).horizontalAdvance(QStringLiteral(" 00 00 00 00 00 00")) + 12;
}

QStandardItem* komorka(QStandardItemModel* model, int wiersz, int kolumna)
{
    QStandardItem* item = model->item(wiersz, kolumna);
    if (!item) {
        item = new QStandardItem;
        item->setFont(czcionkaKomorki());
        model->setItem(wiersz, kolumna, item);
    }
    return item;
}

// Tables refreshed every 100 ms are changed in place, only where a text differs,
// so the views keep their selection, scroll position and open editors.
void ustawTekst(QStandardItemModel* model, int wiersz, int kolumna, const QString& tekst)
{
    QStandardItem* item = komorka(model, wiersz, kolumna);
    if (item->text() != tekst)
        item->setText(tekst);
}

void ustawIkone(QStandardItemModel* model, int wiersz, int kolumna, int kod, const QIcon& ikona)
{
    QStandardItem* item = komorka(model, wiersz, kolumna);
    const QVariant poprzedni = item->data(rolaKoduIkony);
    if (poprzedni.isValid() && poprzedni.toInt() == kod)
        return;
    item->setIcon(ikona);
    item->setData(kod, rolaKoduIkony);
}

void ustawTlo(QStandardItemModel* model, int wiersz, int kolumna, const QBrush& tlo)
{
    QStandardItem* item = komorka(model, wiersz, kolumna);
    if (item->background() != tlo)
        item->setBackground(tlo);
}

void ustawNaglowek(QStandardItemModel* model, int kolumna, const QString& tekst)
{
    if (model->headerData(kolumna, Qt::Horizontal, Qt::DisplayRole).toString() != tekst)
        model->setHeaderData(kolumna, Qt::Horizontal, tekst, Qt::EditRole);
}

// Slot 0 of a command, under the engine lock: the worker reads the same object.
void ustawSlot(Funkcja* f, const QString& tekst)
{
    if (!f)
        return;
    BlokadaSilnika blokada;
    f->ustawDaneSlotu(tekst, 0);
}

// Slot 0's text into the frame data, flagged for the worker to send. The
// frame data, whose writes the engine counts; null without a command.
DaneRamki* wyslijFunkcje(Funkcja* f)
{
    if (!f)
        return nullptr;
    BlokadaSilnika blokada;
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    f->daneRamki()->ustawDoWyslania(true);
    return f->daneRamki();
}

QString dwieCyfry(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Slot position in a command: lower-case hex, two places, space-filled (" a").
QString tekstPozycji(int pozycja)
{
    return QStringLiteral("%1").arg(pozycja, 2, 16, QLatin1Char(' '));
}

QString bajtyTrybu(const ElementLinii* e, int ile)
{
    QString t;
    for (int i = 0; i < ile; ++i)
        t += QStringLiteral("%1 ").arg(uint(e->bajtTrybu(i)), 2, 16, QLatin1Char('0'));
    return t;
}

QString tekstTrybow(const ElementLinii* e)
{
    switch (e->numerFabryczny(0)) {
    case 73: case 74:
        return bajtyTrybu(e, 72);
    case 67: case 68: case 70: case 72:
        return bajtyTrybu(e, 36);
    case 69: case 71: case 75: case 76: case 77: case 78: case 112:
        return bajtyTrybu(e, 18);
    default:
        return QStringLiteral(" 0x%1").arg(uint(e->bajtTrybu(0)), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

WidgetAutokonfiguracja::WidgetAutokonfiguracja(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetAutokonfiguracja)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    ui->textEditInfo2->hide();
    ui->frame_2->hide();
    ui->frameRadio->hide();
    ui->labelRadio->hide();
    ui->frameZapisz->hide();
    ui->radioButtonAuto->setChecked(true);
    ui->pushButtonOdczytaj->hide();
    ui->pushButtonWyczysc->hide();
    ui->pushButtonWyslij->setEnabled(true);
    ui->checkBox->hide();
    modelTabeli = new QStandardItemModel;
    modelCzujek = new QStandardItemModel;
    connect(modelCzujek, &QStandardItemModel::itemChanged, this, &WidgetAutokonfiguracja::wierszCzujkiZmieniony);
    modelOpisow = new QStandardItemModel;
    modelKoncentratora = new QStandardItemModel;
    modul = nullptr;
    ui->tableViewElement->setModel(budujOpisy());
    ukladTabeliOpisow();
    ukladPolaNumeru();
    znajdzKoncentrator();
    ui->tableViewCzujkiRad->setEnabled(false);
    ui->pushButton->hide();
    ui->checkBox->hide();
    ui->checkBoxOdwrocony->show();
    ustawSterowanie(false);
    stanKanalow.wyczysc();
}

WidgetAutokonfiguracja::~WidgetAutokonfiguracja()
{
    delete ui;
    delete modelTabeli;
    delete modelCzujek;
    delete modelOpisow;
    delete modelKoncentratora;
}

void WidgetAutokonfiguracja::przetlumacz()
{
    ui->retranslateUi(this);
    // The form's texts are those of the autoconfiguration mode: the radio
    // mode keeps its write button, the labels and the report their words.
    if (tryb == 2)
        ui->pushButtonWyslij->setText(tr("Zapisz"));
    napiszOpisy();
    pokazBrakPotwierdzenia();
    // Words only: the state line and the count line say what they said, the
    // tables keep their rows and get their titles anew. The view step is
    // not run for it: it would unlock a running autoconfiguration's
    // controls and put the form's text over a state it does not redraw.
    napiszKomunikat();
    napiszLiczbeElementow();
    if (modelTabeli->columnCount() > 0) {
        naglowkiElementow(modelTabeli->columnCount() == 6);
        // The modes column is as wide as its title in the new words.
        ukladTabeliElementow();
    }
    if (modelCzujek->columnCount() > 0)
        modelCzujekRadiowych(nullptr, 0, false);
}

ZrzutAutokonfiguracji WidgetAutokonfiguracja::zrzutAutokonfiguracji()
{
    QMutexLocker blokada(&mutex);
    ZrzutAutokonfiguracji z;
    // Before the first update there is no module to ask: nothing has run.
    if (modul && modul->stanOdczytu())
        z.stan = quint32(modul->stanOdczytu()[0]);
    return z;
}

// ---------------------------------------------------------------- update

void WidgetAutokonfiguracja::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    stan = s;
    if (!s)
        return;
    brakLacza = s->taktyBezRamki >= taktyUtratyLacza ? 1 : 0;

    if (m != modul) {
        modul = m;
        funkcjaAutokonfiguracji = nullptr;
        funkcjaKonfiguracjiLinii = nullptr;
        funkcjaZapisuCzujki = nullptr;
        funkcjaOdczytuCzujki = nullptr;
        if (m && m->typ() == typTestera) {
            for (int i = 0; i < m->liczbaFunkcji(); ++i) {
                Funkcja* f = m->funkcja(i);
                if (f->rodzaj() == rodzajAutokonfiguracji)
                    funkcjaAutokonfiguracji = f;
                else if (f->rodzaj() == rodzajKonfiguracjiLinii)
                    funkcjaKonfiguracjiLinii = f;
                else if (f->rodzaj() == rodzajRozkazuDoLinii && f->parametr() == parametrZapisuCzujki)
                    funkcjaZapisuCzujki = f;
                else if (f->rodzaj() == rodzajRozkazuDoLinii && f->parametr() == parametrOdczytuCzujki)
                    funkcjaOdczytuCzujki = f;
            }
        }
        // Ready in slot 0 from the first update on, for the status-driven send.
        budujRozkazStartu();
    }
    if (!modul)
        return;

    // Read once: it is the tester's report, which the start waits for.
    const bool raportTestera = modul->zmianaListyAutokonf();
    const bool operacjaTrwa = operacjaRadiowa >= 1 && operacjaRadiowa <= 3;
    // A radio answer is the running operation's business alone. Idle, the
    // radio mode shows the radio list, and only a change of it redraws the
    // table: an answer left pending for another window (the radio-range
    // read), or one nobody will take any more (a read stopped after its
    // request went out, a late duplicate after "Zapisz"), changes nothing
    // here, and would otherwise lay the table out anew on every update.
    const bool listaZmieniona = tryb == 2 && !operacjaTrwa && listaCzujekZmieniona();
    // A way out has the line to itself from its first step: what the window
    // sends again on its own (a slot's command, the start, the
    // autoconfiguration after the loop reversal) waits for its end, where
    // the window outlives it (the port dialog's), and goes on from there.
    const bool wyjscie = s->wyjscieTrwa != 0;
    if (raportTestera || listaZmieniona || odswiezWidok || (operacjaTrwa && !wyjscie)) {
        odswiezWidok = 0;
        ui->frameZapisz->setEnabled(false);
        ui->checkBox->hide();
        ui->checkBoxOdwrocony->hide();
        if (tryb == 0)
            widokAutokonfiguracji();
        else if (tryb == 2 && !(operacjaTrwa && wyjscie))
            krokRadiowy();
    }
    if (raportTestera)
        potwierdzenieStartu();

    const int* stanOdczytu = modul->stanOdczytu();
    LiniaDozorowa* linia = modul->listaLinii();
    if (stanOdczytu && (stanOdczytu[0] == Brak || stanOdczytu[0] == Zakonczona) && linia
        && linia->liczbaElementow() > 0)
        pokazTrybyPracy(linia);

    ui->frame1->setEnabled(!brakLacza);
    ui->frame_3->setEnabled(!brakLacza);

    // The loop reversal of this window's own start: the line configuration
    // went first; once the tester shows the reversed direction in status
    // byte 3 the autoconfiguration follows, once. Nothing else arms it: a
    // loop reversed from the line configuration window, or found reversed
    // at start-up, must not start a run (31 23 08 00 would put every
    // element back to its standard modes).
    if (wyjscie || !ponowienieStartu())
        return;
    const StatusTestera* status = modul->status();
    const quint8 kierunek = status ? status->bajty[3] : 0;
    if (odwrocenie == CzekaNaKierunek && kierunek != 0) {
        odwrocenie = AutokonfiguracjaPoOdwroceniu;
        // The wait is for this command from now.
        oczekiwanieStartu.wyslano(wyslijAutokonfiguracje());
    }
    uzgodnienieStartu();
}

// A start the tester has not acknowledged goes out again, each time after
// both rings were cleared, so that it does not queue behind stale frames;
// when the last attempt's wait runs out, it is given up.
bool WidgetAutokonfiguracja::ponowienieStartu()
{
    if (czyszczenieZadane) {
        if (stan->czyscBuforNadawczy || stan->czyscBuforOdbiorczy)
            return false;
        czyszczenieZadane = 0;
        // After a reversal the loop already turned: the autoconfiguration is
        // the command that went unacknowledged, not the line configuration.
        if (odwrocenie == AutokonfiguracjaPoOdwroceniu) {
            wyslijAutokonfiguracje();
        } else {
            budujRozkazStartu();
            wyslijRozkazStartu();
        }
        return true;
    }
    bool ponow = false;
    oczekiwanieStartu.pilnuj([&ponow] { ponow = true; },
                             [this] {
                                 porzucStart(Komunikat::Niepotwierdzona);
                                 stan->potwierdzenieOperacji = StanProgramu::Niepotwierdzona;
                             });
    if (!ponow)
        return true;
    stan->czyscBuforNadawczy = 1;
    stan->czyscBuforOdbiorczy = 1;
    czyszczenieZadane = 1;
    return false;
}

// The tester has started the run when it reports any state of it, not only
// "started": its start report and the next read-state message or records
// often arrive within one refresh, and a line in error or a short line may
// be read to its end before the window looks. Waiting for state 1 alone
// would restart a run that has ended, every 10 s, for ever.
void WidgetAutokonfiguracja::potwierdzenieStartu()
{
    const int* stanOdczytu = modul->stanOdczytu();
    if (!oczekiwanieStartu.czeka() || !stanOdczytu)
        return;
    if (stanOdczytu[0] >= Rozpoczeta && stanOdczytu[0] <= Zakonczona)
        startPotwierdzony();
}

void WidgetAutokonfiguracja::startPotwierdzony()
{
    zakonczStart();
    // The busy dialog may end from now, as after the tester's own report.
    if (stan)
        stan->potwierdzenieOperacji = StanProgramu::Potwierdzona;
}

void WidgetAutokonfiguracja::zakonczStart()
{
    oczekiwanieStartu.anuluj();
    czyszczenieZadane = 0;
    odwrocenie = BezOdwrocenia;
}

bool WidgetAutokonfiguracja::startTrwa() const
{
    return startZadany || oczekiwanieStartu.czeka() || odwrocenie != BezOdwrocenia;
}

void WidgetAutokonfiguracja::zaniechajStartu()
{
    BlokadaSilnika silnik;
    startZadany = 0;
    zakonczStart();
    // Flagged a moment ago and not yet taken by the worker: it stays here.
    for (Funkcja* f : {funkcjaAutokonfiguracji, funkcjaKonfiguracjiLinii}) {
        if (f)
            f->daneRamki()->ustawDoWyslania(false);
    }
}

void WidgetAutokonfiguracja::porzucStart(Komunikat k)
{
    BlokadaSilnika silnik;
    zaniechajStartu();
    // As "Przerwij" leaves it: no run of this window's is under way.
    if (modul && modul->stanOdczytu())
        modul->stanOdczytu()[0] = Brak;
    pokazKomunikat(k);
    ustawSterowanie(false);
}

void WidgetAutokonfiguracja::przerwijOperacje()
{
    BlokadaSilnika silnik;
    QMutexLocker blokada(&mutex);
    // A start still waiting for the rings or for the tester's word, or the
    // autoconfiguration armed to follow the loop reversal.
    const bool start = startTrwa();
    const bool zapisNieRozpoczety = startZadany && tryb == 2;
    if (start && tryb == 0)
        porzucStart(Komunikat::Przerwana);
    else
        zaniechajStartu();
    // A slot's command flagged and not yet taken stays here too.
    if (funkcjaZapisuCzujki)
        funkcjaZapisuCzujki->daneRamki()->ustawDoWyslania(false);
    if (zapisNieRozpoczety) {
        // Not one slot went out. The user's rows are taken as the write
        // would have taken them, so the table keeps them, marked unwritten.
        rozpocznijOperacjeRadiowa(2);
        czytajTabeleCzujek();
        biezacaPozycja = 1;
    }
    if (operacjaRadiowa == 2) {
        przerwijOperacjeRadiowa();
        znajdzKoncentrator();
        ustawSterowanie(false);
    }
}

void WidgetAutokonfiguracja::zatwierdzonoOknoZajetosci()
{
    BlokadaSilnika silnik;
    QMutexLocker blokada(&mutex);
    // The radio write keeps the dialog until its last slot has its verdict.
    if (tryb == 0 && startTrwa())
        porzucStart(Komunikat::Niepotwierdzona);
}

// "Uruchom" / "Zapisz" waits for the main window to have cleared both rings.
void WidgetAutokonfiguracja::uzgodnienieStartu()
{
    if (!startZadany || stan->czyscBuforNadawczy || stan->czyscBuforOdbiorczy)
        return;
    ui->pushButtonWyslij->setEnabled(true);
    startZadany = 0;
    if (tryb == 0) {
        // The state word still holds the last run's end ("finished", an
        // error): a report that does not move it (the read state of a run
        // whose start report was lost, a topology read) would pass it off
        // as this start's verdict, and show the old result as the new one.
        // From here on it holds only what the tester says after this start.
        if (int* stanOdczytu = modul->stanOdczytu())
            stanOdczytu[0] = Brak;
        czyszczenieZadane = 0;
        budujRozkazStartu();
        // A start the engine dropped unwritten (it awaited another frame's
        // reply, as while an element that does not answer is read) never
        // reached the tester: it goes again without using up an attempt.
        oczekiwanieStartu.wyslano(wyslijRozkazStartu());
        // The busy dialog stays until the tester reports the run or the
        // window gives the start up.
        stan->potwierdzenieOperacji = StanProgramu::CzekaNaPotwierdzenie;
        if (ui->checkBoxOdwrocony->isChecked()) {
            // The run that follows the reversal carries the user's choice
            // of now, not whatever slot 0 was last prepared with.
            przygotujAutokonfiguracje();
            odwrocenie = CzekaNaKierunek;
        } else {
            odwrocenie = BezOdwrocenia;
        }
    } else if (tryb == 2) {
        rozpocznijOperacjeRadiowa(2);
        czytajTabeleCzujek();
        ukladTabeliCzujek();
        biezacaPozycja = 1;
        budujZapisNumeruRadiowego(1, false);
        wyslijZapisNumeruRadiowego();
        // The buttons as for "Odczytaj": the write runs from now.
        znajdzKoncentrator();
        // The busy dialog stays until the last slot is confirmed or given up.
        stan->potwierdzenieOperacji = StanProgramu::CzekaNaPotwierdzenie;
    }
}

// ---------------------------------------------------------------- autoconfiguration

void WidgetAutokonfiguracja::budujRozkazStartu()
{
    if (tryb != 0)
        return;
    if (ui->checkBoxOdwrocony->isChecked()) {
        if (!funkcjaKonfiguracjiLinii || !modul || !modul->status())
            return;
        // The tester's own configuration written back with the third value
        // (the loop direction, status byte 3) set to 1.
        const quint8* b = modul->status()->bajty;
        ustawSlot(funkcjaKonfiguracjiLinii,
                  funkcjaKonfiguracjiLinii->daneDomyslne()
                      + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                            .arg(dwieCyfry(b[0]), dwieCyfry(b[1]), dwieCyfry(1), dwieCyfry(b[4]), dwieCyfry(b[5]),
                                 dwieCyfry(b[6]), dwieCyfry(b[7]), dwieCyfry(b[8]), dwieCyfry(b[9]))
                            .arg(dwieCyfry(b[10]), dwieCyfry(b[2])));
    } else {
        przygotujAutokonfiguracje();
    }
}

// 31 23 8 00 sets the elements' standard modes, 31 23 8 01 keeps theirs.
void WidgetAutokonfiguracja::przygotujAutokonfiguracje()
{
    if (funkcjaAutokonfiguracji)
        ustawSlot(funkcjaAutokonfiguracji,
                  funkcjaAutokonfiguracji->daneDomyslne()
                      + (ui->checkBoxPozostawTryby->isChecked() ? QStringLiteral(" 00") : QStringLiteral(" 01")));
}

DaneRamki* WidgetAutokonfiguracja::wyslijRozkazStartu()
{
    if (tryb != 0)
        return nullptr;
    return wyslijFunkcje(ui->checkBoxOdwrocony->isChecked() ? funkcjaKonfiguracjiLinii : funkcjaAutokonfiguracji);
}

// The autoconfiguration that follows a reversal, as prepared at the start.
DaneRamki* WidgetAutokonfiguracja::wyslijAutokonfiguracje()
{
    if (tryb != 0)
        return nullptr;
    return wyslijFunkcje(funkcjaAutokonfiguracji);
}

QString WidgetAutokonfiguracja::opisBleduAutokonfiguracji(int kod)
{
    if (kod > 21)
        return tr("Błąd: ") + tr("NUMER > 21");
    switch (kod) {
    case 0: return tr("Błąd: ") + tr("NO_BLAD_AUTO");
    case 1: return tr("Błąd: ") + tr("Zwarcie linii.");
    case 2: return tr("Błąd: ") + tr("Rozwarcie linii.");
    case 3: return tr("Błąd: ") + tr("BLAD_AUTO_N_WEZEL");
    case 4: return tr("Błąd: ") + tr("BLAD_AUTO_N_GALAZ");
    case 5: return tr("Błąd: ") + tr("BLAD_AUTO_N_PETLA");
    case 6: return tr("Błąd: ") + tr("BLAD_AUTO_127");
    case 7: return tr("Błąd: ") + tr("BLAD_AUTO_NIEZG");
    case 8: return tr("Błąd: ") + tr("BLAD_AUTO_ZAKLOC");
    case 9: return tr("Błąd: ") + tr("BLAD_AUTO_CZAS");
    case 10: return tr("Błąd: ") + tr("BLAD_AUTO_RC");
    case 11: return tr("Błąd: ") + tr("BLAD_AUTO_ALARM");
    case 12: return tr("Błąd: ") + tr("Zwarcie pętli.");
    case 13: return tr("Błąd: ") + tr("Izolator zwarć.");
    case 14: return tr("Błąd: ") + tr("Typ nieznany.");
    case 15: return tr("Błąd: ") + tr("BLAD_AUTO_NO_PETL_PO_TOPOL");
    case 16: return tr("Błąd: ") + tr("BLAD_AUTO_DUBLER");
    case 17: return tr("Błąd: ") + tr("Brak stabilizacji (powtórz po 5 min.)");
    case 18: return tr("Błąd: ") + tr("ZAMIERZONE_PRZERWANIE");
    case 19: return tr("Błąd: ") + tr("BLAD_AUTO_NIE_WYL_IZOLAT");
    case 20: return tr("Błąd: ") + tr("BLAD_AUTO_NIE_PRZYJMUJE_KROTKI");
    default:
        // 21 and negative codes have no text: the number is all there is to show.
        return tr("Błąd: ") + QString::number(kod);
    }
}

void WidgetAutokonfiguracja::ustawSterowanie(bool trwa)
{
    ui->pushButtonWyslij->setEnabled(!trwa);
    ui->radioButtonAuto->setEnabled(!trwa);
    ui->radioButtonRadio->setEnabled(!trwa);
    ui->pushButtonPrzerwij->setEnabled(trwa);
    ui->frameZapisz->setEnabled(!trwa);
}

void WidgetAutokonfiguracja::pokazKomunikat(Komunikat k, int argument)
{
    komunikat = k;
    argumentKomunikatu = argument;
    napiszKomunikat();
}

void WidgetAutokonfiguracja::napiszKomunikat()
{
    QString tekst;
    switch (komunikat) {
    case Komunikat::Formularz:
        // The form's own text, which the form words itself.
        return;
    case Komunikat::Brak: tekst = tr("Brak autokonfiguracji."); break;
    case Komunikat::Trwa: tekst = tr("Trwa autokonfiguracja..."); break;
    case Komunikat::Odbior:
        tekst = tr("Trwa odbiór elementych liniowych.") + tr(" Ilosć: %1").arg(argumentKomunikatu);
        break;
    case Komunikat::Blad: tekst = opisBleduAutokonfiguracji(argumentKomunikatu); break;
    case Komunikat::Pomyslna: tekst = tr("Autokonfiguracja pomyślna."); break;
    case Komunikat::Przerwana: tekst = tr("Autokonfiguracja przerwana."); break;
    case Komunikat::Niepotwierdzona:
        tekst = tr("KVT-8000 nie potwierdził startu.");
        break;
    }
    ui->textEditInfo->setText(tekst);
}

void WidgetAutokonfiguracja::napiszLiczbeElementow()
{
    if (liczbaElementowPokazana >= 0)
        ui->textEditInfo2->setText(tr("Liczba elementów: %1").arg(liczbaElementowPokazana));
}

void WidgetAutokonfiguracja::widokAutokonfiguracji()
{
    ustawSterowanie(false);
    ui->checkBoxOdwrocony->show();
    const int* stanOdczytu = modul->stanOdczytu();
    LiniaDozorowa* lista = modul->listaAutokonfiguracji();
    if (!stanOdczytu)
        return;
    auto bezTabeli = [this] {
        ui->textEditInfo2->hide();
        ui->frame_2->hide();
        ui->widget->show();
    };
    switch (stanOdczytu[0]) {
    case Brak:
        // An aborted or unconfirmed start keeps saying so until the tester
        // reports a run.
        if (komunikat != Komunikat::Przerwana && komunikat != Komunikat::Niepotwierdzona)
            pokazKomunikat(Komunikat::Brak);
        break;
    case Rozpoczeta:
        if (oczekiwanieStartu.czeka()) {
            // The tester acknowledged: the retry and the armed follow-up end.
            startPotwierdzony();
            ustawSterowanie(true);
            bezTabeli();
            pokazKomunikat(Komunikat::Trwa);
        }
        break;
    case Odbior:
        ustawSterowanie(true);
        bezTabeli();
        pokazKomunikat(Komunikat::Odbior, lista ? lista->ostatniNumer() : 0);
        break;
    case Blad:
        bezTabeli();
        pokazKomunikat(Komunikat::Blad, stanOdczytu[2]);
        break;
    case Zakonczona:
        pokazKomunikat(Komunikat::Pomyslna);
        liczbaElementowPokazana = lista ? lista->liczbaElementow() : 0;
        napiszLiczbeElementow();
        ui->tableView->setModel(modelElementow(lista));
        ui->textEditInfo2->show();
        ukladTabeliElementow();
        ui->frame_2->show();
        ui->widget->hide();
        break;
    default:
        break;
    }
}

QStandardItemModel* WidgetAutokonfiguracja::modelElementow(LiniaDozorowa* lista)
{
    const bool zTrybami = ui->radioButtonAuto->isChecked();
    const int wierszy = liczbaWLiscie(lista);
    // A rebuilt table may have lost its modes column: every row's modes are
    // written again.
    trybyPokazane.clear();
    modelTabeli->setColumnCount(zTrybami ? 6 : 5);
    modelTabeli->setRowCount(wierszy);
    naglowkiElementow(zTrybami);
    for (int i = 0; i < wierszy; ++i) {
        const ElementLinii* e = lista->element(i);
        ustawTekst(modelTabeli, i, 0, QStringLiteral("%1").arg(i + 1, 3));
        ustawTekst(modelTabeli, i, 1, e->nrOdg() ? QStringLiteral("%1").arg(e->nrOdg(), 2) : QStringLiteral(" - "));
        ustawIkone(modelTabeli, i, 2, e->numerFabryczny(0), ikonaTypu(e));
        ustawTekst(modelTabeli, i, 3, nazwaTypu(e));
        ustawTekst(modelTabeli, i, 4, numerFabrycznyTekst(e));
        // The mode bytes come from the current line list (pokazTrybyPracy).
        if (zTrybami)
            komorka(modelTabeli, i, 5);
    }
    return modelTabeli;
}

void WidgetAutokonfiguracja::naglowkiElementow(bool zTrybami)
{
    ustawNaglowek(modelTabeli, 0, tr(" Nr"));
    ustawNaglowek(modelTabeli, 1, tr(" O."));
    ustawNaglowek(modelTabeli, 2, QStringLiteral("  "));
    ustawNaglowek(modelTabeli, 3, tr("  Typ  "));
    ustawNaglowek(modelTabeli, 4, tr(" Numer fabryczny"));
    if (zTrybami)
        ustawNaglowek(modelTabeli, 5, tr(" Tryb pracy") + QString(116, QLatin1Char(' ')));
}

void WidgetAutokonfiguracja::pokazTrybyPracy(LiniaDozorowa* lista)
{
    // Formatting every row's mode bytes costs more than all else the
    // refresh does with a long line; the text follows from these bytes alone.
    // Per row: whether the cell was written since the table was built, the
    // type byte and the mode bytes it was written from.
    constexpr int bajtowTrybu = 72;
    constexpr int naWiersz = 2 + bajtowTrybu;
    const int wierszy = liczbaWLiscie(lista);
    if (trybyPokazane.size() != wierszy * naWiersz)
        trybyPokazane = QByteArray(wierszy * naWiersz, '\0');
    for (int i = 0; i < wierszy; ++i) {
        const ElementLinii* e = lista->element(i);
        char* pokazany = trybyPokazane.data() + i * naWiersz;
        const char typ = char(e->numerFabryczny(0));
        if (pokazany[0] && pokazany[1] == typ && std::memcmp(pokazany + 2, e->daneTrybu(), bajtowTrybu) == 0)
            continue;
        pokazany[0] = 1;
        pokazany[1] = typ;
        std::memcpy(pokazany + 2, e->daneTrybu(), bajtowTrybu);
        ustawTekst(modelTabeli, i, 5, tekstTrybow(e));
    }
}

void WidgetAutokonfiguracja::ukladTabeliElementow()
{
    QTableView* t = ui->tableView;
    // The headers in the cells' size: the column widths are counted for it.
    t->horizontalHeader()->setFont(czcionkaKomorki());
    t->horizontalHeader()->show();
    t->verticalHeader()->hide();
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const int szerokosci[] = {38, 25, 25, 80, 120};
    for (int c = 0; c < 5; ++c)
        t->setColumnWidth(c, szerokosci[c]);
    // The modes column's title is padded to the column; a wider font still
    // gets the whole title.
    if (ui->radioButtonAuto->isChecked())
        t->setColumnWidth(5, qMax(550, t->horizontalHeader()->sectionSizeHint(5)));
}

// ---------------------------------------------------------------- slots

void WidgetAutokonfiguracja::on_pushButtonWyslij_clicked()
{
    startZadany = 1;
    if (stan) {
        stan->czyscBuforNadawczy = 1;
        stan->czyscBuforOdbiorczy = 1;
        stan->zadanieOknaZajetosci = 1;
        stan->kodOperacji = rodzajAutokonfiguracji;
        // Until the busy dialog ends.
        stan->ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, true);
        stan->zadanieBlokadyNarzedzi = 1;
    }
    ui->pushButtonWyslij->setEnabled(false);
}

void WidgetAutokonfiguracja::on_radioButtonAuto_clicked(bool)
{
    ui->textEditInfo->show();
    ui->widget->show();
    ui->textEditInfo2->hide();
    ui->frame_2->hide();
    ui->frameZapisz->hide();
    ui->frameRadio->hide();
    ui->pushButtonOdczytaj->hide();
    ui->pushButtonWyczysc->hide();
    ui->pushButtonWyslij->setText(tr("Uruchom"));
    odswiezWidok = 1;
    tryb = 0;
}

void WidgetAutokonfiguracja::on_radioButtonRadio_clicked(bool)
{
    ui->textEditInfo->hide();
    ui->textEditInfo2->hide();
    ui->frame_2->hide();
    ui->widget->hide();
    ui->frameZapisz->hide();
    ui->frameRadio->show();
    ui->pushButtonOdczytaj->show();
    ui->pushButtonWyczysc->show();
    ui->pushButtonWyslij->setText(tr("Zapisz"));
    ui->tableViewCzujkiRad->setModel(modelCzujekRadiowych(modul ? modul->listaRadiowa() : nullptr, 0, true));
    ukladTabeliCzujek();
    znajdzKoncentrator();
    odswiezWidok = 1;
    tryb = 2;
}

void WidgetAutokonfiguracja::on_pushButtonOdczytaj_clicked()
{
    BlokadaSilnika silnik;
    QMutexLocker blokada(&mutex);
    rozpocznijOperacjeRadiowa(1);
    przebudujTabeleCzujek(0, true);
    budujOdczytNumeruRadiowego(1);
    biezacaPozycja = 1;
    wyslijOdczytNumeruRadiowego();
    znajdzKoncentrator();
}

void WidgetAutokonfiguracja::on_pushButtonWyczysc_clicked()
{
    BlokadaSilnika silnik;
    QMutexLocker blokada(&mutex);
    rozpocznijOperacjeRadiowa(3);
    przebudujTabeleCzujek(0, true);
    budujZapisNumeruRadiowego(1, true);
    biezacaPozycja = 1;
    wyslijZapisNumeruRadiowego();
    znajdzKoncentrator();
}

void WidgetAutokonfiguracja::on_tableWidgetNrFabryczny_cellChanged(int, int)
{
    znajdzKoncentrator();
}

void WidgetAutokonfiguracja::on_tableViewCzujkiRad_clicked(const QModelIndex& index)
{
    if (operacjaRadiowa != 0 || index.column() != 3 || !modul)
        return;
    LiniaDozorowa* lista = modul->listaRadiowa();
    if (!lista || index.row() < 0 || index.row() >= liczbaPozycji)
        return;
    {
        BlokadaSilnika silnik;
        lista->element(index.row())->ustawNumerFabrycznyTekst(QStringLiteral("00 00 0Y 00 00 00"));
    }
    wierszeUzytkownika &= ~(1u << index.row());
    // Nothing is sent: the cleared slot reaches the concentrator with the next write.
    przebudujTabeleCzujek(0, false);
}

void WidgetAutokonfiguracja::on_pushButtonPrzerwij_clicked()
{
    BlokadaSilnika silnik;
    QMutexLocker blokada(&mutex);
    if (tryb == 0) {
        zakonczStart();
        pokazKomunikat(Komunikat::Brak);
        if (modul && modul->stanOdczytu())
            modul->stanOdczytu()[0] = Brak;
        ui->pushButtonWyslij->setEnabled(true);
    } else if (tryb == 2) {
        przerwijOperacjeRadiowa();
        znajdzKoncentrator();
    }
    ustawSterowanie(false);
}

void WidgetAutokonfiguracja::on_pushButton_2_clicked()
{
    if (stan)
        stan->pokazKonfiguracjeElementow = 0;
}

// ---------------------------------------------------------------- radio detector slots

void WidgetAutokonfiguracja::krokRadiowy()
{
    LiniaDozorowa* odczyt = modul->listaRadiowaOdczyt();
    LiniaDozorowa* lista = modul->listaRadiowa();
    if (operacjaRadiowa == 0) {
        // Rows the user typed keep their text. An answer pending now is not
        // ours: it stays for the radio-range window, whose read may have
        // asked for it.
        przebudujTabeleCzujek(0, false);
    } else if (odczyt && lista) {
        const quint32 p = odczyt->odebranyNumer();
        // The slot awaited did not answer in this refresh: its wait goes on,
        // the very command goes out again (a write replaced by a read would
        // take the slot's old number for the user's), and the last wait run
        // out ends the operation with the slots from it on unconfirmed.
        auto bezOdpowiedzi = [&] {
            potwierdzenieRadiowe.pilnuj(
                [&] {
                    ustawSlot(funkcjaRozkazuRadiowego, rozkazRadiowy);
                    wyslijFunkcje(funkcjaRozkazuRadiowego);
                },
                [&] { zakonczOperacjeRadiowa(biezacaPozycja); });
        };
        if (p == 0) {
            bezOdpowiedzi();
        } else if (p > quint32(liczbaPozycji)) {
            // No slot of the concentrator: dropped, and counted as no
            // answer. Left pending it would hold the operation for ever,
            // with no repeat and no end.
            odczyt->ustawOdebranyNumer(0);
            bezOdpowiedzi();
        } else if (odczyt->odebranyRozkaz() != rozkazOperacji() || int(p) > biezacaPozycja) {
            // Not this operation's answer: the radio-range window's read of
            // a slot, or an answer for a slot this operation has not reached.
            // Either carries what the slot held before the operation got
            // there; taken, it would put the slot's old number in a row the
            // user is writing, and the write would send it as the user's. It
            // counts as no answer and stays for the window that asked.
            bezOdpowiedzi();
        } else {
            const int pozycja = int(p);
            const ElementLinii* odebrany = odczyt->element(pozycja - 1);
            ElementLinii* wpis = lista->element(pozycja - 1);
            for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
                wpis->ustawNumerFabryczny(i, odebrany->numerFabryczny(i));
            const quint32 bit = 1u << (pozycja - 1);
            // The row now shows what the concentrator holds.
            wierszeUzytkownika &= ~bit;
            // The concentrator answers with the number the slot holds: a
            // write took only when that is the number sent.
            if (zapisywanePozycje & bit) {
                if (odebrany->porownajNumer(oczekiwaneNumery[pozycja - 1]))
                    niepotwierdzonePozycje &= ~bit;
                else
                    niepotwierdzonePozycje |= bit;
            }
            // Only the answer for the slot awaited moves the operation on. A
            // late answer, or one to a command sent again, names a slot
            // already done: moving on from it would send the next command
            // twice, and every one after it.
            if (pozycja == biezacaPozycja) {
                potwierdzenieRadiowe.potwierdzono();
                if (pozycja == liczbaPozycji) {
                    zakonczOperacjeRadiowa(0);
                } else {
                    biezacaPozycja = pozycja + 1;
                    wyslijRozkazPozycji(pozycja + 1);
                }
            } else {
                // The slot awaited is still unanswered.
                bezOdpowiedzi();
            }
            przebudujTabeleCzujek(pozycja, false);
            pokazBrakPotwierdzenia();
            odczyt->ustawOdebranyNumer(0);
        }
    }
    znajdzKoncentrator();
}

quint8 WidgetAutokonfiguracja::rozkazOperacji() const
{
    return operacjaRadiowa == 1 ? LiniaDozorowa::odczytSlotu : LiniaDozorowa::zapisSlotu;
}

void WidgetAutokonfiguracja::rozpocznijOperacjeRadiowa(int operacja)
{
    operacjaRadiowa = operacja;
    operacjaPrzerwana = false;
    niepotwierdzonePozycje = 0;
    zapisywanePozycje = 0;
    pokazBrakPotwierdzenia();
    // Nothing of this operation's can have been answered yet: an answer of
    // its kind still pending (one that came after an earlier operation was
    // aborted) would pass for the first slot's.
    LiniaDozorowa* odczyt = modul ? modul->listaRadiowaOdczyt() : nullptr;
    if (odczyt && odczyt->odebranyNumer() != 0 && odczyt->odebranyRozkaz() == rozkazOperacji())
        odczyt->ustawOdebranyNumer(0);
}

void WidgetAutokonfiguracja::zakonczOperacjeRadiowa(int odPozycji)
{
    // The slots from `odPozycji` on were not confirmed (0: all were).
    if (odPozycji >= 1) {
        for (int p = odPozycji; p <= liczbaPozycji; ++p)
            niepotwierdzonePozycje |= 1u << (p - 1);
    }
    if (operacjaRadiowa == 2 && stan)
        stan->potwierdzenieOperacji =
            niepotwierdzonePozycje ? StanProgramu::Niepotwierdzona : StanProgramu::Potwierdzona;
    operacjaZakonczona = operacjaRadiowa;
    operacjaRadiowa = 0;
    biezacaPozycja = 0;
    potwierdzenieRadiowe.anuluj();
    przebudujTabeleCzujek(0, false);
    pokazBrakPotwierdzenia();
}

void WidgetAutokonfiguracja::przerwijOperacjeRadiowa()
{
    if (LiniaDozorowa* odczyt = modul ? modul->listaRadiowaOdczyt() : nullptr)
        odczyt->ustawOdebranyNumer(0);
    if (operacjaRadiowa != 0) {
        // The slots not reached show what the list held before: marked,
        // not taken for the concentrator's.
        operacjaPrzerwana = true;
        zakonczOperacjeRadiowa(biezacaPozycja);
    }
    operacjaRadiowa = 0;
    biezacaPozycja = 0;
}

void WidgetAutokonfiguracja::pokazBrakPotwierdzenia()
{
    QString tekst;
    if (niepotwierdzonePozycje) {
        QStringList pozycje;
        for (int p = 1; p <= liczbaPozycji; ++p) {
            if (niepotwierdzonePozycje & (1u << (p - 1)))
                pozycje << QString::number(p);
        }
        const QString lista = pozycje.join(QStringLiteral(", "));
        const bool przerwana = operacjaRadiowa == 0 && operacjaPrzerwana;
        switch (operacjaRadiowa ? operacjaRadiowa : operacjaZakonczona) {
        case 1:
            tekst = przerwana ? tr("Odczyt przerwany. Nie odczytano pozycji: %1.").arg(lista)
                              : tr("Nie odczytano pozycji: %1.").arg(lista);
            break;
        case 3:
            tekst = przerwana ? tr("Czyszczenie przerwane. Nie wyczyszczono pozycji: %1.").arg(lista)
                              : tr("Nie wyczyszczono pozycji: %1.").arg(lista);
            break;
        default:
            tekst = przerwana ? tr("Zapis przerwany. Nie zapisano pozycji: %1.").arg(lista)
                              : tr("Nie zapisano pozycji: %1.").arg(lista);
            break;
        }
    }
    if (ui->labelRadio->text() != tekst)
        ui->labelRadio->setText(tekst);
    ui->labelRadio->setVisible(!tekst.isEmpty());
}

void WidgetAutokonfiguracja::wyslijRozkazPozycji(int pozycja)
{
    switch (operacjaRadiowa) {
    case 1:
        budujOdczytNumeruRadiowego(pozycja);
        wyslijOdczytNumeruRadiowego();
        break;
    case 2:
        budujZapisNumeruRadiowego(pozycja, false);
        wyslijZapisNumeruRadiowego();
        break;
    case 3:
        budujZapisNumeruRadiowego(pozycja, true);
        wyslijZapisNumeruRadiowego();
        break;
    default:
        break;
    }
}

void WidgetAutokonfiguracja::przebudujTabeleCzujek(int biezacy, bool edycja)
{
    ui->tableViewCzujkiRad->setModel(modelCzujekRadiowych(modul ? modul->listaRadiowa() : nullptr, biezacy, edycja));
    ukladTabeliCzujek();
}

// The radio list's sixteen numbers, byte by byte.
QByteArray WidgetAutokonfiguracja::numeryListyCzujek() const
{
    QByteArray numery;
    LiniaDozorowa* lista = modul ? modul->listaRadiowa() : nullptr;
    if (!lista)
        return numery;
    numery.reserve(liczbaPozycji * ElementLinii::dlugoscNumeru);
    for (int r = 0; r < liczbaPozycji; ++r) {
        const ElementLinii* e = lista->element(r);
        for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
            numery.append(char(e->numerFabryczny(i)));
    }
    return numery;
}

bool WidgetAutokonfiguracja::listaCzujekZmieniona() const
{
    return numeryListyCzujek() != listaCzujekPokazana;
}

QStandardItemModel* WidgetAutokonfiguracja::modelCzujekRadiowych(LiniaDozorowa* lista, int biezacy, bool edycja)
{
    // The window's own changes, not the user's typing.
    const QScopedValueRollback<bool> wlasnaZmiana(zmianaTabeliCzujek, true);
    // Every row shows the list again. In place, not by emptying the model:
    // emptied, the view would lose the column widths the user set.
    if (edycja)
        wierszeUzytkownika = 0;
    if (lista) {
        if (modul && lista == modul->listaRadiowa())
            listaCzujekPokazana = numeryListyCzujek();
        static const QIcon usun(QStringLiteral(":/exit/grafika/dgray-cross_20_15.png"));
        const QBrush wyrozniony(Qt::lightGray);
        const QBrush zwykly(QColor(QStringLiteral("#f0f0f0")));
        const QBrush niepotwierdzony(kolorNiepotwierdzonej);
        for (int r = 0; r < liczbaPozycji; ++r) {
            const ElementLinii* e = lista->element(r);
            // A row the user typed, or one a write has not reached yet,
            // keeps the user's number: the list may meanwhile hold another
            // window's reading of the slot.
            if (!(wierszeUzytkownika & (1u << r)) || !modelCzujek->item(r, 0)) {
                ustawTekst(modelCzujek, r, 0, numerFabrycznyTekst(e));
                ustawIkone(modelCzujek, r, 1, e->numerFabryczny(0), ikonaTypu(e));
                ustawTekst(modelCzujek, r, 2, nazwaTypu(e));
            }
            ustawIkone(modelCzujek, r, 3, 0, usun);
            const QBrush& tlo = (niepotwierdzonePozycje & (1u << r)) ? niepotwierdzony
                                : r == biezacy - 1                     ? wyrozniony
                                                                       : zwykly;
            for (int c = 0; c < 4; ++c)
                ustawTlo(modelCzujek, r, c, tlo);
        }
    }
    ustawNaglowek(modelCzujek, 0, tr(" Numer fabryczny"));
    ustawNaglowek(modelCzujek, 1, QStringLiteral("  "));
    ustawNaglowek(modelCzujek, 2, tr("  Typ  "));
    ustawNaglowek(modelCzujek, 3, QStringLiteral("  "));
    return modelCzujek;
}

void WidgetAutokonfiguracja::czytajTabeleCzujek()
{
    LiniaDozorowa* lista = modul ? modul->listaRadiowa() : nullptr;
    if (!lista)
        return;
    for (int r = 0; r < liczbaPozycji; ++r) {
        const QStandardItem* item = modelCzujek->item(r, 0);
        const QString tekst = item ? item->text() : QString();
        quint8 numer[ElementLinii::dlugoscNumeru] = {};
        if (parsujNumerFabryczny(tekst, numer) >= 1 && (numer[0] & ~0x20) == typCzujkiRadiowej) {
            BlokadaSilnika silnik;
            lista->element(r)->ustawNumerFabrycznyTekst(tekst);
        }
    }
    // A row that was not taken shows the list's value again, and that is what
    // the write sends for it.
    przebudujTabeleCzujek(0, true);
    // Every row is being written now: each keeps its number until the
    // concentrator answers for its slot.
    wierszeUzytkownika = (1u << liczbaPozycji) - 1;
}

void WidgetAutokonfiguracja::wierszCzujkiZmieniony(QStandardItem* item)
{
    if (!zmianaTabeliCzujek && item && item->column() == 0 && item->row() >= 0 && item->row() < liczbaPozycji)
        wierszeUzytkownika |= 1u << item->row();
}

QString WidgetAutokonfiguracja::tekstPolaNumeru() const
{
    const QTableWidgetItem* item = ui->tableWidgetNrFabryczny->item(0, 0);
    return item ? item->text() : QString();
}

void WidgetAutokonfiguracja::znajdzKoncentrator()
{
    // The block is worked out first and set once: this runs on every update
    // of an operation, and an unchanged block must not repaint.
    int numerKrotki = 0;
    QString typ = QStringLiteral("  - ");
    // The empty block shows no type icon.
    QIcon ikona;
    int kodIkony = -1;
    bool tabela = false;
    bool operacje = false;
    bool przerwij = ui->pushButtonPrzerwij->isEnabled();
    bool znaleziony = false;

    const QString tekst = tekstPolaNumeru();
    quint8 numer[ElementLinii::dlugoscNumeru] = {};
    LiniaDozorowa* linia = modul ? modul->listaLinii() : nullptr;
    if (parsujNumerFabryczny(tekst, numer) == ElementLinii::dlugoscNumeru && numer[0] == typKoncentratora && linia) {
        // With two matching elements the later one stays shown.
        for (int k = 1; k <= liczbaWLiscie(linia); ++k) {
            const ElementLinii* e = linia->element(k - 1);
            if (!e->porownajNumerTekst(tekst))
                continue;
            znaleziony = true;
            tabela = true;
            numerKrotki = k;
            typ = nazwaTypu(e);
            ikona = ikonaTypu(e);
            kodIkony = e->numerFabryczny(0);
            operacje = operacjaRadiowa == 0;
            przerwij = operacjaRadiowa != 0;
        }
    }
    ui->tableViewNrKrotTyp->setModel(pokazDaneKoncentratora(numerKrotki, typ, ikona, kodIkony));
    ui->tableViewCzujkiRad->setEnabled(tabela);
    ui->pushButtonOdczytaj->setEnabled(operacje);
    ui->pushButtonWyczysc->setEnabled(operacje);
    ui->pushButtonWyslij->setEnabled(operacje);
    ui->pushButtonPrzerwij->setEnabled(przerwij);
    // A radio operation runs in this mode only: switched away from, it would
    // stop where it is, with no repeat and no end. So the mode stays until
    // the operation ends, as it does while a start runs.
    if (tryb == 2) {
        ui->radioButtonAuto->setEnabled(operacjaRadiowa == 0);
        ui->radioButtonRadio->setEnabled(operacjaRadiowa == 0);
    }
    // Whatever does not name a RAV-7001 of the current line is wiped, so no
    // command can name a wrong concentrator. The cell's signal runs this
    // lookup again; the zero text is type 0 and written unchanged, which
    // raises no further signal.
    if (!znaleziony) {
        if (QTableWidgetItem* item = ui->tableWidgetNrFabryczny->item(0, 0))
            item->setText(QStringLiteral(" 00 00 00 00 00 00"));
        else
            ui->tableWidgetNrFabryczny->setItem(0, 0, new QTableWidgetItem(QStringLiteral(" 00 00 00 00 00 00")));
    }
    ukladTabeliKoncentratora();
}

QStandardItemModel* WidgetAutokonfiguracja::pokazDaneKoncentratora(int numerKrotki, const QString& typ,
                                                                    const QIcon& ikona, int kodIkony)
{
    if (modelKoncentratora->rowCount() != 2 || modelKoncentratora->columnCount() != 2) {
        modelKoncentratora->clear();
        modelKoncentratora->setRowCount(2);
        modelKoncentratora->setColumnCount(2);
    }
    ustawTekst(modelKoncentratora, 0, 0, QStringLiteral("%1").arg(numerKrotki, 3));
    komorka(modelKoncentratora, 0, 1);
    ustawTekst(modelKoncentratora, 1, 0, typ);
    ustawIkone(modelKoncentratora, 1, 1, kodIkony, ikona);
    return modelKoncentratora;
}

QStandardItemModel* WidgetAutokonfiguracja::budujOpisy()
{
    modelOpisow->clear();
    napiszOpisy();
    return modelOpisow;
}

// In place, so that a language change keeps the table's layout.
void WidgetAutokonfiguracja::napiszOpisy()
{
    const QString opisy[] = {tr("Numer fabryczny:"), tr("Numer krótki:"), tr("Typ elementu:")};
    for (int r = 0; r < 3; ++r)
        ustawTekst(modelOpisow, r, 0, opisy[r]);
}

void WidgetAutokonfiguracja::budujZapisNumeruRadiowego(int pozycja, bool zeruj)
{
    QString numer = QStringLiteral(" 00 00 00 00 00 00");
    if (!zeruj) {
        const QStandardItem* item = modelCzujek->item(pozycja - 1, 0);
        numer = normalizujNumerFabryczny(item ? item->text() : QString());
    }
    rozkazRadiowy = QStringLiteral("31 40 C0 ") + normalizujNumerFabryczny(tekstPolaNumeru())
                    + QStringLiteral(" B6 %1 ").arg(tekstPozycji(pozycja)) + numer;
    funkcjaRozkazuRadiowego = funkcjaZapisuCzujki;
    ustawSlot(funkcjaZapisuCzujki, rozkazRadiowy);
    // The number as it goes out, bytes 11 to 16 of the command: the
    // concentrator's answer must carry it back.
    DaneRamki dane;
    dane.ustawDane(rozkazRadiowy);
    if (pozycja >= 1 && pozycja <= liczbaPozycji && dane.dlugosc() >= 11 + ElementLinii::dlugoscNumeru) {
        std::memcpy(oczekiwaneNumery[pozycja - 1], dane.bajty() + 11, ElementLinii::dlugoscNumeru);
        zapisywanePozycje |= 1u << (pozycja - 1);
    }
}

// A slot's command the engine dropped unwritten goes again without using up
// an attempt: the engine counts the writes of the frame data.
void WidgetAutokonfiguracja::wyslijZapisNumeruRadiowego()
{
    potwierdzenieRadiowe.wyslano(wyslijFunkcje(funkcjaZapisuCzujki));
}

void WidgetAutokonfiguracja::budujOdczytNumeruRadiowego(int pozycja)
{
    rozkazRadiowy = QStringLiteral("31 40 C0 ") + normalizujNumerFabryczny(tekstPolaNumeru())
                    + QStringLiteral(" B7 %1").arg(tekstPozycji(pozycja));
    funkcjaRozkazuRadiowego = funkcjaOdczytuCzujki;
    ustawSlot(funkcjaOdczytuCzujki, rozkazRadiowy);
}

void WidgetAutokonfiguracja::wyslijOdczytNumeruRadiowego()
{
    potwierdzenieRadiowe.wyslano(wyslijFunkcje(funkcjaOdczytuCzujki));
}

// ---------------------------------------------------------------- view set-ups

void WidgetAutokonfiguracja::ukladTabeliOpisow()
{
    QTableView* t = ui->tableViewElement;
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setColumnWidth(0, 140);
    for (int r = 0; r < 3; ++r)
        t->setRowHeight(r, 25);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WidgetAutokonfiguracja::ukladPolaNumeru()
{
    QTableWidget* t = ui->tableWidgetNrFabryczny;
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setColumnWidth(0, qMax(100, szerokoscNumeru(t->font())));
    t->setRowHeight(0, 20);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WidgetAutokonfiguracja::ukladTabeliKoncentratora()
{
    QTableView* t = ui->tableViewNrKrotTyp;
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setColumnWidth(0, 80);
    t->setColumnWidth(1, 25);
    t->setRowHeight(0, 25);
    t->setRowHeight(1, 25);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WidgetAutokonfiguracja::ukladTabeliCzujek()
{
    QTableView* t = ui->tableViewCzujkiRad;
    // Once, when the table first has its columns: the model is never
    // emptied, so they stay, and from then on their widths are the user's.
    // Laid out again on every refresh, a widened column would snap back.
    if (ukladCzujekUstawiony || !t->model() || t->model()->columnCount() < 4)
        return;
    ukladCzujekUstawiony = true;
    t->horizontalHeader()->setFont(czcionkaKomorki());
    t->verticalHeader()->setFont(czcionkaKomorki());
    t->horizontalHeader()->show();
    t->verticalHeader()->show();
    // The number column is counted for the designer's font; a wider system
    // font would cut the number, which is what the user reads and types.
    const int szerokosci[] = {qMax(110, szerokoscNumeru(czcionkaKomorki())), 25, 80, 25};
    for (int c = 0; c < 4; ++c)
        t->setColumnWidth(c, szerokosci[c]);
    t->setDragDropOverwriteMode(true);
    t->setDefaultDropAction(Qt::CopyAction);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
