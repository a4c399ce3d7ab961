/*
 * Routes a received frame by its first data byte: first to one of the module's handlers, then into
 * one of three frame records, which is marked as new after its texts are set. Text messages also
 * feed the restart flag and the test logs. Frames cleared before delivery take a separate, shorter
 * path.
 */
#include "link/rozdzielanieramek.h"

#include "link/funkcja.h"
#include "link/logitestow.h"
#include "link/modulcentrali.h"

// Only line frames ('3') are reported; others, and empty ones, leave no trace here.
void pominietoRamkeModulu(ModulCentrali* modul, const quint8* dane, int m)
{
    if (m >= 1 && dane[0] == '3')
        modul->pominietoRamkeLinii(dane, m);
}

bool przekazRamkeModulowi(ModulCentrali* modul, const QString& tekstRamki, const QString& tekstDanych,
                          quint8* dane, int m)
{
    if (m < 1)
        return false;
    // Written before any handler runs, so the buffer needs m + 1 bytes.
    dane[m] = 0;
    switch (dane[0]) {
    case '0':
        modul->odbierzZapytanie(dane, m);
        break;
    case '1':
    case 'A':
        modul->odbierzKomunikat(dane, m);
        break;
    case '2':
        modul->odbierzTopologie(dane, m);
        break;
    case '3':
        modul->odbierzRamkeLinii(dane, m);
        break;
    default:
        break;
    }

    if (dane[0] == '3') {
        ZapisRamki* z = modul->zapisAutoWlasnych();
        z->ustawRamke(tekstRamki);
        z->ustawDane(tekstDanych);
        z->ustawNowaRamka(true);
    } else if (dane[0] == '2') {
        ZapisRamki* z = modul->zapisAutoOdpowiedzi();
        z->ustawRamke(tekstRamki);
        // A frame '2', 0x60, 5, x, 'O', 'K' has m = 6 and yields the text "OK" of kind 5.
        if (m >= 2 && dane[1] == 0x60) {
            // A text message of the tester: its text from data byte 4 on,
            // one character per byte (Latin-1); a shorter frame carries
            // no text.
            const QString tekst =
                m > 4 ? QString::fromLatin1(reinterpret_cast<const char*>(dane + 4), m - 4) : QString();
            // Without its kind byte the message is neither a restart
            // report nor a test log line.
            if (m >= 3) {
                const int rodzaj = dane[2];
                if (rodzaj == 0)
                    modul->ustawZresetowany(1);
                // Kind 0 is passed on as well, after setting the restart flag; a module may have
                // no logs.
                if (LogiTestow* logi = modul->logiTestow())
                    logi->dodaj(tekst, rodzaj);
            }
            z->ustawKomunikat(tekst);
            z->ustawNowyKomunikat(true);
            // The record shows the decoded text here in place of tekstDanych.
            z->ustawDane(tekst);
        } else {
            z->ustawDane(tekstDanych);
        }
        z->ustawNowaRamka(true);
    } else {
        // Replies '0', '1' and 'A' end here, and so do frames with an unknown first byte, which no
        // handler took.
        ZapisRamki* z = modul->zapisOdebranych();
        z->ustawRamke(tekstRamki);
        z->ustawDane(tekstDanych);
        z->ustawNowaRamka(true);
        return z->rejestrowanie();
    }
    return false;
}
