#include "line/widgettestyaku.h"

#include "ui_widgettestyaku.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "app/wlaczonenalinii.h"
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
    // Only the words: the table keeps its rows and the test goes on where it
    // was, with the command it awaits and the row it stands on.
    ustawNaglowki();
    pokazKomunikat();
}

void WidgetTestyAku::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    stan = s;
    if (m != modul) {
        // The objects of the module before belong to it and may be gone:
        // what was awaited from it is dropped.
        potwierdzenie.anuluj();
        modul = m;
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
    // Closing the panel (its own button or the Okna menu) stops the test:
    // the sounders it switched on are not left sounding behind a hidden panel.
    // A sounder a round gave up on before is no work of a hidden panel: it
    // stays named until the user acts on it.
    const bool widoczny = s && s->pokazTestSygnalizatorow;
    if (panelWidoczny && !widoczny && (testUruchomiony || maDoWylaczenia(false)) && !stopTrwa())
        zatrzymaj(false);
    panelWidoczny = widoczny;
    krokZatrzymania();
    // Read on every update: the event is the module's, and one read takes it.
    if (!m->zmianaListyAku())
        return;
    ustawNaglowki();
    const int* odczyt = m->stanOdczytu();
    LiniaDozorowa* lista = m->listaAutokonfiguracji();
    if (!odczyt || odczyt[0] != autokonfiguracjaZakonczona || !lista)
        return;
    ui->tableView->setModel(zbudujTabele(lista));
    ustawWidokTabeli();
    ui->frame_2->show();
    wyroznionyWiersz = -1;
    biezacyWiersz = 0;
    numerBiezacy.clear();
    // The sounders that may sound are known by their numbers, not by their
    // rows: a switch-off round under way goes on over the new table, and
    // the next round reaches a sounder that left it. What the selection
    // was doing ends; its sounder stays on the record.
    if (krok != WylaczPrzyStopie && krok != CzekajNaWylaczeniePrzyStopie && krok != Koniec) {
        potwierdzenie.anuluj();
        krok = Bezczynny;
    }
    pomalujWiersze();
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
        stan->ustawBezOdpytywania(StanProgramu::TestSygnalizatorow, true);
    zadajCzyszczenia();
    licznikCzasu = oknoObserwacji;
    // What takes the need ends it: the machine runs from here, also before
    // a table was built (a Stop after a restart, with a sounder still named).
    if (!zegar.isActive())
        zegar.start();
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

// --- Sounders that may sound ---------------------------------------------

void WidgetTestyAku::ustawWlaczone(WlaczoneNaLinii* w)
{
    QMutexLocker blokada(&mutex);
    wlaczone = w;
}

bool WidgetTestyAku::maDoWylaczenia(bool zgloszoneTez) const
{
    if (!wlaczone)
        return false;
    const auto& wpisy = wlaczone->wpisy();
    return std::any_of(wpisy.begin(), wpisy.end(), [zgloszoneTez](const WlaczoneNaLinii::Wpis& w) {
        return w.okno == WlaczoneNaLinii::Okno::TestSygnalizatorow
            && (zgloszoneTez || w.stan != WlaczoneNaLinii::Stan::Niepotwierdzony);
    });
}

bool WidgetTestyAku::stopTrwa() const
{
    return krok == WylaczPrzyStopie || krok == CzekajNaWylaczeniePrzyStopie;
}

void WidgetTestyAku::czekajNa(const QString& numer)
{
    oczekiwanie = Oczekiwanie();
    oczekiwanie.numer = numer;
    oczekiwanie.tekst = tekstBiezacy;
    std::copy(std::begin(bajtyBiezace), std::end(bajtyBiezace), oczekiwanie.bajty);
    // An attempt the engine dropped unwritten (it awaited another reply)
    // goes again without counting: five attempts are five frames sent.
    potwierdzenie.wyslano(rozkazy[podkodWlacz] ? rozkazy[podkodWlacz]->daneRamki() : nullptr);
}

void WidgetTestyAku::wlaczOczekiwany(bool ponowienie)
{
    // On the record from the moment the command may reach it; a repetition
    // too. A switch-off since (the user's, in the element test window)
    // stands: nothing more goes out, and nothing more is awaited.
    if (ponowienie && wlaczone
        && !wlaczone->ponowWlaczenie(WlaczoneNaLinii::Okno::TestSygnalizatorow, oczekiwanie.numer, oczekiwanie.tekst,
                                     oczekiwanie.bajty)) {
        potwierdzenie.anuluj();
        return;
    }
    wyslijDoNumeru(podkodWlacz, oczekiwanie.numer);
    if (!ponowienie && wlaczone)
        wlaczone->wlaczonoSygnalizator(WlaczoneNaLinii::Okno::TestSygnalizatorow, oczekiwanie.numer,
                                       oczekiwanie.tekst, oczekiwanie.bajty);
}

// Only the sounder's own report, counted after the switch-on went out and
// past the answers it still owed for earlier sends, can confirm: a record
// that still shows an old state, another element at the same row, or a late
// answer to an earlier switch-off would otherwise pass for the answer.
bool WidgetTestyAku::potwierdzone() const
{
    quint8 stan1 = 0;
    return potwierdzenie.czeka() && wlaczone && wlaczone->swiezyStan(oczekiwanie.bajty, &stan1)
        && ElementLinii::sygnalizuje(stan1);
}

// A sounder that now sounds as asked has passed what it failed before.
void WidgetTestyAku::potwierdzony(const QString& numer)
{
    const int i = nieWlaczone.indexOf(numer);
    if (i >= 0) {
        nieWlaczone.removeAt(i);
        tekstyNieWlaczonych.removeAt(i);
    }
    const int w = wierszNumeru(numer);
    if (w >= 0)
        pomalujWiersz(w);
    pokazKomunikat();
}

// It may sound all the same: it stays on the record, and the next round
// switches it off first.
void WidgetTestyAku::niepotwierdzony(const QString& numer)
{
    if (!nieWlaczone.contains(numer)) {
        nieWlaczone << numer;
        tekstyNieWlaczonych << tekstBiezacy;
    }
    const int wiersz = wierszNumeru(numer);
    if (wiersz >= 0)
        pomalujWiersz(wiersz);
    pokazKomunikat();
}

void WidgetTestyAku::pokazWlaczone()
{
    if (!wlaczone || wlaczone->zmiany() == zmianyPokazane)
        return;
    zmianyPokazane = wlaczone->zmiany();
    QStringList teraz;
    for (const WlaczoneNaLinii::Wpis& w : wlaczone->wpisy()) {
        if (w.okno == WlaczoneNaLinii::Okno::TestSygnalizatorow && w.zgloszony)
            teraz << w.numer;
    }
    if (teraz == zgloszone)
        return;
    zgloszone = teraz;
    pomalujWiersze();
    pokazKomunikat();
}

QStringList WidgetTestyAku::linieKomunikatu() const
{
    // The lines wrap in the narrow panel, the numbers do not.
    auto numer = [](QString t) { return t.replace(QLatin1Char(' '), QChar::Nbsp); };
    QStringList linie;
    QStringList nazwane;
    if (wlaczone) {
        for (const WlaczoneNaLinii::Wpis& w : wlaczone->wpisy()) {
            if (w.okno != WlaczoneNaLinii::Okno::TestSygnalizatorow || !w.zgloszony)
                continue;
            linie << WlaczoneNaLinii::linia(w.rodzaj, numer(w.tekst));
            nazwane << w.numer;
        }
    }
    for (int i = 0; i < nieWlaczone.size(); ++i) {
        if (!nazwane.contains(nieWlaczone.at(i)))
            linie << tr("Sygnalizator %1 nie potwierdził włączenia.").arg(numer(tekstyNieWlaczonych.at(i)));
    }
    return linie;
}

// Built again on a language switch: the lines name the sounders and what
// they did not confirm in the language shown.
void WidgetTestyAku::pokazKomunikat()
{
    QLabel* l = ui->labelKomunikat;
    const QStringList linie = linieKomunikatu();
    if (linie.isEmpty()) {
        l->clear();
        l->hide();
        return;
    }
    l->setText(linie.join(QLatin1Char('\n')));
    l->show();
}

void WidgetTestyAku::wybierz(int wiersz)
{
    numerBiezacy = normalizujNumerFabryczny(numerWiersza(wiersz));
    const QStandardItem* typ = model->item(wiersz, kolumnaTypu);
    typBiezacy = typ ? typ->text() : QString();
    std::fill(std::begin(bajtyBiezace), std::end(bajtyBiezace), quint8(0));
    parsujNumerFabryczny(numerWiersza(wiersz), bajtyBiezace);
    // Named as the tables write it, whatever form the command carries.
    const ElementLinii* e = nullptr;
    if (LiniaDozorowa* lista = modul ? modul->listaAutokonfiguracji() : nullptr)
        e = wiersz < liczbaWierszy ? lista->element(wiersz) : nullptr;
    tekstBiezacy = e ? numerFabrycznyTekst(e).trimmed() : numerWiersza(wiersz).trimmed();
    // Every sounder that may sound goes quiet first, the one selected too.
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
    bool niepotwierdzony = false;
    if (!nieWlaczone.isEmpty() || !zgloszone.isEmpty()) {
        const QString numer = normalizujNumerFabryczny(numerWiersza(wiersz));
        niepotwierdzony = nieWlaczone.contains(numer) || zgloszone.contains(numer);
    }
    if (niepotwierdzony)
        kolor = wybrany ? kolorNiepotwierdzonegoWybranego : kolorNiepotwierdzonego;
    const QBrush tlo(kolor, Qt::SolidPattern);
    for (int k = 0; k < liczbaKolumn; ++k) {
        if (komorki[wiersz][k]->background() != tlo)
            komorki[wiersz][k]->setBackground(tlo);
    }
}

void WidgetTestyAku::pomalujWiersze()
{
    for (int i = 0; i < liczbaWierszy; ++i)
        pomalujWiersz(i);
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
        const bool sygnal = e->mozeSygnalizowac();
        ustawIkoneStanu(i, 7, sygnal ? 1 : 0);
        sygnalizacja[i] = sygnal ? 1 : 0;
    }
}

