#include "line/widgettestyaku.h"

#include "ui_widgettestyaku.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "line/dialogdodajfunkcje.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"

#include <QHeaderView>
#include <QMutexLocker>
#include <QStandardItemModel>

#include <algorithm>
#include <iterator>

namespace {

constexpr int typTestera = 69;
constexpr int rodzajRozkazuDoLinii = 13;
constexpr int autokonfiguracjaZakonczona = 4;

// Sub-commands of the line-element command, the parameter of the tester's
// kind-13 object that carries each.
constexpr int podkodStatus = 0;
constexpr int podkodCzerwona = 2;
constexpr int podkodWlacz = 10;
constexpr int podkodWylacz = 11;

// 200 ms ticks: the 10 s watch of a sounder, and the ticks between two
// sends of an unanswered status request (six waiting ticks plus the sending one).
constexpr int oknoObserwacji = 50;
constexpr int powtorzenie = 5;

// Status byte 1: bit 7 acoustic signalling, bit 5 alarm; either counts as sounding.
constexpr quint8 bitSygnalizacji = 0x80;
constexpr quint8 bityAlarmu = 0xA0;

// States of the step machine.
enum Krok : int {
    Bezczynny = 0,
    WylaczPoprzedni = 1,
    WlaczBiezacy = 2,
    ZapytajOStan = 3,
    ObserwujStan = 4,
    Koniec = 5,
    SwiecCzerwona = 6,
    WylaczPrzyStopie = 7,
    CzekajNaWylaczenie = 11,
    CzekajNaWlaczenie = 10,
    CzekajNaWylaczeniePrzyStopie = 12,
};

// Elements with acoustic signalling.
bool czySygnalizator(int typ)
{
    return typ == 18 || typ == 24 || typ == 56 || (typ >= 80 && typ <= 88);
}

// The sounders that show their confirmation with the red indicator; the
// others (81 to 88) report a hardware fault in status byte 2.
bool czyGrupaWskaznika(int typ)
{
    return typ == 18 || typ == 24 || typ == 56 || typ == 80;
}

QString sufiks(int podkod)
{
    switch (podkod) {
    case podkodStatus: return QStringLiteral(" 80");
    case podkodCzerwona: return QStringLiteral(" 82");
    case podkodWlacz: return QStringLiteral(" D1");
    case podkodWylacz: return QStringLiteral(" D2");
    default: return QString();
    }
}

const QColor kolorWyroznienia(192, 192, 192);
const QColor kolorTla(0xf0, 0xf0, 0xf0);
// A sounder that did not confirm a switch-on or switch-off.
const QColor kolorNiepotwierdzonego(0xff, 0xc8, 0xc8);
const QColor kolorNiepotwierdzonegoWybranego(0xe6, 0x9a, 0x9a);

} // namespace

WidgetTestyAku::WidgetTestyAku(QWidget* parent)
    : QWidget(parent)
    , model(new QStandardItemModel(0, 0))
    , ui(new Ui::WidgetTestyAku)
{
    ui->setupUi(this);
    ui->tableView->setModel(model);
    ui->pushButtonNatepny->hide();
    ui->pushButtonPoprzedni->hide();
    ui->labelKomunikat->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    ui->labelKomunikat->hide();
    zegar.setInterval(200);
    connect(&zegar, &QTimer::timeout, this, &WidgetTestyAku::onTimerTick);
}

WidgetTestyAku::~WidgetTestyAku()
{
    zegar.stop();
    // The model owns the cells it holds.
    delete model;
    delete ui;
}

void WidgetTestyAku::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ui->label->setText(tr("TEST SYGNALIZATORÓW"));
    ui->pushButtonZamknij->setText(QString());
    // The button names what its next press does: a running test is stopped.
    ui->pushButtonStart->setText(testUruchomiony ? tr("Stop") : tr("Start"));
    ui->pushButtonPoprzedni->setText(tr("Poprzedni"));
    ui->pushButtonNatepny->setText(tr("Następny"));
    pokazKomunikat();
    zmianaJezyka = 1;
}

