/*
 * Runs a KodekRamek over a byte stream and compares its every answer with a model that keeps just
 * two offsets into that stream. sprawdzDekoder cuts the input into blocks and passes them in
 * stream order to Sprawdzanie::podaj, which works out the expected code and frame length before
 * calling the decoder. obsluz then compares the two, takes out ready frames and moves the offsets
 * exactly as the decoder should move its buffer. The first mismatch puts a text in wynik.blad and
 * ends the run; an error code that the model also expects is counted and the run goes on.
 */
#include "sprawdzaniedekodera.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "link/kodekramek.h"

namespace {

// Big-endian: bytes 01 2C give 300.
unsigned u16(const quint8* p)
{
    return (unsigned(p[0]) << 8) | p[1];
}

// What the decoder must say about the bytes it holds, worked out directly
// from the frame format.
struct Oczekiwanie
{
    // Can be non-zero together with a frame length: a bad end byte, or a bad byte after the frame,
    // still leaves the frame ready.
    int kod = 0;
    int dlugoscRamki = 0; // > 0: a frame of that many bytes is ready
};

// The order of the checks decides which code is expected when several faults coincide. b[0] is not
// tested here, because podaj and the last check below keep a non-empty buffer starting with 0x02.
Oczekiwanie ocenBufor(const quint8* b, std::size_t n, int bitKanalu)
{
    Oczekiwanie o;
    if (n < 3)
        return o;
    // The length field leaves out two bytes of the frame. With l = 20 the frame has 22 bytes: the
    // sum covers bytes 1 to 18 and is stored in 19 and 20, and the end byte is 21.
    const int l = int(u16(b + 1));
    if (l < KodekRamek::najmniejszaDlugosc || l > KodekRamek::najwiekszaDlugosc) {
        o.kod = KodekRamek::BladDlugosci;
        return o;
    }
    // An incomplete frame is no error; the decoder has to wait for more bytes.
    if (n < std::size_t(l) + 2)
        return o;
    unsigned suma = 0;
    for (int i = 1; i <= l - 2; ++i)
        suma += b[i];
    if ((suma & 0xFFFF) != u16(b + l - 1)) {
        o.kod = KodekRamek::BladSumy;
        return o;
    }
    if ((b[11] & 1) != bitKanalu) {
        o.kod = KodekRamek::BladKanalu;
        return o;
    }
    o.dlugoscRamki = l + 2;
    if (b[l + 1] != 0x03)
        o.kod = KodekRamek::BladKonca;
    else if (n > std::size_t(l) + 2 && b[l + 2] != 0x02)
        o.kod = KodekRamek::BladPoczatku;
    return o;
}

class Sprawdzanie
{
public:
    Sprawdzanie(const quint8* strumien, std::size_t dlugosc, quint8 bitKanalu)
        : m_strumien(strumien), m_dlugosc(dlugosc), m_kodek(new KodekRamek(bitKanalu)),
          m_bitKanalu(bitKanalu)
    {
    }

    // One block read from the port: bytes [a, b) of the stream.
    bool podaj(std::size_t a, std::size_t b)
    {
        // The caller must pass a < b, since byte a is read below.
        const std::size_t n = b - a;
        m_pozycja = b;
        Oczekiwanie o;
        if (m_koniec == m_poczatek && m_strumien[a] != 0x02) {
            // The offsets stay as they were here and on overflow, as the block is refused whole;
            // obsluz then moves both past it.
            o.kod = KodekRamek::BladPoczatku;
        } else if ((m_koniec - m_poczatek) + n > std::size_t(KodekRamek::rozmiarBufora)) {
            o.kod = KodekRamek::BladPrzepelnienia;
        } else {
            // Stored behind what is buffered, or as the start of a new frame.
            if (m_koniec == m_poczatek)
                m_poczatek = a;
            m_koniec = b;
            o = ocenBufor(m_strumien + m_poczatek, m_koniec - m_poczatek, m_bitKanalu);
        }
        const int wynik = m_kodek->odbierz(int(n), m_strumien + a);
        return obsluz(wynik, o);
    }

    WynikSprawdzenia wynik;

private:
    bool blad(const std::string& opis)
    {
        wynik.blad = opis + " (odczyt konczacy sie na bajcie " + std::to_string(m_pozycja) + " strumienia)";
        return false;
    }

