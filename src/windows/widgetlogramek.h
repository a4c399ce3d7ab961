#ifndef WIDGETLOGRAMEK_H
#define WIDGETLOGRAMEK_H

#include <QDateTime>
#include <QMutex>
#include <QWidget>

class ListaPlikow;
class ModulCentrali;
class QCheckBox;
class WidokLogu;
struct StanProgramu;

// What the four frame logs (sent, received and the two automatic ones) share:
// the DANE and RAMKA sections placed by hand, the "Ramka" and "Numery"
// switches, numbered line pairs, and saving the DANE lines as text.
//
// Each window keeps its own form, record and close button; it sets up its
// form, then hands the shared widgets over with przypnijFormularz.
class WidgetLogRamek : public QWidget
{
    Q_OBJECT

public:
    void ustawListePlikow(ListaPlikow* lista) { m_listaPlikow = lista; }
    // "Ramka", kept in the settings file.
    bool ramkiWidoczne() const;
    void ustawRamkiWidoczne(const bool& flaga);
    // Saves the DANE lines; chwila is the moment written in the file.
    void zapiszDoPliku(const QString& nazwaPliku, const QDateTime& chwila = QDateTime::currentDateTime());

protected:
    struct Formularz
    {
        QWidget* ramkaList = nullptr;     // frame2
        QWidget* sekcjaDane = nullptr;    // widget2_1_1
        QWidget* kontenerDane = nullptr;  // widget2_1_1_1
        QWidget* sekcjaRamka = nullptr;   // widget2_1_2
        QWidget* kontenerRamka = nullptr; // widget2_1_2_1
        WidokLogu* dane = nullptr;
        WidokLogu* daneIle = nullptr;
        WidokLogu* ramka = nullptr;
        WidokLogu* ramkaIle = nullptr;
        QCheckBox* ramkaWidoczna = nullptr; // checkBoxRamka
        QCheckBox* numery = nullptr;
        int gora = 0; // where frame2 starts: below a header bar outside it
    };

    // A line pair: the DANE line and the RAMKA line of one frame.
    struct Wpis
    {
        int numerDanych = 0;
        QString dane;
        int numerRamki = 0;
        QString ramka;
    };

    explicit WidgetLogRamek(QWidget* parent);

    // The shared widgets, by the names every frame log's form gives them.
    template<class Formularz_>
    static Formularz formularz(Formularz_* ui, QCheckBox* numery, int gora)
    {
        return {ui->frame2,
                ui->widget2_1_1,
                ui->widget2_1_1_1,
                ui->widget2_1_2,
                ui->widget2_1_2_1,
                ui->listWidgetDane,
                ui->listWidgetDaneIle,
                ui->listWidgetRamka,
                ui->listWidgetRamkaIle,
                ui->checkBoxRamka,
                numery,
                gora};
    }

    void przypnijFormularz(const Formularz& formularz);
    virtual QString tytulEksportu() const = 0;

    // Adds the pairs in one batch and makes the last one's row current.
    void dodajWpisy(const QVector<Wpis>& wpisy);
    // Empties the four lists (the numbering is the window's own business).
    void wyczyscListy();
    void pokazNumery(int stan);
    void rozmiescKolumny();
    void paintEvent(QPaintEvent* zdarzenie) override;
    QSize minimumSizeHint() const override;

    // Guards the lists and the numbering; never held across a dialog.
    QMutex m_mutex;
    ModulCentrali* m_modul = nullptr;
    StanProgramu* m_stan = nullptr;
    ListaPlikow* m_listaPlikow = nullptr;
    Formularz m_f;

protected slots:
    void on_pushButton_clicked();
    void on_checkBoxRamka_stateChanged(int);
};

#endif
