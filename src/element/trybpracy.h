#ifndef TRYBPRACY_H
#define TRYBPRACY_H

#include <QString>
#include <QVector>
#include <QtGlobal>

// An element's 72 operating-mode bytes (record bytes 6 to 77) and what they
// mean per device family, keyed by the type code (factory-number byte 0).
//
// Detectors, sounders and the single-channel modules keep their whole mode in
// byte 0; the multi-channel input/output modules (types 67 to 78 and 112) keep
// eight 9-byte channel records, channel c at bytes 9c to 9c+8:
//
//   0     input:    bit 7 inactive, bit 6 alarm (else control), bit 5 NC
//   1     HV input: the same bits
//   2     output:   bit 7 inactive, bits 5-6 mode, bit 4 continuity check,
//                   bits 2-3 relay safe state (0, 1 or 3)
//   3, 4  a 16-bit value, written as 0 by the mode page
//   5..7  time codes: switch-on delay, switch-off delay / activation, pause
//   8     number of cycles
//
// Everything here is free of widgets: the element test window's mode page turns
// its controls into the value records below and back, and the records into
// bytes with these functions, so that what the page shows and what it writes
// follow one set of rules.
namespace TrybPracy {

constexpr int dlugosc = 72;
constexpr int dlugoscKanalu = 9;
constexpr int liczbaKanalow = 8;
constexpr int liczbaKanalowHV = 4;

// The record a channel starts from: input, HV input and output inactive.
extern const quint8 rekordNeutralny[dlugoscKanalu];

// How the bytes are laid out.
enum class Rodzina {
    Brak,           // no operating mode
    NumerTrybu,     // byte 0 is the mode number
    CzujkaA,        // multi-sensor detector with a heat class (12, 44, 60)
    CzujkaB,        // multi-sensor detector, second kind
    Modul64,        // VOM-7001
    Modul66,        // GUB-7001: one NO/NC bit per input
    Sygnalizator80, // pattern and supply checks
    Sygnalizator81, // sequence, volume, battery and external supply checks
    Sygnalizator83, // sequence, volume, external supply check
    Kanaly          // eight channel records
};

// Which set of controls the mode page shows.
enum class Strona {
    Wylaczona,  // type 0: the page is disabled
    Pusta,      // a type the page knows nothing of
    NieDotyczy, // a known device without an operating mode
    NumerTrybu,
    Rav,        // RAV-7001: mode number and its radio frequencies
    CzujkaA,    // IR, UV, heat class
    CzujkaB,    // IR, UV
    CzujkaC,    // IR, UV, heat, CO
    CzujkaD,    // IR, UV, heat
    Sygnalizator80,
    Sygnalizator81,
    Sygnalizator83,
    Modul64,
    Modul66,
    Kanaly
};

Rodzina rodzina(quint8 typ);
Strona strona(quint8 typ);
// The whole mode is byte 0.
bool jednobajtowy(quint8 typ);
// Types 67 to 78 and 112.
bool wielokanalowy(quint8 typ);

// The mode numbers a simple mode-number family offers, in list order.
struct ListaTrybow {
    QVector<int> numery;
    // Read back by the entry whose text is the byte, not by position; a byte
    // without an entry then leaves the first entry selected.
    bool wedlugTekstu = false;
    // The entries go through the translation system.
    bool tlumaczona = false;
};
// Empty for types outside the simple family (type 16 included: see the RAV
// functions below).
ListaTrybow listaTrybow(quint8 typ);
// List position a byte selects on a freshly built list, -1 for a byte the
// list has no entry for (0 among them, which selects no mode).
int pozycjaTrybu(const ListaTrybow& lista, quint8 bajt);
// The byte the entry at `pozycja` stands for, 0 for no selection.
quint8 bajtTrybu(const ListaTrybow& lista, int pozycja);
// The text of the entry at `pozycja`, translated where the list is.
QString tekstWpisu(const ListaTrybow& lista, int pozycja);

// RAV-7001: 20 modes when factory-number byte 1 is 0x99, else 9.
int liczbaTrybowRav(quint8 numerFabryczny1);
// The text of mode k (1-based), translated in the element window's context.
QString tekstTrybuRav(int k);
// Frequency text of radio channel 0 to 9, empty outside.
QString czestotliwoscRav(int kanal);
// Radio channels the mode at list position p uses; none for a position
// outside the list.
QVector<int> kanalyRav(int pozycja, int liczbaTrybow);

// Editors per kind of a multi-channel module: channels 0 to count-1 are used.
struct UzycieKanalow {
    int wejscia = 0;
    int wejsciaHV = 0;
    int wyjscia = 0;
};
UzycieKanalow uzycieKanalow(quint8 typ);

// A duration as the element keeps it: whole seconds up to 126 s, tens of
// seconds (bit 7 set) from 127 s on, so 127 s is stored as 120 s.
quint8 kodCzasu(int minuty, int sekundy);
void dekodujCzas(quint8 kod, int* minuty, int* sekundy);
// What an editor's minute and second boxes show for a time byte: the time it
// stands for, also where it lies beyond what the boxes offer (59 s, 1 min
// 59 s, over 20 min), which the boxes then take as it is.
void czasNaStronie(quint8 kod, int* minuty, int* sekundy);

// Two lower-case hex digits.
QString bajtHex(quint8 b);
// Nine groups "xx " (27 characters), with "cc " in front when asked.
QString tekstKanalu(const quint8* rekord, int kanal, bool zPrefiksem);

// What the controls of one channel editor hold. Combo positions are -1 when
// nothing is selected. A read value that a list has no entry for gets an
// entry of its own at the list's end (an HV input's alarm code: 2).
struct Kanal {
    int trybWej = 0;   // 0 "Nieaktywne", 1 "Kontrolne", 2 "Alarmowe"
    bool ncWej = false;
    int trybWejHV = 0; // 0 "Nieaktywne", 1 "Kontrolne"
    bool ncWejHV = false;
    int trybWyj = 0;   // 0 "Wyjście nieaktywne", 1..4 output modes 0..3
    int czasMin[3] = {0, 0, 0};
    int czasSek[3] = {0, 0, 0};
    int liczbaCykli = 0;
    int stanBezpieczny = 0; // 0 "Bez zmiany", 1 "Niewysterowany", 2 "Wysterowany"
    bool kontrolaCiaglosci = false;
};
bool operator==(const Kanal& a, const Kanal& b);
inline bool operator!=(const Kanal& a, const Kanal& b) { return !(a == b); }

// The editors of channel `kanal` as the page sets them from the 72 bytes,
// for the parts that the type uses (the other parts keep their start values).
Kanal dekodujKanal(quint8 typ, const quint8* tryb, int kanal);
// The channel record the page writes: the neutral record with the parts that
// the type uses on this channel filled from the editors.
void kodujKanal(quint8 typ, int kanal, const Kanal& k, quint8* rekord);

// The channel record the page writes when the read record `odczytany` set
// the editors to `odczyt` and they now hold `teraz`: the read record with
// only the parts and fields that changed written from the editors, so that
// nothing the user left alone changes, not even bits and bytes the page
// does not show. A changed output mode rewrites the whole output part.
void scalKanal(quint8 typ, int kanal, const Kanal& odczyt, const Kanal& teraz, const quint8* odczytany,
               quint8* rekord);

// Output fields that an output mode (list position 1 to 4) uses.
struct PolaWyjscia {
    bool czas1 = false;
    bool czas2 = false;
    bool czas3 = false;
    bool cykle = false;
    bool stanBezpieczny = false;
    bool kontrola = false;
};
PolaWyjscia polaWyjscia(int trybWyj);

// Multi-sensor detectors. The heat sensor of family A is its class combo.
struct Czujka {
    bool ir = false;
    bool uv = false;
    bool ciepla = false;
    bool co = false;
    // Family A: " - ", "A1R", "A2R", "BR ", "A2S", "BS "; 6 for a class
    // without a name, shown as an entry of its own.
    int klasaCiepla = 0;
    // " - ", " 1 ", " 2 ", " 3 " (on family B an entry of its own).
    int interakcja = 0;
    int czulosc = 0;
};
bool operator==(const Czujka& a, const Czujka& b);
// The controls as the byte sets them, before the page's one-sensor rule.
Czujka dekodujCzujke(Strona s, quint8 b);
quint8 kodujCzujke(Strona s, const Czujka& c);
// How many of the sensors that the page offers are on.
int wlaczoneSensory(Strona s, const Czujka& c);

// VOM-7001.
struct Modul64 {
    bool kontrolaLinii = false;
    int kontrolaWe1 = 0; // "NIE", "TAK-40s", "TAK-70s", "TAK-130s"
    int kontrolaWe2 = 0; // "NIE", "TAK"
    bool nc1 = false;
    bool nc2 = false;
    int przekaznik = 0;  // "Tp, 0s.", "Tp,30s.", "Tp,60s.", "Tp,90s."
};
bool operator==(const Modul64& a, const Modul64& b);
Modul64 dekodujModul64(quint8 b);
quint8 kodujModul64(const Modul64& m);

// Sounders.
// `sekwencja` is the pattern of type 80 (3: no pattern, an entry of its
// own); `glosnosc` 3 is the volume without a name, an entry of its own.
struct Sygnalizator {
    int sekwencja = 0;
    int glosnosc = 0;
    bool bateria = false;
    bool zewnetrzne = false;
};
bool operator==(const Sygnalizator& a, const Sygnalizator& b);
Sygnalizator dekodujSygnalizator(Strona s, quint8 b);
quint8 kodujSygnalizator(Strona s, const Sygnalizator& z);

// What the controls of a mode page hold, whatever its family.
struct Kontrolki {
    int pozycja = -1; // the mode list of the mode-number and RAV pages
    Czujka czujka;
    Sygnalizator sygnalizator;
    Modul64 modul64;
    quint8 nc66 = 0; // bit i: input i+1 set to NC
    Kanal kanaly[liczbaKanalow];
};
// Byte 0 of a one-byte family from its controls.
quint8 kodujBajt(Strona s, quint8 typ, const Kontrolki& k);
// Bits of byte 0 whose controls differ between `a` and `b`.
quint8 maskaZmian(Strona s, const Kontrolki& a, const Kontrolki& b);
// The read byte with the bits the user changed taken from `nowy`.
inline quint8 scalBajt(quint8 odczytany, quint8 nowy, quint8 maska)
{
    return quint8((odczytany & ~maska) | (nowy & maska));
}

} // namespace TrybPracy

#endif
