/*
 * Translates between the operating-mode bytes of an element and the values its editing page shows.
 * The type code selects a family and a page, and the page decides how a byte is split into fields.
 * Single-byte types are encoded through kodujBajt, while multi-channel types use nine-byte records
 * with dekodujKanal and kodujKanal. Decoding can drop codes that a page cannot show, so scalKanal
 * and maskaZmian compare the values as read with the present ones to find what really changed. No
 * state is kept here between calls.
 */
#include "element/trybpracy.h"

#include <QCoreApplication>

#include <cstring>

namespace TrybPracy {

// In each of the first three bytes bit 7 marks the input, HV input or output as inactive.
// kodujKanal starts from this record, so parts a module does not have stay inactive.
const quint8 rekordNeutralny[dlugoscKanalu] = {0x80, 0x80, 0x80, 0, 0, 0, 0, 0, 0};

namespace {

// The mode lists that the window translates carry these texts into the
// translation files; the window looks them up in its own context.
const char* const tekstyNumerow[] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "1"), QT_TRANSLATE_NOOP("WidgetTestyElementu", "2"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "3"), QT_TRANSLATE_NOOP("WidgetTestyElementu", "4"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "5"), QT_TRANSLATE_NOOP("WidgetTestyElementu", "6"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "7"), QT_TRANSLATE_NOOP("WidgetTestyElementu", "8"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "9"),
};

// Entry k - 1 belongs to mode k: odd modes are normal work, even ones the test. kanalyRav relies
// on this pairing when it halves the position.
const char* const tekstyRav[20] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "1 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "2 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "3 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "4 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "5 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "6 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "7 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "8 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "9 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "10 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "11 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "12 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "13 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "14 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "15 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "16 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "17 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "18 - testowanie czujki [2s]"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "19 - normalna praca  "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "20 - testowanie czujki [2s]"),
};

const char* const czestotliwosci[10] = {
    "868.150 MHz", "869.850 MHz", "868.450 MHz", "869.525 MHz", "865.700 MHz",
    "866.700 MHz", "866.000 MHz", "867.000 MHz", "866.300 MHz", "867.300 MHz",
};

bool bit(quint8 b, int n) { return (b >> n) & 1; }

// One input byte from its editor; an editor without a selection writes an
// inactive input.
quint8 bajtWejscia(int tryb, bool nc)
{
    // Mode 1 gives 0x00, mode 2 gives 0x40 and anything else 0x80; the NC flag adds 0x20. Mode 2
    // with NC is thus 0x60. With bit 7 set, dekodujKanal does not look at the other bits.
    quint8 b = 0x80;
    if (tryb == 1)
        b = 0x00;
    else if (tryb == 2)
        b = 0x40;
    if (nc)
        b |= 0x20;
    return b;
}

} // namespace

Rodzina rodzina(quint8 typ)
{
    switch (typ) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 16: case 19: case 22: case 33: case 34: case 35: case 37: case 38: case 57:
        return Rodzina::NumerTrybu;
    case 12: case 44: case 60:
        return Rodzina::CzujkaA;
    case 17: case 18: case 20: case 23: case 24: case 39: case 55: case 56:
        return Rodzina::CzujkaB;
    case 64:
        return Rodzina::Modul64;
    case 66:
        return Rodzina::Modul66;
    case 80:
        return Rodzina::Sygnalizator80;
    case 81: case 82: case 85: case 86:
        return Rodzina::Sygnalizator81;
    case 83: case 84: case 87: case 88:
        return Rodzina::Sygnalizator83;
    default:
        return wielokanalowy(typ) ? Rodzina::Kanaly : Rodzina::Brak;
    }
}

