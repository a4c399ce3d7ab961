#ifndef WIDGETPLIKOTWORZ_H
#define WIDGETPLIKOTWORZ_H

#include <QWidget>

class ListaPlikow;
class ModulCentrali;
struct StanProgramu;

namespace Ui {
class WidgetPlikOtworz;
}

// "OKNO ZAPISANYCH PLIKÓW": the bar above the saved-file pages. "Otwórz"
// adds a text file to the file list; the main window then builds its page.
class WidgetPlikOtworz : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetPlikOtworz(QWidget* parent = nullptr);
    ~WidgetPlikOtworz() override;

    void ustawListePlikow(ListaPlikow* lista);
    // Only keeps `stan` for the close button.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

private:
    Ui::WidgetPlikOtworz* ui;
    ListaPlikow* listaPlikow = nullptr;
    StanProgramu* stan = nullptr;
};

#endif
