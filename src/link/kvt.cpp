#include "kvt.h"

#include "operacje.h"

#include <algorithm>

namespace {

// Reply codes, the second data byte.
constexpr quint8 kodPotwierdzenieKonfiguracji = 0x20;
constexpr quint8 kodStatus = 0x21;
constexpr quint8 kodNasluch = 0x22;
constexpr quint8 kodWynikOperacji = 0x23;
constexpr quint8 kodPotwierdzenieDeklaracji = 0x28;
constexpr quint8 kodStanOdczytu = 0x26;
constexpr quint8 kodRekordElementu = 0x27;

// The tester's requests (first byte '0').
constexpr quint8 kodZapytanieKonfiguracji = 0x21;
constexpr quint8 kodZapytanieNasluchu = 0x22;

// Data lengths up to the last byte each message is read at.
constexpr int dlugoscKodu = 2;
constexpr int dlugoscStatusu = 33;
constexpr int dlugoscNasluchu = 5;
constexpr int dlugoscWyniku = 3;
// A read-state message that reports an error is read no further than its
// code; only a successful one carries the element count.
constexpr int dlugoscBleduOdczytu = 3;
constexpr int dlugoscStanuOdczytu = 5;
constexpr int dlugoscRekordu = 85;

// The highest operation number the tester reports a result for.
constexpr int najwyzszyKodOperacji = 16;

// The tester's line-test results the busy dialog waits for.
bool czyWynikTestu(int kod)
{
    switch (kod) {
    case OperacjaCiagloscMinus:
    case OperacjaCiagloscPlus:
    case OperacjaDoziemienieMinus:
    case OperacjaDoziemieniePlus:
    case OperacjaTestPetli:
    case OperacjaPomiarPraduINapiecia:
    case OperacjaLokalizacjaIzolujacego:
    case OperacjaLokalizacjaZaklocajacego:
    case OperacjaPomiarRezystancji:
        return true;
    default:
        return false;
    }
}

// A count the tester reports goes into a byte that walks a 250-entry table.
quint8 liczbaWTabeli(quint8 v)
{
    return quint8(std::min<int>(v, LiniaDozorowa::pojemnosc));
}

} // namespace

Kvt::Kvt(quint16 numer)
    : ModulCentrali(numer)
    , m_logi(new LogiTestow)
    , m_listaAutokonfiguracji(new LiniaDozorowa)
    , m_listaTopologii(new LiniaDozorowa)
    , m_listaLinii(new LiniaDozorowa)
    , m_listaRadiowaOdczyt(new LiniaDozorowa)
    , m_listaRadiowa(new LiniaDozorowa)
{
    ustawTyp(69);
    // The windows find their objects by kind and index, so this order is fixed.
    for (int rodzaj : {2, 4, 6, 7, 8, 15, 10, 11, 9, 12, 17})
        dodajFunkcje(rodzaj, 0);
    for (int rozkaz : {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        dodajFunkcje(13, rozkaz);
    for (int test : {2, 3, 4, 5, 16, 6, 7, 11, 12, 9, 10})
        dodajFunkcje(14, test);
    dodajFunkcje(16, 0);
    dodajFunkcje(18, 0);
}

Kvt::~Kvt() = default;

bool Kvt::dodajFunkcje(int rodzaj, int parametr)
{
    if (rodzaj < 1 || rodzaj > 18 || rodzaj == 5)
        return false;
    return dodajObiektFunkcji(rodzaj, parametr);
}

QString Kvt::nazwaModelu() const
{
    return QStringLiteral("KVT-80");
}

int Kvt::zarezerwowana(const quint8*)
{
    return 0;
}

void Kvt::odbierzZapytanie(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscKodu)
        return;
    switch (dane[1]) {
    case kodZapytanieKonfiguracji:
        m_zmianaKonfiguracji = 1;
        break;
    case kodZapytanieNasluchu:
        m_zapytanieNasluchu = 1;
        break;
    default:
        break;
    }
}

void Kvt::odbierzKomunikat(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscKodu)
        return;
    switch (dane[1]) {
    case kodPotwierdzenieKonfiguracji:
        m_zmianaKonfiguracji = 1;
        m_oczekiwanieStatusu = 1;
        break;
    case kodStatus:
        parsujStatus(dane, dlugosc);
        break;
    case kodNasluch:
        if (dlugosc < dlugoscNasluchu)
            return;
        for (int i = 0; i < 3; ++i)
            m_nasluch[i] = dane[2 + i] != 0;
        m_zmianaNasluchuA = 1;
        m_zmianaNasluchu = 1;
        break;
    case kodWynikOperacji:
        if (dlugosc < dlugoscWyniku)
            return;
        if (dane[2] < 32)
            m_echaOperacji |= quint32(1) << dane[2];
        wynikOperacji(dane[2]);
        break;
    case kodPotwierdzenieDeklaracji:
        dodajOdpowiedz(m_potwierdzenieDeklaracji);
        break;
    default:
        break;
    }
}