// Refines rodzina into the page to show. The exceptions come first because they override or split
// a family: type 16 is of the NumerTrybu family but has its own page, and the CzujkaB family
// spreads over the pages CzujkaB, CzujkaC and CzujkaD. Type 0 means a disabled page, while an
// unknown type ends on the empty one.
Strona strona(quint8 typ)
{
    if (typ == 0)
        return Strona::Wylaczona;
    switch (typ) {
    case 16:
        return Strona::Rav;
    case 12: case 44: case 60:
        return Strona::CzujkaA;
    case 17: case 18: case 23: case 39: case 55:
        return Strona::CzujkaB;
    case 20:
        return Strona::CzujkaC;
    case 24: case 56:
        return Strona::CzujkaD;
    case 48: case 49: case 54: case 65: case 96: case 97: case 102:
        return Strona::NieDotyczy;
    default:
        break;
    }
    switch (rodzina(typ)) {
    case Rodzina::NumerTrybu: return Strona::NumerTrybu;
    case Rodzina::Modul64: return Strona::Modul64;
    case Rodzina::Modul66: return Strona::Modul66;
    case Rodzina::Sygnalizator80: return Strona::Sygnalizator80;
    case Rodzina::Sygnalizator81: return Strona::Sygnalizator81;
    case Rodzina::Sygnalizator83: return Strona::Sygnalizator83;
    case Rodzina::Kanaly: return Strona::Kanaly;
    default: return Strona::Pusta;
    }
}

bool jednobajtowy(quint8 typ)
{
    const Rodzina r = rodzina(typ);
    return r != Rodzina::Brak && r != Rodzina::Kanaly;
}

bool wielokanalowy(quint8 typ)
{
    return (typ >= 67 && typ <= 78) || typ == 112;
}

// The lists have gaps, so a position is not the mode number less one: for type 8 position 3 is
// mode 5. Type 16 gets an empty list although its family is NumerTrybu, because its page counts
// modes by itself.
ListaTrybow listaTrybow(quint8 typ)
{
    ListaTrybow l;
    switch (typ) {
    case 1: case 2: case 6: case 7: case 9: case 22: case 33: case 34: case 38: case 57:
        l.numery = {1, 2, 3};
        break;
    case 3: case 19: case 35: case 37:
        l.numery = {1, 2, 3, 5, 6, 7, 8, 9};
        l.wedlugTekstu = true;
        l.tlumaczona = true;
        break;
    case 4:
        l.numery = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        break;
    case 5:
        l.numery = {1, 2, 3, 4, 5, 6};
        l.wedlugTekstu = true;
        l.tlumaczona = true;
        break;
    case 8:
        l.numery = {1, 2, 3, 5, 6};
        l.wedlugTekstu = true;
        break;
    default:
        break;
    }
    return l;
}

int pozycjaTrybu(const ListaTrybow& lista, quint8 bajt)
{
    // A byte that the list does not hold gives -1, which bajtTrybu turns into 0, not back into the
    // byte that was read.
    return lista.numery.indexOf(bajt);
}

quint8 bajtTrybu(const ListaTrybow& lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= lista.numery.size())
        return 0;
    return quint8(lista.numery.at(pozycja));
}

int liczbaTrybowRav(quint8 numerFabryczny1)
{
    return numerFabryczny1 == 0x99 ? 20 : 9;
}

QString tekstTrybuRav(int k)
{
    if (k < 1 || k > 20)
        return QString();
    return QCoreApplication::translate("WidgetTestyElementu", tekstyRav[k - 1]);
}

QString tekstWpisu(const ListaTrybow& lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= lista.numery.size())
        return QString();
    const int n = lista.numery.at(pozycja);
    if (lista.tlumaczona && n >= 1 && n <= 9)
        return QCoreApplication::translate("WidgetTestyElementu", tekstyNumerow[n - 1]);
    return QString::number(n);
}

QString czestotliwoscRav(int kanal)
{
    if (kanal < 0 || kanal > 9)
        return QString();
    return QString::fromLatin1(czestotliwosci[kanal]);
}

// With 20 modes, a normal and a test mode share one channel: position 6 gives 6 / 2 = 3. With
// fewer modes, each pair of positions covers two channels: position 6 gives 6 and 7, and the last
// position, 8, gives 8 and 9, the end of the frequency table.
QVector<int> kanalyRav(int pozycja, int liczbaTrybow)
{
    if (pozycja < 0 || pozycja >= liczbaTrybow)
        return {};
    if (liczbaTrybow == 20)
        return {pozycja / 2};
    const int j = pozycja / 2;
    return {2 * j, 2 * j + 1};
}

