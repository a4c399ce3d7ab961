#pragma once

#include <QString>

#include "app/ustawieniaprogramu.h"
#include "app/zapisbezpieczny.h"

enum class WynikOdczytu {
    Wczytano,     // parsed and stored into the record (a CRC mismatch is only logged)
    BladOtwarcia, // could not be opened; `komunikat` says why
    BladSkladni,  // not a settings document; the record is unchanged
};

// "config.xml" or a project file "*.xml". The lines end with a line feed on
// every platform, as the CRC that protects them is computed over exactly those bytes.
WynikZapisu zapiszPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                               int* crc = nullptr);

WynikOdczytu wczytajPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                                 QString* komunikat = nullptr, int* crc = nullptr);

