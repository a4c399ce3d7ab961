#ifndef SYMULATORTESTERA_H
#define SYMULATORTESTERA_H

#include "ramkisymulatora.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <array>
#include <functional>

namespace symulator {

using NumerFabryczny = std::array<quint8, 6>;

// One radio element a radio concentrator hears: what its range report carries.
struct ElementWZasiegu
{
    NumerFabryczny numer = {};
    quint8 stanRadiowy[8] = {};
    // High nibble the RAV-side level, low nibble the radio channel.
    quint8 poziomIKanal = 0;
};

// One element of the scripted line.
struct ElementSymulowany
{
    NumerFabryczny numer = {};
    quint8 nrOdg = 0;
    quint8 podtyp = 0;
    quint8 tryb[72] = {};
    quint8 stan1 = 0;
    quint8 stan2 = 0;
    // Detectors report one status byte, most other elements two.
    int bajtyStanu = 1;
    // Multi-channel modules (types 67 to 78, 112) follow their status bytes
    // with a presence mask and one byte for each set bit.
    quint8 maskaRozszerzona = 0;
    quint8 stanRozszerzony[8] = {};
    // Contents of the answers B0 and B3 from data byte 14 on.
    QByteArray parametry;
    QByteArray parametryB3;
    // Output state that answers A4 and A8 echo.
    quint8 wyjscia = 0;
    // Radio concentrator (type 16): its 16 declared slots and what it hears.
    QVector<NumerFabryczny> sloty;
    QVector<ElementWZasiegu> wZasiegu;

    quint8 typ() const { return numer[0]; }
    bool wielokanalowy() const;
    // Elements with acoustic signalling, switched by the commands D1 and D2.
    bool sygnalizator() const;
};

// An element declaration "31 28" as the tester read it.
struct Deklaracja
{
    quint8 numerKrotki = 0;
    NumerFabryczny numer = {};
    quint8 typ = 0;
    // The mode bytes the declaration carries for the type's channels.
    QByteArray tryb;
    // Data bytes of the whole command.
    int dlugosc = 0;
};

// A scripted stand-in for the KVT-8000 at the other end of the serial link.
// It cuts the program's frames out of a byte stream, records them, and
// answers them the way the tester does: status, listening state, operation
// results, the element records of a read, the forwarded answers of the line
// elements and text messages. Replies carry the tester's sender address and
// control bit 0 clear, the only channel the program decodes.
//
// In-process: odpowiedz(request frame) returns the reply frames.
// As a byte stream (behind a pseudo-terminal): podajBajty() in, wezWyjscie()
// out; wyjscieGotowe() tells when output is waiting. Frames the tester sends on
// its own (knobs below) join the same output.
class SymulatorTestera : public QObject
{
    Q_OBJECT

public:
    explicit SymulatorTestera(QObject* parent = nullptr);

    // A small line of different families: a single-byte detector (type 3), a
    // four-channel VOM-8044 (type 70), a sounder (type 81), a VOM-7001 (type
    // 64) on branch 1 and a RAV-7001 concentrator (type 16) that hears two
    // radio elements (types 22 and 54).
    static QVector<ElementSymulowany> liniaPrzykladowa();
    // A radio element that answers the parameter request B0 on its own.
    static QVector<ElementSymulowany> elementyRadiowePrzykladowe();

    void ustawLinie(const QVector<ElementSymulowany>& linia) { m_linia = linia; }
    QVector<ElementSymulowany>& linia() { return m_linia; }
    void ustawElementyRadiowe(const QVector<ElementSymulowany>& e) { m_radiowe = e; }

    // Byte-stream side.
    void podajBajty(const QByteArray& bajty);
    QByteArray wezWyjscie();
    // The waiting output cut into frames (garbled bytes are skipped).
    QVector<RamkaSymulatora> wezRamkiWyjscia();
    // Their data blocks: what the link engine hands to the modules.
    QVector<QByteArray> wezDaneWyjscia();

    // In-process side: the reply frames to one whole request frame.
    QVector<QByteArray> odpowiedz(const QByteArray& ramka);
    // The same for a request given as its data block (sent as the program does).
    QVector<QByteArray> odpowiedzNaDane(const QByteArray& dane);
    // A request frame as the program sends it: its address, control 0x10.
    static QByteArray ramkaProgramu(const QByteArray& dane, quint8 sekwencja = 1);

