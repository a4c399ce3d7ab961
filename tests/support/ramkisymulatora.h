#ifndef RAMKISYMULATORA_H
#define RAMKISYMULATORA_H

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// The simulated tester's own framing, written from the wire format and kept
// apart from the program's codec:
//
//   02 | L (2, big-endian) | sender (4) | receiver (4) | control | sequence |
//   data (L - 14) | sum of bytes 1..L-2 (2, big-endian) | 03
namespace symulator {

constexpr quint8 bajtStartu = 0x02;
constexpr quint8 bajtKonca = 0x03;
constexpr int narzutRamki = 16;
constexpr int najmniejszaDlugoscPola = 15;
constexpr int najwiekszaDlugoscPola = 8208;

// The program's address: 01, device type 18, version 0x14, number 1.
constexpr quint32 adresProgramu = 0x01121401u;

// The tester's address: 01, type 69, its firmware version byte, number 1.
constexpr quint32 adresTestera(quint8 wersja)
{
    return 0x01450001u | (quint32(wersja) << 8);
}

struct RamkaSymulatora
{
    quint32 nadawca = 0;
    quint32 odbiorca = 0;
    quint8 sterowanie = 0;
    quint8 sekwencja = 0;
    QByteArray dane;
};

QByteArray zbudujRamke(const RamkaSymulatora& ramka);

// Cuts frames out of a byte stream. Bytes before a start byte, and a start
// byte whose frame fails its length, checksum or end test, are skipped one by
// one and counted, so the stream resynchronises on the next good frame.
class RozcinaczRamek
{
public:
    void dodaj(const QByteArray& bajty) { m_bufor += bajty; }
    // The next complete, valid frame; false when more bytes are needed.
    bool nastepna(RamkaSymulatora* ramka);
    int pominieteBajty() const { return m_pominiete; }
    int zbuforowane() const { return m_bufor.size(); }

private:
    QByteArray m_bufor;
    int m_pominiete = 0;
};

// Every valid frame of a byte block, in order.
QVector<RamkaSymulatora> rozetnijRamki(const QByteArray& bajty);

// The data block of one whole frame; empty when the bytes are not one valid frame.
QByteArray daneRamki(const QByteArray& ramka);

// Bytes from a literal list, for the tests' frame layouts.
QByteArray bajty(std::initializer_list<int> lista);

} // namespace symulator

#endif
