#ifndef ODCZYTZASIEGU_H
#define ODCZYTZASIEGU_H

#include "link/elementlinii.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QString>
#include <QtGlobal>

// One radio-range report of an element heard by a RAV-7001 concentrator, as
// the radio-range window keeps it in its in-range list and its event log.
// Made from the tester module's DaneZasiegu block; the time is when the
// window took the report, not when the concentrator heard the element.
//
// Radio state bytes: byte 0 bits 7 and 4 together = service mode, bit 1 =
// weak battery; byte 1 bits 1..0 = the element-side level code (x 5 - 85 dBm),
// bits 6..2 = transmission attempts, bit 7 = removed from its socket.
class OdczytZasiegu
{
    Q_DECLARE_TR_FUNCTIONS(OdczytZasiegu)

public:
    static constexpr int liczbaBajtowStanu = 8;

    OdczytZasiegu(quint8 status, const quint8* numer, const quint8* stanRadiowy, quint8 kanal,
                  quint8 poziomRav);

    const ElementLinii* element() const { return &m_element; }
    QDateTime czasOdczytu() const { return m_czasOdczytu; }
    quint8 status() const { return m_status; }
    void ustawStatus(quint8 v) { m_status = v; }
    const quint8* stanRadiowy() const { return m_stanRadiowy; }
    void ustawStanRadiowy(const quint8* stan);
    quint8 kanal() const { return m_kanal; }
    void ustawKanal(quint8 v) { m_kanal = v; }
    quint8 poziomRav() const { return m_poziomRav; }

    // Bits 6..5 of the status are 01. Only such a record is decoded; the
    // module never stores anything else, but a record built before the first
    // report carries status 0.
    bool czyOdczytRadiowy() const;

    QString mocTekst() const;
    QString czasOdczytuTekst() const;
    QString statusTekst() const;
    QString probyTekst() const;
    QString czestotliwoscTekst() const;
    // The two state bytes as hex (byte 1 reduced to its removed bit). Each
    // condition that holds writes its code into its output: service 1, weak
    // battery 2, removed 3; the others are left as the caller set them.
    QString stanRadiowyTekst(int* serwis, int* bateria, int* wyjecie) const;

    QIcon ikonaPoziomuCz() const;
    // Level codes 1..4 here; 0 and anything above 4 mean no level.
    QIcon ikonaPoziomuRav() const;

private:
    ElementLinii m_element;
    QDateTime m_czasOdczytu;
    quint8 m_status = 0;
    quint8 m_stanRadiowy[liczbaBajtowStanu] = {};
    quint8 m_kanal = 0;
    quint8 m_poziomRav = 0;
};

// One measured-parameters answer of a radio element declared in the
// concentrator (types 22 and 54): its levels on both sides of the radio link
// (codes 0..3, unlike the range report) and the three link-quality figures.
// The element's first mode byte holds the mode byte of the answer.
class OdczytZasieguPelny
{
public:
    OdczytZasieguPelny(const quint8* numer, quint8 bajtTrybu, quint8 poziomCz, quint8 poziomRav, quint8 qrf,
                       quint8 qrf24, quint8 czas);

    const ElementLinii* element() const { return &m_element; }
    QDateTime czasOdczytu() const { return m_czasOdczytu; }

    quint8 poziomCz() const { return m_poziomCz; }
    void ustawPoziomCz(quint8 v) { m_poziomCz = v; }
    quint8 poziomRav() const { return m_poziomRav; }
    void ustawPoziomRav(quint8 v) { m_poziomRav = v; }
    quint8 qrf() const { return m_qrf; }
    void ustawQrf(quint8 v) { m_qrf = v; }
    quint8 qrf24() const { return m_qrf24; }
    void ustawQrf24(quint8 v) { m_qrf24 = v; }
    quint8 czas() const { return m_czas; }
    void ustawCzas(quint8 v) { m_czas = v; }

    QString czasTekst() const;
    QString qrfTekst() const;
    QString qrf24Tekst() const;

    // An empty icon for a code above 3.
    QIcon ikonaPoziomuCz() const;
    // The no-level icon for a code above 3.
    QIcon ikonaPoziomuRav() const;

private:
    ElementLinii m_element;
    QDateTime m_czasOdczytu;
    quint8 m_poziomCz = 0;
    quint8 m_poziomRav = 0;
    quint8 m_qrf = 0;
    quint8 m_qrf24 = 0;
    quint8 m_czas = 0;
};

// The compiled-in level icons by level, 0 = -85 dBm up to 3 = -70 dBm, and
// the no-level icon; the tests compare the icons' images with them.
QString sciezkaIkonyPoziomu(int poziom);
QString sciezkaIkonyBrakuPoziomu();

#endif
