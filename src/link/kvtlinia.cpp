// The frames the tester forwards from the line elements (first data byte '3'):
// element states, answers to element commands, radio numbers and radio-range
// reports. An element is always found by its factory number, never by its
// position, and every element of the current line list with that number is
// updated.
//
// Frame layout: [0] '3', [1] 'B', [2] [3] 1 and 5 for the tester, [6] kind,
// [7..12] factory number ([7] the type code), [13] answer code, [14..] contents.

#include "kvt.h"

#include <algorithm>

namespace {

constexpr quint8 znacznikRamkiLinii = 'B';
constexpr quint8 odbiorcaTester0 = 1;
constexpr quint8 odbiorcaTester1 = 5;

constexpr quint8 rodzajOdpowiedz = 0x40;
constexpr quint8 rodzajStan = 0x60;
constexpr quint8 rodzajRaportZasiegu = 0x00;
constexpr quint8 znacznikIdentyfikacji = 0x31;

constexpr int pozRodzaju = 6;
constexpr int pozNumeru = 7;
constexpr int pozKodu = 13;
constexpr int pozTresci = 14;
// A radio-range report: '1' at byte 8, the report itself from byte 9.
constexpr int pozZnacznikaRaportu = 8;
constexpr int pozRaportu = 9;

// Up to the 'B' that marks a frame of the line.
constexpr int dlugoscZnacznika = 2;
// Up to the kind byte; anything shorter cannot be decoded.
constexpr int dlugoscNaglowka = pozRodzaju + 1;
constexpr int dlugoscOdpowiedzi = pozKodu + 1;
constexpr int dlugoscStanu = pozTresci + 1;
// The decoder reads the second status byte only from frames longer than this:
// a frame of one status byte still carries one byte behind it.
constexpr int dlugoscJednegoBajtuStanu = 16;
constexpr int dlugoscZMaska = 18;
// Marker, number, eight radio state bytes, channel and level.
constexpr int dlugoscRaportuZasiegu = 16;
constexpr int pojemnoscStanuRozszerzonego = 8;

bool czyWielokanalowy(quint8 typ)
{
    return (typ >= 67 && typ <= 78) || typ == 112;
}

bool czyRadiowyZadeklarowany(quint8 typ)
{
    return typ == 22 || typ == 54;
}

bool bit(quint8 v, int n)
{
    return (v >> n) & 1;
}

// Element record byte `n` (78 and above: status, I/O state, outputs, inputs, flags).
quint8& bajtElementu(ElementLinii* e, int n)
{
    return e->daneStanu()[n - 78];
}

void kopiujDoElementu(ElementLinii* e, int odBajtu, const quint8* zrodlo, int n)
{
    std::copy(zrodlo, zrodlo + n, &bajtElementu(e, odBajtu));
}

// The data length an answer of kind 0x40 needs for every byte its decoder reads.
int potrzebnaDlugoscOdpowiedzi(const quint8* dane, int dlugosc)
{
    const quint8 typ = dane[pozNumeru];
    switch (dane[pozKodu]) {
    case 0x30:
    case 0xB0:
        if (czyRadiowyZadeklarowany(typ))
            return 22;
        switch (typ) {
        case 64: return 16;
        case 65: return 20;
        case 66: return 26;
        case 78:
        case 112: return 18;
        default: return (typ >= 67 && typ <= 77) ? 22 : dlugoscOdpowiedzi;
        }
    case 0x33:
    case 0xB3:
        // Only a VOM-7001's answer has contents; any other just raises the flag.
        return typ == 64 ? 17 : dlugoscOdpowiedzi;
    case 0x88:
        if (dlugosc > pozTresci && czyWielokanalowy(typ) && dane[pozTresci] <= 7)
            return 24;
        return 15;
    case 0xA4:
        return typ == 65 ? 16 : dlugoscOdpowiedzi;
    case 0xA8:
        return czyWielokanalowy(typ) ? 15 : dlugoscOdpowiedzi;
    case 0xB6:
    case 0xB7:
        return 21;
    default:
        return dlugoscOdpowiedzi;
    }
}

bool czyOdpowiedzKompletna(const quint8* dane, int dlugosc)
{
    return dane && dlugosc >= dlugoscOdpowiedzi && dlugosc >= potrzebnaDlugoscOdpowiedzi(dane, dlugosc);
}

// Calls `f` for every element of the list whose factory number is dane[7..12].
template<class F>
void dlaPasujacych(LiniaDozorowa* lista, const quint8* dane, F&& f)
{
    const int n = std::min<int>(lista->liczbaElementow(), LiniaDozorowa::pojemnosc);
    for (int i = 0; i < n; ++i) {
        ElementLinii* e = lista->element(i);
        if (e->porownajNumer(dane + pozNumeru))
            f(e);
    }
}

quint64 kluczNumeru(const quint8* numer)
{
    quint64 k = 0;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        k = (k << 8) | numer[i];
    return k;
}

} // namespace

