#ifndef WIDGETKONFIG_H
#define WIDGETKONFIG_H

#include <QDateTime>
#include <QMutex>
#include <QWidget>

class ListaPlikow;
class ModulCentrali;

namespace Ui {
class WidgetKonfig;
}

// The panel at the bottom of the main window's right column, with three tabs:
// the tester's text messages, numbered; the repeated functions, which the
// main window lists anew every 100 ms; and the link engine's errors, newest
// on top. The header names the tab last clicked.
class WidgetKonfig : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetKonfig(QWidget* parent = nullptr);
    ~WidgetKonfig() override;

    void ustawListePlikow(ListaPlikow* lista) { m_listaPlikow = lista; }
    // Called by the receive dispatch after every frame, so each message is
    // taken before the next one replaces it in the record, and every 100 ms.
    void odswiezZModulu(ModulCentrali* modul);
    // Serves a pending clear request of the message list.
    void obsluzCzyszczenie();

    // The main window lists the running repetitions every 100 ms: it calls
    // wyczyscPowtarzane, then dodajPowtarzana once per running slot. Rows
    // that did not change are left alone, so the list keeps its selection
    // and is not repainted; rows past the new end go when control returns
    // to the event loop.
    void wyczyscPowtarzane();
    void dodajPowtarzana(const QString& nazwa, const QString& czas);

    // Puts an error line at the top of the errors list.
    void dodajBlad(const QString& tekst);
    // Puts the lines at the top in the given order, the last on top, with
    // one insertion.
    void dodajBledy(const QStringList& linie);
    void przetlumacz();
    void zapiszDoPliku(const QString& nazwaPliku, const QDateTime& chwila = QDateTime::currentDateTime());

private slots:
    void on_pushButtonWyczysc1_clicked();
    void on_pushButtonZapisz_clicked();
    void on_pushButton_clicked();
    void on_tabWidget_tabBarClicked(int index);

private:
    void pokazNaglowek(int zakladka);
    void wyczyscListy();
    void obetnijPowtarzane();

    Ui::WidgetKonfig* ui;
    // Held only while the export reads the message list.
    QMutex m_mutex;
    ModulCentrali* m_modul = nullptr;
    ListaPlikow* m_listaPlikow = nullptr;
    int m_wierszPowtarzanych = 0;
    bool m_obciecieZaplanowane = false;
};

#endif
