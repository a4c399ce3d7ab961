#ifndef DIALOGTRYBGUZ7001_H
#define DIALOGTRYBGUZ7001_H

#include <QDialog>

namespace Ui {
class DialogTrybGuz7001;
}

// "Tryb pracy - GUZ 7001": the GUZ-7001 has no operating mode, so the dialog
// holds nothing but OK and Cancel.
class DialogTrybGuz7001 : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTrybGuz7001(QWidget* parent = nullptr);
    ~DialogTrybGuz7001() override;

private:
    Ui::DialogTrybGuz7001* ui;
};

#endif
