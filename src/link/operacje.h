#ifndef OPERACJE_H
#define OPERACJE_H

#include <QString>
#include <QtGlobal>

// The tester's operation numbers. The same number follows the command bytes
// 0x31 0x23 when an operation is started, comes back in the tester's
// operation results and in byte 18 of its status, and indexes the test logs.
enum OperacjaTestera : int {
    OperacjaCiagloscMinus = 2,
    OperacjaCiagloscPlus = 3,
    OperacjaDoziemienieMinus = 4,
    OperacjaDoziemieniePlus = 5,
    OperacjaTestPetli = 6,
    OperacjaPomiarPraduINapiecia = 7,
    OperacjaAutokonfiguracja = 8,
    OperacjaTrybZOdpytywaniem = 9,
    OperacjaTrybBezOdpytywania = 10,
    OperacjaLokalizacjaIzolujacego = 11,
    OperacjaLokalizacjaZaklocajacego = 12,
    OperacjaOdczytTopologii = 13,
    OperacjaPomiarRezystancji = 16,
};

constexpr quint32 bitOperacji(int kod)
{
    return quint32(1) << kod;
}

// The operations the tester reports progress of in text messages: the line
// tests, the autoconfiguration and the topology read. Only their logs are written.
constexpr quint32 maskaOperacjiZLogiem = bitOperacji(OperacjaCiagloscMinus)
    | bitOperacji(OperacjaCiagloscPlus) | bitOperacji(OperacjaDoziemienieMinus)
    | bitOperacji(OperacjaDoziemieniePlus) | bitOperacji(OperacjaTestPetli)
    | bitOperacji(OperacjaPomiarPraduINapiecia) | bitOperacji(OperacjaAutokonfiguracja)
    | bitOperacji(OperacjaLokalizacjaIzolujacego) | bitOperacji(OperacjaLokalizacjaZaklocajacego)
    | bitOperacji(OperacjaOdczytTopologii) | bitOperacji(OperacjaPomiarRezystancji);
static_assert(maskaOperacjiZLogiem == 0x139FC, "the tester's logged operations");

// True for the operation numbers whose progress messages are logged.
bool czyOperacjaZLogiem(int kod);

// The translated name the busy dialog shows for an operation number, "Error"
// for numbers that start nothing the user waits for. Translated in the busy
// dialog's context, where the translator sees these names.
QString nazwaOperacji(int kod);

#endif
