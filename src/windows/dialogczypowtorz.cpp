/*
 * Shows a period with its on/off box and stores both in the caller's record on confirmation.
 * ustawOkres supplies that record, so it has to be called before the dialog can store anything. A
 * period confirmed in the child dialog passes through kopia into three texts, which zapiszCel
 * turns back into numbers.
 */
#include "windows/dialogczypowtorz.h"

#include "ui_dialogczypowtorz.h"

#include "windows/dialogczaspowtorz.h"

namespace {

QString cyfry(int v, int ile)
{
    // Pads with zeros and never cuts: 5 in 2 digits gives "05", 1000 in 3 digits stays "1000".
    return QStringLiteral("%1").arg(v, ile, 10, QLatin1Char('0'));
}

} // namespace

DialogCzyPowtorz::DialogCzyPowtorz(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCzyPowtorz)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

DialogCzyPowtorz::~DialogCzyPowtorz()
{
    delete ui;
}

QString DialogCzyPowtorz::tekstOkresu(const OkresPowtarzania& o)
{
    return QStringLiteral("%1:%2:%3 min.").arg(cyfry(o.min, 2), cyfry(o.s, 2), cyfry(o.ms, 3));
}

void DialogCzyPowtorz::ustawOkres(OkresPowtarzania* o)
{
    // The pointer is kept, so the record must live until the dialog is confirmed.
    cel = o;
    ui->checkBox->setChecked(o->wlaczone != 0);
    tekstMin = cyfry(o->min, 2);
    tekstS = cyfry(o->s, 2);
    tekstMs = cyfry(o->ms, 3);
    ui->labelCzas->setText(tekstOkresu(*o));
}

void DialogCzyPowtorz::on_pushButtonUstaw_clicked()
{
    oknoCzasu = new DialogCzasPowtorz(this);
    if (cel) {
        kopia.min = cel->min;
        kopia.s = cel->s;
        kopia.ms = cel->ms;
    }
    connect(oknoCzasu, &QDialog::accepted, this, &DialogCzyPowtorz::okresZatwierdzony);
    oknoCzasu->ustawOkres(&kopia);
    oknoCzasu->show();
}

void DialogCzyPowtorz::okresZatwierdzony()
{
    ui->labelCzas->setText(tekstOkresu(kopia));
    tekstMin = cyfry(kopia.min, 2);
    tekstS = cyfry(kopia.s, 2);
    tekstMs = cyfry(kopia.ms, 3);
}

void DialogCzyPowtorz::on_buttonBox_clicked(QAbstractButton* b)
{
    // By role: a translated or themed OK ("&OK") must confirm as well.
    if (ui->buttonBox->buttonRole(b) == QDialogButtonBox::AcceptRole)
        zapiszCel();
}

// OK reaches both button box slots; the second call stores the same values again.
void DialogCzyPowtorz::on_buttonBox_accepted()
{
    zapiszCel();
}

void DialogCzyPowtorz::zapiszCel()
{
    if (!cel)
        return;
    // toInt reads base ten despite the leading zeros: "020" gives 20.
    cel->min = tekstMin.toInt();
    cel->s = tekstS.toInt();
    cel->ms = tekstMs.toInt();
    // Only the box decides this; the wlaczone that the period dialog sets in kopia is not carried
    // over.
    cel->wlaczone = ui->checkBox->isChecked() ? 1 : 0;
}
