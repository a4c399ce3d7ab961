/*
 * Reads a settings document into the record given to ustawDane, which has to be called before
 * parsuj because the section readers write through that pointer. ParserXML::parsuj goes over the
 * device three times: it finds the lines of the protected block, computes the CRC over them, then
 * reads the values. In the last pass czytajSystem finds a section and hands the shared stream
 * reader to ParserKonfigXML or ParserOkienXML, and the latter hands its rows on to
 * ParserPodokienXML. A section or row reader stops on its own closing tag, so its caller goes on
 * with the next readNext.
 */
#include "app/parserxml.h"

#include "app/crcxml.h"

#include <QDebug>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {

void log(const QString& tekst)
{
    qDebug().noquote() << tekst;
}

bool czyZnacznik(const QXmlStreamReader* r, const char* nazwa)
{
    return r->name() == QLatin1String(nazwa);
}

// The stream reader counts lines from 1, the line on which the current token ends.
constexpr qint64 nieZnaleziono = -1;

} // namespace

// ---------------------------------------------------------------- values

bool ParserElementSystemuXML::czytajWartosc(QXmlStreamReader* r, QString* tekst)
{
    r->readNext();
    if (!r->isCharacters())
        return false;
    *tekst = r->text().toString();
    return true;
}

void ParserElementSystemuXML::sprawdzZamkniecie(QXmlStreamReader* r)
{
    // Takes one token further and only logs when it is not an end tag; reading goes on from there
    // either way.
    r->readNext();
    if (!r->isEndElement())
        log(QStringLiteral("Parser XML: Brak oczekiwanego tagu zamykającego."));
}

void ParserElementSystemuXML::czytajFlage(QXmlStreamReader* r, unsigned char* cel)
{
    QString tekst;
    // The target is written only when there was text, so an element without any leaves the
    // record's earlier value.
    if (czytajWartosc(r, &tekst))
        *cel = tekst.toInt() != 0 ? 1 : 0;
    sprawdzZamkniecie(r);
}

void ParserElementSystemuXML::czytajLiczbe(QXmlStreamReader* r, int* cel)
{
    QString tekst;
    if (czytajWartosc(r, &tekst))
        *cel = tekst.toInt();
    sprawdzZamkniecie(r);
}

void ParserElementSystemuXML::czytajTekst(QXmlStreamReader* r, QString* cel)
{
    r->readNext();
    if (r->isEndElement()) {
        // An empty value is written as a start tag directly followed by its end tag.
        cel->clear();
        return;
    }
    if (r->isCharacters())
        *cel = r->text().toString();
    sprawdzZamkniecie(r);
}

// ---------------------------------------------------------------- konfig

void ParserKonfigXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

int ParserKonfigXML::parsuj(QXmlStreamReader* r)
{
    // The reader already stands on the section's first child element, so the loop tests the
    // current token before it moves on; a readNext first would skip that child.
    for (; !r->atEnd() && !r->hasError(); r->readNext()) {
        if (r->isEndElement() && czyZnacznik(r, "konfig"))
            break;
        if (!r->isStartElement())
            continue;
        if (czyZnacznik(r, "konfig_expert"))
            czytajFlage(r, &dane->konfig_expert);
        else if (czyZnacznik(r, "konfig_port"))
            czytajTekst(r, &dane->konfig_port);
        else if (czyZnacznik(r, "konfig_transFile_filename"))
            czytajTekst(r, &dane->konfig_transFile_filename);
        else if (czyZnacznik(r, "konfig_transFile_directory"))
            czytajTekst(r, &dane->konfig_transFile_directory);
    }
    return 0;
}

// ---------------------------------------------------------------- okna

int ParserPodokienXML::parsuj(QXmlStreamReader* r)
{
    // Here the reader still stands on the "okno" start tag, so the loop begins with readNext,
    // unlike the section readers.
    for (r->readNext(); !r->atEnd() && !r->hasError(); r->readNext()) {
        if (r->isEndElement() && czyZnacznik(r, "okno"))
            break;
        if (!r->isStartElement())
            continue;
        const QStringRef nazwa = r->name();
        if (!nazwa.startsWith(QLatin1String("podokno")))
            continue;
        bool ok = false;
        // Cutting the seven letters of "podokno" leaves the number: "podokno11" gives 11 and fills
        // wartosci[10].
        const int numer = nazwa.mid(7).toInt(&ok);
        // "podokno01" and the like are not ours: only the plain numbers 1 to 11.
        if (ok && numer >= 1 && numer <= 11 && nazwa.mid(7) == QString::number(numer))
            czytajLiczbe(r, &wartosci[numer - 1]);
    }
    return 0;
}

