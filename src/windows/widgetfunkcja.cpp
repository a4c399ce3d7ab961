#include "windows/widgetfunkcja.h"

#include "ui_widgetfunkcja.h"

#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"

#include <QMutexLocker>

namespace {

constexpr int rodzajReczny = 12;

} // namespace

WidgetFunkcja::WidgetFunkcja(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetFunkcja)
{
    ui->setupUi(this);
    // Panels of the line view this window once carried; kept in the form,
    // never shown.
    ui->frame1_1->hide();
    ui->frame1_3->hide();
    ui->frame_3->hide();
    ui->frame1_4->hide();
}

WidgetFunkcja::~WidgetFunkcja()
{
    delete ui;
}

QLineEdit* WidgetFunkcja::linia(int j) const
{
    QLineEdit* const linie[liczbaLinii] = {ui->lineEditRozkazy, ui->lineEditRozkazy_1, ui->lineEditRozkazy_2,
                                           ui->lineEditRozkazy_3, ui->lineEditRozkazy_4};
    return linie[j];
}

void WidgetFunkcja::odswiezZModulu(ModulCentrali* m, StanProgramu* s)
{
    QMutexLocker blokada(&mutex);
    stan = s;
    if (m != modul) {
        modul = m;
        rozkaz.wybierz(m, rodzajReczny);
        const bool powtarza = rozkaz.powtarzanie();
        ui->checkBox->setChecked(powtarza);
        ui->widgetCzas->setEnabled(powtarza);
        if (Funkcja* f = rozkaz.funkcja()) {
            ui->checkBoxWyslane->setChecked(f->daneRamki()->rejestrowanie());
            ui->checkBoxOdbrane->setChecked(f->zapisRamki()->rejestrowanie());
        }
        odswiezPola();
    }
    rozkaz.pokazOkres(ui->labelCzas_min, ui->labelCzas_s, ui->labelCzas_ms);
}

void WidgetFunkcja::przetlumacz()
{
    QMutexLocker blokada(&mutex);
    ui->retranslateUi(this);
    // The form's placeholders stand where the period is shown.
    rozkaz.pokazOkres(ui->labelCzas_min, ui->labelCzas_s, ui->labelCzas_ms);
}

void WidgetFunkcja::odswiezPola()
{
    for (QWidget* w : {ui->widget_r_1, ui->widget_r_2, ui->widget_r_3, ui->widget_r_4})
        w->hide();
    if (!modul || !rozkaz.funkcja())
        return;
    const int typ = modul->typ();
    if (typ != 64 && typ != 65 && typ != 69)
        return;
    for (QWidget* w : {ui->radioButtonK8, ui->radioButtonK7, ui->radioButtonPet, ui->radioButtonPro,
                       ui->radioButtonK8_2, ui->radioButtonK7_2, ui->radioButtonPet_2, ui->radioButtonPro_2})
        w->setEnabled(false);
    przejmijLinie();
}

void WidgetFunkcja::przejmijLinie()
{
    for (QWidget* w : {ui->widget_r_1, ui->widget_r_2, ui->widget_r_3, ui->widget_r_4})
        w->show();
    for (int j = 0; j < liczbaLinii; ++j) {
        // Stored as typed: the user sees his own text, and a line that would
        // not send is only marked, never rewritten.
        rozkaz.ustawTekst(j, linia(j)->text());
        linia(j)->setStyleSheet(RozkazOkna::poprawny(linia(j)->text()) || linia(j)->text().isEmpty()
                                    ? QString()
                                    : QStringLiteral("color: rgb(200, 0, 0);"));
    }
    ui->lineEditRozkazy->clear();
    ui->lineEditRozkazy->setText(rozkaz.tekst(0));
    // The repetition sends slot 0 as it now stands; a line edited into one
    // that gives no frame stops it, as a tick on such a line never starts it.
    if (rozkaz.powtarzanie() && !RozkazOkna::poprawny(rozkaz.tekst(0)))
        ustawPowtarzanie(false);
}

void WidgetFunkcja::on_pushButtonWyslij_clicked()
{
    rozkaz.wyslij(0);
}

void WidgetFunkcja::on_pushButtonWyslij_1_clicked()
{
    rozkaz.wyslij(1);
}

void WidgetFunkcja::on_pushButtonWyslij_2_clicked()
{
    rozkaz.wyslij(2);
}

void WidgetFunkcja::on_pushButtonWyslij_3_clicked()
{
    rozkaz.wyslij(3);
}

void WidgetFunkcja::on_pushButtonWyslij_4_clicked()
{
    rozkaz.wyslij(4);
}

void WidgetFunkcja::on_lineEditRozkazy_editingFinished()
{
    odswiezPola();
}

void WidgetFunkcja::on_lineEditRozkazy_1_editingFinished()
{
    odswiezPola();
}

void WidgetFunkcja::on_lineEditRozkazy_2_editingFinished()
{
    odswiezPola();
}

void WidgetFunkcja::on_lineEditRozkazy_3_editingFinished()
{
    odswiezPola();
}

void WidgetFunkcja::on_lineEditRozkazy_4_editingFinished()
{
    odswiezPola();
}

void WidgetFunkcja::on_lineEditRozkazy_cursorPositionChanged(int, int)
{
}

void WidgetFunkcja::on_checkBox_clicked(bool checked)
{
    if (checked) {
        odswiezPola();
        // A line that gives no frame would only log "Error brak danych"
        // every period: it stays unrepeated, and red, until it is mended.
        checked = rozkaz.wyslijPowtarzany();
    }
    ustawPowtarzanie(checked);
}

void WidgetFunkcja::ustawPowtarzanie(bool wlacz)
{
    rozkaz.ustawPowtarzanie(wlacz);
    ui->checkBox->setChecked(wlacz);
    ui->widgetCzas->setEnabled(wlacz);
}

void WidgetFunkcja::on_pushButton_clicked()
{
    rozkaz.otworzDialogOkresu(this, [this] { okresZatwierdzony(); });
}

void WidgetFunkcja::okresZatwierdzony()
{
    odswiezPola();
    if (rozkaz.powtarzanie())
        rozkaz.wyslijPowtarzany();
    else
        rozkaz.wyslij(0);
}

void WidgetFunkcja::on_pushButtonZamknij_3_clicked()
{
    if (stan)
        stan->pokazFunkcjeReczna = 0;
}
