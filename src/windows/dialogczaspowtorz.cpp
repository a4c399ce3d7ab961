#include "windows/dialogczaspowtorz.h"

#include "ui_dialogczaspowtorz.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"

DialogCzasPowtorz::DialogCzasPowtorz(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCzasPowtorz)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
}

DialogCzasPowtorz::~DialogCzasPowtorz()
{
    delete ui;
}

void DialogCzasPowtorz::ustawFunkcje(Funkcja* f)
{
    funkcja = f;
    ui->spinBox_min->setValue(f->minuty(0));
    ui->spinBox_s->setValue(f->sekundy(0));
    ui->spinBox_ms->setValue(f->milisekundy(0));
    tryb = 1;
}

void DialogCzasPowtorz::ustawOkres(OkresPowtarzania* o)
{
    okres = o;
    ui->spinBox_min->setValue(o->min);
    ui->spinBox_s->setValue(o->s);
    ui->spinBox_ms->setValue(o->ms);
    tryb = 2;
}

void DialogCzasPowtorz::on_buttonBox_clicked(QAbstractButton* b)
{
    // By role, not by text: a translation or the desktop's theme may show
    // OK as "&OK" or otherwise, and the caller sends on accepted() anyway.
    if (ui->buttonBox->buttonRole(b) != QDialogButtonBox::AcceptRole)
        return;
    const int min = ui->spinBox_min->value();
    const int s = ui->spinBox_s->value();
    const int ms = ui->spinBox_ms->value();
    const int okresMs = min * 60000 + s * 1000 + ms;
    if (tryb == 1) {
        // The worker's repetition pass reads these four under the engine lock.
        BlokadaSilnika blokada;
        funkcja->ustawMinuty(min, 0);
        funkcja->ustawSekundy(s, 0);
        funkcja->ustawMilisekundy(ms, 0);
        funkcja->ustawOkres(okresMs, 0);
    } else if (tryb == 2) {
        okres->min = min;
        okres->s = s;
        okres->ms = ms;
        okres->wlaczone = okresMs != 0 ? 1 : 0;
    }
}