void Kvt::odbierzRamkeLinii(const quint8* dane, int dlugosc)
{
    // Any frame marked as the line's tells that the line is alive, even one
    // too short to decode.
    if (!dane || dlugosc < dlugoscZnacznika || dane[1] != znacznikRamkiLinii)
        return;
    m_nowaRamkaLinii = 1;
    m_nowaRamkaLiniiElementu = 1;
    if (RaportElementu* r = policzRamkeElementu(dane, dlugosc)) {
        if (dane[pozRodzaju] == rodzajStan && dlugosc >= dlugoscStanu) {
            r->ramkaStanu = r->ramki;
            r->stan1 = dane[14];
            r->stan2 = dlugosc > dlugoscJednegoBajtuStanu ? dane[15] : 0;
        }
    }
    parsujRamkeLinii(dane, dlugosc);
}

// Its state is not taken: the frame may be the stale one the clear was for.
void Kvt::pominietoRamkeLinii(const quint8* dane, int dlugosc)
{
    if (dane && dlugosc >= dlugoscZnacznika && dane[1] == znacznikRamkiLinii)
        policzRamkeElementu(dane, dlugosc);
}

RaportElementu* Kvt::policzRamkeElementu(const quint8* dane, int dlugosc)
{
    if (dlugosc < pozNumeru + ElementLinii::dlugoscNumeru || dane[2] != odbiorcaTester0 || dane[3] != odbiorcaTester1
        || (dane[pozRodzaju] != rodzajOdpowiedz && dane[pozRodzaju] != rodzajStan))
        return nullptr;
    RaportElementu& r = raport(dane + pozNumeru);
    ++r.ramki;
    return &r;
}

RaportElementu& Kvt::raport(const quint8* numer)
{
    // Numbers come from the line: a garbled stream must not grow the table
    // without end. A line holds 250 elements.
    const quint64 k = kluczNumeru(numer);
    if (m_raportyElementow.size() >= 1024 && !m_raportyElementow.contains(k))
        m_raportyElementow.clear();
    return m_raportyElementow[k];
}

quint32 Kvt::ramkiElementu(const quint8* numer) const
{
    return raportElementu(numer).ramki;
}

RaportElementu Kvt::raportElementu(const quint8* numer) const
{
    return numer ? m_raportyElementow.value(kluczNumeru(numer)) : RaportElementu();
}

void Kvt::zapisanoRamke(const quint8* dane, int dlugosc)
{
    // "31 40 C0", the six number bytes and the command byte.
    if (!dane || dlugosc < 3 + ElementLinii::dlugoscNumeru + 1 || dane[0] != 0x31 || dane[1] != 0x40
        || dane[2] != 0xC0)
        return;
    ++raport(dane + 3).rozkazy;
}

// "31 40": the tester forwards it to the element the number names.
bool Kvt::rozkazDlaElementu(const quint8* dane, int dlugosc) const
{
    return dane && dlugosc >= 2 && dane[0] == 0x31 && dane[1] == 0x40;
}

