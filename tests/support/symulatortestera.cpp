/*
 * Plays the tester's end of the serial link: request bytes go in, framed answers collect in an
 * output buffer, and a signal tells when to fetch them. podajBajty() cuts out the frames, lets at
 * most one scripted fault take each, and unless the tester is silenced passes them to obsluz(),
 * which picks a handler by the first two data bytes. Handlers read and change the scripted
 * elements, mode and configuration, and give their data blocks to wyslij() for addressing and
 * framing. While a request is handled, shared members tell wyslij() whom to answer and whether to
 * divert the frame, so they are set before obsluz() and reset after it.
 */
#include "symulatortestera.h"

#include <QStringList>
#include <QTimer>

namespace symulator {

namespace {

// First data byte of the tester's frames: replies, read progress, line frames.
constexpr char grupaOdpowiedzi = '1';
// ASCII digits: '0' is 0x30 and '1' is 0x31, the values obsluz() compares a request's first byte
// with.
constexpr char grupaZapytania = '0';
constexpr char grupaOdczytu = '2';
constexpr char grupaLinii = '3';

constexpr quint8 kodRekordu = 0x27;
constexpr quint8 kodStanuOdczytu = 0x26;
constexpr quint8 kodKomunikatu = 0x60;

// Byte 6 of a line frame: an element's answer to a command, its state report, or a concentrator's
// range report.
constexpr quint8 rodzajOdpowiedz = 0x40;
constexpr quint8 rodzajStan = 0x60;
constexpr quint8 rodzajRaportZasiegu = 0x00;

// Both the largest number of elements a read reports and the index of the record that closes it.
constexpr int koniecOdczytu = 250;

// How many content bytes (from data byte 14) an element's B0 answer carries.
int dlugoscParametrow(quint8 typ)
{
    // Type 70 reaches the default and gets 8 from the range, type 16 gets 2; type 78 has its own
    // case, so the range stops at 77.
    switch (typ) {
    case 22: case 54: return 8;
    case 64: return 2;
    case 65: return 6;
    case 66: return 12;
    case 78: case 112: return 4;
    default: return (typ >= 67 && typ <= 77) ? 8 : 2;
    }
}

// Keeps the low eight bits of each value. The first byte is the element's type, which typ() reads
// back.
NumerFabryczny numer(int a, int b, int c, int d, int e, int f)
{
    return {quint8(a), quint8(b), quint8(c), quint8(d), quint8(e), quint8(f)};
}

void dopisz(QByteArray& b, const NumerFabryczny& n)
{
    for (quint8 v : n)
        b.append(char(v));
}

// None of the codes that obsluzOperacje() tests earlier (8, 9, 10 and 13) is in this set.
bool czyTestLinii(quint8 kod)
{
    return (kod >= 2 && kod <= 7) || kod == 11 || kod == 12 || kod == 16;
}

} // namespace

// Decides the layout of the state report, and whether the commands 87 and 88 begin with a channel
// number.
bool ElementSymulowany::wielokanalowy() const
{
    return (typ() >= 67 && typ() <= 78) || typ() == 112;
}

bool ElementSymulowany::sygnalizator() const
{
    return typ() == 18 || typ() == 24 || typ() == 56 || (typ() >= 80 && typ() <= 88);
}

SymulatorTestera::SymulatorTestera(QObject* parent)
    : QObject(parent)
    , m_linia(liniaPrzykladowa())
    , m_radiowe(elementyRadiowePrzykladowe())
{
}

// The order matters to callers that use indexes: detector 0, four-channel module 1, sounder 2,
// type 64 at 3, concentrator 4. A read numbers the same elements 1 to 5.
QVector<ElementSymulowany> SymulatorTestera::liniaPrzykladowa()
{
    QVector<ElementSymulowany> linia;

    ElementSymulowany czujka;
    czujka.numer = numer(3, 0x12, 7, 0x34, 0x56, 0x78);
    czujka.tryb[0] = 0x21;
    czujka.stan1 = 0x00;
    linia.append(czujka);

    ElementSymulowany vom;
    vom.numer = numer(70, 0x01, 50, 0x00, 0x10, 0x02);
    vom.bajtyStanu = 2;
    // Four channels of nine mode bytes, all different (0x40 to 0x63), so a byte taken from the
    // wrong channel or offset is visible.
    for (int i = 0; i < 36; ++i)
        vom.tryb[i] = quint8(0x40 + i);
    // Bits 1 and 4 are set, so the state report carries just the two bytes set below, A1 and then
    // 0F.
    vom.maskaRozszerzona = 0x12;
    vom.stanRozszerzony[1] = 0xA1;
    vom.stanRozszerzony[4] = 0x0F;
    vom.parametry = bajty({1, 0, 1, 0, 0, 1, 1, 0});
    linia.append(vom);

    ElementSymulowany sygnalizator;
    sygnalizator.numer = numer(81, 0x00, 179, 0x00, 0x00, 0x07);
    sygnalizator.tryb[0] = 0x05;
    sygnalizator.bajtyStanu = 2;
    sygnalizator.nrOdg = 1;
    linia.append(sygnalizator);

    ElementSymulowany vom7001;
    vom7001.numer = numer(64, 0x00, 12, 0x01, 0x02, 0x03);
    vom7001.tryb[0] = 0x02;
    vom7001.bajtyStanu = 2;
    vom7001.nrOdg = 1;
    vom7001.parametry = bajty({0xE0, 0x9C});
    vom7001.parametryB3 = bajty({0, 0, 0xCC});
    linia.append(vom7001);

    ElementSymulowany rav;
    rav.numer = numer(16, 0x99, 25, 0x00, 0x00, 0x01);
    rav.tryb[0] = 0x01;
    rav.bajtyStanu = 2;
    rav.sloty.resize(16);
    rav.sloty[0] = numer(22, 0x00, 30, 0x00, 0x00, 0x11);
    rav.sloty[1] = numer(54, 0x00, 31, 0x00, 0x00, 0x12);
    ElementWZasiegu a;
    a.numer = rav.sloty[0];
    a.stanRadiowy[0] = 0x02;
    a.stanRadiowy[1] = 0x0B;
    // Level 3 on channel 5; the 0x17 below is level 1 on channel 7.
    a.poziomIKanal = 0x35;
    ElementWZasiegu b;
    b.numer = rav.sloty[1];
    b.stanRadiowy[1] = 0x83;
    b.poziomIKanal = 0x17;
    rav.wZasiegu.append(a);
    rav.wZasiegu.append(b);
    linia.append(rav);

    return linia;
}

QVector<ElementSymulowany> SymulatorTestera::elementyRadiowePrzykladowe()
{
    ElementSymulowany tir;
    // The same number as in the sample concentrator's first slot, so this element answers commands
    // although it is not on the line. The element in the second slot has no entry here, and
    // commands to it go unanswered.
    tir.numer = numer(22, 0x00, 30, 0x00, 0x00, 0x11);
    tir.tryb[0] = 0x03;
    // 14: -, 15: as received, 16: mode byte 0, 17: CZ level, 18: qrf,
    // 19: time, 20: qrf24, 21: RAV level.
    tir.parametry = bajty({0x00, 0x5A, 0x03, 0x02, 0x61, 0x1E, 0x62, 0x01});
    return {tir};
}

void SymulatorTestera::podajBajty(const QByteArray& bajty)
{
    // The cutter keeps an unfinished tail for the next call, so a frame may come in pieces, and
    // several frames in one block are handled in order.
    m_rozcinacz.dodaj(bajty);
    RamkaSymulatora zadanie;
    while (m_rozcinacz.nastepna(&zadanie)) {
        // Asked before the silence check, so a matching request uses up one count of its fault
        // even while the tester is silent.
        const Zaklocenie* z = zaklocenieDla(zadanie.dane);
        const RodzajZaklocenia rodzaj = z ? z->rodzaj : RodzajZaklocenia::ZgubZadanie;
        const int ms = z ? z->ms : 0;
        if (z && rodzaj == RodzajZaklocenia::ZgubZadanie) {
            m_zgubione.append(zadanie);
            continue;
        }
        // A silenced tester still records the request but does not act on it.
        m_odebrane.append(zadanie);
        if (m_milczenie)
            continue;
        m_adresOdbiorcy = zadanie.nadawca;
        m_sekwencjaOdpowiedzi = zadanie.sekwencja;
        m_wOdpowiedzi = true;
        // With a fault set, wyslij() fills this buffer instead of the output. For ZgubOdpowiedz
        // nothing takes it from here, so the answer is lost while the changes the request made
        // remain.
        QByteArray wstrzymane;
        if (z)
            m_wstrzymane = &wstrzymane;
        obsluz(zadanie);
        // The pointer leads to a local of this pass, so it must be null before a timer or a direct
        // call sends anything.
        m_wstrzymane = nullptr;
        m_wOdpowiedzi = false;
        // A negative delay is the mark set by wstrzymajOdpowiedz(): the answer waits for
        // zwolnijWstrzymane() instead of a timer.
        if (z && rodzaj == RodzajZaklocenia::OpoznijOdpowiedz && !wstrzymane.isEmpty() && ms < 0) {
            m_trzymane += wstrzymane;
        } else if (z && rodzaj == RodzajZaklocenia::OpoznijOdpowiedz && !wstrzymane.isEmpty()) {
            // The lambda keeps its own copy because the buffer ends with this pass. The frames are
            // already built, so they leave with the request's sequence number and the state of
            // that moment; even a delay of 0 waits for the event loop.
            QTimer::singleShot(ms, this, [this, wstrzymane] {
                m_wyjscie += wstrzymane;
                emit wyjscieGotowe();
            });
        }
    }
}

SymulatorTestera::Test SymulatorTestera::poczatek(const QByteArray& dane)
{
    return [dane](const QByteArray& d) { return d.startsWith(dane); };
}

SymulatorTestera::Test SymulatorTestera::rozkazElementu(quint8 rozkaz)
{
    // Bytes 3 to 8 hold the number and byte 9 the command; byte 2 is not checked.
    return [rozkaz](const QByteArray& d) {
        return d.size() >= 10 && quint8(d.at(0)) == 0x31 && quint8(d.at(1)) == 0x40 && quint8(d.at(9)) == rozkaz;
    };
}

void SymulatorTestera::zgubZadanie(const Test& test, int ile)
{
    dodajZaklocenie(test, RodzajZaklocenia::ZgubZadanie, ile, 0);
}

void SymulatorTestera::zgubOdpowiedz(const Test& test, int ile)
{
    // When ustawCzasOdczytu() is above 0, a read's records are sent by a timer after the request
    // was handled, so this fault takes only the acknowledgement.
    dodajZaklocenie(test, RodzajZaklocenia::ZgubOdpowiedz, ile, 0);
}

void SymulatorTestera::opoznijOdpowiedz(const Test& test, int ms, int ile)
{
    dodajZaklocenie(test, RodzajZaklocenia::OpoznijOdpowiedz, ile, ms);
}

void SymulatorTestera::wstrzymajOdpowiedz(const Test& test, int ile)
{
    dodajZaklocenie(test, RodzajZaklocenia::OpoznijOdpowiedz, ile, -1);
}

void SymulatorTestera::zwolnijWstrzymane()
{
    if (m_trzymane.isEmpty())
        return;
    // Held answers leave together in the order they were held, with one signal.
    m_wyjscie += m_trzymane;
    m_trzymane.clear();
    emit wyjscieGotowe();
}

void SymulatorTestera::dodajZaklocenie(const Test& test, RodzajZaklocenia rodzaj, int ile, int ms)
{
    // A count of 0 must stay out of the list: zaklocenieDla() would let it take one request before
    // removing it.
    if (ile != 0)
        m_zaklocenia.append({test, rodzaj, ile, ms});
}

// Returns a copy kept in m_ostatnie, valid until the next match, because removing the entry ends
// the reference to it. With a count of 2 the first match leaves 1 and the second leaves 0 and
// removes the entry; a negative count never changes.
const SymulatorTestera::Zaklocenie* SymulatorTestera::zaklocenieDla(const QByteArray& dane)
{
    for (int i = 0; i < m_zaklocenia.size(); ++i) {
        Zaklocenie& z = m_zaklocenia[i];
        if (!z.test(dane))
            continue;
        if (z.ile > 0)
            --z.ile;
        // Kept until the request is handled; a used-up fault goes on the
        // next call.
        m_ostatnie = z;
        if (z.ile == 0)
            m_zaklocenia.remove(i);
        return &m_ostatnie;
    }
    return nullptr;
}

QByteArray SymulatorTestera::wezWyjscie()
{
    QByteArray b;
    b.swap(m_wyjscie);
    return b;
}

QVector<RamkaSymulatora> SymulatorTestera::wezRamkiWyjscia()
{
    return rozetnijRamki(wezWyjscie());
}

QVector<QByteArray> SymulatorTestera::wezDaneWyjscia()
{
    QVector<QByteArray> wynik;
    for (const RamkaSymulatora& r : wezRamkiWyjscia())
        wynik.append(r.dane);
    return wynik;
}

QVector<QByteArray> SymulatorTestera::odpowiedz(const QByteArray& ramka)
{
    // Older output is dropped so that it is not taken for the answer. Delayed or held answers are
    // not in the result, and neither is a frame with a spoiled checksum, which the cutter skips.
    wezWyjscie();
    podajBajty(ramka);
    QVector<QByteArray> wynik;
    for (const RamkaSymulatora& r : wezRamkiWyjscia())
        wynik.append(zbudujRamke(r));
    return wynik;
}

QVector<QByteArray> SymulatorTestera::odpowiedzNaDane(const QByteArray& dane)
{
    return odpowiedz(ramkaProgramu(dane));
}

QByteArray SymulatorTestera::ramkaProgramu(const QByteArray& dane, quint8 sekwencja)
{
    RamkaSymulatora r;
    r.nadawca = adresProgramu;
    // Equals adresTestera(0x10). The simulator does not compare the receiver with its own version,
    // so ustawWersje() does not affect which requests it takes.
    r.odbiorca = 0x01451001u;
    r.sterowanie = 0x10;
    r.sekwencja = sekwencja;
    r.dane = dane;
    return zbudujRamke(r);
}

void SymulatorTestera::wyslij(const QByteArray& dane)
{
    RamkaSymulatora r;
    r.nadawca = adresTestera(m_wersja);
    // An answer goes back to the request's sender with its sequence number. Other frames go to the
    // program's address with a separate counter, which starts at 1 and wraps from 255 to 0.
    r.odbiorca = m_wOdpowiedzi ? m_adresOdbiorcy : adresProgramu;
    r.sterowanie = m_sterowanie;
    r.sekwencja = m_wOdpowiedzi ? m_sekwencjaOdpowiedzi : ++m_sekwencjaWlasna;
    r.dane = dane;
    QByteArray ramka = zbudujRamke(r);
    if (m_zepsujNastepna) {
        m_zepsujNastepna = false;
        // The last byte but one is the low byte of the checksum. XOR with a nonzero value always
        // changes it, while the length and end byte stay right.
        ramka[ramka.size() - 2] = char(quint8(ramka.at(ramka.size() - 2)) ^ 0x5A);
    }
    if (m_wstrzymane) {
        *m_wstrzymane += ramka;
        return;
    }
    m_wyjscie += ramka;
    emit wyjscieGotowe();
}

void SymulatorTestera::wyslijBajt(quint8 b)
{
    // Bypasses m_wstrzymane too, so a fault does not hold this byte back.
    m_wyjscie.append(char(b));
    emit wyjscieGotowe();
}

void SymulatorTestera::obsluz(const RamkaSymulatora& zadanie)
{
    const QByteArray& d = zadanie.dane;
    if (d.size() < 2)
        return;
    const quint8 grupa = quint8(d.at(0));
    const quint8 kod = quint8(d.at(1));
    // Bytes past the end read as 0: a configuration command with only four values sets the other
    // seven to 0.
    auto bajt = [&d](int i) { return i < d.size() ? quint8(d.at(i)) : quint8(0); };

    if (grupa == 0x30 && kod == 0x21) {
        wyslijStatus();
    } else if (grupa == 0x30 && kod == 0x22) {
        wyslij(bajty({grupaOdpowiedzi, 0x22, m_nasluch[0], m_nasluch[1], m_nasluch[2]}));
    } else if (grupa == 0x31 && kod == 0x22) {
        // Any nonzero byte is stored as 1 and the answer shows the stored values, so 05 comes back
        // as 01.
        for (int i = 0; i < 3; ++i)
            m_nasluch[i] = bajt(2 + i) != 0;
        wyslij(bajty({grupaOdpowiedzi, 0x22, m_nasluch[0], m_nasluch[1], m_nasluch[2]}));
    } else if (grupa == 0x31 && kod == 0x20) {
        for (int i = 0; i < 11; ++i)
            m_konfiguracja[i] = bajt(2 + i);
        // The acknowledgement goes first; the status behind it already shows the new
        // configuration.
        wyslij(bajty({grupaOdpowiedzi, 0x20}));
        wyslijStatus();
    } else if (grupa == 0x31 && kod == 0x23) {
        obsluzOperacje(bajt(2));
    } else if (grupa == 0x31 && kod == 0x28) {
        obsluzDeklaracje(d);
    } else if (grupa == 0x31 && kod == 0x40) {
        obsluzRozkazElementu(d);
    } else if (grupa == 0x31 && kod == 0x43) {
        wyslijStatus();
        // Only elements with bit 7 set are touched: 0x81 becomes 0x01. The second status byte is
        // passed along because ustawStanElementu() would otherwise set it to 0.
        for (int i = 0; m_kasowanieAlarmow && i < m_linia.size(); ++i) {
            if (m_linia[i].stan1 & 0x80)
                ustawStanElementu(i, quint8(m_linia[i].stan1 & 0x7F), m_linia[i].stan2);
        }
    } else if (grupa == 0x31 && kod == 0x90) {
        // A restart forgets the listening switches and drops back to the
        // mode without polling; the tester announces it with a message of kind 0.
        m_nasluch[0] = m_nasluch[1] = m_nasluch[2] = 0;
        m_tryb = 10;
        wyslijKomunikat(0, QStringLiteral("KVT-8000 restart"));
    }
    // Anything else goes unanswered, as from a tester that does not know it.
}

void SymulatorTestera::obsluzOperacje(quint8 kod)
{
    // Every code is acknowledged before it is acted on; a code that no branch below takes gets
    // nothing more.
    wyslij(bajty({grupaOdpowiedzi, 0x23, kod}));
    if (kod == 9 || kod == 10) {
        // Mode 9 makes ustawStanElementu() and ustawStanRozszerzony() forward each change; in mode
        // 10 they only store it.
        m_tryb = kod;
    } else if (kod == 8 || kod == 13) {
        const bool topologia = kod == 13;
        // A delayed read runs outside the request, so its frames take the simulator's own sequence
        // numbers and show the line as it is when the timer fires.
        if (m_czasOdczytu > 0)
            QTimer::singleShot(m_czasOdczytu, this, [this, topologia] { wyslijOdczyt(topologia); });
        else
            wyslijOdczyt(topologia);
    } else if (czyTestLinii(kod)) {
        // Without scripted texts, operation 5 sends the single message "Test 5: OK".
        const QStringList teksty = m_tekstyTestu.isEmpty()
            ? QStringList{QStringLiteral("Test %1: OK").arg(kod)}
            : m_tekstyTestu;
        for (const QString& t : teksty)
            wyslijKomunikat(kod, t);
    }
}

// Sends a start frame, one record for each element and a closing record: the sample line gives
// records 1 to 5, then 250. The kind of read only changes a marker byte in the frames. Elements
// past the 250th are left out.
void SymulatorTestera::wyslijOdczyt(bool topologia)
{
    const int liczba = qMin(m_linia.size(), koniecOdczytu);
    const quint8 odczyt = topologia ? 1 : 0;
    wyslij(bajty({grupaOdczytu, kodStanuOdczytu, m_bladOdczytu, odczyt, liczba}));
    // The code stays set, so later reads also end after the start frame until it is set back to 0.
    if (m_bladOdczytu != 0)
        return;
    // A record has 85 bytes: six of header, the number, the subtype and all 72 mode bytes,
    // whatever the type uses.
    auto rekord = [&](int indeks, const ElementSymulowany* e) {
        QByteArray b = bajty({grupaOdczytu, kodRekordu, liczba, odczyt, indeks, e ? e->nrOdg : 0});
        dopisz(b, e ? e->numer : NumerFabryczny{});
        b.append(char(e ? e->podtyp : 0));
        for (int i = 0; i < 72; ++i)
            b.append(char(e ? e->tryb[i] : 0));
        wyslij(b);
    };
    for (int i = 0; i < liczba; ++i)
        rekord(i + 1, &m_linia[i]);
    // The read ends with record 250; on a shorter line it names no element.
    if (liczba < koniecOdczytu)
        rekord(koniecOdczytu, nullptr);
}

// The block has 33 bytes: configuration at 2 to 12, measurements at 21 to 27, the mode at 31 and
// the busy byte at 32, with zeros between. The zero runs keep the later fields at their offsets.
QByteArray SymulatorTestera::daneStatusu() const
{
    QByteArray b = bajty({grupaOdpowiedzi, 0x21});
    for (quint8 v : m_konfiguracja)
        b.append(char(v));
    b.append(QByteArray(8, '\0'));
    for (quint8 v : m_pomiary)
        b.append(char(v));
    b.append(QByteArray(3, '\0'));
    b.append(char(m_tryb));
    b.append(char(m_zajety));
    return b;
}

void SymulatorTestera::wyslijStatus()
{
    wyslij(daneStatusu());
}

void SymulatorTestera::wyslijKomunikat(quint8 rodzaj, const QString& tekst)
{
    // The text starts at byte 4 with no length or terminator of its own; the end of the frame ends
    // it.
    QByteArray b = bajty({grupaOdczytu, kodKomunikatu, rodzaj, 0});
    b.append(tekst.toLatin1());
    wyslij(b);
}

void SymulatorTestera::wyslijZapytanie(quint8 kod)
{
    wyslij(bajty({grupaZapytania, kod}));
}

QByteArray SymulatorTestera::naglowekLinii(quint8 rodzaj, const NumerFabryczny& n) const
{
    // Seven bytes, then the number at 7 to 12, so the code a caller appends is byte 13 and its
    // content starts at 14.
    QByteArray b = bajty({grupaLinii, 'B', 1, 5, 0, 0, rodzaj});
    dopisz(b, n);
    return b;
}

// The length depends on the element: 16 bytes for the sample detector, 20 for the sample
// four-channel module with two mask bits set. A multi-channel module sends its second status byte
// whatever bajtyStanu says.
QByteArray SymulatorTestera::daneStanuElementu(const ElementSymulowany& e) const
{
    QByteArray b = naglowekLinii(rodzajStan, e.numer);
    // Byte 13, where answers carry their code, is not read in a state report.
    b.append(char(0x00));
    b.append(char(e.stan1));
    if (e.bajtyStanu > 1 || e.wielokanalowy())
        b.append(char(e.stan2));
    if (e.wielokanalowy()) {
        b.append(char(e.maskaRozszerzona));
        // Lowest bit first and without channel numbers, so a reader needs the mask to tell which
        // channel a byte belongs to.
        for (int k = 0; k < 8; ++k) {
            if (e.maskaRozszerzona & (1 << k))
                b.append(char(e.stanRozszerzony[k]));
        }
    }
    // Every state report ends with one byte the tester adds behind the element's bytes.
    b.append(char(0x00));
    return b;
}

void SymulatorTestera::wyslijStanElementu(int indeks)
{
    if (indeks >= 0 && indeks < m_linia.size())
        wyslij(daneStanuElementu(m_linia[indeks]));
}

void SymulatorTestera::ustawStanElementu(int indeks, quint8 stan1, quint8 stan2)
{
    if (indeks < 0 || indeks >= m_linia.size())
        return;
    m_linia[indeks].stan1 = stan1;
    m_linia[indeks].stan2 = stan2;
    if (m_tryb == 9)
        wyslijStanElementu(indeks);
}

// The bytes are packed, one for each set bit from the lowest: mask 0x12 with two bytes fills
// channels 1 and 4. A channel outside the mask, or one the bytes do not reach, keeps its old
// value.
void SymulatorTestera::ustawStanRozszerzony(int indeks, quint8 maska, const QByteArray& bajtyStanu)
{
    if (indeks < 0 || indeks >= m_linia.size())
        return;
    ElementSymulowany& e = m_linia[indeks];
    e.maskaRozszerzona = maska;
    int j = 0;
    for (int k = 0; k < 8; ++k) {
        if ((maska & (1 << k)) && j < bajtyStanu.size())
            e.stanRozszerzony[k] = quint8(bajtyStanu.at(j++));
    }
    if (m_tryb == 9)
        wyslijStanElementu(indeks);
}

// Needs six bytes; both callers check the length of the command first. The line is searched before
// the radio elements, so with equal numbers the line's element answers. The pointer leads into the
// list itself, so changes through it last.
ElementSymulowany* SymulatorTestera::znajdz(const QByteArray& n)
{
    auto pasuje = [&n](const ElementSymulowany& e) {
        for (int i = 0; i < 6; ++i) {
            if (quint8(n.at(i)) != e.numer[size_t(i)])
                return false;
        }
        return true;
    };
    for (ElementSymulowany& e : m_linia) {
        if (pasuje(e))
            return &e;
    }
    for (ElementSymulowany& e : m_radiowe) {
        if (pasuje(e))
            return &e;
    }
    return nullptr;
}

void SymulatorTestera::wyslijRaportZasiegu(int indeks, int k)
{
    if (indeks < 0 || indeks >= m_linia.size())
        return;
    const ElementSymulowany& rav = m_linia[indeks];
    if (k < 0 || k >= rav.wZasiegu.size())
        return;
    const ElementWZasiegu& r = rav.wZasiegu[k];
    // The number follows at bytes 10 to 15, the radio state at 16 to 23 and the level with the
    // channel at 24.
    QByteArray b = bajty({grupaLinii, 'B', 1, 5, 0, 0, rodzajRaportZasiegu, 0, 0x31, 0x20});
    dopisz(b, r.numer);
    for (quint8 v : r.stanRadiowy)
        b.append(char(v));
    b.append(char(r.poziomIKanal));
    wyslij(b);
}

void SymulatorTestera::wyslijBladZasiegu()
{
    // Differs from a valid report in byte 9, 00 instead of 20, and ends there.
    wyslij(bajty({grupaLinii, 'B', 1, 5, 0, 0, rodzajRaportZasiegu, 0, 0x31, 0x00}));
}

int SymulatorTestera::bajtyTrybuDeklaracji(quint8 typ)
{
    // Channels times nine: 18, 36 or 72 bytes, the last filling the whole mode array. For 0 a
    // declaration is still accepted, without mode bytes.
    switch (typ) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 12: case 16: case 17: case 18: case 19: case 20: case 22: case 23: case 24:
    case 33: case 34: case 35: case 37: case 38: case 39: case 44: case 55: case 56: case 57:
    case 60: case 64: case 66:
    case 80: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88:
        return 1;
    case 69: case 71: case 75: case 76: case 77: case 78: case 112:
        return 2 * 9;
    case 67: case 68: case 70: case 72:
        return 4 * 9;
    case 73: case 74:
        return 8 * 9;
    default:
        return 0;
    }
}

