/*
 * Holds what is known about each line element type in one table: name, icon and the meaning of the
 * bits in status byte 2. Names, icons and the fault, service and halotron checks of ElementLinii
 * look up the row by the element's type code and fall back to a neutral answer when there is no
 * element or no row. Icons go through a shared cache, filled after the compiled-in resources are
 * registered. Signalling types and output commands are chosen by code ranges outside the table, so
 * a new type may need changes in both places.
 */
#include "typyelementow.h"

#include "elementlinii.h"

#include <QHash>

// Outside any namespace: Q_INIT_RESOURCE declares the initialiser of the
// compiled-in icons by its global name.
static void zaladujZasobyIkon()
{
    // The icons live in this static library; without a reference from code
    // the linker drops their initialiser and every icon comes out empty.
    Q_INIT_RESOURCE(ikony_linii);
}

namespace {

// The static's initialiser runs once, at the first call, however many icons are asked for. Every
// function that returns an icon must call this before it touches the cache.
void upewnijSieZasobowIkon()
{
    static const bool zaladowane = (zaladujZasobyIkon(), true);
    Q_UNUSED(zaladowane)
}

// Icons are made once per file: a QIcon built anew reads and decodes its
// PNG again when a view first paints it, and the lists ask for one per row
// whenever they are rebuilt. Icons live in the GUI thread only. The cache
// is never destroyed: its pixmaps must not outlive the application object.
QIcon ikonaZPliku(const QString& sciezka)
{
    // The path is the key, so types that share a picture, such as 1 and 2 with nax20.png, share
    // one icon. An icon built before the resources were registered would stay in here empty.
    static auto* ikony = new QHash<QString, QIcon>;
    auto it = ikony->find(sciezka);
    if (it == ikony->end())
        it = ikony->insert(sciezka, QIcon(sciezka));
    return *it;
}

const QString katalogIkonTypow = QStringLiteral(":/new/prefix5/grafika/list_icons/");
const QString katalogIkonStanu = QStringLiteral(":/new/prefix6/grafika/stanLinii/");

// Serves elements without a row and also rows 164 to 166, which are known types with their own
// icon but no name.
constexpr const char* nazwaNieznana = "   ?  ";
constexpr const char* ikonaNieznana = "warning_20.png";

// The halotron bit of status byte 2, for the types that have one.
constexpr quint8 bitHalotronu = 0x04;

// One row per type code. The masks differ between types because the same bit can mean different
// things: 0x10 is service for type 8, a fault for type 16 and nothing for type 3.
struct WpisTypu
{
    quint8 kod;
    const char* nazwa;
    const char* ikona;
    // Any of these bits of status byte 2 is a fault.
    quint8 maskaUszkodzenia;
    // Multi-channel modules also report faults in extended state bytes 82, 85 and 86.
    bool uszkodzenieWStanieRozszerzonym;
    // Any of these bits of status byte 2 is service.
    quint8 maskaSerwisu;
    // Rows that set this keep 0x04 out of both masks, so one bit is never reported twice. In types
    // 22 and 64 the same bit belongs to the fault mask.
    bool halotron;
};

// Short names that keep the table's columns readable: H stands in the halotron column, R in the
// extended state column.
constexpr bool H = true;
constexpr bool R = true;

// Codes 160 and 161 are named by their subtype, see nazwaTypu.
const WpisTypu tabelaTypow[] = {
    {0, "   -    ", "pusty_20.png", 0x00, false, 0x00, false},
    {1, "MIV-7046", "nax20.png", 0xA0, false, 0x10, false},
    {2, "BEQ-7046", "nax20.png", 0xA0, false, 0x10, false},
    {3, "DEX-7046", "nax20.png", 0xA0, false, 0x00, false},
    {4, "ZAF-7046", "ZAF20.png", 0xA0, false, 0x00, false},
    {5, "KEM-7001", "nax20.png", 0xA0, false, 0x00, false},
    {6, "TIR-7046", "nax20.png", 0xA0, false, 0x10, false},
    {7, "WEN-7046", "wen20.png", 0xA0, false, 0x10, false},
    {8, "NAX-8046", "nax20.png", 0xA0, false, 0x10, H},
    {9, "LOQ-8001", "loq8000.png", 0xA2, false, 0x10, H},
    {10, "ZOR-70REx", "nax20.png", 0xA0, false, 0x00, false},
    {11, "YPR-8001", "nax20.png", 0xA0, false, 0x00, H},
    {12, "ZAF-8046", "nax20.png", 0xA0, false, 0x00, H},
    {16, "RAV-7001", "rav20.png", 0xB0, false, 0x00, false},
    {17, "KOJ-8046", "nax20.png", 0xA0, false, 0x10, H},
    {18, "KOJ-8046AD", "nax20.png", 0xA0, false, 0x10, H},
    {19, "DEX-8046", "nax20.png", 0xA0, false, 0x10, H},
    {20, "HUV-8046", "nax20.png", 0xA0, false, 0x12, H},
    {22, "TIR-7047", "tir20.png", 0xAE, false, 0x11, false},
    {23, "KOJ-8646", "nax20.png", 0xA0, false, 0x10, H},
    {24, "NAX-8064AD", "nax20.png", 0xA0, false, 0x10, H},
    {33, "MIV-7043", "nax20.png", 0xA0, false, 0x10, false},
    {34, "BEQ-7043", "nax20.png", 0xA0, false, 0x10, false},
    {35, "DEX-7043", "nax20.png", 0xA0, false, 0x00, false},
    {37, "DEX-8043", "nax20.png", 0xA0, false, 0x10, H},
    {38, "TIR-7043", "nax20.png", 0xA0, false, 0x10, false},
    {39, "KOJ-8043", "nax20.png", 0xA0, false, 0x10, H},
    {44, "ZAF-8043", "ZAF20.png", 0xA0, false, 0x00, H},
    {48, "JIT-7001", "jit20.png", 0xA0, false, 0x00, false},
    {49, "JIT-5000", "jit20.png", 0xA0, false, 0x00, false},
    {54, "JIT-7007", "jit7007.png", 0xAA, false, 0x01, false},
    {55, "KOJ-5000", "nax20.png", 0xA0, false, 0x10, H},
    {56, "NAX-5000AD", "nax20.png", 0xA0, false, 0x10, H},
    {57, "LOQ-5000", "loq8000.png", 0xA2, false, 0x10, H},
    {60, "ZAF-5000", "nax20.png", 0xA0, false, 0x00, H},
    {64, "VOM-7001", "VOM-70001_20.png", 0xBF, false, 0x00, false},
    {65, "GUZ-7001", "GUB-7001.png", 0xA0, false, 0x00, false},
    {66, "GUB-7001", "GUB-7001.png", 0xA0, false, 0x00, false},
    {67, "VOM-8040", "VOM-8000.png", 0xA0, R, 0x00, H},
    {68, "VOM-8004", "VOM-8000.png", 0xA0, R, 0x00, H},
    {69, "VOM-8022", "VOM-8000.png", 0xA0, R, 0x00, H},
    {70, "VOM-8044", "VOM-8000.png", 0xA0, R, 0x00, H},
    {71, "VOM-8202", "VOM-8000.png", 0xA0, R, 0x00, H},
    {72, "VOM-8400", "VOM-8000.png", 0xA0, R, 0x00, H},
    {73, "VOM-8080", "VOM-8000.png", 0xA0, R, 0x00, H},
    {74, "VOM-8008", "VOM-8000.png", 0xA0, R, 0x00, H},
    {75, "VOM-8021", "VOM-70001_20.png", 0xA0, R, 0x00, H},
    {76, "VOM-5021", "VOM-70001_20.png", 0xA0, R, 0x00, H},
    {77, "VOM-5022", "VOM-8000.png", 0xA0, R, 0x00, H},
    {78, "VOM-5222P", "VOM-8000.png", 0xA0, R, 0x00, H},
    {80, "CIM-7001", "cim20.png", 0x38, false, 0x00, false},
    {81, "CUV-8001", "cuv20.png", 0xB2, false, 0x00, H},
    {82, "CUV-8006", "cuv20.png", 0xB2, false, 0x00, H},
    {83, "CEF-8001", "cuv20.png", 0xB2, false, 0x00, H},
    {84, "CEF-8006", "cuv20.png", 0xB2, false, 0x00, H},
    {85, "CUV-5001", "cuv20.png", 0xB2, false, 0x00, H},
    {86, "CUV-5006", "cuv20.png", 0xB2, false, 0x00, H},
    {87, "CEF-5001", "cuv20.png", 0xB2, false, 0x00, H},
    {88, "CEF-5006", "cuv20.png", 0xB2, false, 0x00, H},
    {96, "NOB-7000", "HEB.png", 0xA0, false, 0x00, false},
    {97, "NOB-8000", "HEB.png", 0xA0, false, 0x00, false},
    {98, "BLU-8000", "HEB.png", 0xA0, false, 0x00, false},
    {101, "FEQ-8000", "HEB.png", 0xA0, false, 0x00, false},
    {102, "FERUM-1500", "HEB.png", 0xA0, false, 0x00, false},
    {103, "WUK-8000", "HEB.png", 0xA0, false, 0x00, false},
    {112, "VOM-8222P", "VOM-8000.png", 0xA0, R, 0x00, H},
    {114, "LOVK-80", "HEB.png", 0xA0, false, 0x00, false},
    {144, "RIX-80", "HEB.png", 0xA0, false, 0x00, false},
    {160, "HEB-8000", "HEB.png", 0xA0, false, 0x00, false},
    {161, "HEB-8100", "HEB.png", 0xA0, false, 0x00, false},
    {164, nazwaNieznana, "HEB.png", 0xA0, false, 0x00, false},
    {165, nazwaNieznana, "HEB.png", 0xA0, false, 0x00, false},
    {166, nazwaNieznana, "HEB.png", 0xA0, false, 0x00, false},
};

// Linear search, in which the first match wins, so a second row with the same code would have no
// effect. Code 0 has a row too and is found; callers that don't count it as a type must exclude it
// themselves.
const WpisTypu* wpisTypu(quint8 kod)
{
    for (const WpisTypu& w : tabelaTypow) {
        if (w.kod == kod)
            return &w;
    }
    return nullptr;
}

// The type code is element 0 of the factory number. A null element and an unknown code both give
// null, so callers need a single check, and a row found proves that the element exists.
const WpisTypu* wpisElementu(const ElementLinii* element)
{
    return element ? wpisTypu(element->numerFabryczny(0)) : nullptr;
}

// Refines the table's name for codes 160 and 161 only. Code 160 with subtype 0xA5 becomes
// "HEB-8002", while code 161 with 0xA5 keeps "HEB-8100", since only 0xA6 is distinguished there.
const char* nazwaPodtypu(quint8 kod, quint8 podtyp, const char* nazwa)
{
    if (kod == 160) {
        switch (podtyp) {
        case 0xA4: return "HEB-8001";
        case 0xA5: return "HEB-8002";
        case 0xA6: return "HEB-8003";
        default: return nazwa;
        }
    }
    if (kod == 161 && podtyp == 0xA6)
        return "HEB-8103";
    return nazwa;
}

} // namespace

