#ifndef WIDGETODPOWIEDZ_H
#define WIDGETODPOWIEDZ_H

#include "windows/widgetlogramek.h"

class KolejkaLogu;
class ZapisRamki;

namespace Ui {
class WidgetOdpowiedz;
}

// "FUNKCJE ODEBRANE": the replies received from the current module, numbered
// by the counters of the module's received-frames record.
//
// The receive dispatch puts each reply it hands to a module into the queue
// given with ustawKolejke, so replies received between two refreshes all
// appear, in order. Without a queue the window shows the record, which holds
// only the latest reply.
class WidgetOdpowiedz : public WidgetLogRamek
{
    Q_OBJECT

public:
    explicit WidgetOdpowiedz(QWidget* parent = nullptr);
    ~WidgetOdpowiedz() override;

    void ustawKolejke(KolejkaLogu* kolejka) { m_kolejka = kolejka; }
    // The 100 ms refresh, under the engine's lock.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

protected:
    QString tytulEksportu() const override;

private slots:
    void on_pushButtonWyczysc1_clicked();
    void on_pushButton_2_clicked();
    void on_checkBoxNumer1_stateChanged(int stan);

private:
    void wyczysc();
    Wpis ponumeruj(ZapisRamki* zapis, const QString& dane, const QString& ramka);

    Ui::WidgetOdpowiedz* ui;
    KolejkaLogu* m_kolejka = nullptr;
};

#endif
