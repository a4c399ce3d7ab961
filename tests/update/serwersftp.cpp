/*
 * Runs a real sshd on the loopback port range for the update tests, serving files over SFTP to a
 * password account made for the purpose. uruchom() must come first: it checks for root and the
 * needed programs, gets the account ready, fills a scratch directory with the host key and served
 * folder, then tries ports until sshd logs that it listens. Only then do the port, the password
 * and the names built from them hold. Helpers report trouble by returning false, mostly with the
 * reason in opisBledu. The scratch directory belongs to one object, while the account and its
 * password file are shared by test programs running at once, under a lock.
 */
#include "serwersftp.h"

#include "update/bezpieczneelementy.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A fixed name, unlike the scratch directory: parallel test programs and later runs must meet in
// the same folder, to share its lock and the password kept in it.
const char *const katalogKonta = "/tmp/lumeno-sftp-konto";

// Searches a fixed list of folders instead of PATH, which often lacks the sbin ones where sshd and
// useradd live. The result is an absolute path, which sshd insists on being started with; it is
// empty when nothing was found.
QString programSystemowy(const QString &nazwa)
{
    return QStandardPaths::findExecutable(
        nazwa, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                QStringLiteral("/bin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")});
}

// A port nobody listens on now; sshd is retried on another one when it loses
// the race for it.
int wolnyPort()
{
    // Binding to port 0 makes the kernel choose a free port, and getsockname() reads back which
    // one. The socket is closed before the number is returned, so that sshd can bind it. 0 means
    // that no port was found.
    const int gniazdo = ::socket(AF_INET, SOCK_STREAM, 0);
    if (gniazdo < 0)
        return 0;
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adres.sin_port = 0;
    socklen_t dlugosc = sizeof adres;
    int port = 0;
    if (::bind(gniazdo, reinterpret_cast<sockaddr *>(&adres), sizeof adres) == 0
        && ::getsockname(gniazdo, reinterpret_cast<sockaddr *>(&adres), &dlugosc) == 0)
        port = ntohs(adres.sin_port);
    ::close(gniazdo);
    return port;
}

// 24 characters drawn from the system's random generator. The alphabet leaves out look-alikes (l,
// I, O, 0, 1) and holds no colon, space or line end, so the password fits chpasswd's
// "user:password" line and survives the trimmed() when it is read back from the file.
QString losoweHaslo()
{
    const QString znaki = QStringLiteral(
        "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789-_");
    QString haslo;
    for (int i = 0; i < 24; ++i)
        haslo += znaki.at(QRandomGenerator::system()->bounded(znaki.size()));
    return haslo;
}

} // namespace

// Starts nothing yet. What sshd itself prints goes straight to the test's own output, so no pipe
// needs draining.
SerwerSftp::SerwerSftp(const QStringList &zakazaneZadania)
    : zakazane(zakazaneZadania)
    , roboczy(QStringLiteral("/tmp/lumeno-sftp-XXXXXX"))
{
    sshd.setProcessChannelMode(QProcess::ForwardedChannels);
}

// Runs before the members are destroyed, so sshd is told to end while its scratch directory is
// still there.
SerwerSftp::~SerwerSftp()
{
    zatrzymaj();
}

// The served folder, one level below the scratch directory, so the host key, the configuration and
// the logs lie outside it. uruchom() creates it; writing there earlier fails.
QString SerwerSftp::katalog() const
{
    return roboczy.path() + QStringLiteral("/pliki");
}

QString SerwerSftp::sciezka(const QString &nazwa) const
{
    return katalog() + QLatin1Char('/') + nazwa;
}

// True only when the whole of `dane` was written and flushed. An existing file is cut to nothing
// first; a folder named in `nazwa` must already exist.
bool SerwerSftp::zapisz(const QString &nazwa, const QByteArray &dane) const
{
    QFile plik(sciezka(nazwa));
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(dane) == dane.size()
           && plik.flush();
}

// Only the folder is made by uruchom(), not the file: until something writes it, the client knows
// no host.
QString SerwerSftp::plikZnanychHostow() const
{
    return roboczy.path() + QStringLiteral("/klient/known_hosts");
}

