// The element test window's input/output page: a table built at run time for
// the input/output elements, one row per input, HV input and output, with a
// slider per output for the output test.

#include "element/widgettestyelementu.h"

#include "ui_widgettestyelementu.h"

#include "link/elementlinii.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Zero-based positions of the two pages in the form's toolBox, used with setItemEnabled;
// reordering the pages in the form means changing these as well.
constexpr int stronaTrybu = 1;
constexpr int stronaWeWy = 2;

// Rows of the table per element type.
struct UkladWeWy
{
    quint8 typ;
    // Chooses the builder. True reads the extended state bytes and a separate mode byte per
    // channel, false reads the plain state bytes and one mode byte shared by the inputs.
    bool kanalowa;
    // The three counts may not exceed 8: states arrive as one bit per row in a single byte, and
    // the row arrays are walked with eight slots.
    int wejscia;
    int wejsciaHV;
    int wyjscia;
};

// Types 75 and 76 list their two inputs as HV inputs here, while their mode
// page edits them as plain inputs.
const UkladWeWy ukladyWeWy[] = {
    {64, false, 2, 0, 1}, {65, false, 0, 0, 8}, {66, false, 8, 0, 0}, {67, true, 4, 0, 0},
    {68, true, 0, 0, 4},  {69, true, 2, 0, 2},  {70, true, 4, 0, 4},  {71, true, 0, 2, 2},
    {72, true, 0, 4, 0},  {73, true, 8, 0, 0},  {74, true, 0, 0, 8},  {75, true, 0, 2, 1},
    {76, true, 0, 2, 1},  {77, true, 2, 0, 2},  {78, true, 2, 2, 2},  {112, true, 2, 2, 2},
};

// Returns null for a type that is not listed, which the callers take as "no table for this type".
// The pointer leads into a constant array, so it stays valid and must not be deleted.
const UkladWeWy* ukladWeWy(quint8 typ)
{
    for (const UkladWeWy& u : ukladyWeWy) {
        if (u.typ == typ)
            return &u;
    }
    return nullptr;
}

const QString stylZielony = QStringLiteral("QLabel { color : green; }");
const QString stylCzarny = QStringLiteral("QLabel { color : black; }");

QString styl(const QString& kolor)
{
    return QStringLiteral("QLabel { color :") + kolor + QStringLiteral(" ;}");
}

// Counts n from the lowest bit: for v = 0x05, bits 0 and 2 give true and bit 1 gives false.
bool bit(quint8 v, int n)
{
    return (v >> n) & 1;
}

void ustaw(QLabel* l, const QString& tekst, const QString& arkusz)
{
    // Labels a row does not have are passed as null and skipped, so callers need no check of their
    // own.
    if (!l)
        return;
    l->setText(tekst);
    l->setStyleSheet(arkusz);
}

QLabel* nowaEtykieta(QHBoxLayout* uklad, const QString& tekst, int szerokosc, const QString& nazwa)
{
    // Created without a parent. The label gets one from the layout: at once if the layout already
    // sits on a widget, as in the rows, or later through setLayout, as in the header.
    auto* l = new QLabel(tekst);
    // The columns have fixed widths; the labels take the small font of the
    // window's tables so that their texts fit. Set on each label: a label
    // with a style sheet does not inherit its parent's font.
    QFont f = QApplication::font();
    f.setPixelSize(11);
    // Has to precede the width calculation below, because sizeHint measures the text in the
    // label's current font.
    l->setFont(f);
    // Where this platform's font draws a text wider than the column was
    // drawn for, the column grows rather than cut it.
    l->setFixedWidth(qMax(szerokosc, l->sizeHint().width()));
    l->setObjectName(nazwa);
    uklad->addWidget(l);
    return l;
}

// A label made with its text, given a text of another language: its column
// grows where the new text needs it (never shrinks, so the rows stay aligned).
void przepisz(QLabel* l, const QString& tekst)
{
    if (!l)
        return;
    l->setText(tekst);
    // width() is the fixed width from the previous call. A label fixed at 80 whose new text needs
    // 92 becomes 92, and stays 92 when a later text needs only 70.
    l->setFixedWidth(qMax(l->width(), l->sizeHint().width()));
}

