/*
 * Serialises the program settings as XML through one stream writer shared by three classes.
 * GeneratorXML opens the enclosing elements and lends its writer to short-lived helpers, which add
 * the values; zapiszDokumentZCrc supplies the frame and the checksum around them. The settings are
 * read through a pointer that is not checked, so ustawDane must come before generuj.
 */
#include "app/generatorxml.h"

#include "app/crcxml.h"

#include <QXmlStreamWriter>

namespace {

// The byte is formatted as a number, not as a character: 1 gives the text "1".
QString liczba(unsigned char b)
{
    return QString::number(b, 10);
}

} // namespace

GeneratorXML::GeneratorXML()
    : pisarz(new QXmlStreamWriter)
    , crc(new CrcXML)
{
}

GeneratorXML::~GeneratorXML()
{
    delete pisarz;
    delete crc;
}

void GeneratorXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

int GeneratorXML::generuj(QIODevice* urzadzenie, int* wynikCrc)
{
    // The block runs inside this call, while the writer points at a buffer; whatever is written in
    // it counts towards the CRC.
    const quint32 wartosc = zapiszDokumentZCrc(pisarz, crc, urzadzenie, [this] {
        pisarz->writeStartElement(QStringLiteral("system"));
        zapiszKonfig();
        zapiszOkna();
        pisarz->writeEndElement();
    });
    // The bits are kept but the sign may change: a CRC of 0xFFFFFFFF arrives as -1.
    if (wynikCrc)
        *wynikCrc = static_cast<int>(wartosc);
    return 0;
}

void GeneratorXML::zapiszKonfig()
{
    pisarz->writeStartElement(QStringLiteral("konfig"));
    GeneratorKonfigXML konfig(pisarz);
    konfig.ustawDane(dane);
    konfig.generuj();
    pisarz->writeEndElement();
}

void GeneratorXML::zapiszOkna()
{
    pisarz->writeStartElement(QStringLiteral("okna"));
    GeneratorOkienXML okna(pisarz);
    okna.ustawDane(dane);
    okna.generuj();
    pisarz->writeEndElement();
}

GeneratorKonfigXML::GeneratorKonfigXML(QXmlStreamWriter* p)
    : pisarz(p)
{
}

void GeneratorKonfigXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

void GeneratorKonfigXML::generuj()
{
    pisarz->writeTextElement(QStringLiteral("konfig_expert"), liczba(dane->konfig_expert));
    pisarz->writeTextElement(QStringLiteral("konfig_port"), dane->konfig_port);
    pisarz->writeTextElement(QStringLiteral("konfig_transFile_filename"),
                             dane->konfig_transFile_filename);
    pisarz->writeTextElement(QStringLiteral("konfig_transFile_directory"),
                             dane->konfig_transFile_directory);
}

GeneratorOkienXML::GeneratorOkienXML(QXmlStreamWriter* p)
    : pisarz(p)
{
}

void GeneratorOkienXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

void GeneratorOkienXML::generuj()
{
    const FlagiOkien& f = dane->flagi;
    for (int w = 0; w < 4; ++w) {
        pisarz->writeStartElement(QStringLiteral("okno"));
        // Names count from 1 while the array counts from 0: column 0 becomes podokno1, column 10
        // podokno11.
        for (int k = 0; k < 11; ++k)
            pisarz->writeTextElement(QStringLiteral("podokno%1").arg(k + 1), liczba(f.okno[w][k]));
        pisarz->writeEndElement();
    }
    // Each table entry pairs an element name with a pointer to a member of the flags, so the
    // table's order is the order in the file.
    for (const NazwanaFlagaOkien& n : nazwaneFlagiOkien)
        pisarz->writeTextElement(QLatin1String(n.nazwa), liczba(f.*n.pole));
}
