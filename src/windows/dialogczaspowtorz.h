#ifndef DIALOGCZASPOWTORZ_H
#define DIALOGCZASPOWTORZ_H

#include <QDialog>

class Funkcja;
class QAbstractButton;
struct OkresPowtarzania;

namespace Ui {
class DialogCzasPowtorz;
}

// "Czas powtarzania": one repetition period as minutes, seconds and
// milliseconds, written into slot 0 of a command or into a period record.
// Modal through its form, shown with show(), deleted when closed. The values
// are written when OK is clicked, before accepted() reaches the caller.
class DialogCzasPowtorz : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCzasPowtorz(QWidget* parent = nullptr);
    ~DialogCzasPowtorz() override;

    void ustawFunkcje(Funkcja* f);
    void ustawOkres(OkresPowtarzania* o);

private slots:
    void on_buttonBox_clicked(QAbstractButton* b);

private:
    Ui::DialogCzasPowtorz* ui;
    Funkcja* funkcja = nullptr;
    OkresPowtarzania* okres = nullptr;
    // 0 nothing to write, 1 slot 0 of `funkcja`, 2 `okres`.
    int tryb = 0;
};

#endif
