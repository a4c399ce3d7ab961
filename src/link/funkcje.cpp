/*
 * Defines the command kinds as sets of constants plus a display name. Each constructor hands its
 * kind number, expected reply code and hex texts to ustawStale, which also loads slot 0's text
 * into the frame data. Names are worked out on each call from the stored module type, position or
 * parameter, so they need no state of their own. The numbers in the operation commands come from
 * the constants in operacje.h.
 */
#include "funkcje.h"

#include "operacje.h"

// The command names are protocol identifiers and stay untranslated in the
// repeated-functions list. Kinds differ in which error text they give for a
// module type they were not made for.
namespace {

// Holds letters outside ASCII, which is why the names go through fromUtf8.
const char* const bladPl = "Błąd!";
const char* const bladEn = "Error!";

// Type 66 is not included, so nazwaWgTypu gives it the text meant for any other type.
bool czyModulLinii(int typ)
{
    return typ == 64 || typ == 65;
}

// The name by module type: line module, tester, anything else.
QString nazwaWgTypu(int typ, const char* modulLinii, const char* tester, const char* inny)
{
    if (czyModulLinii(typ))
        return QString::fromUtf8(modulLinii);
    if (typ == 69)
        return QString::fromUtf8(tester);
    return QString::fromUtf8(inny);
}

// Operation commands share the bytes 31 23 and differ in the operation number,
// written in lower-case hex without leading zeros.
QString tekstOperacji(int kod)
{
    // Field width 0 adds no padding: 10 gives "31 23 a" and 35 gives "31 23 23".
    return QStringLiteral("31 23 %1").arg(kod, 0, 16);
}

// Same text with one more group, a zero: 18 gives "31 23 12 0". It is used for slot 0, while the
// shorter form serves as the default data.
QString tekstOperacjiSlotu(int kod)
{
    return QStringLiteral("31 23 %1 0").arg(kod, 0, 16);
}

} // namespace

// The reply code is a character stored as its byte value, here 'C' for 0x43. Reply codes are not
// unique: FunkcjaReczna expects the same one, so the code alone does not identify the command.
FunkcjaStatus::FunkcjaStatus(int typModulu, int indeks)
{
    ustawStale(1, 'C', typModulu, indeks, 0, QStringLiteral("42"), QStringLiteral("42"));
}

QString FunkcjaStatus::nazwa() const
{
    return nazwaWgTypu(typModulu(), "H_REQ_STATUS", "H_REQ_STATUS", bladPl);
}

// The default data hold just the two command groups, while slot 0 adds two zero groups. The frame
// data are loaded from the slot text, not from the default.
FunkcjaUstalTypLinii::FunkcjaUstalTypLinii(int typModulu, int indeks)
{
    ustawStale(2, 'p', typModulu, indeks, 0, QStringLiteral("41 37"), QStringLiteral("41 37 0 0"));
}

QString FunkcjaUstalTypLinii::nazwa() const
{
    return nazwaWgTypu(typModulu(), "L_QNT_USTAL_TYP_LINII", "L_KVT_USTAL_TYP_LINII", bladPl);
}

// Slot 0 ends in the group 01, which the default data leave out.
FunkcjaZrobAutokonf::FunkcjaZrobAutokonf(int typModulu, int indeks)
{
    ustawStale(3, 'A', typModulu, indeks, 0, QStringLiteral("41 30"), QStringLiteral("41 30 01"));
}

QString FunkcjaZrobAutokonf::nazwa() const
{
    return nazwaWgTypu(typModulu(), "L_QNT_ZROB_AUTOKONF", "L_KVT_ZROB_AUTOKONF", bladEn);
}

// Expects 'A' just as FunkcjaZrobAutokonf does; the two differ in kind number and in their command
// groups.
FunkcjaZadeklarowane::FunkcjaZadeklarowane(int typModulu, int indeks)
{
    ustawStale(4, 'A', typModulu, indeks, 0, QStringLiteral("40 33"), QStringLiteral("40 33"));
}

QString FunkcjaZadeklarowane::nazwa() const
{
    return nazwaWgTypu(typModulu(), "L_REQ_QNT_ZADEKLAROWANE", "L_REQ_KVT_ZADEKLAROWANE", bladEn);
}

// Kind numbers step from 4 to 6 here, so a kind number cannot be used as a position in this
// sequence of classes.
FunkcjaReqStatusKVT::FunkcjaReqStatusKVT(int typModulu, int indeks)
{
    ustawStale(6, '!', typModulu, indeks, 0, QStringLiteral("30 21"), QStringLiteral("30 21 0"));
}

