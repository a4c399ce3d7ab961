#ifndef MANIPULATORPRZESZLOSCIA_H
#define MANIPULATORPRZESZLOSCIA_H

#include "help/pozycjapomocy.h"

#include <QObject>
#include <QVector>

// Back/forward history of the help viewer. It records the positions the user
// leaves (and the section a list click lands on), in the start page as in
// any other; the first entry, {0, 0}, is where a new window starts and is
// never dropped.
class ManipulatorPrzeszloscia : public QObject
{
    Q_OBJECT

public:
    explicit ManipulatorPrzeszloscia(QObject *rodzic = nullptr);

    const QVector<PozycjaPomocy> &pozycje() const { return wpisy; }
    int kursor() const { return biezacy; }

public slots:
    PozycjaPomocy dawajWpierod();
    PozycjaPomocy dawajNazad();
    void dodajNadpiszSwietlanaPrzyszlosc(PozycjaPomocy przyszlosc);

private:
    QVector<PozycjaPomocy> wpisy;
    int biezacy = 0;
};

#endif
