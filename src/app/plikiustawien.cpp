#include "app/plikiustawien.h"

#include "app/generatorxml.h"
#include "app/parserxml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WynikZapisu zapiszPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane, int* crc)
{
    return zapiszPlikBezpiecznie(sciezka, {}, [dane, crc](QIODevice* plik) {
        GeneratorXML generator;
        generator.ustawDane(dane);
        generator.generuj(plik, crc);
    });
}

namespace {

// Only a regular file is read. A FIFO under the name would block the open
// until somebody writes into it, before any window is shown; a device would
// hand out endless or unrelated bytes. The file is therefore opened without
// blocking, checked through its handle, and read whole.
bool wczytajPlikZwykly(const QString& sciezka, QByteArray* tresc, QString* blad)
{
    const int uchwyt = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (uchwyt < 0) {
        *blad = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(uchwyt, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(uchwyt);
        *blad = QCoreApplication::translate("PlikiProgramu", "Not a regular file");
        return false;
    }
    ::fcntl(uchwyt, F_SETFL, ::fcntl(uchwyt, F_GETFL) & ~O_NONBLOCK);
    QFile plik;
    if (!plik.open(uchwyt, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(uchwyt);
        *blad = plik.errorString();
        return false;
    }
    *tresc = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        *blad = plik.errorString();
        return false;
    }
    return true;
}

} // namespace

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
        return WynikOdczytu::BladSkladni;
    }
    qDebug().noquote() << QStringLiteral("OK");
    if (crc)
        *crc = odczytaneCrc;
    return WynikOdczytu::Wczytano;
}
