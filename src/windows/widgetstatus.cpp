#include "windows/widgetstatus.h"

#include "ui_widgetstatus.h"

#include "app/stanprogramu.h"
#include "link/danetestera.h"
#include "link/modulcentrali.h"
#include "windows/szerokoscstron.h"

#include <QMutexLocker>

namespace {

constexpr int typTestera = 69;
constexpr int rodzajKonfiguracjiTestera = 7;
constexpr int rodzajStatusuModulu = 1;
// 50 ms ticks: a link silent for more than 5 s locks the window.
constexpr int taktyCiszy = 100;

} // namespace

WidgetStatus::WidgetStatus(QWidget* parent)
    : OknoPrzelacznikow(parent)
    , ui(new Ui::WidgetStatus)
{
    ui->setupUi(this);
    // No boxes and no repetition here; the frames follow the link's silence.
    ustawKontrolki(Kontrolki{{}, {}, nullptr, nullptr, nullptr, nullptr, nullptr, ui->labelKomunikat});
    pilnujSzerokosciStron(ui->toolBox);
    grupy = {
        {0, true, {{ui->radioButtonK8000, 0}, {ui->radioButtonK7000, 1}}},
        {1, true, {{ui->radioButtonPet, 0}, {ui->radioButtonPro, 1}}},
        {3, true, {}},
        {4, true, {{ui->radioButtonLGND_t, 1}, {ui->radioButtonLGND_n, 0}}},
        {5, true, {{ui->radioButtonPGND_t, 1}, {ui->radioButtonPGND_n, 0}}},
        {6, true, {{ui->radioButtonL_t, 1}, {ui->radioButtonL_n, 0}}},
        {7, true, {{ui->radioButtonP_t, 1}, {ui->radioButtonP_n, 0}}},
        {8, false, {{ui->radioButtonRC_off, 0}, {ui->radioButtonRC_l, 1}, {ui->radioButtonRC_p, 2}}},
        {9, false, {{ui->radioButtonR_off, 0}, {ui->radioButtonR_4, 1}, {ui->radioButtonR_8, 2},
                    {ui->radioButtonR_16, 3}, {ui->radioButtonR_24, 4}, {ui->radioButtonR_32, 5},
                    {ui->radioButtonR_40, 6}, {ui->radioButtonR_48, 7}, {ui->radioButtonR_60, 8}}},
        {10, true, {{ui->radioButtonC_off, 0}, {ui->radioButtonC_200, 1}}},
        {2, true, {{ui->radioButtonPradDysp_20, 0}, {ui->radioButtonPradDysp_50, 1}}},
    };
}

WidgetStatus::~WidgetStatus()
{
    delete ui;
}

void WidgetStatus::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    zablokowane = (s && s->taktyBezRamki > taktyCiszy) ? 1 : 0;
    stan = s;
    if (m != biezacyModul())
        zmienModul(m, m && m->typ() == typTestera ? rodzajKonfiguracjiTestera : rodzajStatusuModulu);
    if (biezacyModul() && biezacyModul()->statusPoKonfiguracji()) {
        if (przyjmijRaport(statusZgodny()))
            pokazKonfiguracjeLinii();
    }
    pilnujPotwierdzenia(stan && stan->wyjscieTrwa);
    ui->frame1->setEnabled(!zablokowane);
    ui->frame_3->setEnabled(!zablokowane);
}

void WidgetStatus::przetlumacz()
{
    ui->retranslateUi(this);
    przetlumaczKomunikat();
    ui->toolBox->setMinimumWidth(szerokoscStron(ui->toolBox));
}

QVector<int> WidgetStatus::parametry() const
{
    QVector<int> wartosci;
    for (const Grupa& g : qAsConst(grupy)) {
        int w = 0;
        for (const Przycisk& p : g.przyciski) {
            if (p.przycisk->isChecked())
                w = p.wartosc;
        }
        wartosci << w;
    }
    return wartosci;
}

bool WidgetStatus::potwierdzany() const
{
    // Only the tester acknowledges a configuration (a line module's status
    // command has no such answer).
    return biezacyModul() && biezacyModul()->typ() == typTestera;
}

void WidgetStatus::zapomnijPotwierdzenia()
{
    if (biezacyModul())
        biezacyModul()->statusPoKonfiguracji();
}

int WidgetStatus::wartoscZeStatusu(const Grupa& g, int bajt)
{
    const int wartosc = g.dwustanowa ? (bajt != 0 ? 1 : 0) : bajt;
    for (const Przycisk& p : g.przyciski) {
        if (p.wartosc == wartosc)
            return wartosc;
    }
    return 0;
}

bool WidgetStatus::statusZgodny() const
{
    const StatusTestera* st = biezacyModul()->status();
    const QByteArray& w = wyslane();
    if (!st || w.size() < grupy.size())
        return false;
    // The values are the command's last bytes, in the groups' order. The
    // loop direction is left out: the window always sends 0, and the
    // tester reports the direction it runs the loop in.
    const int poczatek = w.size() - grupy.size();
    for (int i = 0; i < grupy.size(); ++i) {
        const Grupa& g = grupy.at(i);
        if (!g.przyciski.isEmpty() && wartoscZeStatusu(g, st->bajty[g.bajtStatusu]) != quint8(w.at(poczatek + i)))
            return false;
    }
    return true;
}

bool WidgetStatus::pokazStanTestera(bool innyRaport)
{
    // Only a status after an acknowledgement says what the tester applied;
    // without one the buttons keep the user's choice, to send again.
    if (!innyRaport)
        return false;
    pokazKonfiguracjeLinii();
    return true;
}

QString WidgetStatus::tekstNiepotwierdzenia(bool stanTestera) const
{
    const QString tekst = tr("Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).");
    if (!stanTestera)
        return tekst;
    return tekst + QLatin1Char(' ') + tr("Przyciski pokazują konfigurację zgłoszoną przez tester.");
}

void WidgetStatus::pokazKonfiguracjeLinii()
{
    const StatusTestera* st = biezacyModul()->status();
    if (!st)
        return;
    for (const Grupa& g : qAsConst(grupy)) {
        if (g.przyciski.isEmpty())
            continue; // the loop direction is not shown
        const int wartosc = wartoscZeStatusu(g, st->bajty[g.bajtStatusu]);
        for (const Przycisk& p : g.przyciski) {
            if (p.wartosc == wartosc)
                p.przycisk->setChecked(true);
        }
    }
}

void WidgetStatus::on_pushButtonZamknij_clicked()
{
    if (stan)
        stan->pokazKonfiguracjeLinii = 0;
}