QString FunkcjaReqStatusKVT::nazwa() const
{
    // Only the tester, type 69, has a name for this command; line modules get the error text like
    // any other type.
    return nazwaWgTypu(typModulu(), bladPl, "LKVT_STATUS", bladPl);
}

FunkcjaUstawKonfLiniiKVT::FunkcjaUstawKonfLiniiKVT(int typModulu, int indeks)
{
    // The reply code 0x20 equals the second group of the command, as '!' (0x21) does in
    // FunkcjaReqStatusKVT. Most kinds starting with 31 expect '1' (0x31), the first group,
    // instead.
    ustawStale(7, 0x20, typModulu, indeks, 0, QStringLiteral("31 20"), QStringLiteral("31 20"));
}

QString FunkcjaUstawKonfLiniiKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladPl, "HKVT_MESSAGE LKVT_USTAW_KONF_LINII", bladPl);
}

// The parameter is only stored and does not enter the text; the operation number is fixed by
// OperacjaAutokonfiguracja. FunkcjaTestKVT works the other way round.
FunkcjaZrobAutokonfKVT::FunkcjaZrobAutokonfKVT(int typModulu, int indeks, int parametr)
{
    ustawStale(8, '1', typModulu, indeks, parametr, tekstOperacji(OperacjaAutokonfiguracja),
               tekstOperacjiSlotu(OperacjaAutokonfiguracja));
}

QString FunkcjaZrobAutokonfKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladEn, "LKVT_ZROB_AUTOKONF", bladEn);
}

// Starts with the same 31 23 as the operation commands, but slot 0 carries three literal zero
// groups in place of an operation number.
FunkcjaUstawTrybpKVT::FunkcjaUstawTrybpKVT(int typModulu, int indeks)
{
    ustawStale(9, '1', typModulu, indeks, 0, QStringLiteral("31 23"), QStringLiteral("31 23 0 0 0"));
}

QString FunkcjaUstawTrybpKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladEn, "LKVT_USTAW_TRYBP", bladEn);
}

// Differs from FunkcjaWlaczNasluchKVT in its first group, 30 against 31, and in the matching reply
// code, '0' against '1'.
FunkcjaReqWlaczNasluchKVT::FunkcjaReqWlaczNasluchKVT(int typModulu, int indeks)
{
    ustawStale(10, '0', typModulu, indeks, 0, QStringLiteral("30 22"), QStringLiteral("30 22 0"));
}

QString FunkcjaReqWlaczNasluchKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladEn, "HREQ_KVT_MESSAGE LKVT_WLACZ_NASLUCH", bladEn);
}

FunkcjaWlaczNasluchKVT::FunkcjaWlaczNasluchKVT(int typModulu, int indeks)
{
    ustawStale(11, '1', typModulu, indeks, 0, QStringLiteral("31 22"), QStringLiteral("31 22 0"));
}

QString FunkcjaWlaczNasluchKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladEn, "HKVT_MESSAGE LKVT_WLACZ_NASLUCH", bladEn);
}

// The single group 41 is also the first group of FunkcjaUstalTypLinii and FunkcjaZrobAutokonf, so
// the first byte alone does not tell these commands apart.
FunkcjaReczna::FunkcjaReczna(int typModulu, int indeks)
{
    ustawStale(12, 'C', typModulu, indeks, 0, QStringLiteral("41"), QStringLiteral("41"));
}

QString FunkcjaReczna::nazwa() const
{
    return nazwaWgTypu(typModulu(), "L_QNT_RECZNA", "L_KVT_RECZNA", bladEn);
}

// Every parameter value yields the same text "31 40". The sub-command is kept in parametr() and is
// absent from slot 0.
FunkcjaRozkazDoLinii::FunkcjaRozkazDoLinii(int typModulu, int indeks, int parametr)
{
    ustawStale(13, '1', typModulu, indeks, parametr, QStringLiteral("31 40"), QStringLiteral("31 40"));
}

