#pragma once

#include <QObject>

#include "app/ustawieniaprogramu.h"

class QIODevice;
class QXmlStreamWriter;
class CrcXML;

// Writes the settings document ("config.xml" and project files "*.xml").
// One object serves one document.
class GeneratorXML : public QObject {
    Q_OBJECT
public:
    GeneratorXML();
    ~GeneratorXML() override;

    void ustawDane(UstawieniaProgramu* dane);
    // Writes the whole document to an open, empty device; *crc (if given)
    // receives the CRC written. Device errors are the caller's to check.
    int generuj(QIODevice* urzadzenie, int* crc);
    void zapiszKonfig();
    void zapiszOkna();

private:
    QXmlStreamWriter* pisarz;
    CrcXML* crc;
    UstawieniaProgramu* dane = nullptr;
};

// Lines 5 to 8: the four konfig values.
class GeneratorKonfigXML : public QObject {
    Q_OBJECT
public:
    explicit GeneratorKonfigXML(QXmlStreamWriter* pisarz);
    void ustawDane(UstawieniaProgramu* dane);
    void generuj();

private:
    QXmlStreamWriter* pisarz;
    UstawieniaProgramu* dane = nullptr;
};

// Lines 11 to 80: the four "okno" rows and the 18 named flags.
class GeneratorOkienXML : public QObject {
    Q_OBJECT
public:
    explicit GeneratorOkienXML(QXmlStreamWriter* pisarz);
    void ustawDane(UstawieniaProgramu* dane);
    void generuj();

private:
    QXmlStreamWriter* pisarz;
    UstawieniaProgramu* dane = nullptr;
};
