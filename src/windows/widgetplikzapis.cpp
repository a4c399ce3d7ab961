#include "windows/widgetplikzapis.h"

#include "ui_widgetplikzapis.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/petlamodalna.h"
#include "app/zapisbezpieczny.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <sys/stat.h>

WidgetPlikZapis::WidgetPlikZapis(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetPlikZapis)
{
    ui->setupUi(this);
    ui->frame->hide();
    ui->labelTylkoOdczyt->hide();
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
    pokazTylkoDoOdczytu();
}

void WidgetPlikZapis::wczytajPlik(const QString& sciezka)
{
    if (sciezka == wczytana && ui->textEdit->document()->isModified())
        return;
    wczytaj(sciezka);
}

void WidgetPlikZapis::wczytaj(const QString& sciezka)
{
    QByteArray bajty;
    QString blad;
    StanPliku odczytany;
    if (!wczytajPlikZeStanem(sciezka, &bajty, &odczytany, &blad)) {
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
    stan = odczytany;
    pokazTylkoDoOdczytu();
}

// A file whose bytes the page could not give back as they are is shown and
// never written: an edit would change more than the edited text.
void WidgetPlikZapis::pokazTylkoDoOdczytu()
{
    const bool zapisywalny = plik.zapisywalny();
    ui->textEdit->setReadOnly(!zapisywalny);
    ui->pushButton->setEnabled(zapisywalny);
    ui->labelTylkoOdczyt->setText(plik.dlaczegoTylkoDoOdczytu());
    ui->labelTylkoOdczyt->setHidden(zapisywalny);
}

void WidgetPlikZapis::plikZapisany(const QString&, quint64 urzadzenie, quint64 wezel)
{
    // Unsaved edits stay: "Zapisz" will ask before it writes over the new
    // file. Nor is the text replaced while "Zapisz" asks about it.
    if (zwolniona_ || wczytana.isEmpty() || ui->textEdit->document()->isModified() || pyta)
        return;
    struct stat st;
    if (::stat(QFile::encodeName(wczytana).constData(), &st) != 0 || quint64(st.st_dev) != urzadzenie
        || quint64(st.st_ino) != wezel)
        return;
    wczytaj(wczytana);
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
    auto pokaz = [this, tekst] {
        const PetlaModalna petla;
        QMessageBox::warning(this, tr("Recent Files"), tekst);
    };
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
    // An entry removed with "Usuń": its page stays until the next rebuild
    // and has no file any more, even when the entry is taken again (by the
    // same file, opened anew) before that rebuild.
    const QString sciezka = lista && !zwolniona_ ? lista->sciezka(indeks) : QString();
    if (sciezka.isEmpty())
        return;
    QVector<int> pochodzenie;
    const QStringList linie = linieEdytora(&pochodzenie);
    const TekstPliku edytowany = plik.poEdycji(linie, pochodzenie);
    // Unedited: the file stays exactly as it is.
    if (sciezka == wczytana && edytowany.linie() == plik.linie())
        return;
    if (!plik.zapisywalny())
        return;
    QByteArray bajty;
    if (!edytowany.doBajtow(&bajty)) {
        ostrzez(komunikatBleduZapisu(sciezka, tr("the text has characters that Windows-1250 cannot hold")));
        return;
    }
    // What the page read applies only to the name it read it under.
    ZapisWMiejscePliku zapis(sciezka, sciezka == wczytana ? stan : StanPliku());
    QString cel;
    const ZmianaPliku zmiana = zapis.zmiana(&cel);
    if (zmiana != ZmianaPliku::Brak && !zapytajOZapis(zmiana, sciezka, cel, zapis.miejsce()))
        return;
    StanPliku nowy;
    const WynikZapisu wynik = zapis.zapisz(bajty, &nowy, this);
    if (!wynik.ok) {
        // Put back as it was, the file is the one the page knows, only with
        // the times of this write: the next "Zapisz" asks only about what
        // somebody else does to it from now on.
        if (nowy.wczytany && sciezka == wczytana)
            stan = nowy;
        ostrzez(wynik.komunikat);
        return;
    }
    ui->textEdit->document()->setModified(false);
    plik = edytowany;
    oznaczAkapity();
    wczytana = sciezka;
    stan = nowy;
    // Saved, yet at risk (its folder not synced): said after the page has
    // taken the new file as its own.
    if (!wynik.komunikat.isEmpty())
        ostrzez(wynik.komunikat);
}

// Asked from the button's slot, with no lock held. "Nie" is the default: a
// stray Enter keeps the file as it is, and the page keeps its edits.
bool WidgetPlikZapis::zapytajOZapis(ZmianaPliku zmiana, const QString& sciezka, const QString& cel,
                                   const QString& miejsce)
{
    QString opis;
    switch (zmiana) {
    case ZmianaPliku::Zmieniony:
        opis = tr("Plik %1 został zmieniony, odkąd strona go wczytała").arg(sciezka);
        break;
    case ZmianaPliku::Zastapiony:
        opis = tr("Plik %1 został zastąpiony innym plikiem, odkąd strona go wczytała").arg(sciezka);
        break;
    case ZmianaPliku::Usuniety:
        opis = tr("Pliku %1 już nie ma").arg(sciezka);
        break;
    case ZmianaPliku::Dowiazanie:
        opis = tr("Nazwa %1 jest teraz dowiązaniem do %2; zapis zastąpi dowiązanie plikiem, a %2 zostanie bez zmian")
                   .arg(sciezka, cel);
        break;
    case ZmianaPliku::InnyCel:
        opis = tr("Nazwa %1 prowadzi teraz do innego pliku: %2").arg(sciezka, cel);
        break;
    case ZmianaPliku::NieZwykly:
        opis = tr("Pod nazwą %1 jest teraz coś, co nie jest zwykłym plikiem").arg(sciezka);
        break;
    case ZmianaPliku::InnyKatalog:
        opis = tr("Folder pliku %1 został zastąpiony innym folderem").arg(sciezka);
        break;
    case ZmianaPliku::Nieczytany:
        opis = tr("Pod nazwą %1 jest plik, którego ta strona nie wczytała").arg(sciezka);
        break;
    case ZmianaPliku::Brak:
        return true;
    }
    QMessageBox pytanie(QMessageBox::Question, tr("Zapisz"),
                        tr("%1.\n\nZapisać mimo to tekst strony do %2?\n„Nie” zostawia plik bez zmian, "
                           "a stronę z edycją.")
                            .arg(opis, miejsce),
                        QMessageBox::Yes | QMessageBox::No, this);
    pytanie.setDefaultButton(QMessageBox::No);
    pytanie.setEscapeButton(QMessageBox::No);
    pyta = true;
    {
        const PetlaModalna petla;
        pytanie.exec();
    }
    pyta = false;
    return pytanie.clickedButton() == pytanie.button(QMessageBox::Yes);
}

void WidgetPlikZapis::on_pushButton_2_clicked()
{
    if (lista)
        lista->usun(indeks);
    // Done with: the next rebuild deletes the page, and a file listed anew
    // gets a page of its own that reads it.
    zwolniona_ = true;
}
