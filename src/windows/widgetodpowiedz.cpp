#include "windows/widgetodpowiedz.h"

#include "app/stanprogramu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

WidgetOdpowiedz::WidgetOdpowiedz(QWidget* parent)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, "pushButton_2"))
{
    auto* pasek = new QHBoxLayout;
    pasek->addStretch(1);
    m_ramka = new QCheckBox(this);
    m_ramka->setObjectName(QStringLiteral("checkBoxRamka"));
    m_ramka->setChecked(true);
    pasek->addWidget(m_ramka);
    m_panel.tresc->addLayout(pasek);
    m_panel.tresc->addStretch(1);
    // The close button only clears the window's flag; the main window's
    // dispatch sees it, unticks "Funkcja odebrana" and rebuilds the layout.
    connect(m_panel.zamknij, &QPushButton::clicked, this, [this] {
        if (m_stan)
            m_stan->pokazFunkcjeOdebrana = 0;
    });
    przetlumacz();
}

void WidgetOdpowiedz::ustawListePlikow(ListaPlikow* lista)
{
    m_listaPlikow = lista;
}

void WidgetOdpowiedz::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    m_modul = modul;
    m_stan = stan;
}

void WidgetOdpowiedz::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("FUNKCJE ODEBRANE"));
    m_ramka->setText(tr("Ramka"));
}

bool WidgetOdpowiedz::ramkiWidoczne() const
{
    return m_ramka->isChecked();
}

void WidgetOdpowiedz::ustawRamkiWidoczne(const bool& flaga)
{
    m_ramka->setChecked(flaga);
}
