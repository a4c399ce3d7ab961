#include "dialoggenialnapomoc.h"

#include "help/manipulatorprzeszloscia.h"
#include "help/stronypomocy.h"
#include "help/zmutowanyqframe.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char *const kolorTekstu = "#0d0d0d";
const char *const kolorWybranej = "#4756e3";
const char *const kolorRamki = "#bfbfbf";
const char *const kolorWcisnietej = "#a6aef2";
const char *const kolorObramowania = "#ecf2f9";
const int idNawigacji = 666;

QString tloRamki(const char *kolor)
{
    return QStringLiteral("background-color: %1").arg(QLatin1String(kolor));
}

} // namespace

DialogGenialnaPomoc::DialogGenialnaPomoc(QWidget *rodzic, const QString &kod, const QString &katalog)
    : QDialog(rodzic)
    , katalogProgramu(katalog.isEmpty() ? QCoreApplication::applicationDirPath() : katalog)
    , kodJezyka(kod)
{
    przetlumacz();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(530, 300);
    resize(1000, 666);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("* {background: %1}").arg(QLatin1String("white")));

    czcionkaListy = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    czcionkaStrzalek = QFont(QStringLiteral("Arial"), 22, QFont::Bold);
    aktualnaSekcja = 0;

    przegladarka = new QTextBrowser(this);
    const QString odstep(43, QLatin1Char(' '));
    przegladarka->setStyleSheet(QStringLiteral("QTextEdit {background-color: rgba(0,0,0,0);") + odstep
                                + QStringLiteral("border: 1px solid %1;").arg(QLatin1String(kolorObramowania))
                                + odstep
                                + QStringLiteral("color: %1}").arg(QLatin1String(kolorTekstu)));
    przegladarka->setFrameStyle(QFrame::NoFrame);
    connect(przegladarka, &QTextBrowser::anchorClicked, this, &DialogGenialnaPomoc::otworzOdnosnik);

    // No pages: the window stays a bare, empty browser; nothing to navigate.
    if (wczytajStrony())
        zbudujWidok();
}

// The pages of the current language, in page order, in place of any read
// before. False when the folder holds no page file at all.
bool DialogGenialnaPomoc::wczytajStrony()
{
    sekcje.clear();
    kotwice.clear();
    const QString katalog = StronyPomocy::katalogJezyka(katalogProgramu, kodJezyka);
    const QStringList nazwy = StronyPomocy::nazwyBazowe(katalog);
    for (const QString &nazwa : nazwy) {
        QString tekst;
        if (!StronyPomocy::wczytajTekst(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".htm"), &tekst)
            || tekst.isEmpty())
            continue;
        QStringList cele;
        const QString html = StronyPomocy::przepiszStrone(tekst, nazwa, katalog, &cele);
        // The last page to declare a target wins, so a later page can take a
        // target over without the earlier one being edited.
        for (const QString &cel : cele)
            kotwice.insert(cel, sekcje.size());
        sekcje.append(QSharedPointer<SekcjaGenialnejPomocy>::create(StronyPomocy::tytulStrony(nazwa), html, this));
    }
    return !nazwy.isEmpty();
}

// The history, the section list and the arrows around the browser, once
// there are pages.
void DialogGenialnaPomoc::zbudujWidok()
{
    ukladListy = new QVBoxLayout;
    historia = new ManipulatorPrzeszloscia(this);
    budujListeSekcji();
    pokazSekcje(0);

    panelListy = new QWidget(this);
    panelListy->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    panelListy->setMaximumWidth(340);

    obszarListy = new QScrollArea(this);
    obszarListy->setWidgetResizable(true);
    obszarListy->setFrameStyle(QFrame::NoFrame);
    obszarListy->setStyleSheet(QStringLiteral("QScrollArea {background-color: rgba(0,0,0,0); border: 1px solid %1;}")
                                   .arg(QLatin1String(kolorObramowania)));
    obszarListy->setWidget(panelListy);
    obszarListy->setMaximumWidth(359);

    ukladListy->setSpacing(10);
    ukladListy->setSizeConstraint(QLayout::SetFixedSize);
    panelListy->setLayout(ukladListy);

    budujNawigacje();
    przetlumacz();

    ukladNawigacji = new QHBoxLayout;
    ukladNawigacji->addWidget(przyciskWstecz);
    ukladNawigacji->addSpacing(30);
    ukladNawigacji->addWidget(przyciskNaprzod);
    ukladPrzyciskow = new QVBoxLayout;
    ukladPrzyciskow->addLayout(ukladNawigacji);
    ukladLewy = new QVBoxLayout;
    ukladLewy->addLayout(ukladPrzyciskow);
    ukladLewy->addWidget(obszarListy);
    ukladGlowny = new QHBoxLayout;
    ukladGlowny->addLayout(ukladLewy);
    ukladGlowny->addWidget(przegladarka);
    setLayout(ukladGlowny);
}