// Code 0 is refused although it has a row, whose name is a dash. Codes 164 to 166 count as known
// even though their name is the question mark.
bool czyZnanyTyp(quint8 kod)
{
    return kod != 0 && wpisTypu(kod) != nullptr;
}

// Codes 80 to 88 are contiguous in the table; 18, 24 and 56 are the rows whose names end in "AD".
bool czySygnalizator(quint8 kod)
{
    return kod == 18 || kod == 24 || kod == 56 || (kod >= 80 && kod <= 88);
}

// Picks the output command format by type code. Code 72 lies between the two ranges and gets Brak,
// as does any code not listed.
RozkazWyjsc rozkazWyjsc(quint8 kod)
{
    if (kod == 64)
        return RozkazWyjsc::Vom7001;
    if (kod == 65)
        return RozkazWyjsc::Guz7001;
    if ((kod >= 67 && kod <= 71) || (kod >= 73 && kod <= 78) || kod == 112)
        return RozkazWyjsc::VomWielokanalowy;
    return RozkazWyjsc::Brak;
}

QString nazwaTypu(const ElementLinii* element)
{
    const WpisTypu* w = wpisElementu(element);
    if (!w)
        return QString::fromLatin1(nazwaNieznana);
    // The element can't be null here, because a null one has no row.
    return QString::fromLatin1(nazwaPodtypu(w->kod, element->podtyp(), w->nazwa));
}

