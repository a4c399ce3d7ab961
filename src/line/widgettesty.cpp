#include "line/widgettesty.h"

#include "ui_widgettesty.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/logitestow.h"
#include "link/modulcentrali.h"

#include <QDateTime>
#include <QLayout>
#include <QPalette>
#include <QTextCursor>

namespace {

constexpr int rodzajTestu = 14;
// 50 ms ticks without a received frame above which the link counts as lost.
constexpr int taktyUtratyLacza = 100;

// The test codes in the order of the tool box's pages.
constexpr int kodyTestow[] = {2, 3, 4, 5, 16, 6, 7, 11, 12};

bool czyTestLinii(int kod)
{
    for (int k : kodyTestow) {
        if (k == kod)
            return true;
    }
    return false;
}

} // namespace

WidgetTesty::WidgetTesty(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetTesty)
{
    ui->setupUi(this);
    ui->toolBox->layout()->setSpacing(6);
    // The buttons sit in different widgets but Qt would still group them (it
    // looks for auto-exclusive buttons among all descendants of the first
    // one's parent) and then refuse to uncheck the first: the window sets
    // both itself.
    ui->radioButton->setAutoExclusive(false);
    ui->radioButton_2->setAutoExclusive(false);
    ui->radioButton->setChecked(true);
    ui->checkBox->hide();
    dopasujSzerokosc();
}

WidgetTesty::~WidgetTesty()
{
    delete ui;
}

QPlainTextEdit* WidgetTesty::poleTestu(int kod) const
{
    switch (kod) {
    case 2: return ui->plainTextEdit_0;
    case 3: return ui->plainTextEdit_1;
    case 4: return ui->plainTextEdit_2;
    case 5: return ui->plainTextEdit_3;
    case 16: return ui->plainTextEdit_3_5;
    case 6: return ui->plainTextEdit_4;
    case 7: return ui->plainTextEdit_5;
    case 11: return ui->plainTextEdit_6;
    case 12: return ui->plainTextEdit_7;
    default: return nullptr;
    }
}

void WidgetTesty::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    polaczenieUtracone = s->taktyBezRamki > taktyUtratyLacza ? 1 : 0;
    stan = s;

    if (m != modul) {
        modul = m;
        modulMaTesty = false;
        for (int i = 0; m && i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            if (f->rodzaj() != rodzajTestu)
                continue;
            modulMaTesty = true;
            if (czyTestLinii(f->parametr()))
                testy[f->parametr()] = f;
        }
    }

    // The reset dialog raised it; this window is the one that takes it.
    if (stan->resetTrwa) {
        for (int kod : kodyTestow)
            stanTestu[kod] = 0;
        stan->resetTrwa = 0;
        potwierdzenie.anuluj();
        wyslanyTest = 0;
    }

    if (modul && modulMaTesty) {
        for (int kod : kodyTestow)
            pokazStanTestu(kod, poleTestu(kod));
        LogiTestow* logi = modul->logiTestow();
        const bool zmienione = logi && logi->zmienione();
        if (zmienione || (logi && wynikiDoPrzetlumaczenia)) {
            for (int kod : kodyTestow)
                pokazWynikTestu(kod, poleTestu(kod), wynikiDoPrzetlumaczenia);
        }
        wynikiDoPrzetlumaczenia = 0;
    }
    pilnujPotwierdzenia();

    // The line status panel switches the tester to the requested mode; the
    // command follows as soon as both rings are empty, without waiting for
    // the tester to report the new mode.
    bool zadanoStart = false;
    if (oczekujacyTest != 0 && !stan->wyjscieTrwa) {
        if (!trybZadany) {
            zadajBezOdpytywania();
            trybZadany = 1;
            zadanoStart = true;
        } else if (!stan->czyscBuforOdbiorczy && !stan->czyscBuforNadawczy) {
            wyslijTest(oczekujacyTest);
            wyslanyTest = oczekujacyTest;
            // An attempt the engine dropped unwritten (it awaited another
            // frame's reply, as while an element that does not answer is
            // read) never reached the tester: it is not one of the three.
            potwierdzenie.wyslano(testy[wyslanyTest] ? testy[wyslanyTest]->daneRamki() : nullptr);
            stan->potwierdzenieOperacji = StanProgramu::CzekaNaPotwierdzenie;
            oczekujacyTest = 0;
            trybZadany = 0;
        }
    }

    pokazTryb(!zadanoStart && stan->trybAutomatyczny() == StanProgramu::trybOdpytywania);

    ui->frame1->setEnabled(polaczenieUtracone == 0);
}