// Output mode code of a multi-channel output: 0 inactive, else the mode + 1.
int kodTrybuWyjscia(quint8 bajt)
{
    // Bit 7 marks the output as inactive and overrides the mode in bits 5 and 6. 0x40 gives (2 &
    // 3) + 1 = 3, while 0xC0 gives 0 although its mode bits are the same.
    return bit(bajt, 7) ? 0 : ((bajt >> 5) & 3) + 1;
}

} // namespace

// Starts the page afresh for a chosen type: the old table goes first, then a new one is built if
// the type is listed. Type 0 stands for no element and disables both pages.
void WidgetTestyElementu::budujStroneWeWy(quint8 typ)
{
    // Undoes the hiding done further down for a type without outputs; otherwise the button would
    // stay hidden for the next type.
    ui->pushButtonWyslij_5->setVisible(true);
    if (typ == 0) {
        ui->toolBox->setItemEnabled(stronaWeWy, false);
        ui->toolBox->setItemEnabled(stronaTrybu, false);
        usunStroneWeWy();
        return;
    }
    ui->toolBox->setItemEnabled(stronaTrybu, true);
    // The page stays disabled unless the type is found in the table, so the early return below
    // leaves it closed and empty.
    ui->toolBox->setItemEnabled(stronaWeWy, false);
    // Must come before the builders are called: they only refresh when a table is still standing,
    // and would then keep the rows of the previous type.
    usunStroneWeWy();
    // Cleared so that a type without outputs, or an unlisted one, leaves the loops of the output
    // test with nothing to go through.
    liczbaWyjsc = 0;
    const UkladWeWy* u = ukladWeWy(typ);
    if (!u)
        return;
    ui->toolBox->setItemEnabled(stronaWeWy, true);
    if (u->wyjscia > 0) {
        ui->pushButtonWyslij_5->setEnabled(true);
        liczbaWyjsc = u->wyjscia;
    } else {
        ui->pushButtonWyslij_5->setVisible(false);
    }
    // The plain builder has no parameter for HV inputs; the entries that lead to it all have an HV
    // count of 0.
    if (u->kanalowa)
        budujTabeleWeWyKanalow(u->wejscia, u->wejsciaHV, u->wyjscia);
    else
        budujTabeleWeWy(u->wejscia, u->wyjscia);
}

// Calls the same builders as budujStroneWeWy but without removing the table first, so a standing
// table is only rewritten. If none stands, the builders create one. The button and liczbaWyjsc are
// not touched.
void WidgetTestyElementu::odswiezStroneWeWy(quint8 typ)
{
    if (typ == 0) {
        ui->toolBox->setItemEnabled(stronaTrybu, false);
        usunStroneWeWy();
        return;
    }
    const UkladWeWy* u = ukladWeWy(typ);
    if (!u)
        return;
    if (u->kanalowa)
        budujTabeleWeWyKanalow(u->wejscia, u->wejsciaHV, u->wyjscia);
    else
        budujTabeleWeWy(u->wejscia, u->wyjscia);
}

void WidgetTestyElementu::usunStroneWeWy()
{
    // A row's labels and layout are children of its row widget, the header's
    // of the header widget: deleting the containers takes them along.
    for (WierszWeWy* wiersze : {wierszeWejsc, wierszeWejscHV, wierszeWyjsc}) {
        for (int i = 0; i < 8; ++i) {
            // Deleting null is harmless, so unused slots need no check.
            delete wiersze[i].wiersz;
            // Resets the whole slot, because its label and layout pointers would otherwise point
            // at objects just deleted with the row.
            wiersze[i] = WierszWeWy();
        }
    }
    // The sliders were children of the output rows and are already gone; only the pointers are
    // left to clear.
    for (QSlider*& s : suwaki)
        s = nullptr;
    delete naglowekWeWy;
    naglowekWeWy = nullptr;
    ukladNaglowkaWeWy = nullptr;
    for (QLabel*& l : etykietyNaglowkaWeWy)
        l = nullptr;
    // Leaves the frame without a layout, so the next table can install its own.
    delete ukladStronyWeWy;
    // Null here is the mark that no table stands. The builders and przetlumaczStroneWeWy test this
    // pointer, so it has to be cleared together with the rows.
    ukladStronyWeWy = nullptr;
}

