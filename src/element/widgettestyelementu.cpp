#include "element/widgettestyelementu.h"

#include "app/stanprogramu.h"

WidgetTestyElementu::WidgetTestyElementu(QWidget* parent)
    : OknoNarzedzia(parent, "pushButtonZamknij", &StanProgramu::pokazTestyElementu)
{
    przetlumacz();
}

void WidgetTestyElementu::wyczyscNumerElementu()
{
}

void WidgetTestyElementu::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ustawTytul(tr("TESTY ELEMENTU"));
}
