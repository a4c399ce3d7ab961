/*
 * Adds a text file picked by the user to the shared file list after a trial opening, and closes
 * the panel through a flag in the program state. The list and the state are borrowed pointers,
 * null until the setter and the refresh supply them.
 */
#include "windows/widgetplikotworz.h"

#include "ui_widgetplikotworz.h"

#include "app/listaplikow.h"
#include "app/petlamodalna.h"
#include "app/stanprogramu.h"
#include "app/wyborpliku.h"
#include "app/zapisbezpieczny.h"
#include "link/plikzwykly.h"

#include <QFile>
#include <QMessageBox>

WidgetPlikOtworz::WidgetPlikOtworz(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetPlikOtworz)
{
    ui->setupUi(this);
}

WidgetPlikOtworz::~WidgetPlikOtworz()
{
    delete ui;
}

void WidgetPlikOtworz::ustawListePlikow(ListaPlikow* lista)
{
    listaPlikow = lista;
}

void WidgetPlikOtworz::odswiezZModulu(ModulCentrali*, StanProgramu* s)
{
    stan = s;
}

void WidgetPlikOtworz::przetlumacz()
{
    ui->retranslateUi(this);
}

void WidgetPlikOtworz::on_pushButton_2_clicked()
{
    const QString sciezka = wybierzPlikDoOtwarcia(this, tr("Otwórz"), QStringLiteral("*.txt"));
    // No path chosen ends the click silently, without a warning.
    if (sciezka.isEmpty())
        return;
    QFile plik;
    QString blad;
    // A trial opening only: a path that fails never reaches the list, and `plik` closes itself on
    // leaving.
    if (!otworzPlikZwykly(&plik, sciezka, &blad)) {
        const PetlaModalna petla;
        QMessageBox::warning(this, tr("Recent Files"), komunikatBleduOdczytu(sciezka, blad));
        return;
    }
    // Only listed here: the page the main window builds for the entry reads
    // the text.
    if (listaPlikow)
        listaPlikow->dodaj(sciezka);
}

void WidgetPlikOtworz::on_pushButton_clicked()
{
    // Nothing is hidden here; only the flag changes.
    if (stan)
        stan->pokazOknoZapisow = 0;
}
