/*
 * Shows the progress of a write that runs elsewhere. The timer calls onTimerTick, which reads the
 * two borrowed flags, turns the spinner and enables OK after success; the flags must stay valid
 * while the timer runs.
 */
#include "element/dialogtrybpracy.h"

#include "ui_dialogtrybpracy.h"

#include <QKeyEvent>
#include <QMutexLocker>
#include <QPushButton>

namespace {

// All three colour groups are set, so the sign keeps its colour when the window loses focus.
QPalette paletaTekstu(const QPalette& baza, const QColor& kolor)
{
    QPalette p = baza;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, kolor);
    return p;
}

} // namespace

DialogTrybPracy::DialogTrybPracy(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTrybPracy)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    // OK stays disabled until a tick finds the done flag set.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    timer.setInterval(500);
    connect(&timer, SIGNAL(timeout()), this, SLOT(onTimerTick()));
    timer.start();
}

DialogTrybPracy::~DialogTrybPracy()
{
    timer.stop();
    delete ui;
}

void DialogTrybPracy::ustawFlageZapisane(const quint8* flaga)
{
    flagaZapisane = flaga;
}

void DialogTrybPracy::ustawFlageBledu(const qint32* flaga)
{
    flagaBledu = flaga;
}

void DialogTrybPracy::onTimerTick()
{
    QMutexLocker blokada(&mutex);
    const QPalette czarna = paletaTekstu(ui->labelZnak->palette(), Qt::black);
    const QPalette zielona = paletaTekstu(ui->labelZnak->palette(), Qt::darkGreen);
    const QPalette czerwona = paletaTekstu(ui->labelZnak->palette(), Qt::red);

    // An error hides a done flag: a write that failed half-way is no success.
    if (flagaBledu && *flagaBledu != 0) {
        ui->buttonBox->setVisible(true);
        ui->label->setText(tr("Błąd zapisu!"));
        ui->labelZnak->setPalette(czerwona);
        ui->labelZnak->setText(tr("Błąd!"));
        return;
    }
    // Counts down and wraps: from the initial 0 the positions are 3, 2, 1, 0, 3, so the first sign
    // shown is the backslash.
    licznikZnaku = licznikZnaku != 0 ? licznikZnaku - 1 : 3;
    static const char* const znaki[4] = {"|", "/", "-", "\\"};
    ui->labelZnak->setPalette(czarna);
    ui->labelZnak->setText(QString::fromLatin1(znaki[licznikZnaku]));
    // Runs after the spinner step, so the final text replaces the sign drawn in the same tick.
    if (flagaZapisane && *flagaZapisane != 0) {
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
        ui->labelZnak->setPalette(zielona);
        ui->labelZnak->setText(tr("Zapisane!"));
    }
}

// Keys that reach the dialog stop here, Enter included; a focused child handles its own keys
// first.
void DialogTrybPracy::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Esc would reject the dialog while the element is still being written.
    zdarzenie->accept();
}

void DialogTrybPracy::on_buttonBox_clicked(QAbstractButton*) {}