// The tester reports a test it starts; the busy dialog takes that report
// (it is read once) and passes it on in StanProgramu. A result line of the
// test says the same. Until one of them comes the command goes out again;
// after the last attempt the page and the dialog say that it did not start.
void WidgetTesty::pilnujPotwierdzenia()
{
    if (!potwierdzenie.czeka())
        return;
    if (stan->potwierdzenieOperacji == StanProgramu::Potwierdzona || stanTestu[wyslanyTest] == 2) {
        potwierdzenie.potwierdzono();
        stan->potwierdzenieOperacji = StanProgramu::Potwierdzona;
        return;
    }
    // A way out has the line to itself: the next attempt waits for its end.
    if (stan->wyjscieTrwa)
        return;
    potwierdzenie.pilnuj([this] { wyslijTest(wyslanyTest); },
                         [this] {
                             stanTestu[wyslanyTest] = 3;
                             stan->potwierdzenieOperacji = StanProgramu::Niepotwierdzona;
                             pokazStanTestu(wyslanyTest, poleTestu(wyslanyTest));
                         });
}

void WidgetTesty::przerwijTest()
{
    if (!stan)
        return;
    const std::array<int, 2> oczekujace = porzucOczekujace();
    // The test behind the dialog, and the one still waiting to go out (the
    // same one: the tools are locked while the dialog is open).
    for (int kod : {stan->kodOperacji, oczekujace[0], oczekujace[1]}) {
        if (!czyTestLinii(kod))
            continue;
        porzucWysylanie(kod);
        // A result on show, or a test that never started, keeps its page.
        if (stanTestu[kod] == 1) {
            stanTestu[kod] = 4;
            pokazStanTestu(kod, poleTestu(kod));
        }
    }
}

void WidgetTesty::zatwierdzonoOknoZajetosci()
{
    for (int kod : porzucOczekujace()) {
        if (!czyTestLinii(kod))
            continue;
        porzucWysylanie(kod);
        stanTestu[kod] = 3;
        pokazStanTestu(kod, poleTestu(kod));
    }
}

std::array<int, 2> WidgetTesty::porzucOczekujace()
{
    const std::array<int, 2> kody = {oczekujacyTest, potwierdzenie.czeka() ? wyslanyTest : 0};
    oczekujacyTest = 0;
    trybZadany = 0;
    potwierdzenie.anuluj();
    wyslanyTest = 0;
    return kody;
}

void WidgetTesty::porzucWysylanie(int kod)
{
    if (!testy[kod])
        return;
    // Flagged a moment ago and not yet taken by the worker: it stays here.
    BlokadaSilnika blokada;
    testy[kod]->daneRamki()->ustawDoWyslania(false);
}

void WidgetTesty::przetlumacz()
{
    ui->retranslateUi(this);
    ui->pushButtonZamknij->setText(QString());
    dopasujSzerokosc();
    // A result on show keeps its lines; its headings follow the language.
    wynikiDoPrzetlumaczenia = 1;
}

// The tool box elides its item texts rather than asking for room: in a
// narrow column "Lokalizuj zakłócający element" would lose its last word.
void WidgetTesty::dopasujSzerokosc()
{
    int najszerszy = 0;
    for (int i = 0; i < ui->toolBox->count(); ++i)
        najszerszy = qMax(najszerszy, ui->toolBox->fontMetrics().horizontalAdvance(ui->toolBox->itemText(i)));
    // The item's slanted tab end and the frames around it.
    ui->toolBox->setMinimumWidth(najszerszy + 60);
}

void WidgetTesty::wybierzTryb(int tryb)
{
    stan->trybUzytkownika = tryb;
    stan->czyscBuforOdbiorczy = 1;
    stan->czyscBuforNadawczy = 1;
}

// The test's need: the tester leaves polling until the busy dialog ends,
// whatever the user's choice.
void WidgetTesty::zadajBezOdpytywania()
{
    stan->ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, true);
    stan->czyscBuforOdbiorczy = 1;
    stan->czyscBuforNadawczy = 1;
}

void WidgetTesty::pokazTryb(bool odpytywanie)
{
    ui->radioButton->setChecked(odpytywanie);
    ui->radioButton_2->setChecked(!odpytywanie);
}

void WidgetTesty::startTestu(int kod)
{
    // Before the first update the window knows neither the record nor the
    // module; the main window runs one before showing it, but a click must
    // never reach a null pointer.
    if (!stan || !modul)
        return;
    stan->zadanieOknaZajetosci = 1;
    stan->kodOperacji = kod;
    // A test replaced before its command went out never starts: its page
    // must not say that it runs.
    if (oczekujacyTest != 0 && oczekujacyTest != kod)
        stanTestu[oczekujacyTest] = 0;
    // The last test sent is left unconfirmed: its command is not repeated
    // in the middle of the new one's.
    if (potwierdzenie.czeka()) {
        potwierdzenie.anuluj();
        stanTestu[wyslanyTest] = 3;
    }
    oczekujacyTest = kod;
    poleTestu(kod)->clear();
    {
        // The receive dispatch appends to the logs under the engine lock.
        BlokadaSilnika blokada;
        LogiTestow* logi = modul->logiTestow();
        if (LogTestu* log = logi ? logi->log(kod) : nullptr)
            log->wyczysc();
    }
    stanTestu[kod] = 1;
}

