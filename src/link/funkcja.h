#ifndef FUNKCJA_H
#define FUNKCJA_H

#include <QString>
#include <QtGlobal>

#include <memory>

// One repetition slot of a command: its own period and running count.
// okresMs is the period that counts; min, s and ms only keep what the user
// typed, so whoever edits a period writes all four.
struct Powtorzenie
{
    quint8 wlaczone = 0;
    int okresMs = 5000;
    int min = 0;
    int s = 5;
    int ms = 0;
    int uplynelo = 0;
};

// The data bytes of the next frame of a command, or of a module's sent-frames
// log. The flags are plain values: whoever reads them clears them.
class DaneRamki
{
public:
    // No command may carry more data bytes than this; a longer text is refused.
    static constexpr int pojemnosc = 100;

    DaneRamki() = default;
    // A copy would share the existence of this data (see istnienie()).
    DaneRamki(const DaneRamki&) = delete;
    DaneRamki& operator=(const DaneRamki&) = delete;

    // Parses hex text into the data bytes and returns their count. A refused
    // text gives 0; the groups read before the fault stay in the buffer.
    int ustawDane(const QString& tekst);
    const quint8* bajty() const { return m_bajty; }
    // Data byte i; 0 outside the buffer.
    quint8 bajt(int i) const;
    int dlugosc() const { return m_dlugosc; }

    // Raised or lowered by a window or the engine: the flag is no slot's.
    void ustawDoWyslania(bool v)
    {
        m_doWyslania = v;
        m_slotFlagi = -1;
    }
    bool doWyslania() const { return m_doWyslania; }
    // Raised by repetition slot j's firing, with the bytes it just put here.
    void ustawDoWyslaniaZeSlotu(int j)
    {
        m_doWyslania = true;
        m_slotFlagi = j;
    }
    // The slot whose firing raised the flag now up, while the data still
    // carry what it put there; -1 otherwise (every other write of the flag
    // or the data forgets the slot).
    int slotFlagi() const { return m_slotFlagi; }
    void ustawWyslana(bool v) { m_wyslana = v; }
    // With logging off a sent frame is dropped here, so that switching logging
    // on later does not show frames sent meanwhile.
    bool wyslana();
    // Frames of this data written to the port so far: a window can tell a
    // command that went out from one the engine dropped.
    void dodajZapisana() { ++m_zapisane; }
    int zapisane() const { return m_zapisane; }
    // Frames of this data the engine took to write and dropped, a reply to
    // another still awaited: such a command never reached the tester.
    void dodajPorzucona() { ++m_porzucone; }
    int porzucone() const { return m_porzucone; }
    void ustawRejestrowanie(bool v) { m_rejestrowanie = v; }
    bool rejestrowanie() const { return m_rejestrowanie; }
    void ustawWyczysc(bool v) { m_wyczysc = v; }
    bool wyczysc() const { return m_wyczysc; }

    // Expires when this data goes: a window's wait for its command keeps a
    // pointer to it, and may outlive the module that owns it.
    std::weak_ptr<const void> istnienie() const { return m_istnienie; }

    void ustawDaneTekst(const QString& t) { m_daneTekst = t; }
    QString daneTekst() const { return m_daneTekst; }
    void ustawRamkeTekst(const QString& t) { m_ramkaTekst = t; }
    QString ramkaTekst() const { return m_ramkaTekst; }
    void ustawNumerDanych(int n) { m_numerDanych = n; }
    int numerDanych() const { return m_numerDanych; }
    void ustawNumerRamki(int n) { m_numerRamki = n; }
    int numerRamki() const { return m_numerRamki; }

private:
    QString m_daneTekst;
    QString m_ramkaTekst;
    int m_numerDanych = 0;
    int m_numerRamki = 0;
    bool m_doWyslania = false;
    int m_slotFlagi = -1;
    bool m_wyslana = false;
    bool m_rejestrowanie = true;
    bool m_wyczysc = false;
    int m_zapisane = 0;
    int m_porzucone = 0;
    quint8 m_bajty[pojemnosc] = {};
    int m_dlugosc = 0;
    // Held here alone, so that it goes with the data.
    std::shared_ptr<const void> m_istnienie = std::make_shared<const char>('\0');
};

// What a log window shows of the frames received for a command or a module.
// The new-frame and new-message flags are plain values that the reading window
// clears itself (unlike the modules' read-and-clear events).
class ZapisRamki
{
public:
    ZapisRamki() = default;

    void ustawDane(const QString& t) { m_dane = t; }
    QString dane() const { return m_dane; }
    void ustawRamke(const QString& t) { m_ramka = t; }
    QString ramka() const { return m_ramka; }
    void ustawKomunikat(const QString& t) { m_komunikat = t; }
    QString komunikat() const { return m_komunikat; }

