/*
 * Holds the working state behind one command: repetition slots, the bytes of its next frame, and
 * the flags and line numbers of its logs. A slot's text stays plain text until odpalSlot parses it
 * into the frame data and raises the send flag. takt only counts time and reports the end of a
 * period, so firing the slot is left to its caller.
 */
#include "funkcja.h"

#include "konwersje.h"

int DaneRamki::ustawDane(const QString& tekst)
{
    // Other bytes under the flag: no slot's firing any more.
    m_slotFlagi = -1;
    m_dlugosc = parsujTekstHex(tekst, m_bajty, pojemnosc);
    return m_dlugosc;
}

quint8 DaneRamki::bajt(int i) const
{
    // The limit is the buffer size, not m_dlugosc, so positions past the current data can still be
    // read.
    return (i >= 0 && i < pojemnosc) ? m_bajty[i] : 0;
}

bool DaneRamki::wyslana()
{
    if (!m_rejestrowanie)
        m_wyslana = false;
    return m_wyslana;
}

bool ZapisRamki::nowaRamka()
{
    if (!m_rejestrowanie)
        m_nowaRamka = false;
    return m_nowaRamka;
}

bool ZapisRamki::nowyKomunikat()
{
    if (!m_rejestrowanie)
        m_nowyKomunikat = false;
    return m_nowyKomunikat;
}

// Counts first, then formats: a counter at 0 gives 1, padded with four spaces. Numbers above 99999
// widen the column instead of being cut.
static QString numerLinii(int& licznik, int* nowy)
{
    ++licznik;
    if (nowy)
        *nowy = licznik;
    return QString::number(licznik).rightJustified(5, QLatin1Char(' '));
}

QString ZapisRamki::kolejnyNumerDanych(int* nowy)
{
    return numerLinii(m_numerDanych, nowy);
}

QString ZapisRamki::kolejnyNumerKomunikatu(int* nowy)
{
    return numerLinii(m_numerKomunikatu, nowy);
}

QString ZapisRamki::kolejnyNumerRamki()
{
    return numerLinii(m_numerRamki, nullptr);
}

Funkcja::Funkcja()
    : m_daneRamki(std::make_unique<DaneRamki>())
    , m_zapisRamki(std::make_unique<ZapisRamki>())
{
}

Funkcja::~Funkcja() = default;

QString Funkcja::nazwa() const
{
    return QString();
}

// Only slot 0 gets a text; slots 1 to 29 stay empty. The send flag stays down.
void Funkcja::ustawStale(int rodzaj, quint8 kodOdpowiedzi, int typModulu, int indeks, int parametr,
                         const QString& daneDomyslne, const QString& tekstSlotu0)
{
    m_rodzaj = rodzaj;
    m_kodOdpowiedzi = kodOdpowiedzi;
    m_typModulu = typModulu;
    m_indeks = indeks;
    m_parametr = parametr;
    m_daneDomyslne = daneDomyslne;
    m_daneSlotu[0] = tekstSlotu0;
    m_daneRamki->ustawDane(tekstSlotu0);
}

QString Funkcja::daneSlotu(int j) const
{
    return m_daneSlotu[slot(j)];
}

void Funkcja::ustawDaneSlotu(const QString& tekst, int j)
{
    m_daneSlotu[slot(j)] = tekst;
}

bool Funkcja::powtarzanie(int j) const
{
    return m_powtorzenia[slot(j)].wlaczone != 0;
}

void Funkcja::ustawPowtarzanie(bool v, int j)
{
    m_powtorzenia[slot(j)].wlaczone = v ? 1 : 0;
    // Both sides are normalised indexes, so j = 30 acts on slot 0, and the -1 of an unowned flag
    // never matches.
    if (!v && m_daneRamki->slotFlagi() == slot(j))
        m_daneRamki->ustawDoWyslania(false);
}

int Funkcja::okres(int j) const
{
    return m_powtorzenia[slot(j)].okresMs;
}

void Funkcja::ustawOkres(int ms, int j)
{
    // The running count is kept: with 3000 ms counted, a new period of 1000 ends at the next tick.
    m_powtorzenia[slot(j)].okresMs = ms;
}

int Funkcja::minuty(int j) const
{
    return m_powtorzenia[slot(j)].min;
}

int Funkcja::sekundy(int j) const
{
    return m_powtorzenia[slot(j)].s;
}

int Funkcja::milisekundy(int j) const
{
    return m_powtorzenia[slot(j)].ms;
}

void Funkcja::ustawMinuty(int v, int j)
{
    m_powtorzenia[slot(j)].min = v;
}

void Funkcja::ustawSekundy(int v, int j)
{
    m_powtorzenia[slot(j)].s = v;
}

void Funkcja::ustawMilisekundy(int v, int j)
{
    m_powtorzenia[slot(j)].ms = v;
}

void Funkcja::odpalSlot(int j)
{
    m_daneRamki->ustawDane(m_daneSlotu[slot(j)]);
    // Must follow ustawDane, which resets the flag's slot to -1.
    m_daneRamki->ustawDoWyslaniaZeSlotu(slot(j));
}

bool Funkcja::takt(int j)
{
    Powtorzenie& p = m_powtorzenia[slot(j)];
    // Counted in 64 bits: a period near INT_MAX must not overflow the count.
    const qint64 uplynelo = qint64(p.uplynelo) + 50;
    // A period of 120 ends on the third tick, at 150, and the extra 30 is dropped; 0 or less ends
    // on every tick.
    if (uplynelo >= p.okresMs) {
        p.uplynelo = 0;
        return true;
    }
    p.uplynelo = int(uplynelo);
    return false;
}
