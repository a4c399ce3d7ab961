#pragma once

#include <QString>

#include "app/ustawieniaprogramu.h"
#include "app/zapisbezpieczny.h"

enum class WynikOdczytu {
    Wczytano,     // parsed and stored into the record (a CRC mismatch is only logged)
    BladOtwarcia, // could not be opened; `komunikat` says why
    BladSkladni,  // not a settings document; the record is unchanged and
                  // `komunikat` holds the reader's reason with its line
};

// "config.xml" or a project file "*.xml". The lines end with a line feed on
// every platform, as the CRC that protects them is computed over exactly those bytes.
WynikZapisu zapiszPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                               int* crc = nullptr);

WynikOdczytu wczytajPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                                 QString* komunikat = nullptr, int* crc = nullptr);

// A settings file the program refused, moved out of the way before anything
// is written under its name: to "<name>.odrzucony", or ".odrzucony.1", ".2"
// and on, the first name that is free; whatever stands under an earlier name
// stays. The new path, or empty with the system's reason in *blad.
QString odlozOdrzuconyPlik(const QString& sciezka, QString* blad);