void WidgetTestyAku::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    stan = s;
    if (m != modul) {
        modul = m;
        // The objects of the module before belong to it and may be gone.
        std::fill(std::begin(rozkazy), std::end(rozkazy), nullptr);
        if (m && m->typ() == typTestera) {
            for (int i = 0; i < m->liczbaFunkcji(); ++i) {
                Funkcja* f = m->funkcja(i);
                const int p = f->parametr();
                if (f->rodzaj() == rodzajRozkazuDoLinii
                    && (p == podkodStatus || p == podkodCzerwona || p == podkodWlacz || p == podkodWylacz))
                    rozkazy[p] = f;
            }
        }
    }
    if (!m)
        return;
    // Read on every update: the event is the module's, and one read takes it.
    const bool zmianaListy = m->zmianaListyAku();
    if (!zmianaListy && !zmianaJezyka)
        return;
    zmianaJezyka = 0;
    ustawNaglowki();
    const int* odczyt = m->stanOdczytu();
    LiniaDozorowa* lista = m->listaAutokonfiguracji();
    if (!odczyt || odczyt[0] != autokonfiguracjaZakonczona || !lista)
        return;
    const int krokPrzed = krok;
    ui->tableView->setModel(zbudujTabele(lista));
    ustawWidokTabeli();
    ui->frame_2->show();
    wyroznionyWiersz = -1;
    krok = Bezczynny;
    biezacyWiersz = 0;
    numerBiezacy.clear();
    potwierdzenie.anuluj();
    // The sounder switched on last may still sound, also across a language
    // switch or a new list: the next selection or Stop must still reach it,
    // so its row is looked up by its number in the new table. A sounder that
    // is no longer on the list cannot be watched for its switch-off.
    poprzedniWiersz = wierszNumeru(numerPoprzedni);
    if (poprzedniWiersz < 0) {
        poprzedniWiersz = 0;
        numerPoprzedni.clear();
    }
    for (int i = 0; i < liczbaWierszy; ++i)
        pomalujWiersz(i);
    // A Stop under way goes on: without it the tester would stay out of
    // status polling with no test running.
    if (!testUruchomiony && krokPrzed != Bezczynny)
        krok = numerPoprzedni.isEmpty() || krokPrzed == Koniec ? Koniec : WylaczPrzyStopie;
    zegar.start();
}

// --- Commands -------------------------------------------------------------

void WidgetTestyAku::budujRozkaz(int podkod, const QString& numer)
{
    if (podkod < 0 || podkod >= int(std::size(rozkazy)) || !rozkazy[podkod])
        return;
    BlokadaSilnika blokada;
    rozkazy[podkod]->ustawDaneSlotu(QStringLiteral("31 40 C0 ") + numer + sufiks(podkod), 0);
}

void WidgetTestyAku::wyslijRozkaz(int podkod)
{
    if (podkod < 0 || podkod >= int(std::size(rozkazy)) || !rozkazy[podkod])
        return;
    BlokadaSilnika blokada;
    Funkcja* f = rozkazy[podkod];
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    f->daneRamki()->ustawDoWyslania(true);
}

void WidgetTestyAku::wyslijDoNumeru(int podkod, const QString& numer)
{
    budujRozkaz(podkod, numer);
    wyslijRozkaz(podkod);
}

// --- Selection ------------------------------------------------------------

QString WidgetTestyAku::numerWiersza(int wiersz) const
{
    const QStandardItem* k = model->item(wiersz, kolumnaNumeru);
    return k ? k->text() : QString();
}

int WidgetTestyAku::typWiersza(int wiersz) const
{
    quint8 numer[ElementLinii::dlugoscNumeru] = {};
    if (parsujNumerFabryczny(numerWiersza(wiersz), numer) == 0)
        return -1;
    return numer[0];
}

// The start handshake of a selection: the tester leaves status polling, and
// both rings are emptied, so nothing queued before reaches the line between
// the sounder commands. The step machine waits for the main window's
// acknowledgement of the clear.
void WidgetTestyAku::rozpocznijWybor()
{
    if (stan)
        stan->trybAutomatyczny = 10;
    zadajCzyszczenia();
    licznikCzasu = oknoObserwacji;
}

// The acknowledgement may still stand from an earlier clear: it is withdrawn
// here, so that the machine waits for this clear. A command flagged before the
// transmit ring is emptied would be wiped with it.
void WidgetTestyAku::zadajCzyszczenia()
{
    if (!stan)
        return;
    stan->czyscBuforOdbiorczy = 1;
    stan->czyscBuforNadawczy = 1;
    stan->potwierdzenieCzyszczenia = 0;
}

