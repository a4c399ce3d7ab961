#ifndef WIDGETTESTYAKU_H
#define WIDGETTESTYAKU_H

#include "link/elementlinii.h"
#include "link/potwierdzenierozkazu.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class Funkcja;
class LiniaDozorowa;
class ModulCentrali;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
struct StanProgramu;
class WlaczoneNaLinii;

namespace Ui {
class WidgetTestyAku;
}

// "TEST SYGNALIZATORÓW": switches the sounders of the line on one after
// another and watches them for a hardware fault.
//
// The table lists the elements of the last finished autoconfiguration; a row's
// "Numer fabryczny" cell is its key (the type and the number the commands
// carry are read back from that text). The states shown in a row come from the
// element at the same position of the tester's current line list.
//
// The window's own 200 ms timer runs the step machine: every sounder this
// window switched on and may still sound is switched off first (the shared
// switch-off round of WlaczoneNaLinii, which it waits for), then the selected
// one is switched on (" D1"), and once it reports it, either its red
// indicator is kept lit (" 82", the indicator group) or its status is asked
// (" 80") and status byte 2 bit 7 watched for 10 seconds (the watched
// group). An unconfirmed switch-on is sent again every 1.4 s, five times in
// all; a sounder that never confirms is marked in its row and named under
// the table, and the test goes on. A selection's steps go only once the main
// window has served the ring clear that every selection and Stop request;
// the line status panel withdraws that acknowledgement whenever it
// restores status polling, which parks them again. A Stop's steps wait for
// no clear (the record's round holds its " D2" while one is pending, so the
// clear cannot wipe it): the tester out of polling is this window's need,
// held from a selection to the end of its Stop's round, and nothing another
// part of the program withdraws may keep it held.
//
// What may sound is the record's (WlaczoneNaLinii), kept by number from the
// moment a " D1" goes out: a rebuilt table, a language switch or a sounder
// that left the table changes nothing there. Every round of this window (the
// next selection, Stop, closing the panel) works through the sounders it
// switched on; a sounder whose switch-off a round gave up on is tried again
// when the user selects it or presses Stop, not at every selection, so one
// that never answers does not hold the others up. The rows and the message
// under the table name it until it is seen quiet.
class WidgetTestyAku : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTestyAku(QWidget* parent = nullptr);
    ~WidgetTestyAku() override;

    // Every 100 ms from the main window, under the engine lock. Idempotent
    // within one refresh: the table is rebuilt only on the module's
    // list-changed event (read and cleared here).
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    // Words only: a running test, a command awaited and the message under
    // the table stay as they are.
    void przetlumacz();

    // The record of what is switched on at the line, the main window's;
    // given once, when the window is made.
    void ustawWlaczone(WlaczoneNaLinii* wlaczone);
    // Before the link goes (the program ends, the port changes, the program
    // restarts): the test stops as at Stop. The main window's switch-off
    // round then reaches every sounder the test may have left sounding.
    void zatrzymajPrzedWyjsciem();

private slots:
    void on_pushButtonStart_clicked();
    void on_pushButtonPoprzedni_clicked();
    void on_pushButtonNatepny_clicked();
    void on_tableView_clicked(const QModelIndex& indeks);
    void on_pushButtonZamknij_clicked();
    void onTimerTick();

