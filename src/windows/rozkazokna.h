#ifndef ROZKAZOKNA_H
#define ROZKAZOKNA_H

#include <QString>

#include <QVector>

#include <functional>

class DaneRamki;
class DialogCzasPowtorz;
class Funkcja;
class ModulCentrali;
class QLabel;
class QWidget;

// The one command a function window drives: the first Funkcja of a given kind
// of the current module. The windows never touch the port; they write the
// command's slot texts, its frame data and its flags, and the link engine
// sends from there.
//
// Every write takes the engine lock: the worker thread reads the same command
// under it, and a window's slots run outside the main window's update. The
// lock is re-entrant per thread, so the helper serves the update as well.
// A window without a command (a module that has no such kind) gets no-ops.
class RozkazOkna
{
public:
    // Takes the module's first command of kind `rodzaj`; none when the
    // module is null or has none.
    void wybierz(ModulCentrali* modul, int rodzaj);

    Funkcja* funkcja() const { return m_funkcja; }
    DaneRamki* daneRamki() const;

    // Slot 0 := the kind's default text followed by each value as a blank and
    // at least two decimal digits ("31 22" + {1, 0, 1} -> "31 22 01 00 01").
    void ustawParametry(const QVector<int>& wartosci);
    // Slot j := the text as typed; nothing is checked here.
    void ustawTekst(int j, const QString& tekst);
    QString tekst(int j) const;

    // Converts slot j into the frame data and flags it for sending. A text
    // that gives no bytes (empty, not hex, more bytes than a frame carries)
    // sends nothing and leaves the frame data as it was: false then.
    bool wyslij(int j = 0);
    // Slot 0 sent as the repetition's own frame (the tick that starts it, a
    // new period): switching the repetition off takes it back while the
    // engine has not taken it. Otherwise as wyslij().
    bool wyslijPowtarzany();
    // Whether slot j's text would be sent.
    static bool poprawny(const QString& tekst);

    bool powtarzanie() const;
    // Switches slot 0's repetition; the engine sends its text every period.
    void ustawPowtarzanie(bool wlacz);

    // Slot 0's period as plain numbers in the three labels.
    void pokazOkres(QLabel* min, QLabel* s, QLabel* ms) const;
    // Opens a new period dialog on slot 0, parented to `okno` (modal, shown
    // without waiting); `poZatwierdzeniu` runs after OK has written the
    // period. Null without a command.
    DialogCzasPowtorz* otworzDialogOkresu(QWidget* okno, const std::function<void()>& poZatwierdzeniu) const;

private:
    bool flaguj(int j, bool zeSlotu);

    Funkcja* m_funkcja = nullptr;
};

#endif