void DialogGenialnaPomoc::ustawJezyk(const QString &kod)
{
    if (kod == kodJezyka)
        return;
    kodJezyka = kod;
    const int sekcja = aktualnaSekcja;
    const int przewiniecie = przegladarka->verticalScrollBar()->value();
    // Each entry's label sits in its frame and goes with it.
    for (const auto &wpis : qAsConst(wpisyListy))
        delete wpis.second;
    wpisyListy.clear();
    if (!wczytajStrony() && !ukladGlowny) {
        pokazSekcje(0);
        return;
    }
    if (ukladGlowny) {
        budujListeSekcji();
        // Frames added to a list already on screen would show only at the
        // next pass of the event loop, after the page they go with.
        for (const auto &wpis : qAsConst(wpisyListy))
            wpis.second->show();
        ukladListy->activate();
    } else {
        zbudujWidok();
    }
    const int n = sekcja < sekcje.size() ? sekcja : 0;
    przejdzDo(n, przewiniecie);
}

void DialogGenialnaPomoc::changeEvent(QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::LanguageChange)
        przetlumacz();
    QDialog::changeEvent(zdarzenie);
}

void DialogGenialnaPomoc::przetlumacz()
{
    setWindowTitle(QCoreApplication::translate("QDialog", "Pomoc aplikacji KORVO.tester"));
    if (przyciskWstecz) {
        przyciskWstecz->setToolTip(QCoreApplication::translate("QDialog", "Przejdź do poprzedniej strony"));
        przyciskNaprzod->setToolTip(QCoreApplication::translate("QDialog", "Przejdź do następnej strony"));
    }
}

void DialogGenialnaPomoc::pokazSekcje(int n)
{
    aktualnaSekcja = n;
    przegladarka->clear();
    if (n < 0 || n >= sekcje.size())
        return;
    // Inserted, not set as the document source: the pages refer to their
    // pictures by full path and to each other only through our own anchors.
    przegladarka->insertHtml(sekcje.at(n)->tresc);
    QTextCursor poczatek(przegladarka->document());
    poczatek.movePosition(QTextCursor::Start);
    przegladarka->setTextCursor(poczatek);
}

void DialogGenialnaPomoc::budujListeSekcji()
{
    for (int i = 0; i < sekcje.size(); ++i) {
        const QString napis = QStringLiteral("<font color=%1>%2</font>")
                                  .arg(QLatin1String(kolorTekstu),
                                       QStringLiteral("%1. ").arg(i + 1) + sekcje.at(i)->tytul);
        auto *etykieta = new QLabel(napis, this);
        etykieta->setMinimumHeight(10);
        etykieta->setMaximumHeight(60);
        etykieta->setTextFormat(Qt::RichText);
        etykieta->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
        etykieta->setFont(czcionkaListy);

        auto *ramka = new ZmutowanyQFrame(i, this);
        // Colour first, then show, then record: the recorded position is the
        // section just shown, at its top.
        connect(ramka, &ZmutowanyQFrame::klik, this, &DialogGenialnaPomoc::podswietlSekcje);
        connect(ramka, &ZmutowanyQFrame::klik, this, &DialogGenialnaPomoc::pokazSekcje);
        connect(ramka, &ZmutowanyQFrame::klik, this, &DialogGenialnaPomoc::zapamietajPozycje);
        wpisyListy.append(qMakePair(etykieta, ramka));
    }
    for (int j = 0; j < wpisyListy.size(); ++j) {
        ZmutowanyQFrame *ramka = wpisyListy.at(j).second;
        ramka->setMinimumHeight(40);
        ramka->setMaximumHeight(60);
        ramka->setStyleSheet(tloRamki(j == aktualnaSekcja ? kolorWybranej : kolorRamki));
        auto *uklad = new QVBoxLayout;
        uklad->addWidget(wpisyListy.at(j).first);
        ramka->setLayout(uklad);
        ukladListy->addWidget(ramka);
    }
}

