#ifndef WIDGETTESTY_H
#define WIDGETTESTY_H

#include "link/potwierdzenierozkazu.h"

#include <QDateTime>
#include <QWidget>

#include <array>

class Funkcja;
class ModulCentrali;
class QPlainTextEdit;
struct StanProgramu;

namespace Ui {
class WidgetTesty;
}

// "TESTY LINII": starts the tester's nine line tests and shows, per test,
// whether it runs and the result lines the tester reported; also shows and
// switches the tester's automatic mode.
//
// A Start button sends nothing: it only records the test as pending and asks
// the main window for the busy dialog. The next update asks for the
// no-polling mode and for both rings to be emptied, so no stale frame of the
// polling mode answers for the test; the command goes out from the first
// update that finds both rings emptied. The results come back as the
// tester's text messages, which the link engine files in the test logs.
//
// The link may drop the command, or the tester's answer to it. Until the
// tester reports the test (the busy dialog takes that report) or sends a
// result line of it, the command goes out again; when none of the attempts
// is confirmed the page says that the test did not start. Abort in the busy
// dialog ends the test it covers: nothing more is sent for it, and the page
// says so; Ok ends whatever of it might be left.
class WidgetTesty : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTesty(QWidget* parent = nullptr);
    ~WidgetTesty() override;

    // The 100 ms update, under the engine lock.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();
    // The busy dialog's Abort: the test it covered, still to be sent or
    // awaiting the tester's word, is dropped for good.
    void przerwijTest();
    // The busy dialog's Ok. It comes once the test has its verdict, so
    // normally nothing of it is left; a test still to be sent or awaited
    // then did not start, and nothing more goes out for it.
    void zatwierdzonoOknoZajetosci();

private slots:
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_10_clicked();
    void on_pushButton_11_clicked();
    void on_toolBox_currentChanged(int index);
    void on_pushButton_12_clicked();
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_pushButtonZamknij_clicked();
    void on_checkBox_clicked(bool checked);

private:
    // The test still to be sent and the one awaiting the tester's word are
    // no longer awaited; their codes (0 where none).
    std::array<int, 2> porzucOczekujace();
    // The command of a line test, flagged a moment ago and not yet taken by
    // the worker, stays here.
    void porzucWysylanie(int kod);
    // What each of the nine Start buttons does, with its test code.
    void startTestu(int kod);
    void wyslijTest(int kod);
    void pokazStanTestu(int kod, QPlainTextEdit* pole);
    void pokazWynikTestu(int kod, QPlainTextEdit* pole, bool ponownie = false);
    // The sent test's confirmation: repeats its command or gives it up.
    void pilnujPotwierdzenia();
    // The result area of a test code; null for a code that is no line test.
    QPlainTextEdit* poleTestu(int kod) const;
    // The user's polling choice, or the test's need of no polling, each with
    // both rings emptied, as the line status panel expects.
    void wybierzTryb(int tryb);
    void zadajBezOdpytywania();
    void pokazTryb(bool odpytywanie);
    void dopasujSzerokosc();

    Ui::WidgetTesty* ui;
    ModulCentrali* modul = nullptr;
    StanProgramu* stan = nullptr;
    // The tester's test commands (kind 14), by test code.
    Funkcja* testy[17] = {};
    // By test code: 0 no test, 1 running, 2 result shown, 3 its command
    // never confirmed (the test did not start), 4 aborted by the user.
    int stanTestu[17] = {};
    // By test code: when the result on show was rendered. A language switch
    // words the page anew with this time, not the time of the switch.
    QDateTime czasWyniku[17];
    quint8 wynikiDoPrzetlumaczenia = 0;
    quint8 polaczenieUtracone = 1;
    int oczekujacyTest = 0;
    quint8 trybZadany = 0;
    // The test whose command went out and awaits the tester's word; 0 none.
    int wyslanyTest = 0;
    // An attempt waits 5 s, as long as the busy dialog waits for the
    // tester's report; the verdict comes after three written attempts (15 s),
    // on a busy link up to twice as late, and the dialog waits for it.
    PotwierdzenieRozkazu potwierdzenie{50, 3};
    // The module of the last update holds test commands at all.
    bool modulMaTesty = false;
};

#endif
