/*
 * Runs the worker loop: a pass lets the countdown decide on a repetition tick, has pending
 * commands sent while the engine runs, then sleeps 10 ms.
 */
#include "app/realtime.h"

#include "app/mainwindow.h"
#include "app/odliczanie.h"
#include "link/konwersje.h"

RealTime::RealTime(MainWindow* okno)
    : QThread(nullptr)
    , m_ostatniCzas(quint64(czasMikrosekundy()))
    , m_glowneOkno(okno)
{
    // A new worker ticks at once on its first pass.
    odliczanie.zeruj();
}

void RealTime::uruchom(QThread::Priority priorytet)
{
    // Set before start, since run returns at once when it finds the flag at 0.
    m_dziala = 1;
    start(priorytet);
}

void RealTime::zatrzymaj()
{
    m_dziala = 0;
}

void RealTime::run()
{
    if (!m_dziala)
        return;
    for (;;) {
        if (odliczanie.przebieg(quint64(czasMikrosekundy()), &m_ostatniCzas))
            m_glowneOkno->taktPowtorzen();
        if (m_glowneOkno->silnikUruchomiony())
            m_glowneOkno->wyslijOczekujace();
        QThread::usleep(10000);
        if (!m_dziala)
            return;
    }
}
