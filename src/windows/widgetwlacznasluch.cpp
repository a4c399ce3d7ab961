/*
 * Keeps a window of listening switches in step with the module it is handed. Each refresh stores
 * the program state, switches modules if the pointer differs, and, when a listening change is
 * signalled, compares the reported flags with those sent before the boxes may follow.
 * OknoPrzelacznikow holds the module, the sent flags and the wait for confirmation.
 */
#include "windows/widgetwlacznasluch.h"

#include "ui_widgetwlacznasluch.h"

#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

#include <QMutexLocker>

namespace {

constexpr int rodzajNasluchu = 11;

} // namespace

WidgetWlaczNasluch::WidgetWlaczNasluch(QWidget* parent)
    : OknoPrzelacznikow(parent)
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
    // A null module is passed on as well, so the base learns of the loss before the refresh stops
    // below.
    if (m != biezacyModul())
        zmienModul(m, rodzajNasluchu);
    if (!biezacyModul())
        return;
    pokazOkres();
    if (biezacyModul()->zmianaNasluchu()) {
        const quint8* n = biezacyModul()->stanNasluchu();
        const quint8* w = wyslaneFlagi();
        // Flags are compared as on or off, so a reported 2 matches a sent 1; a missing array on
        // either side counts as no match.
        const bool zgodny =
            n && w && (n[0] != 0) == (w[0] != 0) && (n[1] != 0) == (w[1] != 0) && (n[2] != 0) == (w[2] != 0);
        if (przyjmijRaport(zgodny))
            pokazStanNasluchu();
    }
    // Runs on each refresh that has a module, also without a new report.
    pilnujPotwierdzenia(stan && stan->wyjscieTrwa);
}

void WidgetWlaczNasluch::przetlumacz()
{
    ui->retranslateUi(this);
    przetlumaczKomunikat();
}

void WidgetWlaczNasluch::pokazStanNasluchu()
{
    const quint8* n = biezacyModul()->stanNasluchu();
    if (n)
        zaznacz(n[0], n[1], n[2]);
}

bool WidgetWlaczNasluch::pokazStanTestera(bool)
{
    // What the line panel shows too: the tester's last report.
    pokazStanNasluchu();
    return true;
}

QString WidgetWlaczNasluch::tekstNiepotwierdzenia(bool) const
{
    return tr("Tester nie potwierdził przełączenia nasłuchu (rozkaz wysłany dwa razy). "
              "Pola pokazują stan zgłoszony przez tester.");
}

void WidgetWlaczNasluch::on_pushButton_clicked()
{
    if (stan)
        stan->pokazWlaczNasluch = 0;
}
