#include "windows/oknoprzelacznikow.h"

#include "windows/dialogczaspowtorz.h"

#include <QCheckBox>

OknoPrzelacznikow::OknoPrzelacznikow(int rodzaj, QWidget* parent)
    : QWidget(parent)
    , rodzaj(rodzaj)
{
}

void OknoPrzelacznikow::zmienModul(ModulCentrali* m)
{
    modul = m;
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
    rozkaz.wyslij(0);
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
    dodCzas = rozkaz.otworzDialogOkresu(this, [this] { on_dodCzas_accepted(); });
}

void OknoPrzelacznikow::on_dodCzas_accepted()
{
    budujParametry();
    wyslij();
}