void WidgetTestyElementu::budujNaglowekWeWy(bool zWyjsciami)
{
    // Has no parent until zakonczTabeleWeWy installs it on the frame, and until then the widgets
    // added to it have no parent either.
    ukladStronyWeWy = new QVBoxLayout;
    naglowekWeWy = new QWidget;
    naglowekWeWy->setObjectName(QStringLiteral("naglowekWeWy"));
    ukladNaglowkaWeWy = new QHBoxLayout;
    // The array order is the order on screen, while indeks selects the text and the label slot.
    // Apart from the last column, the widths repeat those given in dodajWiersz: 80, 30, 30, 95,
    // 40. Change both together or the header no longer lines up with the rows.
    const struct
    {
        int indeks;
        int szerokosc;
    } etykiety[] = {{0, 80}, {3, 30}, {4, 30}, {2, 95}, {5, 40}, {1, 100}};
    for (const auto& e : etykiety) {
        // Column 1 stands above the OFF label, slider and ON label, which only output rows have.
        // When it is left out, its slot stays null and przepisz skips it.
        if (e.indeks == 1 && !zWyjsciami)
            continue;
        etykietyNaglowkaWeWy[e.indeks] = nowaEtykieta(ukladNaglowkaWeWy, tekstNaglowkaWeWy(e.indeks), e.szerokosc,
                                                      QStringLiteral("naglowekWeWy%1").arg(e.indeks));
    }
    ukladNaglowkaWeWy->addStretch(1000);
    // The left margin of 5 and the spacing of 10 are the same as in the rows, which keeps the
    // columns under their headings.
    ukladNaglowkaWeWy->setContentsMargins(5, 5, 0, 0);
    ukladNaglowkaWeWy->setSpacing(10);
    naglowekWeWy->setLayout(ukladNaglowkaWeWy);
    ukladStronyWeWy->addWidget(naglowekWeWy);
    ukladStronyWeWy->addStretch(30);
}

// Last step of both builders. The stretch pushes the rows to the top, and setLayout hands the
// header and rows over to the frame as their parent. The frame must have no layout at this point,
// since Qt refuses a second one.
void WidgetTestyElementu::zakonczTabeleWeWy()
{
    ukladStronyWeWy->addStretch(1000);
    ukladStronyWeWy->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    ui->frameTestWejscWyjsc->setLayout(ukladStronyWeWy);
}

// Builds the table on the first call and only rewrites the texts of the existing rows on later
// ones, so the sliders keep their positions between refreshes. Both branches pass the same bytes
// and must be changed together.
void WidgetTestyElementu::budujTabeleWeWy(int wejscia, int wyjscia)
{
    if (!element)
        return;
    const ElementLinii* e = element;
    // Keeps the row index within the eight slots of the row arrays and the eight bits of a state
    // byte.
    wejscia = qBound(0, wejscia, 8);
    wyjscia = qBound(0, wyjscia, 8);
    if (ukladStronyWeWy) {
        for (int i = 0; i < wejscia; ++i)
            odswiezWierszWejscia(i, e->stanWeWy0(), e->stanWeWy1(), e->bajtTrybu(0));
        // 255 is not a mode code. nazwaTrybuWyjscia shows a dash for it, and because it is not 0
        // the slider becomes enabled.
        for (int i = 0; i < wyjscia; ++i)
            odswiezWierszWyjscia(i, e->stanWeWy4(), e->stanWeWy5(), e->stanWeWy2(), e->stanWeWy3(), 255);
        return;
    }
    budujNaglowekWeWy(wyjscia > 0);
    for (int i = 0; i < wejscia; ++i) {
        auto* w = new QWidget;
        dodajWierszWejscia(i, w, e->stanWeWy0(), e->stanWeWy1(), e->bajtTrybu(0));
        ukladStronyWeWy->addWidget(w);
    }
    if (wejscia > 0)
        ukladStronyWeWy->addStretch(30);
    // New sliders start at 0, and the mask is cleared to match them. The refresh branch above
    // returns earlier and so leaves a mask already set alone.
    if (wyjscia > 0)
        maskaUstawien = 0;
    for (int i = 0; i < wyjscia; ++i) {
        auto* w = new QWidget;
        dodajWierszWyjscia(i, w, e->stanWeWy4(), e->stanWeWy5(), e->stanWeWy2(), e->stanWeWy3(), 255);
        ukladStronyWeWy->addWidget(w);
    }
    if (wyjscia > 0)
        ukladStronyWeWy->addStretch(30);
    zakonczTabeleWeWy();
}

