/*
 * Passes frames between threads through one mutex-guarded deque, filled at the back and emptied
 * whole.
 */
#include "windows/kolejkalogu.h"

#include <QMutexLocker>

void KolejkaLogu::dodaj(const ModulCentrali* modul, const QString& dane, const QString& ramka)
{
    QMutexLocker blokada(&m_mutex);
    // Dropping before the push keeps the size at pojemnosc at most.
    if (int(m_wpisy.size()) >= pojemnosc)
        m_wpisy.pop_front();
    m_wpisy.push_back(Wpis{modul, dane, ramka});
}

QVector<KolejkaLogu::Wpis> KolejkaLogu::pobierzWszystkie()
{
    std::deque<Wpis> wpisy;
    {
        QMutexLocker blokada(&m_mutex);
        // The swap is brief, so a pushing thread does not wait while the vector is built.
        wpisy.swap(m_wpisy);
    }
    QVector<Wpis> wynik;
    wynik.reserve(int(wpisy.size()));
    for (Wpis& w : wpisy)
        wynik.append(std::move(w));
    return wynik;
}

int KolejkaLogu::liczba() const
{
    QMutexLocker blokada(&m_mutex);
    return int(m_wpisy.size());
}
