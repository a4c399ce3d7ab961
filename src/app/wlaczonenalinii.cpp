#include "app/wlaczonenalinii.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "link/typyelementow.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int typTestera = 69;
constexpr int rodzajRozkazuDoLinii = 13;

// The tester's line-element command objects by their parameter.
constexpr int rozkazWylacz = 11;
constexpr int rozkazWyjsciaGuz = 14;
constexpr int rozkazWyjscieWlacz = 15;
constexpr int rozkazWyjscieWylacz = 16;
constexpr int rozkazWyjsciaVom = 17;

quint64 klucz(const quint8* bajty)
{
    quint64 k = 0;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        k = (k << 8) | bajty[i];
    return k;
}

bool taSamaLiczba(const quint8* a, const quint8* b)
{
    return std::equal(a, a + ElementLinii::dlugoscNumeru, b);
}

QString hex2(quint8 v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

} // namespace

void WlaczoneNaLinii::ustawModul(ModulCentrali* modul)
{
    if (modul == m_modul)
        return;
    BlokadaSilnika blokada;
    m_modul = modul;
    std::fill(std::begin(m_rozkazy), std::end(m_rozkazy), nullptr);
    if (modul && modul->typ() == typTestera) {
        for (int i = 0; i < modul->liczbaFunkcji(); ++i) {
            Funkcja* f = modul->funkcja(i);
            const int p = f->parametr();
            if (f->rodzaj() == rodzajRozkazuDoLinii && p >= rozkazWylacz && p <= rozkazWyjsciaVom)
                m_rozkazy[p] = f;
        }
    }
    // The frame counts of the module before mean nothing to this one.
    m_rachunki.clear();
    if (m_biezacy >= 0) {
        m_potwierdzenie.anuluj();
        m_biezacy = -1;
    }
    rusz();
}

const WlaczoneNaLinii::Wpis* WlaczoneNaLinii::wpis(Rodzaj rodzaj, const quint8* bajty) const
{
    const int i = indeks(rodzaj, bajty);
    return i >= 0 ? &m_wpisy.at(i) : nullptr;
}

int WlaczoneNaLinii::indeks(Rodzaj rodzaj, const quint8* bajty) const
{
    for (int i = 0; i < m_wpisy.size(); ++i) {
        if (m_wpisy.at(i).rodzaj == rodzaj && taSamaLiczba(m_wpisy.at(i).bajty, bajty))
            return i;
    }
    return -1;
}

WlaczoneNaLinii::Wpis* WlaczoneNaLinii::znajdz(Rodzaj rodzaj, const quint8* bajty)
{
    const int i = indeks(rodzaj, bajty);
    return i >= 0 ? &m_wpisy[i] : nullptr;
}

bool WlaczoneNaLinii::rundaTrwa() const
{
    return std::any_of(m_wpisy.begin(), m_wpisy.end(), [](const Wpis& w) { return w.stan == Stan::DoWylaczenia; });
}

bool WlaczoneNaLinii::rundaOkna(Okno okno) const
{
    return std::any_of(m_wpisy.begin(), m_wpisy.end(),
                       [okno](const Wpis& w) { return w.okno == okno && w.stan == Stan::DoWylaczenia; });
}

bool WlaczoneNaLinii::rundaInnych(Okno okno, const quint8* bajty) const
{
    return std::any_of(m_wpisy.begin(), m_wpisy.end(), [okno, bajty](const Wpis& w) {
        return w.okno == okno && w.stan == Stan::DoWylaczenia && !taSamaLiczba(w.bajty, bajty);
    });
}

// --- Answers owed ----------------------------------------------------------

