#ifndef ELEMENTLINII_H
#define ELEMENTLINII_H

#include <QString>
#include <QtGlobal>

#include <type_traits>

// One element of the detection line as the tester reports it: a 114-byte
// record whose byte positions the decoders and windows rely on. It is copied
// byte for byte, so it stays a plain record without virtual functions.
//
//   0..5    factory number (byte 0 type code, byte 2 production code)
//   6..77   72 operating-mode bytes
//   78, 79  status bytes 1 and 2
//   80..87  extended state (multi-channel modules; 84 the output bits)
//   88..93  input/output state (single-channel modules, types 64 to 66)
//   94..101 one byte per output, 102..109 one byte per input
//   110 nrOdg, 111 short number, 112 new-data flag, 113 subtype
//
// Positions outside an accessor's range never reach past the record: reads
// give 0 (or the byte the accessor documents) and writes are dropped.
class ElementLinii
{
public:
    static constexpr int rozmiar = 114;
    static constexpr int dlugoscNumeru = 6;
    static constexpr int dlugoscTrybu = 72;

    ElementLinii() = default;

    // Factory-number byte pos; 6 and above read the type code (byte 0).
    quint8 numerFabryczny(int pos) const;
    void ustawNumerFabryczny(int pos, quint8 v);
    const quint8* daneNumeru() const { return m_bajty; }
    // 1 when all six number bytes equal the six given, else 0.
    int porownajNumer(const quint8* inny) const;

    // The number as the user reads and types it, see parsujNumerFabryczny.
    QString numerFabrycznyTekst() const;
    // Stores the number only when the text holds exactly six groups; returns
    // the number of groups.
    int ustawNumerFabrycznyTekst(const QString& tekst);
    // 1 when the text parses into six groups equal to the number, else 0.
    int porownajNumerTekst(const QString& tekst) const;

    quint8* daneTrybu() { return m_bajty + trybOd; }
    const quint8* daneTrybu() const { return m_bajty + trybOd; }
    // Mode byte pos; 72 and above read mode byte 0.
    quint8 bajtTrybu(int pos) const;
    void ustawBajtTrybu(int pos, quint8 v);

    // Everything from status byte 1 on: status, extended, input/output
    // state, outputs, inputs and the bookkeeping bytes.
    quint8* daneStanu() { return m_bajty + stanOd; }
    const quint8* daneStanu() const { return m_bajty + stanOd; }

    quint8 stan1() const { return m_bajty[78]; }
    // Status byte 1: bit 7 acoustic signalling, bit 5 alarm. A sounder that
    // reports either may be sounding.
    static bool sygnalizuje(quint8 stan1) { return (stan1 & 0xA0) != 0; }
    bool mozeSygnalizowac() const { return sygnalizuje(stan1()); }
    void ustawStan1(quint8 v) { m_bajty[78] = v; }
    quint8 stan2() const { return m_bajty[79]; }
    void ustawStan2(quint8 v) { m_bajty[79] = v; }

    quint8 stanRozszerzony0() const { return m_bajty[80]; }
    quint8 stanRozszerzony1() const { return m_bajty[81]; }
    quint8 stanRozszerzony2() const { return m_bajty[82]; }
    quint8 stanRozszerzony3() const { return m_bajty[83]; }
    quint8 stanRozszerzony4() const { return m_bajty[84]; }
    quint8 stanRozszerzony5() const { return m_bajty[85]; }
    quint8 stanRozszerzony6() const { return m_bajty[86]; }
    void ustawStanRozszerzony0(quint8 v) { m_bajty[80] = v; }
    void ustawStanRozszerzony1(quint8 v) { m_bajty[81] = v; }
    void ustawStanRozszerzony2(quint8 v) { m_bajty[82] = v; }
    void ustawStanRozszerzony3(quint8 v) { m_bajty[83] = v; }
    void ustawStanRozszerzony4(quint8 v) { m_bajty[84] = v; }
    void ustawStanRozszerzony5(quint8 v) { m_bajty[85] = v; }
    void ustawStanRozszerzony6(quint8 v) { m_bajty[86] = v; }
    void ustawStanRozszerzony7(quint8 v) { m_bajty[87] = v; }

