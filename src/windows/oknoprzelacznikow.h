#ifndef OKNOPRZELACZNIKOW_H
#define OKNOPRZELACZNIKOW_H

#include "link/potwierdzenierozkazu.h"
#include "windows/rozkazokna.h"

#include <QPointer>
#include <QWidget>

class DialogCzasPowtorz;
class ModulCentrali;
class QCheckBox;
class QLabel;

// What the listening-switch and mode-switch windows share: three check boxes
// sent as three flags behind the command's default text, "Wyślij" to send
// them once, "Powtarzaj funkcje:" to repeat them, "Ustaw" for the period. The
// forms name these widgets alike, so the slots below are connected by name in
// either window; what differs (the command kind, where the boxes are loaded
// from, the close button) stays in each window.
//
// And the rule both follow for a command the user sent: the link drops a
// frame that meets a reply still awaited, and a noisy line loses frames, so a
// switch counts only when the tester's answer to it comes. Without one the
// same command goes out once more; when that goes unanswered too, the window
// says so and shows what the tester last reported, never the user's boxes as
// if the tester had taken them. Each window says what its answer is.
class OknoPrzelacznikow : public QWidget
{
    Q_OBJECT

protected:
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

    OknoPrzelacznikow(int rodzaj, QWidget* parent);

    // Called by the window once its form is set up; both forms name the
    // shared widgets alike.
    template<class Formularz>
    void ustawKontrolki(Formularz* ui)
    {
        kontrolki = {{ui->checkBoxWlacz1, ui->checkBox_2, ui->checkBox_3},
                     {ui->frame1, ui->frame_3},
                     ui->checkBox,
                     ui->frame_4,
                     ui->labelCzas_min,
                     ui->labelCzas_s,
                     ui->labelCzas_ms,
                     ui->labelKomunikat};
    }

    // On a module change: the module's command, the repetition box mirrored
    // from slot 0 (without sending), the slot-0 text built from the boxes.
    void zmienModul(ModulCentrali* modul);
    ModulCentrali* biezacyModul() const { return modul; }
    void pokazOkres();
    // Ticks each box whose flag is non-zero.
    void zaznacz(quint8 f1, quint8 f2, quint8 f3);

    void budujParametry();
    // Flags slot 0 for sending; the tester's answer to it is awaited.
    void wyslij();

    // The three flags of the command last sent, as they went out; null
    // before the first send on this module.
    const quint8* wyslaneFlagi() const { return wyslano ? flagiWyslane : nullptr; }
    // The tester answered the command last sent.
    void potwierdzono();
    // Once per update, after the window has looked for its answer: sends the
    // command again, or gives up and tells the user.
    void pilnujPotwierdzenia();
    // After a language change: what the window says of its last command, in
    // the new words.
    void przetlumaczKomunikat();

    RozkazOkna rozkaz;

private:
    // A confirmation of an earlier frame must not pass for the new one's.
    virtual void zapomnijPotwierdzenia() {}
    // After the last attempt went unanswered: the boxes from what the tester
    // last reported, where the window knows it.
    virtual void pokazStanTestera() {}
    virtual QString tekstNiepotwierdzenia() const = 0;

private slots:
    void on_pushButtonWyslij_clicked();
    void on_checkBox_clicked(bool checked);
    void on_pushButtonUstaw_clicked();

private:
    // Connected by hand to each period dialog.
    void okresZatwierdzony();

    const int rodzaj;
    Kontrolki kontrolki{};
    ModulCentrali* modul = nullptr;
    PotwierdzenieRozkazu potwierdzenie{taktyNaProbe, proby};
    bool wyslano = false;
    quint8 flagiWyslane[3] = {};
    // The period dialog opened last; it deletes itself when closed.
    QPointer<DialogCzasPowtorz> dodCzas;
};

#endif
