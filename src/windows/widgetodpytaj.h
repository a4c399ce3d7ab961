#ifndef WIDGETODPYTAJ_H
#define WIDGETODPYTAJ_H

#include "windows/widgetlogramek.h"

class KolejkaLogu;

namespace Ui {
class WidgetOdpytaj;
}

// "FUNKCJE WYSŁANE": every frame the program sent to the current module, its
// data bytes in DANE and the whole frame in RAMKA, numbered by the window.
//
// The link engine puts each sent frame into the queue it hands over with
// ustawKolejke, so frames sent between two refreshes all appear, in the
// order they left. Without a queue the window falls back to the functions'
// own records, which hold only the last frame of each.
class WidgetOdpytaj : public WidgetLogRamek
{
    Q_OBJECT

public:
    explicit WidgetOdpytaj(QWidget* parent = nullptr);
    ~WidgetOdpytaj() override;

    void ustawKolejke(KolejkaLogu* kolejka) { m_kolejka = kolejka; }
    // The 100 ms refresh, under the engine's lock.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

protected:
    QString tytulEksportu() const override;

private slots:
    void on_pushButtonWyczysc1_clicked();
    void on_pushButtonZamknij_clicked();
    void on_checkBoxNumery_stateChanged(int stan);

private:
    void wyczysc();
    void dodajZRekordow(QVector<Wpis>* wpisy);

    Ui::WidgetOdpytaj* ui;
    KolejkaLogu* m_kolejka = nullptr;
    // The number of the next logged frame.
    qint32 m_licznik = 1;
};

#endif
