#ifndef WIDGETWLACZNASLUCH_H
#define WIDGETWLACZNASLUCH_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;
struct StanProgramu;

// "WŁĄCZ NASŁUCH": the tester's listening switches.
// For now only its frame: the title and the close button.
class WidgetWlaczNasluch : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetWlaczNasluch(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