// Counterpart of budujTabeleWeWy for channel types. Mode bytes lie 9 apart per channel, with the
// input at 9 * i, the HV input at 9 * i + 1 and the output at 9 * i + 2; for i = 2 these are bytes
// 18, 19 and 20.
void WidgetTestyElementu::budujTabeleWeWyKanalow(int wejscia, int wejsciaHV, int wyjscia)
{
    if (!element)
        return;
    const ElementLinii* e = element;
    wejscia = qBound(0, wejscia, 8);
    wejsciaHV = qBound(0, wejsciaHV, 8);
    wyjscia = qBound(0, wyjscia, 8);
    // Which byte reports the HV inputs' faults is not known; the inputs' fault
    // byte is shown for them, alike when built and when refreshed.
    if (ukladStronyWeWy) {
        // The shift leaves the top three bits of the mode byte as the flags nazwaTrybuWejscia
        // expects: 0x60 >> 5 is 3, shown as "Alarmowe (NC)".
        for (int i = 0; i < wejscia; ++i)
            odswiezWierszWejsciaKanalu(i, e->stanRozszerzony0(), e->stanRozszerzony1(), e->stanRozszerzony2(),
                                       e->bajtTrybu(9 * i) >> 5);
        for (int i = 0; i < wejsciaHV; ++i)
            odswiezWierszWejsciaHV(i, e->stanRozszerzony3(), e->stanRozszerzony2(), e->bajtTrybu(9 * i + 1) >> 5);
        // An output's mode byte goes through kodTrybuWyjscia instead of a bare shift, so that 0
        // means inactive and the slider is locked.
        for (int i = 0; i < wyjscia; ++i)
            odswiezWierszWyjscia(i, e->stanRozszerzony4(), e->maskaWyjsc(), e->stanRozszerzony5(),
                                 e->stanRozszerzony6(), kodTrybuWyjscia(e->bajtTrybu(9 * i + 2)));
        return;
    }
    budujNaglowekWeWy(wyjscia > 0);
    for (int i = 0; i < wejscia; ++i) {
        auto* w = new QWidget;
        dodajWierszWejsciaKanalu(i, w, e->stanRozszerzony0(), e->stanRozszerzony1(), e->stanRozszerzony2(),
                                 e->bajtTrybu(9 * i) >> 5);
        ukladStronyWeWy->addWidget(w);
    }
    if (wejscia > 0)
        ukladStronyWeWy->addStretch(30);
    for (int i = 0; i < wejsciaHV; ++i) {
        auto* w = new QWidget;
        dodajWierszWejsciaHV(i, w, e->stanRozszerzony3(), e->stanRozszerzony2(), e->bajtTrybu(9 * i + 1) >> 5);
        ukladStronyWeWy->addWidget(w);
    }
    if (wejsciaHV > 0)
        ukladStronyWeWy->addStretch(30);
    for (int i = 0; i < wyjscia; ++i) {
        auto* w = new QWidget;
        dodajWierszWyjscia(i, w, e->stanRozszerzony4(), e->maskaWyjsc(), e->stanRozszerzony5(),
                           e->stanRozszerzony6(), kodTrybuWyjscia(e->bajtTrybu(9 * i + 2)));
        ukladStronyWeWy->addWidget(w);
    }
    if (wyjscia > 0)
        ukladStronyWeWy->addStretch(30);
    zakonczTabeleWeWy();
}

