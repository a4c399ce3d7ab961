#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QIODevice;
class QXmlStreamWriter;

// CRC-32 of ISO 3309 / IEEE 802.3 (reflected 0xEDB88320, start 0xFFFFFFFF,
// result complemented) over the protected block of a settings or element file.
// One accumulator serves one document: after zakoncz() or zapiszCrc() it holds
// the finished value.
class CrcXML : public QObject {
    Q_OBJECT
public:
    CrcXML();

    // Stops at the first zero byte: the block is text and never holds one.
    void dodaj(const QByteArray& dane);
    quint32 zakoncz();
    // Finishes the CRC and writes it as the value element "crc" ("%x").
    quint32 zapiszCrc(QXmlStreamWriter* pisarz);

    static QString tekstCrc(quint32 crc);

private:
    quint32 stan;
};

// Writes the frame both CRC-protected documents share: the XML declaration and
// "<setup>" on two lines, the protected block that `blok` writes through
// `pisarz` (each of its lines ended by a line feed), the value element "crc"
// with the CRC of exactly those bytes, and "</setup>". Returns the CRC.
quint32 zapiszDokumentZCrc(QXmlStreamWriter* pisarz, CrcXML* crc, QIODevice* urzadzenie,
                           const std::function<void()>& blok);