// For each type listed, the largest of the three counts equals StanKanalow::kanalyTypu, so the two
// tables must change together. A type outside the list has no parts, which makes dekodujKanal
// return defaults and kodujKanal the neutral record.
UzycieKanalow uzycieKanalow(quint8 typ)
{
    switch (typ) {
    case 67: return {4, 0, 0};
    case 68: return {0, 0, 4};
    case 69: case 77: return {2, 0, 2};
    case 70: return {4, 0, 4};
    case 71: return {0, 2, 2};
    case 72: return {0, 4, 0};
    case 73: return {8, 0, 0};
    case 74: return {0, 0, 8};
    case 75: case 76: return {2, 0, 1};
    case 78: case 112: return {2, 2, 2};
    default: return {};
    }
}

// Up to 126 s the byte holds seconds; above that bit 7 is set and the rest holds tens of seconds,
// rounded down. For example, 2 min 5 s is 125 = 0x7D, while 2 min 15 s is 135, stored as 0x80 + 13
// = 0x8D and read back as 2 min 10 s.
quint8 kodCzasu(int minuty, int sekundy)
{
    const unsigned t = unsigned(minuty * 60 + sekundy);
    if (t <= 126)
        return quint8(t);
    // 127 tens of seconds is all that fits beside the flag bit; the editors
    // stop at 1250 s, so this only guards against a caller outside them.
    return quint8(0x80 + qMin(t / 10, 127u));
}

void dekodujCzas(quint8 kod, int* minuty, int* sekundy)
{
    if (!(kod & 0x80)) {
        *minuty = kod / 60;
        *sekundy = kod % 60;
        return;
    }
    // Six tens make a minute: 0x8D holds 13 tens, so 13 / 6 = 2 minutes and the remaining one is
    // 10 seconds.
    const int dziesiatki = kod & 0x7F;
    *minuty = dziesiatki / 6;
    *sekundy = (dziesiatki % 6) * 10;
}

void czasNaStronie(quint8 kod, int* minuty, int* sekundy)
{
    dekodujCzas(kod, minuty, sekundy);
}

QString bajtHex(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
}

// Each byte is followed by a space, the last one included, whereas the groups in
// StanKanalow::tekstTrybow have the space in front. The optional prefix is the channel number in
// the same two-digit hex form.
QString tekstKanalu(const quint8* rekord, int kanal, bool zPrefiksem)
{
    QString t;
    if (zPrefiksem)
        t = bajtHex(quint8(kanal)) + QLatin1Char(' ');
    for (int i = 0; i < dlugoscKanalu; ++i)
        t += bajtHex(rekord[i]) + QLatin1Char(' ');
    return t;
}

bool operator==(const Kanal& a, const Kanal& b)
{
    for (int i = 0; i < 3; ++i) {
        if (a.czasMin[i] != b.czasMin[i] || a.czasSek[i] != b.czasSek[i])
            return false;
    }
    return a.trybWej == b.trybWej && a.ncWej == b.ncWej && a.trybWejHV == b.trybWejHV
        && a.ncWejHV == b.ncWejHV && a.trybWyj == b.trybWyj && a.liczbaCykli == b.liczbaCykli
        && a.stanBezpieczny == b.stanBezpieczny && a.kontrolaCiaglosci == b.kontrolaCiaglosci;
}

// Decides which output fields mean anything in a mode. Modes 1 to 4 have two times and the
// continuity check; the safe state belongs to mode 1, the third time to modes 3 and 4, and the
// cycle count to mode 4. Mode 0, an inactive output, has none of them.
PolaWyjscia polaWyjscia(int trybWyj)
{
    PolaWyjscia p;
    if (trybWyj < 1 || trybWyj > 4)
        return p;
    p.czas1 = true;
    p.czas2 = true;
    p.kontrola = true;
    p.stanBezpieczny = trybWyj == 1;
    p.czas3 = trybWyj >= 3;
    p.cykle = trybWyj == 4;
    return p;
}