private:
    friend class TestWidgetTestyAku;
    friend class TestTestyAkuLacze;

    static constexpr int maksWierszy = 255;
    static constexpr int liczbaKolumn = 8;
    static constexpr int kolumnaNumeru = 4;
    static constexpr int kolumnaTypu = 3;
    // Columns 5, 6 and 7: element fault, sounder hardware fault, alarm/signalling.
    static constexpr int pierwszaKolumnaStanu = 5;
    // An unconfirmed switch-on goes out again after 7 ticks (1.4 s), five
    // times in all, as the switch-off round's commands do.
    static constexpr int taktyProby = 7;
    static constexpr int probyRozkazu = 5;

    // The switch-on the machine waits for the sounder to report.
    struct Oczekiwanie
    {
        QString numer;
        QString tekst;
        quint8 bajty[ElementLinii::dlugoscNumeru] = {};
    };

    // The fault pop-up's OK; connected by pointer, there is no child of that name.
    void funkcjaDodana();

    void budujRozkaz(int podkod, const QString& numer);
    void wyslijRozkaz(int podkod);
    void wyslijDoNumeru(int podkod, const QString& numer);

    int przejdzDoElementu(bool naprzod, bool bezZmiany);
    int wybierzWiersz(int wiersz);
    void wybierz(int wiersz);
    void rozpocznijWybor();
    void zadajCzyszczenia();
    bool pierscienieWyczyszczone() const;
    // Row of the table whose number addresses the element as `numer` does; -1 when none.
    int wierszNumeru(const QString& numer) const;

    // Whether a sounder this window switched on is on the record for a
    // round: one a round gave up on before only with `zgloszoneTez`.
    bool maDoWylaczenia(bool zgloszoneTez) const;
    // Stop, also for closing the panel and before the link goes: every
    // sounder of this window is switched off (those a round gave up on
    // before with `zgloszoneTez`, the user's own Stop), then polling comes
    // back.
    void zatrzymaj(bool zgloszoneTez);
    bool stopTrwa() const;
    // The Stop's steps (its switch-off, the wait for its round, polling
    // back), run by the update too, so that
    // the need ends in the refresh its round ends in, whatever the window's
    // timer does. False when the machine is elsewhere.
    bool krokZatrzymania();
    // The switch-on awaited goes out, its first sending and every
    // repetition: each on the record. A repetition goes no more once the
    // sounder was switched off since (in the other window): the wait ends.
    void wlaczOczekiwany(bool ponowienie);
    // The switch-on goes out for the first time and its confirmation is awaited.
    void czekajNa(const QString& numer);
    // Whether the sounder's own report, counted after the switch-on, shows
    // it sounding.
    bool potwierdzone() const;
    // The sounder of the row did (not) confirm its switch-on.
    void potwierdzony(const QString& numer);
    void niepotwierdzony(const QString& numer);
    // The record changed: the rows and the message follow it.
    void pokazWlaczone();
    // The sounders the user is told of: switch-offs never confirmed (they
    // may still sound), then switch-ons never confirmed in this test.
    QStringList linieKomunikatu() const;
    void pokazKomunikat();
    void pomalujWiersz(int wiersz);
    void pomalujWiersze();
    // One step of the machine, under the window's lock.
    void krokMaszyny();

    QStandardItemModel* zbudujTabele(LiniaDozorowa* lista);
    void ustawWidokTabeli();
    QStandardItemModel* wyroznijWiersz(LiniaDozorowa* lista, int wiersz);
    QStandardItemModel* wyczyscWyroznienie(LiniaDozorowa* lista);
    void odswiezStany(LiniaDozorowa* lista);
    void ustawNaglowki();
    void ustawIkoneStanu(int wiersz, int kolumna, quint8 kod);

    // The row's "Numer fabryczny" text; empty for a row the table does not have.
    QString numerWiersza(int wiersz) const;
    // Type code read back from that text; -1 when no group of it parses.
    int typWiersza(int wiersz) const;

    void pokazBladSygnalizatora();

    QStandardItemModel* model = nullptr;
    QStandardItem* komorki[300][liczbaKolumn] = {};
    int liczbaWierszy = 0;
    quint8 bladPokazany = 0;
    int krok = 0;
    quint8 testUruchomiony = 0;
    int biezacyWiersz = 0;
    quint8 sygnalizacja[maksWierszy] = {};
    quint8 uszkodzenie[maksWierszy] = {};
    QString numerBiezacy;
    QString typBiezacy;
    // The selected sounder as the table writes it, and its number bytes.
    QString tekstBiezacy;
    quint8 bajtyBiezace[ElementLinii::dlugoscNumeru] = {};
    QTimer zegar;
    QMutex mutex;
    int licznikCzasu = 50;
    int licznikPowtorzen = 0;
    Ui::WidgetTestyAku* ui;
    ModulCentrali* modul = nullptr;
    Funkcja* rozkazy[21] = {};
    StanProgramu* stan = nullptr;
    // The state icon each row shows in columns 5 to 7, so that a tick touches
    // only the cells whose state changed.
    quint8 kodyStanu[maksWierszy][3] = {};
    // The row shown selected; -1 when none.
    int wyroznionyWiersz = -1;
    WlaczoneNaLinii* wlaczone = nullptr;
    // The record's change count the rows and the message show.
    quint32 zmianyPokazane = 0;
    // Numbers (as the commands carry them) of this window's sounders whose
    // switch-off went unconfirmed.
    QStringList zgloszone;
    PotwierdzenieRozkazu potwierdzenie{taktyProby, probyRozkazu};
    Oczekiwanie oczekiwanie;
    // Sounders that did not confirm a switch-on in this test, as the
    // commands carry them and as the tables write them.
    QStringList nieWlaczone;
    QStringList tekstyNieWlaczonych;
    // Whether the panel was shown at the last update: closing it stops the test.
    bool panelWidoczny = false;
    // The Stop under way tries again the sounders a round gave up on.
    bool zatrzymanieZgloszonych = false;
};

#endif
