/*
 * Turns a log window's lines into a text file. zapiszListeLogu copies the lines under the window's
 * mutex, tekstEksportu lays them out below a heading, and zapiszEksport writes the result and
 * reports the outcome. Everything after the copy works on plain values, so the log's mutex is not
 * held while the disk or the user is waited for.
 */
#include "windows/eksportlogu.h"

#include "app/listaplikow.h"
#include "app/petlamodalna.h"
#include "app/wyborpliku.h"
#include "app/zapisbezpieczny.h"
#include "windows/widoklogu.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMutexLocker>
#include <QTextStream>

// The texts every log window writes the same way share the context
// "EksportLogu".
namespace {
QString liczba(int n, bool zera)
{
    return zera ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
}
}

QString numerLogu(int numer)
{
    return QStringLiteral("%1").arg(numer, 5);
}

QString liniaLogu(const QString& numer, const QString& tekst)
{
    // A bare number stays unpadded, without trailing blanks.
    if (tekst.isEmpty())
        return numer;
    // For 42, numerLogu gives three blanks and the digits, five characters; five more blanks
    // follow, then the text.
    return numer.leftJustified(10) + tekst;
}

QString liniaLogu(int numer, const QString& tekst)
{
    return liniaLogu(numerLogu(numer), tekst);
}

QString tekstEksportu(const QString& tytul, const QDateTime& chwila, StylDaty styl, const QStringList& linie)
{
    const bool zera = styl == StylDaty::DwieCyfry;
    // Date and time come from the one chwila, so they cannot fall on two sides of midnight.
    const QDate d = chwila.date();
    const QTime t = chwila.time();
    const QString wzorDaty = zera ? QCoreApplication::translate("EksportLogu", " %1.%2.%3")
                                  : QCoreApplication::translate("EksportLogu", " %1  %2  %3");
    // The year is never padded; day 5 and month 3 become 05 and 03 only with DwieCyfry.
    const QString data = wzorDaty.arg(liczba(d.day(), zera), liczba(d.month(), zera), QString::number(d.year()));
    const QString czas = QCoreApplication::translate("EksportLogu", " %1:%2:%3")
                             .arg(liczba(t.hour(), zera), liczba(t.minute(), zera), liczba(t.second(), zera));

    constexpr int szerokoscWiersza = 70;
    QString tekst;
    // Room for the four heading lines and a line end per row: 2 log lines reserve 6 * 71 = 426
    // characters. Longer lines only make the string grow.
    tekst.reserve((linie.size() + 4) * (szerokoscWiersza + 1));
    tekst += tytul + QLatin1Char('\n');
    tekst += QCoreApplication::translate("EksportLogu", "Data: ") + data + QLatin1Char('\n');
    tekst += QCoreApplication::translate("EksportLogu", "Czas: ") + czas + QLatin1Char('\n');
    tekst += QLatin1Char('\n');
    for (const QString& linia : linie)
        tekst += linia.leftJustified(szerokoscWiersza) + QLatin1Char('\n');
    return tekst;
}

QString wybierzPlikEksportu(QWidget* okno)
{
    return wybierzPlikDoZapisu(okno, QCoreApplication::translate("EksportLogu", "Zapisz"), QStringLiteral("*.txt"));
}

bool zapiszEksport(QWidget* okno, const QString& nazwaPliku, const QString& tekst, ListaPlikow* lista)
{
    const WynikZapisu wynik = zapiszPlikBezpiecznie(nazwaPliku, QIODevice::Text, [&](QIODevice* urzadzenie) {
        // No codec set: the stream writes the system's local 8-bit encoding.
        QTextStream strumien(urzadzenie);
        // The stream buffers; its destructor, at the end of this lambda, flushes what is left into
        // urzadzenie.
        strumien << tekst;
    });
    if (!wynik.ok) {
        const PetlaModalna petla;
        QMessageBox::warning(okno, QCoreApplication::translate("EksportLogu", "Recent Files"), wynik.komunikat);
        return false;
    }
    // A file the list already holds keeps its one entry: its page has read
    // the new text already (SluchaczZapisow).
    if (lista && lista->znajdz(nazwaPliku) < 0)
        lista->dodaj(nazwaPliku);
    // Saved, yet at risk (its folder not synced).
    if (!wynik.komunikat.isEmpty()) {
        // The list is updated before this box opens, and the result stays true.
        const PetlaModalna petla;
        QMessageBox::warning(okno, QCoreApplication::translate("EksportLogu", "Recent Files"), wynik.komunikat);
    }
    return true;
}

bool zapiszListeLogu(QWidget* okno, const QString& nazwaPliku, QMutex* mutex, const WidokLogu* lista,
                     const QString& tytul, StylDaty styl, const QDateTime& chwila, ListaPlikow* pliki)
{
    QStringList linie;
    {
        QMutexLocker blokada(mutex);
        linie = lista->wszystkie();
    }
    return zapiszEksport(okno, nazwaPliku, tekstEksportu(tytul, chwila, styl, linie), pliki);
}
