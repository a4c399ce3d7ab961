#ifndef DIALOGCZYPOWTORZ_H
#define DIALOGCZYPOWTORZ_H

#include <QDialog>

class QCheckBox;
struct OkresPowtarzania;

// "Powtarzaj odświeżanie statusu": whether the tester's status is requested
// periodically. For now only the on/off switch; the period cannot be changed
// here yet. The record changes only when the dialog is confirmed with OK.
class DialogCzyPowtorz : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCzyPowtorz(QWidget* parent = nullptr);

    void ustawOkres(OkresPowtarzania* okres);

private:
    QCheckBox* m_wlacz = nullptr;
    OkresPowtarzania* m_cel = nullptr;
};

#endif
