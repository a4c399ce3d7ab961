#ifndef DIALOGCZYPOWTORZ_H
#define DIALOGCZYPOWTORZ_H

#include "app/stanprogramu.h"

#include <QDialog>
#include <QPointer>

class DialogCzasPowtorz;
class QAbstractButton;

namespace Ui {
class DialogCzyPowtorz;
}

// "Powtarzaj odświeżanie statusu": whether the main window requests the
// tester's status by itself, and how often. The period is edited in a
// DialogCzasPowtorz on a working copy; the record handed in changes only when
// this dialog is confirmed, so Cancel drops a period confirmed meanwhile.
class DialogCzyPowtorz : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCzyPowtorz(QWidget* parent = nullptr);
    ~DialogCzyPowtorz() override;

    void ustawOkres(OkresPowtarzania* o);

    // "%1:%2:%3 min." with two, two and three digits: 00:03:000 min.
    static QString tekstOkresu(const OkresPowtarzania& o);

private slots:
    void on_pushButtonUstaw_clicked();
    void on_buttonBox_clicked(QAbstractButton* b);
    void on_buttonBox_accepted();

private:
    // Connected by hand to the period dialog.
    void okresZatwierdzony();
    void zapiszCel();

    Ui::DialogCzyPowtorz* ui;
    // The period dialog opened last; a child, so it closes with this one.
    QPointer<DialogCzasPowtorz> oknoCzasu;
    OkresPowtarzania* cel = nullptr;
    OkresPowtarzania kopia;
    QString tekstMin;
    QString tekstS;
    QString tekstMs;
};

#endif