// 31 28 01 00, the short number, 00, the six number bytes, the type code,
// then the mode bytes of the type's channels. A declaration the tester cannot
// read (too short, or a type that is not the number's) goes unanswered.
void SymulatorTestera::obsluzDeklaracje(const QByteArray& d)
{
    constexpr int naglowek = 13;
    if (d.size() < naglowek)
        return;
    Deklaracja dek;
    dek.numerKrotki = quint8(d.at(4));
    for (int i = 0; i < 6; ++i)
        dek.numer[size_t(i)] = quint8(d.at(6 + i));
    dek.typ = quint8(d.at(12));
    dek.dlugosc = d.size();
    const int n = bajtyTrybuDeklaracji(dek.typ);
    // A type 70 declaration needs 13 + 36 = 49 bytes, a type 3 declaration 14. Bytes beyond that
    // are accepted and count only in dlugosc.
    if (dek.typ != dek.numer[0] || d.size() < naglowek + n)
        return;
    dek.tryb = d.mid(naglowek, n);
    m_deklaracje.append(dek);
    // The declaration is recorded and acknowledged even when no element has this number; only the
    // update of mode bytes is skipped.
    if (ElementSymulowany* e = znajdz(d.mid(6, 6))) {
        for (int i = 0; i < n; ++i)
            e->tryb[i] = quint8(dek.tryb.at(i));
    }
    wyslij(bajty({grupaOdpowiedzi, 0x28}));
}

