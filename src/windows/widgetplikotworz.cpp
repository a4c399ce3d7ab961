#include "windows/widgetplikotworz.h"

#include "app/stanprogramu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WidgetPlikOtworz::WidgetPlikOtworz(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, "pushButton"))
{
    setMaximumHeight(53);
    m_panel.tytul->setText(tr("OKNO ZAPISANYCH PLIKÓW"));
    connect(m_panel.zamknij, &QPushButton::clicked, this, [this] {
        if (m_stan)
            m_stan->pokazOknoZapisow = 0;
    });
}

void WidgetPlikOtworz::ustawListePlikow(ListaPlikow* lista)
{
    m_listaPlikow = lista;
}

void WidgetPlikOtworz::odswiezZModulu(ModulCentrali*, StanProgramu* stan)
{
    m_stan = stan;
}