    // What the simulated tester received.
    const QVector<RamkaSymulatora>& odebrane() const { return m_odebrane; }
    // The declarations it took, in order.
    const QVector<Deklaracja>& deklaracje() const { return m_deklaracje; }
    // Mode bytes a declaration of this type carries: one, nine per channel
    // of a multi-channel module, or none.
    static int bajtyTrybuDeklaracji(quint8 typ);
    void wyczyscOdebrane() { m_odebrane.clear(); }
    int pominieteBajty() const { return m_rozcinacz.pominieteBajty(); }

    // Knobs.
    void ustawMilczenie(bool v) { m_milczenie = v; }
    void ustawWersje(quint8 v) { m_wersja = v; }
    // Control byte of the replies; bit 0 set puts them on the channel the
    // program does not decode.
    void ustawSterowanie(quint8 v) { m_sterowanie = v; }
    // The next frame sent gets a wrong checksum.
    void zepsujNastepnaRamke() { m_zepsujNastepna = true; }
    // A raw byte into the stream, outside any frame.
    void wyslijBajt(quint8 b);
    // A read-state code other than 0 makes the next read fail after its start.
    void ustawBladOdczytu(quint8 kod) { m_bladOdczytu = kod; }
    // Progress texts of a line test (kind = the test's operation number).
    void ustawTekstyTestu(const QStringList& teksty) { m_tekstyTestu = teksty; }
    void ustawPomiary(int i, quint8 v) { m_pomiary[i] = v; }
    void ustawZajety(quint8 v) { m_zajety = v; }
    // How long the line takes to be read once the start of an autoconfiguration
    // or topology read was acknowledged, as a real line does; 0 (the default,
    // which the in-process side needs) answers at once.
    void ustawCzasOdczytu(int ms) { m_czasOdczytu = ms; }
    // The next `ile` element commands with this command byte get no answer,
    // as when their answer is lost on the line.
    void pominOdpowiedzi(quint8 rozkaz, int ile = 1)
    {
        m_pomijanyRozkaz = rozkaz;
        m_ilePominiec = ile;
    }

    // What a real line does to single frames: loses them on the way in, acts
    // on them but loses the answer, or answers late. Each fault applies to
    // the next `ile` requests its test matches (`ile` < 0: every one, until
    // usunZaklocenia()); several faults are tried in the order they were set,
    // the first that matches takes the request.
    using Test = std::function<bool(const QByteArray& dane)>;
    // Requests whose data block starts with these bytes.
    static Test poczatek(const QByteArray& dane);
    // Element commands (31 40 C0, number, command byte) with this command
    // byte, to any element.
    static Test rozkazElementu(quint8 rozkaz);
    // Lost before the tester took it: not acted on, not answered, not in
    // odebrane() but in zgubione().
    void zgubZadanie(const Test& test, int ile = 1);
    // Taken and acted on; whatever the tester sends in answer is lost.
    void zgubOdpowiedz(const Test& test, int ile = 1);
    // Taken and acted on; the answer leaves `ms` milliseconds later (byte
    // stream side only). Frames the tester sends on its own go out meanwhile.
    void opoznijOdpowiedz(const Test& test, int ms, int ile = 1);
    // Taken and acted on; the answer is held until zwolnijWstrzymane()
    // (byte stream side only): a late answer at the moment the test chooses.
    void wstrzymajOdpowiedz(const Test& test, int ile = 1);
    void zwolnijWstrzymane();
    void usunZaklocenia() { m_zaklocenia.clear(); }
    const QVector<RamkaSymulatora>& zgubione() const { return m_zgubione; }

    // A value of the line configuration (in the order of the configuration
    // command, 0 to 10; 2 is the loop direction), as set on the tester itself.
    void ustawKonfiguracje(int i, quint8 v)
    {
        if (i >= 0 && i < 11)
            m_konfiguracja[i] = v;
    }
    // While on, the clearing of the line's alarms (31 43) takes every
    // element out of alarm (bit 7 of its first status byte); while the
    // tester polls the line the new states are forwarded after its answer.
    void ustawKasowanieAlarmow(bool v) { m_kasowanieAlarmow = v; }

