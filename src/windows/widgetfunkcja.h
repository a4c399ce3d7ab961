#ifndef WIDGETFUNKCJA_H
#define WIDGETFUNKCJA_H

#include "windows/rozkazokna.h"

#include <QMutex>
#include <QWidget>

class DaneRamki;
class Funkcja;
class ModulCentrali;
class QLineEdit;
struct StanProgramu;

namespace Ui {
class WidgetFunkcja;
}

// "FUNKCJA RĘCZNA": five command lines typed as hex text, each with its own
// "Wyślij". The lines are repetition slots 0 to 4 of the module's manual
// command (kind 12); "Powtarzaj" repeats slot 0 on the period set with
// "Ustaw". A line is stored in its slot when its edit is finished, and
// "Wyślij" sends what the slot holds.
class WidgetFunkcja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetFunkcja(QWidget* parent = nullptr);
    ~WidgetFunkcja() override;

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private slots:
    void on_pushButtonWyslij_clicked();
    void on_pushButtonWyslij_1_clicked();
    void on_pushButtonWyslij_2_clicked();
    void on_pushButtonWyslij_3_clicked();
    void on_pushButtonWyslij_4_clicked();
    void on_lineEditRozkazy_editingFinished();
    void on_lineEditRozkazy_1_editingFinished();
    void on_lineEditRozkazy_2_editingFinished();
    void on_lineEditRozkazy_3_editingFinished();
    void on_lineEditRozkazy_4_editingFinished();
    void on_lineEditRozkazy_cursorPositionChanged(int, int);
    void on_checkBox_clicked(bool checked);
    void on_pushButton_clicked();
    void on_pushButtonZamknij_3_clicked();

private:
    // Connected by hand to each period dialog.
    void okresZatwierdzony();
    static constexpr int liczbaLinii = 5;

    void odswiezPola();
    void przejmijLinie();
    // Slot 0's repetition, the check box and the period together.
    void ustawPowtarzanie(bool wlacz);
    QLineEdit* linia(int j) const;

    Ui::WidgetFunkcja* ui;
    RozkazOkna rozkaz;
    ModulCentrali* modul = nullptr;
    QMutex mutex;
    StanProgramu* stan = nullptr;
};

#endif