void Kvt::parsujStatus(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscStatusu)
        return;
    quint8* b = m_status.bajty;
    b[0] = dane[2];
    b[1] = dane[3];
    // The message carries the available current last of the configuration
    // bytes; the record keeps the order of the line-configuration command.
    b[2] = dane[12];
    b[3] = dane[4];
    for (int i = 4; i <= 10; ++i)
        b[i] = dane[i + 1];
    for (int i = 11; i <= 17; ++i)
        b[i] = dane[i + 10];
    b[18] = dane[31];
    b[19] = dane[32];
    m_nowyStatus = 1;
    ++m_liczbaStatusow;
    // The line-frame marks are left alone: their readers take them within a
    // refresh, and a status that lands between an element's answer and that
    // refresh would otherwise hide the answer from the element window.
    if (m_oczekiwanieStatusu) {
        m_statusPoKonfiguracji = 1;
        m_oczekiwanieStatusu = 0;
    }
}

void Kvt::wynikOperacji(int kod)
{
    if (kod > najwyzszyKodOperacji)
        return;
    if (czyWynikTestu(kod)) {
        m_wynik = kod;
        m_flagaWyniku = 1;
    } else if (kod == OperacjaAutokonfiguracja) {
        startAutokonfiguracji();
        m_wynik = kod;
        m_flagaWyniku = 1;
    } else if (kod == OperacjaOdczytTopologii) {
        // The busy dialog does not wait for a topology read.
        startOdczytuTopologii();
    }
}

void Kvt::ustawZmianyList()
{
    std::fill(std::begin(m_zmianaListy), std::end(m_zmianaListy), quint8(1));
}

void Kvt::startAutokonfiguracji()
{
    m_listaAutokonfiguracji->ustawLiczbeElementow(0);
    m_listaAutokonfiguracji->ustawOstatniNumer(0);
    m_stanOdczytu[0] = OdczytRozpoczety;
    ustawZmianyList();
}

void Kvt::startOdczytuTopologii()
{
    // The tester reports the topology read's progress against the
    // autoconfiguration table, so that is the one restarted here.
    m_listaAutokonfiguracji->ustawLiczbeElementow(0);
    m_listaAutokonfiguracji->ustawOstatniNumer(0);
    m_stanOdczytu[1] = OdczytRozpoczety;
    ustawZmianyList();
}

void Kvt::odbierzTopologie(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscKodu)
        return;
    switch (dane[1]) {
    case kodStanOdczytu:
        parsujStanOdczytu(dane, dlugosc);
        break;
    case kodRekordElementu:
        parsujRekordTopologii(dane, dlugosc);
        break;
    default:
        break;
    }
}

void Kvt::parsujStanOdczytu(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscBleduOdczytu)
        return;
    const quint8 kod = dane[2];
    if (kod == 0 && dlugosc < dlugoscStanuOdczytu)
        return;
    m_stanOdczytu[2] = kod;
    if (kod != 0) {
        m_stanOdczytu[0] = OdczytBlad;
        m_stanOdczytu[1] = OdczytBlad;
    } else {
        for (int i = 0; i < 2; ++i) {
            if (m_stanOdczytu[i] == OdczytRozpoczety)
                m_stanOdczytu[i] = OdczytTrwa;
        }
        m_listaAutokonfiguracji->ustawLiczbeElementow(liczbaWTabeli(dane[4]));
        m_listaAutokonfiguracji->ustawOstatniNumer(0);
    }
    ustawZmianyList();
}

