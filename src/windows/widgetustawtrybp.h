#ifndef WIDGETUSTAWTRYBP_H
#define WIDGETUSTAWTRYBP_H

#include "windows/oknoprzelacznikow.h"

class ModulCentrali;

namespace Ui {
class WidgetUstawTrybp;
}

// "USTAW TRYBP": the tester's mode switch (kind 9), three flags. The main
// window creates and refreshes it but never shows it. When shown, the boxes
// show the flags of the command as last converted for sending. The command
// goes out as operation "31 23" with the first flag as its number, and the
// tester's echo of that number is all it reports of it: the echo confirms
// the command only once the window's own frame has gone out, since the
// echo of an earlier click with the same first flag reads the same.
class WidgetUstawTrybp : public OknoPrzelacznikow
{
    Q_OBJECT

public:
    explicit WidgetUstawTrybp(QWidget* parent = nullptr);
    ~WidgetUstawTrybp() override;

    void odswiezZModulu(ModulCentrali* modul);
    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private slots:
    void on_checkBox_clicked(bool checked) { przelaczPowtarzanie(checked); }
    void on_pushButtonUstaw_clicked() { otworzOkres(); }

private:
    void pokazTrybp();
    void zapomnijPotwierdzenia() override;
    QString tekstNiepotwierdzenia(bool stanTestera) const override;

    Ui::WidgetUstawTrybp* ui;
};

#endif
