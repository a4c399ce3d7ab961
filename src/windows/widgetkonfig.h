#ifndef WIDGETKONFIG_H
#define WIDGETKONFIG_H

#include <QWidget>

class ListaPlikow;
class ModulCentrali;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The panel at the bottom of the main window's right column, with three tabs:
// the tester's text messages, the repeated functions (refilled by the main
// window every 100 ms) and the link engine's errors, newest on top.
// The lists carry the object names listWidgetDane, listWidgetNazwa,
// listWidgetCzas and listWidgetError. Clearing and saving the messages
// follow with the window's full form.
class WidgetKonfig : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetKonfig(QWidget* parent = nullptr);

    void ustawListePlikow(ListaPlikow* lista);
    void odswiezZModulu(ModulCentrali* modul);
    // Serves a pending clear request of the message list.
    void obsluzCzyszczenie();
    void wyczyscPowtarzane();
    void dodajPowtarzana(const QString& nazwa, const QString& czas);
    // Puts an error line at the top of the errors list.
    void dodajBlad(const QString& tekst);
    void przetlumacz();

private:
    QLabel* m_tytul = nullptr;
    QTabWidget* m_zakladki = nullptr;
    QListWidget* m_komunikaty = nullptr;
    QListWidget* m_nazwy = nullptr;
    QListWidget* m_nazwy1 = nullptr;
    QListWidget* m_nazwy2 = nullptr;
    QListWidget* m_czasy = nullptr;
    QListWidget* m_bledy = nullptr;
    QPushButton* m_wyczyscBledy = nullptr;
    ModulCentrali* m_modul = nullptr;
    ListaPlikow* m_listaPlikow = nullptr;
};

#endif
