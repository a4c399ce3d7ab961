#ifndef WIDGETAUTOWLASNE_H
#define WIDGETAUTOWLASNE_H

#include "windows/widgetlogauto.h"

namespace Ui {
class WidgetAutoWlasne;
}

// "FUNKCJE AUTO RAMKI": the frames of the line elements (first data byte
// '3') received from the current module.
class WidgetAutoWlasne : public WidgetLogAuto
{
    Q_OBJECT

public:
    explicit WidgetAutoWlasne(QWidget* parent = nullptr);
    ~WidgetAutoWlasne() override;

    void przetlumacz();

private slots:
    void on_pushButton_2_clicked();

private:
    Ui::WidgetAutoWlasne* ui;
};

#endif
