/*
 * Line module that accepts a fixed set of function kinds and copies its status message into six
 * byte slots, whose places in the message depend on the option bits.
 */
#include "qnt.h"

Qnt::Qnt(quint16 numer, int typ)
    : ModulCentrali(numer)
{
    ustawTyp(typ);
    for (int rodzaj : {1, 2, 3, 4, 12})
        dodajFunkcje(rodzaj);
}

bool Qnt::dodajFunkcje(int rodzaj)
{
    switch (rodzaj) {
    case 1: case 2: case 3: case 4: case 6: case 9: case 11: case 12:
        return dodajObiektFunkcji(rodzaj, 0);
    default:
        return false;
    }
}

QString Qnt::nazwaModelu() const
{
    return typ() == 64 ? QStringLiteral("QNT-81") : QStringLiteral("QNT-82");
}

// With only opcjaBajt5 set, 7 bytes are needed: dane[5] goes to slot 4 and dane[6] to slot 5. Slot
// 3 keeps its old value, and so does every slot when the message is too short.
void Qnt::parsujStatus(const quint8* dane, int dlugosc)
{
    const bool zBajtem4 = m_opcjeStatusu & opcjaBajt4;
    const bool zBajtem5 = m_opcjeStatusu & opcjaBajt5;
    // Byte 4 of the message is skipped; the last byte follows the optional ones.
    const int potrzeba = 6 + int(zBajtem4) + int(zBajtem5);
    if (!dane || dlugosc < potrzeba)
        return;
    m_bajtyStatusu[0] = dane[1];
    m_bajtyStatusu[1] = dane[2];
    m_bajtyStatusu[2] = dane[3];
    int poz = 5;
    if (zBajtem4)
        m_bajtyStatusu[3] = dane[poz++];
    if (zBajtem5)
        m_bajtyStatusu[4] = dane[poz++];
    m_bajtyStatusu[5] = dane[poz];
}
