#ifndef REALTIME_H
#define REALTIME_H

#include <QThread>

#include <atomic>

class MainWindow;

// The link engine's worker. About every 10 ms it has the main window queue
// the commands whose send flag is set, and every 50 ms (the drift-compensated
// countdown) it has it advance the repetition slots of all commands. Both
// callbacks take the engine lock themselves.
class RealTime : public QThread
{
public:
    explicit RealTime(MainWindow* okno);

    void uruchom(QThread::Priority priorytet);
    // The loop ends after the pass in progress; the owner then waits for
    // run() to return before it deletes anything the callbacks touch.
    void zatrzymaj();

protected:
    void run() override;

private:
    quint64 m_ostatniCzas = 0;
    MainWindow* m_glowneOkno;
    // Written by the GUI thread, read by the worker between passes.
    std::atomic<quint8> m_dziala{0};
};

#endif
