#include "windows/oknoprzelacznikow.h"

#include "app/blokadasilnika.h"
#include "link/funkcja.h"
#include "windows/dialogczaspowtorz.h"

#include <QCheckBox>
#include <QLabel>

OknoPrzelacznikow::OknoPrzelacznikow(int rodzaj, QWidget* parent)
    : QWidget(parent)
    , rodzaj(rodzaj)
{
}

void OknoPrzelacznikow::zmienModul(ModulCentrali* m)
{
    modul = m;
    // Another module's command: nothing of the last one is awaited.
    potwierdzenie.anuluj();
    wyslano = false;
    kontrolki.komunikat->clear();
    rozkaz.wybierz(m, rodzaj);
    for (QWidget* w : kontrolki.ramki)
        w->setEnabled(rozkaz.funkcja() != nullptr);
    const bool powtarza = rozkaz.powtarzanie();
    kontrolki.powtarzaj->setChecked(powtarza);
    kontrolki.okres->setEnabled(powtarza);
    budujParametry();
}

void OknoPrzelacznikow::pokazOkres()
{
    rozkaz.pokazOkres(kontrolki.min, kontrolki.s, kontrolki.ms);
}

void OknoPrzelacznikow::zaznacz(quint8 f1, quint8 f2, quint8 f3)
{
    kontrolki.flagi[0]->setChecked(f1 != 0);
    kontrolki.flagi[1]->setChecked(f2 != 0);
    kontrolki.flagi[2]->setChecked(f3 != 0);
}

void OknoPrzelacznikow::budujParametry()
{
    QVector<int> wartosci;
    for (QCheckBox* b : kontrolki.flagi)
        wartosci << (b->isChecked() ? 1 : 0);
    rozkaz.ustawParametry(wartosci);
}

void OknoPrzelacznikow::wyslij()
{
    if (!rozkaz.wyslij(0))
        return;
    {
        BlokadaSilnika blokada;
        const DaneRamki* d = rozkaz.daneRamki();
        const int n = d->dlugosc();
        for (int i = 0; i < 3; ++i)
            flagiWyslane[i] = n >= 3 ? d->bajt(n - 3 + i) : 0;
    }
    wyslano = true;
    zapomnijPotwierdzenia();
    potwierdzenie.wyslano();
    kontrolki.komunikat->clear();
}

void OknoPrzelacznikow::potwierdzono()
{
    potwierdzenie.potwierdzono();
    // Also after giving up: the tester did take the command in the end.
    kontrolki.komunikat->clear();
}

void OknoPrzelacznikow::pilnujPotwierdzenia()
{
    switch (potwierdzenie.takt()) {
    case PotwierdzenieRozkazu::Krok::Nic:
        break;
    case PotwierdzenieRozkazu::Krok::Powtorz:
        // The very text that went out: slot 0 is rebuilt only by a new send
        // or a module change, and either ends this wait.
        rozkaz.wyslij(0);
        break;
    case PotwierdzenieRozkazu::Krok::Niepotwierdzony:
        pokazStanTestera();
        kontrolki.komunikat->setText(tekstNiepotwierdzenia());
        break;
    }
}

void OknoPrzelacznikow::on_pushButtonWyslij_clicked()
{
    budujParametry();
    wyslij();
}

void OknoPrzelacznikow::on_checkBox_clicked(bool checked)
{
    if (checked) {
        budujParametry();
        wyslij();
    }
    rozkaz.ustawPowtarzanie(checked);
    kontrolki.okres->setEnabled(checked);
}

void OknoPrzelacznikow::on_pushButtonUstaw_clicked()
{
    dodCzas = rozkaz.otworzDialogOkresu(this, [this] { okresZatwierdzony(); });
}

void OknoPrzelacznikow::okresZatwierdzony()
{
    budujParametry();
    wyslij();
}

void OknoPrzelacznikow::przetlumaczKomunikat()
{
    // The only text the label shows is the unconfirmed command's.
    if (kontrolki.komunikat && !kontrolki.komunikat->text().isEmpty())
        kontrolki.komunikat->setText(tekstNiepotwierdzenia());
}
