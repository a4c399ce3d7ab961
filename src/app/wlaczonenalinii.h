#ifndef WLACZONENALINII_H
#define WLACZONENALINII_H

#include "link/elementlinii.h"
#include "link/potwierdzenierozkazu.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class Funkcja;
class ModulCentrali;
struct StanProgramu;

// What the program switched on at the line and has not seen switched back:
// the sounders whose acoustic signalling a window switched on (" D1"), and
// the outputs an output test drove away from where they were. The main
// window owns it for the whole run: it outlives "Restart programu" and a
// change of port, so whatever was left on is tried again by the next way out.
//
// One switch-off round serves both windows and every way out. It takes one
// element at a time: the command that puts it back goes out (" D2", or the
// outputs as they were), and only the element's own report counted after
// it, past the answers the element still owed for earlier commands (its
// " D1", an earlier switch-off, the output test), confirms it: a state
// report showing the sounder quiet, an output answer showing the outputs
// back. An unconfirmed command goes out again after 1.4 s, five times in
// all, enough to outlast a link held for 2.6 s by a frame whose answer was
// lost; then the element is reported (one line each) and stays on the record
// as one that may still be on, until a report of its own shows it at rest or
// a later round confirms it. A new switch-on ends its pending switch-off.
// An element reported is tried again only when the user acts on it again
// (chooses it, switches it, stops its window's test) or once more when the
// program ends: an element that never answers (a number typed with a slip,
// a sounder unplugged) must not cost every later element its round.
//
// An attempt counts only once its frame was written: the engine drops a
// frame that comes up while another reply is awaited (the answer to the
// attempt before, from an element that does not answer), and five attempts
// are five frames on the wire. No command of the round goes out while a
// ring clear is pending (the clear would wipe it from the transmit ring),
// nor while the way out asks the tester whether it still answers.
//
// The main window's 100 ms refresh runs the round (takt) in the GUI thread;
// the windows call in from their updates and slots, in the GUI thread too.
// Every call that touches the module or its command objects takes the
// engine lock, which is a no-op where the caller holds it already.
class WlaczoneNaLinii
{
    Q_DECLARE_TR_FUNCTIONS(WlaczoneNaLinii)

public:
    // The window that switched an element on: the warnings name it.
    enum class Okno { TestSygnalizatorow, TestyElementu };
    enum class Rodzaj { Sygnalizacja, Wyjscia };
    enum class Stan {
        Wlaczony,     // switched on; nobody asked it back yet
        DoWylaczenia, // its round is asked for or running
        Niepotwierdzony // the round gave up: it may still be on
    };

    // In refreshes of 100 ms: an unconfirmed command goes out again after
    // 1.4 s, five times in all; an answer an element still owes is waited
    // for 30 s, after which a late one is no longer told from a fresh one.
    static constexpr int taktyProby = 14;
    static constexpr int probyRozkazu = 5;
    static constexpr int taktyZaleglych = 300;
    // The engine awaits a reply 2.6 s at most: so long, and a refresh more,
    // an attempt's end waits for the link.
    static constexpr int taktyOdpowiedzi = 27;

    struct Wpis
    {
        Okno okno = Okno::TestSygnalizatorow;
        Rodzaj rodzaj = Rodzaj::Sygnalizacja;
        // As the commands carry it and as the tables write it.
        QString numer;
        QString tekst;
        quint8 bajty[ElementLinii::dlugoscNumeru] = {};
        // Outputs: where they were before the window first drove them (bit
        // i output i; all off where the element had not said), and which
        // bits are outputs of its type.
        quint8 wyjsciaPrzed = 0;
        quint8 maskaWyjsc = 0;
        Stan stan = Stan::Wlaczony;
        // A round gave up on it: named until it is seen at rest, or
        // switched on anew.
        bool zgloszony = false;

        quint8 typ() const { return bajty[0]; }
    };