void DialogGenialnaPomoc::podswietlSekcje(int n)
{
    aktualnaSekcja = n;
    if (n < 0 || n > wpisyListy.size())
        return;
    for (int j = 0; j < wpisyListy.size(); ++j)
        wpisyListy.at(j).second->setStyleSheet(tloRamki(j == n ? kolorWybranej : kolorRamki));
}

void DialogGenialnaPomoc::zapamietajPozycje()
{
    historia->dodajNadpiszSwietlanaPrzyszlosc({aktualnaSekcja, przegladarka->verticalScrollBar()->value()});
}

void DialogGenialnaPomoc::otworzOdnosnik(const QUrl &adres)
{
    // Only the place being left is recorded; "back" returns there.
    zapamietajPozycje();
    const QString klucz = adres.toString();
    const int n = kotwice.value(klucz, 0);
    if (n >= sekcje.size())
        return;
    pokazSekcje(n);
    przegladarka->scrollToAnchor(klucz);
    podswietlSekcje(n);
}

void DialogGenialnaPomoc::przejdzDo(int sekcja, int przewiniecie)
{
    pokazSekcje(sekcja);
    przegladarka->verticalScrollBar()->setValue(przewiniecie);
    podswietlSekcje(sekcja);
}

void DialogGenialnaPomoc::wstecz()
{
    const PozycjaPomocy p = historia->dawajNazad();
    przejdzDo(p.sekcja, p.przewiniecie);
}

void DialogGenialnaPomoc::naprzod()
{
    const PozycjaPomocy p = historia->dawajWpierod();
    przejdzDo(p.sekcja, p.przewiniecie);
}

ZmutowanyQFrame *DialogGenialnaPomoc::ramkaNawigacji(const QString &strzalka)
{
    auto *ramka = new ZmutowanyQFrame(idNawigacji, this);
    ramka->setStyleSheet(tloRamki(kolorRamki));
    ramka->setMinimumSize(150, 50);
    ramka->setMaximumSize(150, 50);
    auto *etykieta = new QLabel(strzalka, this);
    etykieta->setFont(czcionkaStrzalek);
    etykieta->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *uklad = new QVBoxLayout;
    // The arrows' large font fills the 50 px frame: the layout's usual
    // margins above and below would cut the tops and tails of the glyphs.
    uklad->setContentsMargins(9, 0, 9, 0);
    uklad->addWidget(etykieta);
    ramka->setLayout(uklad);
    return ramka;
}

void DialogGenialnaPomoc::budujNawigacje()
{
    przyciskWstecz = ramkaNawigacji(QStringLiteral("<"));
    przyciskNaprzod = ramkaNawigacji(QStringLiteral(">"));

    // Navigation happens at the press; the pressed colour follows it and the
    // release puts the plain colour back.
    for (ZmutowanyQFrame *ramka : {przyciskWstecz, przyciskNaprzod}) {
        if (ramka == przyciskWstecz)
            connect(ramka, &ZmutowanyQFrame::klik, this, &DialogGenialnaPomoc::wstecz);
        else
            connect(ramka, &ZmutowanyQFrame::klik, this, &DialogGenialnaPomoc::naprzod);
        connect(ramka, &ZmutowanyQFrame::dus, this, [ramka] { ramka->setStyleSheet(tloRamki(kolorWcisnietej)); });
        connect(ramka, &ZmutowanyQFrame::oddus, this, [ramka] { ramka->setStyleSheet(tloRamki(kolorRamki)); });
    }
}
