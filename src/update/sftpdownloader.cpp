/*
 * Logs in to an SFTP server with a password through libssh, downloads files from it and lists its
 * folders. polacz has to succeed first: it checks the host key before it sends the password, and
 * leaves the SSH and SFTP sessions in members that the later calls share. pobierz works with a
 * queue of read requests in flight: rozpocznijPobieranie fills it, pobierzDo takes the replies
 * from its front, writes them and lets zamowOdczyt top it up. pobierzSynchronicznie uses one read
 * at a time instead. Failures return a non-zero value with the text in listaBledow;
 * przerwijPobieranie releases what a download holds, and rozlacz runs it before dropping the
 * sessions.
 */
#include "update/sftpdownloader.h"

#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString bladSystemu(int numer)
{
    // strerror answers in the encoding of the locale, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(numer));
}

// Opens sciezka for writing, truncated, created owner-only when new. A
// symbolic link under that name is removed and never written through;
// anything else is opened as it is (a device such as /dev/full stays a
// device). The update check does not download this way: it makes its files
// anew in a folder of its own (KatalogPobran).
bool otworzDoZapisu(QFile *plik, const QString &sciezka, QString *blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat st;
    // When lstat fails, usually because nothing has that name, the test stops there and the open
    // below creates the file. Only a link that cannot be removed ends the call here.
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
    // From here on plik owns the handle and closes it. If open fails it has not taken the handle
    // over, so the handle is closed by hand below.
    if (!plik->open(uchwyt, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *blad = plik->errorString();
        ::close(uchwyt);
        return false;
    }
    return true;
}

// The read length of a server that reports none, and a ceiling for one that
// reports more than a single buffer should hold.
constexpr quint64 porcjaDomyslna = 32768;
constexpr quint64 porcjaNajwieksza = 1 << 20;

} // namespace

// Uses no member, only the state passed in. Just two states lead to storing a new key; a state not
// named here falls to the default and is refused.
SftpDownloader::DecyzjaHosta SftpDownloader::decyzjaHosta(int stanZnanegoHosta)
{
    switch (stanZnanegoHosta) {
    case SSH_KNOWN_HOSTS_OK:
        return DecyzjaHosta::Przyjmij;
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN:
        return DecyzjaHosta::Zapamietaj;
    default:
        // Changed, other key type, error, and anything a later libssh may add.
        return DecyzjaHosta::Odrzuc;
    }
}

SftpDownloader::SftpDownloader(QObject *parent)
    : QObject(parent)
{
}

SftpDownloader::~SftpDownloader()
{
    rozlacz();
}

QString SftpDownloader::bladSesji() const
{
    // libssh keeps the error text inside the session, so callers must fetch it before rozlacz
    // frees the session.
    return QString::fromUtf8(ssh_get_error(sesja));
}

// Returns 0 with both sessions ready. On failure it returns a non-zero value and everything built
// so far is torn down, so the sessions are either both set or both null afterwards. Calling it
// again drops the previous connection first.
int SftpDownloader::polacz(const QString &host, int port, const QString &uzytkownik,
                           const QString &haslo)
{
    listaBledow.clear();
    rozlacz();

    sesja = ssh_new();
    if (sesja == nullptr) {
        listaBledow << QStringLiteral("Error preparing session!");
        return -1;
    }
    const QByteArray hostUtf8 = host.toUtf8();
    const int szczegolowosc = SSH_LOG_PROTOCOL;
    // libssh reads the port through a pointer to unsigned int, so the int parameter cannot be
    // passed directly.
    const unsigned int numerPortu = static_cast<unsigned int>(port);
    ssh_options_set(sesja, SSH_OPTIONS_HOST, hostUtf8.constData());
    ssh_options_set(sesja, SSH_OPTIONS_LOG_VERBOSITY, &szczegolowosc);
    ssh_options_set(sesja, SSH_OPTIONS_PORT, &numerPortu);
    if (!plikZnanychHostow.isEmpty()) {
        // The configuration files are read at connect time, after these
        // options, and could name other known-hosts files.
        const bool czytajKonfiguracje = false;
        const QByteArray plik = plikZnanychHostow.toLocal8Bit();
        ssh_options_set(sesja, SSH_OPTIONS_PROCESS_CONFIG, &czytajKonfiguracje);
        // The same file is given as the user's and as the system-wide list, so that a host known
        // elsewhere on the machine does not count as known here.
        ssh_options_set(sesja, SSH_OPTIONS_KNOWNHOSTS, plik.constData());
        ssh_options_set(sesja, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, plik.constData());
    }

    status = ssh_connect(sesja);
    if (status != SSH_OK) {
        // The message is built before rozlacz, which frees the session holding it. status is a
        // member that rozlacz leaves alone, so it can still be returned afterwards. The later
        // failures follow the same order.
        listaBledow << QStringLiteral("Error connecting to host: ") + bladSesji();
        rozlacz();
        return status;
    }
    if (sprawdzZnanyHost() != 0) {
        rozlacz();
        return -1;
    }
    status = ssh_userauth_password(sesja, uzytkownik.toUtf8().constData(),
                                   haslo.toUtf8().constData());
    // Partial success, where the server wants a further method, counts as failure too: no other
    // method is tried.
    if (status != SSH_AUTH_SUCCESS) {
        listaBledow << QStringLiteral("Error authenticating with password: ") + bladSesji();
        rozlacz();
        return status;
    }
    sesjaSftp = sftp_new(sesja);
    if (sesjaSftp == nullptr) {
        listaBledow << QStringLiteral("Error allocating SFTP session: ") + bladSesji();
        rozlacz();
        return -1;
    }
    status = sftp_init(sesjaSftp);
    if (status != SSH_OK) {
        listaBledow << QStringLiteral("Error initializing SFTP session: code ")
                           + QString::number(sftp_get_error(sesjaSftp));
        rozlacz();
        return status;
    }
    return 0;
}

