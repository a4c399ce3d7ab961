#ifndef WIDGETODPYTAJ_H
#define WIDGETODPYTAJ_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ListaPlikow;
class ModulCentrali;
class QCheckBox;
struct StanProgramu;

// "FUNKCJE WYSŁANE": the sent-frames log.
// For now only its frame: title, "Ramka" switch and close button; the lines
// are not shown yet.
class WidgetOdpytaj : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetOdpytaj(QWidget* parent = nullptr);

    void ustawListePlikow(ListaPlikow* lista);
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();
    // The "Ramka" switch, kept in the settings.
    bool ramkiWidoczne() const;
    void ustawRamkiWidoczne(const bool& flaga);

private:
    PanelNarzedzia m_panel;
    QCheckBox* m_ramka = nullptr;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
    ListaPlikow* m_listaPlikow = nullptr;
};

#endif
