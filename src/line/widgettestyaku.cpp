#include "line/widgettestyaku.h"

#include "app/stanprogramu.h"

WidgetTestyAku::WidgetTestyAku(QWidget* parent)
    : OknoNarzedzia(parent, "pushButtonZamknij", &StanProgramu::pokazTestSygnalizatorow)
{
    przetlumacz();
}

void WidgetTestyAku::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ustawTytul(tr("TEST SYGNALIZATORÓW"));
}
