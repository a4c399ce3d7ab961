#include "app/plikiustawien.h"

#include "app/generatorxml.h"
#include "app/parserxml.h"
#include "link/plikzwykly.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>

WynikZapisu zapiszPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane, int* crc)
{
    return zapiszPlikBezpiecznie(sciezka, {}, [dane, crc](QIODevice* plik) {
        GeneratorXML generator;
        generator.ustawDane(dane);
        generator.generuj(plik, crc);
    });
}

WynikOdczytu wczytajPlikUstawien(const QString& sciezka, UstawieniaProgramu* dane,
                                 QString* komunikat, int* crc)
{
    QByteArray tresc;
    QString blad;
    if (!wczytajPlikZwykly(sciezka, &tresc, &blad)) {
        if (komunikat)
            *komunikat = komunikatBleduOdczytu(sciezka, blad);
        return WynikOdczytu::BladOtwarcia;
    }
    QBuffer plik(&tresc);
    plik.open(QIODevice::ReadOnly | QIODevice::Text);
    ParserXML parser;
    parser.ustawDane(dane);
    qDebug().noquote() << QStringLiteral("Parsowanie configuracji centrali...");
    int odczytaneCrc = 0;
    const bool ok = parser.parsuj(&plik, &odczytaneCrc);
    plik.close();
    if (!ok) {
        qDebug().noquote() << QStringLiteral("Błąd skladni konfiguracji centrali!");
        return WynikOdczytu::BladSkladni;
    }
    qDebug().noquote() << QStringLiteral("OK");
    if (crc)
        *crc = odczytaneCrc;
    return WynikOdczytu::Wczytano;
}
