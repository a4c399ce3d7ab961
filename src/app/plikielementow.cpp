/*
 * Both writers hand zapiszPlikBezpiecznie a callback that sets the module on a fresh generator and
 * writes to the device it is given; they differ in open mode and generator call.
 */
#include "app/plikielementow.h"

#include "app/generatorxml_kvt.h"

WynikZapisu zapiszPlikElementow(const QString& sciezka, ModulCentrali* modul, int* crc)
{
    return zapiszPlikBezpiecznie(sciezka, {}, [modul, crc](QIODevice* plik) {
        GeneratorXML_kvt generator;
        generator.ustawModul(modul);
        generator.generuj(plik, crc);
    });
}

WynikZapisu zapiszElementyTekst(const QString& sciezka, ModulCentrali* modul)
{
    return zapiszPlikBezpiecznie(sciezka, QIODevice::Text, [modul](QIODevice* plik) {
        GeneratorXML_kvt generator;
        generator.ustawModul(modul);
        generator.eksportujTekst(plik);
    });
}
