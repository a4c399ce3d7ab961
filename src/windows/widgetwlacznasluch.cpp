#include "windows/widgetwlacznasluch.h"

#include "ui_widgetwlacznasluch.h"

#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

#include <QMutexLocker>

namespace {

constexpr int rodzajNasluchu = 11;

} // namespace

WidgetWlaczNasluch::WidgetWlaczNasluch(QWidget* parent)
    : OknoPrzelacznikow(rodzajNasluchu, parent)
    , ui(new Ui::WidgetWlaczNasluch)
{
    ui->setupUi(this);
    ustawKontrolki(ui);
}

WidgetWlaczNasluch::~WidgetWlaczNasluch()
{
    delete ui;
}

void WidgetWlaczNasluch::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    stan = s;
    if (m != biezacyModul())
        zmienModul(m);
    if (!biezacyModul())
        return;
    pokazOkres();
    if (biezacyModul()->zmianaNasluchu())
        pokazStanNasluchu();
}

void WidgetWlaczNasluch::przetlumacz()
{
    ui->retranslateUi(this);
}

void WidgetWlaczNasluch::pokazStanNasluchu()
{
    const quint8* n = biezacyModul()->stanNasluchu();
    if (n)
        zaznacz(n[0], n[1], n[2]);
}

void WidgetWlaczNasluch::on_pushButton_clicked()
{
    if (stan)
        stan->pokazWlaczNasluch = 0;
}
