#ifndef KVT_H
#define KVT_H

#include "danetestera.h"
#include "elementlinii.h"
#include "logitestow.h"
#include "modulcentrali.h"

#include <QHash>
#include <QVector>

#include <memory>

// The hand-held tester (module type 69, "KVT-80"), the one module that
// decodes anything: its status, its listening state, the progress of the
// autoconfiguration and topology reads, the line tables, the radio-range data
// and the answers of the line elements it forwards (kvtlinia.cpp).
class Kvt : public ModulCentrali
{
public:
    // Read states of the autoconfiguration and the topology read.
    enum StanOdczytu : int {
        OdczytBrak = 0,
        OdczytRozpoczety = 1,
        OdczytTrwa = 2,
        OdczytBlad = 3,
        OdczytZakonczony = 4,
    };

    // Results of parsujRamkeLinii.
    enum WynikRamkiLinii : int {
        RamkaObsluzona = 0,
        RamkaNieDlaTestera = 1,
        RamkaNieznanaOdpowiedz = 2,
        // Shorter than the bytes its kind and answer carry: ignored whole.
        RamkaZaKrotka = 3,
    };

    explicit Kvt(quint16 numer);
    ~Kvt() override;

    // Kinds 1 to 18 except 5; `parametr` reaches kinds 8, 13, 14 and 15.
    bool dodajFunkcje(int rodzaj, int parametr);

    QString nazwaModelu() const override;
    void parsujStatus(const quint8* dane, int dlugosc) override;
    void odbierzKomunikat(const quint8* dane, int dlugosc) override;
    void odbierzTopologie(const quint8* dane, int dlugosc) override;
    void odbierzRamkeLinii(const quint8* dane, int dlugosc) override;
    void pominietoRamkeLinii(const quint8* dane, int dlugosc) override;
    void odbierzZapytanie(const quint8* dane, int dlugosc) override;
    int zarezerwowana(const quint8* dane) override;

    void ustawZmianaListyLinii(quint8 v) override;
    void ustawZresetowany(quint8 v) override;

    bool zmianaListyAutokonf() override;
    bool zmianaListyLinii() override;
    bool zmianaListyAku() override;
    bool nowyStatus() override;
    bool statusPoKonfiguracji() override;
    bool zresetowany() override;
    bool zmianaKonfiguracjiLinii() override;
    bool nowyOdczytZasiegu() override;
    bool bladOdczytuZasiegu() override;
    bool zmianaNasluchuA() override;
    bool zmianaNasluchu() override;
    bool zapytanieNasluchu() override;
    bool potwierdzenieTrybu() override;
    bool potwierdzenieDeklaracji() override;
    bool nowaRamkaLinii() override;
    bool nowaRamkaLiniiElementu() override;
    quint32 ramkiElementu(const quint8* numer) const override;
    quint32 liczbaStatusow() const override { return m_liczbaStatusow; }
    RaportElementu raportElementu(const quint8* numer) const override;
    void zapisanoRamke(const quint8* dane, int dlugosc) override;
    bool rozkazDlaElementu(const quint8* dane, int dlugosc) const override;
    int wynikTestu() override;
    bool echoOperacji(int kod) override;
    quint8 typElementuWeWy() override;
    bool wezOdpowiedzElementu(OdpowiedzElementu* odpowiedz) override;
    bool odczytWeWy() override;
    bool noweParametryElementu() override;
    bool noweDaneB3() override;
    bool noweDaneA4A8() override;

    int* stanOdczytu() override { return m_stanOdczytu; }
    StatusTestera* status() override { return &m_status; }
    quint8* flagaKonfiguracjiLinii() override { return &m_zmianaKonfiguracji; }
    DaneZasiegu* odczytZasiegu() override { return &m_zasieg; }
    DaneZasieguPelne* odczytZasieguPelny() override { return &m_zasiegPelny; }
    quint8* stanNasluchu() override { return m_nasluch; }
    LogiTestow* logiTestow() override { return m_logi.get(); }
    quint8* flagiOdpowiedziElementu() override { return m_flagiOdpowiedzi; }
    LiniaDozorowa* listaAutokonfiguracji() override { return m_listaAutokonfiguracji.get(); }
    LiniaDozorowa* listaTopologii() override { return m_listaTopologii.get(); }
    LiniaDozorowa* listaLinii() override { return m_listaLinii.get(); }
    LiniaDozorowa* listaRadiowaOdczyt() override { return m_listaRadiowaOdczyt.get(); }
    LiniaDozorowa* listaRadiowa() override { return m_listaRadiowa.get(); }