// Reads one channel out of the whole mode buffer, which must reach to the end of that channel's
// record: channel 2 takes bytes 18 to 26. Parts that are inactive, or that the type lacks at this
// channel index, keep the defaults of Kanal.
Kanal dekodujKanal(quint8 typ, const quint8* tryb, int kanal)
{
    Kanal k;
    if (!tryb || kanal < 0 || kanal >= liczbaKanalow)
        return k;
    const UzycieKanalow u = uzycieKanalow(typ);
    const quint8* r = tryb + dlugoscKanalu * kanal;
    if (kanal < u.wejscia && !(r[0] & 0x80)) {
        k.trybWej = bit(r[0], 6) ? 2 : 1;
        k.ncWej = bit(r[0], 5);
    }
    if (kanal < u.wejsciaHV && !(r[1] & 0x80)) {
        // The HV list has no "Alarmowe" of its own: the alarm code gets it as
        // a third entry, so that it is shown and written back as read.
        k.trybWejHV = bit(r[1], 6) ? 2 : 1;
        k.ncWejHV = bit(r[1], 5);
    }
    if (kanal < u.wyjscia && !(r[2] & 0x80)) {
        const quint8 b = r[2];
        // Bits 5 and 6 hold the mode less one, since 0 is kept for an inactive output. For 0x34
        // the field is 1, so the mode is 2, and bit 4 turns the continuity check on; bits 2 and 3
        // are passed over because only mode 1 shows a safe state.
        k.trybWyj = ((b >> 5) & 3) + 1;
        const PolaWyjscia p = polaWyjscia(k.trybWyj);
        const bool czasy[3] = {p.czas1, p.czas2, p.czas3};
        for (int f = 0; f < 3; ++f) {
            if (czasy[f])
                czasNaStronie(r[5 + f], &k.czasMin[f], &k.czasSek[f]);
        }
        if (p.cykle)
            k.liczbaCykli = r[8];
        if (p.stanBezpieczny) {
            // Codes 1 and 3 become choices 1 and 2; codes 0 and 2 both show as choice 0. Encoding
            // choice 0 writes code 0, so a code 2 survives only through scalKanal.
            const int s = (b >> 2) & 3;
            k.stanBezpieczny = s == 1 ? 1 : (s == 3 ? 2 : 0);
        }
        k.kontrolaCiaglosci = bit(b, 4);
    }
    return k;
}

// Builds a full record from the page values alone; bits the page does not show come out as zero.
// To keep what the module had in such bits, use scalKanal, which takes from this record only the
// changed parts.
void kodujKanal(quint8 typ, int kanal, const Kanal& k, quint8* rekord)
{
    std::memcpy(rekord, rekordNeutralny, dlugoscKanalu);
    const UzycieKanalow u = uzycieKanalow(typ);
    if (kanal < 0)
        return;
    if (kanal < u.wejscia)
        rekord[0] = bajtWejscia(k.trybWej, k.ncWej);
    if (kanal < u.wejsciaHV)
        rekord[1] = bajtWejscia(k.trybWejHV, k.ncWejHV);
    if (kanal < u.wyjscia) {
        quint8 b = k.trybWyj == 0 ? 0x80 : 0x00;
        if (k.trybWyj >= 1 && k.trybWyj <= 4)
            b |= quint8((k.trybWyj - 1) << 5);
        if (k.kontrolaCiaglosci)
            b |= 0x10;
        if (k.stanBezpieczny == 1)
            b |= 0x04;
        else if (k.stanBezpieczny == 2)
            b |= 0x0C;
        rekord[2] = b;
        rekord[3] = 0;
        rekord[4] = 0;
        for (int f = 0; f < 3; ++f)
            rekord[5 + f] = kodCzasu(k.czasMin[f], k.czasSek[f]);
        rekord[8] = quint8(k.liczbaCykli & 0xFF);
    }
}

