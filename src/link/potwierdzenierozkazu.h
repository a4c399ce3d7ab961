#ifndef POTWIERDZENIEROZKAZU_H
#define POTWIERDZENIEROZKAZU_H

#include "link/blokadasilnika.h"
#include "link/funkcja.h"

#include <algorithm>
#include <memory>

// A command a window must see confirmed by the tester before it shows the
// user that it took effect.
//
// The link engine has one frame in flight: a frame it takes from the ring
// while a reply is still awaited is dropped, and a noisy line loses frames
// and answers of its own. So a window that flagged a command cannot know
// that it reached the tester until the answer that belongs to it arrives.
// It keeps one of these per command it waits for: the window's update ticks
// it, the window reports the confirming answer, and the record says when to
// flag the very same command again (a write is repeated, never replaced by a
// read) and when to give up, so that the window tells the user instead of
// showing a success, a "running" state or an old value as the user's.
//
// A command the window gives up on, by the record's verdict, by cancelling
// it, or by going with its record, is flagged no more: until a port is
// chosen the engine leaves every flagged command flagged, and would write
// it then, long after the window told the user it did not go. The flag goes
// down only while the frame data still carries the bytes flagged for this
// wait: another window may have flagged its own command in the same object
// since (the element commands are shared). A record moves, it is not copied:
// two records must not end one wait twice. A record that starts waiting for
// another command gives up the one it leaves on the same terms.
class PotwierdzenieRozkazu
{
public:
    enum class Krok {
        Nic,             // nothing awaited, or still within the wait
        Powtorz,         // flag the same command again now
        Niepotwierdzony  // every attempt went unanswered: tell the user
    };

    // `taktyNaProbe`: ticks an attempt may wait for its answer; `proby`:
    // attempts in all, the first send included.
    constexpr PotwierdzenieRozkazu(int taktyNaProbe, int proby)
        : m_taktyNaProbe(taktyNaProbe < 1 ? 1 : taktyNaProbe)
        , m_proby(proby < 1 ? 1 : proby)
    {
    }
    // A window that goes gives up what it still awaits.
    ~PotwierdzenieRozkazu() { wycofaj(); }
    PotwierdzenieRozkazu(const PotwierdzenieRozkazu&) = delete;
    PotwierdzenieRozkazu& operator=(const PotwierdzenieRozkazu&) = delete;
    // The wait goes along; the record moved from awaits nothing.
    PotwierdzenieRozkazu(PotwierdzenieRozkazu&& p) noexcept { przejmij(p); }
    PotwierdzenieRozkazu& operator=(PotwierdzenieRozkazu&& p) noexcept
    {
        if (this != &p) {
            wycofaj();
            przejmij(p);
        }
        return *this;
    }

    // The command was flagged for the first time: attempt 1 starts. Given
    // the command's frame data, whose writes the engine counts, an attempt
    // whose frame the engine dropped before writing it goes again once
    // without counting as an attempt: it never reached the tester, and the
    // user is not told of a command sent twice that went out once.
    void wyslano(DaneRamki* ramka = nullptr)
    {
        // Another command's data: nothing waits for the one left any more.
        // The same data flagged anew carry this command, or have no longer
        // the bytes of the one left.
        if (czeka() && ramka != m_ramka)
            wycofaj();
        m_proba = 1;
        m_takty = 0;
        m_przetrzymane = 0;
        m_ponowiona = false;
        m_ramka = ramka;
        m_istnienie = ramka ? ramka->istnienie() : std::weak_ptr<const void>();
        m_zapisane = ramka ? ramka->zapisane() : 0;
        m_zapisanePrzed = m_zapisane;
        zapamietajDane();
    }
    // The window flagged its command again within the wait, with the bytes
    // of now (a read asked anew goes to the next channel): those are what
    // a give-up takes back.
    void ponowiono() { zapamietajDane(); }
    // Its answer came: nothing more is awaited.
    void potwierdzono() { zakoncz(); }
    // The user or the window dropped the command.
    void anuluj()
    {
        wycofaj();
        zakoncz();
    }
    // The user took back what made the command go (a repetition switched
    // off, a write's wait closed). One of whose attempts was written is
    // still awaited: its answer may come, and the window acts on it. One
    // that never went out is dropped, flag and all: the engine does not run
    // until a port is chosen, and would write it then. True when dropped;
    // false also when the frame data were not given, and the writes are
    // not known.
    bool wycofajNiezapisany()
    {
        const DaneRamki* r = ramka();
        if (!czeka() || !r || r->zapisane() != m_zapisanePrzed)
            return false;
        anuluj();
        return true;
    }