// The form OpenSSH uses in known_hosts for a port other than 22: host h on port 40123 gives
// "[h]:40123". The port is known only after uruchom() has succeeded.
QString SerwerSftp::nazwaWZnanychHostach() const
{
    return QStringLiteral("[%1]:%2").arg(host()).arg(numerPortu);
}

// Runs a program to its end, giving it up to 10 s to start and 60 s to finish, and counts only
// exit code 0 as success. The failure message carries the arguments and the output but not
// `wejscie`, so secrets belong in the input, where the process list does not show them either.
bool SerwerSftp::wykonaj(const QString &program, const QStringList &argumenty,
                         const QByteArray &wejscie)
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(program, argumenty);
    if (!proces.waitForStarted(10000)) {
        opisBledu = program + QStringLiteral(" did not start: ") + proces.errorString();
        return false;
    }
    proces.write(wejscie);
    // Without the end of input, a program that reads until then, such as chpasswd, would wait on.
    proces.closeWriteChannel();
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit
        || proces.exitCode() != 0) {
        opisBledu = program + QLatin1Char(' ') + argumenty.join(QLatin1Char(' '))
                    + QStringLiteral(" failed: ") + QString::fromLocal8Bit(proces.readAll());
        return false;
    }
    return true;
}

// The account's set-up folder, root's own and private: made here when it is
// not there, else taken only as root's folder with no rights for anyone
// else. /tmp is shared by every user, so another one may have made the name
// first, as a folder of theirs or a link: the account's password is then
// never written there, nor any file opened in it. Entries of /tmp that are
// root's stay root's (the sticky bit), so once the folder checks out, its
// name leads to it for the rest of the run. -1 with opisBledu when refused.
int SerwerSftp::otworzKatalogKonta()
{
    const QString nazwa = QString::fromLatin1(katalogKonta);
    // An existing name is no error yet: whether it may be used is decided below, on the opened
    // folder.
    if (::mkdir(katalogKonta, 0700) != 0 && errno != EEXIST) {
        opisBledu = QStringLiteral("cannot make %1: %2").arg(nazwa, QString::fromLocal8Bit(strerror(errno)));
        return -1;
    }
    // The checks are made on the descriptor, not on the name, so what was checked is what gets
    // used. O_NOFOLLOW turns a link away; O_CLOEXEC keeps the descriptor, and the lock later taken
    // on it, from programs started meanwhile.
    const int uchwyt = ::open(katalogKonta, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    // The mask covers the rights of group and others: 0700 & 077 is 0 and passes, 0750 & 077 is
    // 050 and is refused.
    if (uchwyt < 0 || ::fstat(uchwyt, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        if (uchwyt >= 0)
            ::close(uchwyt);
        opisBledu = QStringLiteral("%1 is not root's own private folder (a link, or made by another user?): "
                                   "the test account's password is kept only in such a one; remove it")
                        .arg(nazwa);
        return -1;
    }
    // The caller owns the descriptor and closes it.
    return uchwyt;
}

// Leaves the account existing and its password in hasloKonta. A password kept by an earlier run is
// reused, since changing it would break the logins of test programs already running; a new one is
// set only when the account is new or no password can be read.
bool SerwerSftp::zapewnijKonto()
{
    const int katalog = otworzKatalogKonta();
    if (katalog < 0)
        return false;
    // Closing the descriptor also gives up the lock, on each way out of the function.
    const auto zamknij = qScopeGuard([katalog] { ::close(katalog); });
    // Test programs run in parallel: one of them sets the account up, the
    // others wait on the folder's lock, which goes with a holder that died.
    QElapsedTimer czekanie;
    czekanie.start();
    // Tried without blocking, every 50 ms, so that a stuck holder costs about two minutes and not
    // the whole run. An error other than "held by someone else" ends the wait at once.
    while (::flock(katalog, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || czekanie.elapsed() > 120000) {
            opisBledu = QStringLiteral("cannot lock the test account's set-up: ")
                        + QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        QThread::msleep(50);
    }
    const QByteArray nazwa = uzytkownik().toLatin1();
    // Looked up only with the lock held: a program that waited here then finds the account its
    // predecessor has just made, instead of running useradd again.
    const bool kontoIstnieje = ::getpwnam(nazwa.constData()) != nullptr;
    if (kontoIstnieje) {
        const int plik = ::openat(katalog, "haslo", O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (plik >= 0) {
            char bufor[256];
            const ssize_t n = ::read(plik, bufor, sizeof bufor);
            ::close(plik);
            // An empty or unreadable file counts as no password, and a new one is set below.
            hasloKonta = n > 0 ? QString::fromLatin1(bufor, int(n)).trimmed() : QString();
            if (!hasloKonta.isEmpty())
                return true;
        }
    }
    // Skipped when the account is there but its password is not: then only the password is
    // replaced.
    if (!kontoIstnieje) {
        QString powloka = QStringLiteral("/usr/sbin/nologin");
        if (!QFileInfo::exists(powloka))
            powloka = QStringLiteral("/bin/false");
        // No shell: the SFTP subsystem runs inside sshd, and the account is of
        // no use to any other service of the machine.
        if (!wykonaj(programSystemowy(QStringLiteral("useradd")),
                     {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                      QStringLiteral("/nonexistent"), QStringLiteral("--shell"), powloka,
                      QStringLiteral("--comment"), QStringLiteral("Lumeno SFTP tests"),
                      uzytkownik()}))
            return false;
    }
    const QString haslo = losoweHaslo();
    // Set in the system before it is written to the file: a run that ends between the two leaves
    // no password behind, and the next one sets another.
    if (!wykonaj(programSystemowy(QStringLiteral("chpasswd")), {},
                 (uzytkownik() + QLatin1Char(':') + haslo + QLatin1Char('\n')).toLatin1()))
        return false;
    // Written afresh: whatever stood under the name goes first, never followed.
    ::unlinkat(katalog, "haslo", 0);
    // O_EXCL makes the open fail if the name has come back since the unlink, and the mode keeps
    // the file to root.
    const int plik = ::openat(katalog, "haslo", O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const QByteArray tresc = haslo.toLatin1();
    const bool zapisane = plik >= 0 && ::write(plik, tresc.constData(), size_t(tresc.size())) == tresc.size();
    if (plik >= 0)
        ::close(plik);
    if (!zapisane) {
        opisBledu = QStringLiteral("cannot keep the test account's password in %1/haslo")
                        .arg(QString::fromLatin1(katalogKonta));
        return false;
    }
    hasloKonta = haslo;
    return true;
}

bool SerwerSftp::uruchom()
{
    // First: for an ordinary user this is the reason the row is left out,
    // whatever else the machine lacks (an ordinary user's machine need not
    // have openssh-server at all).
    if (!uprawnienia::jestRoot()) {
        // Set apart from other failures, so that a caller can tell a missing privilege, a reason
        // to skip, from a broken server.
        brakRoota = true;
        opisBledu = QStringLiteral("the SFTP test server logs in to a throw-away account %1, whose "
                                   "creation and password are root's")
                        .arg(uzytkownik());
        return false;
    }
    if (!roboczy.isValid()) {
        opisBledu = QStringLiteral("no scratch directory: ") + roboczy.errorString();
        return false;
    }
    if (programSystemowy(QStringLiteral("sshd")).isEmpty()
        || programSystemowy(QStringLiteral("ssh-keygen")).isEmpty()) {
        opisBledu = QStringLiteral("sshd or ssh-keygen missing (scripts/setup.sh installs openssh-server)");
        return false;
    }
    if (!zapewnijKonto())
        return false;

    // The account reads the served files through the scratch directory.
    const auto doOdczytu = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                           | QFileDevice::ExeOther;
    // These rights are 0755. A temporary directory starts as its owner's alone, and the account
    // could not pass through it to the served files.
    QFile::setPermissions(roboczy.path(), doOdczytu);
    QDir(roboczy.path()).mkpath(QStringLiteral("pliki"));
    QDir(roboczy.path()).mkpath(QStringLiteral("klient"));
    QFile::setPermissions(katalog(), doOdczytu);

    const QString kluczHosta = roboczy.path() + QStringLiteral("/klucz_hosta");
    // Made once per scratch directory: a second uruchom() on the same object keeps the host key,
    // so the server's identity does not change with a restart.
    if (!QFileInfo::exists(kluczHosta)
        && !wykonaj(programSystemowy(QStringLiteral("ssh-keygen")),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                     QStringLiteral("-N"), QString(), QStringLiteral("-C"),
                     QStringLiteral("lumeno-test"), QStringLiteral("-f"), kluczHosta}))
        return false;
    // sshd running as root wants its privilege separation directory, which
    // only the machine's own service start would otherwise create.
    if (!QFileInfo::exists(QStringLiteral("/run/sshd"))) {
        QDir().mkpath(QStringLiteral("/run/sshd"));
        QFile::setPermissions(QStringLiteral("/run/sshd"), doOdczytu & ~QFileDevice::WriteGroup);
    }

    // Only a port taken by someone else in the meantime is worth another try, five at most. Other
    // failures would come back on the next port too, so they end it at once.
    for (int proba = 0; proba < 5; ++proba) {
        bool zajety = false;
        const int port = wolnyPort();
        if (port != 0 && uruchomNaPorcie(port, &zajety))
            return true;
        if (!zajety)
            return false;
    }
    return false;
}

// Makes one attempt on one port. `zajety` is set to true only when sshd's log says that the
// address was in use, which is what lets uruchom() try again.
bool SerwerSftp::uruchomNaPorcie(int port, bool *zajety)
{
    const QString konfiguracja = roboczy.path() + QStringLiteral("/sshd_config");
    // One log for each port: sshd appends to the file, and a line from an attempt on another port
    // must not pass for this one's.
    const QString dziennik = roboczy.path() + QStringLiteral("/sshd_%1.log").arg(port);
    QString podsystem = QStringLiteral("internal-sftp");
    // -P names the SFTP requests the server refuses: a list of remove and rename gives
    // "internal-sftp -P remove,rename".
    if (!zakazane.isEmpty())
        podsystem += QStringLiteral(" -P ") + zakazane.join(QLatin1Char(','));
    // Password login by the one test account is all that stays open; sshd checks it itself,
    // without PAM. MaxStartups is raised because sshd by default starts dropping connections when
    // several are still logging in. The last three values go in with a single arg() call, so a %
    // in one of them is not taken for a place marker.
    const QString tresc = QStringLiteral(
                              "ListenAddress %1:%2\n"
                              "HostKey %3/klucz_hosta\n"
                              "PidFile none\n"
                              "UsePAM no\n"
                              "PasswordAuthentication yes\n"
                              "KbdInteractiveAuthentication no\n"
                              "PubkeyAuthentication no\n"
                              "AuthorizedKeysFile none\n"
                              "PermitRootLogin no\n"
                              "AllowUsers %4\n"
                              "AllowTcpForwarding no\n"
                              "X11Forwarding no\n"
                              "PermitTTY no\n"
                              "UseDNS no\n"
                              "MaxStartups 100\n"
                              "MaxSessions 100\n"
                              "LogLevel VERBOSE\n"
                              "Subsystem sftp %5\n")
                              .arg(host())
                              .arg(port)
                              .arg(roboczy.path(), uzytkownik(), podsystem);
    QFile plik(konfiguracja);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(tresc.toLatin1()) < 0) {
        opisBledu = QStringLiteral("cannot write ") + konfiguracja;
        return false;
    }
    plik.close();

    // -E: the log goes to a file, never into a pipe that a blocked test would
    // not drain.
    sshd.start(programSystemowy(QStringLiteral("sshd")),
               {QStringLiteral("-D"), QStringLiteral("-f"), konfiguracja, QStringLiteral("-E"), dziennik});
    // Says only that the program was executed; whether it listens is learnt from the log below.
    if (!sshd.waitForStarted(10000)) {
        opisBledu = QStringLiteral("sshd did not start: ") + sshd.errorString();
        return false;
    }
    QElapsedTimer zegar;
    zegar.start();
    QFile log(dziennik);
    // The log may not exist in the first rounds; the text is then empty and the wait goes on.
    while (zegar.elapsed() < 15000) {
        QByteArray tekst;
        if (log.open(QIODevice::ReadOnly)) {
            tekst = log.readAll();
            log.close();
        }
        // The port is published only now, so numerPortu never names one that sshd failed to take.
        if (tekst.contains("Server listening on")) {
            numerPortu = port;
            return true;
        }
        if (sshd.state() == QProcess::NotRunning || tekst.contains("fatal")) {
            *zajety = tekst.contains("Address already in use");
            opisBledu = QStringLiteral("sshd on port %1 did not start: %2")
                            .arg(port)
                            .arg(QString::fromLocal8Bit(tekst));
            // The same QProcess serves the next attempt, and it cannot be started again while it
            // still runs.
            zatrzymaj();
            return false;
        }
        QThread::msleep(20);
    }
    // `zajety` stays false here, so a server that is merely silent is not tried on another port.
    opisBledu = QStringLiteral("sshd on port %1 did not listen within 15 s").arg(port);
    zatrzymaj();
    return false;
}

// Asks sshd to end and kills it after 5 s. It returns at once when nothing runs, so the destructor
// may follow an earlier stop. Waiting for the end also lets the same QProcess be started again.
void SerwerSftp::zatrzymaj()
{
    if (sshd.state() == QProcess::NotRunning)
        return;
    sshd.terminate();
    if (!sshd.waitForFinished(5000)) {
        sshd.kill();
        sshd.waitForFinished(5000);
    }
}

// Tells whether a process holds the file open, by comparing the link targets in /proc/<pid>/fd
// with the path. The kernel gives resolved paths there, while absoluteFilePath() resolves no
// links, so a path leading through a link does not match. Nor does a deleted file, which the
// kernel marks with " (deleted)". Seeing the descriptors of other users' processes takes root.
bool SerwerSftp::plikOtwarty(const QString &sciezka)
{
    const QString cel = QFileInfo(sciezka).absoluteFilePath();
    const QStringList procesy = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : procesy) {
        // Processes are the entries with a number for a name; others, such as "self" or "sys", are
        // passed over.
        bool liczba = false;
        pid.toInt(&liczba);
        if (!liczba)
            continue;
        QDirIterator deskryptory(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"), QDir::System);
        while (deskryptory.hasNext()) {
            deskryptory.next();
            if (deskryptory.fileInfo().symLinkTarget() == cel)
                return true;
        }
    }
    return false;
}

// A known_hosts line that names this server but carries a freshly made key, not the server's own,
// so a client reading it meets a changed host key. Call it after uruchom(), which settles the
// port. Empty on failure.
QString SerwerSftp::obcaLiniaZnanegoHosta(const QString &typKlucza)
{
    // A new name for each call, as ssh-keygen asks before it overwrites a key file.
    const QString plik = roboczy.path() + QStringLiteral("/obcy_%1").arg(++licznikKluczy);
    if (!wykonaj(programSystemowy(QStringLiteral("ssh-keygen")),
                 {QStringLiteral("-q"), QStringLiteral("-t"), typKlucza, QStringLiteral("-N"),
                  QString(), QStringLiteral("-f"), plik}))
        return QString();
    QFile pub(plik + QStringLiteral(".pub"));
    if (!pub.open(QIODevice::ReadOnly))
        return QString();
    // A public key file reads "type key comment". The first two fields are kept and the comment
    // dropped: "ssh-ed25519 AAAA root@h" becomes "[h]:40123 ssh-ed25519 AAAA".
    const QList<QByteArray> pola = pub.readAll().trimmed().split(' ');
    if (pola.size() < 2)
        return QString();
    return nazwaWZnanychHostach() + QLatin1Char(' ') + QString::fromLatin1(pola.at(0))
           + QLatin1Char(' ') + QString::fromLatin1(pola.at(1)) + QLatin1Char('\n');
}

// The connection data as numbered entries, encoded except for entry 0, which is plain text. The
// password comes from zapewnijKonto(), so the table is of use only after uruchom(). The port is
// not in it.
QHash<int, QString> SerwerSftp::tabelaPolaczenia(const QString &katalogZdalny) const
{
    return {
        {0, QStringLiteral("NONE")},
        {IdSerwera, zakodujBezpiecznyElement(host())},
        {IdUzytkownika, zakodujBezpiecznyElement(uzytkownik())},
        {IdHasla, zakodujBezpiecznyElement(hasloKonta)},
        {IdKataloguZdalnego, zakodujBezpiecznyElement(katalogZdalny)},
    };
}