// --- Slots ----------------------------------------------------------------

void WidgetTestyAku::on_pushButtonStart_clicked()
{
    QMutexLocker blokada(&mutex);
    if (testUruchomiony) {
        // The user's Stop tries again what a round gave up on too.
        zatrzymaj(true);
        return;
    }
    // The link is about to go: a new test would switch a sounder on behind it.
    if (wlaczone && wlaczone->zamykanie())
        return;
    // A new test: the switch-ons the last one did not see confirmed are its
    // own findings. A sounder that may still sound stays named until it is
    // seen quiet; the first selection switches it off.
    nieWlaczone.clear();
    tekstyNieWlaczonych.clear();
    pokazKomunikat();
    pomalujWiersze();
    przejdzDoElementu(true, true);
    testUruchomiony = 1;
    ui->pushButtonStart->setText(tr("Stop"));
    ui->pushButtonNatepny->show();
    ui->pushButtonPoprzedni->show();
}

void WidgetTestyAku::zatrzymaj(bool zgloszoneTez)
{
    testUruchomiony = 0;
    ui->pushButtonStart->setText(tr("Start"));
    ui->pushButtonNatepny->hide();
    ui->pushButtonPoprzedni->hide();
    ui->tableView->setModel(wyczyscWyroznienie(modul ? modul->listaAutokonfiguracji() : nullptr));
    potwierdzenie.anuluj();
    zatrzymanieZgloszonych = zgloszoneTez;
    if (!maDoWylaczenia(zgloszoneTez)) {
        // Nothing may sound: status polling comes back at once, also before
        // the table (and with it the step machine) exists.
        if (stan)
            stan->ustawBezOdpytywania(StanProgramu::TestSygnalizatorow, false);
        licznikCzasu = 0;
        krok = Bezczynny;
        return;
    }
    // Every sounder that may sound is switched off once this clear is
    // served: the " D2" must not be wiped by it.
    rozpocznijWybor();
    krok = WylaczPrzyStopie;
}

