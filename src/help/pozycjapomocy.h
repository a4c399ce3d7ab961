#ifndef POZYCJAPOMOCY_H
#define POZYCJAPOMOCY_H

// One place in the help viewer: which section, and how far down it was scrolled.
struct PozycjaPomocy
{
    int sekcja = 0;
    int przewiniecie = 0;
};

inline bool operator==(const PozycjaPomocy &a, const PozycjaPomocy &b)
{
    return a.sekcja == b.sekcja && a.przewiniecie == b.przewiniecie;
}

#endif
