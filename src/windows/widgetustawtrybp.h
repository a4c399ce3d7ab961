#ifndef WIDGETUSTAWTRYBP_H
#define WIDGETUSTAWTRYBP_H

#include "app/panelnarzedzia.h"

#include <QWidget>

class ModulCentrali;

// "USTAW TRYBP": the tester's mode switch. For now only its frame.
class WidgetUstawTrybp : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetUstawTrybp(QWidget* parent = nullptr);

    void odswiezZModulu(ModulCentrali* modul);
    void przetlumacz();

private:
    PanelNarzedzia m_panel;
    ModulCentrali* m_modul = nullptr;
};

#endif
