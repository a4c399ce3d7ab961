/*
 * Maps a tester operation number to two things: whether its progress messages are logged, by
 * testing one bit of a mask built at compile time, and the translated name to show for it, through
 * a switch. The two are independent: number 13 is logged, yet has no name of its own.
 */
#include "operacje.h"

#include <QCoreApplication>

// Number 6 gives bit 0x40, which is set in 0x139FC, so it is logged; number 9 gives 0x200, which
// is not. The upper limit 16 is the mask's highest bit and has to grow with it.
bool czyOperacjaZLogiem(int kod)
{
    // Also guards the shift: negative numbers and numbers past the mask's width.
    return kod >= 0 && kod <= 16 && (maskaOperacjiZLogiem & bitOperacji(kod)) != 0;
}

QString nazwaOperacji(int kod)
{
    static const char* const kontekst = "DialogZajety";
    // The macro only marks the literal for extraction, and the lookup happens at the end. Numbers
    // without a case, such as 9, 10 and 13, keep this text.
    const char* tekst = QT_TRANSLATE_NOOP("DialogZajety", "Error");
    switch (kod) {
    case 0:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Czekaj...");
        break;
    case OperacjaCiagloscMinus:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Test ciągłości linii [L-,P-]");
        break;
    case OperacjaCiagloscPlus:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Test ciągłości linii [L+,P+]");
        break;
    case OperacjaDoziemienieMinus:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Test doziemenia [L-,P-]");
        break;
    case OperacjaDoziemieniePlus:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Test doziemenia [L+,P+]");
        break;
    case OperacjaTestPetli:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Test pętli");
        break;
    case OperacjaPomiarPraduINapiecia:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Pomiar prądu i napięcia");
        break;
    case OperacjaAutokonfiguracja:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Autokonfiguracja linii");
        break;
    case OperacjaLokalizacjaIzolujacego:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Lokalizacja izolującego elementu");
        break;
    case OperacjaLokalizacjaZaklocajacego:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Lokalizacja zakłócającego elementu");
        break;
    case OperacjaPomiarRezystancji:
        tekst = QT_TRANSLATE_NOOP("DialogZajety", "Pomiar rezystancji linii");
        break;
    default:
        break;
    }
    // The context must match the one in the markers, or the source text comes back untranslated.
    return QCoreApplication::translate(kontekst, tekst);
}
