/*
 * Fills three tabs by two routes. Messages are pulled: a refresh looks at the current module's
 * record, moves a new message into the list and lowers the record's flag. Repeated functions and
 * errors are pushed in by callers and do not depend on the module held here. Clearing messages
 * takes two steps, a flag raised by the button and a later check that empties the list, while
 * errors are emptied at once.
 */
#include "windows/widgetkonfig.h"

#include "ui_widgetkonfig.h"

#include "app/blokadasilnika.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "windows/eksportlogu.h"


WidgetKonfig::WidgetKonfig(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetKonfig)
{
    ui->setupUi(this);
    // Closing the panel also deletes it, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->listWidgetDaneIle->hide();
    ui->listWidgetError->ustawNoweNaGorze(true);
}

WidgetKonfig::~WidgetKonfig()
{
    delete ui;
}

void WidgetKonfig::odswiezZModulu(ModulCentrali* modul)
{
    // A change of module, also to null, empties the message list, as its lines belong to the
    // previous module.
    if (modul != m_modul) {
        m_modul = modul;
        wyczyscListy();
    }
    if (!m_modul)
        return;
    ZapisRamki* zapis = m_modul->zapisAutoOdpowiedzi();
    if (!zapis->nowyKomunikat())
        return;
    int numer = 0;
    const QString numerTekst = zapis->kolejnyNumerKomunikatu(&numer);
    ui->listWidgetDane->dodaj(liniaLogu(numerTekst, zapis->komunikat()));
    // Numbers start at 1 and rows at 0, so message 3 makes row 2 current. This holds because the
    // list and the counter are reset together.
    ui->listWidgetDane->ustawBiezacyWiersz(numer - 1);
    // Lowered only after the text is read; left up, it would add the same message again at the
    // next refresh.
    zapis->ustawNowyKomunikat(false);
}

void WidgetKonfig::wyczyscListy()
{
    ui->listWidgetDane->wyczysc();
    ui->listWidgetDaneIle->wyczysc();
    if (m_modul)
        m_modul->zapisAutoOdpowiedzi()->ustawNumerKomunikatu(0);
}

void WidgetKonfig::obsluzCzyszczenie()
{
    if (!m_modul)
        return;
    ZapisRamki* zapis = m_modul->zapisAutoOdpowiedzi();
    if (zapis->wyczyscKomunikaty()) {
        zapis->ustawWyczyscKomunikaty(false);
        wyczyscListy();
    }
}

void WidgetKonfig::on_pushButtonWyczysc1_clicked()
{
    // The messages stay until the next 100 ms clear check.
    if (!m_modul)
        return;
    BlokadaSilnika blokada;
    m_modul->zapisAutoOdpowiedzi()->ustawWyczyscKomunikaty(true);
}

void WidgetKonfig::wyczyscPowtarzane()
{
    // Only the row position goes back; the old rows stay to be overwritten. With 5 rows shown and
    // 3 added afterwards, rows 0 to 2 are reused and the queued trim removes rows 4 and 3.
    m_wierszPowtarzanych = 0;
    if (!m_obciecieZaplanowane) {
        m_obciecieZaplanowane = true;
        QMetaObject::invokeMethod(this, &WidgetKonfig::obetnijPowtarzane, Qt::QueuedConnection);
    }
}

void WidgetKonfig::dodajPowtarzana(const QString& nazwa, const QString& czas)
{
    const int w = m_wierszPowtarzanych++;
    if (w < ui->listWidgetNazwa->count()) {
        // setText leaves an unchanged item alone.
        ui->listWidgetNazwa->item(w)->setText(nazwa);
        ui->listWidgetCzas->item(w)->setText(czas);
    } else {
        ui->listWidgetNazwa->addItem(nazwa);
        ui->listWidgetCzas->addItem(czas);
    }
}

void WidgetKonfig::obetnijPowtarzane()
{
    // Lowered so that the next pass can queue its own trim.
    m_obciecieZaplanowane = false;
    for (QListWidget* lista : {ui->listWidgetNazwa, ui->listWidgetCzas}) {
        // takeItem gives up ownership of the item, so it is deleted here.
        while (lista->count() > m_wierszPowtarzanych)
            delete lista->takeItem(lista->count() - 1);
    }
    // Part of the form, never filled. QListWidget::clear resets its model
    // even when empty, which lays out and repaints the list every refresh.
    for (QListWidget* lista : {ui->listWidgetNazwa1, ui->listWidgetNazwa2}) {
        if (lista->count() > 0)
            lista->clear();
    }
}

void WidgetKonfig::dodajBlad(const QString& tekst)
{
    ui->listWidgetError->dodaj(tekst);
}

void WidgetKonfig::dodajBledy(const QStringList& linie)
{
    ui->listWidgetError->dodaj(linie);
}

void WidgetKonfig::on_pushButton_clicked()
{
    ui->listWidgetError->wyczysc();
}

void WidgetKonfig::on_tabWidget_tabBarClicked(int index)
{
    pokazNaglowek(index);
}

void WidgetKonfig::pokazNaglowek(int zakladka)
{
    // The tab reads "FUNKCJE POWTARZANIE"; the header "FUNKCJE POWTARZANE".
    switch (zakladka) {
    case 0:
        ui->label->setText(tr("KOMUNIKATY TESTERA"));
        break;
    case 1:
        ui->label->setText(tr("FUNKCJE POWTARZANE"));
        break;
    case 2:
        ui->label->setText(tr("BŁĘDY"));
        break;
    // A click on the tab bar beside the tabs gives -1, which leaves the header as it is.
    default:
        break;
    }
}

void WidgetKonfig::przetlumacz()
{
    ui->retranslateUi(this);
    // The form's header is the messages tab's; the tab in front keeps its own.
    pokazNaglowek(ui->tabWidget->currentIndex());
}

void WidgetKonfig::on_pushButtonZapisz_clicked()
{
    const QString nazwa = wybierzPlikEksportu(this);
    if (!nazwa.isEmpty())
        zapiszDoPliku(nazwa);
}

void WidgetKonfig::zapiszDoPliku(const QString& nazwaPliku, const QDateTime& chwila)
{
    zapiszListeLogu(this, nazwaPliku, &m_mutex, ui->listWidgetDane, tr("Plik: Funkcje Auto"), StylDaty::DwieCyfry,
                    chwila, m_listaPlikow);
}
