#include "windows/oknoprzelacznikow.h"

#include "app/blokadasilnika.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "windows/dialogczaspowtorz.h"

#include <QCheckBox>
#include <QLabel>

OknoPrzelacznikow::OknoPrzelacznikow(QWidget* parent)
    : QWidget(parent)
{
}

void OknoPrzelacznikow::ustawKontrolki(const Kontrolki& k)
{
    kontrolki = k;
    // Shown only while there is something to say.
    kontrolki.komunikat->clear();
    kontrolki.komunikat->hide();
}

void OknoPrzelacznikow::zmienModul(ModulCentrali* m, int rodzaj)
{
    modul = m;
    // Another module's command: nothing of the last one is awaited.
    potwierdzenie.anuluj();
    m_wyslane.clear();
    tekstWyslany.clear();
    zapisWyslany.clear();
    wyszedl = false;
    innyRaport = false;
    pokazKomunikat(Komunikat::Brak);
    rozkaz.wybierz(m, rodzaj);
    for (QWidget* w : kontrolki.ramki) {
        if (w)
            w->setEnabled(rozkaz.funkcja() != nullptr);
    }
    if (kontrolki.powtarzaj) {
        const bool powtarza = rozkaz.powtarzanie();
        kontrolki.powtarzaj->setChecked(powtarza);
        kontrolki.okres->setEnabled(powtarza);
    }
    budujParametry();
}

void OknoPrzelacznikow::pokazOkres()
{
    if (kontrolki.min)
        rozkaz.pokazOkres(kontrolki.min, kontrolki.s, kontrolki.ms);
}

void OknoPrzelacznikow::zaznacz(quint8 f1, quint8 f2, quint8 f3)
{
    kontrolki.flagi[0]->setChecked(f1 != 0);
    kontrolki.flagi[1]->setChecked(f2 != 0);
    kontrolki.flagi[2]->setChecked(f3 != 0);
}

QVector<int> OknoPrzelacznikow::parametry() const
{
    QVector<int> wartosci;
    for (QCheckBox* b : kontrolki.flagi)
        wartosci << (b->isChecked() ? 1 : 0);
    return wartosci;
}

void OknoPrzelacznikow::budujParametry()
{
    rozkaz.ustawParametry(parametry());
}

void OknoPrzelacznikow::wyslij(bool zPowtarzania)
{
    if (!(zPowtarzania ? rozkaz.wyslijPowtarzany() : rozkaz.wyslij(0)))
        return;
    wyslanyZPowtarzania = zPowtarzania;
    {
        BlokadaSilnika blokada;
        const DaneRamki* d = rozkaz.daneRamki();
        m_wyslane = QByteArray(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
        zapisWyslany = tekstHex(d->bajty(), d->dlugosc());
        // Writes counted from here on; an earlier frame of the same command
        // (a click before, a repetition) may still be written after it.
        zapisaneZnane = d->zapisane();
        tekstWyslany = rozkaz.tekst(0);
        zapomnijPotwierdzenia();
    }
    wyszedl = false;
    innyRaport = false;
    if (potwierdzany())
        potwierdzenie.wyslano(rozkaz.daneRamki());
    else
        potwierdzenie.anuluj();
    pokazKomunikat(Komunikat::Brak);
}

const quint8* OknoPrzelacznikow::wyslaneFlagi() const
{
    if (m_wyslane.size() < 3)
        return nullptr;
    return reinterpret_cast<const quint8*>(m_wyslane.constData()) + m_wyslane.size() - 3;
}

void OknoPrzelacznikow::odnotujWyjscie()
{
    const DaneRamki* d = rozkaz.daneRamki();
    if (!d || wyszedl || m_wyslane.isEmpty())
        return;
    BlokadaSilnika blokada;
    if (d->zapisane() == zapisaneZnane)
        return;
    zapisaneZnane = d->zapisane();
    // The last write of the command's data was this window's setting: from
    // now on the tester's reports may answer it. An answer to the frame
    // before can only come before that write (the engine waits for it), but
    // both may fall between two updates and the answer then counts as this
    // frame's. A report of another setting confirms nothing anyway; only an
    // earlier mode switch's echo, which names no more than the operation,
    // could stand in for the answer to a frame the line then lost.
    if (d->daneTekst() == zapisWyslany)
        wyszedl = true;
}

bool OknoPrzelacznikow::przyjmijRaport(bool zgodny)
{
    odnotujWyjscie();
    if (wyszedl) {
        if (zgodny) {
            potwierdzenie.potwierdzono();
            // Also after giving up: the tester did take the command in the end.
            pokazKomunikat(Komunikat::Brak);
            return true;
        }
        if (potwierdzenie.czeka()) {
            innyRaport = true;
            return false;
        }
        return true;
    }
    // Before the window's frame went out nothing can answer it: the report
    // is of an earlier command, or of the tester's own doing.
    return !potwierdzenie.czeka();
}

void OknoPrzelacznikow::pilnujPotwierdzenia(bool wyjscieTrwa)
{
    odnotujWyjscie();
    if (wyjscieTrwa)
        return;
    potwierdzenie.pilnuj(
        [this] {
            // The very setting the user sent, whatever slot 0 holds now.
            rozkaz.ustawTekst(0, tekstWyslany);
            rozkaz.wyslij(0);
        },
        [this] {
            pokazKomunikat(pokazStanTestera(innyRaport) ? Komunikat::NiepotwierdzonyStanTestera
                                                        : Komunikat::Niepotwierdzony);
        });
}

void OknoPrzelacznikow::pokazKomunikat(Komunikat k)
{
    komunikat = k;
    if (!kontrolki.komunikat)
        return;
    const QString tekst =
        k == Komunikat::Brak ? QString() : tekstNiepotwierdzenia(k == Komunikat::NiepotwierdzonyStanTestera);
    kontrolki.komunikat->setText(tekst);
    kontrolki.komunikat->setVisible(!tekst.isEmpty());
}

void OknoPrzelacznikow::przetlumaczKomunikat()
{
    // The form's texts are back to the designed ones: the period labels
    // show "--" until the window writes them again.
    if (modul)
        pokazOkres();
    pokazKomunikat(komunikat);
}

void OknoPrzelacznikow::on_pushButtonWyslij_clicked()
{
    budujParametry();
    wyslij();
}

void OknoPrzelacznikow::przelaczPowtarzanie(bool wlacz)
{
    if (wlacz) {
        budujParametry();
        wyslij(true);
    }
    rozkaz.ustawPowtarzanie(wlacz);
    kontrolki.okres->setEnabled(wlacz);
    // Its frame never went out: nothing is awaited, nothing told.
    if (!wlacz && wyslanyZPowtarzania && potwierdzenie.wycofajNiezapisany())
        pokazKomunikat(Komunikat::Brak);
}

void OknoPrzelacznikow::otworzOkres()
{
    dodCzas = rozkaz.otworzDialogOkresu(this, [this] {
        budujParametry();
        wyslij(rozkaz.powtarzanie());
    });
}
