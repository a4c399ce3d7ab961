#pragma once

#include <QObject>
#include <QString>

#include "app/ustawieniaprogramu.h"

class QIODevice;
class QXmlStreamReader;
class CrcXML;

// Typed readers of one value element; each is called with the stream reader on
// the element's start tag and leaves it on the element's end tag.
class ParserElementSystemuXML : public QObject {
    Q_OBJECT
public:
    // Any non-zero number reads as 1, text that is not a number as 0.
    void czytajFlage(QXmlStreamReader* czytnik, unsigned char* cel);
    void czytajLiczbe(QXmlStreamReader* czytnik, int* cel);
    void czytajTekst(QXmlStreamReader* czytnik, QString* cel);

private:
    // Reads the value's text; false when the element held no character data.
    bool czytajWartosc(QXmlStreamReader* czytnik, QString* tekst);
    void sprawdzZamkniecie(QXmlStreamReader* czytnik);
};

class ParserKonfigXML : public ParserElementSystemuXML {
    Q_OBJECT
public:
    void ustawDane(UstawieniaProgramu* dane);
    int parsuj(QXmlStreamReader* czytnik);

private:
    UstawieniaProgramu* dane = nullptr;
};

// One "okno" row: the eleven "podokno" values.
class ParserPodokienXML : public ParserElementSystemuXML {
    Q_OBJECT
public:
    int parsuj(QXmlStreamReader* czytnik);
    int wartosc(int k) const;

private:
    int wartosci[11] = {};
};

class ParserOkienXML : public ParserElementSystemuXML {
    Q_OBJECT
public:
    explicit ParserOkienXML(int liczbaOkien);
    ~ParserOkienXML() override;

    void ustawDane(UstawieniaProgramu* dane);
    int parsuj(QXmlStreamReader* czytnik);
    void kopiujOkno(int w);

private:
    int liczbaOkien;
    ParserPodokienXML** podokna;
    UstawieniaProgramu* dane = nullptr;
};

// Reads the settings document ("config.xml" and project files "*.xml").
// One object serves one document.
class ParserXML : public QObject {
    Q_OBJECT
public:
    ParserXML();
    ~ParserXML() override;

    void ustawDane(UstawieniaProgramu* dane);
    // The device must be open for reading and able to be closed and opened
    // again (a file or a buffer). False when the document's structure is not
    // accepted: the record and *crc stay untouched then. A CRC mismatch is only
    // logged: editing the file by hand (expert mode) is how the settings are
    // meant to be changed.
    bool parsuj(QIODevice* urzadzenie, int* crc);

    // Why parsuj refused the document (the XML reader's own error where it
    // had one, translated), and the line the reader stopped on, from 1.
    QString powodOdrzucenia() const { return powod; }
    qint64 liniaOdrzucenia() const { return liniaPowodu; }

private:
    void czytajSystem(QXmlStreamReader* czytnik);
    bool odrzuc(const QString& opis, qint64 linia);

    ParserKonfigXML* konfig;
    ParserOkienXML* okna;
    CrcXML* crc;
    UstawieniaProgramu* dane = nullptr;
    QString powod;
    qint64 liniaPowodu = 0;
};
