#ifndef WIDGETTESTYAKU_H
#define WIDGETTESTYAKU_H

#include "link/elementlinii.h"
#include "link/potwierdzenierozkazu.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

class Funkcja;
class LiniaDozorowa;
class ModulCentrali;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
struct StanProgramu;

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
// The window's own 200 ms timer runs the step machine: switch off (" D2")
// every sounder that may still sound, one after another, switch the selected
// one on (" D1"), wait until it reports it, then either keep its red
// indicator lit (" 82", the indicator group) or ask for its status (" 80") and
// watch status byte 2 bit 7 for 10 seconds (the watched group). An
// unconfirmed switch-on or switch-off is sent again every 1.4 s, a few times;
// a sounder that never confirms is marked in its row and named under the
// table, and the test goes on. The machine only steps once the main window
// has served the ring clear that every selection and Stop request; the line
// status panel withdraws that acknowledgement whenever it restores status
// polling, which parks the machine again.
//
// A sounder stays on the window's list of those that may sound from the
// moment its switch-on goes out until a report of its own, counted after a
// switch-off was sent to it, shows it quiet. Its place in the table does not
// matter: a rebuilt table, a language switch or a sounder that left the
// table changes nothing on that list, and every switch-off round (the next
// selection, Stop, closing the panel, and wylaczPrzedZamknieciem before the
// link goes) works through all of it.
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

    // Before the link goes (the program ends, the port changes, the program
    // restarts): the test is stopped and every sounder that may still sound
    // is sent " D2", as at Stop. `gotowe` is called once, from the window's
    // timer or from here, outside the window's lock, with the warning that
    // names the sounders that may still sound (empty when none may): when
    // the round is over; at once when `laczeDziala` is false (nothing can
    // reach the tester); once the tester has said nothing for as long as
    // the link counts as lost; and at the latest when every sounder on the
    // list could have had all its attempts.
    void wylaczPrzedZamknieciem(bool laczeDziala, std::function<void(const QString&)> gotowe);
    // Whether a sounder the test switched on has not been seen quiet since.
    bool mogaSygnalizowac() const;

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
    // An unconfirmed switch-on or switch-off goes out again after 7 ticks
    // (1.4 s), five times in all: enough to outlast a link held for 2.6 s by
    // a frame whose answer was lost, which drops every frame meanwhile.
    static constexpr int taktyProby = 7;
    static constexpr int probyRozkazu = 5;
    // How long answers a sounder still owes for earlier sends are expected
    // (ticks): a late answer after that is no longer told from a fresh one.
    static constexpr int taktyZaleglych = 150;

    // A sounder the test switched on and has not seen quiet since.
    struct Wlaczony
    {
        // As the commands carry it and as the tables write it.
        QString numer;
        QString tekst;
        quint8 bajty[ElementLinii::dlugoscNumeru] = {};
        // Its switch-off went unconfirmed: named under the table. Its own
        // report, counted beyond `ramkiPrzedWylaczeniem` and the answers
        // still owed then, takes it off the list even with no round running.
        bool wylaczenieNiepotwierdzone = false;
        quint32 ramkiPrzedWylaczeniem = 0;
        int zalegleWylaczenia = 0;
    };
    // An answer the line may still bring a sounder for a command that went
    // out to it and was never answered (one at most is kept): a later report
    // counts as the answer to a later command only beyond it. Expected
    // until the tick `doTaktu`.
    struct Zalegle
    {
        int ile = 0;
        qint64 doTaktu = 0;
    };
    // The switch-on or switch-off the machine waits for the sounder to report.
    struct Oczekiwanie
    {
        QString numer;
        quint8 bajty[ElementLinii::dlugoscNumeru] = {};
        bool wlaczenie = false;
        // The sounder's frame count and the command object's written
        // frames when the command was first flagged, and how many reports
        // to pass over as answers to earlier sends.
        quint32 ramkiPrzed = 0;
        int zapisanePrzed = 0;
        int zalegle = 0;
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

    // The list of sounders that may sound.
    Wlaczony* wlaczony(const QString& numer);
    const Wlaczony* wlaczony(const QString& numer) const;
    void dodajWlaczony(const QString& numer, const QString& tekst, const quint8* bajty);
    // Stop, also for closing the panel and before the link goes: every
    // sounder on the list gets " D2", then polling comes back.
    void zatrzymaj();
    // The switch-off round of a selection or a Stop: the numbers still to go.
    void zaplanujWylaczenia();
    // The next sounder of the round gets " D2"; false when the round is over.
    bool wylaczNastepny();
    // The command goes out for the first time and its confirmation is awaited.
    void czekajNa(const QString& numer, bool wlaczenie);
    // Whether the sounder's own report, counted after the awaited command,
    // shows it sounding as asked.
    bool potwierdzone() const;
    // The wait is over: what the line may still answer is kept for the next command.
    void zakonczOczekiwanie();
    // A wait dropped by a new selection, a Stop or a rebuilt table.
    void przerwijOczekiwanie();
    // Answers the sounder may still owe, as of now.
    int zalegle(const QString& numer) const;
    // A sounder whose switch-off was given up, seen quiet by its own later report.
    void sprawdzNiepotwierdzone();
    // The line element with these number bytes in the current line list; null when none.
    const ElementLinii* elementLinii(const quint8* bajty) const;
    // The sounder of the row did (not) confirm a switch-on or switch-off.
    // The number is a copy: the caller's text may be an entry of the lists
    // this changes.
    void potwierdzony(QString numer, bool wlaczenie);
    void niepotwierdzony(const QString& numer, bool wlaczenie);
    // The sounders the user is told of: switch-offs never confirmed (they
    // may still sound), then switch-ons never confirmed in this test.
    QStringList linieKomunikatu() const;
    // The line that names a sounder which may still sound.
    QString mozeSygnalizowac(const QString& numer) const;
    QString tekstOstrzezenia() const;
    void pokazKomunikat();
    void pomalujWiersz(int wiersz);
    void pomalujWiersze();
    // The closing before the link goes, when its round is over or its time
    // ran out: the callback to call, taken out of the window.
    std::function<void(const QString&)> zamykanieSkonczone();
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
    // The window's ticks so far.
    qint64 takty = 0;
    // Sounders that may sound, in the order they were switched on.
    QVector<Wlaczony> wlaczone;
    // The numbers the running switch-off round has still to reach.
    QStringList doWylaczenia;
    PotwierdzenieRozkazu potwierdzenie{taktyProby, probyRozkazu};
    Oczekiwanie oczekiwanie;
    QHash<QString, Zalegle> zalegleOdpowiedzi;
    // Sounders that did not confirm a switch-on in this test, as the
    // commands carry them and as the tables write them.
    QStringList nieWlaczone;
    QStringList tekstyNieWlaczonych;
    // Whether the panel was shown at the last update: closing it stops the test.
    bool panelWidoczny = false;
    // The closing before the link goes: its callback and its last tick.
    std::function<void(const QString&)> poZamknieciu;
    qint64 koniecZamykania = 0;
};

#endif
