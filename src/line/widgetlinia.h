#ifndef WIDGETLINIA_H
#define WIDGETLINIA_H

#include "link/potwierdzenierozkazu.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <memory>

class Funkcja;
class LiniaDozorowa;
class ModelListyElementow;
class ModulCentrali;
class QStandardItem;
class QStandardItemModel;
struct StanProgramu;
struct StatusTestera;

namespace Ui {
class WidgetLinia;
}

// The line status panel, always on the left of the main window: the tester
// (version, activity, mode), the state of the detection line, the tester's
// listening switches (expert mode only), and the line's elements with their
// state icons and an alarm summary with the "Kasuj" button.
//
// Besides showing, its 100 ms update does three jobs for the whole program:
// it keeps the tester in the automatic mode that StanProgramu::trybAutomatyczny()
// gives (the user's choice, or no polling while a window needs that),
// it sends the status request whenever the tester reports a configuration
// change, and it answers the tester's listening request. It also keeps
// StanProgramu::testerZajety in step with the tester's busy byte, which the
// busy dialog waits on.
//
// The tables are item models refilled in place: the cells are made once and
// only their texts, colours and icons change, so a refresh that finds nothing
// new tells the views nothing.
class WidgetLinia : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetLinia(QWidget* parent = nullptr);
    ~WidgetLinia() override;

    // The 100 ms update, under the main window's mutex; `modul` is the
    // tester module.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan, bool ekspert);
    // Copies okresStatusu into repetition slot 0 of the status request, so
    // the request goes out with the period the user set; does nothing before
    // the first update has found that command.
    void ustawPowtarzanieStatusu(StanProgramu stan);
    void przetlumacz();

    // Whether the last mode command the panel flagged has been written to
    // the port (or none was flagged): before the link goes, the main window
    // waits for the tester to get the user's mode.
    bool trybWyslany() const;
    // The frame data of that command; null when none was flagged.
    const DaneRamki* ramkaTrybu() const;
    // Whether the tester reports this automatic mode and the panel last
    // commanded it: nothing needs sending for it.
    bool testerWTrybie(int tryb) const;

private slots:
    void on_pushButton_clicked();

private:
    static constexpr int wierszeTestera = 3;
    static constexpr int wierszeLinii = 19;
    static constexpr int wierszeNasluchu = 3;
    static constexpr int kolumnyElementow = 10;
    static constexpr int maksWierszy = 300;
    // Columns 5 to 9 of the element list.
    static constexpr int kolumnyStanow = 5;

    void odswiezTabele();
    void pilnujTrybuAutomatycznego();
    // Whether the mode command the tester does not yet follow goes again now.
    bool ponowicTryb();

    QStandardItemModel* modelTestera();
    QStandardItemModel* modelLinii();
    QStandardItemModel* modelNasluchu();
    void ustawWidokTestera();
    void ustawWidokLinii();
    void ustawWidokNasluchu();

    QStandardItemModel* zbudujListeElementow(LiniaDozorowa* lista);
    QStandardItemModel* odswiezListeElementow(LiniaDozorowa* lista);
    void ustawWidokElementow();
    QStandardItemModel* modelAlarmu();
    QStandardItemModel* odswiezAlarmowanie(LiniaDozorowa* lista);
    // Whether an element of the list reports an alarm.
    bool alarmNaLinii(LiniaDozorowa* lista);
    // Repeats "Kasuj" while the line stays in alarm, then shows the alarm again.
    void pilnujKasowania();
    void ustawWidokAlarmu();
    // The rows the list can fill: its count, never more than the table holds.
    static int liczbaNaLiscie(const LiniaDozorowa* lista);

    void wyslij(Funkcja* f);
    void wyslijZapytanieStatusu() { wyslij(funkcjaZapytanieStatusu); }
    void wyslijZapytanieNasluchu() { wyslij(funkcjaZapytanieNasluchu); }
    void wyslijTryb(Funkcja* f);
    void wyslijKasowanie() { wyslij(funkcjaKasowanie); }
    void przygotujKasowanie();

    // The tester's status; a module without one reads as a tester that has
    // sent nothing yet.
    const StatusTestera& statusTestera() const;
    QByteArray kluczTabelStanu(const LiniaDozorowa* lista) const;
    // StanProgramu::testerZajety as the tester's status gives it.
    quint8 zajetoscTestera() const;
    void ustawStanKomorki(int wiersz, int kolumna, quint8 kod);
    void ustawIkoneAlarmu(quint8 kod);

    Ui::WidgetLinia* ui;
    QMutex mutex;
    ModulCentrali* modul = nullptr;
    StanProgramu* stan = nullptr;
    Funkcja* funkcjaZapytanieStatusu = nullptr;
    Funkcja* funkcjaZapytanieNasluchu = nullptr;
    Funkcja* funkcjaOdpytywanie = nullptr;
    Funkcja* funkcjaBezOdpytywania = nullptr;
    Funkcja* funkcjaKasowanie = nullptr;
    quint8 brakPolaczenia = 1;
    // The mode command flagged last and its written-frame count then; the
    // status reports taken when it was flagged, and the updates since it was
    // written that found the tester in another mode.
    static constexpr int odswiezeniaDoPonowieniaTrybu = 30;
    Funkcja* trybWysylany = nullptr;
    int zapisaneTrybu = 0;
    quint32 statusyPrzyTrybie = 0;
    int odswiezeniaPoZapisieTrybu = 0;

    std::unique_ptr<ModelListyElementow> daneElementow;
    QStandardItem* komorkiElementow[maksWierszy][kolumnyElementow] = {};
    int liczbaWierszy = 0;
    // Set on a change of module: the first update of a module builds its list.
    bool nowaLista = false;
    // What each row shows, so a rewrite tells the view only about the icons
    // that changed (icons do not compare equal to themselves in a model).
    QString ikonyTypow[maksWierszy];
    quint8 stanyKomorek[maksWierszy][kolumnyStanow] = {};

    // What the status tables were last written from; empty until the first
    // update and after a language change.
    QByteArray pokazanyKlucz;

    std::unique_ptr<QStandardItemModel> daneTestera;
    QStandardItem* etykietyTestera[wierszeTestera] = {};
    QStandardItem* wartosciTestera[wierszeTestera] = {};

    std::unique_ptr<QStandardItemModel> daneLinii;
    QStandardItem* etykietyLinii[wierszeLinii] = {};
    QStandardItem* wartosciLinii[wierszeLinii] = {};

    std::unique_ptr<QStandardItemModel> daneNasluchu;
    QStandardItem* etykietyNasluchu[wierszeNasluchu] = {};
    QStandardItem* wartosciNasluchu[wierszeNasluchu] = {};

    std::unique_ptr<QStandardItemModel> daneAlarmu;
    QStandardItem* etykietaAlarmu = nullptr;
    QStandardItem* wartoscAlarmu = nullptr;
    quint8 stanAlarmu = 0;
    // "Kasuj" awaits a line without alarms: 3 s for the elements to report,
    // the clearing sent twice in all.
    PotwierdzenieRozkazu kasowanie{30, 2};
};

#endif