void Kvt::parsujRekordTopologii(const quint8* dane, int dlugosc)
{
    if (!dane || dlugosc < dlugoscRekordu)
        return;
    const quint8 indeks = dane[4];
    // An index outside 1..250 names no entry; the whole record is dropped
    // rather than half-applied, so neither the count nor the read state moves.
    if (indeks == 0 || indeks > LiniaDozorowa::pojemnosc)
        return;
    const bool topologia = dane[3] != 0;
    LiniaDozorowa* cel = topologia ? m_listaTopologii.get() : m_listaAutokonfiguracji.get();
    cel->ustawLiczbeElementow(liczbaWTabeli(dane[2]));
    if (dane[6] != 0) {
        ElementLinii* e = cel->element(indeks - 1);
        e->ustawNrOdg(dane[5]);
        for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
            e->ustawNumerFabryczny(i, dane[6 + i]);
        e->ustawPodtyp(dane[12]);
        std::copy(dane + 13, dane + 13 + ElementLinii::dlugoscTrybu, e->daneTrybu());
    }
    cel->ustawOstatniNumer(indeks);
    if (indeks == LiniaDozorowa::odczytKompletny) {
        m_stanOdczytu[topologia ? 1 : 0] = OdczytZakonczony;
        cel->ustawZmienionaLista(1);
        *m_listaLinii = *cel;
    }
    ustawZmianyList();
}

void Kvt::ustawZmianaListyLinii(quint8 v)
{
    m_zmianaListy[1] = v;
}

void Kvt::ustawZresetowany(quint8 v)
{
    m_zresetowany = v;
}

bool Kvt::zmianaListyAutokonf() { return wezFlage(m_zmianaListy[0]); }
bool Kvt::zmianaListyLinii() { return wezFlage(m_zmianaListy[1]); }
bool Kvt::zmianaListyAku() { return wezFlage(m_zmianaListy[2]); }
bool Kvt::nowyStatus() { return wezFlage(m_nowyStatus); }
bool Kvt::statusPoKonfiguracji() { return wezFlage(m_statusPoKonfiguracji); }
bool Kvt::zresetowany() { return wezFlage(m_zresetowany); }
bool Kvt::zmianaKonfiguracjiLinii() { return wezFlage(m_zmianaKonfiguracji); }
bool Kvt::nowyOdczytZasiegu() { return wezFlage(m_nowyOdczytZasiegu); }
bool Kvt::bladOdczytuZasiegu() { return wezFlage(m_bladOdczytuZasiegu); }
bool Kvt::zmianaNasluchuA() { return wezFlage(m_zmianaNasluchuA); }
bool Kvt::zmianaNasluchu() { return wezFlage(m_zmianaNasluchu); }
bool Kvt::zapytanieNasluchu() { return wezFlage(m_zapytanieNasluchu); }
bool Kvt::potwierdzenieTrybu() { return wezOdpowiedz(m_potwierdzenieTrybu); }
bool Kvt::potwierdzenieDeklaracji() { return wezOdpowiedz(m_potwierdzenieDeklaracji); }
bool Kvt::nowaRamkaLinii() { return wezFlage(m_nowaRamkaLinii); }
bool Kvt::nowaRamkaLiniiElementu() { return wezFlage(m_nowaRamkaLiniiElementu); }
bool Kvt::odczytWeWy() { return wezFlage(m_odczytWeWy); }
bool Kvt::noweParametryElementu() { return wezFlage(m_flagiOdpowiedzi[0]); }
bool Kvt::noweDaneA4A8() { return wezFlage(m_flagiOdpowiedzi[1]); }
bool Kvt::noweDaneB3() { return wezFlage(m_flagiOdpowiedzi[2]); }

quint8 Kvt::typElementuWeWy()
{
    return wezOdpowiedz(m_odczytyTrybu) ? m_typElementuWeWy : 0;
}

bool Kvt::wezOdpowiedzElementu(OdpowiedzElementu* odpowiedz)
{
    if (m_odpowiedziElementow.isEmpty())
        return false;
    if (odpowiedz)
        *odpowiedz = m_odpowiedziElementow.first();
    m_odpowiedziElementow.removeFirst();
    return true;
}

bool Kvt::echoOperacji(int kod)
{
    if (kod < 0 || kod >= 32)
        return false;
    const quint32 bit = quint32(1) << kod;
    const bool byl = (m_echaOperacji & bit) != 0;
    m_echaOperacji &= ~bit;
    return byl;
}

int Kvt::wynikTestu()
{
    if (!wezFlage(m_flagaWyniku))
        return 0;
    return m_wynik;
}
