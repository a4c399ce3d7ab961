/*
 * Saves and loads the settings file and moves a refused one aside. Saving passes a generator
 * callback to zapiszPlikBezpiecznie; loading reads the whole file into memory first and parses it
 * from there, so a failed read and a refused document come back as different results.
 * odlozOdrzuconyPlik tries one name after another through przeniesBezZastepowania, which reports a
 * taken name as EEXIST.
 */
#include "app/plikiustawien.h"

#include "app/generatorxml.h"
#include "app/parserxml.h"
#include "link/plikzwykly.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

WynikZapisu zapiszPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane, int* crc)
{
    return zapiszPlikBezpiecznie(sciezka, {}, [dane, crc](QIODevice* plik) {
        GeneratorXML generator;
        generator.ustawDane(dane);
        generator.generuj(plik, crc);
    });
}

WynikOdczytu wczytajPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                                 QString* komunikat, int* crc)
{
    QByteArray tresc;
    QString blad;
    if (!wczytajPlikZwykly(sciezka, &tresc, &blad)) {
        if (komunikat)
            *komunikat = komunikatBleduOdczytu(sciezka, blad);
        return WynikOdczytu::BladOtwarcia;
    }
    // The parser closes and reopens its device between passes, which a buffer allows; the buffer
    // refers to tresc, so the array must outlive it.
    QBuffer plik(&tresc);
    plik.open(QIODevice::ReadOnly | QIODevice::Text);
    ParserXML parser;
    parser.ustawDane(dane);
    qDebug().noquote() << QStringLiteral("Parsowanie configuracji centrali...");
    int odczytaneCrc = 0;
    const bool ok = parser.parsuj(&plik, &odczytaneCrc);
    plik.close();
    if (!ok) {
        qDebug().noquote() << QStringLiteral("Błąd skladni konfiguracji centrali!");
        if (komunikat)
            *komunikat = QCoreApplication::translate("PlikiProgramu", "wiersz %1: %2")
                             .arg(parser.liniaOdrzucenia())
                             .arg(parser.powodOdrzucenia());
        return WynikOdczytu::BladSkladni;
    }
    qDebug().noquote() << QStringLiteral("OK");
    if (crc)
        *crc = odczytaneCrc;
    return WynikOdczytu::Wczytano;
}

namespace {

// Renames without ever replacing the target: 0, or the errno (EEXIST when
// the name is taken).
int przeniesBezZastepowania(const QByteArray& z, const QByteArray& na)
{
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, na.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These three errors lead to the link fallback; another one, EEXIST included, goes straight
    // back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system that cannot rename that way: a second link, which is
    // never made over an existing name, then the old name goes.
    if (::link(z.constData(), na.constData()) != 0)
        return errno;
    if (::unlink(z.constData()) != 0) {
        // Saved before the unlink below, which takes the second name back and may change errno.
        const int blad = errno;
        ::unlink(na.constData());
        return blad;
    }
    return 0;
}

} // namespace

QString odlozOdrzuconyPlik(const QString& sciezka, QString* blad)
{
    const QByteArray z = QFile::encodeName(sciezka);
    int numer = 0;
    // The first try adds no number, the next gives ".odrzucony.1" and the last ".odrzucony.999";
    // if each is taken, the text for EEXIST goes into *blad.
    for (int i = 0; i < 1000; ++i) {
        QString cel = sciezka + QStringLiteral(".odrzucony");
        if (i > 0)
            cel += QLatin1Char('.') + QString::number(i);
        numer = przeniesBezZastepowania(z, QFile::encodeName(cel));
        if (numer == 0)
            return cel;
        if (numer != EEXIST)
            break;
    }
    if (blad)
        *blad = QString::fromLocal8Bit(std::strerror(numer));
    return QString();
}
