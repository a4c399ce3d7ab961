#include "element/widgettestyelementu.h"

#include "ui_widgettestyelementu.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "app/wlaczonenalinii.h"
#include "element/dialogtestwyjsc.h"
#include "element/dialogtrybpracy.h"
#include "element/opisstanu.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/szerokoscstron.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QHeaderView>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int rodzajRozkazuDoLinii = 13;
constexpr int rodzajDeklaracji = 17;
// StanProgramu counts 50 ms ticks without any frame up to 101.
constexpr int taktyUtratyLacza = 101;
// 52 updates of 100 ms: the sequencer goes on by itself after that long
// without a line frame (its wait for the answer to its own command is as
// long).
constexpr int cykleBezOdpowiedzi = 51;
constexpr int wierszeStanu = 17;
constexpr int bajtyKanalu = 9;
// The default mode bytes of a declaration begin with four empty channel
// records.
constexpr int kanalyDomyslne = 4;

const QString numerPusty = QStringLiteral(" 00 00 00 00 00 00");

enum Strona {
    StronaStanu = 0,
    StronaTrybu = 1,
    StronaWeWy = 2,
    StronaDiodyZoltej = 3,
    StronaDiodyCzerwonej = 4,
    StronaBlyskania = 5
};

QString hex2(quint8 v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

QString czas2(int v)
{
    return QStringLiteral(" %1").arg(v, 2);
}

bool czyTypWeWy(quint8 typ)
{
    return (typ >= 64 && typ <= 78) || typ == 112;
}

// The types whose mode "Konfiguruj" writes a mode; 24 and 56 have a mode page
// but no write.
bool czyTypZapisuTrybu(quint8 typ)
{
    return (typ >= 1 && typ <= 9) || typ == 12 || (typ >= 16 && typ <= 20) || typ == 22 || typ == 23
        || (typ >= 33 && typ <= 35) || (typ >= 37 && typ <= 39) || typ == 44 || typ == 55 || typ == 57
        || typ == 60 || typ == 64 || (typ >= 66 && typ <= 78) || (typ >= 80 && typ <= 88) || typ == 112;
}

int liczbaBajtow(const QString& hex)
{
    return hex.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

void ustawKomorke(QStandardItemModel* model, int wiersz, int kolumna, const QString& tekst, const QFont& czcionka)
{
    QStandardItem* p = model->item(wiersz, kolumna);
    if (!p) {
        p = new QStandardItem(tekst);
        p->setFont(czcionka);
        model->setItem(wiersz, kolumna, p);
        return;
    }
    if (p->text() != tekst)
        p->setText(tekst);
    if (p->font() != czcionka)
        p->setFont(czcionka);
}

QFont czcionkaTabel()
{
    QFont f = QApplication::font();
    f.setPixelSize(11);
    return f;
}

void ustawGeometrieTabeli(QTableView* t)
{
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // The rows are smaller than the style's smallest section, which would
    // otherwise win over the heights the window sets.
    t->verticalHeader()->setMinimumSectionSize(1);
    t->horizontalHeader()->setMinimumSectionSize(1);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace

WidgetTestyElementu::WidgetTestyElementu(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetTestyElementu)
{
    stanKanalow.zakonczone = 1;
    stanKanalow.blad = 1;
    ui->setupUi(this);
    // The form cannot carry the spacing of the tool box's own layout.
    if (ui->toolBox->layout())
        ui->toolBox->layout()->setSpacing(6);
    ui->checkBox->setChecked(false);
    ui->frame_13->setEnabled(false);
    // Only a command that went unanswered has something to say here.
    ukryjKomunikat();
    pilnujSzerokosciStron(ui->toolBox);

    modelOpisu = std::make_unique<QStandardItemModel>();
    modelNumeru = std::make_unique<QStandardItemModel>();
    modelTypu = std::make_unique<QStandardItemModel>();
    modelStanu = std::make_unique<QStandardItemModel>();
    ui->tableViewElement->setModel(modelOpisuElementu());
    ustawTabeleElementu();
    ustawTabeleNumeru();

    ustawStrony(0, 0, 0, nullptr);
    ui->toolBox->setCurrentIndex(StronaStanu);

    kolorUszkodzenia = QVariant(QColor(255, 200, 0)).toString();
    kolorNieaktywnegoWyjscia = QVariant(QColor(255, 150, 0)).toString();
}

WidgetTestyElementu::~WidgetTestyElementu()
{
    delete ui;
}

void WidgetTestyElementu::przetlumacz()
{
    // The form puts its empty number back: the element the user chose stays
    // chosen, without the reselection an edit of the cell asks for.
    QTableWidgetItem* komorka = ui->tableWidgetNrFabryczny->item(0, 0);
    const QString numer = komorka ? komorka->text() : QString();
    {
        const QSignalBlocker cisza(ui->tableWidgetNrFabryczny);
        ui->retranslateUi(this);
        if (komorka)
            komorka->setText(numer);
    }
    // The captions of the element table are the model's, not the form's.
    modelOpisuElementu();
    if (element)
        napiszEtykietyStanu(typElementu());
    przetlumaczStroneTrybu();
    przetlumaczStroneWeWy();
    ui->toolBox->setMinimumWidth(szerokoscStron(ui->toolBox));
    // The form's placeholders stand where the LEDs' periods are shown, and
    // a warning on show is said again in the new words.
    pokazCzasy(RozkazDiodaCzerwona);
    pokazCzasy(RozkazDiodaZolta);
    if (rozkazNiepotwierdzony >= 0)
        pokazNiepotwierdzony(rozkazNiepotwierdzony);
    pokazWlaczone(true);
}

void WidgetTestyElementu::wyczyscNumerElementu()
{
    if (QTableWidgetItem* p = ui->tableWidgetNrFabryczny->item(0, 0))
        p->setData(Qt::DisplayRole, numerPusty);
    wybierzPonownie = 1;
}

// ---------------------------------------------------------------------------
// Update

void WidgetTestyElementu::odswiezZModulu(ModulCentrali* m, StanProgramu* stan)
{
    QMutexLocker blokada(&mutex);
    stanProgramu = stan;
    brakLacza = (stan && stan->taktyBezRamki >= taktyUtratyLacza) ? 1 : 0;

    if (m != modul) {
        modul = m;
        for (Funkcja*& f : funkcjeRozkazow)
            f = nullptr;
        const int n = m ? m->liczbaFunkcji() : 0;
        for (int i = 0; i < n; ++i) {
            Funkcja* f = m->funkcja(i);
            if (!f)
                continue;
            const int p = f->parametr();
            if (f->rodzaj() == rodzajRozkazuDoLinii && (p <= 2 || (p >= 7 && p <= 17)) && p >= 0) {
                funkcjeRozkazow[p] = f;
                if (p == RozkazDiodaZolta) {
                    ui->checkBoxPf_1->setChecked(f->powtarzanie(0));
                    ui->frameCzas_1->setEnabled(f->powtarzanie(0));
                } else if (p == RozkazDiodaCzerwona) {
                    ui->checkBoxPf_2->setChecked(f->powtarzanie(0));
                    ui->frameCzas_2->setEnabled(f->powtarzanie(0));
                }
            } else if (f->rodzaj() == rodzajDeklaracji) {
                funkcjeRozkazow[RozkazDeklaracja] = f;
            }
        }
    }

    // The close button and the Okna menu only clear the flag; the window,
    // updated all the same, ends what its pages do here.
    const bool widoczne = !stan || stan->pokazTestyElementu != 0;
    if (widoczne != oknoWidoczne) {
        oknoWidoczne = widoczne;
        if (widoczne)
            wznowPrace();
        else
            zamknijPrace();
    }

    // An awaited answer taken in this update moves the sequence on at once:
    // the declaration's answer is no line frame, and two answers that came
    // between two updates share one line-frame mark.
    bool przyjetoOdpowiedz = false;
    if (wybierzPonownie) {
        wybierzElement();
        // The selection rewrites the cell itself; that change is no new request.
        wybierzPonownie = 0;
    }
    ustawPotrzebeOdpytywania();

    if (element) {
        const quint8 typ = typElementu();
        const bool stronaWeWy = ui->toolBox->currentIndex() == StronaWeWy;
        if (odswiezSuwaki) {
            ustawSuwakiWyjsc();
            odswiezSuwaki = 0;
        }
        if (element->noweDane()) {
            // The status the element reports answers a status request and
            // the VOM-7001's relay switch; the other output switches have
            // answers of their own, or a status that shows what was asked.
            odebranoOdpowiedz({RozkazStatus, RozkazWyjscieWlacz, RozkazWyjscieWylacz});
            pokazStanElementu(typ, element->stan1(), element->stan2());
            if (stronaWeWy) {
                if (wyjsciaGotowe) {
                    odswiezStroneWeWy(typ);
                    zadanieWyjsc = 0;
                    krokWeWy = 2;
                } else if (typ == 64 && zadanieWyjsc == 1) {
                    // The relay command has not gone out yet: this status
                    // answers an earlier query of the page, so it cannot tell
                    // whether the relay followed. Judging it would fail the
                    // test and drop the command.
                } else if (typ == 64) {
                    // The VOM-7001 reports its inputs and its relay in the
                    // status bytes; no answer of its own follows an output switch.
                    const quint8 s1 = element->stan1();
                    const quint8 s2 = element->stan2();
                    auto bit = [](quint8 v, int n) { return quint8((v >> n) & 1); };
                    element->ustawStanWeWy0(quint8(bit(s1, 6) << 1 | bit(s1, 5)));
                    element->ustawStanWeWy1(quint8(bit(s2, 3) << 1 | bit(s2, 2)));
                    element->ustawStanWeWy2(bit(s2, 4));
                    element->ustawStanWeWy3(bit(s2, 7));
                    element->ustawStanWeWy4(bit(s1, 7));
                    element->ustawStanWeWy5(bit(s1, 4));
                    odswiezStroneWeWy(typ);
                    zadanieWyjsc = 0;
                    krokWeWy = 2;
                    const int pozycja = suwaki[0] ? suwaki[0]->value() : 0;
                    if (pozycja == element->stanWeWy4())
                        wyjsciaGotowe = 1;
                    else
                        bladWyjsc = 1;
                } else if (zgodnoscWyjsc()) {
                    odebranoOdpowiedz({RozkazWyjsciaGuz, RozkazWyjsciaVom});
                    odswiezStroneWeWy(typ);
                    zadanieWyjsc = 0;
                    wyjsciaGotowe = 1;
                    krokWeWy = 2;
                } else {
                    zadanieWyjsc = 1;
                }
            }
        }
        // Mode and output answers come with the number of the element that
        // sent them: another element's, or a late one of an element shown
        // before, is not this element's answer.
        OdpowiedzElementu odpowiedz;
        while (modul && modul->wezOdpowiedzElementu(&odpowiedz))
            obsluzOdpowiedzElementu(odpowiedz, &przyjetoOdpowiedz);
        // While the declaration has not gone out, the mode events wait in the module.
        // Each step of a write and each read moves on only on the answer
        // to the command that is awaited: an acknowledgement that answers
        // an earlier sending (late, after the step was sent again) would
        // otherwise confirm a channel that the element never got, and a
        // late read answer would start a second chain of reads.
        if (modul && stanTrybu != 1) {
            if (modul->potwierdzenieDeklaracji() && przyjmijOdpowiedz(RozkazDeklaracja)) {
                stanTrybu = 3;
                przyjetoOdpowiedz = true;
            }
            if (modul->potwierdzenieTrybu() && przyjmijOdpowiedz(RozkazZapisTrybu)) {
                przyjetoOdpowiedz = true;
                stanKanalow.zwiekszLicznikZapisu();
                if (stanKanalow.iloscKanalow > stanKanalow.kanalZapisu) {
                    stanTrybu = 3;
                } else {
                    stanTrybu = 5;
                    stanKanalow.zakonczone = 1;
                    pokazTrybPracy(typ, element->daneTrybu());
                }
            }
        }
        if (modul && stronaWeWy && wyjsciaGotowe) {
            if (modul->noweDaneB3()) {
                odebranoOdpowiedz({RozkazParametry});
                odswiezStroneWeWy(typ);
                krokWeWy = 1;
            }
            if (modul->noweParametryElementu()) {
                odebranoOdpowiedz({RozkazParametry});
                odswiezStroneWeWy(typ);
                krokWeWy = 1;
            }
        }
    }

    przyjmijRamkiElementu();
    pilnujRozkazowUzytkownika();
    if (odczytPoZapisie.zapisany())
        odczytPoZapisie.potwierdzono();
    odczytPoZapisie.pilnuj([this] { uzbrojTekst(RozkazStatus, odczytPoZapisieTekst); }, [] {});

    pokazCzasy(RozkazDiodaCzerwona);
    pokazCzasy(RozkazDiodaZolta);
    ui->frame1->setEnabled(!brakLacza);

    const bool nowaRamka = modul && modul->nowaRamkaLiniiElementu();
    // The round that puts back what the window switched on goes first and
    // alone; a closed window sends nothing else.
    pokazWlaczone();
    const bool rundaTrwa = wlaczone && wlaczone->rundaOkna(WlaczoneNaLinii::Okno::TestyElementu);
    if (rundaTrwala && !rundaTrwa) {
        // The round is over: the page of the element shown starts at once.
        ruszSekwencje = 1;
    }
    rundaTrwala = rundaTrwa;
    if (!odlozone.isEmpty() && element
        && !(wlaczone && wlaczone->rundaInnych(WlaczoneNaLinii::Okno::TestyElementu, element->daneNumeru()))) {
        const QVector<OdlozonyRozkaz> teraz = odlozone;
        odlozone.clear();
        for (const OdlozonyRozkaz& r : teraz)
            wyslijOdUzytkownika(r.numer, r.dane, r.zPowtarzania);
    }
    // A way out has the line to itself from its first step: the page of the
    // element shown starts again only at its end, where the window outlives
    // it (the port dialog's). Read meanwhile, an element that never answers
    // would hold the link half of the time the round has.
    if (rundaTrwa || !oknoWidoczne || (stan && stan->wyjscieTrwa)) {
        licznikCiszy = 0;
        return;
    }
    if (ruszSekwencje) {
        ruszSekwencje = 0;
        if (oczekiwanyRozkaz < 0) {
            brakOdpowiedzi = 1;
            licznikCiszy = 0;
            obslugaRozkazow();
            return;
        }
    }
    // The engine drops a command that comes up while it awaits another
    // reply, and on a busy line the frames of other elements keep coming:
    // the wait for the window's own answer is counted in updates, whatever
    // the line sends. Each attempt's wait run out is the page's to handle:
    // it sends the step again, or fails it once the wait has given up.
    bool bezOdpowiedzi = false;
    if (oczekiwanyRozkaz >= 0)
        potwierdzenieSekwencji.pilnuj([&bezOdpowiedzi] { bezOdpowiedzi = true; },
                                      [&bezOdpowiedzi] { bezOdpowiedzi = true; });
    if (bezOdpowiedzi) {
        rozkazBezOdpowiedzi = oczekiwanyRozkaz;
        oczekiwanyRozkaz = -1;
        brakOdpowiedzi = 1;
        licznikCiszy = 0;
        obslugaRozkazow();
        rozkazBezOdpowiedzi = -1;
        // The page sent nothing in its place: nothing is awaited.
        if (oczekiwanyRozkaz < 0)
            potwierdzenieSekwencji.anuluj();
        return;
    }
    if (nowaRamka || przyjetoOdpowiedz) {
        brakOdpowiedzi = 0;
        licznikCiszy = 0;
        obslugaRozkazow();
        return;
    }
    if (licznikCiszy++ == cykleBezOdpowiedzi) {
        brakOdpowiedzi = 1;
        licznikCiszy = 0;
        obslugaRozkazow();
    }
}

void WidgetTestyElementu::pokazCzasy(int numer)
{
    const Funkcja* f = funkcjeRozkazow[numer];
    if (!f)
        return;
    QLabel* const etykiety[2][3] = {
        {ui->labelCzas_min_3, ui->labelCzas_s_3, ui->labelCzas_ms_3},
        {ui->labelCzas_min_2, ui->labelCzas_s_2, ui->labelCzas_ms_2},
    };
    QLabel* const* e = etykiety[numer == RozkazDiodaZolta ? 0 : 1];
    e[0]->setText(czas2(f->minuty(0)));
    e[1]->setText(czas2(f->sekundy(0)));
    e[2]->setText(czas2(f->milisekundy(0)));
}

quint8 WidgetTestyElementu::typElementu() const
{
    return element ? element->numerFabryczny(0) : 0;
}

// ---------------------------------------------------------------------------
// Element selection

QStandardItemModel* WidgetTestyElementu::modelOpisuElementu()
{
    const QFont f = czcionkaTabel();
    ustawKomorke(modelOpisu.get(), 0, 0, tr("Numer fabryczny:"), f);
    ustawKomorke(modelOpisu.get(), 1, 0, tr("Numer krótki:"), f);
    ustawKomorke(modelOpisu.get(), 2, 0, tr("Typ elementu:"), f);
    return modelOpisu.get();
}

QStandardItemModel* WidgetTestyElementu::modelTypuElementu(int numerKrotki, const QString& typ, const QIcon& ikona)
{
    const QFont f = czcionkaTabel();
    ustawKomorke(modelTypu.get(), 0, 0, QStringLiteral("%1").arg(numerKrotki, 3), f);
    ustawKomorke(modelTypu.get(), 1, 0, typ, f);
    QStandardItem* p = modelTypu->item(1, 1);
    if (!p) {
        p = new QStandardItem;
        modelTypu->setItem(1, 1, p);
    }
    p->setData(ikona, Qt::DecorationRole);
    return modelTypu.get();
}

void WidgetTestyElementu::ustawStrony(quint8 typ, quint8 stan1, quint8 stan2, const quint8* tryb)
{
    pokazStanElementu(typ, stan1, stan2);
    budujStroneTrybuPracy(typ, tryb);
    budujStroneWeWy(typ);
    ustawStroneWskaznika(typ);
    ustawStroneCzerwona(typ);
    ustawStroneBlyskania(typ);
}

void WidgetTestyElementu::wybierzStrone(int zapamietana)
{
    for (int i = zapamietana; i >= 1; --i) {
        if (ui->toolBox->isItemEnabled(i)) {
            ui->toolBox->setCurrentIndex(i);
            return;
        }
    }
    ui->toolBox->setCurrentIndex(StronaStanu);
}

// The tester stops polling the line while the mode or the I/O page is
// shown, so that the element's answers are not crowded out. Taken from the
// page actually shown: a selection that falls back to the status page (an
// invalid number, a type without a mode page) ends the need as leaving the
// page does. When polling comes back is the program's rule, not the
// window's: the user's choice, once no other window needs it off.
void WidgetTestyElementu::ustawPotrzebeOdpytywania()
{
    if (!stanProgramu)
        return;
    const int strona = ui->toolBox->currentIndex();
    stanProgramu->ustawBezOdpytywania(StanProgramu::StronaElementu,
                                      oknoWidoczne && (strona == StronaTrybu || strona == StronaWeWy));
}

void WidgetTestyElementu::wybierzElement()
{
    const QTableWidgetItem* komorka = ui->tableWidgetNrFabryczny->item(0, 0);
    const QString tekst = komorka ? komorka->text() : QString();
    quint8 numer[ElementLinii::dlugoscNumeru] = {};
    const bool poprawny = parsujNumerFabryczny(tekst, numer) == ElementLinii::dlugoscNumeru;
    // The window selects anew on a page change too; only another element
    // (or none) ends what the pages did for the one shown.
    const bool innyElement = !element || !poprawny || !element->porownajNumer(numer);
    if (element && innyElement)
        zakonczPraceElementu();
    // A number typed again that is still not on the line keeps what it answered.
    ElementLinii* wlasnyPoprzedni = elementWlasny && poprawny && elementWlasny->porownajNumer(numer)
        ? elementWlasny.get()
        : nullptr;

    ui->tableViewElement->setModel(modelOpisuElementu());
    ui->tableViewNrKrotTyp->setModel(modelTypuElementu(
        0, QStringLiteral("  - "), QIcon(QStringLiteral(":/new/prefix5/grafika/list_icons/dirt_20.png"))));
    element = nullptr;
    licznikBlyskania = 0;
    oczekiwanyRozkaz = -1;
    potwierdzenieSekwencji.anuluj();
    spoznioneOdpowiedzi = 0;
    zapomnijRozkazyUzytkownika();
    const int zapamietana = ui->toolBox->currentIndex();

    if (!poprawny) {
        ustawStrony(0, 0, 0, nullptr);
        ui->toolBox->setCurrentIndex(StronaStanu);
        if (QTableWidgetItem* p = ui->tableWidgetNrFabryczny->item(0, 0))
            p->setData(Qt::DisplayRole, numerPusty);
    } else {
        LiniaDozorowa* lista = modul ? modul->listaLinii() : nullptr;
        const int n = lista ? qMin<int>(lista->liczbaElementow(), LiniaDozorowa::pojemnosc) : 0;
        for (int i = 0; i < n; ++i) {
            ElementLinii* e = lista->element(i);
            if (!e || !e->porownajNumerTekst(tekst))
                continue;
            // Every entry with the number is taken in turn: the last one stays.
            element = e;
            e->ustawNumerKrotki(quint8(i + 1));
            ui->tableViewNrKrotTyp->setModel(modelTypuElementu(i + 1, nazwaTypu(e), ikonaTypu(e)));
            ustawStrony(e->numerFabryczny(0), e->stan1(), e->stan2(), e->daneTrybu());
            wybierzStrone(zapamietana);
        }
        if (!element) {
            // A number that is not on the line: its commands still go out with
            // that number; the record is the window's own, and its mode is
            // only what the element answers.
            if (!wlasnyPoprzedni) {
                auto wlasny = std::make_unique<ElementLinii>();
                wlasny->ustawNumerFabrycznyTekst(tekst);
                elementWlasny = std::move(wlasny);
                kanalyZnane = 0;
            }
            element = elementWlasny.get();
            const quint8 typ = element->numerFabryczny(0);
            if (typ != 0) {
                ustawStrony(typ, 0, 0, nullptr);
                pokazTrybPracy(typ, element->daneTrybu());
                wybierzStrone(zapamietana);
                ui->tableViewNrKrotTyp->setModel(modelTypuElementu(0, nazwaTypu(element), ikonaTypu(element)));
            } else {
                // No type: no mode or I/O page to show.
                budujStroneWeWy(0);
            }
        }
    }
    // The mode page reads the channels of the element now shown, from the
    // first one.
    if (element && innyElement) {
        stanKanalow.ustawDlaTypu(typElementu());
        if (ui->toolBox->currentIndex() == StronaTrybu)
            stanTrybu = 5;
        ruszSekwencje = 1;
        // Chosen again by the user: what a round gave up on putting back is
        // tried again, before the pages start.
        if (wlaczone)
            wlaczone->ponowZgloszony(WlaczoneNaLinii::Okno::TestyElementu, element->daneNumeru());
    }
    ustawPotrzebeOdpytywania();
    ustawTabeleTypu();
}

// ---------------------------------------------------------------------------
// Status page

void WidgetTestyElementu::pokazStanElementu(quint8 typ, quint8 stan1, quint8 stan2)
{
    if (typ == 0) {
        ui->toolBox->setItemEnabled(StronaStanu, false);
        modelStanu->clear();
        ui->frame_11->hide();
        return;
    }
    ui->toolBox->setItemEnabled(StronaStanu, true);
    ui->tableViewStanElementu->setModel(opisStanuElementu(typ, stan1, stan2));
    ustawWidokStanu(wierszeStanu);
}

QStandardItemModel* WidgetTestyElementu::opisStanuElementu(quint8 typ, quint8 stan1, quint8 stan2)
{
    const QFont czcionka = czcionkaTabel();
    const char* const* etykiety = etykietyStanu(typ);
    QStandardItemModel* m = modelStanu.get();
    // Row 8 stays empty between the two status bytes.
    for (int i = 0; i < 16; ++i) {
        const int wiersz = i < 8 ? i : i + 1;
        const quint8 bajt = i < 8 ? stan1 : stan2;
        const int bit = 7 - (i % 8);
        if (etykiety)
            ustawKomorke(m, wiersz, 1, tr("%1").arg((bajt >> bit) & 1, 1), czcionka);
        else
            ustawKomorke(m, wiersz, 1, tr("-"), czcionka);
    }
    napiszEtykietyStanu(typ);
    // A sounder's signalling is switched by the user's click alone: its
    // selection or its report never sends " D1" (nor " D2").
    if (czySygnalizator(typ)) {
        ui->frame_11->show();
    } else {
        ui->frame_11->hide();
    }
    return m;
}

void WidgetTestyElementu::ustawWidokStanu(int wiersze)
{
    QTableView* t = ui->tableViewStanElementu;
    ustawGeometrieTabeli(t);
    for (int i = 0; i < wiersze; ++i)
        t->setRowHeight(i, 13);
    // The drawn widths, or what a longer description (the GUZ-7001's) and
    // the bit values with the cell's margins need under this platform's font.
    for (const int k : {0, 1}) {
        t->resizeColumnToContents(k);
        t->setColumnWidth(k, qMax(k == 0 ? 250 : 10, t->columnWidth(k)));
    }
}

void WidgetTestyElementu::ustawTabeleElementu()
{
    QTableView* t = ui->tableViewElement;
    ustawGeometrieTabeli(t);
    t->setColumnWidth(0, 140);
    for (int i = 0; i < 3; ++i)
        t->setRowHeight(i, 25);
}

void WidgetTestyElementu::ustawTabeleNumeru()
{
    QTableWidget* t = ui->tableWidgetNrFabryczny;
    ustawGeometrieTabeli(t);
    // Wide enough for the whole number in the fonts of a Linux desktop.
    t->setColumnWidth(0, 135);
    t->setRowHeight(0, 20);
}

void WidgetTestyElementu::ustawTabeleTypu()
{
    QTableView* t = ui->tableViewNrKrotTyp;
    ustawGeometrieTabeli(t);
    t->setColumnWidth(0, 80);
    t->setColumnWidth(1, 25);
    t->setRowHeight(0, 25);
    t->setRowHeight(1, 25);
}

// The LED pages: the radio detectors 22 and 54 and the NOB and FERUM devices
// have no LED command of their own; 22 and 54 flash instead. The sounders
// 81 to 88 have no red LED.
void WidgetTestyElementu::ustawStroneWskaznika(quint8 typ)
{
    const bool bez = typ == 0 || typ == 22 || typ == 54 || typ == 96 || typ == 97 || typ == 102 || typ == 103;
    ui->toolBox->setItemEnabled(StronaDiodyZoltej, !bez);
}

void WidgetTestyElementu::ustawStroneCzerwona(quint8 typ)
{
    const bool bez = typ == 0 || typ == 22 || typ == 54 || (typ >= 81 && typ <= 88) || typ == 96 || typ == 97
        || typ == 102 || typ == 103;
    ui->toolBox->setItemEnabled(StronaDiodyCzerwonej, !bez);
}

void WidgetTestyElementu::ustawStroneBlyskania(quint8 typ)
{
    ui->toolBox->setItemEnabled(StronaBlyskania, typ == 22 || typ == 54);
}

// ---------------------------------------------------------------------------
// Element commands

QString WidgetTestyElementu::numerDoRozkazu() const
{
    const QTableWidgetItem* p = ui->tableWidgetNrFabryczny->item(0, 0);
    return normalizujNumerFabryczny(p ? p->data(Qt::DisplayRole).toString() : QString());
}

bool WidgetTestyElementu::budujRozkazElementu(int numer, quint8 dane)
{
    if (numer < 0 || numer >= LiczbaRozkazow || (numer >= 3 && numer <= 6))
        return false;
    Funkcja* f = funkcjeRozkazow[numer];
    if (!f)
        return false;
    const QString n = numerDoRozkazu();
    const QString poczatek = QStringLiteral("31 40 C0 ") + n;
    QString t;
    switch (numer) {
    case RozkazStatus: t = poczatek + QStringLiteral(" 80"); break;
    case RozkazDiodaZolta: t = poczatek + QStringLiteral(" 83"); break;
    case RozkazDiodaCzerwona: t = poczatek + QStringLiteral(" 82"); break;
    case RozkazZapisTrybu:
        t = poczatek + QStringLiteral(" 87 ") + kodujTrybPracy(stanKanalow.kanalZapisu, true);
        break;
    case RozkazOdczytTrybu:
        if (!element)
            return false;
        t = poczatek + QStringLiteral(" 88 ");
        if (StanKanalow::czyWielokanalowy(typElementu()))
            t += hex2(dane) + QLatin1Char(' ');
        break;
    case RozkazBlyskanie: t = poczatek + QStringLiteral(" B8 80 08 00 00 00 00 00 00 00"); break;
    case RozkazSygnalizacjaWlacz: t = poczatek + QStringLiteral(" D1"); break;
    case RozkazSygnalizacjaWylacz: t = poczatek + QStringLiteral(" D2"); break;
    case RozkazParametry: t = poczatek + QStringLiteral(" B0"); break;
    case RozkazParametryB3: t = poczatek + QStringLiteral(" B3"); break;
    case RozkazWyjsciaGuz: t = poczatek + QStringLiteral(" A4 ") + hex2(dane); break;
    case RozkazWyjscieWlacz: t = poczatek + QStringLiteral(" 94 "); break;
    case RozkazWyjscieWylacz: t = poczatek + QStringLiteral(" 95 "); break;
    case RozkazWyjsciaVom: t = poczatek + QStringLiteral(" A8 ") + hex2(dane); break;
    case RozkazDeklaracja: {
        if (!element)
            return false;
        const quint8 typ = typElementu();
        t = QStringLiteral("31 28 ") + QStringLiteral("1 0 ") + QString::number(element->numerKrotki(), 16)
            + QStringLiteral(" ") + QStringLiteral("0 ") + n + QStringLiteral(" %1 ").arg(hex2(typ));
        // Eight channel records in front of the four empty ones would need
        // 123 bytes, and a command holds 100: the records of the
        // eight-channel modules take the empty ones' place, which gives
        // their declaration the length of a four-channel one.
        if (stanKanalow.iloscKanalow > kanalyDomyslne)
            stanKanalow.usunBajty(0, bajtyKanalu * kanalyDomyslne);
        for (int i = 0; i < stanKanalow.iloscKanalow; ++i)
            stanKanalow.wstawBajty(bajtyKanalu * i, kodujTrybPracy(i, false));
        t += stanKanalow.tekstTrybow;
        // A cut declaration would program the element with a wrong mode, so
        // none is stored.
        if (liczbaBajtow(t) > DaneRamki::pojemnosc)
            return false;
        break;
    }
    default:
        return false;
    }
    f->ustawDaneSlotu(t, 0);
    return true;
}

void WidgetTestyElementu::uzbrojRozkaz(int numer)
{
    if (numer < 0 || numer >= LiczbaRozkazow)
        return;
    if (Funkcja* f = funkcjeRozkazow[numer])
        uzbrojTekst(numer, f->daneSlotu(0));
}

void WidgetTestyElementu::uzbrojTekst(int numer, const QString& tekst)
{
    Funkcja* f = numer >= 0 && numer < LiczbaRozkazow ? funkcjeRozkazow[numer] : nullptr;
    if (!f)
        return;
    // The repeats run outside the main window's update too.
    BlokadaSilnika blokada;
    f->daneRamki()->ustawDane(tekst);
    f->daneRamki()->ustawDoWyslania(true);
}

void WidgetTestyElementu::wyslijICzekaj(int numer, quint8 dane, bool ponowienie)
{
    BlokadaSilnika blokada;
    if (!budujRozkazElementu(numer, dane)) {
        oczekiwanyRozkaz = -1;
        potwierdzenieSekwencji.anuluj();
        return;
    }
    const int zapisane = funkcjeRozkazow[numer]->daneRamki()->zapisane();
    // A sending the engine dropped gets no answer; one that went out may
    // get its answer after this one's.
    mozliwyBliznak = ponowienie && zapisane != zapisaneOczekiwanego ? 1 : 0;
    zapisaneOczekiwanego = zapisane;
    uzbrojRozkaz(numer);
    oczekiwanyRozkaz = numer;
    daneOczekiwanego = dane;
    // A second sending goes on the attempt the wait started for it; any
    // other sending, a read asked anew included, is a command of its own.
    // A sending the engine dropped unwritten goes again without using up
    // one of the two tries.
    if (!ponowienie || !potwierdzenieSekwencji.czeka())
        potwierdzenieSekwencji.wyslano(funkcjeRozkazow[numer]->daneRamki());
    else
        potwierdzenieSekwencji.ponowiono();
    if (!ponowienie)
        pochlonieteOdpowiedzi = 0;
}

void WidgetTestyElementu::odebranoOdpowiedz(std::initializer_list<int> rozkazy)
{
    for (int r : rozkazy) {
        if (r == oczekiwanyRozkaz) {
            oczekiwanyRozkaz = -1;
            potwierdzenieSekwencji.potwierdzono();
        }
    }
}

bool WidgetTestyElementu::przyjmijOdpowiedz(int numer)
{
    if (spoznioneOdpowiedzi > 0 && spoznionyRozkaz == numer) {
        --spoznioneOdpowiedzi;
        if (oczekiwanyRozkaz == numer)
            ++pochlonieteOdpowiedzi;
        return false;
    }
    if (oczekiwanyRozkaz != numer)
        return false;
    // Sent twice, both written, one answer taken: the other sending's
    // answer may still come. Unless an answer was already set aside while
    // this command was awaited: that one may have been its own, and a
    // second answer set aside for nothing would cost the next command a
    // repetition.
    spoznioneOdpowiedzi = mozliwyBliznak && pochlonieteOdpowiedzi == 0 ? 1 : 0;
    spoznionyRozkaz = numer;
    pochlonieteOdpowiedzi = 0;
    oczekiwanyRozkaz = -1;
    potwierdzenieSekwencji.potwierdzono();
    return true;
}

void WidgetTestyElementu::wyslijOdUzytkownika(int numer, quint8 dane, bool zPowtarzania)
{
    BlokadaSilnika blokada;
    // The element left is put back first: nothing reaches the one chosen
    // before that.
    if (element && wlaczone && wlaczone->rundaInnych(WlaczoneNaLinii::Okno::TestyElementu, element->daneNumeru())) {
        odlozone.append(OdlozonyRozkaz{numer, dane, zPowtarzania});
        return;
    }
    if (!budujRozkazElementu(numer, dane))
        return;
    uzbrojRozkaz(numer);
    if (!element)
        return;
    if (numer == RozkazSygnalizacjaWlacz)
        zapiszWlaczenie(false);
    // What the element sent before this command answers the earlier ones.
    przyjmijRamkiElementu();
    RozkazUzytkownika r;
    r.numer = numer;
    r.zPowtarzania = zPowtarzania;
    r.tekst = funkcjeRozkazow[numer]->daneSlotu(0);
    r.potwierdzenie.wyslano(funkcjeRozkazow[numer]->daneRamki());
    rozkazyUzytkownika.push_back(std::move(r));
    ukryjKomunikat();
}

bool WidgetTestyElementu::zapiszWlaczenie(bool ponowienie)
{
    if (!element || !wlaczone)
        return true;
    const QString tekst = numerFabrycznyTekst(element).trimmed();
    if (ponowienie)
        return wlaczone->ponowWlaczenie(WlaczoneNaLinii::Okno::TestyElementu, numerDoRozkazu(), tekst,
                                        element->daneNumeru());
    wlaczone->wlaczonoSygnalizator(WlaczoneNaLinii::Okno::TestyElementu, numerDoRozkazu(), tekst,
                                   element->daneNumeru());
    return true;
}

void WidgetTestyElementu::przyjmijRamkiElementu()
{
    if (!element || !modul)
        return;
    quint8 numer[ElementLinii::dlugoscNumeru];
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        numer[i] = element->numerFabryczny(i);
    const quint32 n = modul->ramkiElementu(numer);
    quint32 nowe = n - ramkiElementuWidziane;
    ramkiElementuWidziane = n;
    while (nowe > 0 && !rozkazyUzytkownika.empty()) {
        // Answered, not given up: the same button pressed again just now
        // has flagged the same bytes, and they still go.
        rozkazyUzytkownika.front().potwierdzenie.potwierdzono();
        rozkazyUzytkownika.erase(rozkazyUzytkownika.begin());
        --nowe;
    }
}

void WidgetTestyElementu::pilnujRozkazowUzytkownika()
{
    for (size_t i = 0; i < rozkazyUzytkownika.size();) {
        RozkazUzytkownika& r = rozkazyUzytkownika[i];
        const bool czeka = r.potwierdzenie.pilnuj(
            [this, &r] {
                // Every " D1" on the record. Switched off since (by the
                // user in either window, or a way out): that stands, and the
                // command is awaited no more.
                if (r.numer == RozkazSygnalizacjaWlacz && !zapiszWlaczenie(true)) {
                    r.potwierdzenie.anuluj();
                    return;
                }
                uzbrojTekst(r.numer, r.tekst);
            },
            [this, &r] { pokazNiepotwierdzony(r.numer); });
        if (czeka)
            ++i;
        else
            rozkazyUzytkownika.erase(rozkazyUzytkownika.begin() + std::ptrdiff_t(i));
    }
}

void WidgetTestyElementu::pokazNiepotwierdzony(int numer)
{
    rozkazNiepotwierdzony = numer;
    pokazKomunikat();
}

void WidgetTestyElementu::pokazKomunikat()
{
    QString tekst;
    if (rozkazNiepotwierdzony >= 0)
        tekst = tr("%1: element nie odpowiedział na rozkaz wysłany dwa razy. Rozkaz mógł nie dotrzeć do testera.")
                    .arg(nazwaRozkazu(rozkazNiepotwierdzony));
    else
        tekst = linieWlaczonych.join(QLatin1Char('\n'));
    if (tekst.isEmpty()) {
        ui->labelKomunikat->clear();
        ui->labelKomunikat->setWordWrap(false);
        ui->labelKomunikat->hide();
        return;
    }
    ui->labelKomunikat->setText(tekst);
    ui->labelKomunikat->setStyleSheet(QStringLiteral("color: red"));
    // Wrapped to the window's width, and only while it is shown: a
    // wrapping label, even hidden, makes the window's height depend
    // on its width, which the main window's layout cannot keep to.
    ui->labelKomunikat->setWordWrap(true);
    ui->labelKomunikat->show();
}

void WidgetTestyElementu::zapomnijRozkazyUzytkownika()
{
    rozkazyUzytkownika.clear();
    ramkiElementuWidziane = 0;
    ukryjKomunikat();
}

void WidgetTestyElementu::ukryjKomunikat()
{
    rozkazNiepotwierdzony = -1;
    pokazKomunikat();
}

QString WidgetTestyElementu::nazwaRozkazu(int numer) const
{
    switch (numer) {
    case RozkazDiodaZolta: return ui->toolBox->itemText(StronaDiodyZoltej);
    case RozkazDiodaCzerwona: return ui->toolBox->itemText(StronaDiodyCzerwonej);
    case RozkazBlyskanie: return ui->toolBox->itemText(StronaBlyskania);
    case RozkazSygnalizacjaWlacz: return ui->radioButtonWlaczSygnalizcja->text();
    case RozkazSygnalizacjaWylacz: return ui->radioButtonWylaczSynalizacje->text();
    default: return QString();
    }
}

void WidgetTestyElementu::ponowLubZawiedz(qint32* blad)
{
    const int k = rozkazBezOdpowiedzi;
    if (!potwierdzenieSekwencji.czeka()) {
        *blad = 1;
        return;
    }
    // The declaration's mode text is built anew from the defaults.
    if (k == RozkazDeklaracja)
        stanKanalow.ustawDlaTypu(typElementu());
    wyslijICzekaj(k, daneOczekiwanego, true);
    if (oczekiwanyRozkaz < 0)
        *blad = 1;
}

void WidgetTestyElementu::ustawPowtarzanie(int numer, bool wlacz)
{
    BlokadaSilnika blokada;
    if (Funkcja* f = funkcjeRozkazow[numer])
        f->ustawPowtarzanie(wlacz, 0);
    if (wlacz)
        return;
    // What the user sent with a button stays the user's.
    odlozone.erase(std::remove_if(odlozone.begin(), odlozone.end(),
                                  [numer](const OdlozonyRozkaz& r) { return r.numer == numer && r.zPowtarzania; }),
                   odlozone.end());
    for (size_t i = 0; i < rozkazyUzytkownika.size();) {
        RozkazUzytkownika& r = rozkazyUzytkownika[i];
        if (r.numer == numer && r.zPowtarzania && r.potwierdzenie.wycofajNiezapisany())
            rozkazyUzytkownika.erase(rozkazyUzytkownika.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void WidgetTestyElementu::otworzDialogCzasu(int numer, const char* slot)
{
    Funkcja* f = funkcjeRozkazow[numer];
    if (!f)
        return;
    auto* d = new DialogCzasPowtorz(this);
    dialogCzasu[numer] = d;
    connect(d, SIGNAL(accepted()), this, slot);
    d->ustawFunkcje(f);
    d->show();
}

// ---------------------------------------------------------------------------
// Command sequencer: one command per answer of the line

void WidgetTestyElementu::obslugaRozkazow()
{
    // A command that went unanswered is dealt with first: a flash in its
    // place would leave the page waiting again.
    if (rozkazBezOdpowiedzi < 0 && licznikBlyskania != 0) {
        wyslijOdUzytkownika(RozkazBlyskanie, 1);
        --licznikBlyskania;
        return;
    }
    switch (ui->toolBox->currentIndex()) {
    case StronaTrybu: obsluzStroneTrybu(); break;
    case StronaWeWy: obsluzStroneWeWy(); break;
    default: break;
    }
}

namespace {

// Disabled by the window itself (a write or a test in progress), as opposed
// to disabled with the whole window while the link is lost.
bool wylaczonyPrzezOkno(const QWidget* w)
{
    return w->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

void WidgetTestyElementu::obsluzStroneTrybu()
{
    const bool zapisTrwa = wylaczonyPrzezOkno(ui->pushButtonWyslij_3);
    // A read sent in place of one whose answer did not come is a second
    // sending for the wait: a late answer to the first may still follow.
    auto czytajKanal = [this](bool ponowienie = false) {
        // A read-back whose last answer was lost starts again at channel 0
        // rather than ask for a channel the type does not have.
        if (stanKanalow.kanalOdczytu >= stanKanalow.iloscKanalow)
            stanKanalow.kanalOdczytu = 0;
        wyslijICzekaj(RozkazOdczytTrybu, quint8(stanKanalow.kanalOdczytu), ponowienie);
        stanKanalow.zwiekszLicznikOdczytu();
        stanTrybu = 0;
    };
    switch (stanTrybu) {
    case 1:
        stanKanalow.ustawDlaTypu(typElementu());
        wyslijICzekaj(RozkazDeklaracja, 0);
        if (oczekiwanyRozkaz != RozkazDeklaracja)
            stanKanalow.blad = 1;
        stanTrybu = 0;
        break;
    case 3:
        wyslijICzekaj(RozkazZapisTrybu, 1);
        stanTrybu = 0;
        break;
    case 5:
        czytajKanal();
        break;
    case 0: {
        const int k = rozkazBezOdpowiedzi;
        // A step of the write that went unanswered goes once more; the
        // second silence fails the write. A lost read is read again, and a
        // page that waits for nothing (after a write ended or failed) reads
        // on: a busy line would never leave it the silence to do so.
        if (zapisTrwa && (k == RozkazDeklaracja || k == RozkazZapisTrybu))
            ponowLubZawiedz(&stanKanalow.blad);
        else if (k == RozkazOdczytTrybu || (!zapisTrwa && (brakOdpowiedzi || oczekiwanyRozkaz < 0)))
            czytajKanal(k == RozkazOdczytTrybu);
        brakOdpowiedzi = 0;
        break;
    }
    default:
        stanTrybu = 0;
        break;
    }
}

void WidgetTestyElementu::obsluzStroneWeWy()
{
    const bool testTrwa = wylaczonyPrzezOkno(ui->pushButtonWyslij_5);
    if (zadanieWyjsc == 0) {
        switch (krokWeWy) {
        case 1:
            wyslijICzekaj(RozkazStatus, 1);
            krokWeWy = 0;
            break;
        case 2:
            wyslijICzekaj(RozkazParametry, 1);
            krokWeWy = 0;
            break;
        case 0: {
            const int k = rozkazBezOdpowiedzi;
            // An output command that went unanswered goes once more, then
            // the test fails; a lost query is asked again, and so is one
            // that nothing is waited for.
            if (testTrwa && k >= RozkazWyjsciaGuz && k <= RozkazWyjsciaVom)
                ponowLubZawiedz(&bladWyjsc);
            else if (!testTrwa && (brakOdpowiedzi || oczekiwanyRozkaz < 0))
                wyslijICzekaj(RozkazParametry, 1);
            brakOdpowiedzi = 0;
            break;
        }
        default:
            krokWeWy = 0;
            break;
        }
        return;
    }
    if (zadanieWyjsc == 1) {
        switch (rozkazWyjsc(typElementu())) {
        case RozkazWyjsc::Vom7001: {
            const bool wlacz = suwaki[0] && suwaki[0]->value() != 0;
            wyslijICzekaj(wlacz ? RozkazWyjscieWlacz : RozkazWyjscieWylacz, maskaUstawien);
            break;
        }
        case RozkazWyjsc::Guz7001:
            wyslijICzekaj(RozkazWyjsciaGuz, maskaUstawien);
            break;
        case RozkazWyjsc::VomWielokanalowy:
            wyslijICzekaj(RozkazWyjsciaVom, maskaUstawien);
            break;
        case RozkazWyjsc::Brak:
            break;
        }
    }
    zadanieWyjsc = 0;
}

// ---------------------------------------------------------------------------
// Mode write and output test

void WidgetTestyElementu::on_pushButtonWyslij_3_clicked()
{
    const quint8 typ = typElementu();
    if (!element || !czyTypZapisuTrybu(typ))
        return;
    stanTrybu = 1;
    stanKanalow.zakonczone = 0;
    stanKanalow.blad = 0;
    otworzDialogTrybu();
}

void WidgetTestyElementu::otworzDialogTrybu()
{
    auto* d = new DialogTrybPracy(this);
    connect(d, SIGNAL(destroyed()), this, SLOT(dialogTrybuZamkniety()));
    ui->pushButtonWyslij_3->setEnabled(false);
    d->ustawFlageZapisane(&stanKanalow.zakonczone);
    d->ustawFlageBledu(&stanKanalow.blad);
    d->show();
}

void WidgetTestyElementu::dialogTrybuZamkniety()
{
    // A write closed before its step went out ends here: no answer can
    // come to go on with, and the step, written once a port is chosen,
    // would program the element long after the user closed the write. A
    // step that went out may still be answered: the write goes on then.
    if (stanTrybu == 1)
        stanTrybu = 0;
    if ((oczekiwanyRozkaz == RozkazDeklaracja || oczekiwanyRozkaz == RozkazZapisTrybu)
        && potwierdzenieSekwencji.wycofajNiezapisany())
        oczekiwanyRozkaz = -1;
    // A closed window asks the element nothing more.
    if (oknoWidoczne) {
        // The slot runs outside the main window's update, which holds the
        // engine lock.
        BlokadaSilnika blokada;
        // A command that was not composed is not armed: slot 0 would still
        // hold an earlier text, perhaps for another element.
        if (budujRozkazElementu(RozkazStatus, 1)) {
            uzbrojRozkaz(RozkazStatus);
            Funkcja* f = funkcjeRozkazow[RozkazStatus];
            odczytPoZapisieTekst = f->daneSlotu(0);
            odczytPoZapisie.wyslano(f->daneRamki());
        }
    }
    ui->pushButtonWyslij_3->setEnabled(true);
    stanKanalow.zakonczone = 1;
    stanKanalow.blad = 0;
}

void WidgetTestyElementu::on_pushButtonWyslij_5_clicked()
{
    QMutexLocker blokada(&mutex);
    if (!element || !czyTypWeWy(typElementu()))
        return;
    // The link is about to go: outputs driven now would stay where they are.
    if (wlaczone && wlaczone->zamykanie())
        return;
    zadanieWyjsc = 1;
    wyjsciaGotowe = 0;
    bladWyjsc = 0;
    otworzDialogTestuWyjsc();
}

void WidgetTestyElementu::otworzDialogTestuWyjsc()
{
    auto* d = new DialogTestWyjsc(this);
    connect(d, SIGNAL(destroyed()), this, SLOT(dialogWyjscZamkniety()));
    for (int i = 0; i < liczbaWyjsc && i < 8; ++i) {
        const bool wlaczone = suwaki[i] && suwaki[i]->value() != 0;
        maskaUstawien = quint8(wlaczone ? (maskaUstawien | (1 << i)) : (maskaUstawien & ~(1 << i)));
    }
    // Outputs driven away from where the element reported them are put
    // back when the element is left: where they stood before the first
    // test is kept.
    if (wlaczone && element) {
        const quint8 maska = liczbaWyjsc >= 8 ? quint8(0xFF) : quint8((1u << liczbaWyjsc) - 1);
        const quint8 przed = wyjsciaElementu();
        if (((maskaUstawien ^ przed) & maska) != 0
            || wlaczone->wpis(WlaczoneNaLinii::Rodzaj::Wyjscia, element->daneNumeru()))
            wlaczone->wlaczonoWyjscia(WlaczoneNaLinii::Okno::TestyElementu, numerDoRozkazu(),
                                      numerFabrycznyTekst(element).trimmed(), element->daneNumeru(), przed, maska);
    }
    ui->pushButtonWyslij_5->setEnabled(false);
    d->ustawFlageGotowe(&wyjsciaGotowe);
    d->ustawFlageBledu(&bladWyjsc);
    d->show();
}

void WidgetTestyElementu::dialogWyjscZamkniety()
{
    ui->pushButtonWyslij_5->setEnabled(true);
    wyjsciaGotowe = 1;
    bladWyjsc = 0;
    if (!zgodnoscWyjsc())
        ustawSuwakiWyjsc();
}

// ---------------------------------------------------------------------------
// Slots

void WidgetTestyElementu::on_pushButtonZamknij_clicked()
{
    if (stanProgramu)
        stanProgramu->pokazTestyElementu = 0;
}

// The labels of the status page in the language in force.
void WidgetTestyElementu::napiszEtykietyStanu(quint8 typ)
{
    const char* const* etykiety = etykietyStanu(typ);
    if (!etykiety || modelStanu->rowCount() == 0)
        return;
    const QFont czcionka = czcionkaTabel();
    for (int i = 0; i < 16; ++i)
        ustawKomorke(modelStanu.get(), i < 8 ? i : i + 1, 0, tr(etykiety[i]), czcionka);
}

void WidgetTestyElementu::on_tableWidgetNrFabryczny_cellChanged(int, int)
{
    wybierzPonownie = 1;
}

void WidgetTestyElementu::on_tableWidgetNrFabryczny_activated(const QModelIndex&) {}
void WidgetTestyElementu::on_tableWidgetNrFabryczny_clicked(const QModelIndex&) {}

void WidgetTestyElementu::on_toolBox_currentChanged(int indeks)
{
    ustawPotrzebeOdpytywania();
    // The new page starts its own commands; what the old one waited for
    // is none of its business.
    oczekiwanyRozkaz = -1;
    potwierdzenieSekwencji.anuluj();
    if (indeks == StronaTrybu) {
        if (element) {
            stanKanalow.ustawDlaTypu(typElementu());
            stanTrybu = 5;
        }
        wybierzPonownie = 1;
    } else if (indeks == StronaWeWy) {
        zadanieWyjsc = 0;
        if (element && czyTypWeWy(typElementu()))
            krokWeWy = 1;
        odswiezSuwaki = 1;
    }
}

void WidgetTestyElementu::on_toolBox_destroyed(QObject*) {}
void WidgetTestyElementu::on_toolBox_objectNameChanged(const QString&) {}

void WidgetTestyElementu::on_checkBox_toggled(bool zaznaczony)
{
    ui->frame_13->setEnabled(zaznaczony);
    ustawSygnalizacje(zaznaczony && ui->radioButtonWlaczSygnalizcja->isChecked());
}

void WidgetTestyElementu::on_checkBox_clicked(bool) {}
void WidgetTestyElementu::on_checkBox_clicked() {}
void WidgetTestyElementu::on_checkBox_pressed() {}

void WidgetTestyElementu::on_radioButtonWlaczSygnalizcja_clicked()
{
    ustawSygnalizacje(true);
}

void WidgetTestyElementu::on_radioButtonWylaczSynalizacje_clicked()
{
    ustawSygnalizacje(false);
}

void WidgetTestyElementu::on_pushButtonWyslij_1_clicked()
{
    wyslijOdUzytkownika(RozkazDiodaZolta, 1);
}

void WidgetTestyElementu::on_checkBoxPf_1_clicked(bool zaznaczony)
{
    if (zaznaczony)
        wyslijOdUzytkownika(RozkazDiodaZolta, 1, true);
    ustawPowtarzanie(RozkazDiodaZolta, zaznaczony);
    ui->frameCzas_1->setEnabled(zaznaczony);
}

void WidgetTestyElementu::on_pushButtonUstaw_1_clicked()
{
    otworzDialogCzasu(RozkazDiodaZolta, SLOT(okres1Zatwierdzony()));
}

void WidgetTestyElementu::okres1Zatwierdzony()
{
    wyslijOdUzytkownika(RozkazDiodaZolta, 1, ui->checkBoxPf_1->isChecked());
    pokazCzasy(RozkazDiodaZolta);
}

void WidgetTestyElementu::on_pushButtonWyslij_2_clicked()
{
    wyslijOdUzytkownika(RozkazDiodaCzerwona, 1);
}

void WidgetTestyElementu::on_checkBoxPf_2_clicked(bool zaznaczony)
{
    if (zaznaczony)
        wyslijOdUzytkownika(RozkazDiodaCzerwona, 1, true);
    ustawPowtarzanie(RozkazDiodaCzerwona, zaznaczony);
    ui->frameCzas_2->setEnabled(zaznaczony);
}

void WidgetTestyElementu::on_checkBoxPf_2_clicked() {}

void WidgetTestyElementu::on_pushButtonUstaw_2_clicked()
{
    otworzDialogCzasu(RozkazDiodaCzerwona, SLOT(okres2Zatwierdzony()));
}

void WidgetTestyElementu::okres2Zatwierdzony()
{
    wyslijOdUzytkownika(RozkazDiodaCzerwona, 1, ui->checkBoxPf_2->isChecked());
}

void WidgetTestyElementu::on_pushButtonWyslij_4_clicked()
{
    licznikBlyskania = 3;
}

// ---------------------------------------------------------------------------
// Ending what the pages do: another element chosen, the window closed

void WidgetTestyElementu::zakonczPraceElementu()
{
    licznikBlyskania = 0;
    // A repeat the user ticked here resends the stored LED command of the
    // element it was ticked for: it stops with it.
    const struct
    {
        int numer;
        QCheckBox* pole;
        QWidget* ramka;
    } powtarzane[] = {{RozkazDiodaZolta, ui->checkBoxPf_1, ui->frameCzas_1},
                      {RozkazDiodaCzerwona, ui->checkBoxPf_2, ui->frameCzas_2}};
    for (const auto& p : powtarzane) {
        if (!p.pole->isChecked())
            continue;
        ustawPowtarzanie(p.numer, false);
        p.pole->setChecked(false);
        p.ramka->setEnabled(false);
    }
    porzucNiewyslane();
    // Mode page: no read or write goes on; a write under way is told as
    // failed (its wait dialog polls the flags).
    stanTrybu = 0;
    oczekiwanyRozkaz = -1;
    rozkazBezOdpowiedzi = -1;
    potwierdzenieSekwencji.anuluj();
    odczytPoZapisie.anuluj();
    spoznioneOdpowiedzi = 0;
    if (!stanKanalow.zakonczone)
        stanKanalow.blad = 1;
    // I/O page: likewise the output test.
    zadanieWyjsc = 0;
    krokWeWy = 0;
    if (!wyjsciaGotowe)
        bladWyjsc = 1;
    zapomnijRozkazyUzytkownika();
    odlozone.clear();
    // What the window switched on is put back before anything else goes
    // out; the controls start unticked for the next element. What a round
    // gave up on before is not tried again for every element chosen after
    // it (one that never answers would hold each of them up): it stays
    // named until seen at rest, and is tried again when chosen again.
    if (wlaczone)
        wlaczone->wylaczOkna(WlaczoneNaLinii::Okno::TestyElementu, false);
    {
        const QSignalBlocker cisza(ui->checkBox);
        ui->checkBox->setChecked(false);
    }
    ui->frame_13->setEnabled(false);
    pokazWlaczone(true);
}

void WidgetTestyElementu::zakonczPrzedWyjsciem()
{
    QMutexLocker blokada(&mutex);
    if (element)
        zakonczPraceElementu();
}

void WidgetTestyElementu::zamknijPrace()
{
    if (element)
        zakonczPraceElementu();
    ustawPotrzebeOdpytywania();
}

void WidgetTestyElementu::wznowPrace()
{
    // The page on show starts again as if just opened.
    on_toolBox_currentChanged(ui->toolBox->currentIndex());
}

void WidgetTestyElementu::porzucNiewyslane()
{
    if (!element)
        return;
    BlokadaSilnika blokada;
    for (Funkcja* f : funkcjeRozkazow) {
        // A " D2" is the switch-off round's, never the window's own.
        if (!f || !f->daneRamki()->doWyslania() || f == funkcjeRozkazow[RozkazSygnalizacjaWylacz])
            continue;
        const DaneRamki* d = f->daneRamki();
        // The element's number follows "31 40 C0" in an element command and
        // "31 28 01 00 nn 00" in a declaration; the objects are shared with
        // other windows, whose commands stay.
        const int od = d->bajt(1) == 0x28 ? 6 : 3;
        bool nasz = d->dlugosc() >= od + ElementLinii::dlugoscNumeru;
        for (int i = 0; nasz && i < ElementLinii::dlugoscNumeru; ++i)
            nasz = d->bajt(od + i) == element->numerFabryczny(i);
        if (nasz)
            f->daneRamki()->ustawDoWyslania(false);
    }
}

void WidgetTestyElementu::ustawWlaczone(WlaczoneNaLinii* w)
{
    QMutexLocker blokada(&mutex);
    wlaczone = w;
}

void WidgetTestyElementu::ustawSygnalizacje(bool wlacz)
{
    if (!element)
        return;
    if (wlacz) {
        // The link is about to go: a sounder switched on now would stay on.
        if (wlaczone && wlaczone->zamykanie()) {
            const QSignalBlocker cisza(ui->checkBox);
            ui->checkBox->setChecked(false);
            ui->frame_13->setEnabled(false);
            return;
        }
        wyslijOdUzytkownika(RozkazSygnalizacjaWlacz, 1);
        return;
    }
    // A switch-on not yet answered is not sent again, nor one still waiting
    // to go out: it would undo the switch-off.
    for (size_t i = 0; i < rozkazyUzytkownika.size();) {
        if (rozkazyUzytkownika[i].numer == RozkazSygnalizacjaWlacz)
            rozkazyUzytkownika.erase(rozkazyUzytkownika.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    for (int i = 0; i < odlozone.size();) {
        if (odlozone.at(i).numer == RozkazSygnalizacjaWlacz)
            odlozone.removeAt(i);
        else
            ++i;
    }
    if (Funkcja* f = funkcjeRozkazow[RozkazSygnalizacjaWlacz]) {
        BlokadaSilnika blokada;
        const DaneRamki* d = f->daneRamki();
        bool nasz = d->doWyslania() && d->dlugosc() >= 3 + ElementLinii::dlugoscNumeru;
        for (int i = 0; nasz && i < ElementLinii::dlugoscNumeru; ++i)
            nasz = d->bajt(3 + i) == element->numerFabryczny(i);
        if (nasz)
            f->daneRamki()->ustawDoWyslania(false);
    }
    // The switch-off stays on the record until the sounder confirms it or
    // the round tells the user it did not, whatever the window does next.
    if (wlaczone)
        wlaczone->wylaczSygnalizator(WlaczoneNaLinii::Okno::TestyElementu, numerDoRozkazu(),
                                     numerFabrycznyTekst(element).trimmed(), element->daneNumeru());
}

quint8 WidgetTestyElementu::wyjsciaElementu() const
{
    if (!element || element == elementWlasny.get())
        return 0;
    const quint8 typ = typElementu();
    // The VOM-7001 reports its relay in bit 7 of status byte 1.
    if (typ == 64)
        return quint8((element->stan1() >> 7) & 1);
    if (typ == 65 || typ == 66)
        return element->stanWeWy4();
    return element->stanRozszerzony4();
}

void WidgetTestyElementu::obsluzOdpowiedzElementu(const OdpowiedzElementu& o, bool* przyjeto)
{
    if (!element || !element->porownajNumer(o.numer))
        return;
    const quint8 typ = typElementu();
    if (o.kod == 0x88) {
        const bool wielokanalowy = StanKanalow::czyWielokanalowy(typ);
        if (wielokanalowy && o.kanal >= 8)
            return;
        if (element == elementWlasny.get()) {
            if (wielokanalowy)
                std::copy(o.bajty, o.bajty + bajtyKanalu, element->daneTrybu() + bajtyKanalu * o.kanal);
            else
                element->ustawBajtTrybu(0, o.bajty[0]);
            kanalyZnane = quint8(kanalyZnane | (1 << (wielokanalowy ? o.kanal : 0)));
        }
        pokazTrybPracy(typ, element->daneTrybu());
        // While the declaration has not gone out no read is awaited.
        if (stanTrybu == 1)
            return;
        // While a write waits for its channels' acknowledgements no read is
        // awaited: a read-back then answers a read sent before "Konfiguruj"
        // and must not drop the write.
        if (przyjmijOdpowiedz(RozkazOdczytTrybu)) {
            *przyjeto = true;
            if (stanKanalow.kanalOdczytu >= stanKanalow.iloscKanalow) {
                stanKanalow.kanalOdczytu = 0;
                stanKanalow.kanalZapisu = 0;
                stanKanalow.tekstTrybow.clear();
            }
            stanTrybu = 5;
        }
        return;
    }
    if (o.kod != 0xA4 && o.kod != 0xA8)
        return;
    odswiezStroneWeWy(typ);
    // The output test ends on the answer to its own command: the states it
    // carries are those that command asked for. A late answer to an earlier
    // test carries that test's states.
    const int rozkaz = o.kod == 0xA4 ? RozkazWyjsciaGuz : RozkazWyjsciaVom;
    const quint8 maska = liczbaWyjsc >= 8 ? quint8(0xFF) : quint8((1u << liczbaWyjsc) - 1);
    if (wyjsciaGotowe || oczekiwanyRozkaz != rozkaz || ((o.bajty[0] ^ daneOczekiwanego) & maska) != 0)
        return;
    odebranoOdpowiedz({rozkaz});
    wyjsciaGotowe = 1;
    krokWeWy = 2;
}

void WidgetTestyElementu::pokazWlaczone(bool zawsze)
{
    if (!wlaczone || (!zawsze && wlaczone->zmiany() == zmianyPokazane))
        return;
    zmianyPokazane = wlaczone->zmiany();
    const QStringList linie = wlaczone->linieZgloszonych(WlaczoneNaLinii::Okno::TestyElementu);
    if (linie == linieWlaczonych && !zawsze)
        return;
    linieWlaczonych = linie;
    pokazKomunikat();
}

bool WidgetTestyElementu::trybKanaluZnany(int kanal) const
{
    if (!element || element != elementWlasny.get())
        return true;
    return kanal >= 0 && kanal < 8 && ((kanalyZnane >> kanal) & 1);
}