// ---------------------------------------------------------------------------
// Rows

WidgetTestyElementu::WierszWeWy* WidgetTestyElementu::dodajWiersz(RodzajWiersza rodzaj, int i, QWidget* wiersz)
{
    // Plain and channel inputs share one array, which works because a table is built with only one
    // of the two kinds.
    WierszWeWy* tablica = rodzaj == RodzajWiersza::Wyjscie ? wierszeWyjsc
        : rodzaj == RodzajWiersza::WejscieHV               ? wierszeWejscHV
                                                           : wierszeWejsc;
    // The index is not checked here; the builders have already limited it to 0 to 7.
    WierszWeWy& r = tablica[i];
    // Prefix of the object names, kept out of translation and counted from 0, whereas the visible
    // name counts from 1: the row "wejscie0" shows "Wejście 1".
    QString przedrostek;
    switch (rodzaj) {
    case RodzajWiersza::Wejscie:
    case RodzajWiersza::WejscieKanalu:
        przedrostek = QStringLiteral("wejscie%1").arg(i);
        break;
    case RodzajWiersza::WejscieHV:
        przedrostek = QStringLiteral("wejscieHV%1").arg(i);
        break;
    case RodzajWiersza::Wyjscie:
        przedrostek = QStringLiteral("wyjscie%1").arg(i);
        break;
    }
    const QString nazwa = nazwaWierszaWeWy(rodzaj, i);
    r.wiersz = wiersz;
    wiersz->setObjectName(przedrostek);
    // Constructed on the row widget, so each label and the slider become its children as they are
    // added and are deleted with it.
    r.uklad = new QHBoxLayout(wiersz);
    r.uklad->setSpacing(10);
    if (rodzaj == RodzajWiersza::Wyjscie)
        r.uklad->setContentsMargins(5, 5, 0, 0);
    else
        r.uklad->setContentsMargins(5, 10, 0, 0);
    r.nazwa = nowaEtykieta(r.uklad, nazwa, 80, przedrostek + QStringLiteral("Nazwa"));
    // The state, mode and fault labels start empty; the refresh method called straight after this
    // one fills them.
    r.stan = nowaEtykieta(r.uklad, QString(), 30, przedrostek + QStringLiteral("Stan"));
    r.stan2 = nowaEtykieta(r.uklad, QString(), 30, przedrostek + QStringLiteral("Stan2"));
    r.tryb = nowaEtykieta(r.uklad, QString(), 95, przedrostek + QStringLiteral("Tryb"));
    r.uszkodzenie = nowaEtykieta(r.uklad, QString(), 40, przedrostek + QStringLiteral("Uszkodzenie"));
    if (rodzaj == RodzajWiersza::Wyjscie) {
        r.off = nowaEtykieta(r.uklad, tr("( OFF"), 30, przedrostek + QStringLiteral("Off"));
        auto* s = new QSlider(Qt::Horizontal);
        s->setObjectName(przedrostek + QStringLiteral("Suwak"));
        // The range 0 to 1 turns the slider into a two-position switch, starting at 0 for OFF.
        s->setRange(0, 1);
        s->setPageStep(1);
        s->setFixedWidth(40);
        // Locked until odswiezWierszWyjscia has seen the output's mode.
        s->setEnabled(false);
        r.uklad->addWidget(s);
        suwaki[i] = s;
        r.on = nowaEtykieta(r.uklad, tr("ON )"), 30, przedrostek + QStringLiteral("On"));
    }
    r.uklad->addStretch(1000);
    return &r;
}

void WidgetTestyElementu::dodajWierszWyjscia(int i, QWidget* wiersz, quint8 stan, quint8 stan2, quint8 uszkodzenie1,
                                             quint8 uszkodzenie2, int kodTrybu)
{
    // The row has to be registered first, because the refresh finds its labels through
    // wierszeWyjsc. Filling a new row through the refresh also keeps built and refreshed rows
    // alike.
    dodajWiersz(RodzajWiersza::Wyjscie, i, wiersz);
    odswiezWierszWyjscia(i, stan, stan2, uszkodzenie1, uszkodzenie2, kodTrybu);
}

