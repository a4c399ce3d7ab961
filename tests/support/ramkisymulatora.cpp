/*
 * Builds and takes apart the simulator's frames, big-endian throughout. A frame is a start byte, a
 * two-byte length, sender, receiver, control and sequence fields, data, a 16-bit sum and an end
 * byte. The splitter works on buffered bytes and resynchronises after noise; the helpers for whole
 * byte arrays each run a fresh one, so nothing carries over between their calls.
 */
#include "ramkisymulatora.h"

namespace symulator {

namespace {

void dopiszU32(QByteArray& b, quint32 v)
{
    for (int przesuniecie = 24; przesuniecie >= 0; przesuniecie -= 8)
        b.append(char((v >> przesuniecie) & 0xFF));
}

quint8 u8(const QByteArray& b, int i)
{
    // Plain char may be signed: without the cast 0xFF would read as -1 and spoil sums and
    // comparisons.
    return quint8(b.at(i));
}

quint32 czytajU32(const QByteArray& b, int i)
{
    return (quint32(u8(b, i)) << 24) | (quint32(u8(b, i + 1)) << 16) | (quint32(u8(b, i + 2)) << 8)
        | quint32(u8(b, i + 3));
}

} // namespace

QByteArray zbudujRamke(const RamkaSymulatora& ramka)
{
    const int dlugoscPola = ramka.dane.size() + narzutRamki - 2;
    QByteArray b;
    b.append(char(bajtStartu));
    b.append(char((dlugoscPola >> 8) & 0xFF));
    b.append(char(dlugoscPola & 0xFF));
    dopiszU32(b, ramka.nadawca);
    dopiszU32(b, ramka.odbiorca);
    b.append(char(ramka.sterowanie));
    b.append(char(ramka.sekwencja));
    b.append(ramka.dane);
    // Runs before the sum is appended, so it covers the length field through the last data byte,
    // not the start byte.
    quint32 suma = 0;
    for (int i = 1; i < b.size(); ++i)
        suma += u8(b, i);
    b.append(char((suma >> 8) & 0xFF));
    b.append(char(suma & 0xFF));
    b.append(char(bajtKonca));
    return b;
}

bool RozcinaczRamek::nastepna(RamkaSymulatora* ramka)
{
    for (;;) {
        int start = 0;
        while (start < m_bufor.size() && u8(m_bufor, start) != bajtStartu)
            ++start;
        m_pominiete += start;
        m_bufor.remove(0, start);
        if (m_bufor.size() < 3)
            return false;
        // The length leaves out only the start and end bytes: 17 means a 19-byte frame with 3 data
        // bytes from index 13.
        const int pole = (u8(m_bufor, 1) << 8) | u8(m_bufor, 2);
        bool dobra = pole >= najmniejszaDlugoscPola && pole <= najwiekszaDlugoscPola;
        if (dobra) {
            // An incomplete frame stays buffered, so a later call can finish it.
            if (m_bufor.size() < pole + 2)
                return false;
            quint32 suma = 0;
            for (int i = 1; i <= pole - 2; ++i)
                suma += u8(m_bufor, i);
            const quint32 zapisana = (quint32(u8(m_bufor, pole - 1)) << 8) | u8(m_bufor, pole);
            dobra = (suma & 0xFFFF) == zapisana && u8(m_bufor, pole + 1) == bajtKonca;
        }
        if (!dobra) {
            // Not a frame after all: skip this start byte and look for the next.
            ++m_pominiete;
            // Dropping just one byte keeps a real frame that begins inside the rejected stretch.
            m_bufor.remove(0, 1);
            continue;
        }
        if (ramka) {
            ramka->nadawca = czytajU32(m_bufor, 3);
            ramka->odbiorca = czytajU32(m_bufor, 7);
            ramka->sterowanie = u8(m_bufor, 11);
            ramka->sekwencja = u8(m_bufor, 12);
            ramka->dane = m_bufor.mid(13, pole - 14);
        }
        m_bufor.remove(0, pole + 2);
        return true;
    }
}

QVector<RamkaSymulatora> rozetnijRamki(const QByteArray& bajty)
{
    RozcinaczRamek r;
    r.dodaj(bajty);
    QVector<RamkaSymulatora> wynik;
    RamkaSymulatora ramka;
    // Noise and an unfinished tail are left out without notice.
    while (r.nastepna(&ramka))
        wynik.append(ramka);
    return wynik;
}

QByteArray daneRamki(const QByteArray& ramka)
{
    RozcinaczRamek r;
    r.dodaj(ramka);
    RamkaSymulatora wynik;
    // Accepts exactly one frame, with no bytes before or after it.
    if (!r.nastepna(&wynik) || r.pominieteBajty() != 0 || r.zbuforowane() != 0)
        return QByteArray();
    return wynik.dane;
}

QByteArray bajty(std::initializer_list<int> lista)
{
    QByteArray b;
    for (int v : lista)
        b.append(char(v & 0xFF));
    return b;
}

} // namespace symulator
