#include "windows/widgetlogauto.h"

#include "app/blokadasilnika.h"
#include "link/bufory.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"

#include <QMutexLocker>

WidgetLogAuto::WidgetLogAuto(Rekord rekord, QWidget* parent)
    : WidgetLogRamek(parent)
    , m_rekord(rekord)
    , m_bufor(new BuforTekstow)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &WidgetLogAuto::onTimerTick);
}

WidgetLogAuto::~WidgetLogAuto()
{
    m_timer.stop();
}

void WidgetLogAuto::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, bool aktywne)
{
    m_stan = stan;
    if (modul != m_modul) {
        m_modul = modul;
        m_timer.start();
        wyczysc();
    }
    // Once switched on, the display runs until the ring is empty (the tick
    // stops it then). Stopping it here at every refresh would leave a frame
    // that came just before a refresh unseen for as long as no further
    // frame arrives in expert mode.
    if (aktywne)
        m_timer.start();
    if (!m_modul)
        return;
    ZapisRamki* zapis = (m_modul->*m_rekord)();
    if (!zapis->nowaRamka())
        return;
    {
        QMutexLocker blokada(&m_mutex);
        int numer = 0;
        const QString numerDanych = zapis->kolejnyNumerDanych(&numer);
        const QString dane = zapis->dane();
        const QString numerRamki = zapis->kolejnyNumerRamki();
        const QString ramka = zapis->ramka();
        m_bufor->dodaj(ramka, numerRamki, dane, numerDanych);
    }
    zapis->ustawNowaRamka(false);
}

void WidgetLogAuto::onTimerTick()
{
    QString ramka;
    QString numerRamki;
    QString dane;
    QString numerDanych;
    int slot = 0;
    {
        QMutexLocker blokada(&m_mutex);
        slot = m_bufor->pobierz(&ramka, &numerRamki, &dane, &numerDanych);
    }
    if (slot == 0) {
        // Nothing waits: an idle log costs no ticks.
        m_timer.stop();
        return;
    }
    dodajWpisy({{numerDanych.trimmed().toInt(), dane, numerRamki.trimmed().toInt(), ramka}});
}

void WidgetLogAuto::wyczysc()
{
    wyczyscListy();
    if (m_modul) {
        ZapisRamki* zapis = (m_modul->*m_rekord)();
        zapis->ustawNumerDanych(0);
        zapis->ustawNumerRamki(0);
    }
}

void WidgetLogAuto::on_pushButtonWyczysc1_clicked()
{
    // The lines go at the next clear check; what waits in the ring goes now.
    if (m_modul) {
        BlokadaSilnika blokada;
        (m_modul->*m_rekord)()->ustawWyczysc(true);
    }
    QMutexLocker blokada(&m_mutex);
    m_bufor->wyczysc();
}

void WidgetLogAuto::on_checkBoxNumer1_stateChanged(int stan)
{
    pokazNumery(stan);
}

void WidgetLogAuto::obsluzCzyszczenie()
{
    if (!m_modul)
        return;
    ZapisRamki* zapis = (m_modul->*m_rekord)();
    if (zapis->wyczysc()) {
        zapis->ustawWyczysc(false);
        wyczysc();
    }
}

QString WidgetLogAuto::tytulEksportu() const
{
    return tr("Plik: Funkcje Auto");
}
