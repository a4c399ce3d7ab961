/*
 * Maps an element type code to a table of sixteen Polish labels, one for each bit of the element's
 * two status bytes. The tables are constant arrays private to this unit, and etykietyStanu is the
 * one way to reach them; several type codes may share a table. A label is tied to its bit only by
 * its position, so inserting or dropping a row shifts the meaning of those after it.
 * QT_TRANSLATE_NOOP merely marks the literals for extraction: they stay Polish until the caller
 * looks them up in the context, and the exact literal is the lookup key.
 */
#include "element/opisstanu.h"

#include <QtGlobal>

namespace {

// Rows 5, 7, 10 and 11 (status byte 1 bits 2 and 0, status byte 2 bits 6 and
// 5) mean the same for every family.
const char* const blok1[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm: "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań alarmowych:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// Serves types 4, 12, 44 and 60. It differs from blok1 in two rows: index 1 (status byte 1 bit 6)
// is the prealarm of the smoke sensor and index 2 (bit 5) that of the temperature sensor, where
// blok1 has one common prealarm and an unused bit. For an index i below 8 the bit is 7 - i of the
// first byte; from 8 on it is 15 - i of the second.
const char* const blok2[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm sensora dymu:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm sensora temperatury:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań alarmowych:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// Serves type 5 alone. There is no prealarm, so indexes 1 and 2 hold the dash placeholder. Index 6
// (status byte 1 bit 1) is the blocking of the side line, a bit that blok1 gives to the red LED.
// "Topologia" is written without a colon, which makes it a different translation key from the
// "Topologia:" of blok4.
const char* const blok3[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań alarmowych:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie linii bocznej:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// The WZ output takes two rows far apart: its state at index 2 (status byte 1 bit 5) and its
// blocking at index 15 (status byte 2 bit 0). Index 14 is the one unused bit; blok5 and blok7 each
// give it a meaning of their own, so the three tables cannot be merged although most rows agree.
const char* const blok4[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "WZ - stan wyjścia WZ:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Wysterowany halotron:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie wyjścia WZ:"),
};
// Serves types 9 and 57. It is blok4 without the WZ output, so indexes 2 and 15 are dashes, and
// with a tuning error at index 14 (status byte 2 bit 1). For example, a second status byte of 0x06
// has bits 2 and 1 set, which are indexes 13 and 14: the driven Hall sensor and the tuning error.
const char* const blok5[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Wysterowany halotron:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Błąd zestrojenia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// For types whose status carries no alarm, prealarm or LED bit, so indexes 0 to 2 and 6 are
// dashes. The second byte holds the faults instead: bit 4 lost transmission from the main
// microprocessor, bit 1 power supply, bit 0 invalid configuration. Index 8 is a fault in general
// here, not a hardware fault as in blok1.
const char* const blok6[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie brak tranmisji z mikroprocesorem głównym:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie zasilania:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie nieprawidłowa konfiguracja:"),
};
// Serves type 20 alone: blok4 with index 14 (status byte 2 bit 1) filled by the service or fault
// state of the carbon monoxide sensor, which leaves no dash in the table. The same type is the one
// that TrybPracy::strona sends to the CzujkaC page, whose mode byte has a bit for co.
const char* const blok7[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "WZ - stan wyjścia WZ:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Wysterowany halotron:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Serwis/uszkodzenie sensora tlenku węgla:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie wyjścia WZ:"),
};
// Serves types 22 and 54. The topology flag sits in the first status byte (index 2, bit 5), unlike
// in the other tables that have one, because bits 3 to 0 of the second byte are taken by the
// battery, a detector removed from its socket, a missing answer and the warning of a weak link.
const char* const blok8[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Prealarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań alarmowych:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan serwisowy:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie baterii:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie - wyjęcie czujki z gniazda:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie - brak odpowiedzi:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Ostrzeżenie o słabej jakości łącza:"),
};
// Serves type 64, a relay with two inputs. Where both inputs have a row, input 2 comes before
// input 1: technical alarms at indexes 1 and 2, line faults at 12 and 13, unmaskable faults at 14
// and 15. A second status byte of 0x04 is therefore the line fault of input 1, not of input 2.
const char* const blok9[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Procedura włączenia przekaźnika:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm techniczny wej.2:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm techniczny wej.1:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Włączony przekaźnik:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/Priorytet normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie zadziałania przekaźnika:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie ciągłości linii wyjściowej:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie linii wej.2-zwarcie/przerwa:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie linii wej.1-zwarcie/przerwa:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie niemaskowalne wej.2:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie niemaskowalne wej.1:"),
};
// Serves type 65. The first four rows follow the relay: a new command taken from the panel, an
// attempt to repair the relay position, the wait for such an attempt, and at least one relay
// switched on. Index 8 names a relay fault where blok1 has a hardware fault, and bits 4 to 0 of
// the second status byte are unused.
const char* const blok10[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Przyjęcie nowego rozkazu z centrali:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Próba naprawy położenia przekaźnika:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Czas oczekiwania na próbę naprawy położenia przekaźnika:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Włączony przynajmniej jeden przekaźnik:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/Priorytet normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie przekaźnika:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// Serves type 66. Both input rows are collective: the technical alarm at index 1 (status byte 1
// bit 6) does not tell which input raised it, and index 8 (status byte 2 bit 7) says only that at
// least one input is faulty.
const char* const blok11[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm techniczny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/Priorytet normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie przynajmniej jedno wejście:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// Shared by the multi-channel modules, whatever their number of channels. Index 11 (status byte 2
// bit 4) means the safe state here, while blok1 and blok4 label the same bit as the service state.
// Index 13 is the locating request made with the button.
const char* const blok12[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań alarmowych:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan bezpieczny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Lokalizacja-zgłoszenie przycisku:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
};
// Serves type 80 alone. Battery and external power faults are at indexes 11 and 12 and topology at
// 14, whereas blok14 has external power at 11, topology at 12 and battery at 14. A second status
// byte of 0x10 thus means a battery fault here but an external power fault for types 81 to 88.
const char* const blok13[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Sygnalizacja akustyczna:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Red LED:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie baterii:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie zasilania zewnętrznego:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnlizacji akustycznej:"),
};
// For the sounders of types 81 to 88. Compared with blok13 it adds the programming state, the
// optical signal and the blocking of the output at indexes 1 to 3, a hardware fault at index 8 and
// the Hall sensor at 13, but has no row for the red LED.
const char* const blok14[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Sygnalizacja akustyczna:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Stan programowania sygnalizatora:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Wysterowanie sygnalizcji optycznej:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie wyjścia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie sprzętowe:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie zasilania zewnętrznego:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Topologia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Halotron:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie baterii:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnlizacji akustycznej:"),
};
// Serves types 96, 97 and 102. It equals blok6 except for the first two rows, which hold the alarm
// and the alarm from the external input; a change to a shared row usually belongs in both tables.
const char* const blok15[16] = {
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Alarm z wejścia zewnętrznego:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie przerwań:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Priorytet niski/normalny:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Nakaz włączenia izolatora zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Blokowanie sygnalizcji izolowania zwarcia:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Izolowanie zwarć:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie EEPROM-u:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie brak tranmisji z mikroprocesorem głównym:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", " - "),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie zasilania:"),
    QT_TRANSLATE_NOOP("WidgetTestyElementu", "Uszkodzenie nieprawidłowa konfiguracja:"),
};

} // namespace

// Looks the type up in two steps: the switch lists the scattered codes, and the range tests after
// it catch the runs of consecutive ones. The result points into static arrays, so the caller may
// keep it and must not free it. It has to be tested for null before indexing, and exactly sixteen
// entries may be read, since no terminator follows the last.
const char* const* etykietyStanu(quint8 typ)
{
    switch (typ) {
    case 1: case 2: case 3: case 6: case 7: case 16: case 33: case 34: case 35: case 38: case 48: case 49:
        // The plain table: one prealarm, and bits 3 to 0 of the second status byte unused. Its
        // prealarm text ends in a space, so it is translated apart from the "Prealarm:" of the
        // other tables.
        return blok1;
    case 4: case 12: case 44: case 60:
        return blok2;
    case 5:
        return blok3;
    case 8: case 17: case 18: case 19: case 23: case 24: case 37: case 39: case 55: case 56:
        return blok4;
    case 9: case 57:
        return blok5;
    case 11: case 101: case 103: case 114: case 144: case 160: case 161: case 164: case 165: case 166:
        return blok6;
    case 20:
        return blok7;
    case 22: case 54:
        return blok8;
    case 64:
        return blok9;
    case 65:
        return blok10;
    case 66:
        return blok11;
    case 80:
        return blok13;
    case 96: case 97: case 102:
        return blok15;
    default:
        break;
    }
    // The same set of types as StanKanalow::czyWielokanalowy and TrybPracy::wielokanalowy accept.
    // The condition is written out in each place, so a new multi-channel type has to be added to
    // all of them.
    if ((typ >= 67 && typ <= 78) || typ == 112)
        return blok12;
    // Type 80 is handled in the switch with blok13, so this range starts at 81.
    if (typ >= 81 && typ <= 88)
        return blok14;
    // Reached by codes that no case or range covers, such as 0, 10, 79, 89 or 113.
    return nullptr;
}
