#ifndef WIDGETAUTOWLASNE_H
#define WIDGETAUTOWLASNE_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ListaPlikow;
class ModulCentrali;
class QCheckBox;
struct StanProgramu;

// "FUNKCJE AUTO RAMKI": the log of the line elements' own frames (first data byte '3').
// For now only its frame: title, "Ramka" switch and close button; the lines
// are not shown yet.
class WidgetAutoWlasne : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetAutoWlasne(QWidget* parent = nullptr);

    void ustawListePlikow(ListaPlikow* lista);
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, bool aktywne);
    // Serves a pending clear request of the record that feeds the log.
    void obsluzCzyszczenie();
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
