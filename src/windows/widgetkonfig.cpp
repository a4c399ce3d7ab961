#include "windows/widgetkonfig.h"

#include "app/panelnarzedzia.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QListWidget* lista(QWidget* rodzic, const char* nazwa)
{
    auto* l = new QListWidget(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setFrameShape(QFrame::NoFrame);
    return l;
}
}

WidgetKonfig::WidgetKonfig(QWidget* parent)
    : QWidget(parent)
{
    const PanelNarzedzia panel = zbudujPanel(this, nullptr);
    m_tytul = panel.tytul;
    m_zakladki = new QTabWidget(this);
    m_zakladki->setObjectName(QStringLiteral("tabWidget"));
    m_zakladki->setTabPosition(QTabWidget::South);
    panel.tresc->setContentsMargins(0, 0, 0, 0);
    panel.tresc->addWidget(m_zakladki);

    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("tab"));
    auto* uklad = new QVBoxLayout(strona);
    m_komunikaty = lista(strona, "listWidgetDane");
    uklad->addWidget(m_komunikaty);
    m_zakladki->addTab(strona, QString());

    strona = new QWidget;
    strona->setObjectName(QStringLiteral("tab_2"));
    auto* wiersz = new QHBoxLayout(strona);
    m_nazwy = lista(strona, "listWidgetNazwa");
    m_nazwy1 = lista(strona, "listWidgetNazwa1");
    m_nazwy2 = lista(strona, "listWidgetNazwa2");
    m_czasy = lista(strona, "listWidgetCzas");
    m_nazwy1->setFixedWidth(15);
    m_nazwy2->setFixedWidth(15);
    m_czasy->setFixedWidth(60);
    wiersz->addWidget(m_nazwy);
    wiersz->addWidget(m_nazwy1);
    wiersz->addWidget(m_nazwy2);
    wiersz->addWidget(m_czasy);
    m_zakladki->addTab(strona, QString());

    strona = new QWidget;
    strona->setObjectName(QStringLiteral("tab_3"));
    uklad = new QVBoxLayout(strona);
    wiersz = new QHBoxLayout;
    m_wyczyscBledy = new QPushButton(strona);
    m_wyczyscBledy->setObjectName(QStringLiteral("pushButton"));
    wiersz->addWidget(m_wyczyscBledy);
    wiersz->addStretch(1);
    uklad->addLayout(wiersz);
    m_bledy = lista(strona, "listWidgetError");
    m_bledy->setFrameShape(QFrame::Box);
    uklad->addWidget(m_bledy);
    m_zakladki->addTab(strona, QString());

    connect(m_wyczyscBledy, &QPushButton::clicked, m_bledy, &QListWidget::clear);
    przetlumacz();
}

void WidgetKonfig::ustawListePlikow(ListaPlikow* lista)
{
    m_listaPlikow = lista;
}

void WidgetKonfig::odswiezZModulu(ModulCentrali* modul)
{
    if (modul != m_modul) {
        m_modul = modul;
        m_komunikaty->clear();
        if (m_modul)
            m_modul->zapisAutoOdpowiedzi()->ustawNumerKomunikatu(0);
    }
    if (!m_modul)
        return;
    // The record holds only the latest message; the main window calls this
    // after every received frame, so none is missed.
    ZapisRamki* zapis = m_modul->zapisAutoOdpowiedzi();
    if (zapis->nowyKomunikat()) {
        int numer = 0;
        const QString linia = zapis->kolejnyNumerKomunikatu(&numer).leftJustified(10) + zapis->komunikat();
        m_komunikaty->addItem(linia);
        m_komunikaty->setCurrentRow(numer - 1);
        zapis->ustawNowyKomunikat(false);
    }
}

void WidgetKonfig::obsluzCzyszczenie()
{
}

void WidgetKonfig::wyczyscPowtarzane()
{
    m_nazwy->clear();
    m_nazwy1->clear();
    m_nazwy2->clear();
    m_czasy->clear();
}

void WidgetKonfig::dodajPowtarzana(const QString& nazwa, const QString& czas)
{
    m_nazwy->addItem(nazwa);
    m_czasy->addItem(czas);
}

void WidgetKonfig::dodajBlad(const QString& tekst)
{
    m_bledy->insertItem(0, tekst);
}

void WidgetKonfig::przetlumacz()
{
    setWindowTitle(tr("Form"));
    m_tytul->setText(tr("KOMUNIKATY TESTERA"));
    m_zakladki->setTabText(0, tr("KOMUNIKATY TESTERA"));
    m_zakladki->setTabText(1, tr("FUNKCJE POWTARZANIE"));
    m_zakladki->setTabText(2, tr("BŁĘDY"));
    m_wyczyscBledy->setText(tr("Wyczyść"));
}
