#include "app/zapisbezpieczny.h"

#include "link/plikzwykly.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QVector<SluchaczZapisow*>& sluchacze()
{
    static QVector<SluchaczZapisow*> lista;
    return lista;
}

bool watekOkien()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void oglosZapis(const QString& sciezka, quint64 urzadzenie, quint64 wezel, const SluchaczZapisow* autor)
{
    if (!watekOkien())
        return;
    // A listener may read files and so come back here through nothing, but
    // the list may still change under a call (a page deleted by a rebuild
    // it starts): each is looked up again before it is called.
    const QVector<SluchaczZapisow*> kopia = sluchacze();
    for (SluchaczZapisow* s : kopia) {
        if (s != autor && sluchacze().contains(s))
            s->plikZapisany(sciezka, urzadzenie, wezel);
    }
}

void oglosZapis(const QString& sciezka)
{
    struct stat st;
    if (watekOkien() && ::stat(QFile::encodeName(sciezka).constData(), &st) == 0)
        oglosZapis(sciezka, st.st_dev, st.st_ino, nullptr);
}

QString bladSystemu(int numer)
{
    return QString::fromLocal8Bit(std::strerror(numer));
}

qint64 nanosekundy(const struct timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void zapamietajPlik(const struct stat& st, StanPliku* stan)
{
    stan->urzadzenie = st.st_dev;
    stan->wezel = st.st_ino;
    stan->rozmiar = st.st_size;
    stan->czas = nanosekundy(st.st_mtim);
    stan->czasStanu = nanosekundy(st.st_ctim);
}

// The mode a file made anew gets from the user's umask. Read, not set and
// put back: umask() is one value for the whole process, and another thread
// making a file in between would get the wrong one.
mode_t trybNowegoPliku()
{
    mode_t maska = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linia : status.readAll().split('\n')) {
            if (linia.startsWith("Umask:")) {
                bool ok = false;
                const uint m = linia.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    maska = mode_t(m & 0777);
                break;
            }
        }
    }
    return 0666 & ~maska;
}

bool tenSam(const struct stat& st, const StanPliku& stan)
{
    return quint64(st.st_dev) == stan.urzadzenie && quint64(st.st_ino) == stan.wezel;
}

// The name as given, made absolute but not "cleaned": ".." after a linked
// folder leads where the system takes it, not where the text suggests.
QString bezwzgledna(const QString& sciezka)
{
    if (QDir::isAbsolutePath(sciezka))
        return sciezka;
    return QDir::currentPath() + QLatin1Char('/') + sciezka;
}

QString katalogNazwy(const QString& miejsce)
{
    const int ukosnik = miejsce.lastIndexOf(QLatin1Char('/'));
    return ukosnik <= 0 ? QStringLiteral("/") : miejsce.left(ukosnik);
}

} // namespace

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
    oglosZapis(sciezka);
    return wynik;
}

bool tenSamPlik(const QString& a, const QString& b)
{
    struct stat sa;
    struct stat sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

SluchaczZapisow::SluchaczZapisow()
{
    sluchacze().append(this);
}

SluchaczZapisow::~SluchaczZapisow()
{
    sluchacze().removeAll(this);
}

bool wczytajPlikZeStanem(const QString& sciezka, QByteArray* tresc, StanPliku* stan, QString* blad)
{
    QFile plik;
    if (!otworzPlikZwykly(&plik, sciezka, blad))
        return false;
    // Taken before the bytes: a writer busy with the file while it is read
    // leaves it changed since then, and the page asks before writing.
    struct stat st;
    if (::fstat(plik.handle(), &st) != 0) {
        *blad = bladSystemu(errno);
        return false;
    }
    *tresc = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        *blad = plik.errorString();
        return false;
    }

    StanPliku s;
    s.wczytany = true;
    zapamietajPlik(st, &s);
    struct stat nazwa;
    s.przezDowiazanie = ::lstat(QFile::encodeName(sciezka).constData(), &nazwa) == 0 && S_ISLNK(nazwa.st_mode);
    s.miejsce = bezwzgledna(sciezka);
    if (s.przezDowiazanie) {
        const QString cel = QFileInfo(sciezka).canonicalFilePath();
        if (!cel.isEmpty())
            s.miejsce = cel;
    }
    struct stat katalog;
    if (::stat(QFile::encodeName(katalogNazwy(s.miejsce)).constData(), &katalog) == 0) {
        s.katalogUrzadzenie = katalog.st_dev;
        s.katalogWezel = katalog.st_ino;
    }
    *stan = s;
    return true;
}

