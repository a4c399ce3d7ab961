#include "windows/widgetfunkcja.h"

#include "app/stanprogramu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WidgetFunkcja::WidgetFunkcja(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, "pushButtonZamknij_3"))
{
    m_panel.tresc->addStretch(1);
    // The close button only clears the window's flag; the main window's
    // dispatch unticks the menu entry and rebuilds the layout.
    connect(m_panel.zamknij, &QPushButton::clicked, this, [this] {
        if (m_stan)
            m_stan->pokazFunkcjeReczna = 0;
    });
    m_panel.tytul->setText(tr("FUNKCJA RĘCZNA"));
}

void WidgetFunkcja::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    m_modul = modul;
    m_stan = stan;
}
