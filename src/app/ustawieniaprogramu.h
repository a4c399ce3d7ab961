#pragma once

#include "link/elementlinii.h"

#include <QString>
#include <QtGlobal>

// Window layout flags as they travel through "config.xml". The byte layout is
// fixed (62 bytes): the settings file and the main window's copy rules address
// the flags by name, the 4 x 11 table by row and column.
struct FlagiOkien {
    // Four windows of eleven sub-window flags; kept only to be written back.
    unsigned char okno[4][11] = {};
    unsigned char funkcjaWyslana = 0;
    unsigned char funkcjaOdebrana = 0;
    unsigned char funkcjaAutoWlasne = 0;
    unsigned char funkcjaAutoOdpowiedz = 0;
    unsigned char funkcjaReczna = 0;
    unsigned char wlaczNasluch = 0;
    unsigned char oknoZapis = 0;
    unsigned char oknoAutokonfiguracja = 0;
    unsigned char oknoTestyLinii = 0;
    unsigned char oknoStatus = 0;
    unsigned char oknoZasiegRAV = 0;
    unsigned char oknoTestySygnalizatorow = 0;
    unsigned char oknoFunkcjaSerwisowa = 0;
    unsigned char oknoStanLinii = 0;
    unsigned char autoodpowiedz_ramka = 0;
    unsigned char autowlasne_ramka = 0;
    unsigned char odpowiedz_ramka = 0;
    unsigned char odpytaj_ramka = 0;
};

static_assert(sizeof(FlagiOkien) == 62, "FlagiOkien is a 62-byte record");

// What the element configuration window last knew of an autoconfiguration,
// collected with the settings; the settings file does not carry it.
struct ZrzutAutokonfiguracji {
    // 0 none, 1 started, 2 receiving, 3 error, 4 finished.
    quint32 stan = 0;
    quint32 drugieSlowo = 0;
    quint8 zarezerwowane[8] = {};
    ElementLinii elementy[LiniaDozorowa::pojemnosc];
};

// The settings record that "config.xml" and the project files carry.
struct UstawieniaProgramu {
    FlagiOkien flagi;
    // Expert mode: switched on only by editing the settings file by hand.
    unsigned char konfig_expert = 0;
    // "NULL" is the port dialog's entry for "no port".
    QString konfig_port = QStringLiteral("NULL");
    QString konfig_transFile_filename;
    QString konfig_transFile_directory;
    ZrzutAutokonfiguracji zrzutAutokonfiguracji;
};

// The 18 named flags in the order of the settings document; the writer and
// the reader both walk this one table so the two cannot drift apart.
struct NazwanaFlagaOkien {
    const char* nazwa;
    unsigned char FlagiOkien::*pole;
};

extern const NazwanaFlagaOkien nazwaneFlagiOkien[18];
