#ifndef WIDGETAUTOKONFIGURACJA_H
#define WIDGETAUTOKONFIGURACJA_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "KONFIGURACJA ELEMENTÓW": the element configuration window: autoconfiguration, topology, radio devices.
// For now only its frame: the title and the close button.
class WidgetAutokonfiguracja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetAutokonfiguracja(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
