#include "windows/widgetplikzapis.h"

#include "ui_widgetplikzapis.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/zapisbezpieczny.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

WidgetPlikZapis::WidgetPlikZapis(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetPlikZapis)
{
    ui->setupUi(this);
    ui->frame->hide();
}

WidgetPlikZapis::~WidgetPlikZapis()
{
    delete ui;
}

void WidgetPlikZapis::ustawWpis(ListaPlikow* l, int i)
{
    lista = l;
    indeks = i;
}

void WidgetPlikZapis::przetlumacz()
{
    ui->retranslateUi(this);
    if (!wczytana.isEmpty())
        ui->label->setText(tr("PLIK:") + QLatin1Char(' ') + wczytana.section(QLatin1Char('/'), -1));
}

void WidgetPlikZapis::wczytajPlik(const QString& sciezka)
{
    if (sciezka == wczytana && ui->textEdit->document()->isModified())
        return;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ostrzez(komunikatBleduOdczytu(sciezka, plik.errorString()));
        return;
    }
    ui->label->setText(tr("PLIK:") + QLatin1Char(' ') + sciezka.section(QLatin1Char('/'), -1));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTextStream strumien(&plik);
    ui->textEdit->setPlainText(strumien.readAll());
    QApplication::restoreOverrideCursor();
    ui->textEdit->document()->setModified(false);
    wczytana = sciezka;
}

void WidgetPlikZapis::ostrzez(const QString& tekst)
{
    auto pokaz = [this, tekst] { QMessageBox::warning(this, tr("Recent Files"), tekst); };
    // A layout rebuild may run under the engine lock; a modal box there
    // would spin its own event loop with the lock held and the engine's
    // timers would wait on it for ever. Shown once the caller has returned.
    if (BlokadaSilnika::trzymana())
        QTimer::singleShot(0, this, pokaz);
    else
        pokaz();
}

void WidgetPlikZapis::on_pushButton_clicked()
{
    const QString sciezka = lista ? lista->sciezka(indeks) : QString();
    // An entry removed with "Usuń": its page stays until the next rebuild
    // and has no file any more.
    if (sciezka.isEmpty())
        return;
    const QString tekst = ui->textEdit->toPlainText();
    const WynikZapisu wynik = zapiszPlikBezpiecznie(sciezka, QIODevice::Text, [&tekst](QIODevice* plik) {
        QTextStream strumien(plik);
        strumien << tekst;
    });
    if (!wynik.ok) {
        ostrzez(wynik.komunikat);
        return;
    }
    ui->textEdit->document()->setModified(false);
    wczytana = sciezka;
}

void WidgetPlikZapis::on_pushButton_2_clicked()
{
    if (lista)
        lista->usun(indeks);
    // A later entry under this index is loaded afresh, edits or not.
    wczytana.clear();
}
