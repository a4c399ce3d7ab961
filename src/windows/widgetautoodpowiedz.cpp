#include "windows/widgetautoodpowiedz.h"

#include "ui_widgetautoodpowiedz.h"

#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

WidgetAutoOdpowiedz::WidgetAutoOdpowiedz(QWidget* parent)
    : WidgetLogAuto(&ModulCentrali::zapisAutoOdpowiedzi, parent)
    , ui(new Ui::WidgetAutoOdpowiedz)
{
    ui->setupUi(this);
    przypnijFormularz(formularz(ui, ui->checkBoxNumer1, 0));
    // Unlike its twin, this log offers no number columns at all.
    ui->checkBoxNumer1->hide();
}

WidgetAutoOdpowiedz::~WidgetAutoOdpowiedz()
{
    delete ui;
}

void WidgetAutoOdpowiedz::on_pushButton_2_clicked()
{
    // Unticks "Funkcja auto odpowiedź" at the main window's next dispatch.
    if (m_stan)
        m_stan->pokazAutoOdpowiedz = 0;
}

void WidgetAutoOdpowiedz::przetlumacz()
{
    ui->retranslateUi(this);
}
