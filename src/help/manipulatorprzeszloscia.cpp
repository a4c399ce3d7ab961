#include "manipulatorprzeszloscia.h"

ManipulatorPrzeszloscia::ManipulatorPrzeszloscia(QObject *rodzic)
    : QObject(rodzic)
    , wpisy{PozycjaPomocy{0, 0}}
{
}

PozycjaPomocy ManipulatorPrzeszloscia::dawajWpierod()
{
    if (biezacy + 1 < wpisy.size())
        ++biezacy;
    return wpisy.at(biezacy);
}

PozycjaPomocy ManipulatorPrzeszloscia::dawajNazad()
{
    if (wpisy.size() == 1)
        return PozycjaPomocy{0, 0};
    biezacy = qMax(biezacy - 1, 0);
    return wpisy.at(biezacy);
}

void ManipulatorPrzeszloscia::dodajNadpiszSwietlanaPrzyszlosc(PozycjaPomocy przyszlosc)
{
    // The start page stays the fixed first entry; recording it again would
    // only make "back" stutter on section 0.
    if (przyszlosc.sekcja == wpisy.first().sekcja)
        return;
    wpisy.resize(biezacy + 1);
    wpisy.append(przyszlosc);
    biezacy = wpisy.size() - 1;
}
