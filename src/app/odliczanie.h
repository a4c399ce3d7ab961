#ifndef ODLICZANIE_H
#define ODLICZANIE_H

#include <QMutex>
#include <QtGlobal>

// The worker's 50 ms countdown. A pass of the worker loop comes every 10 ms
// or so, never exactly: the time by which the countdown went past zero is
// taken off the next period, so the repetition ticks keep a 50 ms grid on
// average. An overshoot of a whole period or more gives the full period
// (one tick is skipped rather than two given at once).
//
// Its lock guards only the three counters and is released before the worker
// calls into the main window, so it never nests with the engine lock.
class Odliczanie
{
public:
    // Microseconds of one period: with the 10 ms sleep and the compensation
    // the ticks come every 50 ms on average.
    static constexpr quint32 okres = 49999;

    void odejmij(quint32 uplynelo);
    void przeladuj(quint32 wartosc);
    quint32 odczytaj();

    // Starts again with nothing left, so the next pass ticks at once.
    void zeruj();

    // One pass: takes the time since `ostatniCzas` (0 when the clock went
    // back; only the low 32 bits count, which also carries the elapsed time
    // across the microsecond clock's wrap) off the countdown, reloads it when
    // it has run out and returns whether the repetition tick is due.
    bool przebieg(quint64 teraz, quint64* ostatniCzas);

private:
    QMutex m_mutex;
    quint32 m_pozostalo = 0;
    quint32 m_migawka = 0;
    quint32 m_nadmiar = 0;
};

// The worker's one countdown; it outlives every worker thread.
extern Odliczanie odliczanie;

#endif
