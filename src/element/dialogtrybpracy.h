#ifndef DIALOGTRYBPRACY_H
#define DIALOGTRYBPRACY_H

#include <QDialog>
#include <QMutex>
#include <QTimer>

class QAbstractButton;
class QKeyEvent;

namespace Ui {
class DialogTrybPracy;
}

// "Tryb pracy": shown while the element test window writes an element's
// operating mode. It only watches the window's done and error flags, every
// 500 ms, through their addresses: a spinner while the write runs, "Zapisane!"
// with OK once done, "Błąd zapisu!" on failure. The window learns of its end
// from destroyed(). No key closes it: the write goes on until the user says.
class DialogTrybPracy : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTrybPracy(QWidget* parent = nullptr);
    ~DialogTrybPracy() override;

    // Both must be set within 500 ms of construction.
    void ustawFlageZapisane(const quint8* flaga);
    void ustawFlageBledu(const qint32* flaga);

public slots:
    void onTimerTick();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* przycisk);

private:
    Ui::DialogTrybPracy* ui;
    const quint8* flagaZapisane = nullptr;
    const qint32* flagaBledu = nullptr;
    QMutex mutex;
    QTimer timer;
    // Spinner position 0..3.
    int licznikZnaku = 0;
};

#endif
