#ifndef WIDGETAUTOKONFIGURACJA_H
#define WIDGETAUTOKONFIGURACJA_H

#include "app/ustawieniaprogramu.h"
#include "element/stankanalow.h"
#include "link/elementlinii.h"
#include "link/potwierdzenierozkazu.h"

#include <QIcon>
#include <QMutex>
#include <QString>
#include <QWidget>

class Funkcja;
class LiniaDozorowa;
class ModulCentrali;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
struct StanProgramu;

namespace Ui {
class WidgetAutokonfiguracja;
}

// "KONFIGURACJA ELEMENTÓW". Two modes, chosen by the radio buttons at the top:
//
// Autoconfiguration (mode 0): "Uruchom" has the main window clear both rings,
// open the busy dialog and lock the tools, then sends the tester's
// autoconfiguration (or first the line configuration with the loop reversed,
// when asked). The window follows the state the tester module reports and ends
// with the table of the elements found and their operating-mode bytes. A start
// the tester does not acknowledge is sent three times in all (the first send
// and two repeats, about 10 s apart); then the window says that it did not
// start, and the busy dialog that it was not confirmed. Only what the tester
// reports after this start confirms it, never the state its last run ended
// in. While the start is awaited the busy dialog cannot end but by Abort.
//
// Radio detectors (mode 2): the sixteen slots of a RAV-7001 radio concentrator
// on the line, named by its factory number. "Odczytaj" reads them, "Zapisz"
// writes the table, "Wyczyść" clears them; one command per slot, the next one
// when the concentrator's answer for a slot has come back through the tester.
// A command whose answer does not come is sent again as it was; a slot that
// stays unanswered, or whose answer does not carry the number written, is
// marked in the table and named below it. While an operation runs the mode
// cannot be switched. An answer that names no slot of
// the concentrator counts as none, and so does one that is not the
// operation's: the radio-range window reads the same slots, and an answer
// for a slot the operation has not reached carries the number the slot held
// before; such answers are left for the window that asked. Idle, the mode
// redraws only when the radio list changes, never for an answer left
// pending, and keeps the column widths the user set. Rows the user
// typed, and those a write has not reached yet, keep the user's numbers
// whatever the tester module's list meanwhile holds.
//
// Abort in the busy dialog of "Uruchom" or "Zapisz" ends that operation at
// once, before a busy tester's reset is offered: nothing more goes out for
// it (no start again, no autoconfiguration after the loop reversal, no
// further slot), whether the reset is then confirmed or not, and the window
// says it was aborted.
// Ok ends a start as well, should any of it be left.
//
// The window never touches the port: it writes command texts into slot 0 of
// the tester's commands and flags them; answers come from the module's flags
// and lists on the 100 ms update.
class WidgetAutokonfiguracja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetAutokonfiguracja(QWidget* parent = nullptr);
    ~WidgetAutokonfiguracja() override;

    // The 100 ms update, under the main window's mutex; `modul` is the tester.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();
    // The autoconfiguration state of the module of the last update.
    ZrzutAutokonfiguracji zrzutAutokonfiguracji();
    // The busy dialog's Abort: the start or the radio write it covered is
    // dropped for good.
    void przerwijOperacje();
    // The busy dialog's Ok. It comes once the start has its verdict, so
    // normally nothing of it is left; whatever is, never reached the tester
    // as far as the window knows, and is dropped as not confirmed.
    void zatwierdzonoOknoZajetosci();

private slots:
    void on_pushButtonWyslij_clicked();
    void on_radioButtonAuto_clicked(bool checked);
    void on_radioButtonRadio_clicked(bool checked);
    void on_pushButtonOdczytaj_clicked();
    void on_pushButtonWyczysc_clicked();
    void on_tableWidgetNrFabryczny_cellChanged(int row, int column);
    void on_tableViewCzujkiRad_clicked(const QModelIndex& index);
    void on_pushButtonPrzerwij_clicked();
    void on_pushButton_2_clicked();
    // The user typed into the radio table.
    void wierszCzujkiZmieniony(QStandardItem* item);