void WidgetTestyElementu::odswiezWierszWyjscia(int i, quint8 stan, quint8 stan2, quint8 uszkodzenie1,
                                               quint8 uszkodzenie2, int kodTrybu)
{
    if (i < 0 || i >= 8)
        return;
    WierszWeWy& r = wierszeWyjsc[i];
    // A fault in either byte is enough. With 0x01 and 0x04, the outputs at index 0 and 2 are
    // marked.
    if (bit(uszkodzenie1, i) || bit(uszkodzenie2, i))
        ustaw(r.uszkodzenie, tr("USZK."), styl(kolorUszkodzenia));
    else
        ustaw(r.uszkodzenie, tr("  -  "), stylCzarny);
    ustaw(r.stan, bit(stan, i) ? tr("ON ") : tr("OFF"), bit(stan, i) ? stylZielony : stylCzarny);
    ustaw(r.stan2, bit(stan2, i) ? tr("ON ") : tr("OFF"), bit(stan2, i) ? stylZielony : stylCzarny);
    ustaw(r.tryb, nazwaTrybuWyjscia(kodTrybu), kodTrybu == 0 ? styl(kolorNieaktywnegoWyjscia) : stylCzarny);
    // Only code 0 locks the slider. Its value is left alone, so a refresh does not move what the
    // user has set.
    if (suwaki[i])
        suwaki[i]->setEnabled(kodTrybu != 0);
}

void WidgetTestyElementu::dodajWierszWejscia(int i, QWidget* wiersz, quint8 stan, quint8 uszkodzenie, quint8 tryb0)
{
    dodajWiersz(RodzajWiersza::Wejscie, i, wiersz);
    odswiezWierszWejscia(i, stan, uszkodzenie, tryb0);
}

void WidgetTestyElementu::odswiezWierszWejscia(int i, quint8 stan, quint8 uszkodzenie, quint8 tryb0)
{
    if (i < 0 || i >= 8)
        return;
    WierszWeWy& r = wierszeWejsc[i];
    if (bit(uszkodzenie, i))
        ustaw(r.uszkodzenie, tr("USZK."), styl(kolorUszkodzenia));
    else
        ustaw(r.uszkodzenie, tr("  -  "), QStringLiteral("QLabel { color : black;}"));
    ustaw(r.stan, bit(stan, i) ? tr("ON") : tr("OFF"), bit(stan, i) ? stylZielony : stylCzarny);
    // These types have no second input state to show, so the column holds a dash.
    if (r.stan2)
        r.stan2->setText(tr("  -  "));
    // The VOM-7001 keeps the NO/NC bits of its two inputs in bits 3 and 4.
    const int pozycja = element && element->numerFabryczny(0) == 64 ? 3 + i : i;
    // For input index 1 of type 64 the bit read is 4, for the same input of type 66 it is 1. For
    // other types nazwaSposobuDzialania returns an empty text and the column stays blank.
    if (r.tryb)
        r.tryb->setText(nazwaSposobuDzialania(bit(tryb0, pozycja)));
}

void WidgetTestyElementu::dodajWierszWejsciaKanalu(int i, QWidget* wiersz, quint8 stan, quint8 stan2,
                                                   quint8 uszkodzenie, int flagiTrybu)
{
    dodajWiersz(RodzajWiersza::WejscieKanalu, i, wiersz);
    odswiezWierszWejsciaKanalu(i, stan, stan2, uszkodzenie, flagiTrybu);
}