// Every command written to the element owes one answer; one that did not
// come may still come, late, after the next command. One at most is
// expected: a line that loses answers would otherwise make every later
// command wait for answers that never come.
void WlaczoneNaLinii::wyslano(const quint8* bajty, bool wlaczenie)
{
    if (!m_modul || !bajty)
        return;
    BlokadaSilnika blokada;
    const RaportElementu r = m_modul->raportElementu(bajty);
    const quint64 k = klucz(bajty);
    Rachunek nowy{r.ramki, r.rozkazy, 0, 0, wlaczenie, m_takty};
    const auto poprzedni = m_rachunki.constFind(k);
    if (poprzedni != m_rachunki.constEnd() && m_takty - poprzedni->takt <= taktyZaleglych) {
        const qint64 wyslane = qint64(r.rozkazy - poprzedni->rozkazyPrzed);
        const qint64 odebrane = qint64(r.ramki - poprzedni->ramkiPrzed);
        nowy.zalegle = int(qBound<qint64>(0, poprzedni->zalegle + wyslane - odebrane, 1));
        nowy.sprzeczne = poprzedni->wlaczenie == wlaczenie ? qMin(poprzedni->sprzeczne, nowy.zalegle) : nowy.zalegle;
    }
    // The numbers come from the line and from the user: a long run must not
    // grow the table without end.
    if (m_rachunki.size() >= 1024 && poprzedni == m_rachunki.constEnd())
        m_rachunki.clear();
    m_rachunki.insert(k, nowy);
}

bool WlaczoneNaLinii::swiezyStan(const quint8* bajty, quint8* stan1) const
{
    if (!m_modul || !bajty)
        return false;
    BlokadaSilnika blokada;
    const RaportElementu r = m_modul->raportElementu(bajty);
    const Rachunek a = m_rachunki.value(klucz(bajty));
    if (r.ramkaStanu <= a.ramkiPrzed + quint32(a.sprzeczne))
        return false;
    if (stan1)
        *stan1 = r.stan1;
    return true;
}

// Only the element's own report, counted after the command that puts it
// back and past the answers it still owed: a record that still shows an old
// state, another element's frame, or a late answer to an earlier command
// (the " D1" shows it sounding) would otherwise pass for the answer.
bool WlaczoneNaLinii::naSpoczynku(const Wpis& w) const
{
    if (!m_modul)
        return false;
    if (w.rodzaj == Rodzaj::Sygnalizacja || rozkazWyjsc(w.typ()) == RozkazWyjsc::Vom7001) {
        quint8 stan1 = 0;
        if (!swiezyStan(w.bajty, &stan1))
            return false;
        if (w.rodzaj == Rodzaj::Sygnalizacja)
            return !ElementLinii::sygnalizuje(stan1);
        // The VOM-7001 reports its relay in bit 7 of its first status byte.
        return ((stan1 >> 7) & 1) == (w.wyjsciaPrzed & 1);
    }
    const RaportElementu r = m_modul->raportElementu(w.bajty);
    const Rachunek a = m_rachunki.value(klucz(w.bajty));
    return r.ramkaWyjsc > a.ramkiPrzed + quint32(a.sprzeczne) && ((r.wyjscia ^ w.wyjsciaPrzed) & w.maskaWyjsc) == 0;
}

// --- Switched on, switched off -------------------------------------------

void WlaczoneNaLinii::wlaczonoSygnalizator(Okno okno, const QString& numer, const QString& tekst,
                                         const quint8* bajty)
{
    BlokadaSilnika blokada;
    wyslano(bajty, true);
    wpisWlaczany(okno, Rodzaj::Sygnalizacja, numer, tekst, bajty);
    m_wylaczone.remove(klucz(bajty));
    ++m_zmiany;
    rusz();
}

bool WlaczoneNaLinii::ponowWlaczenie(Okno okno, const QString& numer, const QString& tekst, const quint8* bajty)
{
    BlokadaSilnika blokada;
    const Wpis* w = znajdz(Rodzaj::Sygnalizacja, bajty);
    // Sent after a switch-off, the " D1" would undo it: sounding while the
    // window that switched it off shows it off, or, against a switch-off
    // still pending, reaching the sounder after the " D2" whose quiet answer
    // ends the round, sounding and off the record.
    if (m_wylaczone.contains(klucz(bajty)) || (w && w->stan == Stan::DoWylaczenia))
        return false;
    // Reckoned anew at every sending, the answer to the first would be
    // passed over as owed for an earlier one, again and again.
    if (!w || w->stan == Stan::Niepotwierdzony)
        wlaczonoSygnalizator(okno, numer, tekst, bajty);
    return true;
}