private:
    // Autoconfiguration.
    void budujRozkazStartu();
    // Slot 0 of the autoconfiguration from the default text and the check box.
    void przygotujAutokonfiguracje();
    // Each flags its command and returns its frame data (null when none
    // was flagged), for the start's confirmation to watch.
    DaneRamki* wyslijRozkazStartu();
    DaneRamki* wyslijAutokonfiguracje();
    QString opisBleduAutokonfiguracji(int kod);
    void ustawSterowanie(bool trwa);
    void widokAutokonfiguracji();
    QStandardItemModel* modelElementow(LiniaDozorowa* lista);
    void pokazTrybyPracy(LiniaDozorowa* lista);
    void ukladTabeliElementow();
    // Steps of the update; false when the update ends there.
    bool ponowienieStartu();
    void uzgodnienieStartu();
    // Ends the wait once the tester reports the run, in any state.
    void potwierdzenieStartu();
    // The tester reported the run of the start awaited.
    void startPotwierdzony();
    // The start is over, acknowledged or dropped: no retry, and no
    // autoconfiguration armed to follow a loop reversal.
    void zakonczStart();
    // A start still asked for, flagged or awaited.
    bool startTrwa() const;
    // The state line: kept as what it says, so that a language switch words
    // it anew without going through the tester's state (which would unlock
    // a running autoconfiguration's controls).
    enum class Komunikat { Formularz, Brak, Trwa, Odbior, Blad, Pomyslna, Przerwana, Niepotwierdzona };
    // Nothing more of the start goes out: neither the start nor its retry,
    // nor what is flagged and not yet taken, nor the armed follow-up.
    void zaniechajStartu();
    // The start is dropped before the tester acknowledged it: as
    // zaniechajStartu, and the window says `k`.
    void porzucStart(Komunikat k);
    void pokazKomunikat(Komunikat k, int argument = 0);
    void napiszKomunikat();
    void napiszLiczbeElementow();
    void naglowkiElementow(bool zTrybami);

    // Radio detector slots.
    void krokRadiowy();
    QStandardItemModel* modelCzujekRadiowych(LiniaDozorowa* lista, int biezacy, bool edycja);
    void czytajTabeleCzujek();
    void znajdzKoncentrator();
    // kodIkony: the type code whose icon is shown, -1 for none.
    QStandardItemModel* pokazDaneKoncentratora(int numerKrotki, const QString& typ, const QIcon& ikona,
                                               int kodIkony);
    QStandardItemModel* budujOpisy();
    void napiszOpisy();
    void budujZapisNumeruRadiowego(int pozycja, bool zeruj);
    void wyslijZapisNumeruRadiowego();
    void budujOdczytNumeruRadiowego(int pozycja);
    void wyslijOdczytNumeruRadiowego();
    // The command of the next slot of the running operation.
    void wyslijRozkazPozycji(int pozycja);
    void rozpocznijOperacjeRadiowa(int operacja);
    // The concentrator command the running operation sends: B7 to read, B6
    // to write or clear; its answers carry the same byte.
    quint8 rozkazOperacji() const;
    // Ends the running operation; the slots from `odPozycji` on (0: none)
    // count as not confirmed.
    void zakonczOperacjeRadiowa(int odPozycji);
    // The user ends the running operation ("Przerwij", or the busy dialog's
    // Abort of a write): the slots not reached are marked, and the report
    // says the operation was aborted.
    void przerwijOperacjeRadiowa();
    // The slots of the last operation the concentrator did not confirm.
    void pokazBrakPotwierdzenia();
    void przebudujTabeleCzujek(int biezacy, bool edycja);
    QByteArray numeryListyCzujek() const;
    // The radio list holds other numbers than the table was last filled with.
    bool listaCzujekZmieniona() const;
    void ukladTabeliOpisow();
    void ukladPolaNumeru();
    void ukladTabeliKoncentratora();
    void ukladTabeliCzujek();
    QString tekstPolaNumeru() const;

    Ui::WidgetAutokonfiguracja* ui;
    // Only cleared here; the element test window drives its own.
    StanKanalow stanKanalow;
    int startZadany = 0;
    // From the sending of the start until the tester reports the run: an
    // attempt waits 101 updates, then both rings are cleared and the same
    // command goes out again (about every 10 s); the third attempt's wait
    // run out gives the start up. One the engine dropped unwritten is not
    // an attempt. The autoconfiguration that follows a loop reversal is a
    // new command, with attempts of its own.
    PotwierdzenieRozkazu oczekiwanieStartu{101, 3};
    quint8 odswiezWidok = 0;
    int biezacaPozycja = 0;
    quint8 brakLacza = 1;
    // Where the window's own start with the loop reversal stands: the line
    // configuration sent and the reversed direction awaited, or the
    // autoconfiguration that follows it sent.
    enum Odwrocenie { BezOdwrocenia, CzekaNaKierunek, AutokonfiguracjaPoOdwroceniu };
    Odwrocenie odwrocenie = BezOdwrocenia;
    quint8 czyszczenieZadane = 0;
    // Held by the update, "Przerwij", "Odczytaj" and "Wyczyść". Not by the
    // number cell's slot: the lookup rewrites the cell while it is held.
    QMutex mutex;
    // 0 none, 1 read, 2 write, 3 clear.
    int operacjaRadiowa = 0;
    // 0 autoconfiguration, 2 radio detectors.
    int tryb = 0;
    QStandardItemModel* modelTabeli = nullptr;
    // Type and mode bytes of each row as its mode cell shows them, so that a
    // refresh formats only the rows that changed; emptied when the table is
    // built, so that every row is written then.
    QByteArray trybyPokazane;
    QStandardItemModel* modelCzujek = nullptr;
    QStandardItemModel* modelOpisow = nullptr;
    QStandardItemModel* modelKoncentratora = nullptr;
    ModulCentrali* modul = nullptr;
    StanProgramu* stan = nullptr;
    Funkcja* funkcjaAutokonfiguracji = nullptr;
    Funkcja* funkcjaKonfiguracjiLinii = nullptr;
    Funkcja* funkcjaZapisuCzujki = nullptr;
    Funkcja* funkcjaOdczytuCzujki = nullptr;

    // The radio command last sent, kept to send it again as it was: the
    // radio-range window writes slot 0 of the read command too.
    QString rozkazRadiowy;
    Funkcja* funkcjaRozkazuRadiowego = nullptr;
    // Each slot's answer is awaited 102 updates (10.2 s), the command written
    // three times in all (a sending the engine dropped is sent again without
    // counting); a slot still unanswered ends the operation.
    PotwierdzenieRozkazu potwierdzenieRadiowe{102, 3};
    // Bit p-1 for slot p: a number was written to it in this operation, with
    // the bytes sent; the concentrator did not confirm it.
    quint32 zapisywanePozycje = 0;
    quint8 oczekiwaneNumery[16][ElementLinii::dlugoscNumeru] = {};
    quint32 niepotwierdzonePozycje = 0;
    // Bit r for row r: its text is the user's (typed, or being written), not
    // the list's, and a refresh of the table leaves it. Cleared when the
    // concentrator answers for the slot, or the row is deleted or built anew.
    quint32 wierszeUzytkownika = 0;
    // Set while the window itself writes the table's cells.
    bool zmianaTabeliCzujek = false;
    // The radio list's numbers the table was last filled with.
    QByteArray listaCzujekPokazana;
    // The radio table has had its column widths.
    bool ukladCzujekUstawiony = false;
    // The operation the marks belong to once it has ended.
    int operacjaZakonczona = 0;
    // That operation was ended by the user.
    bool operacjaPrzerwana = false;
    Komunikat komunikat = Komunikat::Formularz;
    int argumentKomunikatu = 0;
    // The count line's number while it shows one; -1 before it does.
    int liczbaElementowPokazana = -1;
};

#endif
