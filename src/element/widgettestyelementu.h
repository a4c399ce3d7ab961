#ifndef WIDGETTESTYELEMENTU_H
#define WIDGETTESTYELEMENTU_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "TESTY ELEMENTU": the element test window: one element's status, inputs, outputs and LEDs.
// For now only its frame: the title and the close button.
class WidgetTestyElementu : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTestyElementu(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    // Empties the element-number cell and makes the window select its
    // element again; the main window calls it when it disables the tools.
    void wyczyscNumerElementu();
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
