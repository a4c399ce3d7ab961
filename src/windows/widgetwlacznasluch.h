#ifndef WIDGETWLACZNASLUCH_H
#define WIDGETWLACZNASLUCH_H

#include "windows/oknoprzelacznikow.h"

#include <QMutex>

class ModulCentrali;
struct StanProgramu;

namespace Ui {
class WidgetWlaczNasluch;
}

// "WŁĄCZ NASŁUCH": the tester's automatic receive, line listening and loop
// listening, sent as the listening-switch command (kind 11). When the tester
// reports its listening state, the boxes follow the report; a report with
// the flags sent is what confirms the command (and while the window waits
// for it, a report of other flags leaves the user's boxes alone).
class WidgetWlaczNasluch : public OknoPrzelacznikow
{
    Q_OBJECT

public:
    explicit WidgetWlaczNasluch(QWidget* parent = nullptr);
    ~WidgetWlaczNasluch() override;

    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    void przetlumacz();

private slots:
    void on_checkBox_clicked(bool checked) { przelaczPowtarzanie(checked); }
    void on_pushButtonUstaw_clicked() { otworzOkres(); }
    void on_pushButton_clicked();

private:
    void pokazStanNasluchu();
    bool pokazStanTestera(bool innyRaport) override;
    QString tekstNiepotwierdzenia(bool stanTestera) const override;

    Ui::WidgetWlaczNasluch* ui;
    QMutex mutex;
    StanProgramu* stan = nullptr;
};

#endif
