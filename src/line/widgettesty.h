#ifndef WIDGETTESTY_H
#define WIDGETTESTY_H

#include "app/panelnarzedzia.h"

// "TESTY LINII": the line tests window.
// For now only its frame: the title and the close button.
class WidgetTesty : public OknoNarzedzia
{
    Q_OBJECT

public:
    explicit WidgetTesty(QWidget* parent = nullptr);

    void przetlumacz();
};

#endif