int Kvt::parsujRamkeLinii(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscNaglowka)
        return RamkaZaKrotka;
    if (dane[2] != odbiorcaTester0 || dane[3] != odbiorcaTester1)
        return RamkaNieDlaTestera;
    switch (dane[pozRodzaju]) {
    case rodzajOdpowiedz:
        if (!czyOdpowiedzKompletna(dane, dlugosc))
            return RamkaZaKrotka;
        switch (dane[pozKodu]) {
        case 0x30:
        case 0xB0:
            parsujParametryElementu(dane, dlugosc);
            break;
        case 0x31:
        case 0xB1:
            break;
        case 0x33:
        case 0xB3:
            parsujOdpowiedzB3(dane, dlugosc);
            break;
        case 0x87:
            dodajOdpowiedz(m_potwierdzenieTrybu);
            break;
        case 0x88:
            if (const quint8 typ = parsujBlokKonfiguracji(dane, dlugosc)) {
                m_typElementuWeWy = typ;
                dodajOdpowiedz(m_odczytyTrybu);
            }
            m_odczytWeWy = 1;
            break;
        case 0xA4:
        case 0xA8:
            parsujOdpowiedzA4A8(dane, dlugosc);
            break;
        case 0xB6:
        case 0xB7:
            parsujNumerRadiowy(dane, dlugosc);
            break;
        default:
            return RamkaNieznanaOdpowiedz;
        }
        return RamkaObsluzona;
    case rodzajStan:
        if (dlugosc < dlugoscStanu)
            return RamkaZaKrotka;
        parsujStanElementu(dane, dlugosc);
        return RamkaObsluzona;
    case rodzajRaportZasiegu:
        if (dlugosc <= pozZnacznikaRaportu)
            return RamkaZaKrotka;
        if (dane[pozZnacznikaRaportu] != znacznikIdentyfikacji)
            return RamkaObsluzona;
        // An invalid report is one marker byte; a valid one carries all its bytes.
        if (dlugosc <= pozRaportu
            || (dane[pozRaportu] == DaneZasiegu::znacznikWaznego
                && dlugosc < pozRaportu + dlugoscRaportuZasiegu))
            return RamkaZaKrotka;
        parsujIdentyfikacje(dane + pozRaportu, dlugosc - pozRaportu);
        return RamkaObsluzona;
    default:
        return RamkaNieDlaTestera;
    }
}

void Kvt::parsujStanElementu(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscStanu)
        return;
    LiniaDozorowa* lista = m_listaLinii.get();
    const quint8 typ = dane[pozNumeru];
    auto oznacz = [lista](ElementLinii* e) {
        e->ustawNoweDane(1);
        lista->ustawZmienionyStan(1);
    };
    dlaPasujacych(lista, dane, [&](ElementLinii* e) {
        if (e->stan1() != dane[14]) {
            e->ustawStan1(dane[14]);
            oznacz(e);
        }
        const quint8 stan2 = dlugosc > dlugoscJednegoBajtuStanu ? dane[15] : 0;
        if (e->stan2() != stan2) {
            e->ustawStan2(stan2);
            oznacz(e);
        }
        if (typ >= 64 && typ <= 66) {
            oznacz(e);
        } else if (czyWielokanalowy(typ)) {
            std::fill_n(&bajtElementu(e, 80), pojemnoscStanuRozszerzonego, quint8(0));
            if (dlugosc >= dlugoscZMaska) {
                // Only the bytes whose mask bit is set are sent, in bit order;
                // a mask that promises more bytes than the frame holds stops
                // at the frame's end.
                const quint8 maska = dane[16];
                int poz = 17;
                for (int k = 0; k < pojemnoscStanuRozszerzonego && poz < dlugosc; ++k) {
                    if (bit(maska, k))
                        bajtElementu(e, 80 + k) = dane[poz++];
                }
            }
            oznacz(e);
        }
    });
}

