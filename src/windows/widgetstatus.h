#ifndef WIDGETSTATUS_H
#define WIDGETSTATUS_H

#include "windows/oknoprzelacznikow.h"

#include <QMutex>
#include <QVector>

class ModulCentrali;
class QRadioButton;
struct StanProgramu;

namespace Ui {
class WidgetStatus;
}

// "KONFIGURACJA LINII": the line configuration as ten groups of radio
// buttons, sent as the eleven values of the module's line-configuration
// command (kind 7 on the tester, kind 1 on a line module) by "Uruchom". After
// the tester acknowledges a configuration, its next status loads the buttons
// back, so the window shows what the tester applied.
//
// That status is also the tester's report of the configuration the window
// sent (the switch windows' rule): only a status after an acknowledgement
// that carries the values sent confirms "Uruchom". Of two quick clicks the
// engine may drop the second while the first one's acknowledgement arrives;
// its status then reports the first click's values, which confirm nothing
// and leave the buttons as the user set them. Unconfirmed, the same command
// goes out once more; when that goes unanswered too, the window says so
// under its button, and shows the configuration the tester reported if one
// came meanwhile.
class WidgetStatus : public OknoPrzelacznikow
{
    Q_OBJECT

public:
    explicit WidgetStatus(QWidget* parent = nullptr);
    ~WidgetStatus() override;

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private slots:
    void on_pushButtonZamknij_clicked();

private:
    // One group of buttons: the value each button gives, and where the
    // tester's status reports it.
    struct Przycisk
    {
        QRadioButton* przycisk;
        int wartosc;
    };
    struct Grupa
    {
        int bajtStatusu;
        // Any non-zero byte selects value 1 (yes/no and two-way groups);
        // otherwise the button of the byte's value, value 0 for any other.
        bool dwustanowa;
        QVector<Przycisk> przyciski;
    };
    // The value of the group's button that a status byte selects.
    static int wartoscZeStatusu(const Grupa& g, int bajt);

    QVector<int> parametry() const override;
    bool potwierdzany() const override;
    void zapomnijPotwierdzenia() override;
    bool pokazStanTestera(bool innyRaport) override;
    QString tekstNiepotwierdzenia(bool stanTestera) const override;
    // Whether the tester's status reports the configuration last sent.
    bool statusZgodny() const;
    void pokazKonfiguracjeLinii();

    QMutex mutex;
    Ui::WidgetStatus* ui;
    quint8 zablokowane = 0;
    StanProgramu* stan = nullptr;
    // Positions 1 to 11 of the command; position 3 (loop direction) has no
    // buttons and always carries 0.
    QVector<Grupa> grupy;
};

#endif
