#include "app/zapisbezpieczny.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSaveFile>

QString komunikatBleduZapisu(const QString& sciezka, const QString& blad)
{
    return QCoreApplication::translate("PlikiProgramu", "Cannot write file %1:\n%2.").arg(sciezka, blad);
}

QString komunikatBleduOdczytu(const QString& sciezka, const QString& blad)
{
    return QCoreApplication::translate("PlikiProgramu", "Cannot read file %1:\n%2.").arg(sciezka, blad);
}

WynikZapisu zapiszPlikBezpiecznie(const QString& sciezka, QIODevice::OpenMode tryb,
                                  const std::function<void(QIODevice*)>& pisz)
{
    QByteArray tresc;
    {
        QBuffer bufor(&tresc);
        bufor.open(QIODevice::WriteOnly | tryb);
        pisz(&bufor);
    }

    WynikZapisu wynik;
    auto blad = [&](const QString& powod) {
        wynik.ok = false;
        wynik.komunikat = komunikatBleduZapisu(sciezka, powod);
        return wynik;
    };
    QSaveFile plik(sciezka);
    // Unbuffered, so that a short write is seen here: QSaveFile::commit() of
    // Qt 5.15 does not report a buffered write that failed at flush time (a
    // full disk) and would replace the old file with a truncated one.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return blad(plik.errorString());
    const char* dane = tresc.constData();
    qint64 reszta = tresc.size();
    while (reszta > 0) {
        const qint64 n = plik.write(dane, reszta);
        if (n <= 0) {
            const QString powod = plik.errorString();
            plik.cancelWriting();
            return blad(powod);
        }
        dane += n;
        reszta -= n;
    }
    if (!plik.commit())
        return blad(plik.errorString());
    return wynik;
}
