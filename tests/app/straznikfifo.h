#ifndef STRAZNIKFIFO_H
#define STRAZNIKFIFO_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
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

#endif
