#ifndef WIDGETSTATUS_H
#define WIDGETSTATUS_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "KONFIGURACJA LINII": the line configuration window.
// For now only its frame: the title and the close button.
class WidgetStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetStatus(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
