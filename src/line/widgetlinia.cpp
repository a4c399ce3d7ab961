#include "line/widgetlinia.h"

#include "link/funkcja.h"
#include "link/modulcentrali.h"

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
    if (modul != m_modul) {
        m_modul = modul;
        m_funkcjaZapytanieStatusu = nullptr;
        for (int i = 0; modul && i < modul->liczbaFunkcji(); ++i) {
            if (modul->funkcja(i)->rodzaj() == 6) {
                m_funkcjaZapytanieStatusu = modul->funkcja(i);
                break;
            }
        }
    }
    m_stan = stan;
}

void WidgetLinia::ustawPowtarzanieStatusu(StanProgramu stan)
{
    Funkcja* f = m_funkcjaZapytanieStatusu;
    if (!f)
        return;
    const OkresPowtarzania& o = stan.okresStatusu;
    f->ustawMinuty(o.min, 0);
    f->ustawSekundy(o.s, 0);
    f->ustawMilisekundy(o.ms, 0);
    f->ustawOkres(o.okresMs(), 0);
    f->ustawPowtarzanie(o.wlaczone != 0, 0);
}

void WidgetLinia::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_panel.tytul->setText(tr("LINIA DOZOROWA"));
}
