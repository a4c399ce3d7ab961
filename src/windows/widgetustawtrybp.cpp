#include "windows/widgetustawtrybp.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetUstawTrybp::WidgetUstawTrybp(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, nullptr))
{
    m_panel.tresc->addStretch(1);
    przetlumacz();
}

void WidgetUstawTrybp::odswiezZModulu(ModulCentrali* modul)
{
    m_modul = modul;
}

void WidgetUstawTrybp::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("USTAW TRYBP"));
}
