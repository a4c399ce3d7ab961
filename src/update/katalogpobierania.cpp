#include "update/katalogpobierania.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString bladSystemu(int numer)
{
    return QString::fromLocal8Bit(std::strerror(numer));
}

} // namespace

QString katalogPobierania()
{
    return QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0)
           + QStringLiteral("/korvoTester");
}

bool przygotujKatalogPobierania(const QString &katalog, QString *blad)
{
    const QByteArray sciezka = QFile::encodeName(katalog);
    if (::mkdir(sciezka.constData(), 0700) != 0 && errno != EEXIST) {
        *blad = katalog + QStringLiteral(": ") + bladSystemu(errno);
        return false;
    }
    // Checked through a handle of the folder itself, so that what is checked
    // and narrowed is what stands there, even if the name is swapped meanwhile.
    const int uchwyt = ::open(sciezka.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (uchwyt < 0) {
        const int numer = errno;
        struct stat st;
        if (::lstat(sciezka.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            *blad = katalog + QStringLiteral(": a symbolic link, not a folder");
        else
            *blad = katalog + QStringLiteral(": ") + bladSystemu(numer);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(uchwyt, &st) == 0;
    if (!ok) {
        *blad = katalog + QStringLiteral(": ") + bladSystemu(errno);
    } else if (st.st_uid != ::geteuid()) {
        *blad = katalog + QStringLiteral(": belongs to user %1").arg(st.st_uid);
        ok = false;
    } else if ((st.st_mode & 07777) != 0700 && ::fchmod(uchwyt, 0700) != 0) {
        *blad = katalog + QStringLiteral(": ") + bladSystemu(errno);
        ok = false;
    }
    ::close(uchwyt);
    return ok;
}

void usunKatalogPobierania(const QString &katalog)
{
    const QByteArray sciezka = QFile::encodeName(katalog);
    struct stat st;
    if (::lstat(sciezka.constData(), &st) != 0 || st.st_uid != ::geteuid())
        return;
    // A link goes alone: removing recursively through it would delete
    // whatever it points to.
    if (S_ISLNK(st.st_mode))
        ::unlink(sciezka.constData());
    else if (S_ISDIR(st.st_mode))
        QDir(katalog).removeRecursively();
}

bool otworzNowyPlik(QFile *plik, const QString &sciezka, QString *blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // A link goes, never what it points to; anything else under the name is
    // opened as it is (a device such as /dev/full stays a device).
    struct stat st;
    if (::lstat(nazwa.constData(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(nazwa.constData()) != 0) {
        *blad = bladSystemu(errno);
        return false;
    }
    // O_NOFOLLOW: a link put back meanwhile fails the open instead of being
    // followed. O_NONBLOCK: a FIFO without a reader fails instead of waiting.
    const int uchwyt =
        ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (uchwyt < 0) {
        *blad = bladSystemu(errno);
        return false;
    }
    ::fcntl(uchwyt, F_SETFL, ::fcntl(uchwyt, F_GETFL) & ~O_NONBLOCK);
    if (!plik->open(uchwyt, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *blad = plik->errorString();
        ::close(uchwyt);
        return false;
    }
    return true;
}
