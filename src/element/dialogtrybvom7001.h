#ifndef DIALOGTRYBVOM7001_H
#define DIALOGTRYBVOM7001_H

#include <QDialog>

namespace Ui {
class DialogTrybVom7001;
}

// "Tryb pracy - VOM 7001": the six settings of a VOM-7001 as choices. It
// keeps the byte it was given and turns none of the choices into bits.
class DialogTrybVom7001 : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTrybVom7001(QWidget* parent = nullptr);
    ~DialogTrybVom7001() override;

    void ustawTryb(quint8 t);
    quint8 trybPracy() const { return tryb; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogTrybVom7001* ui;
    quint8 tryb = 0;
};

#endif
