#ifndef WIDGETMODULFUNKCJA_H
#define WIDGETMODULFUNKCJA_H

#include <QWidget>

// The container that first holds the manual function window; the main
// window never shows it, it places the function window itself.
class WidgetModulFunkcja : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetModulFunkcja(QWidget* parent = nullptr);

    // Makes `okno` a child of the container.
    void wstawOknoFunkcji(QWidget* okno);
    void przetlumacz();

private:
    QWidget* m_kontener = nullptr;
};

#endif