void WlaczoneNaLinii::wlaczonoWyjscia(Okno okno, const QString& numer, const QString& tekst,
                                     const quint8* bajty, quint8 przed, quint8 maska)
{
    if (rozkazWyjsc(bajty[0]) == RozkazWyjsc::Brak)
        return;
    BlokadaSilnika blokada;
    wyslano(bajty, true);
    bool nowy = false;
    Wpis& w = wpisWlaczany(okno, Rodzaj::Wyjscia, numer, tekst, bajty, &nowy);
    // What the outputs go back to is what they were before the first
    // switch-on the record knows of, not before a later one.
    if (nowy)
        w.wyjsciaPrzed = przed;
    w.maskaWyjsc = maska;
    ++m_zmiany;
    rusz();
}

WlaczoneNaLinii::Wpis& WlaczoneNaLinii::dodaj(Rodzaj rodzaj, const quint8* bajty)
{
    m_wpisy.append(Wpis());
    Wpis& w = m_wpisy.last();
    w.rodzaj = rodzaj;
    std::copy(bajty, bajty + ElementLinii::dlugoscNumeru, w.bajty);
    return w;
}

WlaczoneNaLinii::Wpis& WlaczoneNaLinii::wpisWlaczany(Okno okno, Rodzaj rodzaj, const QString& numer,
                                                     const QString& tekst, const quint8* bajty, bool* nowy)
{
    Wpis* w = znajdz(rodzaj, bajty);
    if (nowy)
        *nowy = !w;
    if (!w) {
        w = &dodaj(rodzaj, bajty);
    } else if (w->stan == Stan::DoWylaczenia) {
        cofnijNiewyslany(*w);
        if (m_biezacy == indeks(rodzaj, bajty))
            zakonczBiezacy();
    }
    w->okno = okno;
    w->numer = numer;
    w->tekst = tekst;
    w->stan = Stan::Wlaczony;
    // What it did not confirm before is now this switch-on's to tell.
    w->zgloszony = false;
    return *w;
}

void WlaczoneNaLinii::wylaczSygnalizator(Okno okno, const QString& numer, const QString& tekst,
                                       const quint8* bajty)
{
    BlokadaSilnika blokada;
    Wpis* w = znajdz(Rodzaj::Sygnalizacja, bajty);
    if (!w) {
        w = &dodaj(Rodzaj::Sygnalizacja, bajty);
        w->okno = okno;
        w->numer = numer;
        w->tekst = tekst;
    }
    if (w->stan != Stan::DoWylaczenia) {
        w->stan = Stan::DoWylaczenia;
        ++m_zmiany;
    }
    zapamietajWylaczenie(*w);
    rusz();
}

void WlaczoneNaLinii::zapamietajWylaczenie(const Wpis& w)
{
    if (w.rodzaj != Rodzaj::Sygnalizacja)
        return;
    // The numbers come from the line and from the user.
    if (m_wylaczone.size() >= 1024)
        m_wylaczone.clear();
    m_wylaczone.insert(klucz(w.bajty));
}

void WlaczoneNaLinii::doRundy(Wpis& w, bool zgloszoneTez)
{
    if (w.stan == Stan::DoWylaczenia || (w.stan == Stan::Niepotwierdzony && !zgloszoneTez))
        return;
    w.stan = Stan::DoWylaczenia;
    zapamietajWylaczenie(w);
    ++m_zmiany;
}

void WlaczoneNaLinii::wylaczOkna(Okno okno, bool zgloszoneTez)
{
    BlokadaSilnika blokada;
    for (Wpis& w : m_wpisy) {
        if (w.okno == okno)
            doRundy(w, zgloszoneTez);
    }
    rusz();
}

