/*
 * Builds the dialog from its form and frees the form on destruction.
 */
#include "element/dialogtrybguz7001.h"

#include "ui_dialogtrybguz7001.h"

DialogTrybGuz7001::DialogTrybGuz7001(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTrybGuz7001)
{
    ui->setupUi(this);
}

DialogTrybGuz7001::~DialogTrybGuz7001()
{
    delete ui;
}
