/*
 * Takes a window into its lower part and sizes both parts by hand at each paint.
 */
#include "windows/widgetmodulfunkcja.h"

#include "ui_widgetmodulfunkcja.h"

#include <QVBoxLayout>

WidgetModulFunkcja::WidgetModulFunkcja(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetModulFunkcja)
{
    ui->setupUi(this);
}

WidgetModulFunkcja::~WidgetModulFunkcja()
{
    delete ui;
}

void WidgetModulFunkcja::wstawOknoFunkcji(QWidget* okno)
{
    // A widget takes a layout only while it has none.
    delete ui->widget2->layout();
    auto* uklad = new QVBoxLayout(ui->widget2);
    // This makes okno a child of widget2, which deletes it unless it is moved elsewhere first.
    uklad->addWidget(okno);
}

void WidgetModulFunkcja::przetlumacz()
{
    ui->retranslateUi(this);
}

void WidgetModulFunkcja::paintEvent(QPaintEvent*)
{
    ui->widget1->setGeometry(0, 0, width(), 60);
    // A height of 200 leaves 140 here.
    ui->widget2->setGeometry(0, 60, width(), height() - 60);
}
