#include "kodekramek.h"

#include <cstring>
#include <ctime>

namespace {

void zapiszU16(quint8* p, unsigned v)
{
    p[0] = quint8(v >> 8);
    p[1] = quint8(v);
}

void zapiszU32(quint8* p, quint32 v)
{
    p[0] = quint8(v >> 24);
    p[1] = quint8(v >> 16);
    p[2] = quint8(v >> 8);
    p[3] = quint8(v);
}

unsigned czytajU16(const quint8* p)
{
    return (unsigned(p[0]) << 8) | p[1];
}

unsigned suma16(const quint8* p, int n)
{
    unsigned suma = 0;
    for (int i = 0; i < n; ++i)
        suma += p[i];
    return suma & 0xFFFF;
}

} // namespace

KodekRamek::KodekRamek(quint8 bitKanalu)
    : m_bitKanalu(bitKanalu & 1)
{
}

int KodekRamek::koduj(NaglowekRamki naglowek, int n, const quint8* dane, quint8* wyjscie,
                      int pojemnosc) const
{
    // The caller's data block comes from a command text the user typed; an
    // unchecked length here would write past the outgoing frame record.
    if (n < 0 || n > najwiecejDanych || (n > 0 && !dane) || !wyjscie || n + narzutRamki > pojemnosc)
        return 0;
    const int l = n + 14;
    wyjscie[0] = 0x02;
    zapiszU16(wyjscie + 1, unsigned(l));
    zapiszU32(wyjscie + 3, naglowek.nadawca);
    zapiszU32(wyjscie + 7, naglowek.odbiorca);
    wyjscie[11] = quint8((naglowek.sterowanie & ~1u) | m_bitKanalu);
    wyjscie[12] = naglowek.sekwencja;
    if (n > 0)
        std::memcpy(wyjscie + 13, dane, size_t(n));
    zapiszU16(wyjscie + l - 1, suma16(wyjscie + 1, l - 2));
    wyjscie[l + 1] = 0x03;
    return n + narzutRamki;
}

int KodekRamek::odbierz(int n, const quint8* bajty)
{
    if (m_ramkaGotowa)
        return zapiszBlad(BladNieZwolniona);
    if (n > 0 && bajty) {
        if (m_liczbaOdebranych == 0 && bajty[0] != 0x02)
            return zapiszBlad(BladPoczatku);
        if (n > rozmiarBufora - m_liczbaOdebranych)
            return zapiszBlad(BladPrzepelnienia);
        std::memcpy(m_bufor + m_liczbaOdebranych, bajty, size_t(n));
        m_liczbaOdebranych += n;
    }
    return parsuj();
}

int KodekRamek::parsuj()
{
    if (m_liczbaOdebranych < 3)
        return BrakBledu;
    // The length is judged as soon as it is in: waiting for a frame of a
    // nonsense length would stall the link until the reply time-out.
    const int l = int(czytajU16(m_bufor + 1));
    if (l < najmniejszaDlugosc || l > najwiekszaDlugosc)
        return zapiszBlad(BladDlugosci);
    const int dlugosc = l + 2;
    if (m_liczbaOdebranych < dlugosc)
        return BrakBledu;
    if (czytajU16(m_bufor + l - 1) != suma16(m_bufor + 1, l - 2))
        return zapiszBlad(BladSumy);
    if ((m_bufor[11] & 1) != m_bitKanalu)
        return zapiszBlad(BladKanalu);

    std::memcpy(m_kopiaRamki, m_bufor, size_t(dlugosc));
    m_dlugoscRamkiGotowej = dlugosc;
    m_ramkaGotowa = 1;
    // A bad end byte or garbage behind the frame still leaves the frame in
    // the copy; the buffer keeps it all, so the fault repeats until a reset.
    if (m_bufor[l + 1] != 0x03)
        return zapiszBlad(BladKonca);
    if (m_liczbaOdebranych > dlugosc && m_bufor[dlugosc] != 0x02)
        return zapiszBlad(BladPoczatku);

    const int reszta = m_liczbaOdebranych - dlugosc;
    if (reszta > 0)
        std::memmove(m_bufor, m_bufor + dlugosc, size_t(reszta));
    m_liczbaOdebranych = reszta;
    return BrakBledu;
}

void KodekRamek::resetuj()
{
    m_liczbaOdebranych = 0;
    m_ramkaGotowa = 0;
}

int KodekRamek::dane(quint8* cel, int pojemnosc) const
{
    if (!m_ramkaGotowa || !cel || pojemnosc <= 0)
        return 0;
    int n = m_dlugoscRamkiGotowej - narzutRamki;
    if (n > pojemnosc)
        n = pojemnosc;
    std::memcpy(cel, m_kopiaRamki + 13, size_t(n));
    return n;
}

int KodekRamek::zapiszBlad(int kod)
{
    WpisBledu wpis{kod, qint32(std::time(nullptr))};
    if (m_liczbaBledow < pojemnoscLogu) {
        m_bledy[m_liczbaBledow++] = wpis;
    } else {
        m_bledy[m_najstarszyBlad] = wpis;
        m_najstarszyBlad = (m_najstarszyBlad + 1) % pojemnoscLogu;
    }
    return kod;
}