// Starts from the bytes as read and replaces just the fields in which odczyt and teraz differ.
// This matters because decoding and encoding do not always give the same byte: a time of 0x87 is
// shown as 1 min 10 s, which kodCzasu would write as 0x46. While the field is untouched, 0x87
// stays.
void scalKanal(quint8 typ, int kanal, const Kanal& odczyt, const Kanal& teraz, const quint8* odczytany,
               quint8* rekord)
{
    quint8 nowy[dlugoscKanalu];
    kodujKanal(typ, kanal, teraz, nowy);
    std::memcpy(rekord, odczytany, dlugoscKanalu);
    if (kanal < 0)
        return;
    const UzycieKanalow u = uzycieKanalow(typ);
    if (kanal < u.wejscia && (odczyt.trybWej != teraz.trybWej || odczyt.ncWej != teraz.ncWej))
        rekord[0] = nowy[0];
    if (kanal < u.wejsciaHV && (odczyt.trybWejHV != teraz.trybWejHV || odczyt.ncWejHV != teraz.ncWejHV))
        rekord[1] = nowy[1];
    // Input bytes are already merged at this point, so a channel without an output keeps bytes 2
    // to 8 exactly as read.
    if (kanal >= u.wyjscia)
        return;
    if (odczyt.trybWyj != teraz.trybWyj) {
        // A new mode starts the output from nothing (the page cleared its
        // fields), as the page shows it.
        std::memcpy(rekord + 2, nowy + 2, dlugoscKanalu - 2);
        return;
    }
    quint8 maska = 0;
    if (odczyt.kontrolaCiaglosci != teraz.kontrolaCiaglosci)
        maska |= 0x10;
    if (odczyt.stanBezpieczny != teraz.stanBezpieczny)
        maska |= 0x0C;
    // The mode, the continuity check and the safe state share this byte, so only the bits of
    // changed fields are put in the mask.
    rekord[2] = scalBajt(rekord[2], nowy[2], maska);
    for (int f = 0; f < 3; ++f) {
        if (odczyt.czasMin[f] != teraz.czasMin[f] || odczyt.czasSek[f] != teraz.czasSek[f])
            rekord[5 + f] = nowy[5 + f];
    }
    if (odczyt.liczbaCykli != teraz.liczbaCykli)
        rekord[8] = nowy[8];
}

bool operator==(const Czujka& a, const Czujka& b)
{
    return a.ir == b.ir && a.uv == b.uv && a.ciepla == b.ciepla && a.co == b.co
        && a.klasaCiepla == b.klasaCiepla && a.interakcja == b.interakcja && a.czulosc == b.czulosc;
}

// Bits 0, 1, 6 and 7 mean the same on the four detector pages; the middle ones depend on the page.
// CzujkaA has a heat class in bits 2 to 4 and a one-bit sensitivity in bit 5. The others have
// sensitivity in bits 4 and 5, leaving bit 2 for heat and bit 3 for co where the page has them.
Czujka dekodujCzujke(Strona s, quint8 b)
{
    Czujka c;
    c.uv = bit(b, 0);
    c.ir = bit(b, 1);
    c.interakcja = b >> 6;
    if (s == Strona::CzujkaA) {
        // Classes 6 and 7 have no name: either is the list's own last entry.
        c.klasaCiepla = qMin((b >> 2) & 7, 6);
        c.czulosc = bit(b, 5);
        return c;
    }
    if (s == Strona::CzujkaC || s == Strona::CzujkaD)
        c.ciepla = bit(b, 2);
    if (s == Strona::CzujkaC)
        c.co = bit(b, 3);
    c.czulosc = (b >> 4) & 3;
    return c;
}

// Values outside the accepted ranges leave their bits at zero. On CzujkaA the heat class 6, which
// stands for the codes 6 and 7, is written as 0, and an interaction of 3 is written on that page
// only. On CzujkaA, class 2 with uv and sensitivity 1 gives 0x08 + 0x01 + 0x20 = 0x29.
quint8 kodujCzujke(Strona s, const Czujka& c)
{
    quint8 b = 0;
    if (c.uv)
        b |= 0x01;
    if (c.ir)
        b |= 0x02;
    if (s == Strona::CzujkaA) {
        if (c.klasaCiepla >= 0 && c.klasaCiepla <= 5)
            b |= quint8(c.klasaCiepla << 2);
        if (c.interakcja >= 1 && c.interakcja <= 3)
            b |= quint8(c.interakcja << 6);
        if (c.czulosc == 1)
            b |= 0x20;
        return b;
    }
    if (c.ciepla && (s == Strona::CzujkaC || s == Strona::CzujkaD))
        b |= 0x04;
    if (c.co && s == Strona::CzujkaC)
        b |= 0x08;
    if (c.interakcja == 1 || c.interakcja == 2)
        b |= quint8(c.interakcja << 6);
    if (c.czulosc >= 1 && c.czulosc <= 3)
        b |= quint8(c.czulosc << 4);
    return b;
}

