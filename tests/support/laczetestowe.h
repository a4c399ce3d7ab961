#ifndef LACZETESTOWE_H
#define LACZETESTOWE_H

// The serial link of the end-to-end tests: a socat pseudo-terminal pair whose
// program end is bound over the machine's serial port /dev/ttyS0, so that the
// program finds it in its own port dialog as a user picks a port, and the
// simulated tester answering on the other end. The bind mount lives in the
// test's private mount namespace (see prywatnaPrzestrzenMontowania), with a
// lock directory of its own: nothing of it reaches the machine, and tests
// running at once do not meet. Needs socat, and root or, for an ordinary
// user, a user namespace of the test's own (which Debian allows); a system
// that allows neither skips the whole test with its reason (a failure under
// LUMENO_WSZYSTKIE_TESTY, see uprawnienia.h).
//
// Header-only: the simulated tester's library stays free of the serial port.

#include "support/stronatestera.h"
#include "support/uprawnienia.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lacze {

inline const QString& portMaszyny()
{
    static const QString p = QStringLiteral("/dev/ttyS0");
    return p;
}

// Writes `tekst` into one of the process's own files under /proc/self.
inline bool zapiszDoProc(const char* plik, const QByteArray& tekst)
{
    const int uchwyt = ::open(plik, O_WRONLY | O_CLOEXEC);
    if (uchwyt < 0)
        return false;
    const bool ok = ::write(uchwyt, tekst.constData(), size_t(tekst.size())) == tekst.size();
    ::close(uchwyt);
    return ok;
}

// To be called first in main(), before any thread exists, so that every
// thread of the program sees the test's mounts. Empty on success, else why not.
//
// An ordinary user gets a user namespace of the test's own first, in which
// the test may mount. Only the user's own ids are mapped in it, to
// themselves: the test and the program still see their own uid, and files
// of every other user (root's /dev/ttyS0 and /tmp among them) show as owned
// by nobody. Mount rights are lost at exec, so socat and any other child
// runs as the plain user.
inline QString prywatnaPrzestrzenMontowania()
{
    if (!uprawnienia::jestRoot()) {
        const uid_t uzytkownik = ::geteuid();
        const gid_t grupa = ::getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("unshare(CLONE_NEWUSER | CLONE_NEWNS): %1 (the link tests need root, or user "
                                  "namespaces for an ordinary user: sysctl user.max_user_namespaces must not "
                                  "be 0, and on a Debian kernel kernel.unprivileged_userns_clone must be 1)")
                .arg(QString::fromLocal8Bit(strerror(errno)));
        if (!zapiszDoProc("/proc/self/setgroups", "deny")
            || !zapiszDoProc("/proc/self/uid_map", QByteArray::number(uzytkownik) + ' '
                                                       + QByteArray::number(uzytkownik) + " 1")
            || !zapiszDoProc("/proc/self/gid_map", QByteArray::number(grupa) + ' ' + QByteArray::number(grupa)
                                                       + " 1"))
            return QStringLiteral("mapping the user's ids in the test's user namespace: %1")
                .arg(QString::fromLocal8Bit(strerror(errno)));
    } else if (unshare(CLONE_NEWNS) != 0) {
        return QStringLiteral("unshare(CLONE_NEWNS): %1").arg(QString::fromLocal8Bit(strerror(errno)));
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mount --make-rprivate /: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    // QSerialPort locks a port with LCK..<name> in the machine's lock
    // directory, which the namespace does not separate: two tests (or two
    // checkouts) opening "their" ttyS0 at once would refuse each other.
    const QString zamki = QFileInfo(QStringLiteral("/var/lock")).canonicalFilePath();
    if (!zamki.isEmpty() && mount("tmpfs", qPrintable(zamki), "tmpfs", 0, "mode=1777") != 0)
        return QStringLiteral("mount tmpfs %1: %2").arg(zamki, QString::fromLocal8Bit(strerror(errno)));
    return QString();
}

// What prywatnaPrzestrzenMontowania() said when LACZE_TEST_MAIN's main()
// called it; ParaLacza refuses to start while it holds a reason.
inline QString& bladPrzestrzeni()
{
    static QString blad;
    return blad;
}

// The pair, bound over portMaszyny() while it lives.
class ParaLacza
{
public:
    ParaLacza() = default;
    ParaLacza(const ParaLacza&) = delete;
    ParaLacza& operator=(const ParaLacza&) = delete;
    ~ParaLacza() { zatrzymaj(); }

    // Empty on success, else what failed. Under LACZE_TEST_MAIN, a test
    // without its own namespace is refused: the bind would reach the machine.
    QString uruchom()
    {
        if (!bladPrzestrzeni().isEmpty())
            return bladPrzestrzeni();
        const QString program = m_katalog.filePath(QStringLiteral("program"));
        const QString tester = m_katalog.filePath(QStringLiteral("tester"));
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + program,
                                                QStringLiteral("pty,raw,echo=0,link=") + tester});
        if (!m_socat.waitForStarted(5000))
            return QStringLiteral("socat did not start (package socat)");
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(program) && QFileInfo::exists(tester); }, 5000))
            return QStringLiteral("socat made no pseudo-terminals");
        const QString blad = podstawUrzadzenie(QFileInfo(program).symLinkTarget());
        if (!blad.isEmpty())
            return blad;
        if (!strona.otworz(tester))
            return QStringLiteral("cannot open the tester's end %1").arg(tester);
        return QString();
    }

    // Binds `urzadzenie` over portMaszyny() in place of what was there (the
    // pair's end, or a device that is no serial port for a test that wants
    // the port not to open). Empty on success, else what failed.
    QString podstawUrzadzenie(const QString& urzadzenie)
    {
        if (m_podpiety)
            umount2(qPrintable(portMaszyny()), MNT_DETACH);
        m_podpiety = false;
        if (mount(qPrintable(urzadzenie), qPrintable(portMaszyny()), nullptr, MS_BIND, nullptr) != 0)
            return QStringLiteral("mount --bind %1 %2: %3")
                .arg(urzadzenie, portMaszyny(), QString::fromLocal8Bit(strerror(errno)));
        m_podpiety = true;
        return QString();
    }

    // The adapter is pulled: the tester's end closes and socat goes, so the
    // program's end hangs up under the open port. The bind stays until
    // zatrzymaj(). True once socat has gone.
    bool odlacz()
    {
        strona.zamknij();
        m_socat.kill();
        return m_socat.waitForFinished(5000);
    }

    void zatrzymaj()
    {
        strona.zamknij();
        if (m_podpiety)
            umount2(qPrintable(portMaszyny()), MNT_DETACH);
        m_podpiety = false;
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.kill();
            m_socat.waitForFinished(5000);
        }
    }

    StronaTestera strona;