// Returns 0 when the connection may go on, -1 when it must stop. The server's key is hashed only
// for the messages; the decision itself comes from libssh's comparison with the known-hosts files.
int SftpDownloader::sprawdzZnanyHost()
{
    ssh_key klucz = nullptr;
    if (ssh_get_server_publickey(sesja, &klucz) < 0) {
        listaBledow << QStringLiteral("Server publickey error!");
        return -1;
    }
    unsigned char *skrot = nullptr;
    size_t dlugoscSkrotu = 0;
    const int wynikSkrotu =
        ssh_get_publickey_hash(klucz, SSH_PUBLICKEY_HASH_SHA1, &skrot, &dlugoscSkrotu);
    // The key is needed only for the hash, so it is released before the result is tested, which
    // covers both outcomes.
    ssh_key_free(klucz);
    if (wynikSkrotu < 0) {
        listaBledow << QStringLiteral("Publickey hash error!");
        return -1;
    }
    // Called just by the branches that print the hash. The text from ssh_get_hexa is allocated by
    // libssh and has to go back through its own free function once copied.
    const auto skrotHex = [&]() {
        char *hex = ssh_get_hexa(skrot, dlugoscSkrotu);
        const QString tekst = QString::fromLatin1(hex);
        ssh_string_free_char(hex);
        return tekst;
    };

    int wynik = 0;
    const int stan = ssh_session_is_known_server(sesja);
    switch (decyzjaHosta(stan)) {
    case DecyzjaHosta::Przyjmij:
        break;
    case DecyzjaHosta::Zapamietaj:
        // Trust on first use: the program has nobody to ask.
        if (stan == SSH_KNOWN_HOSTS_NOT_FOUND)
            qInfo("Could not find known host file.\nIf you accept the host key here, the file "
                  "will beautomatically created.");
        qInfo().noquote() << QStringLiteral(
                                 "The server is unknown. Do you trust the host key?\nPublic key hash: ")
                                 + skrotHex();
        // A key that cannot be stored stops the connection, even though the host itself was
        // acceptable.
        if (ssh_session_update_known_hosts(sesja) < 0) {
            listaBledow << QStringLiteral("Error (SSH_KNOWN_HOSTS_UNKNOWN): ") + bladSystemu(errno);
            wynik = -1;
        }
        break;
    case DecyzjaHosta::Odrzuc:
        wynik = -1;
        if (stan == SSH_KNOWN_HOSTS_CHANGED)
            listaBledow << QStringLiteral("Host key for server changed: it is now:\n") + skrotHex()
                               + QStringLiteral("\nFor security reasons, connection will be stopped");
        else if (stan == SSH_KNOWN_HOSTS_OTHER)
            listaBledow << QStringLiteral(
                "The host key for this server was not found but an othertype of key exists.\n"
                "An attacker might change the default server key toconfuse your client into "
                "thinking the key does not exist");
        else if (stan == SSH_KNOWN_HOSTS_ERROR)
            listaBledow << QStringLiteral("Error ") + bladSesji();
        else
            listaBledow << QStringLiteral("Unexpected known host state %1, connection will be stopped")
                               .arg(stan);
        break;
    }
    // All branches of the switch meet here, so the hash is released once; a return from inside the
    // switch would leak it.
    ssh_clean_pubkey_hash(&skrot);
    return wynik;
}

