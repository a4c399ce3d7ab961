#include "line/dialogdodajfunkcje.h"

#include "ui_dialogdodajfunkcje.h"

DialogDodajFunkcje::DialogDodajFunkcje(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDodajFunkcje)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A title without the close button: the fault is acknowledged with OK
    // (Esc still closes it, without acknowledging).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

DialogDodajFunkcje::~DialogDodajFunkcje()
{
    delete ui;
}

void DialogDodajFunkcje::ustawTekst(const QString& tekst)
{
    ui->textEdit_2->setText(tekst);
}
