/*
 * Copies the raw bytes of radio-range and measured-parameter reports into value objects stamped
 * with the current time, then words them as text and icons on request. Each getter decodes the
 * stored bytes anew, so a changed status, channel or state shows at the next call. For the range
 * report, the status decides first whether the radio texts are decoded, while its icons skip that
 * check. Both report types share the file-local formatting and icon helpers.
 */
#include "line/odczytzasiegu.h"

#include <QDebug>
#include <QSize>

#include <algorithm>

namespace {

constexpr quint8 maskaRodzajuRaportu = 0x60;
constexpr quint8 raportRadiowy = 0x20;
constexpr quint8 maskaSerwisu = 0x90;
constexpr quint8 bitBaterii = 0x02;
constexpr quint8 bitWyjecia = 0x80;
constexpr quint8 maskaPoziomuCz = 0x03;

// The concentrator's radio channels, in MHz, by channel index.
const char* const czestotliwosci[] = {"869.850", "868.150", "868.450", "869.525", "865.700",
                                      "866.700", "866.000", "867.000", "866.300", "867.300"};
// Taken from the table itself, so the channel check in czestotliwoscTekst() follows when an entry
// is added.
constexpr int liczbaKanalow = int(sizeof czestotliwosci / sizeof czestotliwosci[0]);

QString hex2(unsigned v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

// Two is a minimum width: 7 gives "07", while 123 and -75 come out whole.
QString dziesietnie2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QIcon ikonaPliku(const QString& sciezka)
{
    QIcon ikona;
    ikona.addFile(sciezka, QSize(), QIcon::Normal, QIcon::Off);
    return ikona;
}

// Level 0..3 as its icon, anything else as `inna`.
QIcon ikonaPoziomu(int poziom, const QIcon& inna)
{
    // The bound keeps sciezkaIkonyPoziomu(), which checks nothing itself, to the four paths from
    // 85_ to 70_.
    if (poziom < 0 || poziom > 3)
        return inna;
    return ikonaPliku(sciezkaIkonyPoziomu(poziom));
}

} // namespace

QString sciezkaIkonyPoziomu(int poziom)
{
    // Named after the level in -dBm.
    return QStringLiteral(":/new/prefix5/grafika/list_icons/%1_.png").arg(85 - 5 * poziom);
}

QString sciezkaIkonyBrakuPoziomu()
{
    return QStringLiteral(":/new/prefix5/grafika/list_icons/brak_.png");
}

OdczytZasiegu::OdczytZasiegu(quint8 status, const quint8* numer, const quint8* stanRadiowy, quint8 kanal,
                             quint8 poziomRav)
    : m_czasOdczytu(QDateTime::currentDateTime())
    , m_status(status)
    , m_kanal(kanal)
    , m_poziomRav(poziomRav)
{
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        m_element.ustawNumerFabryczny(i, numer[i]);
    ustawStanRadiowy(stanRadiowy);
    qDebug() << "OdczytZasiegu status" << m_status << "stan" << m_stanRadiowy[0] << m_stanRadiowy[1] << "kanal"
             << m_kanal;
}

void OdczytZasiegu::ustawStanRadiowy(const quint8* stan)
{
    // The source must hold all eight bytes, although the texts and icons here decode just the
    // first two.
    std::copy(stan, stan + liczbaBajtowStanu, m_stanRadiowy);
}

bool OdczytZasiegu::czyOdczytRadiowy() const
{
    return (m_status & maskaRodzajuRaportu) == raportRadiowy;
}

QString OdczytZasiegu::mocTekst() const
{
    if (!czyOdczytRadiowy())
        return QStringLiteral("0 ");
    // Level code 2 gives 2 * 5 - 85, shown as "-75".
    return dziesietnie2((m_stanRadiowy[1] & maskaPoziomuCz) * 5 - 85);
}

QString OdczytZasiegu::czasOdczytuTekst() const
{
    return m_czasOdczytu.time().toString(QStringLiteral("HH:mm:ss"));
}

QString OdczytZasiegu::statusTekst() const
{
    return hex2(m_status);
}

QString OdczytZasiegu::probyTekst() const
{
    if (!czyOdczytRadiowy())
        return QString();
    // The shift drops the level code and the mask drops the removed bit: 0x8D >> 2 is 35, and 35 &
    // 31 leaves 3 attempts.
    return dziesietnie2((m_stanRadiowy[1] >> 2) & 31);
}

QString OdczytZasiegu::czestotliwoscTekst() const
{
    if (!czyOdczytRadiowy())
        return QString();
    // The table and the saved log speak the user's language.
    if (m_kanal >= liczbaKanalow)
        return tr("Błąd!");
    return QString::fromLatin1(czestotliwosci[m_kanal]);
}

QString OdczytZasiegu::stanRadiowyTekst(int* serwis, int* bateria, int* wyjecie) const
{
    // Leaves here before any output is written, so the caller must set all three beforehand.
    if (!czyOdczytRadiowy())
        return hex2(m_stanRadiowy[0]);
    // Compared with the whole mask because both bits are required: 0x80 alone is not service mode.
    if ((m_stanRadiowy[0] & maskaSerwisu) == maskaSerwisu)
        *serwis = 1;
    if (m_stanRadiowy[0] & bitBaterii)
        *bateria = 2;
    if (m_stanRadiowy[1] & bitWyjecia)
        *wyjecie = 3;
    // State bytes 0x92 and 0x85 give "9280": the attempts and level in byte 1 are masked out.
    return hex2(m_stanRadiowy[0]) + hex2(m_stanRadiowy[1] & bitWyjecia);
}

QIcon OdczytZasiegu::ikonaPoziomuCz() const
{
    return ikonaPoziomu(m_stanRadiowy[1] & maskaPoziomuCz, QIcon());
}

QIcon OdczytZasiegu::ikonaPoziomuRav() const
{
    // Codes are shifted down by one: 1 becomes level 0 (-85 dBm), while 0 becomes -1 and falls to
    // the no-level icon.
    return ikonaPoziomu(int(m_poziomRav) - 1, ikonaPliku(sciezkaIkonyBrakuPoziomu()));
}

OdczytZasieguPelny::OdczytZasieguPelny(const quint8* numer, quint8 bajtTrybu, quint8 poziomCz, quint8 poziomRav,
                                       quint8 qrf, quint8 qrf24, quint8 czas)
    : m_czasOdczytu(QDateTime::currentDateTime())
    , m_poziomCz(poziomCz)
    , m_poziomRav(poziomRav)
    , m_qrf(qrf)
    , m_qrf24(qrf24)
    , m_czas(czas)
{
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        m_element.ustawNumerFabryczny(i, numer[i]);
    m_element.ustawBajtTrybu(0, bajtTrybu);
    qDebug() << "OdczytZasieguPelny poziomy" << m_poziomCz << m_poziomRav << "qrf" << m_qrf << m_qrf24 << "czas"
             << m_czas;
}

QString OdczytZasieguPelny::czasTekst() const
{
    return dziesietnie2(m_czas);
}

QString OdczytZasieguPelny::qrfTekst() const
{
    return dziesietnie2(m_qrf);
}

QString OdczytZasieguPelny::qrf24Tekst() const
{
    return dziesietnie2(m_qrf24);
}

QIcon OdczytZasieguPelny::ikonaPoziomuCz() const
{
    return ikonaPoziomu(m_poziomCz, QIcon());
}

QIcon OdczytZasieguPelny::ikonaPoziomuRav() const
{
    // No shift here, unlike the range report: code 0 is already the -85 dBm level.
    return ikonaPoziomu(m_poziomRav, ikonaPliku(sciezkaIkonyBrakuPoziomu()));
}