int SftpDownloader::pobierz(const QString &sciezkaZdalna, const QString &sciezkaLokalna)
{
    return pobierzDo(sciezkaZdalna, sciezkaLokalna, -1);
}

// Writes through a handle the caller has already opened. A negative handle is refused here because
// pobierzDo takes it as the order to open the file by its path.
int SftpDownloader::pobierz(const QString &sciezkaZdalna, int uchwytLokalny, const QString &sciezkaLokalna)
{
    if (uchwytLokalny < 0) {
        listaBledow = QStringList{QStringLiteral("Can't open file for writing:") + sciezkaLokalna};
        return -1;
    }
    return pobierzDo(sciezkaZdalna, sciezkaLokalna, uchwytLokalny);
}

// uchwytLokalny < 0: the local file is opened by its path.
int SftpDownloader::pobierzDo(const QString &sciezkaZdalna, const QString &sciezkaLokalna, int uchwytLokalny)
{
    listaBledow.clear();
    if (rozpocznijPobieranie(sciezkaZdalna, sciezkaLokalna, uchwytLokalny) != 0)
        return -1;

    // Replies are taken in the order they were asked, which is the order of their offsets, so the
    // blocks can be written one after another without seeking. Each round asks for another block
    // while any of the file is left, so an empty queue means the whole size was received and
    // written.
    while (!oczekujaceOdczyty.isEmpty()) {
        OdczytWToku odczyt = oczekujaceOdczyty.takeFirst();
        // The buffer is large enough for any reply, since zamowOdczyt never asks for more than
        // rozmiarPorcji. One buffer serves all requests because each block is written before the
        // next wait.
        const ssize_t n = sftp_aio_wait_read(&odczyt.uchwyt, buforOdczytu, rozmiarPorcji);
        sftp_aio_free(odczyt.uchwyt); // done with after its wait (libssh nulls it then)
        if (n < 0) {
            listaBledow << QStringLiteral("Error while reading file: ") + bladSesji();
            przerwijPobieranie();
            return -1;
        }
        if (static_cast<quint64>(n) != odczyt.dlugosc) {
            // The file shrank on the server, or the server answered short; the
            // reads behind this one are already asked at later offsets.
            listaBledow << QStringLiteral("Error while reading file: the file ended after %1 of %2 bytes")
                               .arg(odebrano + static_cast<quint64>(n))
                               .arg(rozmiarPliku);
            przerwijPobieranie();
            return -1;
        }
        odebrano += static_cast<quint64>(n);
        // Counts bytes received; this block is written only after the signal.
        emit progress(static_cast<qlonglong>(odebrano), static_cast<qlonglong>(rozmiarPliku));

        // Cleared so that a write failing without setting errno is not reported with a number left
        // by an earlier call.
        errno = 0;
        if (plikLokalny.write(buforOdczytu, n) != n) {
            listaBledow << QStringLiteral("Error writing: ") + bladSystemu(errno);
            przerwijPobieranie();
            return -1;
        }
        if (zamowiono < rozmiarPliku && zamowOdczyt() != 0) {
            przerwijPobieranie();
            return -1;
        }
    }

    const bool zapisano = plikLokalny.flush();
    // Saved at once, because closing the files below may change errno.
    const int bladZapisu = errno;
    przerwijPobieranie(); // nothing is in flight: this only closes and releases
    if (!zapisano) {
        listaBledow << QStringLiteral("Error writing: ") + bladSystemu(bladZapisu);
        return -1;
    }
    return 0;
}

