#ifndef WIDGETTESTY_H
#define WIDGETTESTY_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "TESTY LINII": the line tests window.
// For now only its frame: the title and the close button.
class WidgetTesty : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTesty(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
