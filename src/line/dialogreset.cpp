#include "line/dialogreset.h"

#include "ui_dialogreset.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

#include <QDialogButtonBox>
#include <QMutexLocker>
#include <QPushButton>

DialogReset::DialogReset(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogReset)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    zegar.setParent(this);
    zegar.setObjectName(QStringLiteral("zegar"));
    zegar.setInterval(1000);
    connect(&zegar, &QTimer::timeout, this, &DialogReset::onTimerTick);
    ui->pushButton->setEnabled(true);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(true);
}

DialogReset::~DialogReset()
{
    delete ui;
}

void DialogReset::ustawStanIModul(StanProgramu* s, ModulCentrali* m)
{
    stan = s;
    modul = m;
}

void DialogReset::on_pushButton_clicked()
{
    if (!stan)
        return;
    ui->label->setText(tr("Moduł KVT-8000 resetowany..."));
    stan->zadanieResetu = 1;
    stan->resetTrwa = 1;
    ui->pushButton->setEnabled(false);
    potwierdzenie.wyslano();
    zegar.start();
}

void DialogReset::onTimerTick()
{
    QMutexLocker blokadaOkna(&mutex);
    if (!modul || !stan)
        return;
    bool zresetowany = false;
    {
        BlokadaSilnika blokada;
        // Read first, whatever the request: a restart reported before the
        // main window took the request is not the one this reset caused.
        zresetowany = modul->zresetowany();
    }
    if (zresetowany && !stan->zadanieResetu) {
        accept();
        return;
    }
    potwierdzenie.pilnuj(
        // The same request: the main window sends the reset command again.
        [this] { stan->zadanieResetu = 1; },
        [this] {
            zegar.stop();
            ui->label->setText(tr("KVT-8000 nie potwierdził resetu."));
            ui->pushButton->setEnabled(true);
        });
}
