#ifndef WIDGETLINIA_H
#define WIDGETLINIA_H

#include "app/panelnarzedzia.h"
#include "app/stanprogramu.h"

#include <QWidget>

class Funkcja;
class ModulCentrali;

// The line status panel on the left of the main window. Besides showing the
// tester and the line it carries the periodic status request: the main
// window hands it the status record every 100 ms and it copies the period
// into the tester's status-request command. For now only that job and the
// panel's title are here.
class WidgetLinia : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetLinia(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, quint8 konfigExpert);
    // Writes okresStatusu into repetition slot 0 of the status request (kind
    // 6) once the update has found it; before that it does nothing.
    void ustawPowtarzanieStatusu(StanProgramu stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    ModulCentrali* m_modul = nullptr;
    StanProgramu* m_stan = nullptr;
    Funkcja* m_funkcjaZapytanieStatusu = nullptr;
};

#endif
