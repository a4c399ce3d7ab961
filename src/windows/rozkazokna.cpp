/*
 * Passes a window's edits and send requests to one chosen command, which wybierz() must pick
 * first. Texts go into the command's slots through ustawTekst(), and both send methods meet in
 * flaguj(), which checks the slot's text before anything is flagged. Writes and sends hold the
 * engine lock for their whole scope.
 */
#include "windows/rozkazokna.h"

#include "app/blokadasilnika.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/modulcentrali.h"
#include "windows/dialogczaspowtorz.h"

#include <QLabel>

void RozkazOkna::wybierz(ModulCentrali* modul, int rodzaj)
{
    // A null module or an unmatched kind also drops the earlier choice, so later calls do nothing.
    m_funkcja = modul ? modul->funkcjaRodzaju(rodzaj) : nullptr;
}

DaneRamki* RozkazOkna::daneRamki() const
{
    return m_funkcja ? m_funkcja->daneRamki() : nullptr;
}

void RozkazOkna::ustawParametry(const QVector<int>& wartosci)
{
    if (!m_funkcja)
        return;
    QString tekst = m_funkcja->daneDomyslne();
    // The digits are decimal but the text is later parsed as hex: 12 becomes " 12" and is read as
    // byte 0x12, not 0x0C.
    for (int w : wartosci)
        tekst += QStringLiteral(" %1").arg(w, 2, 10, QLatin1Char('0'));
    ustawTekst(0, tekst);
}

void RozkazOkna::ustawTekst(int j, const QString& tekst)
{
    if (!m_funkcja)
        return;
    BlokadaSilnika blokada;
    m_funkcja->ustawDaneSlotu(tekst, j);
}

QString RozkazOkna::tekst(int j) const
{
    return m_funkcja ? m_funkcja->daneSlotu(j) : QString();
}

bool RozkazOkna::poprawny(const QString& tekst)
{
    // Scratch space for a trial conversion; only the byte count matters.
    quint8 bajty[DaneRamki::pojemnosc];
    return parsujTekstHex(tekst, bajty, DaneRamki::pojemnosc) > 0;
}

bool RozkazOkna::wyslij(int j)
{
    return flaguj(j, false);
}

bool RozkazOkna::wyslijPowtarzany()
{
    return flaguj(0, true);
}

bool RozkazOkna::flaguj(int j, bool zeSlotu)
{
    if (!m_funkcja)
        return false;
    // Taken before the slot is read, so the text checked is the text sent.
    BlokadaSilnika blokada;
    const QString t = m_funkcja->daneSlotu(j);
    // Checked before the frame data is touched: a refused text would
    // otherwise leave a half-parsed or empty frame behind for the engine's
    // next repetition or for a window that reads the last bytes sent.
    if (!poprawny(t))
        return false;
    if (zeSlotu) {
        m_funkcja->odpalSlot(j);
        return true;
    }
    m_funkcja->daneRamki()->ustawDane(t);
    // Raised only after the bytes are in place, in case the worker looks.
    m_funkcja->daneRamki()->ustawDoWyslania(true);
    // True means flagged for the engine, not yet sent.
    return true;
}

bool RozkazOkna::powtarzanie() const
{
    return m_funkcja && m_funkcja->powtarzanie(0);
}

void RozkazOkna::ustawPowtarzanie(bool wlacz)
{
    if (!m_funkcja)
        return;
    BlokadaSilnika blokada;
    m_funkcja->ustawPowtarzanie(wlacz, 0);
}

void RozkazOkna::pokazOkres(QLabel* min, QLabel* s, QLabel* ms) const
{
    // Without a command the labels keep their previous text.
    if (!m_funkcja)
        return;
    min->setText(QString::number(m_funkcja->minuty(0)));
    s->setText(QString::number(m_funkcja->sekundy(0)));
    ms->setText(QString::number(m_funkcja->milisekundy(0)));
}

DialogCzasPowtorz* RozkazOkna::otworzDialogOkresu(QWidget* okno, const std::function<void()>& poZatwierdzeniu) const
{
    if (!m_funkcja)
        return nullptr;
    auto* dialog = new DialogCzasPowtorz(okno);
    // With okno as context, the callback cannot run after that window is destroyed.
    QObject::connect(dialog, &QDialog::accepted, okno, poZatwierdzeniu);
    dialog->ustawFunkcje(m_funkcja);
    dialog->show();
    return dialog;
}
