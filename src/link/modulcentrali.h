#ifndef MODULCENTRALI_H
#define MODULCENTRALI_H

#include <QString>
#include <QtGlobal>

#include <memory>

class DaneRamki;
class Funkcja;
class LiniaDozorowa;
class LogiTestow;
class ZapisRamki;
struct DaneZasiegu;
struct DaneZasieguPelne;
struct StatusTestera;

// A line element's answer to a mode read (0x88) or an output switch (0xA4,
// 0xA8), as it came: the window that asked takes only an answer of its own
// element to its own command, whatever other elements answer meanwhile.
struct OdpowiedzElementu
{
    quint8 numer[6] = {};
    quint8 kod = 0;
    // The channel a multi-channel module's mode answer is for; else 0.
    quint8 kanal = 0;
    // Mode read: the mode byte, or the channel's nine. Outputs: the state
    // bytes the answer carries.
    quint8 bajty[9] = {};
};

// What the module last heard of one line element, by its factory number.
// Frame counts are running counts, so a window compares them with what it
// saw before: `ramkaStanu` and `ramkaWyjsc` give the count at which the last
// state report and the last output answer came (0: none yet). The element
// is judged by what it said itself, whether or not it is on the line list.
struct RaportElementu
{
    // Its frames taken so far, and the element commands written to it.
    quint32 ramki = 0;
    quint32 rozkazy = 0;
    // Status bytes 1 and 2 of its last state report.
    quint32 ramkaStanu = 0;
    quint8 stan1 = 0;
    quint8 stan2 = 0;
    // The outputs its last answer to an output switch (0xA4, 0xA8) carried.
    quint32 ramkaWyjsc = 0;
    quint8 wyjscia = 0;
};

// One addressable device on the serial link. The link engine hands every
// received frame's data block to the handlers below (chosen by the first data
// byte); the windows read what was decoded through the flags and pointers.
// The base class decodes nothing: handlers ignore their input, flags read
// false, pointers read null, so a module type without some data behaves as a
// module that has none. Callers test pointers for null.
//
// Every handler gets the data length and ignores a frame too short for the
// bytes it reads: the bytes come from outside, and a short frame must not be
// decoded from whatever lies behind it.
//
// Nothing here locks: the main window's mutex guards every module.
class ModulCentrali
{
public:
    static constexpr int maksFunkcji = 50;

    explicit ModulCentrali(quint16 numer);
    virtual ~ModulCentrali();
    ModulCentrali(const ModulCentrali&) = delete;
    ModulCentrali& operator=(const ModulCentrali&) = delete;

    quint16 numer() const { return m_numer; }
    int typ() const { return m_typ; }
    quint8 wersjaOprogramowania() const { return m_wersjaOprogramowania; }
    void ustawWersjeOprogramowania(quint8 v) { m_wersjaOprogramowania = v; }
    // 01, type, 10, number (low byte): the receiver address of frames sent here.
    quint32 adres() const;
    // While set, frames sent to this module carry 0x10 in their control byte.
    void ustawFlageSterowania(quint8 v) { m_flagaSterowania = v; }
    quint8 flagaSterowania() const { return m_flagaSterowania; }

    int liczbaFunkcji() const { return m_liczbaFunkcji; }
    // Command object i, 0 <= i < liczbaFunkcji(); windows find theirs by
    // walking this list, so the order is part of each module's interface.
    Funkcja* funkcja(int i) const { return m_funkcje[i].get(); }
    // The first command object of this kind; null when the module has none.
    Funkcja* funkcjaRodzaju(int rodzaj) const;

    ZapisRamki* zapisOdebranych() const { return m_zapisOdebranych.get(); }
    DaneRamki* daneWyslanych() const { return m_daneWyslanych.get(); }
    ZapisRamki* zapisAutoOdpowiedzi() const { return m_zapisAutoOdpowiedzi.get(); }
    ZapisRamki* zapisAutoWlasnych() const { return m_zapisAutoWlasnych.get(); }

    virtual QString nazwaModelu() const;

    // Handlers by the first data byte: '1'/'A', '2', '3', '0'.
    virtual void parsujStatus(const quint8* dane, int dlugosc);
    virtual void odbierzKomunikat(const quint8* dane, int dlugosc);
    virtual void odbierzTopologie(const quint8* dane, int dlugosc);
    virtual void odbierzRamkeLinii(const quint8* dane, int dlugosc);
    // A line frame cleared from the receive ring unread: only counted, for
    // the answers an element owes (raportElementu).
    virtual void pominietoRamkeLinii(const quint8* dane, int dlugosc);
    virtual void odbierzZapytanie(const quint8* dane, int dlugosc);
    virtual int zarezerwowana(const quint8* dane);

    // Status bytes of a line module.
    virtual quint8 bajtStatusu6() const;
    virtual quint8 bajtStatusu1() const;
    virtual quint8 bajtStatusu2() const;
    virtual quint8 bajtStatusu3() const;
    virtual quint8 bajtStatusu4() const;
    virtual quint8 bajtStatusu5() const;