    quint8 stanWeWy0() const { return m_bajty[88]; }
    quint8 stanWeWy1() const { return m_bajty[89]; }
    quint8 stanWeWy2() const { return m_bajty[90]; }
    quint8 stanWeWy3() const { return m_bajty[91]; }
    quint8 stanWeWy4() const { return m_bajty[92]; }
    quint8 stanWeWy5() const { return m_bajty[93]; }
    void ustawStanWeWy0(quint8 v) { m_bajty[88] = v; }
    void ustawStanWeWy1(quint8 v) { m_bajty[89] = v; }
    void ustawStanWeWy2(quint8 v) { m_bajty[90] = v; }
    void ustawStanWeWy3(quint8 v) { m_bajty[91] = v; }
    void ustawStanWeWy4(quint8 v) { m_bajty[92] = v; }
    void ustawStanWeWy5(quint8 v) { m_bajty[93] = v; }

    void ustawWyjscie0(quint8 v) { m_bajty[94] = v; }
    void ustawWyjscie1(quint8 v) { m_bajty[95] = v; }
    void ustawWyjscie2(quint8 v) { m_bajty[96] = v; }
    void ustawWyjscie3(quint8 v) { m_bajty[97] = v; }
    void ustawWyjscie4(quint8 v) { m_bajty[98] = v; }
    void ustawWyjscie5(quint8 v) { m_bajty[99] = v; }
    void ustawWyjscie6(quint8 v) { m_bajty[100] = v; }
    void ustawWyjscie7(quint8 v) { m_bajty[101] = v; }
    // Bit i set when output i is not 0.
    quint8 maskaWyjsc() const;

    void ustawWejscie0(quint8 v) { m_bajty[102] = v; }
    void ustawWejscie1(quint8 v) { m_bajty[103] = v; }
    void ustawWejscie2(quint8 v) { m_bajty[104] = v; }
    void ustawWejscie3(quint8 v) { m_bajty[105] = v; }
    void ustawWejscie4(quint8 v) { m_bajty[106] = v; }
    void ustawWejscie5(quint8 v) { m_bajty[107] = v; }
    void ustawWejscie6(quint8 v) { m_bajty[108] = v; }
    void ustawWejscie7(quint8 v) { m_bajty[109] = v; }

    quint8 nrOdg() const { return m_bajty[110]; }
    void ustawNrOdg(quint8 v) { m_bajty[110] = v; }
    quint8 numerKrotki() const { return m_bajty[111]; }
    void ustawNumerKrotki(quint8 v) { m_bajty[111] = v; }
    // Read-and-clear: one window takes each change.
    quint8 noweDane();
    void ustawNoweDane(quint8 v) { m_bajty[112] = v; }
    quint8 podtyp() const { return m_bajty[113]; }
    void ustawPodtyp(quint8 v) { m_bajty[113] = v; }

    // Fault, service and halotron as the element's type reads its status
    // byte 2 (typyelementow.cpp holds the table).
    bool czyUszkodzenie() const;
    bool czySerwis() const;
    bool czyHalotron() const;

private:
    static constexpr int trybOd = 6;
    static constexpr int stanOd = 78;

    quint8 m_bajty[rozmiar] = {};
};

static_assert(sizeof(ElementLinii) == ElementLinii::rozmiar, "the record is copied byte for byte");
static_assert(std::is_trivially_copyable<ElementLinii>::value, "the record is copied byte for byte");

// The tester's table of line elements.
class LiniaDozorowa
{
public:
    static constexpr int pojemnosc = 250;
    // ostatniNumer of a read that has received every record.
    static constexpr int odczytKompletny = 250;

