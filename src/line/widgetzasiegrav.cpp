#include "line/widgetzasiegrav.h"

#include "app/stanprogramu.h"

WidgetZasiegRAV::WidgetZasiegRAV(QWidget* parent)
    : OknoNarzedzia(parent, "pushButtonZamknij", &StanProgramu::pokazTestZasiegu)
{
    przetlumacz();
}

void WidgetZasiegRAV::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ustawTytul(tr("TEST ZASIĘGU RAV-a"));
}
