#include "windows/widgetustawtrybp.h"

#include "ui_widgetustawtrybp.h"

#include "app/blokadasilnika.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"

namespace {

constexpr int rodzajTrybu = 9;

} // namespace

WidgetUstawTrybp::WidgetUstawTrybp(QWidget* parent)
    : OknoPrzelacznikow(parent)
    , ui(new Ui::WidgetUstawTrybp)
{
    ui->setupUi(this);
    ui->frame->hide();
    ustawKontrolki(ui);
}

WidgetUstawTrybp::~WidgetUstawTrybp()
{
    delete ui;
}

void WidgetUstawTrybp::odswiezZModulu(ModulCentrali* m)
{
    if (m != biezacyModul())
        zmienModul(m, rodzajTrybu);
    pokazOkres();
    const quint8* w = wyslaneFlagi();
    if (biezacyModul() && w && biezacyModul()->echoOperacji(w[0]))
        przyjmijRaport(true);
    pilnujPotwierdzenia();
}

void WidgetUstawTrybp::zapomnijPotwierdzenia()
{
    const quint8* w = wyslaneFlagi();
    if (biezacyModul() && w) {
        BlokadaSilnika blokada;
        biezacyModul()->echoOperacji(w[0]);
    }
}

QString WidgetUstawTrybp::tekstNiepotwierdzenia(bool) const
{
    return tr("Tester nie potwierdził przełączenia trybu (rozkaz wysłany dwa razy).");
}

void WidgetUstawTrybp::przetlumacz()
{
    ui->retranslateUi(this);
    przetlumaczKomunikat();
}

void WidgetUstawTrybp::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    pokazTrybp();
}

void WidgetUstawTrybp::pokazTrybp()
{
    const DaneRamki* dane = rozkaz.daneRamki();
    if (!dane)
        return;
    // The engine's repetition converts the same frame data.
    BlokadaSilnika blokada;
    const int n = dane->dlugosc();
    // Before the command was ever converted (or after a text that gave no
    // bytes) there are not three flags to read: nothing is shown as set.
    if (n < 3)
        zaznacz(0, 0, 0);
    else
        zaznacz(dane->bajt(n - 3), dane->bajt(n - 2), dane->bajt(n - 1));
}