    virtual void ustawZmianaListyLinii(quint8 v);
    virtual void ustawZresetowany(quint8 v);

    // Read-and-clear events: each read returns the event once, so the one
    // window that polls it sees it once.
    virtual bool zmianaListyAutokonf();
    virtual bool zmianaListyLinii();
    virtual bool zmianaListyAku();
    virtual bool nowyStatus();
    virtual bool statusPoKonfiguracji();
    virtual bool zresetowany();
    virtual bool zmianaKonfiguracjiLinii();
    virtual bool nowyOdczytZasiegu();
    virtual bool bladOdczytuZasiegu();
    virtual bool zmianaNasluchuA();
    virtual bool zmianaNasluchu();
    virtual bool zapytanieNasluchu();
    virtual bool potwierdzenieTrybu();
    virtual bool potwierdzenieDeklaracji();
    virtual bool nowaRamkaLinii();
    virtual bool nowaRamkaLiniiElementu();
    // How many answers and state reports of the line element with this
    // six-byte factory number the module took so far. A running count, not
    // an event: several windows may compare it with what they saw before.
    virtual quint32 ramkiElementu(const quint8* numer) const;
    // How many status reports the module took so far; a running count too.
    virtual quint32 liczbaStatusow() const;
    virtual RaportElementu raportElementu(const quint8* numer) const;
    // The engine wrote a frame with this data block to the port for this
    // module: element commands are counted by the element they address.
    virtual void zapisanoRamke(const quint8* dane, int dlugosc);
    // Whether a frame with this data block is a command the module passes on
    // to a line element, whose answer, if any, is the element's: an element
    // that does not answer tells nothing of the module itself.
    virtual bool rozkazDlaElementu(const quint8* dane, int dlugosc) const;
    // The operation the tester reported as started, once; else 0.
    virtual int wynikTestu();
    // Whether the tester echoed operation `kod` (0..31, any number, started
    // or not) since the last call for that number; each number is an event
    // of its own, so a window waiting for its echo takes no other's.
    virtual bool echoOperacji(int kod);
    virtual quint8 typElementuWeWy();
    // The next answer of a line element to a mode read or an output switch,
    // oldest first, each taken once; false when none waits.
    virtual bool wezOdpowiedzElementu(OdpowiedzElementu* odpowiedz);
    virtual bool odczytWeWy();
    virtual bool noweParametryElementu();
    virtual bool noweDaneB3();
    virtual bool noweDaneA4A8();

    // Autoconfiguration state, topology-read state, last read-state code.
    virtual int* stanOdczytu();
    virtual StatusTestera* status();
    virtual quint8* flagaKonfiguracjiLinii();
    virtual DaneZasiegu* odczytZasiegu();
    virtual DaneZasieguPelne* odczytZasieguPelny();
    // Automatic receive, line listening, loop listening.
    virtual quint8* stanNasluchu();
    virtual LogiTestow* logiTestow();
    // The flags behind noweParametryElementu, noweDaneA4A8, noweDaneB3.
    virtual quint8* flagiOdpowiedziElementu();
    virtual LiniaDozorowa* listaAutokonfiguracji();
    virtual LiniaDozorowa* listaTopologii();
    virtual LiniaDozorowa* listaLinii();
    virtual LiniaDozorowa* listaRadiowaOdczyt();
    virtual LiniaDozorowa* listaRadiowa();

protected:
    void ustawTyp(int typ) { m_typ = typ; }
    // Appends a command object of kind `rodzaj` for this module's type, its
    // index being the number of objects of that kind already held. `parametr`
    // reaches the kinds that take one (8, 13, 14, 15). False when the kind
    // does not exist or the module already holds maksFunkcji objects.
    bool dodajObiektFunkcji(int rodzaj, int parametr);

    static bool wezFlage(quint8& flaga)
    {
        const bool byla = flaga != 0;
        flaga = 0;
        return byla;
    }
    // Answers counted rather than flagged: two answers that reach the module
    // between two looks of the window that waits for them are two answers.
    // No more than two are kept: a command is sent twice at most, and a
    // count nobody takes must not confirm later commands.
    static void dodajOdpowiedz(quint8& licznik)
    {
        if (licznik < 2)
            ++licznik;
    }
    static bool wezOdpowiedz(quint8& licznik)
    {
        if (licznik == 0)
            return false;
        --licznik;
        return true;
    }

private:
    int m_typ = 0;
    quint8 m_adresPrefiks = 1;
    quint8 m_adresWersja = 16;
    quint16 m_numer;
    quint8 m_flagaSterowania = 0;
    quint8 m_wersjaOprogramowania = 0;
    std::unique_ptr<ZapisRamki> m_zapisOdebranych;
    std::unique_ptr<DaneRamki> m_daneWyslanych;
    std::unique_ptr<ZapisRamki> m_zapisAutoOdpowiedzi;
    std::unique_ptr<ZapisRamki> m_zapisAutoWlasnych;
    // Declared after the records, so the commands go first on destruction.
    std::unique_ptr<Funkcja> m_funkcje[maksFunkcji];
    int m_liczbaFunkcji = 0;
};

#endif
