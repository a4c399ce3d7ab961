#ifndef WIDGETTESTYAKU_H
#define WIDGETTESTYAKU_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "TEST SYGNALIZATORÓW": the sounder test window.
// For now only its frame: the title and the close button.
class WidgetTestyAku : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTestyAku(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
