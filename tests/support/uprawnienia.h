#ifndef UPRAWNIENIA_H
#define UPRAWNIENIA_H

// What a test does when it lacks a privilege: the rows that act as another
// user of the machine (setpriv), watch the opens in a folder (fanotify) or
// need the SFTP test server's account are skipped for an ordinary user, with
// the reason, and the program ends with kodPominiecia, which CTest reports
// as "Skipped" (SKIP_RETURN_CODE): a test that also failed still fails, and
// one that left rows out never counts as passed. With LUMENO_WSZYSTKIE_TESTY=1
// (set by .ci/run, which runs as root) such a row fails instead: nothing may
// be left out there.
//
// The programs that can skip so end with LUMENO_TEST_MAIN or
// LUMENO_TEST_GUILESS_MAIN in place of Qt's QTEST_MAIN and
// QTEST_GUILESS_MAIN, or with LACZE_TEST_MAIN (laczetestowe.h).

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtTest>

#include <unistd.h>

namespace uprawnienia {

constexpr int kodPominiecia = 77;

inline bool wymaganeWszystkie()
{
    return qEnvironmentVariableIntValue("LUMENO_WSZYSTKIE_TESTY") == 1;
}

inline bool jestRoot()
{
    return ::geteuid() == 0;
}

inline bool& pominieto()
{
    static bool p = false;
    return p;
}

// The message of such a skip; scripts/test.sh lists the lines that carry it.
inline QByteArray powodPominiecia(const QString& powod)
{
    return (QStringLiteral("needs root: ") + powod).toLocal8Bit();
}

// What main() returns for qExec's result: failures stay failures (a count
// that happens to equal kodPominiecia is moved off it), and a run that left
// rows out for want of privileges ends as skipped.
inline int wynik(int wynikQt)
{
    if (wynikQt != 0)
        return wynikQt == kodPominiecia ? kodPominiecia + 1 : wynikQt;
    return pominieto() ? kodPominiecia : 0;
}

} // namespace uprawnienia

// Leaves the current test function (or data row) out for want of a
// privilege, with `powod` (a QString) said; a failure under CI.
#define POMIN_BEZ_UPRAWNIEN(powod)                                                      \
    do {                                                                                \
        const QByteArray powodPominiecia_ = uprawnienia::powodPominiecia(powod);        \
        if (uprawnienia::wymaganeWszystkie())                                           \
            QFAIL(powodPominiecia_.constData());                                        \
        uprawnienia::pominieto() = true;                                                \
        QSKIP(powodPominiecia_.constData());                                            \
    } while (false)

// Goes on only as root; `co` says what the row does that needs it.
#define WYMAGA_ROOTA(co)                                                                \
    do {                                                                                \
        if (!uprawnienia::jestRoot())                                                   \
            POMIN_BEZ_UPRAWNIEN(QStringLiteral(co));                                    \
    } while (false)

#define LUMENO_TEST_MAIN(KlasaTestu)                                                    \
    static int lumenoWykonajTest(int argc, char** argv)                                 \
    {                                                                                   \
        QTEST_MAIN_IMPL(KlasaTestu)                                                     \
    }                                                                                   \
    int main(int argc, char** argv)                                                     \
    {                                                                                   \
        return uprawnienia::wynik(lumenoWykonajTest(argc, argv));                       \
    }

#define LUMENO_TEST_GUILESS_MAIN(KlasaTestu)                                            \
    int main(int argc, char** argv)                                                     \
    {                                                                                   \
        QCoreApplication aplikacja(argc, argv);                                         \
        aplikacja.setAttribute(Qt::AA_Use96Dpi, true);                                  \
        KlasaTestu test;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                      \
        return uprawnienia::wynik(QTest::qExec(&test, argc, argv));                     \
    }

#endif
