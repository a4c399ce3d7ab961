#include "windows/widgetautowlasne.h"

#include "ui_widgetautowlasne.h"

#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

WidgetAutoWlasne::WidgetAutoWlasne(QWidget* parent)
    : WidgetLogAuto(&ModulCentrali::zapisAutoWlasnych, parent)
    , ui(new Ui::WidgetAutoWlasne)
{
    ui->setupUi(this);
    // "Numery" stays visible here, unticked: ticking it shows the two
    // number columns, which stay empty.
    przypnijFormularz(formularz(ui, ui->checkBoxNumer1, 0));
}

WidgetAutoWlasne::~WidgetAutoWlasne()
{
    delete ui;
}

void WidgetAutoWlasne::on_pushButton_2_clicked()
{
    // Unticks "Funkcja auto własne" at the main window's next dispatch.
    if (m_stan)
        m_stan->pokazAutoWlasne = 0;
}

void WidgetAutoWlasne::przetlumacz()
{
    ui->retranslateUi(this);
}
