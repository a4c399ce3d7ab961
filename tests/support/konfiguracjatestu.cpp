// Linked into every test program. Qt keeps the file dialog's settings (its
// history, its list or detail view) in QtProject.conf under
// XDG_CONFIG_HOME, else under ~/.config: a developer's saved detail view
// would change the rows a test sees, and the tests would overwrite the
// developer's dialog history. So every test program gets a configuration
// folder of its own for the run, under the temporary location, removed at
// exit. Set before main(), before anything of Qt has read the variable; a
// program a test starts inherits it.

#include <cstdlib>
#include <ftw.h>
#include <stdio.h>
#include <string>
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
        std::string wzor = std::string(tymczasowy && *tymczasowy ? tymczasowy : "/tmp") + "/lumeno-konfiguracja-XXXXXX";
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

} // namespace
