/*
 * Shows the current module's received frames as numbered line pairs. A refresh takes them from the
 * queue when one is set, otherwise from the module's record, which gives one frame per refresh.
 * The clear button only raises a flag in the record; the next refresh empties the lists and
 * restarts the numbering.
 */
#include "windows/widgetodpowiedz.h"

#include "ui_widgetodpowiedz.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "windows/kolejkalogu.h"

#include <QMutexLocker>

WidgetOdpowiedz::WidgetOdpowiedz(QWidget* parent)
    : WidgetLogRamek(parent)
    , ui(new Ui::WidgetOdpowiedz)
{
    ui->setupUi(this);
    przypnijFormularz(formularz(ui, ui->checkBoxNumer1, 0));
    // The number columns are already hidden, and without this box the user cannot bring them up.
    ui->checkBoxNumer1->hide();
}

WidgetOdpowiedz::~WidgetOdpowiedz()
{
    delete ui;
}

WidgetLogRamek::Wpis WidgetOdpowiedz::ponumeruj(ZapisRamki* zapis, const QString& dane, const QString& ramka)
{
    // The record's two counters rise together, so both lines carry one number.
    Wpis w;
    // Each call moves its counter on, so both are called once per pair, in the order the lines are
    // to appear.
    zapis->kolejnyNumerDanych(&w.numerDanych);
    w.numerRamki = zapis->kolejnyNumerRamki().trimmed().toInt();
    w.dane = dane;
    w.ramka = ramka;
    return w;
}

void WidgetOdpowiedz::odswiezZModulu(ModulCentrali* modul, StanProgramu* stan)
{
    QMutexLocker blokada(&m_mutex);
    m_stan = stan;
    // Done before any frame is taken, so the new module's lines start in empty lists.
    if (modul != m_modul) {
        m_modul = modul;
        wyczysc();
    }
    if (!m_modul)
        return;

    ZapisRamki* zapis = m_modul->zapisOdebranych();
    QVector<Wpis> wpisy;
    if (m_kolejka) {
        for (const KolejkaLogu::Wpis& w : m_kolejka->pobierzWszystkie()) {
            // Entries of other modules are skipped before numbering and leave no gaps in it.
            if (w.modul == m_modul)
                wpisy.append(ponumeruj(zapis, w.dane, w.ramka));
        }
        // Read for its side effect too: with logging off the flag drops.
        if (zapis->nowaRamka())
            zapis->ustawNowaRamka(false);
    } else if (zapis->nowaRamka()) {
        wpisy.append(ponumeruj(zapis, zapis->dane(), zapis->ramka()));
        zapis->ustawNowaRamka(false);
    }
    dodajWpisy(wpisy);

    // Served after the new lines are added, so a pending request removes those too.
    if (zapis->wyczysc()) {
        zapis->ustawWyczysc(false);
        wyczysc();
    }
}

void WidgetOdpowiedz::wyczysc()
{
    // The refresh calls this with m_mutex held, so it must not lock that mutex itself.
    wyczyscListy();
    if (m_modul) {
        m_modul->zapisOdebranych()->ustawNumerDanych(0);
        m_modul->zapisOdebranych()->ustawNumerRamki(0);
    }
}

void WidgetOdpowiedz::on_pushButtonWyczysc1_clicked()
{
    if (!m_modul)
        return;
    BlokadaSilnika blokada;
    m_modul->zapisOdebranych()->ustawWyczysc(true);
}

void WidgetOdpowiedz::on_pushButton_2_clicked()
{
    if (m_stan)
        m_stan->pokazFunkcjeOdebrana = 0;
}

void WidgetOdpowiedz::on_checkBoxNumer1_stateChanged(int stan)
{
    pokazNumery(stan);
}

void WidgetOdpowiedz::przetlumacz()
{
    ui->retranslateUi(this);
}

QString WidgetOdpowiedz::tytulEksportu() const
{
    return tr("Plik: Funkcje Odebrane");
}
