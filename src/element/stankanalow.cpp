/*
 * Keeps the progress of a channel-by-channel mode transfer and the mode text that goes with it.
 * ustawDlaTypu prepares a sequence: it sets the channel count, clears both counters and lays down
 * the default text. The text is then edited bytewise, while the counters advance until they reach
 * the channel count.
 */
#include "element/stankanalow.h"

StanKanalow::StanKanalow() = default;

StanKanalow::~StanKanalow() = default;

bool StanKanalow::czyWielokanalowy(quint8 typ)
{
    return (typ >= 67 && typ <= 78) || typ == 112;
}

int StanKanalow::kanalyTypu(quint8 typ)
{
    switch (typ) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 12: case 16: case 17: case 18: case 19: case 20: case 22: case 23: case 24:
    case 33: case 34: case 35: case 37: case 38: case 39: case 44: case 55: case 56: case 57:
    case 60: case 64: case 66:
    case 80: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88:
        return 1;
    case 69: case 71: case 75: case 76: case 77: case 78: case 112:
        return 2;
    case 67: case 68: case 70: case 72:
        return 4;
    case 73: case 74:
        return 8;
    default:
        return 0;
    }
}

QString StanKanalow::domyslnyTekstTrybow()
{
    QString t;
    for (int i = 0; i < 38; ++i) {
        // Within each of the first four nine-byte records, bytes 0..2 are the
        // input, the HV input and the output.
        const bool nieaktywny = i < 36 && i % 9 < 3;
        // Groups 36 and 37 lie past the four records; without the i < 36 test, 36 % 9 = 0 would
        // mark them inactive too.
        t += nieaktywny ? QStringLiteral(" 80") : QStringLiteral(" 00");
    }
    return t;
}

void StanKanalow::ustawDlaTypu(quint8 typ)
{
    iloscKanalow = kanalyTypu(typ);
    kanalOdczytu = 0;
    kanalZapisu = 0;
    tekstTrybow = domyslnyTekstTrybow();
}

void StanKanalow::wyczysc()
{
    kanalOdczytu = 0;
    kanalZapisu = 0;
    tekstTrybow.clear();
}

void StanKanalow::wstawBajty(int i, const QString& hex)
{
    if (i < 0)
        return;
    // A byte takes three characters, so byte 9, the first of channel 1, starts at character 27.
    tekstTrybow.insert(3 * i, hex);
}

void StanKanalow::usunBajty(int i, int n)
{
    if (i < 0 || n <= 0)
        return;
    tekstTrybow.remove(3 * i, 3 * n);
}

int StanKanalow::zwiekszLicznikOdczytu()
{
    if (kanalOdczytu <= 7)
        ++kanalOdczytu;
    return kanalOdczytu;
}

int StanKanalow::zwiekszLicznikZapisu()
{
    if (kanalZapisu <= 7)
        ++kanalZapisu;
    return kanalZapisu;
}