void Kvt::parsujParametryElementu(const quint8* dane, int dlugosc)
{
    if (!czyOdpowiedzKompletna(dane, dlugosc))
        return;
    const quint8 typ = dane[pozNumeru];
    if (czyRadiowyZadeklarowany(typ)) {
        // A declared radio element is not on the line; its answer feeds the
        // radio-range window instead.
        for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
            m_zasiegPelny.element.ustawNumerFabryczny(i, dane[pozNumeru + i]);
        const int zrodla[8] = {13, 15, 16, 17, 21, 18, 20, 19};
        for (int i = 0; i < 8; ++i)
            m_zasiegPelny.dane[i] = dane[zrodla[i]];
        m_nowyOdczytZasiegu = 1;
        return;
    }
    const bool weWy = (typ >= 64 && typ <= 78) || typ == 112;
    if (!weWy)
        return;
    dlaPasujacych(m_listaLinii.get(), dane, [&](ElementLinii* e) {
        const quint8 d14 = dane[14];
        const quint8 d15 = dane[15];
        switch (typ) {
        case 64:
            e->ustawStanWeWy4(bit(d14, 7));
            e->ustawStanWeWy0(quint8(bit(d14, 6) * 2 + bit(d14, 5)));
            e->ustawStanWeWy5(bit(d14, 4));
            e->ustawStanWeWy1(quint8(bit(d15, 3) * 2 + bit(d15, 2)));
            e->ustawStanWeWy2(bit(d15, 4));
            e->ustawStanWeWy3(bit(d15, 7));
            break;
        case 65:
            e->ustawStanWeWy4(dane[16]);
            e->ustawStanWeWy5(dane[17]);
            e->ustawStanWeWy2(dane[18]);
            e->ustawStanWeWy3(dane[19]);
            break;
        case 66:
            e->ustawStanWeWy0(dane[16]);
            e->ustawStanWeWy1(dane[17]);
            kopiujDoElementu(e, 102, dane + 18, 8);
            break;
        case 73:
            kopiujDoElementu(e, 102, dane + 14, 8);
            break;
        case 74:
            kopiujDoElementu(e, 94, dane + 14, 8);
            break;
        case 78:
        case 112:
            kopiujDoElementu(e, 102, dane + 14, 2);
            kopiujDoElementu(e, 94, dane + 16, 2);
            break;
        default: // 67 to 72, 75 to 77
            kopiujDoElementu(e, 102, dane + 14, 4);
            kopiujDoElementu(e, 94, dane + 18, 4);
            break;
        }
    });
    m_flagiOdpowiedzi[0] = 1;
}

void Kvt::parsujOdpowiedzB3(const quint8* dane, int dlugosc)
{
    if (!czyOdpowiedzKompletna(dane, dlugosc))
        return;
    if (dane[pozNumeru] == 64) {
        const quint8 d16 = dane[16];
        dlaPasujacych(m_listaLinii.get(), dane, [&](ElementLinii* e) {
            e->ustawStanWeWy5(bit(d16, 7));
            e->ustawStanWeWy4(bit(d16, 6));
            e->ustawStanWeWy0(quint8(bit(d16, 3) * 2 + bit(d16, 2)));
        });
    }
    m_flagiOdpowiedzi[2] = 1;
}

void Kvt::dodajOdpowiedzElementu(const quint8* dane, quint8 kanal, const quint8* bajty, int ile)
{
    constexpr int najwiecej = 8;
    if (m_odpowiedziElementow.size() >= najwiecej)
        m_odpowiedziElementow.removeFirst();
    OdpowiedzElementu o;
    std::copy(dane + pozNumeru, dane + pozNumeru + ElementLinii::dlugoscNumeru, o.numer);
    o.kod = dane[pozKodu];
    o.kanal = kanal;
    std::copy(bajty, bajty + std::min(ile, int(sizeof o.bajty)), o.bajty);
    m_odpowiedziElementow.append(o);
}

