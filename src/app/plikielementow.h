#pragma once

#include <QString>

#include "app/zapisbezpieczny.h"

class ModulCentrali;

// The line table of `modul` (the tester) as the element file "*.kvt": always
// line feeds, as its CRC covers those bytes.
WynikZapisu zapiszPlikElementow(const QString& sciezka, ModulCentrali* modul, int* crc = nullptr);

// The text export "*.txt", with the platform's line ends for reading in an editor.
WynikZapisu zapiszElementyTekst(const QString& sciezka, ModulCentrali* modul);