void WlaczoneNaLinii::wylaczWszystko(bool zgloszoneTez)
{
    BlokadaSilnika blokada;
    for (Wpis& w : m_wpisy)
        doRundy(w, zgloszoneTez);
    rusz();
}

void WlaczoneNaLinii::ponowZgloszony(Okno okno, const quint8* bajty)
{
    if (!bajty)
        return;
    BlokadaSilnika blokada;
    for (Wpis& w : m_wpisy) {
        if (w.okno == okno && taSamaLiczba(w.bajty, bajty))
            doRundy(w, true);
    }
    rusz();
}

void WlaczoneNaLinii::porzucRunde()
{
    BlokadaSilnika blokada;
    if (m_biezacy >= 0)
        zakonczBiezacy();
    for (Wpis& w : m_wpisy) {
        if (w.stan == Stan::DoWylaczenia) {
            w.stan = Stan::Niepotwierdzony;
            w.zgloszony = true;
            ++m_zmiany;
        }
    }
}

void WlaczoneNaLinii::porzucWszystko()
{
    BlokadaSilnika blokada;
    if (m_biezacy >= 0)
        zakonczBiezacy();
    for (Wpis& w : m_wpisy) {
        w.stan = Stan::Niepotwierdzony;
        w.zgloszony = true;
    }
    ++m_zmiany;
}

// --- The round -------------------------------------------------------------

Funkcja* WlaczoneNaLinii::funkcjaPowrotu(const Wpis& w, QString* tekst) const
{
    const QString poczatek = QStringLiteral("31 40 C0 ") + w.numer;
    if (w.rodzaj == Rodzaj::Sygnalizacja) {
        *tekst = poczatek + QStringLiteral(" D2");
        return m_rozkazy[rozkazWylacz];
    }
    if (rozkazWyjsc(w.typ()) == RozkazWyjsc::Guz7001) {
        *tekst = poczatek + QStringLiteral(" A4 ") + hex2(w.wyjsciaPrzed);
        return m_rozkazy[rozkazWyjsciaGuz];
    }
    if (rozkazWyjsc(w.typ()) == RozkazWyjsc::Vom7001) {
        const bool wlaczony = w.wyjsciaPrzed & 1;
        *tekst = poczatek + (wlaczony ? QStringLiteral(" 94 ") : QStringLiteral(" 95 "));
        return m_rozkazy[wlaczony ? rozkazWyjscieWlacz : rozkazWyjscieWylacz];
    }
    *tekst = poczatek + QStringLiteral(" A8 ") + hex2(w.wyjsciaPrzed);
    return m_rozkazy[rozkazWyjsciaVom];
}

void WlaczoneNaLinii::wyslijPowrot(const Wpis& w, bool pierwszy)
{
    QString tekst;
    Funkcja* f = funkcjaPowrotu(w, &tekst);
    if (!f)
        return;
    if (pierwszy)
        wyslano(w.bajty, false);
    // The object is the tester's, shared with the windows: slot 0 holds the
    // text as they compose theirs.
    f->ustawDaneSlotu(tekst, 0);
    f->daneRamki()->ustawDane(tekst);
    f->daneRamki()->ustawDoWyslania(true);
}

void WlaczoneNaLinii::cofnijNiewyslany(const Wpis& w)
{
    QString tekst;
    Funkcja* f = funkcjaPowrotu(w, &tekst);
    if (!f || !f->daneRamki()->doWyslania())
        return;
    const DaneRamki* d = f->daneRamki();
    bool nasz = d->dlugosc() >= 3 + ElementLinii::dlugoscNumeru;
    for (int i = 0; nasz && i < ElementLinii::dlugoscNumeru; ++i)
        nasz = d->bajt(3 + i) == w.bajty[i];
    if (nasz)
        f->daneRamki()->ustawDoWyslania(false);
}

void WlaczoneNaLinii::zakonczBiezacy()
{
    m_potwierdzenie.anuluj();
    m_biezacy = -1;
}