    LiniaDozorowa() = default;

    // Element i, 0 <= i <= 249; null outside.
    ElementLinii* element(int i);
    const ElementLinii* element(int i) const;
    // The first listed element with this factory number, or null.
    const ElementLinii* znajdz(const quint8* numer) const;

    quint8 liczbaElementow() const { return m_liczbaElementow; }
    void ustawLiczbeElementow(quint8 v) { m_liczbaElementow = v; }
    quint8 ostatniNumer() const { return m_ostatniNumer; }
    void ustawOstatniNumer(quint8 v) { m_ostatniNumer = v; }
    quint8 zmienionaLista() const { return m_zmienionaLista; }
    void ustawZmienionaLista(quint8 v) { m_zmienionaLista = v; }
    // Read-and-clear.
    quint8 zmienionyStan();
    void ustawZmienionyStan(quint8 v) { m_zmienionyStan = v; }
    // 1-based position of the radio-table entry received last; 0 when none is pending.
    quint32 odebranyNumer() const { return m_odebranyNumer; }
    void ustawOdebranyNumer(quint32 v) { m_odebranyNumer = v; }
    // The concentrator's command that entry answers: a write of the slot
    // (B6) or a read (B7). Two windows ask the same slots; each takes only
    // the answers to its own commands.
    static constexpr quint8 zapisSlotu = 0xB6;
    static constexpr quint8 odczytSlotu = 0xB7;
    quint8 odebranyRozkaz() const { return m_odebranyRozkaz; }
    void ustawOdebranyRozkaz(quint8 v) { m_odebranyRozkaz = v; }

private:
    ElementLinii m_element[pojemnosc];
    quint8 m_liczbaElementow = 0;
    quint8 m_ostatniNumer = 0;
    quint8 m_zmienionaLista = 0;
    quint8 m_zmienionyStan = 0;
    quint32 m_odebranyNumer = 0;
    quint8 m_odebranyRozkaz = 0;
};

// Parses a factory-number text into `wynik` (six bytes) and returns the
// number of groups, 0 for a text that is no factory number.
//
// Groups are one or two characters from '0' to 'z' separated by spaces. The
// third group, when it has two characters and a space follows it, is the
// production code in its letter-and-digit form (see numerFabrycznyTekst);
// every other group, and a third group that ends the text, is hexadecimal.
// Only the first six groups are stored; further groups are counted.
int parsujNumerFabryczny(const QString& tekst, quint8* wynik);

// The factory-number text with its production-code group replaced by the
// code's value in two lower-case hex digits, ready for a command. A text whose
// third group is not a two-character production code comes back unchanged, so
// that the command's hex parse refuses it rather than addressing another element.
QString normalizujNumerFabryczny(QString tekst);

// The factory number of `element` as text, for the lists and tables.
QString numerFabrycznyTekst(const ElementLinii* element);

// What a typed factory number is worth as the address of an element command.
// parsujNumerFabryczny reads leniently (a letter outside the hex digits reads
// as 0, any two characters of the third group as a production code), which
// suits finding what the user means among the line's elements; a number that
// goes out in a command must name one element and nothing else.
enum class OcenaNumeru {
    Poprawny,
    NieNumer,         // not six groups of one or two characters (an empty text too)
    ZnakSpozaHeksu,   // a group other than the production code holds a non-hex character
    ZlyKodProdukcji,  // the third group is not a digit or letter followed by Y or A to D
    Zerowy,           // all six bytes 0: how an empty slot reads, no element
    NieznanyTyp       // the first group names no element type the program knows
};

// The verdict on `tekst`. The six bytes as read go to `numer` (when given)
// for Poprawny, Zerowy and NieznanyTyp; it is left alone otherwise.
OcenaNumeru ocenNumerFabryczny(const QString& tekst, quint8* numer = nullptr);

#endif
