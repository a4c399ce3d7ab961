/*
 * Polls two flags that the dialog does not own: the timer started in the constructor calls
 * onTimerTick, which reads them through the stored pointers. The flags must stay valid for as long
 * as the timer runs.
 */
#include "element/dialogtestwyjsc.h"

#include "ui_dialogtestwyjsc.h"

#include <QMutexLocker>

DialogTestWyjsc::DialogTestWyjsc(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTestWyjsc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->buttonBox->setVisible(true);
    timer.setInterval(500);
    connect(&timer, SIGNAL(timeout()), this, SLOT(onTimerTick()));
    timer.start();
}

DialogTestWyjsc::~DialogTestWyjsc()
{
    timer.stop();
    delete ui;
}

void DialogTestWyjsc::ustawFlageGotowe(const quint8* flaga)
{
    flagaGotowe = flaga;
}

void DialogTestWyjsc::ustawFlageBledu(const qint32* flaga)
{
    flagaBledu = flaga;
}

void DialogTestWyjsc::onTimerTick()
{
    QMutexLocker blokada(&mutex);
    // The error is tested first, so with both flags set the dialog stays open. A null pointer
    // counts as a flag not raised.
    if (flagaBledu && *flagaBledu != 0) {
        ui->buttonBox->setVisible(true);
        ui->label->setText(tr("Błąd odczytu!"));
        return;
    }
    if (flagaGotowe && *flagaGotowe != 0) {
        // accept() under the mutex: it only hides the dialog and schedules
        // its deletion, so no other tick can run in between.
        accept();
    }
}
