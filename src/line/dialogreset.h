#ifndef DIALOGRESET_H
#define DIALOGRESET_H

#include <QDialog>
#include <QMutex>
#include <QTimer>

class ModulCentrali;
struct StanProgramu;

namespace Ui {
class DialogReset;
}

// "Reset": asks whether to reset the tester; Ok asks the main window to send
// the reset command and waits until the tester reports its restart, then
// accepts itself. Cancel closes it, but a reset already asked for is still
// sent. Deletes itself when closed.
class DialogReset : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReset(QWidget* parent = nullptr);
    ~DialogReset() override;

    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);

private slots:
    void onTimerTick();
    void on_pushButton_clicked();

private:
    Ui::DialogReset* ui;
    StanProgramu* stan = nullptr;
    QMutex mutex;
    ModulCentrali* modul = nullptr;
    QTimer zegar;
};

#endif