    WlaczoneNaLinii() = default;
    WlaczoneNaLinii(const WlaczoneNaLinii&) = delete;
    WlaczoneNaLinii& operator=(const WlaczoneNaLinii&) = delete;

    // The requests a window raised: no command is flagged while the
    // transmit ring waits to be cleared.
    void ustawStan(const StanProgramu* stan) { m_stan = stan; }
    // The module whose command objects carry the round and whose reports
    // judge it. Another module (a restart) knows nothing of the first one's
    // frames: the element is judged by the new module's reports alone, and
    // a command under way goes out again.
    void ustawModul(ModulCentrali* modul);
    // One refresh: the round moves on, and elements seen at rest leave.
    void takt();

    // A window flagged " D1" for this sounder (its first sending). A
    // switch-off pending for it ends here.
    void wlaczonoSygnalizator(Okno okno, const QString& numer, const QString& tekst, const quint8* bajty);
    // The same " D1" is about to go again, its answer not come. False once
    // the sounder has been switched off since that first sending (by the
    // user in either window, a window's Stop, a way out), whether that
    // switch-off is still pending or already confirmed: it stands, and the
    // window sends the " D1" no more and waits for it no more. Otherwise the
    // record has it switched on: a sounder it has so stays, its answers
    // reckoned from the first sending; one it no longer holds is taken on
    // again, since the " D1" may make it sound.
    bool ponowWlaczenie(Okno okno, const QString& numer, const QString& tekst, const quint8* bajty);
    // A window is about to drive the element's outputs, which stood at
    // `przed` (the bits of `maska` are its outputs). Kept once per element,
    // with where they stood before the first drive.
    void wlaczonoWyjscia(Okno okno, const QString& numer, const QString& tekst, const quint8* bajty, quint8 przed,
                         quint8 maska);
    // The user switches a sounder off: its round is asked for, also for a
    // sounder the record did not know (the user knows better).
    void wylaczSygnalizator(Okno okno, const QString& numer, const QString& tekst, const quint8* bajty);
    // Every element the window switched on, or every element at all, is
    // put back; those a round reported before only with `zgloszoneTez` (the
    // user stops the window's test, the program ends).
    void wylaczOkna(Okno okno, bool zgloszoneTez);
    void wylaczWszystko(bool zgloszoneTez);
    // The user acts again on an element of the window that a round reported:
    // it is tried again.
    void ponowZgloszony(Okno okno, const quint8* bajty);
    // The round ends without waiting (no time left): every element still
    // waiting for it is reported.
    void porzucRunde();
    // Nothing can reach the tester: every element is reported as it is.
    void porzucWszystko();

    // The link is about to go (a way out is under way): the windows switch
    // nothing new on behind the round.
    void ustawZamykanie(bool v) { m_zamykanie = v; }
    bool zamykanie() const { return m_zamykanie; }
    // The way out asks the tester whether it still answers: the round holds
    // its commands meanwhile.
    void ustawSprawdzanieTestera(bool v) { m_sprawdzanieTestera = v; }
    // The tester left a request of its own unanswered: an element whose
    // command has been written once is reported, and the round goes on, so
    // that every element's command reaches the wire before the user is told.
    void ustawMilczenieTestera(bool v) { m_milczenieTestera = v; }
    // The engine still awaits a reply (to the element's last command or to
    // anything else): a repetition flagged now would be dropped unwritten.
    void ustawOczekiwanieOdpowiedzi(bool v) { m_oczekiwanieOdpowiedzi = v; }

    bool pusty() const { return m_wpisy.isEmpty(); }
    bool rundaTrwa() const;
    // A round asked for an element of this window; other than the element
    // with these number bytes.
    bool rundaOkna(Okno okno) const;
    bool rundaInnych(Okno okno, const quint8* bajty) const;
    const QVector<Wpis>& wpisy() const { return m_wpisy; }
    const Wpis* wpis(Rodzaj rodzaj, const quint8* bajty) const;
    // Grows with every change of the record: a window redraws what it shows
    // of it when the count has moved.
    quint32 zmiany() const { return m_zmiany; }