// Counts only sensors the page really has, so a stale ciepla or co flag on another page does not
// add to the number. On CzujkaA any heat class other than 0 counts as one sensor.
int wlaczoneSensory(Strona s, const Czujka& c)
{
    int n = int(c.ir) + int(c.uv);
    if (s == Strona::CzujkaA)
        n += c.klasaCiepla != 0 ? 1 : 0;
    if (s == Strona::CzujkaC || s == Strona::CzujkaD)
        n += int(c.ciepla);
    if (s == Strona::CzujkaC)
        n += int(c.co);
    return n;
}

bool operator==(const Modul64& a, const Modul64& b)
{
    return a.kontrolaLinii == b.kontrolaLinii && a.kontrolaWe1 == b.kontrolaWe1
        && a.kontrolaWe2 == b.kontrolaWe2 && a.nc1 == b.nc1 && a.nc2 == b.nc2
        && a.przekaznik == b.przekaznik;
}

// The two input checks differ in width: input 1 has two bits with values 0 to 3, input 2 a single
// bit. For example, 0x46 gives check 2 for input 1, check 1 for input 2 and relay setting 2.
Modul64 dekodujModul64(quint8 b)
{
    Modul64 m;
    m.kontrolaLinii = bit(b, 7);
    m.kontrolaWe1 = b & 3;
    m.kontrolaWe2 = bit(b, 2);
    m.nc1 = bit(b, 3);
    m.nc2 = bit(b, 4);
    m.przekaznik = (b >> 5) & 3;
    return m;
}

quint8 kodujModul64(const Modul64& m)
{
    quint8 b = 0;
    if (m.kontrolaLinii)
        b |= 0x80;
    if (m.kontrolaWe1 >= 1 && m.kontrolaWe1 <= 3)
        b |= quint8(m.kontrolaWe1);
    if (m.kontrolaWe2 == 1)
        b |= 0x04;
    if (m.nc1)
        b |= 0x08;
    if (m.nc2)
        b |= 0x10;
    if (m.przekaznik >= 1 && m.przekaznik <= 3)
        b |= quint8(m.przekaznik << 5);
    return b;
}

bool operator==(const Sygnalizator& a, const Sygnalizator& b)
{
    return a.sekwencja == b.sekwencja && a.glosnosc == b.glosnosc && a.bateria == b.bateria
        && a.zewnetrzne == b.zewnetrzne;
}

Sygnalizator dekodujSygnalizator(Strona s, quint8 b)
{
    Sygnalizator z;
    z.zewnetrzne = bit(b, 7);
    if (s == Strona::Sygnalizator80) {
        // No pattern (0) is the list's own last entry.
        const int wzor = b & 3;
        // Shifts the patterns 1 to 3 to list positions 0 to 2 and puts 0 at position 3.
        // kodujSygnalizator undoes this: position 3 falls outside its range test and leaves the
        // bits at 0.
        z.sekwencja = wzor >= 1 ? wzor - 1 : 3;
        z.bateria = bit(b, 6);
        return z;
    }
    z.sekwencja = b & 0x0F;
    z.glosnosc = (b >> 4) & 3;
    if (s == Strona::Sygnalizator81)
        z.bateria = bit(b, 6);
    return z;
}

quint8 kodujSygnalizator(Strona s, const Sygnalizator& z)
{
    quint8 b = 0;
    if (z.zewnetrzne)
        b |= 0x80;
    if (z.bateria && s != Strona::Sygnalizator83)
        b |= 0x40;
    if (s == Strona::Sygnalizator80) {
        if (z.sekwencja >= 0 && z.sekwencja <= 2)
            b |= quint8(z.sekwencja + 1);
        return b;
    }
    // Volume 3 can be decoded from the two bits but is written as 0, so an untouched 3 is kept
    // only by merging with the mask from maskaZmian.
    if (z.glosnosc == 1 || z.glosnosc == 2)
        b |= quint8(z.glosnosc << 4);
    if (z.sekwencja >= 0 && z.sekwencja <= 15)
        b |= quint8(z.sekwencja);
    return b;
}