    // While on, element `indeks` reports its state every `ms` milliseconds
    // (0 stops it), as the elements of a busy line do whatever the mode.
    void ustawRaportowanie(int indeks, int ms);

    void wyslijKomunikat(quint8 rodzaj, const QString& tekst);
    // '0' requests: 0x21 line configuration, 0x22 listening state.
    void wyslijZapytanie(quint8 kod);
    void wyslijStatus();
    void wyslijStanElementu(int indeks);
    // Changes an element's status; while the tester polls the line (mode 9)
    // the new state is forwarded at once, as the real tester does.
    void ustawStanElementu(int indeks, quint8 stan1, quint8 stan2 = 0);
    void ustawStanRozszerzony(int indeks, quint8 maska, const QByteArray& bajtyStanu);
    // One range report of what concentrator `indeks` hears (element k of its
    // list), or a report without the valid marker.
    void wyslijRaportZasiegu(int indeks, int k);
    void wyslijBladZasiegu();

    quint8 tryb() const { return m_tryb; }
    const quint8* nasluch() const { return m_nasluch; }
    const quint8* konfiguracja() const { return m_konfiguracja; }

signals:
    void wyjscieGotowe();

private:
    void obsluz(const RamkaSymulatora& zadanie);
    void obsluzOperacje(quint8 kod);
    void obsluzRozkazElementu(const QByteArray& d);
    void obsluzDeklaracje(const QByteArray& d);
    void wyslijOdczyt(bool topologia);

    void wyslij(const QByteArray& dane);
    QByteArray daneStatusu() const;
    QByteArray daneStanuElementu(const ElementSymulowany& e) const;
    QByteArray naglowekLinii(quint8 rodzaj, const NumerFabryczny& numer) const;
    ElementSymulowany* znajdz(const QByteArray& numer);

    enum class RodzajZaklocenia { ZgubZadanie, ZgubOdpowiedz, OpoznijOdpowiedz };
    struct Zaklocenie
    {
        Test test;
        RodzajZaklocenia rodzaj = RodzajZaklocenia::ZgubZadanie;
        int ile = 0;
        int ms = 0;
    };
    void dodajZaklocenie(const Test& test, RodzajZaklocenia rodzaj, int ile, int ms);
    // The fault that takes this request, counted; null when none does.
    const Zaklocenie* zaklocenieDla(const QByteArray& dane);

    QVector<ElementSymulowany> m_linia;
    QVector<ElementSymulowany> m_radiowe;
    RozcinaczRamek m_rozcinacz;
    QByteArray m_wyjscie;
    QVector<RamkaSymulatora> m_odebrane;
    QVector<RamkaSymulatora> m_zgubione;
    QVector<Zaklocenie> m_zaklocenia;
    // Where wyslij() puts the answer being held back, when one is.
    QByteArray* m_wstrzymane = nullptr;
    // Answers held until zwolnijWstrzymane().
    QByteArray m_trzymane;
    Zaklocenie m_ostatnie;

    quint32 m_adresOdbiorcy = adresProgramu;
    quint8 m_sekwencjaOdpowiedzi = 0;
    bool m_wOdpowiedzi = false;
    quint8 m_sekwencjaWlasna = 0;

    bool m_milczenie = false;
    quint8 m_wersja = 0x14;
    quint8 m_sterowanie = 0x00;
    bool m_zepsujNastepna = false;
    quint8 m_bladOdczytu = 0;
    QStringList m_tekstyTestu;

    quint8 m_nasluch[3] = {0, 0, 0};
    // The line configuration in the order of the configuration command.
    quint8 m_konfiguracja[11] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
    quint8 m_pomiary[7] = {};
    quint8 m_tryb = 10;
    quint8 m_zajety = 0;
    int m_czasOdczytu = 0;
    QVector<int> m_nastepnyWZasiegu;
    QVector<Deklaracja> m_deklaracje;
    quint8 m_pomijanyRozkaz = 0;
    int m_ilePominiec = 0;
    QTimer* m_raportowanie = nullptr;
    int m_raportujacy = -1;
    bool m_kasowanieAlarmow = false;
};

} // namespace symulator

#endif