ZapisWMiejscePliku::ZapisWMiejscePliku(const QString& sciezka, const StanPliku& stan)
    : sciezka_(sciezka)
    , stan_(stan)
    , miejsce_(stan.wczytany ? stan.miejsce : bezwzgledna(sciezka))
{
    nazwa_ = miejsce_.mid(miejsce_.lastIndexOf(QLatin1Char('/')) + 1);
    // Only a handle to work in: a folder the user may write to but not list
    // (write and search rights, no read right) serves as well.
    katalog_ = ::open(QFile::encodeName(katalogNazwy(miejsce_)).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (katalog_ < 0)
        bladKatalogu_ = errno;
}

ZapisWMiejscePliku::~ZapisWMiejscePliku()
{
    if (katalog_ >= 0)
        ::close(katalog_);
}

ZmianaPliku ZapisWMiejscePliku::zmiana(QString* cel) const
{
    const QByteArray nazwa = QFile::encodeName(nazwa_);
    if (!stan_.wczytany) {
        struct stat st;
        const bool cos = katalog_ >= 0 ? ::fstatat(katalog_, nazwa.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                                       : ::lstat(QFile::encodeName(miejsce_).constData(), &st) == 0;
        return cos ? ZmianaPliku::Nieczytany : ZmianaPliku::Brak;
    }
    // A folder gone or closed to the program: nothing can be written there,
    // and the write says why without a question first.
    if (katalog_ < 0)
        return ZmianaPliku::Brak;
    struct stat st;
    if (::fstat(katalog_, &st) != 0 || quint64(st.st_dev) != stan_.katalogUrzadzenie
        || quint64(st.st_ino) != stan_.katalogWezel)
        return ZmianaPliku::InnyKatalog;
    if (::fstatat(katalog_, nazwa.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return ZmianaPliku::Usuniety;
    if (S_ISLNK(st.st_mode)) {
        QByteArray bufor(4096, '\0');
        const ssize_t n = ::readlinkat(katalog_, nazwa.constData(), bufor.data(), size_t(bufor.size()));
        *cel = n > 0 ? QFile::decodeName(bufor.left(int(n))) : QString();
        return ZmianaPliku::Dowiazanie;
    }
    if (!S_ISREG(st.st_mode))
        return ZmianaPliku::NieZwykly;
    if (!tenSam(st, stan_))
        return ZmianaPliku::Zastapiony;
    if (st.st_size != stan_.rozmiar || nanosekundy(st.st_mtim) != stan_.czas
        || nanosekundy(st.st_ctim) != stan_.czasStanu)
        return ZmianaPliku::Zmieniony;
    if (stan_.przezDowiazanie) {
        // The file is as it was; the name the user opened must still lead to it.
        struct stat przezNazwe;
        if (::stat(QFile::encodeName(sciezka_).constData(), &przezNazwe) != 0 || !tenSam(przezNazwe, stan_)) {
            const QFileInfo info(sciezka_);
            *cel = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
            return ZmianaPliku::InnyCel;
        }
    }
    return ZmianaPliku::Brak;
}

WynikZapisu ZapisWMiejscePliku::zapisz(const QByteArray& tresc, StanPliku* nowy, const SluchaczZapisow* autor)
{
    WynikZapisu wynik;
    auto blad = [&](int numer) {
        wynik.ok = false;
        wynik.komunikat = komunikatBleduZapisu(sciezka_, bladSystemu(numer));
        return wynik;
    };
    if (katalog_ < 0)
        return blad(bladKatalogu_);
    const QByteArray nazwa = QFile::encodeName(nazwa_);
    if (nazwa.isEmpty())
        return blad(EISDIR);

    struct stat stary;
    const bool bylZwykly = ::fstatat(katalog_, nazwa.constData(), &stary, AT_SYMLINK_NOFOLLOW) == 0
                        && S_ISREG(stary.st_mode);
    // Renaming over a file needs no more than the right to write its folder:
    // without this a read-only file, or a colleague's in a folder the group
    // shares, would lose its content (and its owner) without a word.
    if (bylZwykly && ::faccessat(katalog_, nazwa.constData(), W_OK, AT_EACCESS) != 0) {
        const int numer = errno;
        if (numer != EACCES)
            return blad(numer);
        wynik.ok = false;
        wynik.komunikat = komunikatBleduZapisu(
            sciezka_, stary.st_uid == ::geteuid()
                          ? QCoreApplication::translate("PlikiProgramu", "the file is read-only")
                          : QCoreApplication::translate("PlikiProgramu",
                                                        "the file belongs to another user and you may not write it"));
        return wynik;
    }

    // The user's alone until the text is complete: the file may be private.
    QByteArray tymczasowa;
    int plik = -1;
    for (int proba = 0; proba < 100 && plik < 0; ++proba) {
        tymczasowa = nazwa + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        plik = ::openat(katalog_, tymczasowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (plik < 0 && errno != EEXIST)
            return blad(errno);
    }
    if (plik < 0)
        return blad(EEXIST);
    auto porzuc = [&](int numer) {
        ::close(plik);
        ::unlinkat(katalog_, tymczasowa.constData(), 0);
        return blad(numer);
    };

    const char* dane = tresc.constData();
    qint64 reszta = tresc.size();
    while (reszta > 0) {
        const ssize_t n = ::write(plik, dane, size_t(reszta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return porzuc(n < 0 ? errno : ENOSPC);
        dane += n;
        reszta -= n;
    }
    if (::fsync(plik) != 0)
        return porzuc(errno);
    // Now the old file's group, where the user may give it (a group the user
    // is in), and then its mode: a change of group would clear a
    // set-group-ID bit set before it.
    struct stat st;
    if (::fstat(plik, &st) != 0)
        return porzuc(errno);
    if (bylZwykly && st.st_gid != stary.st_gid && ::fchown(plik, uid_t(-1), stary.st_gid) != 0) {
        // Not a group of the user's: the file stays in the group it got.
    }
    if (::fchmod(plik, bylZwykly ? stary.st_mode & 07777 : trybNowegoPliku()) != 0 || ::fstat(plik, &st) != 0)
        return porzuc(errno);
    if (::close(plik) != 0) {
        const int numer = errno;
        ::unlinkat(katalog_, tymczasowa.constData(), 0);
        return blad(numer);
    }
    if (::renameat(katalog_, tymczasowa.constData(), katalog_, nazwa.constData()) != 0) {
        const int numer = errno;
        ::unlinkat(katalog_, tymczasowa.constData(), 0);
        return blad(numer);
    }
    // The rename moves the file's change time: what the page keeps is the
    // file as it stands under its name now.
    struct stat podNazwa;
    if (::fstatat(katalog_, nazwa.constData(), &podNazwa, AT_SYMLINK_NOFOLLOW) == 0 && podNazwa.st_dev == st.st_dev
        && podNazwa.st_ino == st.st_ino)
        st = podNazwa;

    StanPliku s = stan_;
    s.wczytany = true;
    s.miejsce = miejsce_;
    zapamietajPlik(st, &s);
    struct stat katalog;
    if (::fstat(katalog_, &katalog) == 0) {
        s.katalogUrzadzenie = katalog.st_dev;
        s.katalogWezel = katalog.st_ino;
    }
    // A page that had not read the file, or whose name was replaced by a
    // link the user let it replace, now has a plain file under its name.
    struct stat przezNazwe;
    s.przezDowiazanie = ::lstat(QFile::encodeName(sciezka_).constData(), &przezNazwe) == 0
                     && S_ISLNK(przezNazwe.st_mode);
    *nowy = s;
    oglosZapis(miejsce_, st.st_dev, st.st_ino, autor);
    return wynik;
}
