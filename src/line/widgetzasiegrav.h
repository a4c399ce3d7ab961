#ifndef WIDGETZASIEGRAV_H
#define WIDGETZASIEGRAV_H

#include "line/odczytzasiegu.h"
#include "link/elementlinii.h"

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class Funkcja;
class LiniaDozorowa;
class ModulCentrali;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTableView;
struct StanProgramu;

namespace Ui {
class WidgetZasiegRAV;
}

// "TEST ZASIĘGU RAV-a": the radio-range test of a RAV-7001 concentrator on
// the tester's line. Once the typed number names a concentrator of the
// current line list the window offers three operations, each carried out by
// the tester with element commands (31 40 C0, a factory number, a command
// byte) that the window's own 500 ms timer sends:
//
//   1 monitoring (view "w zasięgu", Start): query 31 again and again; each
//     range report goes into the event log and the in-range list;
//   2 reading the concentrator's 16 declared slots (view "zadeklarowane",
//     Odczyt) with B7 into the tester's radio list;
//   3 asking each declared element for its measured parameters (view
//     "zadeklarowane", Start) with B0.
//
// The answers come from the main window's 100 ms update (odswiezZModulu),
// which reads the module's read-and-clear flags; a reply makes the next tick
// send at once, no reply repeats after a few seconds, without limit. While a
// way out runs the tick sends nothing: the operation goes on at its end.
//
// Locks: the update, the tick and the Start and Reset slots hold the
// window's mutex; the update runs under the engine lock, taken first. The
// tick takes the engine lock only around its writes into the command objects
// (the worker thread reads them): the reverse order cannot deadlock, since
// only the GUI thread ever takes the window's mutex.
class WidgetZasiegRAV : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pojemnoscWZasiegu = 1024;
    static constexpr int pojemnoscDziennika = 256000;
    static constexpr int pojemnoscZadeklarowanych = 1024;
    static constexpr int liczbaSlotowRadiowych = 16;
    // The interval of the operation timer.
    static constexpr int okresTaktuMs = 500;

    explicit WidgetZasiegRAV(QWidget* parent = nullptr);
    ~WidgetZasiegRAV() override;

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

    // The remarks of the in-range table for the codes of
    // OdczytZasiegu::stanRadiowyTekst (1 service, 2 weak battery, 3 removed).
    QString opisUwag(int a, int b, int c) const;

    // Each builder makes a complete new model (no parent) from the records as
    // they are now: the in-range table, the event log and the declared
    // elements' state (rows only while that operation runs).
    QStandardItemModel* modelWZasiegu() const;
    QStandardItemModel* modelDziennika() const;
    QStandardItemModel* modelStanuZadeklarowanych() const;
    // Refills the declared-list editor in place with slots 1..16 of `lista`,
    // slot `biezacy` highlighted (0: none).
    QStandardItemModel* wypelnijListeZadeklarowana(LiniaDozorowa* lista, int biezacy, bool wyczysc);
    // Forgets the event log and the in-range list; both tables show empty.
    void wyczyscOdczyty();

    // Writes the whole event log as text; a file that cannot be written is
    // said in a message box and an existing one stays as it was.
    void zapiszDziennik(const QString& plik);
    // A cell of the last saved log model; "---" where there is none.
    QString tekstKomorkiDziennika(int wiersz, int kolumna) const;

private slots:
    void on_pushButtonStart_clicked(bool checked);
    void on_pushButtonReset_clicked(bool checked);
    void on_tableWidgetNrFabryczny_cellChanged(int row, int column);
    void on_pushButtonZamknij_clicked();
    void on_pushButtonZapisz_clicked();
    void onTimerTick();
    void on_comboBox_currentIndexChanged(int index);
    void on_tableViewZasieg_clicked(const QModelIndex& index);
    // A number typed into the declared-list editor: taken when it names an
    // element, else put back, and the window says why.
    void numerListyZmieniony(QStandardItem* numer);

