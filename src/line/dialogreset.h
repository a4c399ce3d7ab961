#ifndef DIALOGRESET_H
#define DIALOGRESET_H

#include "link/potwierdzenierozkazu.h"

#include <QDialog>
#include <QMutex>
#include <QTimer>

class DaneRamki;
class ModulCentrali;
struct StanProgramu;

namespace Ui {
class DialogReset;
}

// "Reset": asks whether to reset the tester; Ok asks the main window to send
// the reset command and waits until the tester reports its restart, then
// accepts itself. The link may drop the command: without the restart report
// it is asked for again (a command the engine dropped unwritten does not use
// up an attempt), and after the last attempt the dialog says that the tester
// did not confirm the reset and offers Ok again. Cancel closes it: a reset
// the link engine has taken still goes, one it has not (asked for a moment
// ago, or waiting for a port to be chosen) does not. Deletes itself when
// closed.
class DialogReset : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReset(QWidget* parent = nullptr);
    ~DialogReset() override;

    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);

public slots:
    void reject() override;

private slots:
    void onTimerTick();
    void on_pushButton_clicked();

private:
    // The frame data of the module's reset command; null when it has none
    // (no tester: the main window sends no reset then either).
    DaneRamki* ramkaResetu() const;

    Ui::DialogReset* ui;
    StanProgramu* stan = nullptr;
    QMutex mutex;
    ModulCentrali* modul = nullptr;
    QTimer zegar;
    // Ticks of `zegar` (1 s): 5 s for the restart report, three attempts.
    PotwierdzenieRozkazu potwierdzenie{5, 3};
};

#endif
