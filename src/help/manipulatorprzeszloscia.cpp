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
    // The start page is recorded like any other: left out, "back" after a
    // link followed from it went past it, to the page seen before.
    wpisy.resize(biezacy + 1);
    wpisy.append(przyszlosc);
    biezacy = wpisy.size() - 1;
}
