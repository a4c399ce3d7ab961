#ifndef WIDGETAUTOODPOWIEDZ_H
#define WIDGETAUTOODPOWIEDZ_H

#include "windows/widgetlogauto.h"

namespace Ui {
class WidgetAutoOdpowiedz;
}

// "FUNKCJE AUTO ODPOWIEDŹ": the topology and autoconfiguration records and the
// tester's text messages (first data byte '2') received from the current module.
class WidgetAutoOdpowiedz : public WidgetLogAuto
{
    Q_OBJECT

public:
    explicit WidgetAutoOdpowiedz(QWidget* parent = nullptr);
    ~WidgetAutoOdpowiedz() override;

    void przetlumacz();

private slots:
    void on_pushButton_2_clicked();

private:
    Ui::WidgetAutoOdpowiedz* ui;
};

#endif