QString sciezkaIkonyTypu(const ElementLinii* element)
{
    const WpisTypu* w = wpisElementu(element);
    // Unlike the name, the icon ignores the subtype.
    return katalogIkonTypow + QLatin1String(w ? w->ikona : ikonaNieznana);
}

QIcon ikonaTypu(const ElementLinii* element)
{
    upewnijSieZasobowIkon();
    return ikonaZPliku(sciezkaIkonyTypu(element));
}

// The state is an index into the file list: 1 gives stan_alarm.png, 5 gives stan_halo.png. From 6
// on the first picture, the one for state 0, is used, so the order of the list must follow the
// state numbers.
QString sciezkaIkonyStanuLinii(quint8 stan)
{
    static const char* const pliki[] = {"stan_ok1.png",  "stan_alarm.png",  "stan_uszk.png",
                                        "stan_tech.png", "stan_serwis.png", "stan_halo.png"};
    const int n = int(sizeof(pliki) / sizeof(pliki[0]));
    return katalogIkonStanu + QLatin1String(stan < n ? pliki[stan] : pliki[0]);
}

QIcon ikonaStanuLinii(quint8 stan)
{
    upewnijSieZasobowIkon();
    return ikonaZPliku(sciezkaIkonyStanuLinii(stan));
}

// The byte 2 mask is tried first, and the extended state counts only for rows that ask for it.
// Status 0x02 is a fault for type 9 (mask 0xA2) but not for type 8 (mask 0xA0). An unknown type
// never reports a fault.
bool ElementLinii::czyUszkodzenie() const
{
    const WpisTypu* w = wpisElementu(this);
    if (!w)
        return false;
    if (stan2() & w->maskaUszkodzenia)
        return true;
    return w->uszkodzenieWStanieRozszerzonym
        && (stanRozszerzony2() != 0 || stanRozszerzony5() != 0 || stanRozszerzony6() != 0);
}

// A zero mask means that the type has no service state, so the result is false whatever the status
// holds. Type 20 (mask 0x12) reports service on 0x02 as well as on 0x10.
bool ElementLinii::czySerwis() const
{
    const WpisTypu* w = wpisElementu(this);
    return w && (stan2() & w->maskaSerwisu) != 0;
}

// The row decides before the bit does: status 0x04 is a halotron for type 8, but for type 22 it is
// a fault and gives false here.
bool ElementLinii::czyHalotron() const
{
    const WpisTypu* w = wpisElementu(this);
    return w && w->halotron && (stan2() & bitHalotronu) != 0;
}
