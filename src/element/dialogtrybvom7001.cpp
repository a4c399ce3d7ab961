/*
 * Carries a mode byte through unchanged: ustawTryb stores it, trybPracy returns it, and accepting
 * the dialog leaves it alone.
 */
#include "element/dialogtrybvom7001.h"

#include "ui_dialogtrybvom7001.h"

DialogTrybVom7001::DialogTrybVom7001(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTrybVom7001)
{
    ui->setupUi(this);
}

DialogTrybVom7001::~DialogTrybVom7001()
{
    delete ui;
}

void DialogTrybVom7001::ustawTryb(quint8 t)
{
    tryb = t;
}

void DialogTrybVom7001::on_buttonBox_accepted()
{
}
