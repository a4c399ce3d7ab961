#include "line/widgettesty.h"

#include "app/stanprogramu.h"

WidgetTesty::WidgetTesty(QWidget* parent)
    : OknoNarzedzia(parent, "pushButtonZamknij", &StanProgramu::pokazTestyLinii)
{
    przetlumacz();
}

void WidgetTesty::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ustawTytul(tr("TESTY LINII"));
}
