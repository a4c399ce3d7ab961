#ifndef DIALOGZAJETY_H
#define DIALOGZAJETY_H

#include <QDialog>
#include <QTimer>

class ModulCentrali;
class QAbstractButton;
class QStandardItemModel;
struct StanProgramu;

namespace Ui {
class DialogZajety;
}

// "KVT-8000": shown while the tester runs an operation a tool window started
// (a line test, the autoconfiguration). It names the operation once the
// tester reports it (or once the window that sent the command saw the tester
// act on it), says so when that window gave its command up as never
// confirmed, shows the stopwatch the link engine advances, and lets
// the user confirm the end (Ok, once the tester is no longer busy) or abort:
// close the dialog while the tester is idle, or reset the tester while it is
// busy. Deletes itself when closed.
class DialogZajety : public QDialog
{
    Q_OBJECT

public:
    explicit DialogZajety(QWidget* parent = nullptr);
    ~DialogZajety() override;

    // Called once, right after construction: zeroes the stopwatch and starts it.
    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);
    // The name of a tester operation number; "Error" for an unknown one.
    static QString nazwaOperacji(int kod);

signals:
    // Abort was pressed: the operation ends here, before a reset is offered
    // for a busy tester, so that nothing of it follows the reset (or goes
    // on behind a reset the user cancels).
    void przerwano();
    // The dialog's own: emitted once when it closes by Abort or by an
    // accepted reset. QDialog's signal of the same name also fires on the
    // close itself, so the main window listens to this one only.
    void rejected();

protected:
    // Swallows every key: Escape must not close it nor Enter confirm it.
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private slots:
    void onTimerTick();
    void onTimer1Tick();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void resetZatwierdzony();
    // The operation counts as reported by the tester from now on.
    void zgloszenie();
    QStandardItemModel* modelOperacji();
    void ustawTabele();

    Ui::DialogZajety* ui;
    QStandardItemModel* model;
    ModulCentrali* modul = nullptr;
    QTimer zegar;
    QTimer zegarOczekiwania;
    StanProgramu* stan = nullptr;
    // Operation whose name is shown; 0 shows "Czekaj...".
    int pokazanyKod = 0;
    // After the name: "(W)" while the tester has not reported the operation
    // in time, "(niepotwierdzona)" once the window gave its command up.
    enum Sufiks { BezSufiksu, Czeka, Niepotwierdzona };
    Sufiks sufiks = BezSufiksu;
    // 100 ms ticks still to wait before the dialog may finish.
    int odliczanie = 0;
    // The operation was reported, by the tester or by the window that sent it.
    bool zgloszona = false;
    // The window that sent the command gave it up; shown once.
    bool niepotwierdzona = false;
};

#endif
