/*
 * Base of the modules on the serial link: it keeps a module's identity, its frame records and its
 * ordered list of command objects, and supplies neutral answers for the data a concrete module may
 * decode. A derived class sets its type first and then adds commands by kind number; a factory
 * turns the number into an object, which the module owns from then on. Received data enters
 * through the virtual handlers and is read through the flag and pointer getters, so a derived
 * class overrides both ends of what it supports.
 */
#include "modulcentrali.h"

#include "funkcja.h"
#include "funkcje.h"
#include "konwersje.h"

namespace {

// The caller takes ownership of the new object. A kind without a case, such as 0, 5 or 21, gives
// null.
Funkcja* utworzFunkcje(int rodzaj, int typModulu, int indeks, int parametr)
{
    switch (rodzaj) {
    case 1: return new FunkcjaStatus(typModulu, indeks);
    case 2: return new FunkcjaUstalTypLinii(typModulu, indeks);
    case 3: return new FunkcjaZrobAutokonf(typModulu, indeks);
    case 4: return new FunkcjaZadeklarowane(typModulu, indeks);
    case 6: return new FunkcjaReqStatusKVT(typModulu, indeks);
    case 7: return new FunkcjaUstawKonfLiniiKVT(typModulu, indeks);
    case 8: return new FunkcjaZrobAutokonfKVT(typModulu, indeks, parametr);
    case 9: return new FunkcjaUstawTrybpKVT(typModulu, indeks);
    case 10: return new FunkcjaReqWlaczNasluchKVT(typModulu, indeks);
    case 11: return new FunkcjaWlaczNasluchKVT(typModulu, indeks);
    case 12: return new FunkcjaReczna(typModulu, indeks);
    case 13: return new FunkcjaRozkazDoLinii(typModulu, indeks, parametr);
    case 14: return new FunkcjaTestKVT(typModulu, indeks, parametr);
    case 15: return new FunkcjaSczytajTopologKVT(typModulu, indeks, parametr);
    case 16: return new FunkcjaResetKVT(typModulu, indeks);
    case 17: return new FunkcjaDeklaracjaElementuKVT(typModulu, indeks);
    case 18: return new FunkcjaKasowanieKVT(typModulu, indeks);
    default: return nullptr;
    }
}

} // namespace

ModulCentrali::ModulCentrali(quint16 numer)
    : m_numer(numer)
    , m_zapisOdebranych(new ZapisRamki)
    , m_daneWyslanych(new DaneRamki)
    , m_zapisAutoOdpowiedzi(new ZapisRamki)
    , m_zapisAutoWlasnych(new ZapisRamki)
{
}

// Defaulted here rather than in the header, because deleting through the unique_ptr members needs
// the complete types and the header only forward-declares them.
ModulCentrali::~ModulCentrali() = default;

quint32 ModulCentrali::adres() const
{
    // Type and number are cut to their low bytes. Module number 300 (0x12C) goes in as 0x2C, the
    // same as number 44, so numbers that differ by 256 share an address when the type is equal.
    return zlozU32(m_adresPrefiks, unsigned(m_typ) & 0xFF, m_adresWersja, m_numer & 0xFF);
}

Funkcja* ModulCentrali::funkcjaRodzaju(int rodzaj) const
{
    // Objects of one kind are stored in rising index order, so the first match is the one created
    // with index 0.
    for (int i = 0; i < m_liczbaFunkcji; ++i) {
        if (m_funkcje[i]->rodzaj() == rodzaj)
            return m_funkcje[i].get();
    }
    return nullptr;
}

bool ModulCentrali::dodajObiektFunkcji(int rodzaj, int parametr)
{
    if (m_liczbaFunkcji >= maksFunkcji)
        return false;
    // The new index counts the objects of the same kind: with kinds 1, 13, 13 held, another 13
    // gets index 2 and a first 8 gets 0.
    int indeks = 0;
    for (int i = 0; i < m_liczbaFunkcji; ++i) {
        if (m_funkcje[i]->rodzaj() == rodzaj)
            ++indeks;
    }
    // The type is passed as it stands now, so ustawTyp must run before this call; until then m_typ
    // is 0.
    Funkcja* f = utworzFunkcje(rodzaj, m_typ, indeks, parametr);
    if (!f)
        return false;
    // The count grows only for a real object, which keeps every slot below m_liczbaFunkcji
    // non-null; the loops above rely on that.
    m_funkcje[m_liczbaFunkcji++].reset(f);
    return true;
}

