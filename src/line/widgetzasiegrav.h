#ifndef WIDGETZASIEGRAV_H
#define WIDGETZASIEGRAV_H

#include "app/panelnarzedzia.h"

// "TEST ZASIĘGU RAV-a": the radio-range test of a RAV-7001 concentrator.
// For now only its frame: the title and the close button.
class WidgetZasiegRAV : public OknoNarzedzia
{
    Q_OBJECT

public:
    explicit WidgetZasiegRAV(QWidget* parent = nullptr);

    void przetlumacz();
};

#endif
