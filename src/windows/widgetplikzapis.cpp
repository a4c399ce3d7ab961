#include "windows/widgetplikzapis.h"

#include "ui_widgetplikzapis.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/zapisbezpieczny.h"
#include "link/plikzwykly.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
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
    QByteArray bajty;
    QString blad;
    if (!wczytajPlikZwykly(sciezka, &bajty, &blad)) {
        ostrzez(komunikatBleduOdczytu(sciezka, blad));
        return;
    }
    ui->label->setText(tr("PLIK:") + QLatin1Char(' ') + sciezka.section(QLatin1Char('/'), -1));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    plik = TekstPliku::zBajtow(bajty);
    ui->textEdit->setPlainText(plik.tekst());
    oznaczAkapity();
    QApplication::restoreOverrideCursor();
    ui->textEdit->document()->setModified(false);
    wczytana = sciezka;
}

// Each paragraph carries the number of the line it was loaded as. The editor
// keeps that number with a paragraph that is edited, and with the second of
// two that are joined; the paragraphs it makes anew carry none. Among lines
// of the same text, that tells which one the user deleted.
void WidgetPlikZapis::oznaczAkapity()
{
    int numer = 0;
    for (QTextBlock blok = ui->textEdit->document()->begin(); blok.isValid(); blok = blok.next())
        blok.setUserState(numer++);
}

QStringList WidgetPlikZapis::linieEdytora(QVector<int>* pochodzenie) const
{
    // Block by block, as typed: toPlainText() would turn no-break spaces (a
    // byte of Windows-1250) into plain ones.
    QStringList linie;
    pochodzenie->clear();
    const QTextDocument* dokument = ui->textEdit->document();
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        linie << blok.text();
        *pochodzenie << blok.userState();
    }
    return linie;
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
    QVector<int> pochodzenie;
    const QStringList linie = linieEdytora(&pochodzenie);
    const TekstPliku edytowany = plik.poEdycji(linie, pochodzenie);
    // Unedited: the file stays exactly as it is.
    if (sciezka == wczytana && edytowany.linie() == plik.linie())
        return;
    QByteArray bajty;
    if (!edytowany.doBajtow(&bajty)) {
        ostrzez(komunikatBleduZapisu(sciezka, tr("the text has characters that Windows-1250 cannot hold")));
        return;
    }
    const WynikZapisu wynik = zapiszPlikBezpiecznie(sciezka, {}, [&bajty](QIODevice* urzadzenie) {
        urzadzenie->write(bajty);
    });
    if (!wynik.ok) {
        ostrzez(wynik.komunikat);
        return;
    }
    ui->textEdit->document()->setModified(false);
    plik = edytowany;
    oznaczAkapity();
    wczytana = sciezka;
}

void WidgetPlikZapis::on_pushButton_2_clicked()
{
    if (lista)
        lista->usun(indeks);
    // A later entry under this index is loaded afresh, edits or not.
    wczytana.clear();
}
