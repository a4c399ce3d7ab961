/*
 * Opens a file through a raw descriptor, checks its kind and hands the descriptor to a QFile, on
 * which the whole-file read builds.
 */
#include "link/plikzwykly.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool otworzPlikZwykly(QFile* plik, const QString& sciezka, QString* blad)
{
    const int uchwyt = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (uchwyt < 0) {
        *blad = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st;
    // Asking the descriptor and not the name ties the check to the very file that is read
    // afterwards.
    if (::fstat(uchwyt, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(uchwyt);
        *blad = QCoreApplication::translate("PlikiProgramu", "Not a regular file");
        return false;
    }
    ::fcntl(uchwyt, F_SETFL, ::fcntl(uchwyt, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds the QFile owns the descriptor and closes it; until then each failure path
    // must.
    if (!plik->open(uchwyt, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(uchwyt);
        *blad = plik->errorString();
        return false;
    }
    return true;
}

bool wczytajPlikZwykly(const QString& sciezka, QByteArray* tresc, QString* blad)
{
    QFile plik;
    if (!otworzPlikZwykly(&plik, sciezka, blad))
        return false;
    *tresc = plik.readAll();
    // A failed readAll only returns fewer bytes, so the error state decides; *tresc may then hold
    // a part.
    if (plik.error() != QFileDevice::NoError) {
        *blad = plik.errorString();
        return false;
    }
    return true;
}
