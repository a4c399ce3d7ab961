// Linked into every test program: what each of them needs before main().
//
// Qt keeps the file dialog's settings (its history, its list or detail view)
// in QtProject.conf under XDG_CONFIG_HOME, else under ~/.config: a
// developer's saved detail view would change the rows a test sees, and the
// tests would overwrite the developer's dialog history. So every test program
// gets a configuration folder of its own for the run, under the temporary
// location, removed at exit. Set before main(), before anything of Qt has
// read the variable; a program a test starts inherits it.
//
// And a watchdog that names a hung test function. CTest's time-out runs from
// the program's start and ends it without a word of where it was; Qt's own
// deadline runs from the start of each test function, so a function that
// hangs late in a long test is still within it when CTest's time-out ends
// the program. This one runs from the program's start and ends a little
// before CTest's: LUMENO_LIMIT_TESTU, in milliseconds, set by
// cmake/LumenoTest.cmake from the test's TIMEOUT (and shortened by the
// scripts that start the program for CTest by the time they took first).
// Unset, as when a developer runs a test by hand, there is none.
//
// It is a timer signal, not a thread: a link test makes its user namespace
// in main(), which the kernel refuses to a process that already has a
// second thread. So what it does runs in a signal handler, with system calls
// alone: it says which function and data row were running, ends every
// process the test started (socat, sshd, a program run as another user:
// nothing is left holding a pseudo-terminal or a port after the test), and
// ends the test as failed.

#include <QtTest/qtestcase.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int usunWpis(const char* sciezka, const struct stat*, int, struct FTW*)
{
    ::remove(sciezka);
    return 0;
}

struct KonfiguracjaTestu
{
    std::string folder;

    KonfiguracjaTestu()
    {
        const char* tymczasowy = std::getenv("TMPDIR");
        // Named after the test program: one left behind says whose it was.
        std::string wzor = std::string(tymczasowy && *tymczasowy ? tymczasowy : "/tmp") + "/lumeno-konfiguracja-"
                           + program_invocation_short_name + "-XXXXXX";
        if (::mkdtemp(&wzor[0]) != nullptr)
            folder = wzor;
        // Should no folder be had, a name that cannot exist: never the
        // user's own configuration.
        ::setenv("XDG_CONFIG_HOME", folder.empty() ? "/nonexistent/lumeno-konfiguracja" : folder.c_str(), 1);
    }

    ~KonfiguracjaTestu()
    {
        if (!folder.empty())
            ::nftw(folder.c_str(), usunWpis, 16, FTW_DEPTH | FTW_PHYS);
    }
};

KonfiguracjaTestu konfiguracja;

// ---- The watchdog. What its signal handler does takes no lock and
// allocates nothing: the thread it interrupts may hold either.

long limitMs = 0;

// Text built into a fixed buffer; what does not fit is cut.
struct Tekst
{
    char bufor[1024];
    size_t dlugosc = 0;

    void dopisz(const char* s)
    {
        for (; s && *s && dlugosc < sizeof bufor; ++s)
            bufor[dlugosc++] = *s;
    }

    void dopisz(long liczba)
    {
        char cyfry[24];
        int n = 0;
        do {
            cyfry[n++] = char('0' + liczba % 10);
            liczba /= 10;
        } while (liczba > 0 && n < int(sizeof cyfry));
        while (n > 0 && dlugosc < sizeof bufor)
            bufor[dlugosc++] = cyfry[--n];
    }
};

void wypisz(const Tekst& t)
{
    size_t zapisane = 0;
    while (zapisane < t.dlugosc) {
        const ssize_t n = ::write(STDERR_FILENO, t.bufor + zapisane, t.dlugosc - zapisane);
        if (n <= 0)
            return;
        zapisane += size_t(n);
    }
}

