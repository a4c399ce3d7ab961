#ifndef WIDGETSTATUS_H
#define WIDGETSTATUS_H

#include "link/potwierdzenierozkazu.h"
#include "windows/rozkazokna.h"

#include <QMutex>
#include <QVector>
#include <QWidget>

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
// That acknowledgement is also what tells the window its command arrived: a
// frame can be dropped on the link or lost on the line. Unacknowledged, the
// same command goes out once more; when that goes unanswered too, the window
// says so under its button, and the buttons stay as the user set them.
class WidgetStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetStatus(QWidget* parent = nullptr);
    ~WidgetStatus() override;

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private slots:
    void on_pushButtonWyslij_clicked();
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

    void budujParametry();
    void wyslij();
    void pokazKonfiguracjeLinii();
    void pokazKomunikat(const QString& tekst);
    QString tekstNiepotwierdzenia() const;

    QMutex mutex;
    Ui::WidgetStatus* ui;
    quint8 zablokowane = 0;
    ModulCentrali* modul = nullptr;
    StanProgramu* stan = nullptr;
    RozkazOkna rozkaz;
    // Updates an attempt waits: more than the link's 52 ticks of reply
    // time-out, counted as the link counts them (an update never comes more
    // often than its tick), so the repetition finds the link free again.
    PotwierdzenieRozkazu potwierdzenie{60, 2};
    // Positions 1 to 11 of the command; position 3 (loop direction) has no
    // buttons and always carries 0.
    QVector<Grupa> grupy;
};

#endif