void WlaczoneNaLinii::usun(int i)
{
    if (i == m_biezacy)
        zakonczBiezacy();
    else if (i < m_biezacy)
        --m_biezacy;
    m_wpisy.removeAt(i);
    ++m_zmiany;
}

bool WlaczoneNaLinii::wstrzymana() const
{
    return (m_stan && m_stan->czyscBuforNadawczy) || m_sprawdzanieTestera;
}

void WlaczoneNaLinii::rusz()
{
    if (m_biezacy >= 0 || !m_modul || wstrzymana())
        return;
    for (int i = 0; i < m_wpisy.size(); ++i) {
        const Wpis& w = m_wpisy.at(i);
        if (w.stan != Stan::DoWylaczenia)
            continue;
        QString tekst;
        if (!funkcjaPowrotu(w, &tekst)) {
            // Nothing can carry it: told at once.
            m_wpisy[i].stan = Stan::Niepotwierdzony;
            m_wpisy[i].zgloszony = true;
            ++m_zmiany;
            continue;
        }
        m_biezacy = i;
        Funkcja* f = funkcjaPowrotu(w, &tekst);
        wyslijPowrot(w, true);
        m_potwierdzenie.wyslano(f->daneRamki());
        return;
    }
}

void WlaczoneNaLinii::takt()
{
    BlokadaSilnika blokada;
    ++m_takty;
    if (!m_modul)
        return;
    // An element the round gave up on, seen at rest by its own report,
    // leaves the record and every warning. One only switched on stays, its
    // switch-on may still be on its way; and so does one waiting for its
    // round, which judges it against its own command.
    for (int i = 0; i < m_wpisy.size();) {
        const Wpis& w = m_wpisy.at(i);
        if (i != m_biezacy && w.stan == Stan::Niepotwierdzony && naSpoczynku(w))
            usun(i);
        else
            ++i;
    }
    if (m_biezacy >= 0) {
        Wpis& w = m_wpisy[m_biezacy];
        if (naSpoczynku(w)) {
            usun(m_biezacy);
        } else if (m_milczenieTestera && m_potwierdzenie.zapisany()) {
            // The tester hears nothing more, or says nothing: the command
            // is on the wire, more attempts would only hold the elements
            // behind it.
            w.stan = Stan::Niepotwierdzony;
            w.zgloszony = true;
            ++m_zmiany;
            zakonczBiezacy();
        } else if (!wstrzymana() && !m_potwierdzenie.przetrzymaj(m_oczekiwanieOdpowiedzi, taktyOdpowiedzi)) {
            // While a clear is pending the attempt's wait is not counted:
            // its repetition would be wiped with the ring. Nor while the
            // tester is asked whether it answers: it would be dropped behind
            // the question, and its wait taken by the question's. An
            // attempt's wait is shorter than the engine's for a reply, so
            // its end waits for the link.
            const int i = m_biezacy;
            // Told, and the round goes on: holding here would keep the
            // elements behind it on.
            if (!m_potwierdzenie.pilnuj([&] { wyslijPowrot(w, false); },
                                        [&] {
                                            m_wpisy[i].stan = Stan::Niepotwierdzony;
                                            m_wpisy[i].zgloszony = true;
                                            ++m_zmiany;
                                        }))
                m_biezacy = -1;
        }
    }
    rusz();
}

// --- What the user is told ------------------------------------------------

QString WlaczoneNaLinii::linia(Rodzaj rodzaj, const QString& numer)
{
    if (rodzaj == Rodzaj::Sygnalizacja)
        return tr("Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.").arg(numer);
    return tr("Wyjścia elementu %1 nie potwierdziły powrotu do stanu sprzed testu i mogą nadal być włączone.")
        .arg(numer);
}

QStringList WlaczoneNaLinii::linieZgloszonych(Okno okno) const
{
    QStringList linie;
    for (const Wpis& w : m_wpisy) {
        if (w.okno == okno && w.zgloszony)
            linie << linia(w.rodzaj, w.tekst);
    }
    return linie;
}