    // The engine's order: an error resets the decoder; a ready frame is
    // taken, released and the buffer examined again for the next one.
    bool obsluz(int kod, Oczekiwanie o)
    {
        // Each turn that goes on removes a frame of at least one byte, so more turns than stream
        // bytes means the decoder is stuck.
        for (int obrot = 0;; ++obrot) {
            if (obrot > int(m_dlugosc))
                return blad("dekoder nie przestaje wydawac ramek");
            if (kod != o.kod)
                return blad("kod " + std::to_string(kod) + " zamiast " + std::to_string(o.kod));
            if (m_kodek->czyRamkaGotowa() != (o.dlugoscRamki > 0))
                return blad("ramka gotowa niezgodnie z zawartoscia bufora");
            if (o.dlugoscRamki > 0 && !sprawdzRamke(o.dlugoscRamki, kod))
                return false;
            if (kod != 0) {
                if (!sprawdzLogBledow(kod))
                    return false;
                m_kodek->resetuj();
                // The reset drops everything buffered, including good bytes behind the fault, so
                // the model restarts at the next block.
                m_poczatek = m_koniec = m_pozycja;
                return true;
            }
            quint8 dane[KodekRamek::najwiecejDanych];
            const int n = m_kodek->dane(dane, int(sizeof dane));
            if (o.dlugoscRamki == 0) {
                if (n != 0)
                    return blad("dane bez gotowej ramki");
                // With no frame ready, the bytes must still be held for the next block.
                if (std::size_t(m_kodek->liczbaOdebranych()) != m_koniec - m_poczatek)
                    return blad("bufor dekodera nie odpowiada odebranym bajtom");
                return true;
            }
            const quint8* r = m_kodek->ramka();
            if (n != o.dlugoscRamki - KodekRamek::narzutRamki || std::memcmp(dane, r + 13, std::size_t(n)) != 0)
                return blad("dane nie sa polem danych ramki");
            if (m_kodek->wersjaNadawcy() != r[5])
                return blad("wersja nadawcy nie z bajtu 5 ramki");
            ++wynik.ramek;
            // The decoder must already have cut the frame from its count before zwolnijRamke, so
            // the offset moves first.
            m_poczatek += std::size_t(o.dlugoscRamki);
            if (std::size_t(m_kodek->liczbaOdebranych()) != m_koniec - m_poczatek)
                return blad("po wycieciu ramki zostalo w buforze co innego niz reszta strumienia");
            m_kodek->zwolnijRamke();
            o = ocenBufor(m_strumien + m_poczatek, m_koniec - m_poczatek, m_bitKanalu);
            // A feed of zero bytes makes the decoder look at what is left, so several frames in
            // one block come out one by one.
            kod = m_kodek->odbierz(0, nullptr);
        }
    }

    // A frame handed out is exactly the next bytes of the stream and passes
    // every check of the format (the end byte only when it came without error).
    bool sprawdzRamke(int dlugosc, int kod)
    {
        const quint8* r = m_kodek->ramka();
        if (m_kodek->dlugoscRamki() != dlugosc)
            return blad("dlugosc ramki " + std::to_string(m_kodek->dlugoscRamki()) + " zamiast "
                        + std::to_string(dlugosc));
        // The bounds test must precede memcmp, or a frame that is too long would be compared past
        // the bytes fed so far.
        if (m_poczatek + std::size_t(dlugosc) > m_koniec
            || std::memcmp(r, m_strumien + m_poczatek, std::size_t(dlugosc)) != 0)
            return blad("ramka nie jest kolejnym kawalkiem strumienia");
        const int l = int(u16(r + 1));
        if (r[0] != 0x02 || l + 2 != dlugosc || l < KodekRamek::najmniejszaDlugosc
            || l > KodekRamek::najwiekszaDlugosc)
            return blad("zly poczatek lub pole dlugosci ramki");
        unsigned suma = 0;
        for (int i = 1; i <= l - 2; ++i)
            suma += r[i];
        if ((suma & 0xFFFF) != u16(r + l - 1))
            return blad("zla suma kontrolna ramki");
        if ((r[11] & 1) != m_bitKanalu)
            return blad("ramka z cudzego kanalu");
        if (r[l + 1] != 0x03 && kod != KodekRamek::BladKonca)
            return blad("zly bajt konca ramki");
        return true;
    }

    // The error count runs across resets, so resetuj must keep the log. Once the log is full its
    // size stays at pojemnoscLogu and the newest entry is the last one.
    bool sprawdzLogBledow(int kod)
    {
        ++wynik.bledow;
        const int wpisow = std::min(wynik.bledow, int(KodekRamek::pojemnoscLogu));
        if (m_kodek->liczbaBledow() != wpisow)
            return blad("log bledow ma " + std::to_string(m_kodek->liczbaBledow()) + " wpisow zamiast "
                        + std::to_string(wpisow));
        if (m_kodek->blad(wpisow - 1).kod != kod)
            return blad("ostatni wpis logu nie jest ostatnim bledem");
        return true;
    }

    // Not owned; the input must outlive this object.
    const quint8* m_strumien;
    std::size_t m_dlugosc;
    std::unique_ptr<KodekRamek> m_kodek;
    int m_bitKanalu;
    std::size_t m_poczatek = 0; // the decoder's buffer holds stream bytes [m_poczatek, m_koniec)
    std::size_t m_koniec = 0;
    std::size_t m_pozycja = 0; // end of the latest feed
};

} // namespace

WynikSprawdzenia sprawdzDekoder(const quint8* wejscie, std::size_t rozmiar)
{
    if (rozmiar == 0)
        return {};
    const quint8 bitKanalu = wejscie[0] >> 7;
    // k is cut to the bytes present: first byte 85 in a 4-byte input asks for 5 sizes, gets 3 and
    // leaves an empty stream, so nothing is fed.
    const std::size_t k = std::min<std::size_t>(wejscie[0] & 0x7F, rozmiar - 1);
    const quint8* rozmiary = wejscie + 1;
    const quint8* strumien = wejscie + 1 + k;
    const std::size_t dlugosc = rozmiar - 1 - k;

    Sprawdzanie s(strumien, dlugosc, bitKanalu);
    std::size_t a = 0;
    for (std::size_t i = 0; a < dlugosc; ++i) {
        // With sizes 3 and 0 and a 10-byte stream, the blocks are [0, 3) and [3, 10). Zero becomes
        // the whole rest, so a block is never empty and the loop ends.
        const std::size_t porcja = k > 0 ? rozmiary[i % k] : 0;
        const std::size_t b = porcja == 0 ? dlugosc : std::min(dlugosc, a + porcja);
        if (!s.podaj(a, b))
            break;
        a = b;
    }
    return s.wynik;
}
