#ifndef STRAZNIKFIFO_H
#define STRAZNIKFIFO_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Watches a FIFO while the code under test runs: should that code block in
// opening it for reading (an open of a FIFO waits for a writer), the guard
// opens it for writing after a while, which lets the blocked open return,
// and notes that it had to. A hang thus becomes a failed check, not a test
// killed by its time-out.
class StraznikFifo
{
public:
    explicit StraznikFifo(const QString& fifo, int sekund = 5)
        : sciezka(QFile::encodeName(fifo))
        , watek([this, sekund] {
            const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(sekund);
            while (!zakonczony && std::chrono::steady_clock::now() < koniec)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Keep trying: the blocked reader may not have reached its open yet.
            while (!zakonczony) {
                const int uchwyt = ::open(sciezka.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (uchwyt >= 0) {
                    odblokowal = true;
                    ::close(uchwyt);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }

    ~StraznikFifo() { zakoncz(); }
    StraznikFifo(const StraznikFifo&) = delete;
    StraznikFifo& operator=(const StraznikFifo&) = delete;

    // True when the code under test was stuck on the FIFO.
    bool zakoncz()
    {
        zakonczony = true;
        if (watek.joinable())
            watek.join();
        return odblokowal;
    }

private:
    QByteArray sciezka;
    std::atomic<bool> zakonczony{false};
    std::atomic<bool> odblokowal{false};
    std::thread watek;
};

// The rows of a table of what may stand under a file name the program reads:
// only a regular file (or a link to one) is read, anything else is refused as
// an unreadable file, without waiting.
inline void wierszeRodzajowPliku()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<bool>("czytany");
    // A FIFO would block the open until somebody writes into it.
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link do FIFO") << "link do fifo" << false;
    QTest::newRow("katalog") << "katalog" << false;
    // Endless zero bytes, never read whole.
    QTest::newRow("urzadzenie") << "urzadzenie" << false;
    QTest::newRow("zwykly plik") << "zwykly" << true;
    QTest::newRow("link do zwyklego pliku") << "link" << true;
}

// Puts at `sciezka` what a row above names; "zwykly" and "link" stand for the
// regular file `zwykly`. Whatever stood there before goes.
inline bool postawRodzajPliku(const QString& rodzaj, const QString& sciezka, const QString& zwykly)
{
    const QString fifo = sciezka + QStringLiteral(".potok");
    QFile::remove(sciezka);
    QDir(sciezka).removeRecursively();
    QFile::remove(fifo);
    if (rodzaj == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(sciezka).constData(), 0600) == 0;
    if (rodzaj == QLatin1String("link do fifo"))
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, sciezka);
    if (rodzaj == QLatin1String("katalog"))
        return QDir().mkpath(sciezka);
    if (rodzaj == QLatin1String("urzadzenie"))
        return QFile::link(QStringLiteral("/dev/zero"), sciezka);
    if (rodzaj == QLatin1String("zwykly"))
        return QFile::copy(zwykly, sciezka);
    return QFile::link(zwykly, sciezka);
}

#endif