QString FunkcjaRozkazDoLinii::nazwa() const
{
    // Named by position, not by sub-command: the tester creates sub-commands 6
    // and 5 in swapped order, and those two positions carry no name.
    const char* tekst = bladEn;
    // Line modules never reach the switch, so the same position there shows the error text.
    if (typModulu() == 69) {
        switch (indeks()) {
        case 0: tekst = "LKVT_ROZKAZ_DO_LINII_STATUS"; break;
        case 1: tekst = "LKVT_ROZKAZ_DO_LINII_LED_ZOLTA"; break;
        case 2: tekst = "LKVT_ROZKAZ_DO_LINII_LED_CZERWONA"; break;
        case 3: tekst = "LKVT_ROZKAZ_DO_LINII_RAV_PYTAJ"; break;
        case 4: tekst = "LKVT_ROZKAZ_DO_LINII_RAV_RESET"; break;
        case 10: tekst = "LKVT_ROZKAZ_DO_LINII_SYLNALIZACJA_AKUSTYCZNA_ON"; break;
        case 11: tekst = "LKVT_ROZKAZ_DO_LINII_SYLNALIZACJA_AKUSTYCZNA_OFF"; break;
        case 12: tekst = "LKVT_ROZKAZ_DO_LINII_PARAMETRY_MIERZONE"; break;
        case 13: tekst = "LKVT_ROZKAZ_DO_LINII_PARAMETRY_MIERZONE_2"; break;
        // Positions 5 to 9 and those above 13 keep the error text.
        default: break;
        }
    }
    return QString::fromUtf8(tekst);
}

// One kind serves all the tests: the parameter is the operation number and becomes the third group
// of slot 0, so 35 gives "31 23 23". No zero group follows it, and the default data stop before
// it.
FunkcjaTestKVT::FunkcjaTestKVT(int typModulu, int indeks, int parametr)
{
    ustawStale(14, '1', typModulu, indeks, parametr, QStringLiteral("31 23"), tekstOperacji(parametr));
}

QString FunkcjaTestKVT::nazwa() const
{
    const char* tekst = bladEn;
    if (typModulu() == 69) {
        // Chosen by the operation number, so the order in which a module creates its tests does
        // not affect the names. An operation without a case here still gets its frame text but
        // shows the error text.
        switch (parametr()) {
        case OperacjaCiagloscMinus: tekst = "TEST_KVT_CIAG_LIN_MINUS"; break;
        case OperacjaCiagloscPlus: tekst = "TEST_KVT_CIAG_LIN_PLUS"; break;
        case OperacjaDoziemienieMinus: tekst = "TEST_KVT_DOZIEM_MINUS"; break;
        case OperacjaDoziemieniePlus: tekst = "TEST_KVT_DOZIEM_PLUS"; break;
        case OperacjaTestPetli: tekst = "TEST_KVT_PETLI"; break;
        case OperacjaPomiarPraduINapiecia: tekst = "TEST_KVT_POMIAR_I_U"; break;
        case OperacjaPomiarRezystancji: tekst = "TEST_KVT_POMIAR_R"; break;
        default: break;
        }
    }
    return QString::fromUtf8(tekst);
}

// Built like FunkcjaZrobAutokonfKVT: a fixed operation number, a trailing zero group in slot 0,
// and a parameter that is stored without entering the text.
FunkcjaSczytajTopologKVT::FunkcjaSczytajTopologKVT(int typModulu, int indeks, int parametr)
{
    ustawStale(15, '1', typModulu, indeks, parametr, tekstOperacji(OperacjaOdczytTopologii),
               tekstOperacjiSlotu(OperacjaOdczytTopologii));
}

QString FunkcjaSczytajTopologKVT::nazwa() const
{
    return nazwaWgTypu(typModulu(), bladEn, "LKVT_SCZYTAJ_TOPOLOG", bladEn);
}

FunkcjaResetKVT::FunkcjaResetKVT(int typModulu, int indeks)
{
    ustawStale(16, '1', typModulu, indeks, 0, QStringLiteral("31 90"), QStringLiteral("31 90"));
}

QString FunkcjaResetKVT::nazwa() const
{
    // Ignores the module type, so unlike the names above it never turns into an error text.
    return QStringLiteral("RESET_KVT");
}

// Slot 0 holds just the two command groups and names no element.
FunkcjaDeklaracjaElementuKVT::FunkcjaDeklaracjaElementuKVT(int typModulu, int indeks)
{
    ustawStale(17, '1', typModulu, indeks, 0, QStringLiteral("31 28"), QStringLiteral("31 28"));
}

QString FunkcjaDeklaracjaElementuKVT::nazwa() const
{
    return QStringLiteral("DEKLARACJA_ELEMENTU_KVT");
}

FunkcjaKasowanieKVT::FunkcjaKasowanieKVT(int typModulu, int indeks)
{
    // Shares its first group and reply code with FunkcjaResetKVT; the second group, 43 against 90,
    // separates the two on the line.
    ustawStale(18, '1', typModulu, indeks, 0, QStringLiteral("31 43"), QStringLiteral("31 43"));
}

QString FunkcjaKasowanieKVT::nazwa() const
{
    return QStringLiteral("KASOWANIE_KVT");
}
