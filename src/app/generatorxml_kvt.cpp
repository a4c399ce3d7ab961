/*
 * Exports the elements of a module's line, either as a CRC-framed XML document or as plain text
 * with a date and time heading. GeneratorXML_kvt owns the writer, the stream and the checksum, and
 * walks the line table; one GeneratorElementXML_kvt per pass borrows the writer and stream and is
 * pointed at each element in turn. The module is read live and not copied, so it must stay in
 * place until the export returns.
 */
#include "app/generatorxml_kvt.h"

#include "link/elementlinii.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"

#include <QDateTime>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Two lower-case digits with a leading zero, so that joined bytes stay separable: 0x05 gives "05",
// 0xA0 gives "a0".
QString hex2(quint8 b)
{
    return QStringLiteral("%1").arg(uint(b), 2, 16, QLatin1Char('0'));
}

QString dwieCyfry(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The factory-number text without its leading space.
QString numerBezSpacji(const ElementLinii* e)
{
    return e->numerFabrycznyTekst().right(17);
}

} // namespace

GeneratorXML_kvt::GeneratorXML_kvt()
    : pisarz(new QXmlStreamWriter)
    , strumien(new QTextStream)
    , crc(new CrcXML_kvt)
{
}

GeneratorXML_kvt::~GeneratorXML_kvt()
{
    delete pisarz;
    delete strumien;
    delete crc;
}

void GeneratorXML_kvt::ustawModul(ModulCentrali* m)
{
    modul = m;
}

const LiniaDozorowa* GeneratorXML_kvt::linia() const
{
    return modul ? modul->listaLinii() : nullptr;
}

int GeneratorXML_kvt::liczbaDoZapisu() const
{
    const LiniaDozorowa* l = linia();
    // Capped so that the loops never index past the table: a count of 255 with room for 250 gives
    // 250. No module or no line table gives 0.
    return l ? std::min<int>(l->liczbaElementow(), LiniaDozorowa::pojemnosc) : 0;
}

int GeneratorXML_kvt::generuj(QIODevice* urzadzenie, int* wynikCrc)
{
    emit progressIsChange(0U, 10U);
    // The steps mark the start and end of the element block; the last value sent from here is 3 of
    // 10, so this call alone does not bring a progress display to its maximum.
    const quint32 wartosc = zapiszDokumentZCrc(pisarz, crc, urzadzenie, [this] {
        emit progressIsChange(1U, 10U);
        generujElementy();
        emit progressIsChange(2U, 10U);
    });
    if (wynikCrc)
        *wynikCrc = static_cast<int>(wartosc);
    emit progressIsChange(3U, 10U);
    return 0;
}

int GeneratorXML_kvt::eksportujTekst(QIODevice* urzadzenie)
{
    const QDateTime teraz = QDateTime::currentDateTime();
    const QDate data = teraz.date();
    const QTime czas = teraz.time();
    strumien->setDevice(urzadzenie);
    *strumien << QStringLiteral("Data: %1.%2.%3 ").arg(dwieCyfry(data.day()), dwieCyfry(data.month()))
                     .arg(data.year())
              << '\n';
    *strumien << QStringLiteral("Czas: %1:%2:%3 ")
                     .arg(dwieCyfry(czas.hour()), dwieCyfry(czas.minute()), dwieCyfry(czas.second()))
              << '\n';
    *strumien << tr("KVT 8000. Elementy liniowe:") << '\n';
    *strumien << '\n';
    generujElementyTekst();
    // Pushes the buffered text to the device before the stream lets go of it, as the device
    // belongs to the caller.
    strumien->flush();
    strumien->setDevice(nullptr);
    return 0;
}

void GeneratorXML_kvt::generujElementy()
{
    GeneratorElementXML_kvt element(pisarz, strumien);
    for (int i = 0; i < liczbaDoZapisu(); ++i) {
        // The loop body runs only when the count is above 0, which means linia() is not null.
        // Elements are numbered from 1 in the file, from 0 in the table.
        element.ustawElement(linia()->element(i), i + 1);
        element.generuj();
    }
}

void GeneratorXML_kvt::generujElementyTekst()
{
    GeneratorElementXML_kvt element(pisarz, strumien);
    for (int i = 0; i < liczbaDoZapisu(); ++i) {
        element.ustawElement(linia()->element(i), i + 1);
        element.generujTekst();
    }
}

GeneratorElementXML_kvt::GeneratorElementXML_kvt(QXmlStreamWriter* p, QTextStream* s)
    : pisarz(p)
    , strumien(s)
{
}

void GeneratorElementXML_kvt::ustawElement(const ElementLinii* e, int n)
{
    element = e;
    numer = n;
}

bool GeneratorElementXML_kvt::czyWielokanalowy(quint8 typ)
{
    return (typ >= 67 && typ <= 78) || typ == 112;
}

void GeneratorElementXML_kvt::generuj()
{
    // The bytes are joined without separators, so the text has exactly two digits per byte.
    QString numerHex;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        numerHex += hex2(element->numerFabryczny(i));
    QString tryb;
    // The XML form keeps every mode byte whatever the type, unlike the text export.
    for (int i = 0; i < ElementLinii::dlugoscTrybu; ++i)
        tryb += hex2(element->bajtTrybu(i));

    pisarz->writeStartElement(QStringLiteral("l_el"));
    pisarz->writeTextElement(QStringLiteral("nr"), QString::number(numer));
    pisarz->writeTextElement(QStringLiteral("nr_odg"), QString::number(uint(element->nrOdg())));
    pisarz->writeTextElement(QStringLiteral("s_nr"), numerHex);
    pisarz->writeTextElement(QStringLiteral("h_s_nr"), numerBezSpacji(element));
    pisarz->writeTextElement(QStringLiteral("mode"), tryb);
    pisarz->writeEndElement();
}

void GeneratorElementXML_kvt::generujTekst()
{
    QString tryb;
    // The first byte of the factory number serves as the element's type. A multi-channel type
    // lists all mode bytes, each followed by a space ("01 a0 "); any other type shows just the
    // first one. In the row, the element number is padded to three places, so 7 is written as "
    // 7".
    if (czyWielokanalowy(element->numerFabryczny(0))) {
        for (int i = 0; i < ElementLinii::dlugoscTrybu; ++i)
            tryb += hex2(element->bajtTrybu(i)) + QLatin1Char(' ');
    } else {
        tryb = hex2(element->bajtTrybu(0));
    }
    *strumien << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(numer, 3)
                     .arg(uint(element->nrOdg()))
                     .arg(nazwaTypu(element), numerBezSpacji(element), tryb)
              << '\n';
}