void WidgetTesty::wyslijTest(int kod)
{
    // A module without the command of this test cannot run it: the request
    // is dropped.
    if (!czyTestLinii(kod) || !testy[kod])
        return;
    Funkcja* f = testy[kod];
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    f->daneRamki()->ustawDoWyslania(true);
}

namespace {

// Rewriting a text area lays its text out again: the states' short texts
// are written only when the area shows something else.
void pokazTekstStanu(QPlainTextEdit* pole, const QString& tekst)
{
    if (pole->document()->toPlainText() == tekst)
        return;
    pole->clear();
    pole->insertPlainText(tekst);
}

} // namespace

void WidgetTesty::pokazStanTestu(int kod, QPlainTextEdit* pole)
{
    if (!czyTestLinii(kod))
        return;
    if (stanTestu[kod] == 0)
        pokazTekstStanu(pole, tr("Brak testu."));
    else if (stanTestu[kod] == 1)
        pokazTekstStanu(pole, tr("Trwa test..."));
    else if (stanTestu[kod] == 3)
        pokazTekstStanu(pole, tr("Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu."));
    else if (stanTestu[kod] == 4)
        pokazTekstStanu(pole, tr("Test przerwany."));
}


void WidgetTesty::pokazWynikTestu(int kod, QPlainTextEdit* pole, bool ponownie)
{
    if (!czyTestLinii(kod))
        return;
    LogTestu* log = modul->logiTestow()->log(kod);
    if (!log)
        return;
    // Read and cleared also when the page is shown again anyway.
    const bool zmieniony = log->zmieniony();
    if (!zmieniony && !(ponownie && stanTestu[kod] == 2))
        return;
    // The header carries the time of display: each new line from the tester
    // renders the whole page again. A page worded anew for a language
    // switch keeps the time it was shown at.
    if (zmieniony || !czasWyniku[kod].isValid())
        czasWyniku[kod] = QDateTime::currentDateTime();
    const QDate data = czasWyniku[kod].date();
    const QTime czas = czasWyniku[kod].time();
    const QChar zero(QLatin1Char('0'));
    pole->clear();
    pole->insertPlainText(tr("Data: "));
    pole->insertPlainText(tr(" %1.%2.%3\n")
                              .arg(data.day(), 2, 10, zero)
                              .arg(data.month(), 2, 10, zero)
                              .arg(data.year()));
    pole->insertPlainText(tr("Czas: "));
    pole->insertPlainText(tr(" %1:%2:%3\n\n")
                              .arg(czas.hour(), 2, 10, zero)
                              .arg(czas.minute(), 2, 10, zero)
                              .arg(czas.second(), 2, 10, zero));
    stanTestu[kod] = 2;
    QString linie;
    for (int i = 0; i < log->liczba(); ++i)
        linie += log->linia(i) + QLatin1Char('\n');
    pole->insertPlainText(linie);
    pole->moveCursor(QTextCursor::End);
}

void WidgetTesty::on_pushButton_4_clicked() { startTestu(2); }
void WidgetTesty::on_pushButton_5_clicked() { startTestu(3); }
void WidgetTesty::on_pushButton_6_clicked() { startTestu(4); }
void WidgetTesty::on_pushButton_7_clicked() { startTestu(5); }
void WidgetTesty::on_pushButton_8_clicked() { startTestu(6); }
void WidgetTesty::on_pushButton_9_clicked() { startTestu(7); }
void WidgetTesty::on_pushButton_10_clicked() { startTestu(11); }
void WidgetTesty::on_pushButton_11_clicked() { startTestu(12); }
void WidgetTesty::on_pushButton_12_clicked() { startTestu(16); }

void WidgetTesty::on_toolBox_currentChanged(int index)
{
    for (int i = 0; i < ui->toolBox->count(); ++i) {
        QWidget* strona = ui->toolBox->widget(i);
        QPalette paleta = strona->palette();
        paleta.setColor(QPalette::WindowText, i == index ? QColor(0, 0, 250) : QColor(0, 0, 0));
        strona->setPalette(paleta);
    }
}

// The user's choice. The buttons show it at once; the next update shows the
// mode the tester is asked for, which stays without polling while another
// window needs that, and follows the choice once none does.
void WidgetTesty::on_radioButton_clicked()
{
    if (!stan)
        return;
    wybierzTryb(StanProgramu::trybOdpytywania);
    pokazTryb(true);
}

void WidgetTesty::on_radioButton_2_clicked()
{
    if (!stan)
        return;
    wybierzTryb(StanProgramu::trybBezOdpytywania);
    pokazTryb(false);
}

void WidgetTesty::on_pushButtonZamknij_clicked()
{
    if (stan)
        stan->pokazTestyLinii = 0;
}

// The box is hidden: a way to keep the tester in the mode without polling.
void WidgetTesty::on_checkBox_clicked(bool checked)
{
    if (!stan)
        return;
    if (checked) {
        stan->potwierdzenieCzyszczenia = 1;
        pokazTryb(false);
        stan->trybUzytkownika = StanProgramu::trybBezOdpytywania;
    } else {
        stan->potwierdzenieCzyszczenia = 0;
    }
}
