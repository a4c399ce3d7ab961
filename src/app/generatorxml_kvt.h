#pragma once

#include <QObject>

#include "app/crcxml.h"

class QIODevice;
class QTextStream;
class QXmlStreamWriter;
class ElementLinii;
class LiniaDozorowa;
class ModulCentrali;

// The element file's own CRC accumulator: the same CRC-32 as the settings file.
class CrcXML_kvt : public CrcXML {
    Q_OBJECT
};

// Writes the line's elements as the element file "*.kvt" (XML, CRC-protected)
// or as the text export "*.txt". One object serves one file.
class GeneratorXML_kvt : public QObject {
    Q_OBJECT
public:
    GeneratorXML_kvt();
    ~GeneratorXML_kvt() override;

    // The module whose current line table (listaLinii) is written: the tester.
    // A module without a line table gives a file without elements.
    void ustawModul(ModulCentrali* modul);

    // Both write to an open device and return 0; device errors are the caller's.
    int generuj(QIODevice* urzadzenie, int* crc);
    int eksportujTekst(QIODevice* urzadzenie);

    void generujElementy();
    void generujElementyTekst();

signals:
    void progressIsChange(uint progress, uint maximum);
    void progressIsChange(uint progress);

private:
    const LiniaDozorowa* linia() const;
    // The tester reports up to 255 elements, the table holds 250.
    int liczbaDoZapisu() const;

    ModulCentrali* modul = nullptr;
    QXmlStreamWriter* pisarz;
    QTextStream* strumien;
    CrcXML_kvt* crc;
};

// Writes one element, as seven lines of the element file or one line of the
// text export, through the writer and stream of its GeneratorXML_kvt.
class GeneratorElementXML_kvt : public QObject {
    Q_OBJECT
public:
    GeneratorElementXML_kvt(QXmlStreamWriter* pisarz, QTextStream* strumien);

    void ustawElement(const ElementLinii* element, int numer);
    void generuj();
    void generujTekst();

    // Types 67 to 78 and 112: multi-channel modules, whose mode is all 72 bytes.
    static bool czyWielokanalowy(quint8 typ);

private:
    QXmlStreamWriter* pisarz;
    QTextStream* strumien;
    const ElementLinii* element = nullptr;
    int numer = 0;
};
