#pragma once

#include <QString>

#include "app/zapisbezpieczny.h"

class LiniaDozorowa;

// The element file "*.kvt": always line feeds, as its CRC covers those bytes.
WynikZapisu zapiszPlikElementow(const QString& sciezka, const LiniaDozorowa* linia,
                                int* crc = nullptr);

// The text export "*.txt", with the platform's line ends for reading in an editor.
WynikZapisu zapiszElementyTekst(const QString& sciezka, const LiniaDozorowa* linia);