private:
    QTemporaryDir m_katalog;
    QProcess m_socat;
    bool m_podpiety = false;
};

// Right after the next periodic status request has reached the tester, with
// its reply on the way back, so that the following one is seconds away: the
// engine drops a command that comes up while it still awaits a reply. False
// when no status request came within 5 s.
inline bool czekajNaWolneLacze(const StronaTestera& strona)
{
    const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");
    auto zapytania = [&] {
        int n = 0;
        for (const symulator::RamkaSymulatora& r : strona.sim.odebrane())
            n += r.dane == zapytanieOStatus ? 1 : 0;
        return n;
    };
    const int przed = zapytania();
    if (!QTest::qWaitFor([&] { return zapytania() > przed; }, 5000))
        return false;
    QTest::qWait(150);
    return true;
}

} // namespace lacze

// main() of a link test, in place of QTEST_MAIN: the private mount namespace
// first, before QApplication starts any thread (each thread of the program
// must see the test's mounts), its outcome kept in lacze::bladPrzestrzeni().
// Without it an ordinary user's run skips the whole test with the reason, as
// for a privilege it lacks; as root, or when all tests are required, every
// row fails with the reason instead.
#define LACZE_TEST_MAIN(KlasaTestu)                                                 \
    int main(int argc, char** argv)                                                 \
    {                                                                               \
        lacze::bladPrzestrzeni() = lacze::prywatnaPrzestrzenMontowania();           \
        if (!lacze::bladPrzestrzeni().isEmpty() && !uprawnienia::jestRoot()         \
            && !uprawnienia::wymaganeWszystkie()) {                                 \
            std::fprintf(stderr, "SKIP   : %s %s\n", #KlasaTestu,                   \
                         uprawnienia::powodPominiecia(lacze::bladPrzestrzeni()).constData()); \
            return uprawnienia::kodPominiecia;                                      \
        }                                                                           \
        QApplication aplikacja(argc, argv);                                         \
        KlasaTestu test;                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return uprawnienia::wynik(QTest::qExec(&test, argc, argv));                 \
    }

#endif
