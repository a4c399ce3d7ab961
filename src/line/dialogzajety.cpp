#include "line/dialogzajety.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DialogZajety::DialogZajety(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    m_nazwa = new QLabel(this);
    m_nazwa->setObjectName(QStringLiteral("labelOperacja"));
    m_czas = new QLabel(this);
    m_czas->setObjectName(QStringLiteral("labelCzas"));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    uklad->addWidget(m_nazwa);
    uklad->addWidget(m_czas);
    uklad->addWidget(przyciski);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &DialogZajety::odswiez);
    setWindowTitle(nazwaOperacji(0));
}

DialogZajety::~DialogZajety()
{
    // The worker reads the flag under the engine lock.
    BlokadaSilnika blokada;
    if (m_stan)
        m_stan->licznikCzasuWlaczony = 0;
}

void DialogZajety::ustawStanIModul(StanProgramu* stan, ModulCentrali* modul)
{
    m_stan = stan;
    m_modul = modul;
    {
        BlokadaSilnika blokada;
        m_stan->czasOperacjiMs = 0;
        m_stan->licznikCzasuWlaczony = 1;
    }
    m_nazwa->setText(nazwaOperacji(0));
    m_timer->start();
    odswiez();
}

void DialogZajety::odswiez()
{
    if (!m_stan)
        return;
    int czas = 0;
    {
        BlokadaSilnika blokada;
        czas = m_stan->czasOperacjiMs;
    }
    m_nazwa->setText(nazwaOperacji(m_stan->kodOperacji));
    m_czas->setText(QString::number(czas / 1000.0, 'f', 1) + QStringLiteral(" s"));
}

QString DialogZajety::nazwaOperacji(int kod)
{
    switch (kod) {
    case 0: return tr("Czekaj...");
    case 2: return tr("Test ciągłości linii [L-,P-]");
    case 3: return tr("Test ciągłości linii [L+,P+]");
    case 4: return tr("Test doziemenia [L-,P-]");
    case 5: return tr("Test doziemenia [L+,P+]");
    case 6: return tr("Test pętli");
    case 7: return tr("Pomiar prądu i napięcia");
    case 8: return tr("Autokonfiguracja linii");
    case 11: return tr("Lokalizacja izolującego elementu");
    case 12: return tr("Lokalizacja zakłócającego elementu");
    case 16: return tr("Pomiar rezystancji linii");
    default: return tr("Error");
    }
}