    void ustawNowaRamka(bool v) { m_nowaRamka = v; }
    // With logging off the flag is dropped on the spot: frames that arrive
    // while logging is off are never shown later.
    bool nowaRamka();
    void ustawNowyKomunikat(bool v) { m_nowyKomunikat = v; }
    bool nowyKomunikat();
    void ustawRejestrowanie(bool v) { m_rejestrowanie = v; }
    bool rejestrowanie() const { return m_rejestrowanie; }

    // Next line number, right-aligned in five characters for the log columns.
    QString kolejnyNumerDanych(int* nowy);
    QString kolejnyNumerKomunikatu(int* nowy);
    QString kolejnyNumerRamki();
    void ustawNumerDanych(int n) { m_numerDanych = n; }
    void ustawNumerKomunikatu(int n) { m_numerKomunikatu = n; }
    void ustawNumerRamki(int n) { m_numerRamki = n; }

    void ustawWyczysc(bool v) { m_wyczysc = v; }
    bool wyczysc() const { return m_wyczysc; }
    void ustawWyczyscKomunikaty(bool v) { m_wyczyscKomunikaty = v; }
    bool wyczyscKomunikaty() const { return m_wyczyscKomunikaty; }

private:
    QString m_dane;
    QString m_ramka;
    QString m_komunikat;
    int m_numerDanych = 0;
    int m_numerKomunikatu = 0;
    int m_numerRamki = 0;
    bool m_nowaRamka = false;
    bool m_nowyKomunikat = false;
    bool m_rejestrowanie = true;
    bool m_wyczysc = false;
    bool m_wyczyscKomunikaty = false;
};

// One command a module can send. The kinds (funkcje.h) only set their
// constants; everything else lives here. The objects carry no lock: the link
// engine and the windows use them under the main window's mutex.
class Funkcja
{
public:
    static constexpr int liczbaSlotow = 30;

    virtual ~Funkcja();
    Funkcja(const Funkcja&) = delete;
    Funkcja& operator=(const Funkcja&) = delete;

    // The command's name for its module type, shown in the repeated-functions list.
    virtual QString nazwa() const;

    int typModulu() const { return m_typModulu; }
    int rodzaj() const { return m_rodzaj; }
    int parametr() const { return m_parametr; }
    quint8 kodOdpowiedzi() const { return m_kodOdpowiedzi; }
    int indeks() const { return m_indeks; }
    DaneRamki* daneRamki() const { return m_daneRamki.get(); }
    ZapisRamki* zapisRamki() const { return m_zapisRamki.get(); }
    QString daneDomyslne() const { return m_daneDomyslne; }

    // Every slot index outside 0..29 selects slot 0.
    QString daneSlotu(int j) const;
    void ustawDaneSlotu(const QString& tekst, int j);
    bool powtarzanie(int j) const;
    // Keeps the running count, so a slot switched on again continues where
    // it stopped. Switched off, the slot takes back the frame its last
    // firing flagged if nothing has taken or replaced it yet: until a port
    // is chosen the engine leaves flags up, and would send it then, long
    // after the user stopped the repetition. A flag a window raised itself
    // stays.
    void ustawPowtarzanie(bool v, int j);
    int okres(int j) const;
    void ustawOkres(int ms, int j);
    int minuty(int j) const;
    int sekundy(int j) const;
    int milisekundy(int j) const;
    void ustawMinuty(int v, int j);
    void ustawSekundy(int v, int j);
    void ustawMilisekundy(int v, int j);

    // One 50 ms tick of slot j; true when its period has run out.
    bool takt(int j);
    // Slot j fires: its text, parsed anew (so an edited slot sends its new
    // text), becomes the frame data, flagged as the slot's.
    void odpalSlot(int j);

protected:
    Funkcja();

    // For the kinds' constructors: the kind's constants, then slot 0's text
    // loaded into the frame data so a new object is ready to send.
    void ustawStale(int rodzaj, quint8 kodOdpowiedzi, int typModulu, int indeks, int parametr,
                    const QString& daneDomyslne, const QString& tekstSlotu0);

private:
    static int slot(int j) { return (j < 0 || j >= liczbaSlotow) ? 0 : j; }

    int m_typModulu = 0;
    int m_rodzaj = 0;
    int m_parametr = 0;
    quint8 m_kodOdpowiedzi = 0;
    int m_indeks = 0;
    std::unique_ptr<DaneRamki> m_daneRamki;
    std::unique_ptr<ZapisRamki> m_zapisRamki;
    Powtorzenie m_powtorzenia[liczbaSlotow];
    QString m_daneSlotu[liczbaSlotow];
    QString m_daneDomyslne;
};

#endif
