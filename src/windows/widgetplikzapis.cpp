#include "windows/widgetplikzapis.h"

#include "ui_widgetplikzapis.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/zapisbezpieczny.h"
#include "link/plikzwykly.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QTextDocument>
#include <QMessageBox>
#include <QTextCodec>
#include <QTimer>

namespace {

// Windows-1250, every byte to one character and back. The bytes the code
// page leaves undefined stand for the C1 control of the same value, so that
// no byte of a file is ever replaced.
const QChar* tablicaCp1250()
{
    static const auto tablica = [] {
        std::array<QChar, 128> t{};
        const QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
        for (int i = 0; i < 128; ++i) {
            const char bajt = static_cast<char>(0x80 + i);
            const QString znak = kodek ? kodek->toUnicode(&bajt, 1) : QString();
            t[i] = znak.size() == 1 && znak.at(0) != QChar::ReplacementCharacter ? znak.at(0)
                                                                                 : QChar(0x80 + i);
        }
        return t;
    }();
    return tablica.data();
}

QString zCp1250(const QByteArray& bajty)
{
    const QChar* tablica = tablicaCp1250();
    QString tekst(bajty.size(), Qt::Uninitialized);
    for (int i = 0; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty.at(i));
        tekst[i] = b < 0x80 ? QChar(b) : tablica[b - 0x80];
    }
    return tekst;
}

// False when a character has no byte in the code page.
bool doCp1250(const QString& tekst, QByteArray* bajty)
{
    const QChar* tablica = tablicaCp1250();
    bajty->resize(tekst.size());
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        if (z.unicode() < 0x80) {
            (*bajty)[i] = static_cast<char>(z.unicode());
            continue;
        }
        const QChar* koniec = tablica + 128;
        const QChar* w = std::find(tablica, koniec, z);
        if (w == koniec)
            return false;
        (*bajty)[i] = static_cast<char>(0x80 + (w - tablica));
    }
    return true;
}

} // namespace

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
    // UTF-8 when every byte fits it, else the technicians' other code page;
    // a byte order mark stays in the text, so it is written back too.
    QTextCodec::ConverterState stan(QTextCodec::IgnoreHeader);
    QString tekst = QTextCodec::codecForName("UTF-8")->toUnicode(bajty.constData(), bajty.size(), &stan);
    wPostaciCp1250 = stan.invalidChars != 0 || stan.remainingChars != 0;
    if (wPostaciCp1250)
        tekst = zCp1250(bajty);
    // The first line end decides how edited lines end.
    const int lf = bajty.indexOf('\n');
    zCrLf = lf > 0 && bajty.at(lf - 1) == '\r';
    if (zCrLf)
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->textEdit->setPlainText(tekst);
    QApplication::restoreOverrideCursor();
    ui->textEdit->document()->setModified(false);
    tekstWczytany = tekstEdytora();
    wczytana = sciezka;
}

QString WidgetPlikZapis::tekstEdytora() const
{
    // Not toPlainText(): it turns no-break spaces (a byte of Windows-1250)
    // into plain ones.
    QString tekst = ui->textEdit->document()->toRawText();
    tekst.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return tekst;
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
    QString tekst = tekstEdytora();
    // Unedited: the file stays exactly as it is.
    if (sciezka == wczytana && tekst == tekstWczytany)
        return;
    const QString wczytanyTekst = tekst;
    if (zCrLf)
        tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray bajty;
    if (!wPostaciCp1250) {
        bajty = tekst.toUtf8();
    } else if (!doCp1250(tekst, &bajty)) {
        ostrzez(komunikatBleduZapisu(sciezka, tr("the text has characters that Windows-1250 cannot hold")));
        return;
    }
    const WynikZapisu wynik = zapiszPlikBezpiecznie(sciezka, {}, [&bajty](QIODevice* plik) { plik->write(bajty); });
    if (!wynik.ok) {
        ostrzez(wynik.komunikat);
        return;
    }
    ui->textEdit->document()->setModified(false);
    tekstWczytany = wczytanyTekst;
    wczytana = sciezka;
}

void WidgetPlikZapis::on_pushButton_2_clicked()
{
    if (lista)
        lista->usun(indeks);
    // A later entry under this index is loaded afresh, edits or not.
    wczytana.clear();
}