    // Frames of the line elements (first data byte '3').
    int parsujRamkeLinii(const quint8* dane, int dlugosc);
    void parsujStanElementu(const quint8* dane, int dlugosc);
    void parsujParametryElementu(const quint8* dane, int dlugosc);
    void parsujOdpowiedzB3(const quint8* dane, int dlugosc);
    // Returns the answering element's type code, matched or not.
    quint8 parsujBlokKonfiguracji(const quint8* dane, int dlugosc);
    void parsujOdpowiedzA4A8(const quint8* dane, int dlugosc);
    void parsujNumerRadiowy(const quint8* dane, int dlugosc);
    // `p` is the report behind its kind bytes; `dlugosc` counts from `p`.
    void parsujIdentyfikacje(const quint8* p, int dlugosc);

    // Steps of the reads.
    void parsujStanOdczytu(const quint8* dane, int dlugosc);
    void parsujRekordTopologii(const quint8* dane, int dlugosc);
    void startAutokonfiguracji();
    void startOdczytuTopologii();

private:
    void wynikOperacji(int kod);
    void dodajOdpowiedzElementu(const quint8* dane, quint8 kanal, const quint8* bajty, int ile);
    void ustawZmianyList();

    quint8 m_zapytanieNasluchu = 1;
    quint8 m_nasluch[3] = {0, 0, 0};
    quint8 m_zmianaNasluchuA = 1;
    quint8 m_zmianaNasluchu = 1;
    quint8 m_zmianaKonfiguracji = 1;
    quint8 m_oczekiwanieStatusu = 1;
    StatusTestera m_status;
    quint8 m_nowaRamkaLinii = 0;
    quint8 m_nowaRamkaLiniiElementu = 0;
    // What each element said, by its factory number in the low six bytes.
    QHash<quint64, RaportElementu> m_raportyElementow;
    RaportElementu& raport(const quint8* numer);
    // A line element's answer or state report (a line frame of at least its
    // header) counted in its element's record; null for any other frame.
    RaportElementu* policzRamkeElementu(const quint8* dane, int dlugosc);
    quint8 m_nowyStatus = 1;
    quint32 m_liczbaStatusow = 0;
    quint8 m_statusPoKonfiguracji = 1;
    quint8 m_zresetowany = 0;
    // Held by pointer: the five tables alone are 140 KB.
    std::unique_ptr<LogiTestow> m_logi;
    std::unique_ptr<LiniaDozorowa> m_listaAutokonfiguracji;
    std::unique_ptr<LiniaDozorowa> m_listaTopologii;
    std::unique_ptr<LiniaDozorowa> m_listaLinii;
    std::unique_ptr<LiniaDozorowa> m_listaRadiowaOdczyt;
    std::unique_ptr<LiniaDozorowa> m_listaRadiowa;
    quint8 m_potwierdzenieTrybu = 0;
    quint8 m_typElementuWeWy = 0;
    quint8 m_odczytyTrybu = 0;
    quint8 m_odczytWeWy = 0;
    // Mode and output answers not yet taken; a few at most, the oldest go
    // first when nobody takes them.
    QVector<OdpowiedzElementu> m_odpowiedziElementow;
    quint8 m_potwierdzenieDeklaracji = 0;
    // Bit k: operation k echoed and not yet taken.
    quint32 m_echaOperacji = 0;
    int m_stanOdczytu[3] = {OdczytBrak, OdczytBrak, 0};
    // One per window that shows the element lists: autoconfiguration, line
    // status panel, sounder test.
    quint8 m_zmianaListy[3] = {0, 0, 0};
    DaneZasiegu m_zasieg;
    quint8 m_nowyOdczytZasiegu = 0;
    quint8 m_bladOdczytuZasiegu = 0;
    DaneZasieguPelne m_zasiegPelny;
    // noweParametryElementu, noweDaneA4A8, noweDaneB3.
    quint8 m_flagiOdpowiedzi[3] = {0, 0, 0};
    quint8 m_flagaWyniku = 0;
    int m_wynik = 0;
};

#endif
