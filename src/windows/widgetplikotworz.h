#ifndef WIDGETPLIKOTWORZ_H
#define WIDGETPLIKOTWORZ_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ListaPlikow;
class ModulCentrali;
struct StanProgramu;

// "OKNO ZAPISANYCH PLIKÓW": the bar above the saved-file pages. For now only
// its title and close button.
class WidgetPlikOtworz : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetPlikOtworz(QWidget* parent = nullptr);

    void ustawListePlikow(ListaPlikow* lista);
    // Only keeps `stan` for the close button.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);

private:
    PanelNarzedzia m_panel;
    ListaPlikow* m_listaPlikow = nullptr;
    StanProgramu* m_stan = nullptr;
};

#endif
