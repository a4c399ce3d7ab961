#ifndef STANKANALOW_H
#define STANKANALOW_H

#include <QString>
#include <QtGlobal>

// How far the channel-by-channel read or write of an element's operating mode
// has got, and the mode text that goes into the element declaration frame.
// The element test window and the element configuration window each keep one
// by value; the mode-write wait dialog polls `zakonczone` and `blad` through
// their addresses, so the fields stay plain and public.
class StanKanalow
{
public:
    StanKanalow();
    ~StanKanalow();

    // 1 once the current read or write sequence has ended.
    quint8 zakonczone = 0;
    // Non-zero when the sequence failed.
    qint32 blad = 0;
    // One group per mode byte, each a space and two hex digits (" 80").
    QString tekstTrybow;
    // Next channel to read, next channel to write: 0..8.
    qint32 kanalOdczytu = 0;
    qint32 kanalZapisu = 0;
    // Mode channels of the element type: 0, 1, 2, 4 or 8.
    qint32 iloscKanalow = 0;

    // Channel count of the type, both counters back to 0 and the default mode
    // text; the flags are left to the owner.
    void ustawDlaTypu(quint8 typ);
    // Both counters 0 and no text; flags and channel count stay.
    void wyczysc();
    // Inserts `hex` before mode byte i (character 3 * i); nothing is overwritten.
    void wstawBajty(int i, const QString& hex);
    // Removes n mode bytes from byte i on.
    void usunBajty(int i, int n);

    QString tekst() const { return tekstTrybow; }
    int liczbaKanalow() const { return iloscKanalow; }

    // A counter stops at 8: the largest module has eight channels.
    int zwiekszLicznikOdczytu();
    int licznikOdczytu() const { return kanalOdczytu; }
    bool odczytNiezakonczony() const { return kanalOdczytu < iloscKanalow; }
    int zwiekszLicznikZapisu();
    int licznikZapisu() const { return kanalZapisu; }
    bool zapisNiezakonczony() const { return kanalZapisu < iloscKanalow; }

    // The multi-channel input/output modules: types 67 to 78 and 112.
    static bool czyWielokanalowy(quint8 typ);
    // Mode channels of a type code.
    static int kanalyTypu(quint8 typ);
    // Four inactive channel records (input, HV input and output 80, the rest 0)
    // and two zero bytes: 38 groups.
    static QString domyslnyTekstTrybow();
};

#endif
