#ifndef DIALOGTRYBGUB7001_H
#define DIALOGTRYBGUB7001_H

#include <QDialog>

class QComboBox;

namespace Ui {
class DialogTrybGub7001;
}

// "Tryb pracy - GUB 7001": NO or NC for each of the eight inputs; bit i of the
// mode byte is input i+1, set for NC. OK rewrites all eight bits from the
// lists; Cancel keeps the byte as it was given.
class DialogTrybGub7001 : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTrybGub7001(QWidget* parent = nullptr);
    ~DialogTrybGub7001() override;

    // Also shows the byte in the lists, so the dialog opens on the module's
    // present configuration.
    void ustawTryb(quint8 t);
    quint8 trybPracy() const { return tryb; }

private slots:
    void on_buttonBox_accepted();

private:
    QComboBox* lista(int wejscie) const;

    Ui::DialogTrybGub7001* ui;
    quint8 tryb = 0;
};

#endif
