/*
 * Stores progress texts by operation: an accepted message lands in its operation's log and raises
 * two flags, the log's and the collection's.
 */
#include "logitestow.h"

#include "operacje.h"

QString LogTestu::linia(int i) const
{
    // The index is not compared with m_liczba, so after wyczysc() earlier texts can still be read.
    if (i < 0)
        return QString();
    return m_linie[qMin(i, pojemnosc - 1)];
}

quint8 LogTestu::zmieniony()
{
    const quint8 v = m_zmieniony;
    m_zmieniony = 0;
    return v;
}

void LogTestu::dodaj(const QString& tekst)
{
    if (m_liczba < pojemnosc)
        ++m_liczba;
    m_linie[m_liczba - 1] = tekst;
    m_zmieniony = 1;
}

void LogiTestow::dodaj(const QString& tekst, int rodzaj)
{
    if (!czyOperacjaZLogiem(rodzaj))
        return;
    m_log[rodzaj].dodaj(tekst);
    m_zmienione = 1;
}

LogTestu* LogiTestow::log(int k)
{
    return (k >= 0 && k < liczbaLogow) ? &m_log[k] : nullptr;
}

quint8 LogiTestow::zmienione()
{
    const quint8 v = m_zmienione;
    m_zmienione = 0;
    return v;
}
