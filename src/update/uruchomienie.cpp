#include "update/uruchomienie.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Between fork and exec the child of a threaded program may call only what
// is safe in a signal handler: the numbers and texts are made before.
[[noreturn]] void zglosIZakoncz(int rura, int numer)
{
    ssize_t n;
    do {
        n = ::write(rura, &numer, sizeof numer);
    } while (n < 0 && errno == EINTR);
    ::_exit(127);
}

} // namespace

bool uruchomOdlaczony(const QString &sciezka, QString *powod)
{
    QByteArray sciezka8 = QFile::encodeName(sciezka);
    char *argumenty[] = {sciezka8.data(), nullptr};

    // Close-on-exec: a successful exec closes the child's end, and the
    // parent reads end-of-file; a failed one writes its errno there first.
    int rura[2];
    if (::pipe2(rura, O_CLOEXEC) != 0) {
        *powod = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        ::close(rura[0]);
        // Detached: a session of its own, and a grandchild that init adopts,
        // so the installer outlives the program and nobody has to reap it.
        ::setsid();
        const pid_t wnuk = ::fork();
        if (wnuk < 0)
            zglosIZakoncz(rura[1], errno);
        if (wnuk > 0)
            ::_exit(0);
        sigset_t wszystkie;
        sigemptyset(&wszystkie);
        ::sigprocmask(SIG_SETMASK, &wszystkie, nullptr);
        struct sigaction domyslna;
        std::memset(&domyslna, 0, sizeof domyslna);
        domyslna.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &domyslna, nullptr);
        ::execve(argumenty[0], argumenty, environ);
        zglosIZakoncz(rura[1], errno);
    }
    const int bladForka = errno;
    ::close(rura[1]);
    if (dziecko < 0) {
        ::close(rura[0]);
        *powod = QString::fromLocal8Bit(std::strerror(bladForka));
        return false;
    }
    while (::waitpid(dziecko, nullptr, 0) < 0 && errno == EINTR) {
    }

    int numer = 0;
    ssize_t n;
    do {
        n = ::read(rura[0], &numer, sizeof numer);
    } while (n < 0 && errno == EINTR);
    ::close(rura[0]);
    if (n == 0)
        return true;
    *powod = QString::fromLocal8Bit(std::strerror(n == static_cast<ssize_t>(sizeof numer) ? numer : EIO));
    return false;
}
