#ifndef WIDGETLOGAUTO_H
#define WIDGETLOGAUTO_H

#include "windows/widgetlogramek.h"

#include <QTimer>

#include <memory>

class BuforTekstow;
class ZapisRamki;

// What the two automatic-frame logs share. The module's record holds only
// the latest frame, while the receive dispatch calls the update after every
// frame; the update copies each new frame into the window's text ring at
// once, and a 10 ms timer shows one ring entry per tick, so a burst of
// frames costs the dispatch four text copies each and the lists grow by at
// most 100 lines a second.
class WidgetLogAuto : public WidgetLogRamek
{
    Q_OBJECT

public:
    ~WidgetLogAuto() override;

    // aktywne: the dispatch passes true in expert mode after every frame,
    // which switches the display on; the 100 ms refresh passes false.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, bool aktywne);
    // Serves a pending clear request of the record, every 100 ms.
    void obsluzCzyszczenie();

protected:
    using Rekord = ZapisRamki* (ModulCentrali::*)() const;

    WidgetLogAuto(Rekord rekord, QWidget* parent);

    QString tytulEksportu() const override;

protected slots:
    // "Wyczyść" and "Numery" of both twins.
    void on_pushButtonWyczysc1_clicked();
    void on_checkBoxNumer1_stateChanged(int stan);

private slots:
    void onTimerTick();

private:
    void wyczysc();

    Rekord m_rekord;
    QTimer m_timer;
    std::unique_ptr<BuforTekstow> m_bufor;
};

#endif
