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
    : QWidget(parent)
    , ui(new Ui::WidgetStatus)
{
    ui->setupUi(this);
    ui->labelKomunikat->hide();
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
    if (m != modul) {
        modul = m;
        potwierdzenie.anuluj();
        pokazKomunikat(QString());
        if (m)
            rozkaz.wybierz(m, m->typ() == typTestera ? rodzajKonfiguracjiTestera : rodzajStatusuModulu);
        else
            rozkaz.wybierz(nullptr, 0);
        budujParametry();
    }
    if (modul && modul->statusPoKonfiguracji()) {
        pokazKonfiguracjeLinii();
        potwierdzenie.potwierdzono();
        pokazKomunikat(QString());
    }
    switch (potwierdzenie.takt()) {
    case PotwierdzenieRozkazu::Krok::Nic:
        break;
    case PotwierdzenieRozkazu::Krok::Powtorz:
        // The text that went out: slot 0 changes only with a new "Uruchom"
        // or another module, and either ends this wait.
        rozkaz.wyslij(0);
        break;
    case PotwierdzenieRozkazu::Krok::Niepotwierdzony:
        pokazKomunikat(tekstNiepotwierdzenia());
        break;
    }
    ui->frame1->setEnabled(!zablokowane);
    ui->frame_3->setEnabled(!zablokowane);
}

void WidgetStatus::przetlumacz()
{
    ui->retranslateUi(this);
    // The one thing the window says of its own, in the new words.
    if (!ui->labelKomunikat->text().isEmpty())
        pokazKomunikat(tekstNiepotwierdzenia());
    ui->toolBox->setMinimumWidth(szerokoscStron(ui->toolBox));
}

void WidgetStatus::budujParametry()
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
    rozkaz.ustawParametry(wartosci);
}

void WidgetStatus::wyslij()
{
    if (!rozkaz.wyslij(0))
        return;
    pokazKomunikat(QString());
    // Only the tester acknowledges a configuration (a line module's status
    // command has no such answer).
    if (modul && modul->typ() == typTestera)
        potwierdzenie.wyslano();
}

QString WidgetStatus::tekstNiepotwierdzenia() const
{
    return tr("Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).");
}

void WidgetStatus::pokazKomunikat(const QString& tekst)
{
    ui->labelKomunikat->setText(tekst);
    // Between the groups and the button only while there is something to say.
    ui->labelKomunikat->setVisible(!tekst.isEmpty());
}

void WidgetStatus::pokazKonfiguracjeLinii()
{
    const StatusTestera* st = modul->status();
    if (!st)
        return;
    for (const Grupa& g : qAsConst(grupy)) {
        if (g.przyciski.isEmpty())
            continue; // the loop direction is not shown
        const int bajt = st->bajty[g.bajtStatusu];
        const int wartosc = g.dwustanowa ? (bajt != 0 ? 1 : 0) : bajt;
        QRadioButton* wybrany = nullptr;
        for (const Przycisk& p : g.przyciski) {
            if (p.wartosc == wartosc)
                wybrany = p.przycisk;
        }
        if (!wybrany) {
            for (const Przycisk& p : g.przyciski) {
                if (p.wartosc == 0)
                    wybrany = p.przycisk;
            }
        }
        wybrany->setChecked(true);
    }
}

void WidgetStatus::on_pushButtonWyslij_clicked()
{
    budujParametry();
    wyslij();
}

void WidgetStatus::on_pushButtonZamknij_clicked()
{
    if (stan)
        stan->pokazKonfiguracjeLinii = 0;
}