// Each ring is cleared by its own timer and each clear raises the
// acknowledgement: only with both requests served is the transmit ring empty.
bool WidgetTestyAku::pierscienieWyczyszczone() const
{
    return stan && stan->potwierdzenieCzyszczenia && !stan->czyscBuforNadawczy && !stan->czyscBuforOdbiorczy;
}

int WidgetTestyAku::wierszNumeru(const QString& numer) const
{
    if (numer.isEmpty())
        return -1;
    for (int w = 0; w < model->rowCount(); ++w) {
        if (normalizujNumerFabryczny(numerWiersza(w)) == numer)
            return w;
    }
    return -1;
}

// The program's record of the row's element is made to say the opposite of
// what the command about to go out asks for, so that only the element's own
// report can confirm it. Otherwise a sounder whose switch-on answer was lost
// stays quiet in the record, and its switch-off would count as done before
// it ever reached the line.
void WidgetTestyAku::zalozSygnalizacje(int wiersz, bool wlaczona)
{
    if (wiersz < 0 || wiersz >= maksWierszy)
        return;
    sygnalizacja[wiersz] = wlaczona ? 1 : 0;
    LiniaDozorowa* linia = modul ? modul->listaLinii() : nullptr;
    if (!linia || wiersz >= linia->liczbaElementow() || wiersz >= liczbaWierszy)
        return;
    BlokadaSilnika blokada;
    ElementLinii* e = linia->element(wiersz);
    e->ustawStan1(wlaczona ? quint8(e->stan1() | bitSygnalizacji) : quint8(e->stan1() & ~bityAlarmu));
}

// A sounder that now sounds as asked has passed whatever it failed before; one
// that is now quiet has only answered the doubt about its switch-off: a
// switch-on it never confirmed stays marked.
void WidgetTestyAku::potwierdzony(const QString& numer, bool wlaczenie)
{
    potwierdzenie.potwierdzono();
    const auto znak = niepotwierdzone.constFind(numer);
    if (znak != niepotwierdzone.constEnd() && (wlaczenie || !znak.value())) {
        niepotwierdzone.remove(numer);
        const int w = wierszNumeru(numer);
        if (w >= 0)
            pomalujWiersz(w);
    }
    if (numerKomunikatu == numer && (wlaczenie || komunikat == Komunikat::NieWylaczony)) {
        komunikat = Komunikat::Brak;
        pokazKomunikat();
    }
}

void WidgetTestyAku::niepotwierdzony(int wiersz, const QString& numer, bool wlaczenie)
{
    // A switch-on never confirmed is not forgotten over a switch-off never confirmed.
    if (!niepotwierdzone.value(numer, false))
        niepotwierdzone.insert(numer, wlaczenie);
    if (wiersz >= 0 && wiersz < liczbaWierszy)
        pomalujWiersz(wiersz);
    komunikat = wlaczenie ? Komunikat::NieWlaczony : Komunikat::NieWylaczony;
    numerKomunikatu = numer;
    // Named as the tables write it, whatever form the command carries.
    const ElementLinii* e = nullptr;
    if (LiniaDozorowa* lista = modul ? modul->listaAutokonfiguracji() : nullptr)
        e = wiersz >= 0 && wiersz < liczbaWierszy ? lista->element(wiersz) : nullptr;
    tekstNumeruKomunikatu = e ? numerFabrycznyTekst(e).trimmed() : numer;
    pokazKomunikat();
}

// Built again on a language switch: the line names the sounder and what it
// did not confirm in the language shown.
void WidgetTestyAku::pokazKomunikat()
{
    QLabel* l = ui->labelKomunikat;
    // The line wraps in the narrow panel, the number does not.
    const QString numer = QString(tekstNumeruKomunikatu).replace(QLatin1Char(' '), QChar::Nbsp);
    switch (komunikat) {
    case Komunikat::Brak:
        l->clear();
        l->hide();
        return;
    case Komunikat::NieWlaczony:
        l->setText(tr("Sygnalizator %1 nie potwierdził włączenia.").arg(numer));
        break;
    case Komunikat::NieWylaczony:
        l->setText(tr("Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.").arg(numer));
        break;
    }
    l->show();
}