// Prepares one download and sends its first requests. On success the files, the buffer and the
// queue are left in members for pobierzDo; on failure they are released and the reason is in
// listaBledow.
int SftpDownloader::rozpocznijPobieranie(const QString &sciezkaZdalna,
                                          const QString &sciezkaLokalna, int uchwytLokalny)
{
    odebrano = 0;
    zamowiono = 0;
    // A failed download of the same object closed its files; stay on the safe
    // side should anything be left.
    przerwijPobieranie();

    sftp_limits_t limity = sesjaSftp != nullptr ? sftp_limits(sesjaSftp) : nullptr;
    if (limity == nullptr) {
        listaBledow << QStringLiteral("Asynchronous read - limits handle error!");
        return -1;
    }
    quint64 porcja = limity->max_read_length;
    sftp_limits_free(limity);
    if (porcja == 0)
        porcja = porcjaDomyslna;
    // A server reporting 0 gives 32768, one reporting 4 MiB is cut to 1048576, and 261120 stays as
    // it is. The cap also makes the cast to 32 bits lossless.
    rozmiarPorcji = static_cast<quint32>(std::min(porcja, porcjaNajwieksza));

    buforOdczytu = new (std::nothrow) char[rozmiarPorcji];
    if (buforOdczytu == nullptr) {
        listaBledow << QStringLiteral("Asynchronous read - buffer allocation error!");
        return -1;
    }

    const QByteArray sciezka = sciezkaZdalna.toUtf8();
    plikZdalny = sftp_open(sesjaSftp, sciezka.constData(), O_RDONLY, 0);
    if (plikZdalny == nullptr) {
        listaBledow << QStringLiteral("Can't open file for reading:") + bladSesji();
        przerwijPobieranie();
        return -1;
    }
    sftp_attributes atrybuty = sftp_stat(sesjaSftp, sciezka.constData());
    if (atrybuty == nullptr) {
        listaBledow << QStringLiteral("Can't read file attributes: ") + bladSesji();
        przerwijPobieranie();
        return -1;
    }
    // This size fixes how much is asked for: bytes added on the server later are not fetched. With
    // size 0 no request is sent, the loop in pobierzDo does not run, and the download succeeds
    // without writing anything.
    rozmiarPliku = atrybuty->size;
    sftp_attributes_free(atrybuty);

    plikLokalny.setFileName(sciezkaLokalna);
    // Unbuffered: every block goes straight to the file, so a full disk shows
    // at the write that hit it.
    QString blad;
    // With a handle from the caller, the file is neither truncated nor rewound here, and
    // DontCloseHandle leaves the handle open for the caller after the download. A file opened by
    // path belongs to plikLokalny and is closed with it.
    const bool otwarty =
        uchwytLokalny >= 0
            ? plikLokalny.open(uchwytLokalny, QIODevice::WriteOnly | QIODevice::Unbuffered,
                               QFileDevice::DontCloseHandle)
            : otworzDoZapisu(&plikLokalny, sciezkaLokalna, &blad);
    if (!otwarty) {
        listaBledow << QStringLiteral("Can't open file for writing:") + sciezkaLokalna;
        przerwijPobieranie();
        return -1;
    }

    while (zamowiono < rozmiarPliku && oczekujaceOdczyty.size() < maksOdczytowWToku) {
        if (zamowOdczyt() != 0) {
            przerwijPobieranie();
            return -1;
        }
    }
    return 0;
}

// Sends one request for the next unasked block and queues it. With 100000 bytes and blocks of
// 32768 the calls ask for 32768 three times and then for the remaining 1696. The caller must make
// sure that zamowiono is below rozmiarPliku.
int SftpDownloader::zamowOdczyt()
{
    const quint64 dlugosc = std::min<quint64>(rozmiarPliku - zamowiono, rozmiarPorcji);
    OdczytWToku odczyt{nullptr, 0};
    const ssize_t zamowione = sftp_aio_begin_read(plikZdalny, dlugosc, &odczyt.uchwyt);
    if (zamowione < 0) {
        listaBledow << QStringLiteral("Asynchronous read - bytes requested handle error!");
        return -1;
    }
    // The count granted may be smaller than the one asked for. Both the expected reply length and
    // zamowiono follow the granted count, so the next request continues exactly where this one
    // ends.
    odczyt.dlugosc = static_cast<quint32>(zamowione);
    zamowiono += static_cast<quint64>(zamowione);
    oczekujaceOdczyty.append(odczyt);
    return 0;
}

// Ends the current download on any path: the reads still in flight are
// dropped (their answers belong to the file being closed), both files are
// closed and the buffer released, so that the next download on this object
// starts clean.
void SftpDownloader::przerwijPobieranie()
{
    // The read handles refer to the remote file, so they go before it is closed. Members are
    // emptied or set to null along the way, which makes a second call harmless.
    for (const OdczytWToku &odczyt : qAsConst(oczekujaceOdczyty))
        sftp_aio_free(odczyt.uchwyt);
    oczekujaceOdczyty.clear();
    if (plikZdalny != nullptr) {
        sftp_close(plikZdalny);
        plikZdalny = nullptr;
    }
    if (plikLokalny.isOpen())
        plikLokalny.close();
    delete[] buforOdczytu;
    buforOdczytu = nullptr;
}

// Releases from the inside out: the download's files need the SFTP session, and that needs the SSH
// session. Null checks let it run with nothing connected, as at the start of polacz and in the
// destructor.
void SftpDownloader::rozlacz()
{
    przerwijPobieranie();
    if (sesjaSftp != nullptr) {
        sftp_free(sesjaSftp);
        sesjaSftp = nullptr;
    }
    if (sesja != nullptr) {
        ssh_disconnect(sesja);
        ssh_free(sesja);
        sesja = nullptr;
    }
}

