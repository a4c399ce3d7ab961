#ifndef KODEKRAMEK_H
#define KODEKRAMEK_H

#include <QtGlobal>

// The head of an outgoing frame. The encoder reads only the addresses, the
// control and the sequence byte; start byte and length follow from the data.
struct NaglowekRamki
{
    quint8 znacznik = 0x02;
    quint16 dlugosc = 0;
    quint32 nadawca = 0;
    quint32 odbiorca = 0;
    quint8 sterowanie = 0;
    quint8 sekwencja = 0;
    quint16 dlugoscDanych = 0;
};

// Encoder and receive state machine of the link frame:
//   02 | L (2) | sender (4) | receiver (4) | control | sequence | data (L-14) | sum (2) | 03
// multi-byte fields most significant byte first, the sum over the length
// field through the last data byte. Everything lives in fixed arrays inside
// the object: nothing is allocated after construction.
//
// The receiver never drops buffered bytes by itself: after a fault the
// offending bytes stay and every later feed reports the same code until the
// caller calls resetuj(). The link engine relies on that and resets after
// every non-zero result.
class KodekRamek
{
public:
    enum Blad {
        BrakBledu = 0,
        BladPoczatku = 1,       // a frame does not start with 0x02
        BladDlugosci = 2,       // length field outside 15..8208
        BladSumy = 3,           // checksum mismatch
        BladKonca = 4,          // end byte is not 0x03 (the frame is still handed over)
        BladNieZwolniona = 6,   // fed while a frame is still ready
        BladKanalu = 12,        // control bit 0 is not our channel bit
        BladPrzepelnienia = 15, // the receive buffer would overflow
    };

    static constexpr int najmniejszaDlugosc = 15;   // smallest valid L
    static constexpr int najwiekszaDlugosc = 8208;  // largest valid L
    static constexpr int najwiecejDanych = najwiekszaDlugosc - 14;
    static constexpr int najdluzszaRamka = najwiekszaDlugosc + 2;
    static constexpr int narzutRamki = 16;          // frame bytes besides the data
    static constexpr int rozmiarBufora = 16401;
    static constexpr int pojemnoscLogu = 1000;

    struct WpisBledu
    {
        int kod;
        qint32 czas; // seconds since 1970-01-01 UTC
    };

    explicit KodekRamek(quint8 bitKanalu);

    // Writes one frame carrying the n data bytes and returns its length,
    // n + 16. A data block that would not fit a frame (n outside 0..8194; an
    // empty one is encoded although no receiver takes it) or a frame that
    // would not fit `pojemnosc` bytes gives 0 and writes nothing.
    int koduj(NaglowekRamki naglowek, int n, const quint8* dane, quint8* wyjscie, int pojemnosc) const;

    // Appends n received bytes and cuts at most one frame; 0 or an error code.
    // n = 0 only re-examines what is buffered (the next frame after a release).
    int odbierz(int n, const quint8* bajty);

    // Data bytes of the ready frame, at most `pojemnosc` of them; returns
    // how many were copied, 0 when no frame is ready.
    int dane(quint8* cel, int pojemnosc) const;

    // The last complete frame as received, dlugoscRamki() bytes.
    const quint8* ramka() const { return m_kopiaRamki; }
    int dlugoscRamki() const { return m_dlugoscRamkiGotowej; }
    // The version byte of the last frame's sender address: the tester puts
    // its firmware version there.
    quint8 wersjaNadawcy() const { return m_kopiaRamki[5]; }

    // Lets the receiver go on behind the ready frame.
    void zwolnijRamke() { m_ramkaGotowa = 0; }
    // Drops everything buffered and the ready frame.
    void resetuj();

    quint8 bitKanalu() const { return m_bitKanalu; }
    bool czyRamkaGotowa() const { return m_ramkaGotowa != 0; }
    int liczbaOdebranych() const { return m_liczbaOdebranych; }
    int liczbaBledow() const { return m_liczbaBledow; }
    // Entry i of the error log, 0 the oldest; i must be below liczbaBledow().
    const WpisBledu& blad(int i) const { return m_bledy[(m_najstarszyBlad + i) % pojemnoscLogu]; }

private:
    int parsuj();
    int zapiszBlad(int kod);

    quint8 m_bitKanalu;
    quint8 m_ramkaGotowa = 0;
    int m_liczbaOdebranych = 0;
    int m_dlugoscRamkiGotowej = 0;
    quint8 m_bufor[rozmiarBufora];
    quint8 m_kopiaRamki[najdluzszaRamka] = {};
    int m_liczbaBledow = 0;
    // The log is kept as a ring: a full log drops its oldest entry on every
    // fault, and a line that spews garbage raises one fault per read.
    int m_najstarszyBlad = 0;
    WpisBledu m_bledy[pojemnoscLogu];
};

#endif
