#include <QtTest>

#include "help/manipulatorprzeszloscia.h"
#include "wydrukpozycji.h"

class TestHistoriaPomocy : public QObject
{
    Q_OBJECT

private slots:
    void nowaHistoria();
    void przebiegPrzykladowy();
    void pozycjaWSekcjiZeroJestZapisywana();
    void nowyWpisPoCofnieciuUcinaPrzyszlosc();
};

void TestHistoriaPomocy::nowaHistoria()
{
    ManipulatorPrzeszloscia h;
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}}));
    QCOMPARE(h.kursor(), 0);
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.kursor(), 0);
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.kursor(), 0);
}

// The sequence a user goes through in a new window with sections 0..7:
// list clicks record the section they land on (at the top), a link records
// the place it leaves, back and forward stop at the ends.
void TestHistoriaPomocy::przebiegPrzykladowy()
{
    const int s = 0; // a list click shows its section from the top
    ManipulatorPrzeszloscia h;

    h.dodajNadpiszSwietlanaPrzyszlosc({3, s}); // list entry 3
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, s}}));
    QCOMPARE(h.kursor(), 1);

    h.dodajNadpiszSwietlanaPrzyszlosc({5, s}); // list entry 5
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, s}, {5, s}}));
    QCOMPARE(h.kursor(), 2);

    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{3, s}));
    QCOMPARE(h.kursor(), 1);
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.kursor(), 0);
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.kursor(), 0);

    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{3, s}));
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{5, s}));
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{5, s}));
    QCOMPARE(h.kursor(), 2);

    // A link followed from section 5 scrolled to 200: only the departure is
    // recorded, the section the link opens is not.
    h.dodajNadpiszSwietlanaPrzyszlosc({5, 200});
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, s}, {5, s}, {5, 200}}));
    QCOMPARE(h.kursor(), 3);
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{5, s}));
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{5, 200}));

    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{5, s}));
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{3, s}));
    QCOMPARE(h.kursor(), 1);
    h.dodajNadpiszSwietlanaPrzyszlosc({2, s}); // list entry 2
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, s}, {2, s}}));
    QCOMPARE(h.kursor(), 2);
}

// The first page is a page like any other: back to it through the list, a
// link followed from it, and "back" returns to it, not to the page before.
void TestHistoriaPomocy::pozycjaWSekcjiZeroJestZapisywana()
{
    ManipulatorPrzeszloscia h;
    h.dodajNadpiszSwietlanaPrzyszlosc({3, 0}); // list entry 3
    h.dodajNadpiszSwietlanaPrzyszlosc({5, 0}); // list entry 5
    h.dodajNadpiszSwietlanaPrzyszlosc({0, 0}); // list entry 0
    h.dodajNadpiszSwietlanaPrzyszlosc({0, 350}); // a link followed from section 0 scrolled to 350
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {3, 0}, {5, 0}, {0, 0}, {0, 350}}));
    QCOMPARE(h.kursor(), 4);
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.dawajNazad(), (PozycjaPomocy{5, 0}));
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{0, 0}));
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{0, 350}));

    // From a new window: a link followed on the first page, then back.
    ManipulatorPrzeszloscia nowa;
    nowa.dodajNadpiszSwietlanaPrzyszlosc({0, 120});
    QCOMPARE(nowa.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {0, 120}}));
    QCOMPARE(nowa.dawajNazad(), (PozycjaPomocy{0, 0}));
    QCOMPARE(nowa.kursor(), 0);

    // Recorded after going back, it drops the entries ahead as any other.
    nowa.dodajNadpiszSwietlanaPrzyszlosc({0, 0});
    QCOMPARE(nowa.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {0, 0}}));
    QCOMPARE(nowa.kursor(), 1);
}

void TestHistoriaPomocy::nowyWpisPoCofnieciuUcinaPrzyszlosc()
{
    ManipulatorPrzeszloscia h;
    for (int i = 1; i <= 5; ++i)
        h.dodajNadpiszSwietlanaPrzyszlosc({i, i * 100});
    h.dawajNazad();
    h.dawajNazad();
    h.dawajNazad();
    QCOMPARE(h.kursor(), 2);
    h.dodajNadpiszSwietlanaPrzyszlosc({7, 0});
    QCOMPARE(h.pozycje(), (QVector<PozycjaPomocy>{{0, 0}, {1, 100}, {2, 200}, {7, 0}}));
    QCOMPARE(h.kursor(), 3);
    QCOMPARE(h.dawajWpierod(), (PozycjaPomocy{7, 0}));
    QCOMPARE(h.kursor(), 3);
}

QTEST_APPLESS_MAIN(TestHistoriaPomocy)
#include "test_historia_pomocy.moc"
