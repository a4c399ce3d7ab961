#ifndef FUNKCJE_H
#define FUNKCJE_H

#include "funkcja.h"

// The 17 command kinds (1 to 18; kind 5 does not exist). Each kind only sets
// its constants and names itself per module type: 64 and 65 are the line
// modules, 69 the tester.

// Kind 1: status request of a line module.
class FunkcjaStatus : public Funkcja
{
public:
    FunkcjaStatus(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 2: line type setting.
class FunkcjaUstalTypLinii : public Funkcja
{
public:
    FunkcjaUstalTypLinii(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 3: autoconfiguration of a line module.
class FunkcjaZrobAutokonf : public Funkcja
{
public:
    FunkcjaZrobAutokonf(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 4: request of the declared elements.
class FunkcjaZadeklarowane : public Funkcja
{
public:
    FunkcjaZadeklarowane(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 6: tester status request.
class FunkcjaReqStatusKVT : public Funkcja
{
public:
    FunkcjaReqStatusKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 7: line configuration of the tester.
class FunkcjaUstawKonfLiniiKVT : public Funkcja
{
public:
    FunkcjaUstawKonfLiniiKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 8: autoconfiguration run by the tester (operation 8).
class FunkcjaZrobAutokonfKVT : public Funkcja
{
public:
    FunkcjaZrobAutokonfKVT(int typModulu, int indeks, int parametr);
    QString nazwa() const override;
};

// Kind 9: the tester's mode switch.
class FunkcjaUstawTrybpKVT : public Funkcja
{
public:
    FunkcjaUstawTrybpKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 10: listening state request.
class FunkcjaReqWlaczNasluchKVT : public Funkcja
{
public:
    FunkcjaReqWlaczNasluchKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 11: listening switch.
class FunkcjaWlaczNasluchKVT : public Funkcja
{
public:
    FunkcjaWlaczNasluchKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 12: raw command typed by the user.
class FunkcjaReczna : public Funkcja
{
public:
    FunkcjaReczna(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 13: command to a line element; parametr is the sub-command.
class FunkcjaRozkazDoLinii : public Funkcja
{
public:
    FunkcjaRozkazDoLinii(int typModulu, int indeks, int parametr);
    QString nazwa() const override;
};

// Kind 14: line test; parametr is the tester's operation number.
class FunkcjaTestKVT : public Funkcja
{
public:
    FunkcjaTestKVT(int typModulu, int indeks, int parametr);
    QString nazwa() const override;
};

// Kind 15: topology read (operation 13).
class FunkcjaSczytajTopologKVT : public Funkcja
{
public:
    FunkcjaSczytajTopologKVT(int typModulu, int indeks, int parametr);
    QString nazwa() const override;
};

// Kind 16: tester reset.
class FunkcjaResetKVT : public Funkcja
{
public:
    FunkcjaResetKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 17: element declaration.
class FunkcjaDeklaracjaElementuKVT : public Funkcja
{
public:
    FunkcjaDeklaracjaElementuKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

// Kind 18: clearing of the line alarms.
class FunkcjaKasowanieKVT : public Funkcja
{
public:
    FunkcjaKasowanieKVT(int typModulu, int indeks);
    QString nazwa() const override;
};

#endif
