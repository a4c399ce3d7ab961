#include "app/zapisbezpieczny.h"

#include "link/plikzwykly.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// A rename lives in its folder: unsynced, a power cut soon after it may bring
// the old file back though the save said nothing. 0 when synced, else errno.
// A folder the user may write but not read cannot be opened to be synced;
// a file system that cannot sync folders (EINVAL) has nothing to sync.
int synchronizujFolder(int katalog, const char* nazwa)
{
    const int folder = ::openat(katalog, nazwa, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    const int numer = ::fsync(folder) == 0 ? 0 : errno;
    ::close(folder);
    return numer == EINVAL ? 0 : numer;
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

// The extended attributes of a file, ACLs among them, by name. False when
// they cannot all be read: the caller cannot tell then what a new file lacks.
bool atrybutyPliku(const QByteArray& sciezka, bool przezDowiazanie, QMap<QByteArray, QByteArray>* atrybuty)
{
    atrybuty->clear();
    auto lista = przezDowiazanie ? ::listxattr : ::llistxattr;
    auto wartosc = przezDowiazanie ? ::getxattr : ::lgetxattr;
    // A list or a value that grows between the two calls is asked for again.
    QByteArray nazwy;
    for (int proba = 0;; ++proba) {
        const ssize_t n = lista(sciezka.constData(), nullptr, 0);
        if (n < 0)
            return errno == ENOTSUP;
        nazwy.resize(int(n));
        const ssize_t m = n == 0 ? 0 : lista(sciezka.constData(), nazwy.data(), size_t(n));
        if (m >= 0) {
            nazwy.resize(int(m));
            break;
        }
        if (errno != ERANGE || proba == 5)
            return false;
    }
    for (const QByteArray& nazwa : nazwy.split('\0')) {
        if (nazwa.isEmpty())
            continue;
        QByteArray w;
        for (int proba = 0;; ++proba) {
            const ssize_t n = wartosc(sciezka.constData(), nazwa.constData(), nullptr, 0);
            if (n < 0)
                return false;
            w.resize(int(n));
            const ssize_t m = n == 0 ? 0 : wartosc(sciezka.constData(), nazwa.constData(), w.data(), size_t(n));
            if (m >= 0) {
                w.resize(int(m));
                break;
            }
            if (errno != ERANGE || proba == 5)
                return false;
        }
        atrybuty->insert(nazwa, w);
    }
    return true;
}

QByteArray sciezkaUchwytu(int uchwyt, const QByteArray& nazwa = QByteArray())
{
    QByteArray s = "/proc/self/fd/" + QByteArray::number(uchwyt);
    return nazwa.isEmpty() ? s : s + '/' + nazwa;
}

bool piszCalosc(int plik, const char* dane, qint64 reszta, off_t od, int* numer)
{
    while (reszta > 0) {
        const ssize_t n = ::pwrite(plik, dane, size_t(reszta), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *numer = n < 0 ? errno : ENOSPC;
            return false;
        }
        dane += n;
        reszta -= n;
        od += n;
    }
    return true;
}

// Copies `rozmiar` bytes of one file into another, from the start of both.
bool kopiuj(int z, int do_, qint64 rozmiar, int* numer)
{
    QByteArray bufor(1 << 16, '\0');
    for (off_t od = 0; od < rozmiar;) {
        const ssize_t n = ::pread(z, bufor.data(), size_t(qMin<qint64>(bufor.size(), rozmiar - od)), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A file shorter than it said: not the file that was looked at.
            *numer = n < 0 ? errno : EIO;
            return false;
        }
        if (!piszCalosc(do_, bufor.constData(), n, od, numer))
            return false;
        od += n;
    }
    return true;
}

// The old text, aside for as long as the file is being rewritten in place:
// a file with no name in the user's temporary folder, or, where the system
// cannot make one, a private one that loses its name as soon as the write
// is done.
class KopiaTresci
{
public:
    ~KopiaTresci()
    {
        if (!nazwa.isEmpty())
            ::unlink(nazwa.constData());
        if (uchwyt >= 0)
            ::close(uchwyt);
    }
    bool utworz(int* numer)
    {
        const QByteArray folder = QFile::encodeName(QDir::tempPath());
        uchwyt = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (uchwyt >= 0)
            return true;
        QByteArray wzor = folder + "/lumeno-kopia-XXXXXX";
        uchwyt = ::mkostemp(wzor.data(), O_CLOEXEC);
        if (uchwyt < 0) {
            *numer = errno;
            return false;
        }
        nazwa = wzor;
        return true;
    }
    // Gives the copy a name that stays: the old text could not be put back.
    QString zachowaj(const QByteArray& nazwaPliku)
    {
        if (!nazwa.isEmpty()) {
            const QString zostaje = QFile::decodeName(nazwa);
            nazwa.clear();
            return zostaje;
        }
        for (int proba = 0; proba < 100; ++proba) {
            const QByteArray cel = QFile::encodeName(QDir::tempPath()) + '/' + nazwaPliku + ".poprzedni."
                                 + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            if (::linkat(AT_FDCWD, sciezkaUchwytu(uchwyt).constData(), AT_FDCWD, cel.constData(), AT_SYMLINK_FOLLOW)
                == 0)
                return QFile::decodeName(cel);
            if (errno != EEXIST)
                break;
        }
        return QString();
    }
    int uchwyt = -1;

private:
    QByteArray nazwa;
};

// Rewrites a file in place: the same file, its owner, group, mode, ACL,
// extended attributes and every other name it has stay what they were. The
// old text is kept aside until the new one is written and synced, and put
// back if the write fails. Empty when written, else why not. *po: the file
// as the write left it, when written or, *przywrocony, put back.
QString piszWMiejscu(int katalog, const QByteArray& nazwa, const struct stat& stary, const QByteArray& tresc,
                     struct stat* po, bool* przywrocony)
{
    *przywrocony = false;
    const int plik = ::openat(katalog, nazwa.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (plik < 0)
        return bladSystemu(errno);
    struct Zamknij {
        int u;
        ~Zamknij() { ::close(u); }
    } zamknij{plik};
    struct stat st;
    if (::fstat(plik, &st) != 0)
        return bladSystemu(errno);
    if (!S_ISREG(st.st_mode) || st.st_dev != stary.st_dev || st.st_ino != stary.st_ino)
        return QCoreApplication::translate("PlikiProgramu", "the file was replaced while it was being saved");

    KopiaTresci kopia;
    int numer = 0;
    if (!kopia.utworz(&numer) || !kopiuj(plik, kopia.uchwyt, st.st_size, &numer))
        return QCoreApplication::translate("PlikiProgramu", "the old text could not be kept aside (%1); the file "
                                                            "was left as it was").arg(bladSystemu(numer));

    // Over the old bytes first and cut to length last: a write that runs out
    // of room fails only past the old end, and putting the old text back
    // needs no room the file did not have.
    if (piszCalosc(plik, tresc.constData(), tresc.size(), 0, &numer) && ::ftruncate(plik, off_t(tresc.size())) == 0
        && ::fsync(plik) == 0 && ::fstat(plik, po) == 0)
        return QString();
    if (numer == 0)
        numer = errno;
    int numerPowrotu = 0;
    if (kopiuj(kopia.uchwyt, plik, st.st_size, &numerPowrotu) && ::ftruncate(plik, st.st_size) == 0
        && ::fsync(plik) == 0) {
        // Taken now, not when the user has read the message: whatever
        // happens to the file after this is somebody else's doing.
        *przywrocony = ::fstat(plik, po) == 0;
        return QCoreApplication::translate("PlikiProgramu", "%1; the file was put back as it was")
            .arg(bladSystemu(numer));
    }
    const QString zostaje = kopia.zachowaj(nazwa);
    if (zostaje.isEmpty())
        return QCoreApplication::translate("PlikiProgramu", "%1; the old text could not be put back and the "
                                                            "file may be incomplete").arg(bladSystemu(numer));
    return QCoreApplication::translate("PlikiProgramu", "%1; the old text could not be put back and is kept in %2")
        .arg(bladSystemu(numer), zostaje);
}

} // namespace

QString komunikatBleduZapisu(const QString& sciezka, const QString& blad)
{
    return QCoreApplication::translate("PlikiProgramu", "Cannot write file %1:\n%2.").arg(sciezka, blad);
}

QString komunikatZapisuNietrwalego(const QString& sciezka, const QString& blad)
{
    return QCoreApplication::translate("PlikiProgramu", "Plik %1 został zapisany, ale może nie przetrwać zaniku "
                                                        "zasilania:\nfolderu pliku nie udało się utrwalić na dysku "
                                                        "(%2).").arg(sciezka, blad);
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
    // The new file is in place whatever the folder's sync says: the user is
    // told it is saved, and with what risk.
    if (const int numer = synchronizujFolder(AT_FDCWD, QFile::encodeName(QFileInfo(sciezka).absolutePath()).constData()))
        wynik.komunikat = komunikatZapisuNietrwalego(sciezka, bladSystemu(numer));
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

    // A new file put in its place by a rename would not be the same file:
    // another of its names would keep the old text, and a file that is not
    // the user's own would become it. Such a file is rewritten in place, as
    // it is in a folder the user may not write, where no new file can be made.
    bool wMiejscu = bylZwykly
                 && (stary.st_nlink > 1 || stary.st_uid != ::geteuid()
                     || ::faccessat(katalog_, ".", W_OK | X_OK, AT_EACCESS) != 0);

    // The user's alone until the text is complete: the file may be private.
    QByteArray tymczasowa;
    int plik = -1;
    for (int proba = 0; !wMiejscu && proba < 100 && plik < 0; ++proba) {
        tymczasowa = nazwa + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        plik = ::openat(katalog_, tymczasowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (plik < 0 && errno != EEXIST)
            return blad(errno);
    }
    if (!wMiejscu && plik < 0)
        return blad(EEXIST);
    auto porzuc = [&](int numer) {
        ::close(plik);
        ::unlinkat(katalog_, tymczasowa.constData(), 0);
        return blad(numer);
    };
    if (!wMiejscu && bylZwykly) {
        // The old file's group, where the user may give it (a group the user
        // is in): a group the new file cannot have, in a set-group-ID folder
        // too, leaves the file as it is. So do extended attributes and ACLs
        // the new file would lack, or have of its own (a folder's default
        // ACL): the file is rewritten in place.
        struct stat st;
        if (::fstat(plik, &st) != 0)
            return porzuc(errno);
        QMap<QByteArray, QByteArray> atrybutyStarego;
        QMap<QByteArray, QByteArray> atrybutyNowego;
        wMiejscu = (st.st_gid != stary.st_gid && ::fchown(plik, uid_t(-1), stary.st_gid) != 0)
                || !atrybutyPliku(sciezkaUchwytu(katalog_, nazwa), false, &atrybutyStarego)
                || !atrybutyPliku(sciezkaUchwytu(plik), true, &atrybutyNowego) || atrybutyStarego != atrybutyNowego;
        if (wMiejscu) {
            ::close(plik);
            ::unlinkat(katalog_, tymczasowa.constData(), 0);
        }
    }
    if (wMiejscu) {
        struct stat po;
        bool przywrocony = false;
        const QString powod = piszWMiejscu(katalog_, nazwa, stary, tresc, &po, &przywrocony);
        if (!powod.isEmpty()) {
            // The old text is back, with new times: kept as the program
            // left them, the next save does not take this write for
            // somebody else's.
            if (przywrocony) {
                *nowy = stanPo(po);
                oglosZapis(miejsce_, po.st_dev, po.st_ino, autor);
            }
            wynik.ok = false;
            wynik.komunikat = komunikatBleduZapisu(sciezka_, powod);
            return wynik;
        }
        return zapisany(po, nowy, autor);
    }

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
    // The old file's mode only now that its group is set: a change of group
    // would clear a set-group-ID bit set before it.
    struct stat st;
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
    // The text is under the name from here on; an unsynced folder only
    // puts it at risk, and the user hears of both.
    wynik = zapisany(st, nowy, autor);
    if (const int numer = synchronizujFolder(katalog_, "."))
        wynik.komunikat = komunikatZapisuNietrwalego(sciezka_, bladSystemu(numer));
    return wynik;
}

WynikZapisu ZapisWMiejscePliku::zapisany(const struct stat& plik, StanPliku* nowy, const SluchaczZapisow* autor)
{
    struct stat st = plik;
    // The rename moves the file's change time: what the page keeps is the
    // file as it stands under its name now.
    const QByteArray nazwa = QFile::encodeName(nazwa_);
    struct stat podNazwa;
    if (::fstatat(katalog_, nazwa.constData(), &podNazwa, AT_SYMLINK_NOFOLLOW) == 0 && podNazwa.st_dev == st.st_dev
        && podNazwa.st_ino == st.st_ino)
        st = podNazwa;
    *nowy = stanPo(st);
    oglosZapis(miejsce_, st.st_dev, st.st_ino, autor);
    return WynikZapisu();
}

StanPliku ZapisWMiejscePliku::stanPo(const struct stat& st) const
{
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
    return s;
}