// There is one timer, so a call for another element moves the reporting there instead of adding to
// it.
void SymulatorTestera::ustawRaportowanie(int indeks, int ms)
{
    if (!m_raportowanie) {
        m_raportowanie = new QTimer(this);
        connect(m_raportowanie, &QTimer::timeout, this, [this] { wyslijStanElementu(m_raportujacy); });
    }
    m_raportujacy = indeks;
    if (ms > 0)
        m_raportowanie->start(ms);
    else
        m_raportowanie->stop();
}

// Element commands: 31 40 C0, the six number bytes, the command byte, its data.
void SymulatorTestera::obsluzRozkazElementu(const QByteArray& d)
{
    if (d.size() < 10)
        return;
    ElementSymulowany* e = znajdz(d.mid(3, 6));
    // An element that is not on the line never answers.
    if (!e)
        return;
    const quint8 rozkaz = quint8(d.at(9));
    // Skipped before the command acts, so the element's state stays as it was, unlike with
    // zgubOdpowiedz().
    if (m_ilePominiec > 0 && rozkaz == m_pomijanyRozkaz) {
        --m_ilePominiec;
        return;
    }
    auto bajt = [&d](int i) { return i < d.size() ? quint8(d.at(i)) : quint8(0); };
    auto odpowiedzElementu = [&](quint8 kod, const QByteArray& tresc) {
        QByteArray b = naglowekLinii(rodzajOdpowiedz, e->numer);
        b.append(char(kod));
        b.append(tresc);
        wyslij(b);
    };

    switch (rozkaz) {
    case 0xB0: {
        QByteArray p = e->parametry;
        p.resize(dlugoscParametrow(e->typ()));
        odpowiedzElementu(0xB0, p);
        break;
    }
    case 0xB3: {
        QByteArray p = e->parametryB3;
        p.resize(3);
        odpowiedzElementu(0xB3, p);
        break;
    }
    case 0x87:
        if (e->wielokanalowy()) {
            const int kanal = bajt(10);
            // Channels count from 0, and channel 7 ends at mode byte 71, the last one. A higher
            // channel is acknowledged but changes nothing; the command 88 answers it with zeros.
            if (kanal <= 7) {
                for (int j = 0; j < 9; ++j)
                    e->tryb[9 * kanal + j] = bajt(11 + j);
            }
        } else {
            e->tryb[0] = bajt(10);
        }
        odpowiedzElementu(0x87, QByteArray());
        break;
    case 0x88:
        if (e->wielokanalowy()) {
            const int kanal = bajt(10);
            QByteArray b(1, char(kanal));
            for (int j = 0; j < 9; ++j)
                b.append(char(kanal <= 7 ? e->tryb[9 * kanal + j] : 0));
            odpowiedzElementu(0x88, b);
        } else {
            odpowiedzElementu(0x88, QByteArray(1, char(e->tryb[0])));
        }
        break;
    case 0xA4:
        e->wyjscia = bajt(10);
        odpowiedzElementu(0xA4, bajty({e->wyjscia, e->wyjscia}));
        break;
    case 0xA8:
        e->wyjscia = bajt(10);
        odpowiedzElementu(0xA8, bajty({e->wyjscia}));
        break;
    case 0xB6:
    case 0xB7: {
        // Slots count from 1, so slot 1 is sloty[0]. Slot 0 or one past the list gets no answer,
        // which covers elements without slots.
        const int slot = bajt(10);
        if (slot < 1 || slot > e->sloty.size())
            return;
        NumerFabryczny& n = e->sloty[slot - 1];
        // B6 writes the slot and B7 only reads it; both answer with the number now stored.
        if (rozkaz == 0xB6) {
            for (int i = 0; i < 6; ++i)
                n[size_t(i)] = bajt(11 + i);
        }
        QByteArray b(1, char(slot));
        dopisz(b, n);
        odpowiedzElementu(rozkaz, b);
        break;
    }
    case 0x31: {
        // Found by address, so a radio element outside the line keeps -1 and answers with its
        // state.
        int indeks = -1;
        for (int i = 0; i < m_linia.size(); ++i) {
            if (&m_linia[i] == e)
                indeks = i;
        }
        if (e->typ() != 16 || indeks < 0) {
            wyslij(daneStanuElementu(*e));
            break;
        }
        // Each query brings the report of the next element the concentrator
        // hears, or a report without the valid marker when it hears none.
        if (e->wZasiegu.isEmpty()) {
            wyslijBladZasiegu();
            break;
        }
        // One position for each place on the line, starting at 0; resized before the reference
        // below is taken, since resizing can move the storage.
        m_nastepnyWZasiegu.resize(m_linia.size());
        int& k = m_nastepnyWZasiegu[indeks];
        // The list may have become shorter since the last query. With two elements heard, the
        // reports go 0, 1, 0.
        k %= e->wZasiegu.size();
        wyslijRaportZasiegu(indeks, k);
        k = (k + 1) % e->wZasiegu.size();
        break;
    }
    case 0x94:
    case 0x95:
        // The VOM-7001 switches its relay and reports it in bit 7 of its
        // first status byte; no answer of its own follows.
        if (e->typ() == 64)
            e->stan1 = quint8(rozkaz == 0x94 ? (e->stan1 | 0x80) : (e->stan1 & 0x7F));
        wyslij(daneStanuElementu(*e));
        break;
    case 0xD1:
    case 0xD2:
        // A sounder switches its acoustic signalling (status byte 1, bit 7)
        // and reports its new state; other elements only report theirs.
        if (e->sygnalizator())
            e->stan1 = rozkaz == 0xD1 ? quint8(e->stan1 | 0x80) : quint8(e->stan1 & ~0x80);
        wyslij(daneStanuElementu(*e));
        break;
    default:
        // Status requests, LEDs and output switches are answered with the
        // element's state.
        wyslij(daneStanuElementu(*e));
        break;
    }
}

} // namespace symulator
