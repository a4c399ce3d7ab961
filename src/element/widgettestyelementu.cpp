#include "element/widgettestyelementu.h"

#include "app/stanprogramu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WidgetTestyElementu::WidgetTestyElementu(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, "pushButtonZamknij"))
{
    m_panel.tresc->addStretch(1);
    // The close button only clears the window's flag; the main window's
    // dispatch unticks the menu entry and rebuilds the layout.
    connect(m_panel.zamknij, &QPushButton::clicked, this, [this] {
        if (m_stan)
            m_stan->pokazTestyElementu = 0;
    });
    przetlumacz();
}

void WidgetTestyElementu::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    m_modul = modul;
    m_stan = stan;
}

void WidgetTestyElementu::wyczyscNumerElementu()
{
}

void WidgetTestyElementu::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("TESTY ELEMENTU"));
}