void WidgetTestyAku::wybierz(int wiersz)
{
    numerBiezacy = normalizujNumerFabryczny(numerWiersza(wiersz));
    const QStandardItem* typ = model->item(wiersz, kolumnaTypu);
    typBiezacy = typ ? typ->text() : QString();
    krok = WylaczPoprzedni;
    potwierdzenie.anuluj();
    biezacyWiersz = wiersz;
    LiniaDozorowa* lista = modul ? modul->listaAutokonfiguracji() : nullptr;
    ui->tableView->setModel(wyroznijWiersz(lista, wiersz));
}

int WidgetTestyAku::przejdzDoElementu(bool naprzod, bool bezZmiany)
{
    for (int proba = 0; proba < model->rowCount(); ++proba) {
        const int ostatni = model->rowCount() - 1;
        if (!bezZmiany) {
            if (naprzod)
                biezacyWiersz = biezacyWiersz >= ostatni ? 0 : biezacyWiersz + 1;
            else
                biezacyWiersz = biezacyWiersz <= 0 ? ostatni : biezacyWiersz - 1;
        }
        const int typ = typWiersza(biezacyWiersz);
        // An unparsable row is tried again as it is: with bezZmiany still
        // set the search stays on it, which is how Start behaves on such a row.
        if (typ < 0)
            continue;
        if (czySygnalizator(typ)) {
            rozpocznijWybor();
            wybierz(biezacyWiersz);
            return biezacyWiersz;
        }
        bezZmiany = false;
    }
    return 0;
}

int WidgetTestyAku::wybierzWiersz(int wiersz)
{
    // Without a running test a click selects nothing, so it leaves the
    // tester's mode alone: nothing would bring status polling back.
    if (!testUruchomiony)
        return 0;
    rozpocznijWybor();
    if (!czySygnalizator(typWiersza(wiersz)))
        return 0;
    wybierz(wiersz);
    return wiersz;
}

// --- Table ----------------------------------------------------------------

void WidgetTestyAku::ustawNaglowki()
{
    const QStringList naglowki{tr(" Nr"), tr(" O."), tr("  "), tr("  Typ  "), tr(" Numer fabryczny"),
                               tr("U "), tr("US"), tr("A ")};
    // On a model without columns yet this sets nothing: the headers come
    // with the first table.
    for (int k = 0; k < naglowki.size(); ++k)
        model->setHeaderData(k, Qt::Horizontal, naglowki.at(k), Qt::EditRole);
}

QStandardItemModel* WidgetTestyAku::zbudujTabele(LiniaDozorowa* lista)
{
    QFont czcionka;
    czcionka.setPixelSize(11);
    model->clear();
    model->setColumnCount(liczbaKolumn);
    ustawNaglowki();
    liczbaWierszy = 0;
    for (int n = 0; n < lista->liczbaElementow(); ++n) {
        const ElementLinii* e = lista->element(n);
        // The count is a byte from the tester; the table holds 250 entries.
        if (!e || n >= maksWierszy)
            break;
        ++liczbaWierszy;
        QStandardItem** w = komorki[n];
        for (int k = 0; k < liczbaKolumn; ++k) {
            w[k] = new QStandardItem;
            w[k]->setFont(czcionka);
            w[k]->setEditable(false);
        }
        w[0]->setText(QStringLiteral("%1").arg(n + 1, 3));
        w[1]->setText(e->nrOdg() == 0 ? QStringLiteral(" - ") : QStringLiteral("%1").arg(e->nrOdg(), 2));
        w[2]->setIcon(ikonaTypu(e));
        w[3]->setText(nazwaTypu(e));
        w[4]->setText(numerFabrycznyTekst(e));
        for (int k = 0; k < 3; ++k) {
            w[pierwszaKolumnaStanu + k]->setIcon(ikonaStanuLinii(0));
            kodyStanu[n][k] = 0;
        }
        for (int k = 0; k < liczbaKolumn; ++k)
            model->setItem(n, k, w[k]);
    }
    return model;
}

void WidgetTestyAku::ustawWidokTabeli()
{
    QTableView* v = ui->tableView;
    v->horizontalHeader()->show();
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->verticalHeader()->hide();
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The narrow state columns are narrower than a header section may be by
    // default, and the header's own font would not fit them: both are made
    // to match the cells. One line per row, so the list stays compact.
    QFont czcionka = v->horizontalHeader()->font();
    czcionka.setPixelSize(11);
    v->horizontalHeader()->setFont(czcionka);
    v->horizontalHeader()->setMinimumSectionSize(16);
    v->verticalHeader()->setDefaultSectionSize(20);
    v->setWordWrap(false);
    // The factory number needs a few pixels more than 110 under the Linux
    // fonts, taken from the row number, which never has more than three digits.
    const int szerokosci[liczbaKolumn] = {34, 25, 25, 80, 114, 22, 22, 22};
    for (int k = 0; k < liczbaKolumn; ++k)
        v->setColumnWidth(k, szerokosci[k]);
}

