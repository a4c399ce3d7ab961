#ifndef WIDGETAUTOKONFIGURACJA_H
#define WIDGETAUTOKONFIGURACJA_H

#include "app/panelnarzedzia.h"

// "KONFIGURACJA ELEMENTÓW": the element configuration window: autoconfiguration, topology, radio devices.
// For now only its frame: the title and the close button.
class WidgetAutokonfiguracja : public OknoNarzedzia
{
    Q_OBJECT

public:
    explicit WidgetAutokonfiguracja(QWidget* parent = nullptr);

    void przetlumacz();
};

#endif
