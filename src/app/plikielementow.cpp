#include "app/plikielementow.h"

#include "app/generatorxml_kvt.h"

WynikZapisu zapiszPlikElementow(const QString& sciezka, const LiniaDozorowa* linia, int* crc)
{
    return zapiszPlikBezpiecznie(sciezka, {}, [linia, crc](QIODevice* plik) {
        GeneratorXML_kvt generator;
        generator.ustawLinie(linia);
        generator.generuj(plik, crc);
    });
}

WynikZapisu zapiszElementyTekst(const QString& sciezka, const LiniaDozorowa* linia)
{
    return zapiszPlikBezpiecznie(sciezka, QIODevice::Text, [linia](QIODevice* plik) {
        GeneratorXML_kvt generator;
        generator.ustawLinie(linia);
        generator.eksportujTekst(plik);
    });
}