int ParserPodokienXML::wartosc(int k) const
{
    return (k >= 0 && k < 11) ? wartosci[k] : 0;
}

ParserOkienXML::ParserOkienXML(int liczba)
    : liczbaOkien(liczba)
    , podokna(new ParserPodokienXML*[liczba])
{
    // Allocates one row reader per expected window; the destructor deletes them by the same count.
    for (int w = 0; w < liczbaOkien; ++w)
        podokna[w] = new ParserPodokienXML;
}

ParserOkienXML::~ParserOkienXML()
{
    for (int w = 0; w < liczbaOkien; ++w)
        delete podokna[w];
    delete[] podokna;
}

void ParserOkienXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

int ParserOkienXML::parsuj(QXmlStreamReader* r)
{
    int przeczytane = 0;
    for (; !r->atEnd() && !r->hasError(); r->readNext()) {
        if (r->isEndElement() && czyZnacznik(r, "okna"))
            break;
        if (!r->isStartElement())
            continue;
        if (czyZnacznik(r, "okno")) {
            // The record has room for four rows; further rows are passed over.
            if (przeczytane < liczbaOkien && przeczytane < 4) {
                podokna[przeczytane]->parsuj(r);
                // Copied row by row: a row absent from the file never gets here and keeps its
                // flags in the record, while a "podokno" absent from a row that was read is
                // written as 0.
                kopiujOkno(przeczytane);
                ++przeczytane;
            }
            continue;
        }
        for (const NazwanaFlagaOkien& n : nazwaneFlagiOkien) {
            if (czyZnacznik(r, n.nazwa)) {
                czytajFlage(r, &(dane->flagi.*n.pole));
                break;
            }
        }
    }
    // Fewer rows than expected are only logged, and the rows read so far stay in the record.
    if (przeczytane < liczbaOkien)
        log(QStringLiteral("Parser XML: za malo okien."));
    return 0;
}

void ParserOkienXML::kopiujOkno(int w)
{
    if (w < 0 || w >= liczbaOkien || w >= 4)
        return;
    for (int k = 0; k < 11; ++k)
        dane->flagi.okno[w][k] = podokna[w]->wartosc(k) != 0 ? 1 : 0;
}

// ---------------------------------------------------------------- document

ParserXML::ParserXML()
    : konfig(new ParserKonfigXML)
    , okna(new ParserOkienXML(4))
    , crc(new CrcXML)
{
}

ParserXML::~ParserXML()
{
    delete konfig;
    delete okna;
    delete crc;
}

void ParserXML::ustawDane(UstawieniaProgramu* d)
{
    dane = d;
}

