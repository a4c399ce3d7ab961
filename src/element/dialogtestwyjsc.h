#ifndef DIALOGTESTWYJSC_H
#define DIALOGTESTWYJSC_H

#include <QDialog>
#include <QMutex>
#include <QTimer>

namespace Ui {
class DialogTestWyjsc;
}

// "Wysterowanie wyjść": shown while the element test window drives an
// element's outputs. Every 500 ms it looks at the window's done and error
// flags through their addresses: done closes it, an error says "Błąd
// odczytu!" until the user cancels. The window learns of its end from
// destroyed().
class DialogTestWyjsc : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTestWyjsc(QWidget* parent = nullptr);
    ~DialogTestWyjsc() override;

    // Both must be set within 500 ms of construction.
    void ustawFlageGotowe(const quint8* flaga);
    void ustawFlageBledu(const qint32* flaga);

public slots:
    void onTimerTick();

private:
    Ui::DialogTestWyjsc* ui;
    const quint8* flagaGotowe = nullptr;
    const qint32* flagaBledu = nullptr;
    QMutex mutex;
    QTimer timer;
};

#endif
