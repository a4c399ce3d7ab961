#include "windows/widgetodpytaj.h"

#include "ui_widgetodpytaj.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "windows/kolejkalogu.h"

#include <QMutexLocker>

WidgetOdpytaj::WidgetOdpytaj(QWidget* parent)
    : WidgetLogRamek(parent)
    , ui(new Ui::WidgetOdpytaj)
{
    ui->setupUi(this);
    przypnijFormularz(formularz(ui, ui->checkBoxNumery, 26));
    ui->checkBoxNumery->hide();
}

WidgetOdpytaj::~WidgetOdpytaj()
{
    delete ui;
}

void WidgetOdpytaj::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    QMutexLocker blokada(&m_mutex);
    m_stan = stan;
    if (modul != m_modul) {
        m_modul = modul;
        wyczysc();
    }
    if (!m_modul)
        return;

    QVector<Wpis> wpisy;
    if (m_kolejka) {
        for (const KolejkaLogu::Wpis& w : m_kolejka->pobierzWszystkie()) {
            // Frames sent to a module this log does not show are dropped.
            if (w.modul != m_modul)
                continue;
            wpisy.append({m_licznik, w.dane, m_licznik, w.ramka});
            ++m_licznik;
        }
        // The queue already holds every frame; the functions' flags only
        // have to be taken down.
        for (int i = 0; i < m_modul->liczbaFunkcji(); ++i) {
            DaneRamki* d = m_modul->funkcja(i)->daneRamki();
            if (d->wyslana())
                d->ustawWyslana(false);
        }
    } else {
        dodajZRekordow(&wpisy);
    }
    dodajWpisy(wpisy);

    DaneRamki* wlasne = m_modul->daneWyslanych();
    if (wlasne->wyczysc()) {
        wlasne->ustawWyczysc(false);
        wyczysc();
    }
}

void WidgetOdpytaj::dodajZRekordow(QVector<Wpis>* wpisy)
{
    // Each function's record holds its last sent frame; the count is read
    // again at every step, as a module may add functions.
    for (int i = 0; i < m_modul->liczbaFunkcji(); ++i) {
        DaneRamki* d = m_modul->funkcja(i)->daneRamki();
        if (!d->wyslana())
            continue;
        wpisy->append({m_licznik, d->daneTekst(), m_licznik, d->ramkaTekst()});
        ++m_licznik;
        d->ustawWyslana(false);
    }
}

void WidgetOdpytaj::wyczysc()
{
    wyczyscListy();
    m_licznik = 1;
}

void WidgetOdpytaj::on_pushButtonWyczysc1_clicked()
{
    // Served by the next refresh, which also drops what it brings.
    if (!m_modul)
        return;
    BlokadaSilnika blokada;
    m_modul->daneWyslanych()->ustawWyczysc(true);
}

void WidgetOdpytaj::on_pushButtonZamknij_clicked()
{
    // The main window's dispatch sees the flag, unticks "Funkcja wysłana"
    // and rebuilds its layout without this window.
    if (m_stan)
        m_stan->pokazFunkcjeWyslana = 0;
}

void WidgetOdpytaj::on_checkBoxNumery_stateChanged(int stan)
{
    pokazNumery(stan);
}

void WidgetOdpytaj::przetlumacz()
{
    ui->retranslateUi(this);
}

QString WidgetOdpytaj::tytulEksportu() const
{
    return tr("Plik: Funkcje Wysłane ");
}
