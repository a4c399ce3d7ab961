#ifndef OKNOPRZELACZNIKOW_H
#define OKNOPRZELACZNIKOW_H

#include "link/potwierdzenierozkazu.h"
#include "windows/rozkazokna.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>
#include <QWidget>

class DialogCzasPowtorz;
class ModulCentrali;
class QCheckBox;
class QLabel;

// What the windows that send one setting of the tester share: the listening
// switch, the mode switch and the line configuration. Each builds its
// command from its controls ("Wyślij" or "Uruchom" sends it once); the two
// switch windows also tick three boxes sent as three flags behind the
// command's default text and can repeat the command on a period. The forms
// name the shared widgets alike; what differs (the command kind, the
// controls, what the tester's report is, the close button) stays in each
// window.
//
// And the rule all three follow for a command the user sent: it counts only
// when the tester reports the very setting that went out, in a report that
// came after the window's own frame was written to the port. An answer to
// anything else does not do: the link engine drops a frame that meets a
// reply still awaited, so of two quick clicks the second may never leave
// while the first one's answer arrives; and a noisy line loses frames and
// answers of its own. Without the report the same command goes out once
// more; when that goes unanswered too, the window says so. Until then the
// controls keep the user's choice (a report of another setting does not
// overwrite it); once the window gives up it shows what the tester reported,
// where it knows that, and says so.
class OknoPrzelacznikow : public QWidget
{
    Q_OBJECT

protected:
    // The widgets the shared code drives. Null where a window has no such
    // widget: the line configuration neither ticks boxes nor repeats.
    struct Kontrolki
    {
        QCheckBox* flagi[3];
        // The boxes' frame and the send bar: disabled on a module without
        // the command.
        QWidget* ramki[2];
        QCheckBox* powtarzaj;
        QWidget* okres; // enabled while the repetition is on
        QLabel* min;
        QLabel* s;
        QLabel* ms;
        QLabel* komunikat; // what became of the last command sent
    };

    // Updates an attempt waits. The repetition must not meet the lost
    // frame's reply still awaited, or the link drops it in its turn: the
    // link gives up after 52 of its 50 ms ticks from the write, and an update
    // never comes more often than that tick, however busy the program is
    // (then both come once a pass). 6 s when it is not.
    static constexpr int taktyNaProbe = 60;
    static constexpr int proby = 2;

    explicit OknoPrzelacznikow(QWidget* parent);

    // Called by a switch window once its form is set up; both forms name
    // the shared widgets alike.
    template<class Formularz>
    void ustawKontrolki(Formularz* ui)
    {
        ustawKontrolki(Kontrolki{{ui->checkBoxWlacz1, ui->checkBox_2, ui->checkBox_3},
                                 {ui->frame1, ui->frame_3},
                                 ui->checkBox,
                                 ui->frame_4,
                                 ui->labelCzas_min,
                                 ui->labelCzas_s,
                                 ui->labelCzas_ms,
                                 ui->labelKomunikat});
    }
    void ustawKontrolki(const Kontrolki& k);

    // On a module change: the module's command of kind `rodzaj`, nothing of
    // the last command awaited, the repetition box mirrored from slot 0
    // (without sending), the slot-0 text built from the controls.
    void zmienModul(ModulCentrali* modul, int rodzaj);
    ModulCentrali* biezacyModul() const { return modul; }
    void pokazOkres();
    // Ticks each box whose flag is non-zero.
    void zaznacz(quint8 f1, quint8 f2, quint8 f3);

    // Slot 0 := the default text and the values of parametry().
    void budujParametry();
    // Flags slot 0 for sending; the tester's report of it is awaited.
    // `zPowtarzania`: the repetition's own frame (its tick, a new period),
    // taken back with its wait when the repetition is switched off before
    // it went out.
    void wyslij(bool zPowtarzania = false);

    // The data bytes of the command last sent, as they went out; empty
    // before the first send on this module.
    const QByteArray& wyslane() const { return m_wyslane; }
    // The three flags behind the default text of the command last sent;
    // null before the first send on this module.
    const quint8* wyslaneFlagi() const;

    // The window's update found a report of the tester's (`zgodny`: of the
    // setting last sent). Whether the window shows it: always when nothing
    // is awaited; while the window waits, only the report that confirms.
    bool przyjmijRaport(bool zgodny);
    // Once per update, after the window has looked for its report: sends
    // the command again, or gives up and tells the user. `wyjscieTrwa`: a
    // way out has the line to itself; the wait stands still until its end.
    void pilnujPotwierdzenia(bool wyjscieTrwa = false);
    // After a language change: the period and what the window says of its
    // last command, in the new words.
    void przetlumaczKomunikat();

    RozkazOkna rozkaz;

    // For the slots of the switch windows' forms.
    void przelaczPowtarzanie(bool wlacz);
    void otworzOkres();

private:
    // The values sent behind the default text; by default the boxes.
    virtual QVector<int> parametry() const;
    // Whether the command is answered by a report at all (a line module's
    // status command is not).
    virtual bool potwierdzany() const { return true; }
    // A report taken before the click must not pass for this command's.
    virtual void zapomnijPotwierdzenia() {}
    // After the last attempt went unanswered: the controls from what the
    // tester last reported, where the window knows it; `innyRaport` when a
    // report of another setting came after the command went out. True when
    // the controls now show the tester's setting.
    virtual bool pokazStanTestera(bool /*innyRaport*/) { return false; }
    // `stanTestera`: the controls show the tester's setting now.
    virtual QString tekstNiepotwierdzenia(bool stanTestera) const = 0;

    enum class Komunikat { Brak, Niepotwierdzony, NiepotwierdzonyStanTestera };
    void pokazKomunikat(Komunikat k);
    // Whether the window's own frame has been written to the port since the
    // send: the engine records each write of the command's data.
    void odnotujWyjscie();

private slots:
    void on_pushButtonWyslij_clicked();

private:
    Kontrolki kontrolki{};
    ModulCentrali* modul = nullptr;
    PotwierdzenieRozkazu potwierdzenie{taktyNaProbe, proby};
    QByteArray m_wyslane;
    // Slot 0 as sent: another window may write the same command's slot
    // meanwhile (the element configuration sends the line configuration
    // too), and a repetition must carry the user's setting.
    QString tekstWyslany;
    // The sent bytes as the engine records a written frame's data.
    QString zapisWyslany;
    int zapisaneZnane = 0;
    // The command awaited is the repetition's own frame.
    bool wyslanyZPowtarzania = false;
    bool wyszedl = false;
    bool innyRaport = false;
    Komunikat komunikat = Komunikat::Brak;
    // The period dialog opened last; it deletes itself when closed.
    QPointer<DialogCzasPowtorz> dodCzas;
};

#endif
