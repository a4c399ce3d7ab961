#include "line/widgetautokonfiguracja.h"

#include "app/stanprogramu.h"

WidgetAutokonfiguracja::WidgetAutokonfiguracja(QWidget* parent)
    : OknoNarzedzia(parent, "pushButtonZamknij", &StanProgramu::pokazKonfiguracjeElementow)
{
    przetlumacz();
}

void WidgetAutokonfiguracja::przetlumacz()
{
    setWindowTitle(tr("Form"));
    ustawTytul(tr("KONFIGURACJA ELEMENTÓW"));
}
