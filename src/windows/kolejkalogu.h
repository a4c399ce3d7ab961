#ifndef KOLEJKALOGU_H
#define KOLEJKALOGU_H

#include <QMutex>
#include <QString>
#include <QVector>

#include <deque>

class ModulCentrali;

// Frames on their way from the link engine to the sent- or received-frames
// log. A module's frame records hold only the latest frame, and the logs look
// at them every 100 ms, while the engine can send or receive several frames
// in that time; so the engine puts each logged frame here as it happens and
// the log takes them all, in order, on its next refresh.
//
// The engine pushes under its own lock, a sent frame when the transmit tick
// has written it to the port (a frame it drops never comes here) and a reply
// when the dispatch hands it over; the log takes them in the GUI thread. The
// queue's own mutex is taken last and never held while calling out.
class KolejkaLogu
{
public:
    struct Wpis
    {
        const ModulCentrali* modul = nullptr; // only compared: whose frame it is
        QString dane;
        QString ramka;
    };

    // A log that is never refreshed must not grow without end: past this
    // many waiting frames the oldest one is dropped.
    static constexpr int pojemnosc = 4191;

    void dodaj(const ModulCentrali* modul, const QString& dane, const QString& ramka);
    // Everything waiting, oldest first; the queue is empty afterwards.
    QVector<Wpis> pobierzWszystkie();
    int liczba() const;

private:
    mutable QMutex m_mutex;
    std::deque<Wpis> m_wpisy;
};

#endif
