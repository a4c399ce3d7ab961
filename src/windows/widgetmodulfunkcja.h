#ifndef WIDGETMODULFUNKCJA_H
#define WIDGETMODULFUNKCJA_H

#include <QWidget>

namespace Ui {
class WidgetModulFunkcja;
}

// The container that first holds the manual function window: a 60-pixel
// strip (widget1, empty) above the window's place (widget2). The main window
// never shows it; placing the function window in its own layout takes the
// window out of here.
class WidgetModulFunkcja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetModulFunkcja(QWidget* parent = nullptr);
    ~WidgetModulFunkcja() override;

    // Makes `okno` a child of widget2, in a new layout.
    void wstawOknoFunkcji(QWidget* okno);
    void przetlumacz();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    Ui::WidgetModulFunkcja* ui;
};

#endif
