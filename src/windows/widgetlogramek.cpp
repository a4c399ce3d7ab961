#include "windows/widgetlogramek.h"

#include "windows/eksportlogu.h"
#include "windows/widoklogu.h"

#include <QCheckBox>
#include <QStyle>

WidgetLogRamek::WidgetLogRamek(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetLogRamek::przypnijFormularz(const Formularz& formularz)
{
    m_f = formularz;
    // The number columns exist in the form but are never filled; they stay
    // hidden unless "Numery" is ticked.
    m_f.daneIle->hide();
    m_f.ramkaIle->hide();
    // The lists are placed by hand and ask their containers for no room: the
    // window's layout would give a container a few pixels when the window is
    // short, and a log that shows no whole line cannot be read. Three lines
    // and a scroll bar each, so the window's minimum holds them.
    for (QWidget* kontener : {m_f.kontenerDane, m_f.kontenerRamka}) {
        const WidokLogu* lista = kontener == m_f.kontenerDane ? m_f.dane : m_f.ramka;
        kontener->setMinimumHeight(3 * lista->wysokoscWiersza() + 2 * lista->frameWidth()
                                   + lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista));
    }
}

bool WidgetLogRamek::ramkiWidoczne() const
{
    return m_f.ramkaWidoczna->isChecked();
}

void WidgetLogRamek::ustawRamkiWidoczne(const bool& flaga)
{
    m_f.ramkaWidoczna->setChecked(flaga);
    rozmiescKolumny();
}

void WidgetLogRamek::on_checkBoxRamka_stateChanged(int)
{
    // Applied by the next paint, which this asks for.
    update();
}

void WidgetLogRamek::pokazNumery(int stan)
{
    m_f.daneIle->setVisible(stan != 0);
    m_f.ramkaIle->setVisible(stan != 0);
}

void WidgetLogRamek::paintEvent(QPaintEvent*)
{
    rozmiescKolumny();
}

QSize WidgetLogRamek::minimumSizeHint() const
{
    // The list frame is placed by hand, 2 pixels in from either side and
    // below the header bar; the layout knows nothing of either.
    const QSize uklad = QWidget::minimumSizeHint();
    if (!m_f.ramkaList)
        return uklad;
    return uklad.expandedTo(m_f.ramkaList->minimumSizeHint() + QSize(4, m_f.gora));
}

void WidgetLogRamek::rozmiescKolumny()
{
    // The lists are placed by hand: the data lists always start 30 pixels in,
    // where the number column sits when it is shown.
    constexpr int kolumnaNumerow = 30;
    m_f.ramkaList->setGeometry(2, m_f.gora, width() - 4, height() - m_f.gora);
    const bool ramki = m_f.ramkaWidoczna->isChecked();
    m_f.sekcjaRamka->setVisible(ramki);
    if (ramki) {
        for (QWidget* kontener : {m_f.kontenerDane, m_f.kontenerRamka}) {
            WidokLogu* numery = kontener == m_f.kontenerDane ? m_f.daneIle : m_f.ramkaIle;
            WidokLogu* linie = kontener == m_f.kontenerDane ? m_f.dane : m_f.ramka;
            numery->setGeometry(0, 0, kolumnaNumerow, kontener->height());
            linie->setGeometry(kolumnaNumerow, 0, kontener->width() - kolumnaNumerow, kontener->height());
        }
    } else {
        // Measured on the whole DANE section, label included, for a label of
        // 13 pixels; a taller label (larger fonts) would push the list's
        // bottom rows and scroll bar out of its container, so the container
        // bounds it.
        const QWidget* sekcja = m_f.sekcjaDane;
        const int wysokosc = qMin(sekcja->height() - 13, m_f.kontenerDane->height());
        m_f.daneIle->setGeometry(0, 0, kolumnaNumerow, wysokosc);
        m_f.dane->setGeometry(kolumnaNumerow, 0, sekcja->width() - kolumnaNumerow, wysokosc);
    }
}

void WidgetLogRamek::dodajWpisy(const QVector<Wpis>& wpisy)
{
    if (wpisy.isEmpty())
        return;
    QStringList dane;
    QStringList ramki;
    dane.reserve(wpisy.size());
    ramki.reserve(wpisy.size());
    for (const Wpis& w : wpisy) {
        dane.append(liniaLogu(w.numerDanych, w.dane));
        ramki.append(liniaLogu(w.numerRamki, w.ramka));
    }
    m_f.dane->dodaj(dane);
    m_f.ramka->dodaj(ramki);
    // The number restarts with the list, so number - 1 is the row just
    // added; after lost entries it points past the end and selects nothing.
    m_f.dane->ustawBiezacyWiersz(wpisy.last().numerDanych - 1);
    m_f.ramka->ustawBiezacyWiersz(wpisy.last().numerRamki - 1);
}

void WidgetLogRamek::wyczyscListy()
{
    m_f.dane->wyczysc();
    m_f.daneIle->wyczysc();
    m_f.ramka->wyczysc();
    m_f.ramkaIle->wyczysc();
}

void WidgetLogRamek::on_pushButton_clicked()
{
    const QString nazwa = wybierzPlikEksportu(this);
    if (!nazwa.isEmpty())
        zapiszDoPliku(nazwa);
}

void WidgetLogRamek::zapiszDoPliku(const QString& nazwaPliku, const QDateTime& chwila)
{
    zapiszListeLogu(this, nazwaPliku, &m_mutex, m_f.dane, tytulEksportu(), StylDaty::Zwykly, chwila, m_listaPlikow);
}
