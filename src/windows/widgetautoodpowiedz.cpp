#include "windows/widgetautoodpowiedz.h"

#include "ui_widgetautoodpowiedz.h"

#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

WidgetAutoOdpowiedz::WidgetAutoOdpowiedz(QWidget* parent)
    : WidgetLogAuto(&ModulCentrali::zapisAutoOdpowiedzi, parent)
    , ui(new Ui::WidgetAutoOdpowiedz)
{
    ui->setupUi(this);
    przypnijFormularz({ui->frame2, ui->widget2_1_1, ui->widget2_1_1_1, ui->widget2_1_2, ui->widget2_1_2_1,
                       ui->listWidgetDane, ui->listWidgetDaneIle, ui->listWidgetRamka, ui->listWidgetRamkaIle,
                       ui->checkBoxRamka, ui->checkBoxNumer1, 0});
    // Unlike its twin, this log offers no number columns at all.
    ui->checkBoxNumer1->hide();
}

WidgetAutoOdpowiedz::~WidgetAutoOdpowiedz()
{
    delete ui;
}

void WidgetAutoOdpowiedz::on_pushButtonWyczysc1_clicked()
{
    zadajCzyszczenia();
}

void WidgetAutoOdpowiedz::on_pushButton_2_clicked()
{
    // Unticks "Funkcja auto odpowiedź" at the main window's next dispatch.
    if (m_stan)
        m_stan->pokazAutoOdpowiedz = 0;
}

void WidgetAutoOdpowiedz::on_checkBoxNumer1_stateChanged(int stan)
{
    pokazNumery(stan);
}

void WidgetAutoOdpowiedz::przetlumacz()
{
    ui->retranslateUi(this);
}
