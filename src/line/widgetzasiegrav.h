#ifndef WIDGETZASIEGRAV_H
#define WIDGETZASIEGRAV_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "TEST ZASIĘGU RAV-a": the radio-range test of a RAV-7001 concentrator.
// For now only its frame: the title and the close button.
class WidgetZasiegRAV : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetZasiegRAV(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