void WidgetTestyAku::ustawIkoneStanu(int wiersz, int kolumna, quint8 kod)
{
    quint8& byl = kodyStanu[wiersz][kolumna - pierwszaKolumnaStanu];
    if (byl == kod)
        return;
    byl = kod;
    komorki[wiersz][kolumna]->setIcon(ikonaStanuLinii(kod));
}

void WidgetTestyAku::pomalujWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= liczbaWierszy)
        return;
    const bool wybrany = wiersz == wyroznionyWiersz;
    QColor kolor = wybrany ? kolorWyroznienia : kolorTla;
    if (!niepotwierdzone.isEmpty() && niepotwierdzone.contains(normalizujNumerFabryczny(numerWiersza(wiersz))))
        kolor = wybrany ? kolorNiepotwierdzonegoWybranego : kolorNiepotwierdzonego;
    const QBrush tlo(kolor, Qt::SolidPattern);
    for (int k = 0; k < liczbaKolumn; ++k) {
        if (komorki[wiersz][k]->background() != tlo)
            komorki[wiersz][k]->setBackground(tlo);
    }
}

QStandardItemModel* WidgetTestyAku::wyroznijWiersz(LiniaDozorowa* lista, int wiersz)
{
    if (!lista)
        return model;
    wyroznionyWiersz = wiersz;
    const int n = qMin(int(lista->liczbaElementow()), liczbaWierszy);
    for (int i = 0; i < n; ++i) {
        pomalujWiersz(i);
        for (int k = pierwszaKolumnaStanu; k < liczbaKolumn; ++k)
            ustawIkoneStanu(i, k, 0);
    }
    return model;
}

QStandardItemModel* WidgetTestyAku::wyczyscWyroznienie(LiniaDozorowa* lista)
{
    return wyroznijWiersz(lista, -1);
}

void WidgetTestyAku::odswiezStany(LiniaDozorowa* lista)
{
    const int n = qMin(int(lista->liczbaElementow()), liczbaWierszy);
    for (int i = 0; i < n; ++i) {
        const ElementLinii* e = lista->element(i);
        if (!e)
            break;
        ustawIkoneStanu(i, 5, e->czyUszkodzenie() ? 2 : 0);
        if (e->stan2() & 0x80) {
            // A text that does not parse keeps the row's last icon and flag.
            const int typ = typWiersza(i);
            if (typ >= 0) {
                const bool sprzetowe = czySygnalizator(typ);
                ustawIkoneStanu(i, 6, sprzetowe ? 3 : 0);
                uszkodzenie[i] = sprzetowe ? 1 : 0;
            }
        } else {
            ustawIkoneStanu(i, 6, 0);
            uszkodzenie[i] = 0;
        }
        const bool sygnal = (e->stan1() & 0xA0) != 0;
        ustawIkoneStanu(i, 7, sygnal ? 1 : 0);
        sygnalizacja[i] = sygnal ? 1 : 0;
    }
}

// --- Slots ----------------------------------------------------------------

void WidgetTestyAku::on_pushButtonStart_clicked()
{
    QMutexLocker blokada(&mutex);
    if (!testUruchomiony) {
        // A new test: what the last one left unconfirmed is told again if it
        // still is.
        niepotwierdzone.clear();
        komunikat = Komunikat::Brak;
        pokazKomunikat();
        for (int i = 0; i < liczbaWierszy; ++i)
            pomalujWiersz(i);
        przejdzDoElementu(true, true);
        testUruchomiony = 1;
        ui->pushButtonStart->setText(tr("Stop"));
        ui->pushButtonNatepny->show();
        ui->pushButtonPoprzedni->show();
        return;
    }
    testUruchomiony = 0;
    ui->pushButtonStart->setText(tr("Start"));
    ui->pushButtonNatepny->hide();
    ui->pushButtonPoprzedni->hide();
    ui->tableView->setModel(wyczyscWyroznienie(modul ? modul->listaAutokonfiguracji() : nullptr));
    potwierdzenie.anuluj();
    if (numerPoprzedni.isEmpty()) {
        // Nothing was switched on: status polling comes back at once, also
        // before the table (and with it the step machine) exists.
        if (stan)
            stan->trybAutomatyczny = 9;
        licznikCzasu = 0;
        krok = Bezczynny;
        return;
    }
    // The last sounder switched on is switched off once this clear is
    // served: the " D2" must not be wiped by it.
    rozpocznijWybor();
    krok = WylaczPrzyStopie;
}