// Picks the encoder by page and reads only the part of Kontrolki that the page uses. The type
// matters for NumerTrybu alone, where it selects the mode list. Having no selection gives 0, as
// does a page without a mode byte.
quint8 kodujBajt(Strona s, quint8 typ, const Kontrolki& k)
{
    switch (s) {
    case Strona::NumerTrybu:
        return bajtTrybu(listaTrybow(typ), k.pozycja);
    case Strona::Rav:
        return k.pozycja >= 0 ? quint8(k.pozycja + 1) : 0;
    case Strona::CzujkaA:
    case Strona::CzujkaB:
    case Strona::CzujkaC:
    case Strona::CzujkaD:
        return kodujCzujke(s, k.czujka);
    case Strona::Sygnalizator80:
    case Strona::Sygnalizator81:
    case Strona::Sygnalizator83:
        return kodujSygnalizator(s, k.sygnalizator);
    case Strona::Modul64:
        return kodujModul64(k.modul64);
    case Strona::Modul66:
        return k.nc66;
    default:
        return 0;
    }
}

// Returns the bits of the mode byte that belong to fields differing between the two sets of
// controls. The masks repeat the bit layout of the encoders, so a field moved in kodujCzujke,
// kodujModul64 or kodujSygnalizator must move here as well. If only the relay setting of Modul64
// changed, the result is 0x60.
quint8 maskaZmian(Strona s, const Kontrolki& a, const Kontrolki& b)
{
    quint8 m = 0;
    auto pole = [&m](bool zmienione, quint8 bity) {
        if (zmienione)
            m |= bity;
    };
    switch (s) {
    case Strona::NumerTrybu:
    case Strona::Rav:
        // The whole byte is the mode number, so any change of position replaces all of it.
        pole(a.pozycja != b.pozycja, 0xFF);
        break;
    case Strona::CzujkaA:
    case Strona::CzujkaB:
    case Strona::CzujkaC:
    case Strona::CzujkaD: {
        const Czujka& x = a.czujka;
        const Czujka& y = b.czujka;
        pole(x.uv != y.uv, 0x01);
        pole(x.ir != y.ir, 0x02);
        pole(x.interakcja != y.interakcja, 0xC0);
        if (s == Strona::CzujkaA) {
            pole(x.klasaCiepla != y.klasaCiepla, 0x1C);
            pole(x.czulosc != y.czulosc, 0x20);
        } else {
            pole(x.ciepla != y.ciepla, 0x04);
            pole(x.co != y.co, 0x08);
            pole(x.czulosc != y.czulosc, 0x30);
        }
        break;
    }
    case Strona::Sygnalizator80:
    case Strona::Sygnalizator81:
    case Strona::Sygnalizator83: {
        const Sygnalizator& x = a.sygnalizator;
        const Sygnalizator& y = b.sygnalizator;
        pole(x.zewnetrzne != y.zewnetrzne, 0x80);
        pole(x.bateria != y.bateria, 0x40);
        if (s == Strona::Sygnalizator80) {
            pole(x.sekwencja != y.sekwencja, 0x03);
        } else {
            pole(x.sekwencja != y.sekwencja, 0x0F);
            pole(x.glosnosc != y.glosnosc, 0x30);
        }
        break;
    }
    case Strona::Modul64: {
        const Modul64& x = a.modul64;
        const Modul64& y = b.modul64;
        pole(x.kontrolaWe1 != y.kontrolaWe1, 0x03);
        pole(x.kontrolaWe2 != y.kontrolaWe2, 0x04);
        pole(x.nc1 != y.nc1, 0x08);
        pole(x.nc2 != y.nc2, 0x10);
        pole(x.przekaznik != y.przekaznik, 0x60);
        pole(x.kontrolaLinii != y.kontrolaLinii, 0x80);
        break;
    }
    case Strona::Modul66:
        // nc66 is the mode byte itself, so XOR yields the changed bits directly: 0x05 against 0x04
        // gives 0x01.
        m = quint8(a.nc66 ^ b.nc66);
        break;
    default:
        break;
    }
    return m;
}

} // namespace TrybPracy
