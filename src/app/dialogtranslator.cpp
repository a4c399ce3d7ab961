/*
 * Offers two languages as radio buttons and turns the checked one into a translation file name and
 * directory when the dialog is accepted. The record it fills belongs to the caller and is held by
 * pointer, so it must outlive the dialog, which deletes itself on closing.
 */
#include "app/dialogtranslator.h"

#include "ui_dialogtranslator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>

DialogTranslator::DialogTranslator(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTranslator)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->radioButton->setIcon(QIcon(QStringLiteral(":/exit/grafika/tematy/dark/pl_flag.png")));
    ui->radioButton_2->setIcon(QIcon(QStringLiteral(":/exit/grafika/tematy/dark/uk_flag.png")));
    // The choice must end in OK or Cancel: no close button, no "?" button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
                   & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
}

DialogTranslator::~DialogTranslator()
{
    delete ui;
}

void DialogTranslator::ustawJezyk(UstawieniaJezyka* j)
{
    jezyk = j;
}

void DialogTranslator::zaznaczJezyk(int angielski)
{
    if (angielski == 1)
        ui->radioButton_2->setChecked(true);
    else
        ui->radioButton->setChecked(true);
}

void DialogTranslator::accept()
{
    // Without a record the dialog still closes as accepted, but the choice goes nowhere. With
    // radioButton_2 checked, plik becomes lumeno_en.qm; in every other case lumeno_pl.qm.
    if (jezyk) {
        const bool angielski = ui->radioButton_2->isChecked();
        jezyk->plik = angielski ? QStringLiteral("lumeno_en.qm") : QStringLiteral("lumeno_pl.qm");
        jezyk->katalog = QCoreApplication::applicationDirPath();
        qDebug().noquote() << (angielski ? QStringLiteral("EN ") : QStringLiteral("PL"))
                           << QCoreApplication::applicationDirPath() << jezyk->katalog
                           << jezyk->plik;
    }
    QDialog::accept();
}