    // One tick of the window. Powtorz starts the next attempt (the caller
    // flags the command again); Niepotwierdzony comes once, when the last
    // attempt's wait ran out, and ends the wait.
    Krok takt()
    {
        if (m_proba == 0)
            return Krok::Nic;
        if (++m_takty < m_taktyNaProbe)
            return Krok::Nic;
        m_takty = 0;
        const DaneRamki* r = ramka();
        const bool wyszlo = !r || r->zapisane() != m_zapisane;
        // The caller flags it again before the engine's next write.
        if (r)
            m_zapisane = r->zapisane();
        if (!wyszlo && !m_ponowiona) {
            m_ponowiona = true;
            return Krok::Powtorz;
        }
        m_ponowiona = false;
        if (m_proba < m_proby) {
            ++m_proba;
            return Krok::Powtorz;
        }
        wycofaj();
        zakoncz();
        return Krok::Niepotwierdzony;
    }

    // The step every waiting window takes on its tick: `powtorz()` when the
    // same command must go out again, `poddaj()` once, when the last
    // attempt's wait ran out. True while an answer is still awaited.
    template<class Powtorz, class Poddaj>
    bool pilnuj(Powtorz&& powtorz, Poddaj&& poddaj)
    {
        switch (takt()) {
        case Krok::Nic:
            break;
        case Krok::Powtorz:
            powtorz();
            break;
        case Krok::Niepotwierdzony:
            poddaj();
            break;
        }
        return czeka();
    }

    bool czeka() const { return m_proba != 0; }

    // The engine still awaits a reply (to this command's last attempt, lost,
    // or to another), and drops unwritten whatever is flagged meanwhile, for
    // at most `najdluzej` ticks (its time-out). An attempt whose wait ran out
    // then holds its end until the link is free, so that its repetition is
    // written, and the free repeat of a dropped frame is left for a frame
    // that takes the link just then. True while it holds: the caller skips
    // the tick's step.
    bool przetrzymaj(bool laczeZajete, int najdluzej)
    {
        if (laczeZajete && m_proba != 0 && m_takty + 1 >= m_taktyNaProbe && m_przetrzymane < najdluzej) {
            ++m_przetrzymane;
            return true;
        }
        m_przetrzymane = 0;
        return false;
    }
    // Whether some attempt of the command awaited has been written (known
    // only when its frame data was given).
    bool zapisany() const
    {
        const DaneRamki* r = ramka();
        return r && r->zapisane() != m_zapisanePrzed;
    }
    // 1 for the first send, 2 for the first repetition...; 0 when idle.
    int proba() const { return m_proba; }

private:
    void zakoncz()
    {
        m_proba = 0;
        m_ramka = nullptr;
        m_istnienie.reset();
    }

    // The frame data awaited; null when none was given, or once it has gone
    // with its module (a test may delete the module before the window).
    DaneRamki* ramka() const { return m_istnienie.expired() ? nullptr : m_ramka; }

    void zapamietajDane()
    {
        const DaneRamki* r = ramka();
        m_dlugosc = 0;
        if (!r)
            return;
        // The worker's repetition pass writes frame data too.
        BlokadaSilnika blokada;
        m_dlugosc = r->dlugosc();
        std::copy(r->bajty(), r->bajty() + m_dlugosc, m_dane);
    }

    // The flag of the command awaited goes down if the frame data still
    // carries its bytes. Under the engine lock: the worker reads the flag,
    // and the windows end their waits from slots and timers of their own.
    void wycofaj()
    {
        DaneRamki* r = ramka();
        if (!r)
            return;
        BlokadaSilnika blokada;
        if (r->doWyslania() && r->dlugosc() == m_dlugosc && std::equal(m_dane, m_dane + m_dlugosc, r->bajty()))
            r->ustawDoWyslania(false);
    }

    void przejmij(PotwierdzenieRozkazu& p)
    {
        m_taktyNaProbe = p.m_taktyNaProbe;
        m_proby = p.m_proby;
        m_proba = p.m_proba;
        m_takty = p.m_takty;
        m_przetrzymane = p.m_przetrzymane;
        m_ponowiona = p.m_ponowiona;
        m_ramka = p.m_ramka;
        m_istnienie = std::move(p.m_istnienie);
        m_zapisane = p.m_zapisane;
        m_zapisanePrzed = p.m_zapisanePrzed;
        m_dlugosc = p.m_dlugosc;
        std::copy(p.m_dane, p.m_dane + p.m_dlugosc, m_dane);
        p.zakoncz();
    }

    int m_taktyNaProbe;
    int m_proby;
    int m_proba = 0;
    int m_takty = 0;
    int m_przetrzymane = 0;
    bool m_ponowiona = false;
    DaneRamki* m_ramka = nullptr;
    std::weak_ptr<const void> m_istnienie;
    int m_zapisane = 0;
    int m_zapisanePrzed = 0;
    // The bytes flagged for this wait.
    quint8 m_dane[DaneRamki::pojemnosc] = {};
    int m_dlugosc = 0;
};

#endif
