#include "app/crcxml.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <array>

namespace {

constexpr std::array<quint32, 256> zbudujTablice()
{
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1U) ? (0xEDB88320U ^ (c >> 1)) : (c >> 1);
        t[i] = c;
    }
    return t;
}

constexpr std::array<quint32, 256> tablicaCrc = zbudujTablice();

} // namespace

CrcXML::CrcXML()
    : stan(0xFFFFFFFFU)
{
}

void CrcXML::dodaj(const QByteArray& dane)
{
    for (const char znak : dane) {
        const auto b = static_cast<unsigned char>(znak);
        if (b == 0)
            break;
        stan = tablicaCrc[(stan ^ b) & 0xFFU] ^ (stan >> 8);
    }
}

quint32 CrcXML::zakoncz()
{
    stan = ~stan;
    return stan;
}

quint32 CrcXML::zapiszCrc(QXmlStreamWriter* pisarz)
{
    const quint32 crc = zakoncz();
    pisarz->writeTextElement(QStringLiteral("crc"), tekstCrc(crc));
    return crc;
}

QString CrcXML::tekstCrc(quint32 crc)
{
    return QString::number(crc, 16);
}

quint32 zapiszDokumentZCrc(QXmlStreamWriter* pisarz, CrcXML* crc, QIODevice* urzadzenie,
                           const std::function<void()>& blok)
{
    // With automatic formatting and no indentation every tag starts a line of
    // its own, which is the layout the readers and the CRC rely on.
    pisarz->setDevice(urzadzenie);
    pisarz->setAutoFormatting(true);
    pisarz->setAutoFormattingIndent(0);
    pisarz->writeStartDocument();
    pisarz->writeStartElement(QStringLiteral("setup"));
    pisarz->writeCharacters(QStringLiteral("\n"));

    // The block goes through a buffer: the CRC covers exactly its bytes as
    // they reach the file. The writer keeps its state across the switch.
    QByteArray tresc;
    QBuffer bufor(&tresc);
    bufor.open(QIODevice::WriteOnly);
    pisarz->setDevice(&bufor);
    blok();
    pisarz->writeCharacters(QStringLiteral("\n"));
    crc->dodaj(tresc);
    urzadzenie->write(tresc);

    pisarz->setDevice(urzadzenie);
    const quint32 wartosc = crc->zapiszCrc(pisarz);
    pisarz->writeEndElement();
    pisarz->writeEndDocument();
    pisarz->setDevice(nullptr);
    return wartosc;
}