    // The line that names an element which may still be on, with its
    // number as the caller writes it.
    static QString linia(Rodzaj rodzaj, const QString& numer);
    // The lines of the window's reported elements, in the record's order.
    QStringList linieZgloszonych(Okno okno) const;

    // A command went out to this element, one that switches something on
    // (`wlaczenie`) or one that puts it back: the answers it still owes for
    // the commands before are reckoned, and its next report counts only
    // past those that would tell the opposite.
    void wyslano(const quint8* bajty, bool wlaczenie);
    // The status bytes of the element's own state report counted after the
    // last command to it (past what it owed then); false while none came.
    bool swiezyStan(const quint8* bajty, quint8* stan1) const;

private:
    // Per element: its frame and written-command counts when the last
    // command went out to it, and when; the answers it owed then, and how
    // many of them may answer a command that asked the opposite (a late
    // answer to a " D1" after a " D2"). Only those are passed over: a late
    // answer to a command that asked the same tells what is asked now.
    struct Rachunek
    {
        quint32 ramkiPrzed = 0;
        quint32 rozkazyPrzed = 0;
        int zalegle = 0;
        int sprzeczne = 0;
        bool wlaczenie = false;
        qint64 takt = 0;
    };

    Wpis* znajdz(Rodzaj rodzaj, const quint8* bajty);
    Wpis& dodaj(Rodzaj rodzaj, const quint8* bajty);
    // The entry of an element a window switches on: new (`*nowy` then), or
    // the one it had, whose pending switch-off this switch-on ends.
    Wpis& wpisWlaczany(Okno okno, Rodzaj rodzaj, const QString& numer, const QString& tekst,
                       const quint8* bajty, bool* nowy = nullptr);
    int indeks(Rodzaj rodzaj, const quint8* bajty) const;
    Funkcja* funkcjaPowrotu(const Wpis& w, QString* tekst) const;
    // The command that puts the element back; `pierwszy` for the first
    // sending of a round (the answers owed are reckoned then).
    void wyslijPowrot(const Wpis& w, bool pierwszy);
    // A command of the round flagged for the element and not yet taken by
    // the engine stays unsent: a new switch-on goes out instead.
    void cofnijNiewyslany(const Wpis& w);
    bool naSpoczynku(const Wpis& w) const;
    // The first element waiting for the round, when none is served.
    void rusz();
    // No command of the round goes out, nor is an attempt's wait counted: a
    // clear of the transmit ring is asked for and not yet served, or the
    // tester is being asked whether it answers.
    bool wstrzymana() const;
    // The entry goes back into the round; one a round reported before only
    // with `zgloszoneTez`.
    void doRundy(Wpis& w, bool zgloszoneTez);
    void zakonczBiezacy();
    void usun(int i);
    // A switch-off of the element was asked for: see m_wylaczone.
    void zapamietajWylaczenie(const Wpis& w);

    ModulCentrali* m_modul = nullptr;
    const StanProgramu* m_stan = nullptr;
    // The tester's element command objects: " D2", " A4", " 94 ", " 95 ", " A8".
    Funkcja* m_rozkazy[18] = {};
    QVector<Wpis> m_wpisy;
    // The element the round serves, by its kind and number; -1 for none.
    int m_biezacy = -1;
    PotwierdzenieRozkazu m_potwierdzenie{taktyProby, probyRozkazu};
    QHash<quint64, Rachunek> m_rachunki;
    // Sounders switched off since a window's last first " D1" to them: its
    // repetitions must not make them sound again.
    QSet<quint64> m_wylaczone;
    qint64 m_takty = 0;
    quint32 m_zmiany = 0;
    bool m_zamykanie = false;
    bool m_sprawdzanieTestera = false;
    bool m_milczenieTestera = false;
    bool m_oczekiwanieOdpowiedzi = false;
};

#endif