// Each entry of an open folder, by name, read with getdents64 into a
// buffer on the stack: no allocation, so a signal handler may use it.
template <typename Funkcja>
void dlaWpisow(int katalog, Funkcja&& funkcja)
{
    alignas(8) char wpisy[4096];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, katalog, wpisy, sizeof wpisy);
        if (n <= 0)
            return;
        for (long i = 0; i < n;) {
            const auto* wpis = reinterpret_cast<const dirent64*>(wpisy + i);
            i += wpis->d_reclen;
            funkcja(wpis->d_name);
        }
    }
}

long czytajLiczbe(const char*& p)
{
    long wynik = 0;
    while (*p >= '0' && *p <= '9')
        wynik = wynik * 10 + (*p++ - '0');
    return wynik;
}

// The processes of the machine with their parents and whether they still
// run, from /proc. What does not fit (a machine of more processes than
// this) is left out.
struct Procesy
{
    static constexpr int pojemnosc = 16384;
    pid_t pid[pojemnosc];
    pid_t rodzic[pojemnosc];
    // A zombie, or one being reaped: nothing left to kill.
    bool zakonczony[pojemnosc];
    int liczba = 0;

    void wczytaj()
    {
        liczba = 0;
        const int katalog = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (katalog < 0)
            return;
        dlaWpisow(katalog, [&](const char* nazwa) {
            const char* cyfry = nazwa;
            if (*cyfry < '0' || *cyfry > '9' || liczba >= pojemnosc)
                return;
            const pid_t numer = pid_t(czytajLiczbe(cyfry));
            char stan = 0;
            const pid_t r = rodzicProcesu(katalog, nazwa, &stan);
            if (r > 0) {
                pid[liczba] = numer;
                rodzic[liczba] = r;
                zakonczony[liczba] = stan == 'Z' || stan == 'X';
                ++liczba;
            }
        });
        ::close(katalog);
    }

    // The fourth field of /proc/<pid>/stat, after the name in parentheses
    // (which may hold anything, parentheses too), and the third, the state.
    static pid_t rodzicProcesu(int katalog, const char* nazwa, char* stan)
    {
        char sciezka[64];
        size_t d = 0;
        for (; nazwa[d] && d < 40; ++d)
            sciezka[d] = nazwa[d];
        const char koniec[] = "/stat";
        for (size_t i = 0; i < sizeof koniec; ++i)
            sciezka[d + i] = koniec[i];
        const int plik = ::openat(katalog, sciezka, O_RDONLY | O_CLOEXEC);
        if (plik < 0)
            return 0;
        char stat[512];
        const ssize_t n = ::read(plik, stat, sizeof stat - 1);
        ::close(plik);
        if (n <= 0)
            return 0;
        stat[n] = '\0';
        const char* nawias = nullptr;
        for (const char* p = stat; *p; ++p) {
            if (*p == ')')
                nawias = p;
        }
        // ") S 1234 ..."
        if (!nawias || nawias[1] != ' ' || !nawias[2] || nawias[3] != ' ')
            return 0;
        *stan = nawias[2];
        const char* p = nawias + 4;
        return pid_t(czytajLiczbe(p));
    }
};

Procesy procesy;

// Every descendant of this process, killed. In rounds, until one finds
// none still running: one that was starting a child as a round went gets
// that child found in the next, which comes to this process once its
// parent has been killed (Straznik makes it a subreaper). A few dozen
// rounds at most, for a process the kernel holds past SIGKILL (one stuck
// in a disk wait).
void zakonczPotomkow()
{
    for (int runda = 0; runda < 40; ++runda) {
        procesy.wczytaj();
        static bool potomek[Procesy::pojemnosc];
        for (int i = 0; i < procesy.liczba; ++i)
            potomek[i] = false;
        const pid_t ja = ::getpid();
        bool dodany = true;
        while (dodany) {
            dodany = false;
            for (int i = 0; i < procesy.liczba; ++i) {
                if (potomek[i])
                    continue;
                bool rodzicPotomkiem = procesy.rodzic[i] == ja;
                for (int j = 0; j < procesy.liczba && !rodzicPotomkiem; ++j)
                    rodzicPotomkiem = potomek[j] && procesy.pid[j] == procesy.rodzic[i];
                if (rodzicPotomkiem) {
                    potomek[i] = true;
                    dodany = true;
                }
            }
        }
        bool zywy = false;
        for (int i = 0; i < procesy.liczba; ++i) {
            if (potomek[i] && !procesy.zakonczony[i]) {
                ::kill(procesy.pid[i], SIGKILL);
                zywy = true;
            }
        }
        if (!zywy)
            return;
        // Time for those killed to go.
        const timespec chwila{0, 5 * 1000 * 1000};
        ::nanosleep(&chwila, nullptr);
    }
}