// Unlike a plain input, a channel input has two state bytes and its own mode flags; flag 4 means
// inactive and selects the colour used for inactive outputs too.
void WidgetTestyElementu::odswiezWierszWejsciaKanalu(int i, quint8 stan, quint8 stan2, quint8 uszkodzenie,
                                                     int flagiTrybu)
{
    if (i < 0 || i >= 8)
        return;
    WierszWeWy& r = wierszeWejsc[i];
    if (bit(uszkodzenie, i))
        ustaw(r.uszkodzenie, tr("USZK."), QStringLiteral("QLabel { color :") + kolorUszkodzenia + QStringLiteral(";}"));
    else
        ustaw(r.uszkodzenie, tr("  -  "), stylCzarny);
    ustaw(r.stan, bit(stan, i) ? tr("ON") : tr("OFF"), bit(stan, i) ? stylZielony : stylCzarny);
    ustaw(r.stan2, bit(stan2, i) ? tr("ON") : tr("OFF"), bit(stan2, i) ? stylZielony : stylCzarny);
    ustaw(r.tryb, nazwaTrybuWejscia(flagiTrybu),
          (flagiTrybu & 4) ? styl(kolorNieaktywnegoWyjscia) : stylCzarny);
}

void WidgetTestyElementu::dodajWierszWejsciaHV(int i, QWidget* wiersz, quint8 stan, quint8 uszkodzenie,
                                               int flagiTrybu)
{
    dodajWiersz(RodzajWiersza::WejscieHV, i, wiersz);
    odswiezWierszWejsciaHV(i, stan, uszkodzenie, flagiTrybu);
}

void WidgetTestyElementu::odswiezWierszWejsciaHV(int i, quint8 stan, quint8 uszkodzenie, int flagiTrybu)
{
    if (i < 0 || i >= 8)
        return;
    WierszWeWy& r = wierszeWejscHV[i];
    if (bit(uszkodzenie, i))
        ustaw(r.uszkodzenie, tr("USZK."), styl(kolorUszkodzenia));
    else
        ustaw(r.uszkodzenie, tr("  -  "), stylCzarny);
    ustaw(r.stan, bit(stan, i) ? tr("ON ") : tr("OFF"), bit(stan, i) ? stylZielony : stylCzarny);
    // Only one state byte is passed for HV inputs, so the second state column is a dash.
    ustaw(r.stan2, tr("  -  "), stylCzarny);
    ustaw(r.tryb, nazwaTrybuWejscia(flagiTrybu),
          (flagiTrybu & 4) ? styl(kolorNieaktywnegoWyjscia) : stylCzarny);
}

// ---------------------------------------------------------------------------
// Texts

QString WidgetTestyElementu::tekstNaglowkaWeWy(int indeks) const
{
    // The numbers are the slots of etykietyNaglowkaWeWy, not screen positions. Number 4 is blank
    // because it heads the second state column, next to "Stan".
    switch (indeks) {
    case 0: return tr("Numer");
    case 1: return tr("  Ustawienie wyjścia");
    case 2: return tr("Rodzaj pracy");
    case 3: return tr(" Stan");
    case 4: return tr("    ");
    case 5: return tr("Uszk.");
    default: return QString();
    }
}

QString WidgetTestyElementu::nazwaWierszaWeWy(RodzajWiersza rodzaj, int i) const
{
    switch (rodzaj) {
    case RodzajWiersza::WejscieHV: return tr("Wejście HV %1").arg(i + 1);
    case RodzajWiersza::Wyjscie: return tr("Wyjście %1").arg(i + 1);
    case RodzajWiersza::Wejscie:
    case RodzajWiersza::WejscieKanalu: break;
    }
    return tr("Wejście %1").arg(i + 1);
}

// The page is built once per chosen element: a language change rewrites its
// texts where they stand, states included, so the rows and sliders the user
// works with stay.
void WidgetTestyElementu::przetlumaczStroneWeWy()
{
    // Without a table there is nothing to rewrite; the next one is built with texts in the current
    // language.
    if (!ukladStronyWeWy)
        return;
    for (int k = 0; k < 6; ++k)
        przepisz(etykietyNaglowkaWeWy[k], tekstNaglowkaWeWy(k));
    // The input array is listed as plain inputs even when it holds channel inputs, since
    // nazwaWierszaWeWy gives both kinds the same text.
    const struct
    {
        WierszWeWy* wiersze;
        RodzajWiersza rodzaj;
    } grupy[] = {{wierszeWejsc, RodzajWiersza::Wejscie},
                 {wierszeWejscHV, RodzajWiersza::WejscieHV},
                 {wierszeWyjsc, RodzajWiersza::Wyjscie}};
    for (const auto& g : grupy) {
        for (int i = 0; i < 8; ++i) {
            WierszWeWy& r = g.wiersze[i];
            // Slots beyond the table's row count have no widget.
            if (!r.wiersz)
                continue;
            przepisz(r.nazwa, nazwaWierszaWeWy(g.rodzaj, i));
            przepisz(r.off, tr("( OFF"));
            przepisz(r.on, tr("ON )"));
        }
    }
    // State, fault and mode texts depend on the element's data, so they are translated by running
    // the refresh, which rewrites the standing rows.
    if (element)
        odswiezStroneWeWy(typElementu());
}