bool ParserXML::parsuj(QIODevice* urzadzenie, int* wynikCrc)
{
    log(QStringLiteral("Parser XML: start."));

    // Pass 1: structure. Where the protected block lies and which CRC the file claims.
    qint64 liniaSetup = nieZnaleziono;
    qint64 liniaSystem = nieZnaleziono;
    quint32 odczytaneCrc = 0;
    QString bladCzytnika;
    qint64 liniaKonca = 0;
    qint64 liniaKoncaSetup = nieZnaleziono;
    {
        QXmlStreamReader r(urzadzenie);
        while (!r.atEnd() && !r.hasError()) {
            r.readNext();
            if (!r.isStartElement() || !czyZnacznik(&r, "setup"))
                continue;
            liniaSetup = r.lineNumber();
            // Once "setup" is open, the end of "system" and the "crc" text are looked for inside
            // it; after its closing tag the outer loop goes on, so a reader error further down is
            // still recorded.
            while (!r.atEnd() && !r.hasError()) {
                r.readNext();
                if (r.isEndElement() && czyZnacznik(&r, "setup")) {
                    liniaKoncaSetup = r.lineNumber();
                    break;
                }
                if (r.isEndElement() && czyZnacznik(&r, "system")) {
                    liniaSystem = r.lineNumber();
                } else if (r.isStartElement() && czyZnacznik(&r, "crc")) {
                    r.readNext();
                    // The text is read as hexadecimal, so "1A2B" gives 6699. Text that is not
                    // hexadecimal gives 0, and a missing "crc" leaves the 0 set above.
                    if (r.isCharacters())
                        odczytaneCrc = static_cast<quint32>(r.text().toULongLong(nullptr, 16));
                }
            }
        }
        if (r.hasError())
            bladCzytnika = r.errorString();
        liniaKonca = r.lineNumber();
    }
    // Only the two line numbers decide here: a reader error after the end of "system" does not by
    // itself refuse the document.
    if (liniaSetup == nieZnaleziono || liniaSystem == nieZnaleziono) {
        log(QStringLiteral("Parser XML: nieprawidłowa struktura dokumentu XML."));
        // Within the "setup" element what stopped the reader says most (a tag
        // left open by a slip, a file cut short); a "setup" read whole (an
        // element file's) lacks the block, whatever comes after it.
        if (liniaSetup != nieZnaleziono && liniaKoncaSetup != nieZnaleziono)
            return odrzuc(tr("brak elementu <system> w elemencie <setup>"), liniaKoncaSetup);
        if (!bladCzytnika.isEmpty())
            return odrzuc(bladCzytnika, liniaKonca);
        return odrzuc(tr("brak elementu <setup>"), liniaKonca);
    }

    // Pass 2: the CRC over the raw lines after the "setup" line up to the end of
    // "system", line feeds (and any carriage returns) included.
    urzadzenie->close();
    // Opened without QIODevice::Text, which would strip carriage returns before the bytes reach
    // the CRC.
    if (!urzadzenie->open(QIODevice::ReadOnly)) {
        log(QStringLiteral("Parser XML: nieprawidłowa struktura dokumentu XML."));
        return odrzuc(urzadzenie->errorString(), 0);
    }
    for (qint64 i = 0; i < liniaSetup && !urzadzenie->atEnd(); ++i)
        urzadzenie->readLine();
    for (qint64 i = liniaSetup; i < liniaSystem && !urzadzenie->atEnd(); ++i)
        crc->dodaj(urzadzenie->readLine());
    const quint32 obliczoneCrc = crc->zakoncz();
    qDebug("Parser XML: odczytane crc = %x, obliczone crc = %x", odczytaneCrc, obliczoneCrc);
    if (odczytaneCrc == obliczoneCrc)
        log(QStringLiteral("Parser XML: CRC ok."));
    else
        log(QStringLiteral("Parser XML: nieprawidlowe CRC."));

    // Pass 3: the values.
    urzadzenie->close();
    if (!urzadzenie->open(QIODevice::ReadOnly)) {
        log(QStringLiteral("Parser XML: nieprawidłowa struktura dokumentu XML."));
        return odrzuc(urzadzenie->errorString(), 0);
    }
    // The values need a reader that starts from the top of the reopened device. The record is
    // first written in this pass, so the refusals above leave it untouched.
    QXmlStreamReader r;
    r.clear();
    r.setDevice(urzadzenie);
    while (!r.atEnd() && !r.hasError()) {
        r.readNext();
        if (r.isStartElement() && czyZnacznik(&r, "system"))
            czytajSystem(&r);
    }

    // This is the CRC the file claims, not the computed one, even when the two differ.
    if (wynikCrc)
        *wynikCrc = static_cast<int>(odczytaneCrc);
    return true;
}

// Keeps the reason and the line for the accessors and gives back false, so parsuj can refuse with
// a single return.
bool ParserXML::odrzuc(const QString& opis, qint64 linia)
{
    powod = opis;
    liniaPowodu = linia;
    log(QStringLiteral("Parser XML: wiersz %1: %2").arg(linia).arg(opis));
    return false;
}

void ParserXML::czytajSystem(QXmlStreamReader* r)
{
    while (!r->atEnd() && !r->hasError()) {
        r->readNext();
        if (r->isEndElement() && czyZnacznik(r, "system"))
            return;
        if (!r->isStartElement())
            continue;
        const bool sekcjaOkien = czyZnacznik(r, "okna");
        if (!sekcjaOkien && !czyZnacznik(r, "konfig"))
            continue;
        const char* sekcja = sekcjaOkien ? "okna" : "konfig";
        // The section reader takes over on the section's first child element,
        // which the writer always makes "okno" or "konfig_expert".
        bool pusta = false;
        // Walks to the first child and stops at the section's own end tag. Without pusta an empty
        // section would let its reader run on into the elements that follow, in search of an end
        // tag already passed.
        while (!r->atEnd() && !r->hasError()) {
            r->readNext();
            if (r->isStartElement())
                break;
            if (r->isEndElement() && czyZnacznik(r, sekcja)) {
                pusta = true;
                break;
            }
        }
        if (pusta || !r->isStartElement())
            continue;
        if (sekcjaOkien) {
            okna->ustawDane(dane);
            okna->parsuj(r);
        } else {
            konfig->ustawDane(dane);
            konfig->parsuj(r);
        }
    }
}
