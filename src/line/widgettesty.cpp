#include "line/widgettesty.h"

#include "app/stanprogramu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WidgetTesty::WidgetTesty(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, "pushButtonZamknij"))
{
    m_panel.tresc->addStretch(1);
    // The close button only clears the window's flag; the main window's
    // dispatch unticks the menu entry and rebuilds the layout.
    connect(m_panel.zamknij, &QPushButton::clicked, this, [this] {
        if (m_stan)
            m_stan->pokazTestyLinii = 0;
    });
    przetlumacz();
}

void WidgetTesty::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    m_modul = modul;
    m_stan = stan;
}

void WidgetTesty::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("TESTY LINII"));
}
