#ifndef WIDGETTESTYELEMENTU_H
#define WIDGETTESTYELEMENTU_H

#include "app/panelnarzedzia.h"

// "TESTY ELEMENTU": the element test window: one element's status, inputs, outputs and LEDs.
// For now only its frame: the title and the close button.
class WidgetTestyElementu : public OknoNarzedzia
{
    Q_OBJECT

public:
    explicit WidgetTestyElementu(QWidget* parent = nullptr);

    // Empties the element-number cell and makes the window select its
    // element again; the main window calls it when it disables the tools.
    void wyczyscNumerElementu();
    void przetlumacz();
};

#endif
