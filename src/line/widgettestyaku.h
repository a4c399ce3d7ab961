#ifndef WIDGETTESTYAKU_H
#define WIDGETTESTYAKU_H

#include "link/potwierdzenierozkazu.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QTimer>
#include <QWidget>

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
// The window's own 200 ms timer runs the step machine: switch the previous
// sounder off (" D2"), wait until its row shows no signalling, switch the
// selected one on (" D1"), wait until it reports it, then either keep its red
// indicator lit (" 82", the indicator group) or ask for its status (" 80") and
// watch status byte 2 bit 7 for 10 seconds (the watched group). An unanswered
// switch-on or switch-off is sent again every 1.4 s, a few times; a sounder
// that never confirms is marked in its row and named under the table, and
// the test goes on. The machine only steps once the main window has served
// the ring clear that every selection and Stop request; the line status panel
// withdraws that acknowledgement whenever it restores status polling, which
// parks the machine again.
class WidgetTestyAku : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTestyAku(QWidget* parent = nullptr);
    ~WidgetTestyAku() override;

    // Every 100 ms from the main window, under the engine lock. Idempotent
    // within one refresh: the table is rebuilt only on the module's
    // list-changed event (read and cleared here) or after a language change.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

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
    void zalozSygnalizacje(int wiersz, bool wlaczona);
    // The sounder of the row did (not) confirm a switch-on or switch-off.
    void potwierdzony(const QString& numer, bool wlaczenie);
    void niepotwierdzony(int wiersz, const QString& numer, bool wlaczenie);
    void pokazKomunikat();
    void pomalujWiersz(int wiersz);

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
    quint8 zmianaJezyka = 0;
    quint8 bladPokazany = 0;
    int krok = 0;
    quint8 testUruchomiony = 0;
    int biezacyWiersz = 0;
    int poprzedniWiersz = 0;
    quint8 sygnalizacja[maksWierszy] = {};
    quint8 uszkodzenie[maksWierszy] = {};
    QString numerBiezacy;
    QString numerPoprzedni;
    QString typBiezacy;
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
    // The switch-on or switch-off the machine waits for the sounder to report.
    PotwierdzenieRozkazu potwierdzenie{taktyProby, probyRozkazu};
    // Command numbers of the sounders that did not confirm a switch-on (true)
    // or a switch-off (false) in this test: their rows stay marked.
    QHash<QString, bool> niepotwierdzone;
    // What the line under the table says: which sounder and what it did not confirm.
    enum class Komunikat { Brak, NieWlaczony, NieWylaczony };
    Komunikat komunikat = Komunikat::Brak;
    QString numerKomunikatu;
    QString tekstNumeruKomunikatu;
};

#endif
