/*
 * Builds the common frame of the tool windows and ties its close button to a flag in the status
 * record. zbudujPanel creates the layouts and widgets under the given window and returns pointers
 * to three of them, so the window owns them and the struct only refers to them. The constructor
 * takes that result into m_panel, and odswiezZModulu later supplies the record that the button
 * writes to.
 */
#include "app/panelnarzedzia.h"

#include "app/stanprogramu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PanelNarzedzia zbudujPanel(QWidget* okno, const char* nazwaZamknij)
{
    PanelNarzedzia p;
    auto* uklad = new QVBoxLayout(okno);
    uklad->setSpacing(0);
    uklad->setContentsMargins(0, 0, 0, 0);

    auto* naglowek = new QFrame(okno);
    naglowek->setObjectName(QStringLiteral("frameNaglowek"));
    naglowek->setFrameShape(QFrame::Panel);
    naglowek->setFrameShadow(QFrame::Sunken);
    naglowek->setMinimumHeight(25);
    naglowek->setAutoFillBackground(true);
    QPalette paleta = naglowek->palette();
    paleta.setColor(QPalette::Window, QColor(171, 171, 171));
    paleta.setColor(QPalette::WindowText, Qt::white);
    naglowek->setPalette(paleta);
    auto* wiersz = new QHBoxLayout(naglowek);
    wiersz->setSpacing(0);
    wiersz->setContentsMargins(9, 0, 0, 0);

    p.tytul = new QLabel(naglowek);
    p.tytul->setObjectName(QStringLiteral("label"));
    QFont czcionka(QStringLiteral("Arial"), 9);
    czcionka.setBold(true);
    p.tytul->setFont(czcionka);
    wiersz->addWidget(p.tytul);
    wiersz->addStretch(1);
    if (nazwaZamknij) {
        p.zamknij = new QPushButton(naglowek);
        p.zamknij->setObjectName(QString::fromLatin1(nazwaZamknij));
        p.zamknij->setFlat(true);
        p.zamknij->setFixedSize(20, 20);
        p.zamknij->setIcon(QIcon(QStringLiteral(":/exit/grafika/gray-cross_10_1.png")));
        p.zamknij->setIconSize(QSize(12, 12));
        wiersz->addWidget(p.zamknij);
    }
    uklad->addWidget(naglowek);

    auto* cialo = new QFrame(okno);
    cialo->setObjectName(QStringLiteral("frameTresc"));
    cialo->setFrameShape(QFrame::StyledPanel);
    cialo->setFrameShadow(QFrame::Sunken);
    p.tresc = new QVBoxLayout(cialo);
    // Stretch 1 gives the body the spare height; the header bar is added with stretch 0.
    uklad->addWidget(cialo, 1);
    return p;
}

OknoNarzedzia::OknoNarzedzia(QWidget* parent, const char* nazwaZamknij, quint8 StanProgramu::*flaga)
    : QWidget(parent)
    , m_panel(zbudujPanel(this, nazwaZamknij))
{
    m_panel.tresc->addStretch(1);
    if (m_panel.zamknij) {
        // The lambda reads m_stan at the click, not here, where it is still null; a click before
        // the first odswiezZModulu does nothing.
        connect(m_panel.zamknij, &QPushButton::clicked, this, [this, flaga] {
            if (m_stan)
                m_stan->*flaga = 0;
        });
    }
}

void OknoNarzedzia::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    m_modul = modul;
    m_stan = stan;
}

void OknoNarzedzia::ustawTytul(const QString& tytul)
{
    m_panel.tytul->setText(tytul);
}
