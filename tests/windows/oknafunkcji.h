#ifndef OKNAFUNKCJI_H
#define OKNAFUNKCJI_H

// What the tests of the function windows share: the bytes a command would
// put on the link, a stand-in for the link that carries a flagged command to
// the simulated tester in-process and hands its replies to the module, and a
// closer for the message boxes the windows raise.

#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/modulcentrali.h"
#include "support/podajmodulowi.h"
#include "support/symulatortestera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QByteArray>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// The data bytes a command holds for its next frame.
inline QByteArray bajtyDanych(const DaneRamki* d)
{
    return QByteArray(reinterpret_cast<const char*>(d->bajty()), d->dlugosc());
}

// The hex text of a byte block as the tests write it: "31 20 00".
inline QString hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' '));
}

// What the link engine records of a command's frame it wrote to the port.
inline void zapiszJakSilnik(DaneRamki* d)
{
    d->ustawDaneTekst(tekstHex(d->bajty(), d->dlugosc()));
    d->dodajZapisana();
}

// Does for one module what the link engine does for a flagged command: takes
// the flag, writes the data to the tester and decodes each reply; with
// `zgubiony` the frame goes out but is lost on the line. Returns the data
// block sent, empty when nothing was flagged.
inline QByteArray przeslijFlagowane(ModulCentrali& modul, symulator::SymulatorTestera& tester, bool zgubiony = false)
{
    QByteArray wyslane;
    for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
        DaneRamki* d = modul.funkcja(i)->daneRamki();
        if (!d->doWyslania())
            continue;
        d->ustawDoWyslania(false);
        wyslane = bajtyDanych(d);
        zapiszJakSilnik(d);
        if (zgubiony)
            continue;
        for (const QByteArray& ramka : tester.odpowiedzNaDane(wyslane))
            podajModulowi(modul, symulator::daneRamki(ramka));
    }
    return wyslane;
}

// The commands flagged for sending, by kind.
inline QVector<int> flagowane(const ModulCentrali& modul)
{
    QVector<int> rodzaje;
    for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
        if (modul.funkcja(i)->daneRamki()->doWyslania())
            rodzaje << modul.funkcja(i)->rodzaj();
    }
    return rodzaje;
}

inline Funkcja* funkcjaRodzaju(const ModulCentrali& modul, int rodzaj)
{
    for (int i = 0; i < modul.liczbaFunkcji(); ++i) {
        if (modul.funkcja(i)->rodzaj() == rodzaj)
            return modul.funkcja(i);
    }
    return nullptr;
}

// Closes every message box that comes while it is armed, remembering the
// texts of the last one: it keeps watching until 3 s have passed without a
// box since it was armed or since its last box, so that a second box is
// counted too (and a row expecting one box sees two). Armed again, it goes on
// counting. Its timer dies with it. `przyKomunikacie`, when set, runs while
// each box is still open: what happens meanwhile elsewhere.
struct ZamykaczKomunikatu
{
    QString tytul;
    QString tekst;
    int ile = 0;
    QTimer zegar;
    int proby = 0;
    std::function<void()> przyKomunikacie;
    ZamykaczKomunikatu()
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] { sprawdz(); });
    }
    void uzbroj()
    {
        proby = 300;
        zegar.start();
    }
    // Stops watching and forgets what it saw.
    void rozbroj()
    {
        zegar.stop();
        proby = 0;
        ile = 0;
        tytul.clear();
        tekst.clear();
        przyKomunikacie = nullptr;
    }
    void sprawdz()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (--proby <= 0)
                zegar.stop();
            return;
        }
        tytul = box->windowTitle();
        tekst = box->text();
        ++ile;
        proby = 300;
        if (przyKomunikacie)
            przyKomunikacie();
        box->accept();
    }
};

// Answers every question box with `przycisk`, clicked, after noting its text
// and which button Enter would press. Its timer dies with it, so a test that
// saw no box leaves nothing behind.
struct OdpowiedzNaPytanie
{
    QMessageBox::StandardButton przycisk = QMessageBox::No;
    int ile = 0;
    QString tekst;
    bool domyslnieNie = false;
    QTimer zegar;
    OdpowiedzNaPytanie()
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++ile;
            tekst = box->text();
            domyslnieNie = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No);
            if (QAbstractButton* b = box->button(przycisk))
                b->click();
            else
                box->reject();
        });
        zegar.start();
    }
    void uzbroj(QMessageBox::StandardButton p) { przycisk = p; }
};

// Answers the next file dialog: picks `sciezka`, or cancels when empty.
// `poWyborze` runs between the choice and the program's opening of the file:
// what the file becomes meanwhile (gone, a folder) is what the program then
// meets, though the dialog itself would never hand it over.
struct OdpowiedzPliku
{
    QString sciezka;
    std::function<void()> poWyborze;
    bool widziany = false;
    QString podpis;
    int proby = 300;
    void uzbroj()
    {
        QTimer::singleShot(0, [this] { sprawdz(); });
    }
    void sprawdz()
    {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (--proby > 0)
                QTimer::singleShot(10, [this] { sprawdz(); });
            return;
        }
        widziany = true;
        podpis = d->windowTitle();
        if (sciezka.isEmpty()) {
            d->reject();
            return;
        }
        if (poWyborze)
            QObject::connect(d, &QFileDialog::fileSelected, poWyborze);
        d->selectFile(sciezka);
        QMetaObject::invokeMethod(d, "accept");
    }
};

#endif