QString WidgetTestyElementu::nazwaTrybuWyjscia(int kod) const
{
    // Takes the codes of kodTrybuWyjscia, 0 to 4. Anything else, such as the 255 passed for types
    // without a mode per output, gives the dash.
    switch (kod) {
    case 0: return tr("  Wyłączone   ");
    case 1: return tr("    Ciągły    ");
    case 2: return tr("   Czasowy    ");
    case 3: return tr("  Impulsowy   ");
    case 4: return tr(" Imp.skończony");
    default: return tr("      -       ");
    }
}

QString WidgetTestyElementu::nazwaTrybuWejscia(int flagi) const
{
    // Flag 4 is tested first and hides the other two: 5 reads as inactive. Otherwise flag 2
    // separates alarm from control inputs and flag 1 separates NC from NO, so 2 gives "Alarmowe
    // (NO)".
    if (flagi & 4)
        return tr(" Nieaktywne ");
    if (flagi & 2)
        return (flagi & 1) ? tr("Alarmowe (NC)") : tr("Alarmowe (NO)");
    return (flagi & 1) ? tr("Kontrolne (NC)") : tr("Kontrolne (NO)");
}

QString WidgetTestyElementu::nazwaSposobuDzialania(int bit) const
{
    const quint8 typ = element ? element->numerFabryczny(0) : 0;
    // Only these two types get an NC/NO text here. Inside this method the parameter bit hides the
    // helper function of the same name.
    if (typ != 64 && typ != 66)
        return QString();
    return bit ? tr("      NC   ") : tr("      NO   ");
}

// ---------------------------------------------------------------------------
// Output test

bool WidgetTestyElementu::zgodnoscWyjsc() const
{
    // Compares the outputs requested in maskaUstawien with those the element reports. A missing
    // element or an unknown type counts as no agreement.
    if (!element)
        return false;
    const quint8 typ = element->numerFabryczny(0);
    quint8 zgloszone = 0;
    // The type decides which byte holds the reported outputs, along the same split as the table:
    // 64 to 66 use the plain state, the channel types the extended one. A new type must be added
    // here and in ustawSuwakiWyjsc as well as to ukladyWeWy.
    if (typ >= 64 && typ <= 66)
        zgloszone = element->stanWeWy4();
    else if ((typ >= 67 && typ <= 78) || typ == 112)
        zgloszone = element->stanRozszerzony4();
    else
        return false;
    // Bits above the output count are ignored: with two outputs, a mask of 0x01 agrees with a
    // reported 0x81. With no outputs the loop is skipped and the result is true.
    for (int i = 0; i < liczbaWyjsc && i < 8; ++i) {
        if (bit(maskaUstawien, i) != bit(zgloszone, i))
            return false;
    }
    return true;
}

void WidgetTestyElementu::ustawSuwakiWyjsc()
{
    if (!element)
        return;
    // An unknown type returns below without moving any slider.
    const quint8 typ = element->numerFabryczny(0);
    quint8 bity = 0;
    if (typ >= 64 && typ <= 66)
        bity = element->stanWeWy5();
    else if ((typ >= 67 && typ <= 78) || typ == 112)
        bity = element->stanRozszerzony4();
    else
        return;
    for (int i = 0; i < liczbaWyjsc && i < 8; ++i) {
        // setValue emits valueChanged when the position really changes, so slots connected to that
        // signal also run for changes made here.
        if (suwaki[i])
            suwaki[i]->setValue(bit(bity, i) ? 1 : 0);
    }
}