QString ModulCentrali::nazwaModelu() const { return QString(); }

void ModulCentrali::parsujStatus(const quint8*, int) {}
void ModulCentrali::odbierzKomunikat(const quint8*, int) {}
void ModulCentrali::odbierzTopologie(const quint8*, int) {}
void ModulCentrali::odbierzRamkeLinii(const quint8*, int) {}
void ModulCentrali::pominietoRamkeLinii(const quint8*, int) {}
void ModulCentrali::odbierzZapytanie(const quint8*, int) {}
int ModulCentrali::zarezerwowana(const quint8*) { return 0; }

quint8 ModulCentrali::bajtStatusu6() const { return 0; }
quint8 ModulCentrali::bajtStatusu1() const { return 0; }
quint8 ModulCentrali::bajtStatusu2() const { return 0; }
quint8 ModulCentrali::bajtStatusu3() const { return 0; }
quint8 ModulCentrali::bajtStatusu4() const { return 0; }
quint8 ModulCentrali::bajtStatusu5() const { return 0; }

void ModulCentrali::ustawZmianaListyLinii(quint8) {}
void ModulCentrali::ustawZresetowany(quint8) {}

bool ModulCentrali::zmianaListyAutokonf() { return false; }
bool ModulCentrali::zmianaListyLinii() { return false; }
bool ModulCentrali::zmianaListyAku() { return false; }
bool ModulCentrali::nowyStatus() { return false; }
bool ModulCentrali::statusPoKonfiguracji() { return false; }
bool ModulCentrali::zresetowany() { return false; }
bool ModulCentrali::zmianaKonfiguracjiLinii() { return false; }
bool ModulCentrali::nowyOdczytZasiegu() { return false; }
bool ModulCentrali::bladOdczytuZasiegu() { return false; }
bool ModulCentrali::zmianaNasluchuA() { return false; }
bool ModulCentrali::zmianaNasluchu() { return false; }
bool ModulCentrali::zapytanieNasluchu() { return false; }
bool ModulCentrali::potwierdzenieTrybu() { return false; }
bool ModulCentrali::potwierdzenieDeklaracji() { return false; }
bool ModulCentrali::nowaRamkaLinii() { return false; }
bool ModulCentrali::nowaRamkaLiniiElementu() { return false; }
// A constant count never differs from an earlier reading, so a window comparing the two sees no
// new frame.
quint32 ModulCentrali::ramkiElementu(const quint8*) const { return 0; }
quint32 ModulCentrali::liczbaStatusow() const { return 0; }
RaportElementu ModulCentrali::raportElementu(const quint8*) const { return {}; }
void ModulCentrali::zapisanoRamke(const quint8*, int) {}
bool ModulCentrali::rozkazDlaElementu(const quint8*, int) const { return false; }
int ModulCentrali::wynikTestu() { return 0; }
bool ModulCentrali::echoOperacji(int) { return false; }
quint8 ModulCentrali::typElementuWeWy() { return 0; }
// The output object is left untouched, so its contents mean nothing unless the call returns true.
bool ModulCentrali::wezOdpowiedzElementu(OdpowiedzElementu*) { return false; }
bool ModulCentrali::odczytWeWy() { return false; }
bool ModulCentrali::noweParametryElementu() { return false; }
bool ModulCentrali::noweDaneB3() { return false; }
bool ModulCentrali::noweDaneA4A8() { return false; }

int* ModulCentrali::stanOdczytu() { return nullptr; }
StatusTestera* ModulCentrali::status() { return nullptr; }
quint8* ModulCentrali::flagaKonfiguracjiLinii() { return nullptr; }
DaneZasiegu* ModulCentrali::odczytZasiegu() { return nullptr; }
DaneZasieguPelne* ModulCentrali::odczytZasieguPelny() { return nullptr; }
quint8* ModulCentrali::stanNasluchu() { return nullptr; }
LogiTestow* ModulCentrali::logiTestow() { return nullptr; }
quint8* ModulCentrali::flagiOdpowiedziElementu() { return nullptr; }
LiniaDozorowa* ModulCentrali::listaAutokonfiguracji() { return nullptr; }
LiniaDozorowa* ModulCentrali::listaTopologii() { return nullptr; }
LiniaDozorowa* ModulCentrali::listaLinii() { return nullptr; }
LiniaDozorowa* ModulCentrali::listaRadiowaOdczyt() { return nullptr; }
LiniaDozorowa* ModulCentrali::listaRadiowa() { return nullptr; }