// What a round gave up on before is the main window's to try, when the
// program ends: nothing running here, nothing is held.
void WidgetTestyAku::zatrzymajPrzedWyjsciem()
{
    QMutexLocker blokada(&mutex);
    if (testUruchomiony || (maDoWylaczenia(false) && !stopTrwa()))
        zatrzymaj(false);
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
    // The panel goes with the next refresh, and with it the test (see
    // odswiezZModulu): the menu entry closes it the same way.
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
    krokMaszyny();
}

void WidgetTestyAku::krokMaszyny()
{
    if (LiniaDozorowa* linia = modul ? modul->listaLinii() : nullptr)
        odswiezStany(linia);
    pokazWlaczone();
    // The watch window counts only once the sounder has confirmed.
    if ((krok == Bezczynny || krok == ZapytajOStan || krok == ObserwujStan || krok == Koniec
         || krok == SwiecCzerwona)
        && licznikCzasu > 0)
        --licznikCzasu;
    ui->pushButtonPoprzedni->setEnabled(licznikCzasu == 0);
    ui->pushButtonNatepny->setEnabled(licznikCzasu == 0);

    if (krokZatrzymania() || !pierscienieWyczyszczone())
        return;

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
        if (wlaczone) {
            wlaczone->wylaczOkna(WlaczoneNaLinii::Okno::TestSygnalizatorow, false);
            // The user chose this one: a switch-off a round gave up on is
            // tried again before it sounds anew.
            wlaczone->ponowZgloszony(WlaczoneNaLinii::Okno::TestSygnalizatorow, bajtyBiezace);
        }
        krok = CzekajNaWylaczenie;
        break;
    case CzekajNaWylaczenie:
        // The round is the record's: each sounder confirmed, or told of
        // and left on the record, and the round goes on. Then the selected
        // one sounds.
        if (wlaczone && wlaczone->rundaOkna(WlaczoneNaLinii::Okno::TestSygnalizatorow))
            break;
        pokazWlaczone();
        krok = WlaczBiezacy;
        break;
    case WlaczBiezacy:
        if (numerBiezacy.isEmpty() || (wlaczone && wlaczone->zamykanie())) {
            krok = Bezczynny;
            break;
        }
        // The red indicator of the indicator group is first commanded this
        // many ticks after the sounder confirms.
        licznikPowtorzen = powtorzenie;
        czekajNa(numerBiezacy);
        wlaczOczekiwany(false);
        krok = CzekajNaWlaczenie;
        break;
    case CzekajNaWlaczenie: {
        const QString numer = oczekiwanie.numer;
        if (potwierdzone()) {
            potwierdzenie.potwierdzono();
            potwierdzony(numer);
            const int typ = typWiersza(biezacyWiersz);
            krok = (typ < 0 || czyGrupaWskaznika(typ)) ? SwiecCzerwona : ZapytajOStan;
            break;
        }
        // The user moves on to the next sounder; it may still sound, so the
        // next selection or Stop switches it off first.
        const bool czeka = potwierdzenie.pilnuj([&] { wlaczOczekiwany(true); },
                                                [&] {
                                                    niepotwierdzony(numer);
                                                    licznikCzasu = 0;
                                                    krok = Bezczynny;
                                                });
        // Switched off meanwhile in the other window: the user's word holds.
        if (!czeka && krok == CzekajNaWlaczenie) {
            licznikCzasu = 0;
            krok = Bezczynny;
        }
        break;
    }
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

bool WidgetTestyAku::krokZatrzymania()
{
    switch (krok) {
    case WylaczPrzyStopie:
        // The round flags its " D2" only once the Stop's ring clear is
        // served: flagged before, it would be wiped with the transmit ring.
        if (wlaczone)
            wlaczone->wylaczOkna(WlaczoneNaLinii::Okno::TestSygnalizatorow, zatrzymanieZgloszonych);
        krok = CzekajNaWylaczeniePrzyStopie;
        [[fallthrough]];
    case CzekajNaWylaczeniePrzyStopie:
        // The round is the record's: each sounder confirmed, or told of and
        // left on the record, and the round goes on.
        if (wlaczone && wlaczone->rundaOkna(WlaczoneNaLinii::Okno::TestSygnalizatorow))
            return true;
        pokazWlaczone();
        krok = Koniec;
        [[fallthrough]];
    case Koniec:
        licznikCzasu = 0;
        if (!testUruchomiony && stan)
            stan->ustawBezOdpytywania(StanProgramu::TestSygnalizatorow, false);
        krok = Bezczynny;
        return true;
    default:
        return false;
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
