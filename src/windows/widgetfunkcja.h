#ifndef WIDGETFUNKCJA_H
#define WIDGETFUNKCJA_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "FUNKCJA RĘCZNA": the manual function window: commands typed as hex text.
// For now only its frame: the title and the close button.
class WidgetFunkcja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetFunkcja(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
