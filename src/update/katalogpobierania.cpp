#include "update/katalogpobierania.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders nested deeper than this inside a download folder are left alone:
// each level holds a handle open, and the check itself makes none.
constexpr int najwiekszaGlebokosc = 16;

QString bladSystemu(int numer)
{
    return QString::fromLocal8Bit(std::strerror(numer));
}

QString nazwaWpisu(const QString &sciezka)
{
    return sciezka.section(QLatin1Char('/'), -1);
}

QString rodzicWpisu(const QString &sciezka)
{
    const QString rodzic = sciezka.section(QLatin1Char('/'), 0, -2);
    return rodzic.isEmpty() && sciezka.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : rodzic;
}

// A name the check makes its folders under: "korvoTester-" and the six
// letters or digits mkdtemp puts in place of "XXXXXX".
bool nazwaZastepczego(const QByteArray &nazwa, const QByteArray &zwykla)
{
    if (nazwa.size() != zwykla.size() + 7 || !nazwa.startsWith(zwykla) || nazwa.at(zwykla.size()) != '-')
        return false;
    for (int i = zwykla.size() + 1; i < nazwa.size(); ++i) {
        const char z = nazwa.at(i);
        if (!((z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9')))
            return false;
    }
    return true;
}

// The names in the folder behind uchwyt, without "." and "..".
QList<QByteArray> wpisy(int uchwyt)
{
    QList<QByteArray> nazwy;
    // closedir closes the handle it was given: it gets a copy.
    const int kopia = ::fcntl(uchwyt, F_DUPFD_CLOEXEC, 0);
    if (kopia < 0)
        return nazwy;
    DIR *katalog = ::fdopendir(kopia);
    if (katalog == nullptr) {
        ::close(kopia);
        return nazwy;
    }
    // The copy shares the position of the original, which may have been read.
    ::rewinddir(katalog);
    while (const dirent *wpis = ::readdir(katalog)) {
        if (std::strcmp(wpis->d_name, ".") != 0 && std::strcmp(wpis->d_name, "..") != 0)
            nazwy << QByteArray(wpis->d_name);
    }
    ::closedir(katalog);
    return nazwy;
}

bool usunKatalogWlasny(int rodzic, const char *nazwa, int glebokosc);

// Empties the user's own folder behind uchwyt, already narrowed to the user.
// Everything happens relative to the handle and nothing is followed: a link
// goes itself, and a folder is entered only through a handle that was opened
// without following a link. True when nothing is left.
bool oproznij(int uchwyt, int glebokosc)
{
    bool wszystko = true;
    for (const QByteArray &nazwa : wpisy(uchwyt)) {
        struct stat st;
        if (::fstatat(uchwyt, nazwa.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            wszystko = wszystko && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (!usunKatalogWlasny(uchwyt, nazwa.constData(), glebokosc + 1))
                wszystko = false;
        } else if (::unlinkat(uchwyt, nazwa.constData(), 0) != 0 && errno != ENOENT) {
            wszystko = false;
        }
    }
    return wszystko;
}

// Removes the folder nazwa of rodzic with its content when it is a real
// folder of this user. Its owner is checked on the handle, and it is narrowed
// to the user before it is emptied, so that nobody can add to it meanwhile.
bool usunKatalogWlasny(int rodzic, const char *nazwa, int glebokosc)
{
    if (glebokosc > najwiekszaGlebokosc)
        return false;
    const int uchwyt = ::openat(rodzic, nazwa, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (uchwyt < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(uchwyt, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ok && (st.st_mode & 07777) != 0700)
        ok = ::fchmod(uchwyt, 0700) == 0;
    if (ok)
        ok = oproznij(uchwyt, glebokosc);
    if (ok) {
        // Removed only while the name still stands for the folder emptied.
        struct stat wpis;
        ok = ::fstatat(rodzic, nazwa, &wpis, AT_SYMLINK_NOFOLLOW) == 0 && wpis.st_dev == st.st_dev
             && wpis.st_ino == st.st_ino && ::unlinkat(rodzic, nazwa, AT_REMOVEDIR) == 0;
    }
    ::close(uchwyt);
    return ok;
}

// Opens nazwa in rodzic as the user's own folder, for the user alone and
// holding nothing of anybody else's; with utworz it is made first when
// missing. The handle, or -1 with the reason in *powod.
int otworzWlasny(int rodzic, const QByteArray &nazwa, bool utworz, QString *powod)
{
    if (utworz && ::mkdirat(rodzic, nazwa.constData(), 0700) != 0 && errno != EEXIST) {
        *powod = bladSystemu(errno);
        return -1;
    }
    const int uchwyt = ::openat(rodzic, nazwa.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (uchwyt < 0) {
        const int numer = errno;
        struct stat st;
        if (::fstatat(rodzic, nazwa.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
            *powod = QStringLiteral("a symbolic link, not a folder");
        else if (numer == ENOTDIR)
            *powod = QStringLiteral("not a folder");
        else
            *powod = bladSystemu(numer);
        return -1;
    }
    struct stat st;
    if (::fstat(uchwyt, &st) != 0) {
        *powod = bladSystemu(errno);
    } else if (st.st_uid != ::geteuid()) {
        *powod = QStringLiteral("belongs to user %1").arg(st.st_uid);
    } else if ((st.st_mode & 07777) != 0700 && ::fchmod(uchwyt, 0700) != 0) {
        *powod = bladSystemu(errno);
    } else {
        // Narrowed now, but what another user put here while it was open is
        // still theirs (a file they keep open for writing, a folder of
        // theirs that cannot be emptied): such a folder is not the user's
        // alone.
        for (const QByteArray &wpis : wpisy(uchwyt)) {
            struct stat w;
            if (::fstatat(uchwyt, wpis.constData(), &w, AT_SYMLINK_NOFOLLOW) == 0 && w.st_uid != ::geteuid()) {
                *powod = QStringLiteral("holds %1 of user %2").arg(QFile::decodeName(wpis)).arg(w.st_uid);
                ::close(uchwyt);
                return -1;
            }
        }
        return uchwyt;
    }
    ::close(uchwyt);
    return -1;
}

} // namespace

QString katalogPobierania()
{
    return QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0)
           + QStringLiteral("/korvoTester");
}

KatalogPobran::~KatalogPobran()
{
    if (uchwyt_ >= 0)
        ::close(uchwyt_);
}

bool KatalogPobran::przygotuj(const QString &zwykly, QString *blad)
{
    if (uchwyt_ >= 0)
        ::close(uchwyt_);
    uchwyt_ = -1;
    sciezka_.clear();

    const QString sciezkaRodzica = rodzicWpisu(zwykly);
    const int rodzic = ::open(QFile::encodeName(sciezkaRodzica).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rodzic < 0) {
        *blad = sciezkaRodzica + QStringLiteral(": ") + bladSystemu(errno);
        return false;
    }
    QString powod;
    uchwyt_ = otworzWlasny(rodzic, QFile::encodeName(nazwaWpisu(zwykly)), true, &powod);
    if (uchwyt_ >= 0) {
        sciezka_ = zwykly;
        ::close(rodzic);
        return true;
    }

    // Taken by something that is not the user's alone: a folder nobody can
    // have made before, with a name nobody can guess, and mode 0700 from
    // the start.
    QByteArray wzor = QFile::encodeName(zwykly) + "-XXXXXX";
    if (::mkdtemp(wzor.data()) == nullptr) {
        *blad = QFile::decodeName(wzor) + QStringLiteral(": ") + bladSystemu(errno);
        ::close(rodzic);
        return false;
    }
    const QString zastepczy = QFile::decodeName(wzor);
    qInfo().noquote() << QStringLiteral("Download folder %1 not used (%2): downloading into %3")
                             .arg(zwykly, powod, zastepczy);
    uchwyt_ = otworzWlasny(rodzic, QFile::encodeName(nazwaWpisu(zastepczy)), false, &powod);
    ::close(rodzic);
    if (uchwyt_ < 0) {
        *blad = zastepczy + QStringLiteral(": ") + powod;
        return false;
    }
    sciezka_ = zastepczy;
    return true;
}

int KatalogPobran::utworzPlik(const QString &nazwa, QString *blad, mode_t tryb)
{
    const QByteArray n = QFile::encodeName(nazwa);
    if (uchwyt_ < 0 || n.isEmpty() || n.contains('/') || n == "." || n == "..") {
        *blad = bladSystemu(EINVAL);
        return -1;
    }
    struct stat st;
    if (::fstatat(uchwyt_, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode) ? !usunKatalogWlasny(uchwyt_, n.constData(), 1)
                                : ::unlinkat(uchwyt_, n.constData(), 0) != 0 && errno != ENOENT) {
            *blad = QStringLiteral("cannot remove what stands under the name");
            return -1;
        }
    }
    // O_EXCL: should anything stand under the name again, the file is not
    // made, rather than something else written into.
    tryb &= 0700;
    const int plik = ::openat(uchwyt_, n.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, tryb);
    if (plik < 0) {
        *blad = bladSystemu(errno);
        return -1;
    }
    // A user's umask may take the execute bit away, and an installer that
    // cannot be started is worth nothing: the mode is set, not requested.
    if (::fchmod(plik, tryb) != 0) {
        *blad = bladSystemu(errno);
        ::close(plik);
        ::unlinkat(uchwyt_, n.constData(), 0);
        return -1;
    }
    return plik;
}

void KatalogPobran::usunPlik(const QString &nazwa)
{
    const QByteArray n = QFile::encodeName(nazwa);
    if (uchwyt_ < 0 || n.isEmpty() || n.contains('/') || n == "." || n == "..")
        return;
    struct stat st;
    if (::fstatat(uchwyt_, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        usunKatalogWlasny(uchwyt_, n.constData(), 1);
    else
        ::unlinkat(uchwyt_, n.constData(), 0);
}

int KatalogPobran::otworzZapisany(const QString &nazwa, int uchwytZapisu) const
{
    const QByteArray n = QFile::encodeName(nazwa);
    if (uchwyt_ < 0 || n.isEmpty() || n.contains('/'))
        return -1;
    const int odczyt = ::openat(uchwyt_, n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat zapisany;
    struct stat st;
    if (odczyt >= 0 && ::fstat(uchwytZapisu, &zapisany) == 0 && ::fstat(odczyt, &st) == 0
        && st.st_dev == zapisany.st_dev && st.st_ino == zapisany.st_ino)
        return odczyt;
    if (odczyt >= 0)
        ::close(odczyt);
    return -1;
}

namespace {

// SHA-256 of the whole file behind uchwyt, read by position so that the
// handle's own offset stays; empty when it cannot be read to its end.
QByteArray skrotPliku(int uchwyt)
{
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    QByteArray porcja(64 * 1024, Qt::Uninitialized);
    off_t pozycja = 0;
    for (;;) {
        const ssize_t n = ::pread(uchwyt, porcja.data(), static_cast<size_t>(porcja.size()), pozycja);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            return skrot.result();
        skrot.addData(porcja.constData(), static_cast<int>(n));
        pozycja += n;
    }
}

} // namespace

bool KatalogPobran::zapamietaj(int uchwyt, ZapisanyPlik *zapisany)
{
    if (uchwyt < 0 || ::fstat(uchwyt, &zapisany->stan) != 0)
        return false;
    zapisany->skrot = skrotPliku(uchwyt);
    return !zapisany->skrot.isEmpty();
}

KatalogPobran::StanZapisanego KatalogPobran::sprawdzZapisany(const QString &nazwa, int uchwyt,
                                                            const ZapisanyPlik &zapisanyPlik) const
{
    const struct stat &zapisany = zapisanyPlik.stan;
    struct stat plik;
    if (uchwyt_ < 0 || uchwyt < 0 || zapisanyPlik.skrot.isEmpty() || ::fstat(uchwyt, &plik) != 0)
        return StanZapisanego::Zmieniony;
    // The file is started under its name: the name must still lead to the
    // very file written (not renamed or removed, nothing else put in its
    // place); else somebody has been at the folder, and the user is told
    // rather than the installer started.
    const QByteArray n = QFile::encodeName(nazwa);
    struct stat wpis;
    if (n.isEmpty() || n.contains('/') || ::fstatat(uchwyt_, n.constData(), &wpis, AT_SYMLINK_NOFOLLOW) != 0
        || wpis.st_dev != plik.st_dev || wpis.st_ino != plik.st_ino)
        return StanZapisanego::Podmieniony;
    // As the download left it: the same file, still the user's alone, with
    // one name, and neither written to nor had its owner or mode changed
    // since (either moves the change time, even when the size stays).
    const auto takSamo = [](const struct timespec &a, const struct timespec &b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (!S_ISREG(plik.st_mode) || plik.st_dev != zapisany.st_dev || plik.st_ino != zapisany.st_ino
        || plik.st_uid != ::geteuid() || plik.st_uid != zapisany.st_uid || plik.st_mode != zapisany.st_mode
        || (plik.st_mode & 077) != 0 || plik.st_nlink != 1 || plik.st_size != zapisany.st_size
        || !takSamo(plik.st_mtim, zapisany.st_mtim) || !takSamo(plik.st_ctim, zapisany.st_ctim))
        return StanZapisanego::Zmieniony;
    // The times tell a change only at the file system clock's pace, a few
    // milliseconds; the content itself tells it always.
    if (skrotPliku(uchwyt) != zapisanyPlik.skrot)
        return StanZapisanego::Zmieniony;
    return StanZapisanego::Ten;
}

QString KatalogPobran::sciezkaPrywatna(QString *powod) const
{
    struct stat folder;
    if (uchwyt_ < 0 || ::fstat(uchwyt_, &folder) != 0) {
        *powod = QStringLiteral("no download folder");
        return QString();
    }
    if (!S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid() || (folder.st_mode & 07777) != 0700) {
        *powod = QStringLiteral("%1 is no longer the user's alone (owner %2, mode %3)")
                     .arg(sciezka_)
                     .arg(folder.st_uid)
                     .arg(folder.st_mode & 07777, 0, 8);
        return QString();
    }
    QByteArray bezDowiazan(PATH_MAX + 1, '\0');
    if (::realpath(QFile::encodeName(sciezka_).constData(), bezDowiazan.data()) == nullptr) {
        *powod = sciezka_ + QStringLiteral(": ") + bladSystemu(errno);
        return QString();
    }
    bezDowiazan.truncate(int(std::strlen(bezDowiazan.constData())));
    struct stat st;
    if (::stat(bezDowiazan.constData(), &st) != 0 || st.st_dev != folder.st_dev || st.st_ino != folder.st_ino) {
        *powod = sciezka_ + QStringLiteral(" leads to another folder now");
        return QString();
    }
    for (QByteArray wyzej = bezDowiazan; wyzej != "/";) {
        const int ukosnik = wyzej.lastIndexOf('/');
        wyzej = ukosnik > 0 ? wyzej.left(ukosnik) : QByteArray("/");
        if (::lstat(wyzej.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
            || (st.st_uid != 0 && st.st_uid != ::geteuid())
            || ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)) {
            *powod = QStringLiteral("others may rename folders in %1").arg(QFile::decodeName(wyzej));
            return QString();
        }
    }
    return QFile::decodeName(bezDowiazan);
}

void usunKatalogPobierania(const QString &zwykly)
{
    const int rodzic = ::open(QFile::encodeName(rodzicWpisu(zwykly)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rodzic < 0)
        return;
    const QByteArray zwykla = QFile::encodeName(nazwaWpisu(zwykly));
    usunKatalogWlasny(rodzic, zwykla.constData(), 0);
    for (const QByteArray &nazwa : wpisy(rodzic)) {
        if (nazwaZastepczego(nazwa, zwykla))
            usunKatalogWlasny(rodzic, nazwa.constData(), 0);
    }
    ::close(rodzic);
}
