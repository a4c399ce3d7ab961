#ifndef BUFORY_H
#define BUFORY_H

#include <QPair>
#include <QString>
#include <QtGlobal>

// Fixed rings that hand frames (BuforRamek) and log texts (BuforTekstow) from
// their producer to the timer that consumes them. A push never waits and
// never fails, so the port handler is never held up by a slow consumer; when
// pushes overtake pops the oldest unread entries are overwritten.
//
// Entries live in slots 1..4191 (slot 0 is never written) and both indices
// wrap from 4191 back to 1. There is no room check: a push that lands on the
// read index makes the ring read as empty until the next push, after which
// only that newest entry is unread.
class IndeksyPierscienia
{
public:
    static constexpr int liczbaSlotow = 4192;
    static constexpr int ostatniSlot = liczbaSlotow - 1;

    // Slot for the next entry; never refused.
    int dodaj()
    {
        m_zapis = nastepny(m_zapis);
        return m_zapis;
    }
    // Slot of the oldest unread entry, 0 when there is none.
    int pobierz()
    {
        if (m_zapis == 0 || m_zapis == m_odczyt)
            return 0;
        m_odczyt = nastepny(m_odczyt);
        return m_odczyt;
    }
    void wyczysc()
    {
        m_zapis = 0;
        m_odczyt = 0;
    }
    int zapis() const { return m_zapis; }
    int odczyt() const { return m_odczyt; }

private:
    static int nastepny(int slot) { return slot >= ostatniSlot ? 1 : slot + 1; }

    int m_zapis = 0;  // slot of the last push
    int m_odczyt = 0; // slot of the last pop
};

class BuforRamek
{
public:
    // Bytes one slot holds of a frame or of its data. A popped block is
    // followed by one 0 byte, so output buffers need rozmiarSlotu + 1 bytes.
    static constexpr int rozmiarSlotu = 2192;

    struct Slot
    {
        quint8 bajty[rozmiarSlotu];
        int dlugosc;
    };

    // Only the indices are set: the slots stay uninitialised (about 18 MB)
    // and only pushed slots are ever read. Create the object on the heap.
    // User-provided on purpose: a defaulted one would let `new BuforRamek()`
    // zero all of it.
    BuforRamek();
    BuforRamek(const BuforRamek&) = delete;
    BuforRamek& operator=(const BuforRamek&) = delete;

    // Both pushes keep at most the first rozmiarSlotu bytes of each block
    // and record the length actually kept. A frame to be sent also carries
    // its source, a number the producer knows it by (0: none) and gets back
    // when the frame leaves the ring: whether it is then written or dropped
    // is known only there.
    void dodajWysylana(const quint8* ramka, int n, const quint8* dane, int m, int zrodlo = 0);
    void dodajOdebrana(const quint8* ramka, int n, const quint8* dane, int m);

    // Pops the oldest unread entry: 0 when the ring is empty (outputs left
    // untouched), else its slot number 1..4191.
    int pobierzWysylana(quint8* ramka, int* n, quint8* dane, int* m, int* zrodlo = nullptr);
    int pobierzOdebrana(quint8* ramka, int* n, quint8* dane, int* m);

    // Drops every unread entry.
    void wyczysc();

    const IndeksyPierscienia& indeksy() const { return m_indeksy; }

private:
    int dodaj(const quint8* ramka, int n, const quint8* dane, int m);
    int pobierz(quint8* ramka, int* n, quint8* dane, int* m);

    Slot m_slotyDanych[IndeksyPierscienia::liczbaSlotow];
    Slot m_slotyRamek[IndeksyPierscienia::liczbaSlotow];
    int m_zrodla[IndeksyPierscienia::liczbaSlotow];
    IndeksyPierscienia m_indeksy;
};

// The same ring for the four texts of one log entry.
class BuforTekstow
{
public:
    BuforTekstow() = default;
    BuforTekstow(const BuforTekstow&) = delete;
    BuforTekstow& operator=(const BuforTekstow&) = delete;

    void dodaj(const QString& a, const QString& b, const QString& c, const QString& d);
    // 0 when empty (outputs untouched), else the slot number 1..4191 with the
    // four texts in push order.
    int pobierz(QString* a, QString* b, QString* c, QString* d);
    void wyczysc();

    const IndeksyPierscienia& indeksy() const { return m_indeksy; }

private:
    QPair<QString, QString> m_tekstyCD[IndeksyPierscienia::liczbaSlotow];
    QPair<QString, QString> m_tekstyAB[IndeksyPierscienia::liczbaSlotow];
    IndeksyPierscienia m_indeksy;
};

#endif
