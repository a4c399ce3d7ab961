/*
 * Shows a picture and two version texts, and starts the update check on request. The program
 * version is kept as well as displayed, because the button handler hands it, with the
 * end-of-program callback, to each check dialog it creates; both are read at the moment of the
 * click.
 */
#include "app/dialoginfo.h"

#include "ui_dialoginfo.h"
#include "update/dialogweryfikacja.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPixmap>

DialogInfo::DialogInfo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInfo)
{
    ui->setupUi(this);
    auto* scena = new QGraphicsScene(ui->graphicsView);
    scena->addItem(new QGraphicsPixmapItem(QPixmap(QStringLiteral(":/new/prefix3/korvo_tester_KVT_8000.png"))));
    ui->graphicsView->setScene(scena);
    ui->graphicsView->show();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DialogInfo::~DialogInfo()
{
    // Frees only the form's record of pointers; the widgets are children of the dialog and go with
    // it.
    delete ui;
}

QString DialogInfo::tekstWersjiProgramu(WersjaProgramu w)
{
    // The first byte carries two parts, one per nibble; the others are zero-padded decimals: 0x14,
    // 0x01, 0x00 gives 1.4.01.00.
    return tr("Wersja programu %1.%2.%3.%4")
        .arg(w.bajt[0] >> 4)
        .arg(w.bajt[0] & 0x0F)
        .arg(w.bajt[1], 2, 10, QLatin1Char('0'))
        .arg(w.bajt[2], 2, 10, QLatin1Char('0'));
}

QString DialogInfo::tekstWersjiTestera(unsigned char w)
{
    if (w == 0)
        return tr("( Brak połączenia z testerem KVT-8000 )");
    // For example, 0x23 gives V2.3.
    return tr("Firmware version V%1.%2").arg(w >> 4).arg(w & 0x0F);
}

void DialogInfo::ustawWersjeProgramu(WersjaProgramu w)
{
    wersja = w;
    ui->label_2->setText(tekstWersjiProgramu(w));
}

void DialogInfo::ustawWersjeTestera(unsigned char w)
{
    ui->label_8->setText(tekstWersjiTestera(w));
}

void DialogInfo::ustawSprawdzanieDostepne(bool dostepne)
{
    ui->pushButtonWer->setEnabled(dostepne);
}

void DialogInfo::on_pushButtonWer_clicked()
{
    // A child of the box: it runs its check by itself shortly after it is
    // shown and lives until the box goes.
    auto* weryfikacja = new DialogWeryfikacja(this);
    weryfikacja->ustawWersje(wersja);
    weryfikacja->ustawKoniecProgramu(koniecProgramu);
    weryfikacja->show();
}
