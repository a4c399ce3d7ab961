#ifndef DIALOGZAJETY_H
#define DIALOGZAJETY_H

#include <QDialog>

class ModulCentrali;
class QLabel;
class QTimer;
struct StanProgramu;

// Shown while the tester runs an operation: names it and shows the
// stopwatch that the link engine advances. For now it names the operation,
// shows the time and can be closed; it does not close itself yet.
class DialogZajety : public QDialog
{
    Q_OBJECT

public:
    explicit DialogZajety(QWidget* parent = nullptr);
    ~DialogZajety() override;

    // Starts the stopwatch from 0.
    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);
    // The name of a tester operation number; "Error" for an unknown one.
    static QString nazwaOperacji(int kod);

private:
    void odswiez();

    QLabel* m_nazwa = nullptr;
    QLabel* m_czas = nullptr;
    QTimer* m_timer = nullptr;
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif
