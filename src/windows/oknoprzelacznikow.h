#ifndef OKNOPRZELACZNIKOW_H
#define OKNOPRZELACZNIKOW_H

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
    };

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
                     ui->labelCzas_ms};
    }

    // On a module change: the module's command, the repetition box mirrored
    // from slot 0 (without sending), the slot-0 text built from the boxes.
    void zmienModul(ModulCentrali* modul);
    ModulCentrali* biezacyModul() const { return modul; }
    void pokazOkres();
    // Ticks each box whose flag is non-zero.
    void zaznacz(quint8 f1, quint8 f2, quint8 f3);

    void budujParametry();
    void wyslij();

    RozkazOkna rozkaz;

private slots:
    void on_pushButtonWyslij_clicked();
    void on_checkBox_clicked(bool checked);
    void on_pushButtonUstaw_clicked();

private:
    // Connected by hand to each period dialog.
    void on_dodCzas_accepted();

    const int rodzaj;
    Kontrolki kontrolki{};
    ModulCentrali* modul = nullptr;
    // The period dialog opened last; it deletes itself when closed.
    QPointer<DialogCzasPowtorz> dodCzas;
};

#endif
