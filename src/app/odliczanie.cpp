/*
 * Subtracts elapsed time from a period and remembers how far it went past zero. Each pass goes
 * through przebieg, which subtracts, reads and, at zero, reloads.
 */
#include "app/odliczanie.h"

#include <QMutexLocker>

Odliczanie odliczanie;

void Odliczanie::odejmij(quint32 uplynelo)
{
    QMutexLocker blokada(&m_mutex);
    if (m_pozostalo > uplynelo) {
        m_pozostalo -= uplynelo;
    } else {
        m_nadmiar += uplynelo - m_pozostalo;
        m_pozostalo = 0;
    }
}

void Odliczanie::przeladuj(quint32 wartosc)
{
    QMutexLocker blokada(&m_mutex);
    // With 4000 left and 10000 elapsed the overshoot is 6000, so a reload of 49999 starts at
    // 43999.
    m_pozostalo = m_nadmiar < wartosc ? wartosc - m_nadmiar : wartosc;
    m_nadmiar = 0;
}

quint32 Odliczanie::odczytaj()
{
    QMutexLocker blokada(&m_mutex);
    m_migawka = m_pozostalo;
    return m_migawka;
}

void Odliczanie::zeruj()
{
    QMutexLocker blokada(&m_mutex);
    m_pozostalo = 0;
    m_nadmiar = 0;
}

bool Odliczanie::przebieg(quint64 teraz, quint64* ostatniCzas)
{
    const quint64 d = teraz > *ostatniCzas ? teraz - *ostatniCzas : 0;
    *ostatniCzas = teraz;
    odejmij(quint32(d));
    if (odczytaj() != 0)
        return false;
    przeladuj(okres);
    return true;
}
