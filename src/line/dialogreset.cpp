#include "line/dialogreset.h"

#include "ui_dialogreset.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"

#include <QDialogButtonBox>
#include <QMutexLocker>
#include <QPushButton>

namespace {

// The tester's reset command, which the main window flags for the request.
constexpr int rodzajResetu = 16;

} // namespace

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
    {
        // The engine counts the command's writes; a reset it dropped
        // unwritten (it awaited another frame's reply) is asked for again
        // without using up an attempt.
        BlokadaSilnika blokada;
        potwierdzenie.wyslano(ramkaResetu());
    }
    zegar.start();
}

DaneRamki* DialogReset::ramkaResetu() const
{
    const Funkcja* f = modul ? modul->funkcjaRodzaju(rodzajResetu) : nullptr;
    return f ? f->daneRamki() : nullptr;
}

void DialogReset::reject()
{
    // The user gives the reset up: what the link engine has not taken stays
    // here, the main window's request (and with it the line tests' mark of a
    // reset under way) as well as the command's flag, or the tester would
    // reset when a port is chosen later.
    if (stan && potwierdzenie.czeka() && stan->zadanieResetu) {
        stan->zadanieResetu = 0;
        stan->resetTrwa = 0;
    }
    potwierdzenie.anuluj();
    QDialog::reject();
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
    // A way out has the line to itself (the dialog, open before it began,
    // stays through the port dialog's): the next attempt waits for its end.
    if (stan->wyjscieTrwa)
        return;
    // The engine counts the command's writes under its lock.
    BlokadaSilnika blokada;
    potwierdzenie.pilnuj(
        // The same request: the main window sends the reset command again.
        [this] { stan->zadanieResetu = 1; },
        [this] {
            zegar.stop();
            ui->label->setText(tr("KVT-8000 nie potwierdził resetu."));
            ui->pushButton->setEnabled(true);
        });
}