void WidgetTestyAku::on_pushButtonPoprzedni_clicked()
{
    QMutexLocker blokada(&mutex);
    przejdzDoElementu(false, false);
}

void WidgetTestyAku::on_pushButtonNatepny_clicked()
{
    QMutexLocker blokada(&mutex);
    przejdzDoElementu(true, false);
}

void WidgetTestyAku::on_tableView_clicked(const QModelIndex& indeks)
{
    QMutexLocker blokada(&mutex);
    wybierzWiersz(indeks.row());
}

void WidgetTestyAku::on_pushButtonZamknij_clicked()
{
    // Only the panel goes; a running test goes on.
    if (stan)
        stan->pokazTestSygnalizatorow = 0;
}

void WidgetTestyAku::funkcjaDodana()
{
    bladPokazany = 0;
}

void WidgetTestyAku::onTimerTick()
{
    QMutexLocker blokada(&mutex);
    if (LiniaDozorowa* linia = modul ? modul->listaLinii() : nullptr)
        odswiezStany(linia);
    // The watch window counts only once the sounder has confirmed.
    if ((krok == Bezczynny || krok == ZapytajOStan || krok == ObserwujStan || krok == Koniec
         || krok == SwiecCzerwona)
        && licznikCzasu > 0)
        --licznikCzasu;
    ui->pushButtonPoprzedni->setEnabled(licznikCzasu == 0);
    ui->pushButtonNatepny->setEnabled(licznikCzasu == 0);

    if (!pierscienieWyczyszczone())
        return;

    // The flags of the two rows, by row; the arrays cover every row a table can have.
    auto S = [this](int wiersz) -> quint8& { return sygnalizacja[qBound(0, wiersz, maksWierszy - 1)]; };
    auto U = [this](int wiersz) -> quint8& { return uszkodzenie[qBound(0, wiersz, maksWierszy - 1)]; };
    // An unanswered status request goes out again once the counter has run down.
    auto ponow = [this](int krokWysylania) {
        const int v = licznikPowtorzen;
        licznikPowtorzen = v - 1;
        if (v == 0)
            krok = krokWysylania;
    };

    switch (krok) {
    case WylaczPoprzedni:
    case WylaczPrzyStopie: {
        const bool przyStopie = krok == WylaczPrzyStopie;
        if (!numerPoprzedni.isEmpty()) {
            zalozSygnalizacje(poprzedniWiersz, true);
            wyslijDoNumeru(podkodWylacz, numerPoprzedni);
            potwierdzenie.wyslano();
        }
        krok = przyStopie ? CzekajNaWylaczeniePrzyStopie : CzekajNaWylaczenie;
        break;
    }
    case CzekajNaWylaczenie:
    case CzekajNaWylaczeniePrzyStopie: {
        const int dalej = krok == CzekajNaWylaczenie ? WlaczBiezacy : Koniec;
        // With nothing switched on there is nothing to wait for, whatever
        // the row in poprzedniWiersz shows (an element in alarm would hold
        // the machine for good).
        if (numerPoprzedni.isEmpty()) {
            krok = dalej;
            break;
        }
        if (!S(poprzedniWiersz)) {
            potwierdzony(numerPoprzedni, false);
            krok = dalej;
            break;
        }
        switch (potwierdzenie.takt()) {
        case PotwierdzenieRozkazu::Krok::Powtorz:
            wyslijDoNumeru(podkodWylacz, numerPoprzedni);
            break;
        case PotwierdzenieRozkazu::Krok::Niepotwierdzony:
            // Told, and the test goes on: holding here would keep the next
            // sounder silent and the tester out of status polling.
            niepotwierdzony(poprzedniWiersz, numerPoprzedni, false);
            krok = dalej;
            break;
        case PotwierdzenieRozkazu::Krok::Nic:
            break;
        }
        break;
    }
    case WlaczBiezacy:
        if (numerBiezacy.isEmpty()) {
            krok = Bezczynny;
            break;
        }
        poprzedniWiersz = biezacyWiersz;
        numerPoprzedni = numerBiezacy;
        // The red indicator of the indicator group is first commanded this
        // many ticks after the sounder confirms.
        licznikPowtorzen = powtorzenie;
        zalozSygnalizacje(biezacyWiersz, false);
        wyslijDoNumeru(podkodWlacz, numerBiezacy);
        potwierdzenie.wyslano();
        krok = CzekajNaWlaczenie;
        break;
    case CzekajNaWlaczenie:
        if (S(biezacyWiersz)) {
            potwierdzony(numerBiezacy, true);
            const int typ = typWiersza(biezacyWiersz);
            krok = (typ < 0 || czyGrupaWskaznika(typ)) ? SwiecCzerwona : ZapytajOStan;
            break;
        }
        switch (potwierdzenie.takt()) {
        case PotwierdzenieRozkazu::Krok::Powtorz:
            wyslijDoNumeru(podkodWlacz, numerBiezacy);
            break;
        case PotwierdzenieRozkazu::Krok::Niepotwierdzony:
            // The user moves on to the next sounder; it may still sound, so
            // the next selection or Stop switches it off first.
            niepotwierdzony(biezacyWiersz, numerBiezacy, true);
            licznikCzasu = 0;
            krok = Bezczynny;
            break;
        case PotwierdzenieRozkazu::Krok::Nic:
            break;
        }
        break;
    case ZapytajOStan:
        if (!numerBiezacy.isEmpty()) {
            U(biezacyWiersz) = 0;
            licznikPowtorzen = powtorzenie;
            wyslijDoNumeru(podkodStatus, numerBiezacy);
        }
        krok = ObserwujStan;
        break;
    case ObserwujStan:
        if (U(biezacyWiersz)) {
            krok = Koniec;
            if (licznikCzasu > 0) {
                if (!bladPokazany) {
                    pokazBladSygnalizatora();
                    bladPokazany = 1;
                }
                licznikCzasu = 0;
            }
        } else if (licznikCzasu == 0) {
            krok = Koniec;
        } else {
            ponow(ZapytajOStan);
        }
        break;
    case Koniec:
        licznikCzasu = 0;
        if (!testUruchomiony)
            stan->trybAutomatyczny = 9;
        krok = Bezczynny;
        break;
    case SwiecCzerwona:
        licznikCzasu = 0;
        if (licznikPowtorzen == 0) {
            licznikPowtorzen = powtorzenie;
            wyslijDoNumeru(podkodCzerwona, numerBiezacy);
        } else {
            --licznikPowtorzen;
        }
        break;
    default:
        break;
    }
}

