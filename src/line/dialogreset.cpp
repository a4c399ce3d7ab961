#include "line/dialogreset.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/modulcentrali.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

DialogReset::DialogReset(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Resetuj KVT-8000"));
    auto* uklad = new QVBoxLayout(this);
    auto* reset = new QPushButton(tr("Reset"), this);
    reset->setObjectName(QStringLiteral("pushButton"));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    uklad->addWidget(reset);
    uklad->addWidget(przyciski);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, [this] {
        if (!m_stan)
            return;
        m_stan->zadanieResetu = 1;
        m_stan->resetTrwa = 1;
    });
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DialogReset::sprawdzRestart);
    timer->start(100);
}

void DialogReset::sprawdzRestart()
{
    if (!m_modul)
        return;
    bool zresetowany = false;
    {
        BlokadaSilnika blokada;
        zresetowany = m_modul->zresetowany();
    }
    if (zresetowany)
        accept();
}

void DialogReset::ustawStanIModul(StanProgramu* stan, ModulCentrali* modul)
{
    m_stan = stan;
    m_modul = modul;
}
