#ifndef WIDGETTESTYAKU_H
#define WIDGETTESTYAKU_H

#include "app/panelnarzedzia.h"

// "TEST SYGNALIZATORÓW": the sounder test window.
// For now only its frame: the title and the close button.
class WidgetTestyAku : public OknoNarzedzia
{
    Q_OBJECT

public:
    explicit WidgetTestyAku(QWidget* parent = nullptr);

    void przetlumacz();
};

#endif