void WidgetTestyAku::pokazBladSygnalizatora()
{
    auto* okno = new DialogDodajFunkcje(this);
    connect(okno, &QDialog::accepted, this, &WidgetTestyAku::funkcjaDodana);
    const int sekundy = (oknoObserwacji - licznikCzasu) / 5;
    // The number as the tables write it; numerBiezacy is the command's form,
    // with the production code in hexadecimal.
    LiniaDozorowa* lista = modul ? modul->listaAutokonfiguracji() : nullptr;
    const ElementLinii* e = lista && biezacyWiersz < liczbaWierszy ? lista->element(biezacyWiersz) : nullptr;
    // The narrow pop-up wraps the line: the number and its label stay
    // together, with no break inside them, since a number split over two
    // lines reads as two numbers.
    const QString etykieta = tr("   Nr.fabryczny: ");
    int odstep = 0;
    while (odstep < etykieta.size() && etykieta.at(odstep) == QLatin1Char(' '))
        ++odstep;
    const QString numer = etykieta.left(odstep)
        + QString(etykieta.mid(odstep) + (e ? numerFabrycznyTekst(e) : numerBiezacy))
              .replace(QLatin1Char(' '), QChar::Nbsp);
    okno->ustawTekst(tr("Element: ") + typBiezacy + numer + tr("  (t:")
                     + QStringLiteral("%1").arg(sekundy, 2, 10, QLatin1Char(' ')) + tr("s)"));
    // Shown, not exec()'d: the tick that opens it holds the window's mutex.
    okno->show();
}
