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
// sends of an unanswered command (six waiting ticks plus the sending one).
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
    // Also while a test runs: the button says "Start" until the next press,
    // which then stops the test.
    ui->pushButtonStart->setText(tr("Start"));
    ui->pushButtonPoprzedni->setText(tr("Poprzedni"));
    ui->pushButtonNatepny->setText(tr("Następny"));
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
    ui->tableView->setModel(zbudujTabele(lista));
    ustawWidokTabeli();
    ui->frame_2->show();
    krok = Bezczynny;
    biezacyWiersz = 0;
    numerBiezacy.clear();
    numerPoprzedni.clear();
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
    if (stan) {
        stan->czyscBuforOdbiorczy = 1;
        stan->trybAutomatyczny = 10;
        stan->czyscBuforNadawczy = 1;
    }
    licznikCzasu = oknoObserwacji;
}

void WidgetTestyAku::wybierz(int wiersz)
{
    numerBiezacy = normalizujNumerFabryczny(numerWiersza(wiersz));
    const QStandardItem* typ = model->item(wiersz, kolumnaTypu);
    typBiezacy = typ ? typ->text() : QString();
    krok = WylaczPoprzedni;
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
    // Also when nothing is selected after all: the tester then stays out of
    // status polling until a test ends or another window asks for it.
    rozpocznijWybor();
    if (!testUruchomiony)
        return 0;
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

QStandardItemModel* WidgetTestyAku::wyroznijWiersz(LiniaDozorowa* lista, int wiersz)
{
    if (!lista)
        return model;
    const int n = qMin(int(lista->liczbaElementow()), liczbaWierszy);
    for (int i = 0; i < n; ++i) {
        const QBrush tlo(i == wiersz ? kolorWyroznienia : kolorTla, Qt::SolidPattern);
        for (int k = 0; k < liczbaKolumn; ++k) {
            if (komorki[i][k]->background() != tlo)
                komorki[i][k]->setBackground(tlo);
        }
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
        przejdzDoElementu(true, true);
        testUruchomiony = 1;
        ui->pushButtonStart->setText(tr("Stop"));
        ui->pushButtonNatepny->show();
        ui->pushButtonPoprzedni->show();
        return;
    }
    if (stan) {
        stan->trybAutomatyczny = 10;
        stan->czyscBuforOdbiorczy = 1;
        stan->czyscBuforNadawczy = 1;
    }
    licznikCzasu = oknoObserwacji;
    testUruchomiony = 0;
    ui->pushButtonStart->setText(tr("Start"));
    ui->pushButtonNatepny->hide();
    ui->pushButtonPoprzedni->hide();
    ui->tableView->setModel(wyczyscWyroznienie(modul ? modul->listaAutokonfiguracji() : nullptr));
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

void WidgetTestyAku::on_dodFunkcje_accepted()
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

    if (!stan || !stan->potwierdzenieCzyszczenia)
        return;

    // The flags of the two rows, by row; the arrays cover every row a table can have.
    auto S = [this](int wiersz) -> quint8& { return sygnalizacja[qBound(0, wiersz, maksWierszy - 1)]; };
    auto U = [this](int wiersz) -> quint8& { return uszkodzenie[qBound(0, wiersz, maksWierszy - 1)]; };
    // An unanswered command goes out again once the counter has run down.
    auto ponow = [this](int krokWysylania) {
        const int v = licznikPowtorzen;
        licznikPowtorzen = v - 1;
        if (v == 0)
            krok = krokWysylania;
    };

    switch (krok) {
    case WylaczPoprzedni:
    case WylaczPrzyStopie:
        if (!numerPoprzedni.isEmpty()) {
            S(poprzedniWiersz) = 1;
            licznikPowtorzen = powtorzenie;
            wyslijDoNumeru(podkodWylacz, numerPoprzedni);
        }
        krok = krok == WylaczPoprzedni ? CzekajNaWylaczenie : CzekajNaWylaczeniePrzyStopie;
        break;
    case CzekajNaWylaczenie:
        if (S(poprzedniWiersz))
            ponow(WylaczPoprzedni);
        else
            krok = WlaczBiezacy;
        break;
    case CzekajNaWylaczeniePrzyStopie:
        if (S(poprzedniWiersz))
            ponow(WylaczPrzyStopie);
        else
            krok = Koniec;
        break;
    case WlaczBiezacy:
        if (!numerBiezacy.isEmpty()) {
            S(biezacyWiersz) = 0;
            poprzedniWiersz = biezacyWiersz;
            licznikPowtorzen = powtorzenie;
            numerPoprzedni = numerBiezacy;
            wyslijDoNumeru(podkodWlacz, numerBiezacy);
        }
        krok = CzekajNaWlaczenie;
        break;
    case CzekajNaWlaczenie:
        if (S(biezacyWiersz)) {
            const int typ = typWiersza(biezacyWiersz);
            krok = (typ < 0 || czyGrupaWskaznika(typ)) ? SwiecCzerwona : ZapytajOStan;
        } else {
            ponow(WlaczBiezacy);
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
    connect(okno, &QDialog::accepted, this, &WidgetTestyAku::on_dodFunkcje_accepted);
    const int sekundy = (oknoObserwacji - licznikCzasu) / 5;
    okno->ustawTekst(tr("Element: ") + typBiezacy + tr("   Nr.fabryczny: ") + numerBiezacy + tr("  (t:")
                     + QStringLiteral("%1").arg(sekundy, 2, 10, QLatin1Char(' ')) + tr("s)"));
    // Shown, not exec()'d: the tick that opens it holds the window's mutex.
    okno->show();
}
