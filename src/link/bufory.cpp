#include "bufory.h"

#include <cstring>

namespace {

void zapiszDoSlotu(BuforRamek::Slot& slot, const quint8* bajty, int n)
{
    if (n < 0 || !bajty)
        n = 0;
    if (n > BuforRamek::rozmiarSlotu)
        n = BuforRamek::rozmiarSlotu;
    if (n > 0)
        std::memcpy(slot.bajty, bajty, size_t(n));
    slot.dlugosc = n;
}

void czytajZeSlotu(const BuforRamek::Slot& slot, quint8* bajty, int* n)
{
    // Callers get a 0 byte behind each block, so a block can also be read
    // as a C string.
    std::memcpy(bajty, slot.bajty, size_t(slot.dlugosc));
    bajty[slot.dlugosc] = 0;
    *n = slot.dlugosc;
}

} // namespace

BuforRamek::BuforRamek() {}

void BuforRamek::dodaj(const quint8* ramka, int n, const quint8* dane, int m)
{
    m_zapis = Pierscien::nastepny(m_zapis);
    zapiszDoSlotu(m_slotyRamek[m_zapis], ramka, n);
    zapiszDoSlotu(m_slotyDanych[m_zapis], dane, m);
}

int BuforRamek::pobierz(quint8* ramka, int* n, quint8* dane, int* m)
{
    if (m_zapis == 0 || m_zapis == m_odczyt)
        return 0;
    m_odczyt = Pierscien::nastepny(m_odczyt);
    czytajZeSlotu(m_slotyRamek[m_odczyt], ramka, n);
    czytajZeSlotu(m_slotyDanych[m_odczyt], dane, m);
    return m_odczyt;
}

// The transmit ring used to trust its caller to keep blocks within a slot;
// it now cuts them like the receive ring, so an oversized command cannot
// write into the next slot.
void BuforRamek::dodajWysylana(const quint8* ramka, int n, const quint8* dane, int m)
{
    dodaj(ramka, n, dane, m);
}

void BuforRamek::dodajOdebrana(const quint8* ramka, int n, const quint8* dane, int m)
{
    dodaj(ramka, n, dane, m);
}

int BuforRamek::pobierzWysylana(quint8* ramka, int* n, quint8* dane, int* m)
{
    return pobierz(ramka, n, dane, m);
}

int BuforRamek::pobierzOdebrana(quint8* ramka, int* n, quint8* dane, int* m)
{
    return pobierz(ramka, n, dane, m);
}

void BuforRamek::wyczysc()
{
    m_zapis = 0;
    m_odczyt = 0;
}

void BuforTekstow::dodaj(const QString& a, const QString& b, const QString& c, const QString& d)
{
    m_zapis = Pierscien::nastepny(m_zapis);
    m_tekstyAB[m_zapis] = qMakePair(a, b);
    m_tekstyCD[m_zapis] = qMakePair(c, d);
}

int BuforTekstow::pobierz(QString* a, QString* b, QString* c, QString* d)
{
    if (m_zapis == 0 || m_zapis == m_odczyt)
        return 0;
    m_odczyt = Pierscien::nastepny(m_odczyt);
    *a = m_tekstyAB[m_odczyt].first;
    *b = m_tekstyAB[m_odczyt].second;
    *c = m_tekstyCD[m_odczyt].first;
    *d = m_tekstyCD[m_odczyt].second;
    return m_odczyt;
}

void BuforTekstow::wyczysc()
{
    m_zapis = 0;
    m_odczyt = 0;
}