// The configuration folder, removed with what it holds, by system calls
// alone: the program leaves by _exit(), past the destructor that removes it
// otherwise. Qt writes a file or two there, seldom a folder.
void usunFolder(int rodzic, const char* nazwa, int glebokosc)
{
    const int katalog = ::openat(rodzic, nazwa, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (katalog < 0)
        return;
    dlaWpisow(katalog, [&](const char* w) {
        if (w[0] == '.' && (w[1] == '\0' || (w[1] == '.' && w[2] == '\0')))
            return;
        if (::unlinkat(katalog, w, 0) != 0 && glebokosc < 8)
            usunFolder(katalog, w, glebokosc + 1);
    });
    ::close(katalog);
    ::unlinkat(rodzic, nazwa, AT_REMOVEDIR);
}

void poTerminie(int)
{
    Tekst t;
    const char* funkcja = QTest::currentTestFunction();
    t.dopisz("FAIL!  : ");
    t.dopisz(program_invocation_short_name);
    if (funkcja) {
        t.dopisz(" ");
        t.dopisz(funkcja);
        t.dopisz("(");
        t.dopisz(QTest::currentDataTag());
        t.dopisz(")");
    } else {
        t.dopisz(", outside its test functions,");
    }
    t.dopisz(" still running ");
    t.dopisz(limitMs / 1000);
    t.dopisz(".");
    t.dopisz(limitMs % 1000 / 100);
    t.dopisz(" s after the program's start: ended by the test's watchdog before CTest's time-out\n");
    wypisz(t);
    zakonczPotomkow();
    if (!konfiguracja.folder.empty())
        usunFolder(AT_FDCWD, konfiguracja.folder.c_str(), 0);
    ::_exit(1);
}

struct Straznik
{
    Straznik()
    {
        const char* limit = std::getenv("LUMENO_LIMIT_TESTU");
        char* koniec = nullptr;
        limitMs = limit ? std::strtol(limit, &koniec, 10) : 0;
        if (!limit || koniec == limit || *koniec != '\0')
            return;
        // What the test starts and leaves behind when it ends (a daemon's
        // worker whose parent has gone, a program started detached) comes
        // to this process, not to init, so that the watchdog still finds
        // it among its descendants. Nothing reaps those of them that end
        // before the test does: a reaper of our own (SIGCHLD, waitpid(-1))
        // could take QProcess's children before Qt and leave it without
        // their exit status. They stay zombies, holding nothing but their
        // number, until the test ends and init takes them.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        // The scripts that start the program may have used up the time
        // before it: the deadline is then already past.
        if (limitMs <= 0)
            limitMs = 1;
        struct sigaction obsluga{};
        obsluga.sa_handler = poTerminie;
        sigemptyset(&obsluga.sa_mask);
        ::sigaction(SIGALRM, &obsluga, nullptr);
        // A POSIX timer, not alarm(): it goes with exec, so a program the
        // test starts never inherits it.
        sigevent zdarzenie{};
        zdarzenie.sigev_notify = SIGEV_SIGNAL;
        zdarzenie.sigev_signo = SIGALRM;
        timer_t zegar;
        if (::timer_create(CLOCK_MONOTONIC, &zdarzenie, &zegar) != 0)
            return;
        itimerspec termin{};
        termin.it_value.tv_sec = limitMs / 1000;
        termin.it_value.tv_nsec = (limitMs % 1000) * 1000000;
        ::timer_settime(zegar, 0, &termin, nullptr);
    }
};

Straznik straznik;

} // namespace
