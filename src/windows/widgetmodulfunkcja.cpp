#include "windows/widgetmodulfunkcja.h"

#include <QVBoxLayout>

WidgetModulFunkcja::WidgetModulFunkcja(QWidget* parent)
    : QWidget(parent)
{
    auto* uklad = new QVBoxLayout(this);
    m_kontener = new QWidget(this);
    m_kontener->setObjectName(QStringLiteral("widget2"));
    uklad->addWidget(m_kontener);
    przetlumacz();
}

void WidgetModulFunkcja::wstawOknoFunkcji(QWidget* okno)
{
    delete m_kontener->layout();
    auto* uklad = new QVBoxLayout(m_kontener);
    uklad->addWidget(okno);
}

void WidgetModulFunkcja::przetlumacz()
{
    setWindowTitle(tr("Form"));
}
