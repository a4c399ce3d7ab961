#include "sprawdzanietestera.h"

#include "link/bufory.h"
#include "link/elementlinii.h"
#include "link/konwersje.h"
#include "link/kvt.h"
#include "link/logitestow.h"
#include "link/rozdzielanieramek.h"

#include <vector>

namespace {

// A line as a technician's tester reports it: elements of many type codes,
// with their numbers, modes and states set.
void zaludnijLinie(LiniaDozorowa* linia, int ile)
{
    for (int i = 0; i < ile; ++i) {
        ElementLinii* e = linia->element(i);
        e->ustawNumerFabryczny(0, static_cast<quint8>(0x40 + (i * 7) % 0xC0));
        for (int b = 1; b < 6; ++b)
            e->ustawNumerFabryczny(b, static_cast<quint8>(i * 31 + b));
        for (int b = 0; b < 72; ++b)
            e->ustawBajtTrybu(b, static_cast<quint8>(i + b));
        e->ustawStan1(static_cast<quint8>(i));
        e->ustawStan2(static_cast<quint8>(i * 3));
    }
    linia->ustawLiczbeElementow(static_cast<quint8>(ile));
    linia->ustawOstatniNumer(static_cast<quint8>(ile));
}

std::string sprawdzLinie(const char* nazwa, LiniaDozorowa* linia)
{
    if (linia == nullptr)
        return std::string(nazwa) + ": no table";
    if (linia->liczbaElementow() > LiniaDozorowa::pojemnosc)
        return std::string(nazwa) + ": element count beyond the table";
    // What the line windows do with every listed element.
    for (int i = 0; i < linia->liczbaElementow(); ++i) {
        const ElementLinii* e = linia->element(i);
        if (e == nullptr)
            return std::string(nazwa) + ": listed element missing";
        (void)e->numerFabrycznyTekst();
    }
    return {};
}

struct Linie
{
    LiniaDozorowa linia;
    LiniaDozorowa autokonfiguracja;
    LiniaDozorowa topologia;
    LiniaDozorowa radiowaOdczyt;
    LiniaDozorowa radiowa;
};

// One tester module for the whole run: building one (42 commands of 30 slots
// each) costs far more under the sanitizers than a frame, and the fuzzer's
// minute is worth more frames. Its line tables start every input the same.
Kvt& testerDoSprawdzania()
{
    static Kvt* tester = new Kvt(1);
    return *tester;
}

const Linie& linieNaPoczatek()
{
    static const Linie* linie = [] {
        auto* l = new Linie;
        zaludnijLinie(&l->linia, 40);
        zaludnijLinie(&l->autokonfiguracja, 12);
        zaludnijLinie(&l->topologia, 12);
        zaludnijLinie(&l->radiowa, 4);
        return l;
    }();
    return *linie;
}

} // namespace

WynikTestera sprawdzTester(const quint8* wejscie, std::size_t rozmiar)
{
    WynikTestera wynik;
    Kvt& tester = testerDoSprawdzania();
    const Linie& poczatek = linieNaPoczatek();
    *tester.listaLinii() = poczatek.linia;
    *tester.listaAutokonfiguracji() = poczatek.autokonfiguracja;
    *tester.listaTopologii() = poczatek.topologia;
    *tester.listaRadiowaOdczyt() = poczatek.radiowaOdczyt;
    *tester.listaRadiowa() = poczatek.radiowa;

    // The engine's receive slot: header, data and the zero set behind them.
    constexpr int naglowek = 12;
    constexpr int maksDanych = BuforRamek::rozmiarSlotu - naglowek - 3;
    std::size_t pozycja = 0;
    while (pozycja < rozmiar) {
        std::size_t dlugosc = rozmiar - pozycja;
        if (dlugosc >= 2) {
            dlugosc = (std::size_t(wejscie[pozycja]) << 8) | wejscie[pozycja + 1];
            pozycja += 2;
            dlugosc = std::min(dlugosc, rozmiar - pozycja);
        } else {
            pozycja = rozmiar;
            dlugosc = 0;
        }
        dlugosc = std::min<std::size_t>(dlugosc, maksDanych);
        if (dlugosc == 0)
            continue;
        const int m = int(dlugosc);
        // Exactly the data and the one byte the dispatch zeroes behind them:
        // a handler reading further shows up under AddressSanitizer.
        std::vector<quint8> dane(wejscie + pozycja, wejscie + pozycja + dlugosc);
        dane.push_back(0xA5);
        pozycja += dlugosc;

        std::vector<quint8> ramka{0x02, quint8((naglowek + m + 3) >> 8), quint8(naglowek + m + 3),
                                  0, 0, 0, 0x45, 0, 0, 0, 0x01, 0x00, 0x01};
        ramka.insert(ramka.end(), dane.begin(), dane.end() - 1);
        ramka.insert(ramka.end(), {0, 0, 0x03});
        const QString tekstRamki = tekstHex(ramka.data(), int(ramka.size()));
        const QString tekstDanych = tekstHex(dane.data(), m);
        przekazRamkeModulowi(&tester, tekstRamki, tekstDanych, dane.data(), m);
        ++wynik.ramek;
        if (dane[std::size_t(m)] != 0) {
            wynik.blad = "the dispatch did not end the data with a zero";
            return wynik;
        }

        // What the windows read on their next refresh.
        tester.nowyStatus();
        tester.zmianaListyLinii();
        tester.zmianaListyAutokonf();
        tester.nowyOdczytZasiegu();
        tester.wynikTestu();
        tester.noweParametryElementu();
        const int* stan = tester.stanOdczytu();
        for (int i = 0; i < 2; ++i) {
            if (stan[i] < Kvt::OdczytBrak || stan[i] > Kvt::OdczytZakonczony) {
                wynik.blad = "read state out of range";
                return wynik;
            }
        }
        for (auto para : {std::make_pair("line", tester.listaLinii()),
                          std::make_pair("autoconfiguration", tester.listaAutokonfiguracji()),
                          std::make_pair("topology", tester.listaTopologii()),
                          std::make_pair("radio read", tester.listaRadiowaOdczyt()),
                          std::make_pair("radio", tester.listaRadiowa())}) {
            wynik.blad = sprawdzLinie(para.first, para.second);
            if (!wynik.blad.empty())
                return wynik;
        }
    }
    return wynik;
}
