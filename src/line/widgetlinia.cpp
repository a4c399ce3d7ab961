#include "line/widgetlinia.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetLinia::WidgetLinia(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, nullptr))
{
    setMinimumWidth(200);
    setMaximumWidth(413);
    m_panel.tresc->addStretch(1);
    przetlumacz();
}

void WidgetLinia::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, quint8 konfigExpert)
{
    Q_UNUSED(konfigExpert)
    m_modul = modul;
    m_stan = stan;
}

void WidgetLinia::ustawPowtarzanieStatusu(StanProgramu stan)
{
    Q_UNUSED(stan)
}

void WidgetLinia::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("LINIA DOZOROWA"));
}