quint8 Kvt::parsujBlokKonfiguracji(const quint8* dane, int dlugosc)
{
    if (!czyOdpowiedzKompletna(dane, dlugosc))
        return 0;
    const quint8 typ = dane[pozNumeru];
    // Kept with the number that answered: an element that is not on the
    // line list has its mode read too, and the window tells the element it
    // asked from another one of the same type.
    if (!czyWielokanalowy(typ))
        dodajOdpowiedzElementu(dane, 0, dane + pozTresci, 1);
    else if (dane[pozTresci] <= 7)
        dodajOdpowiedzElementu(dane, dane[pozTresci], dane + pozTresci + 1, 9);
    dlaPasujacych(m_listaLinii.get(), dane, [&](ElementLinii* e) {
        if (czyWielokanalowy(typ)) {
            // Nine mode bytes per channel; a channel above 7 has no block.
            const quint8 kanal = dane[14];
            if (kanal <= 7)
                std::copy(dane + 15, dane + 24, e->daneTrybu() + 9 * kanal);
        } else {
            e->ustawBajtTrybu(0, dane[14]);
        }
        e->ustawNoweDane(1);
    });
    return typ;
}

void Kvt::parsujOdpowiedzA4A8(const quint8* dane, int dlugosc)
{
    if (!czyOdpowiedzKompletna(dane, dlugosc))
        return;
    const quint8 typ = dane[pozNumeru];
    if ((dane[pozKodu] == 0xA4 && typ == 65) || (dane[pozKodu] == 0xA8 && czyWielokanalowy(typ))) {
        RaportElementu& r = raport(dane + pozNumeru);
        r.ramkaWyjsc = r.ramki;
        r.wyjscia = dane[14];
    }
    if (dane[pozKodu] == 0xA4) {
        if (typ != 65)
            return;
        dodajOdpowiedzElementu(dane, 0, dane + pozTresci, 2);
        dlaPasujacych(m_listaLinii.get(), dane, [&](ElementLinii* e) {
            e->ustawStanWeWy4(dane[14]);
            e->ustawStanWeWy2(dane[15]);
        });
    } else {
        if (!czyWielokanalowy(typ))
            return;
        dodajOdpowiedzElementu(dane, 0, dane + pozTresci, 1);
        dlaPasujacych(m_listaLinii.get(), dane,
                      [&](ElementLinii* e) { e->ustawStanRozszerzony4(dane[14]); });
    }
    m_flagiOdpowiedzi[1] = 1;
}

void Kvt::parsujNumerRadiowy(const quint8* dane, int dlugosc)
{
    if (!czyOdpowiedzKompletna(dane, dlugosc))
        return;
    const quint8 pozycja = dane[14];
    // The radio table has no entry 0 and none above 250: such an answer is
    // dropped whole, so no window takes a position it cannot read.
    if (pozycja == 0 || pozycja > LiniaDozorowa::pojemnosc)
        return;
    ElementLinii* e = m_listaRadiowaOdczyt->element(pozycja - 1);
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        e->ustawNumerFabryczny(i, dane[15 + i]);
    m_listaRadiowaOdczyt->ustawOdebranyRozkaz(dane[pozKodu]);
    m_listaRadiowaOdczyt->ustawOdebranyNumer(pozycja);
}

void Kvt::parsujIdentyfikacje(const quint8* p, int dlugosc)
{
    if (!p || dlugosc < 1)
        return;
    if (p[0] != DaneZasiegu::znacznikWaznego) {
        m_bladOdczytuZasiegu = 1;
        return;
    }
    if (dlugosc < dlugoscRaportuZasiegu)
        return;
    m_zasieg.status = DaneZasiegu::znacznikWaznego;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        m_zasieg.element.ustawNumerFabryczny(i, p[1 + i]);
    std::copy(p + 7, p + 15, m_zasieg.stanRadiowy);
    m_zasieg.kanal = p[15] & 0x0F;
    m_zasieg.poziomRav = p[15] >> 4;
    m_nowyOdczytZasiegu = 1;
}
