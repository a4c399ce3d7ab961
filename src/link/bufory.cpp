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

int BuforRamek::dodaj(const quint8* ramka, int n, const quint8* dane, int m)
{
    const int slot = m_indeksy.dodaj();
    zapiszDoSlotu(m_slotyRamek[slot], ramka, n);
    zapiszDoSlotu(m_slotyDanych[slot], dane, m);
    m_zrodla[slot] = 0;
    return slot;
}

int BuforRamek::pobierz(quint8* ramka, int* n, quint8* dane, int* m)
{
    const int slot = m_indeksy.pobierz();
    if (slot == 0)
        return 0;
    czytajZeSlotu(m_slotyRamek[slot], ramka, n);
    czytajZeSlotu(m_slotyDanych[slot], dane, m);
    return slot;
}

// The transmit ring used to trust its caller to keep blocks within a slot;
// it now cuts them like the receive ring, so an oversized command cannot
// write into the next slot.
void BuforRamek::dodajWysylana(const quint8* ramka, int n, const quint8* dane, int m, int zrodlo)
{
    m_zrodla[dodaj(ramka, n, dane, m)] = zrodlo;
}

void BuforRamek::dodajOdebrana(const quint8* ramka, int n, const quint8* dane, int m)
{
    dodaj(ramka, n, dane, m);
}

int BuforRamek::pobierzWysylana(quint8* ramka, int* n, quint8* dane, int* m, int* zrodlo)
{
    const int slot = pobierz(ramka, n, dane, m);
    if (slot != 0 && zrodlo)
        *zrodlo = m_zrodla[slot];
    return slot;
}

int BuforRamek::pobierzOdebrana(quint8* ramka, int* n, quint8* dane, int* m)
{
    return pobierz(ramka, n, dane, m);
}

void BuforRamek::wyczysc()
{
    m_indeksy.wyczysc();
}

void BuforTekstow::dodaj(const QString& a, const QString& b, const QString& c, const QString& d)
{
    const int slot = m_indeksy.dodaj();
    m_tekstyAB[slot] = qMakePair(a, b);
    m_tekstyCD[slot] = qMakePair(c, d);
}

int BuforTekstow::pobierz(QString* a, QString* b, QString* c, QString* d)
{
    const int slot = m_indeksy.pobierz();
    if (slot == 0)
        return 0;
    *a = m_tekstyAB[slot].first;
    *b = m_tekstyAB[slot].second;
    *c = m_tekstyCD[slot].first;
    *d = m_tekstyCD[slot].second;
    return slot;
}

void BuforTekstow::wyczysc()
{
    m_indeksy.wyczysc();
}