// Asks for a block only after the previous one is written. It shares plikZdalny and plikLokalny
// with the queued download, so it first ends whatever that left behind, and przerwijPobieranie
// cleans up after its errors as well.
int SftpDownloader::pobierzSynchronicznie(const QString &sciezkaZdalna,
                                           const QString &sciezkaLokalna)
{
    listaBledow.clear();
    przerwijPobieranie();
    if (sesjaSftp == nullptr) {
        listaBledow << QStringLiteral("Can't open file for reading: no SFTP session");
        return -1;
    }
    plikZdalny = sftp_open(sesjaSftp, sciezkaZdalna.toUtf8().constData(), O_RDONLY, 0);
    if (plikZdalny == nullptr) {
        listaBledow << QStringLiteral("Can't open file for reading: ") + bladSesji();
        return -1;
    }
    plikLokalny.setFileName(sciezkaLokalna);
    QString blad;
    if (!otworzDoZapisu(&plikLokalny, sciezkaLokalna, &blad)) {
        listaBledow << QStringLiteral("Can't open file for writing: ") + sciezkaLokalna;
        przerwijPobieranie();
        return -1;
    }
    // The size serves only the progress signal. If it cannot be read, the total is reported as 0
    // and the download goes on, because the loop ends at the read that returns 0 bytes.
    qlonglong calosc = 0;
    if (sftp_attributes atrybuty = sftp_fstat(plikZdalny)) {
        calosc = static_cast<qlonglong>(atrybuty->size);
        sftp_attributes_free(atrybuty);
    }

    char bufor[16384];
    qlonglong pobrano = 0;
    for (;;) {
        const ssize_t n = sftp_read(plikZdalny, bufor, sizeof bufor);
        if (n == 0)
            break;
        if (n < 0) {
            listaBledow << QStringLiteral("Error while reading file: ") + bladSesji();
            przerwijPobieranie();
            return -1;
        }
        pobrano += n;
        emit progress(pobrano, calosc);
        errno = 0;
        if (plikLokalny.write(bufor, n) != n) {
            listaBledow << QStringLiteral("Error writing: ") + bladSystemu(errno);
            przerwijPobieranie();
            return -1;
        }
    }
    plikLokalny.close();
    // Closed here rather than in przerwijPobieranie because the result matters: a failed close
    // fails the download. The member is then set to null so that a later clean-up does not close
    // it twice.
    const int wynikZamkniecia = sftp_close(plikZdalny);
    plikZdalny = nullptr;
    if (wynikZamkniecia != SSH_NO_ERROR) {
        listaBledow << QStringLiteral("Can't close the read file: ") + bladSesji();
        return -1;
    }
    return 0;
}

// Adds directories under key 0 and regular files under key 1; other kinds, such as symbolic links,
// are left out. Names are added to whatever lista already holds, and those read before an error
// stay in it.
int SftpDownloader::listujKatalog(const QString &sciezkaZdalna, QMultiHash<int, QString> *lista)
{
    listaBledow.clear();
    sftp_dir katalog = sesjaSftp != nullptr
                           ? sftp_opendir(sesjaSftp, sciezkaZdalna.toUtf8().constData())
                           : nullptr;
    if (katalog == nullptr) {
        // Without a connection there is no session to take the error text from, hence the fixed
        // text.
        listaBledow << QStringLiteral("Directory not opened: ")
                           + (sesja != nullptr ? bladSesji() : QStringLiteral("no SFTP session"));
        return -1;
    }
    while (sftp_attributes wpis = sftp_readdir(sesjaSftp, katalog)) {
        // The file type is the S_IFMT part of the permissions.
        const quint32 rodzaj = wpis->permissions & 0xF000;
        if (rodzaj == 0x4000)
            lista->insert(0, QString::fromUtf8(wpis->name));
        else if (rodzaj == 0x8000)
            lista->insert(1, QString::fromUtf8(wpis->name));
        sftp_attributes_free(wpis);
    }
    // sftp_readdir returns null both at the end and on an error; only this test tells a complete
    // listing from one that broke off.
    if (!sftp_dir_eof(katalog)) {
        listaBledow << QStringLiteral("Can't list directory: ") + bladSesji();
        sftp_closedir(katalog);
        return -1;
    }
    const int wynik = sftp_closedir(katalog);
    if (wynik != SSH_NO_ERROR) {
        listaBledow << QStringLiteral("Can't close directory: ") + bladSesji();
        return wynik;
    }
    return 0;
}