private:
    enum Tryb { BrakOperacji = 0, Monitorowanie = 1, OdczytListy = 2, StanZadeklarowanych = 3 };
    // What each view shows, so that a new report changes the table in place.
    enum class Tabela { Brak, WZasiegu, StanZadeklarowanych, Dziennik, ListaZadeklarowana };

    // False when it stored nothing: then nothing is to be sent.
    bool budujRozkaz(int indeks, int pozycja);
    // The editor's text at list position 1..16.
    QString tekstListy(int pozycja) const;
    void wyslijRozkaz(int indeks);
    int nastepnaPozycjaStanu(int pozycja) const;
    void znajdzKoncentrator();
    // The Start button back up without its slot; a running monitoring or
    // declared-state operation ends with it.
    void zwolnijStart();
    // Stop of a monitoring or declared-state operation, and of a read of the
    // declared list, as by the user's own button.
    void zakonczStart();
    void zakonczOdczyt();
    // Whichever of them runs, as when the window is closed.
    void zakonczOperacje();
    void ustawPotrzebeOdpytywania();
    void pokazPrzyciskiPoOperacji();
    // Why no command can go out: every command carries the concentrator's
    // number, and the parameters requests a declared element's.
    QString brakKoncentratora() const;
    QString pustaLista() const;
    QString powodOdrzucenia() const;
    enum Komunikat { BezKomunikatu, KomunikatBrakKoncentratora, KomunikatPustaLista, KomunikatNumerOdrzucony };
    void pokazKomunikat(Komunikat k);

    void przetworzRaportZasiegu();
    void przetworzParametry();

    QStandardItemModel* modelOpisowElementu() const;
    QStandardItemModel* modelNumeruKrotkiego(int pozycja, const QString& typ, const QIcon& ikona) const;
    QStandardItemModel* modelNumeruKrotkiegoPusty() const;

    // The rows of the three result tables, cell by cell.
    QList<QStandardItem*> wierszWZasiegu(int i) const;
    QList<QStandardItem*> wierszDziennika(int i) const;
    QList<QStandardItem*> wierszStanu(int i) const;
    // The texts of those rows in the language now loaded.
    QString uwagiWZasiegu(int i) const;
    QString mocDziennika(int i) const;
    QStandardItemModel* nowyModel(const QStringList& naglowki) const;
    // The column titles of a table in the language now loaded.
    QStringList naglowki(Tabela t) const;

    // `model` into `widok`; the model the view showed before is deleted
    // unless it is the declared-list editor, which lives with the window.
    void pokaz(QTableView* widok, QStandardItemModel* model, Tabela* co, Tabela nowa);
    // Row `zmieniony` of a result table changed or was appended: in place
    // when the view shows that table up to it, else the table anew.
    void odswiezWZasiegu(int zmieniony);
    void odswiezStanZadeklarowanych(int zmieniony);
    void odswiezDziennik(int nowy);
    void pokazWZasiegu();
    void pokazStanZadeklarowanych();
    void pokazDziennik();
    void pokazListeZadeklarowana(int biezacy);

    void ustawTabeleElementu();
    void ustawTabeleNumeru();
    void ustawTabeleTypu();
    void ustawTabeleWZasiegu();
    void ustawTabeleStanuZadeklarowanych();
    void ustawTabeleDziennika();
    void ustawTabeleListyZadeklarowanej();

    void przetlumaczWidok();
    void przetlumaczWiersze(QStandardItemModel* m, Tabela tabela);

    Ui::WidgetZasiegRAV* ui;
    ModulCentrali* modul = nullptr;
    // The module's line-element commands by their index among that kind:
    // 3 the query 31, 4 the reset 32, 6 the slot read B7, 12 the parameters B0.
    static constexpr int liczbaFunkcji = 21;
    Funkcja* funkcje[liczbaFunkcji] = {};
    StanProgramu* stan = nullptr;
    QTimer timer;
    QMutex mutex;
    int krok = 0;
    Komunikat komunikat = BezKomunikatu;
    // The editor's last refused number, to be said again after a language switch.
    struct Odrzucenie
    {
        int pozycja = 0;
        QString tekst;
        OcenaNumeru ocena = OcenaNumeru::NieNumer;
        quint8 typ = 0;
    };
    Odrzucenie odrzucenie;
    // Set while the window rewrites the editor's cells itself.
    bool zmianaEdytora = false;
    quint8 tekstyZmienione = 0;
    int licznikTaktow = 0;
    quint8 brakPolaczenia = 1;
    int tryb = BrakOperacji;
    // The window's flag at the last update: its closing ends the operation.
    bool oknoWidoczne = false;
    // The number cell names a RAV-7001 of the current line list.
    bool koncentratorZnaleziony = false;
    // Reserved to their capacities at construction: a report never moves them.
    std::vector<std::unique_ptr<OdczytZasiegu>> wZasiegu;
    std::vector<std::unique_ptr<OdczytZasiegu>> dziennik;
    std::vector<std::unique_ptr<OdczytZasieguPelny>> zadeklarowane;
    QStandardItemModel* modelDziennikaDoPliku = nullptr;
    QStandardItemModel* modelListyZadeklarowanej = nullptr;
    int pozycjaOdczytu = 1;
    int pozycjaStanu = 0;
    Tabela tabelaWidoku = Tabela::Brak;   // tableView
    Tabela tabelaZasiegu = Tabela::Brak; // tableViewZasieg
};

#endif
