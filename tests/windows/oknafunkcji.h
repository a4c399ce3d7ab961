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

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QByteArray>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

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

// Waits up to 3 s for the next message box, remembers its texts and closes
// it. Keep it alive for as long as it is armed (a test-class member).
struct ZamykaczKomunikatu
{
    QString tytul;
    QString tekst;
    int ile = 0;
    int proby = 0;
    void uzbroj()
    {
        proby = 300;
        QTimer::singleShot(0, [this] { sprawdz(); });
    }
    void sprawdz()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (--proby > 0)
                QTimer::singleShot(10, [this] { sprawdz(); });
            return;
        }
        tytul = box->windowTitle();
        tekst = box->text();
        ++ile;
        box->accept();
    }
};

// Answers the next file dialog: picks `sciezka`, or cancels when empty. With
// `usunPrzedOtwarciem` the file disappears between the choice and its
// opening, which is what a file the program cannot read looks like to it.
struct OdpowiedzPliku
{
    QString sciezka;
    bool usunPrzedOtwarciem = false;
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
        if (usunPrzedOtwarciem) {
            const QString s = sciezka;
            QObject::connect(d, &QFileDialog::fileSelected, [s] { QFile::remove(s); });
        }
        d->selectFile(sciezka);
        QMetaObject::invokeMethod(d, "accept");
    }
};

#endif
