// The element test window's operating-mode page (page 1 of the tool box):
// built per element type from the element's 72 mode bytes, encoded into the
// mode commands, and its current-mode labels rewritten after each mode answer.
//
// The page is built in code for every selected element. Widgets are created
// without a parent and become children of frameTrybPracy (or of a tab page)
// when their layout is installed; a member is null while its widget does not
// exist. Signals are connected by slot name while the page is built and
// before any control is set from the bytes, so that setting a control runs
// its handler exactly as a user's change would.

#include "element/widgettestyelementu.h"

#include "ui_widgettestyelementu.h"

#include "element/trybpracy.h"
#include "link/elementlinii.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>
#include <functional>

using namespace TrybPracy;

namespace {

constexpr int stronaTrybu = 1;
constexpr int rozciagniecie = 1000;
constexpr int szerokoscListy = 100;

// The pointer is taken by reference so that the member itself is cleared along with the delete.
// The builders, slots and encoder use a null member as the sign that a control is not on the page,
// so a deleted control left non-null would pass their tests. Calling this for a control the page
// never had does nothing, since deleting null is harmless.
template<typename T>
void usun(T*& p)
{
    delete p;
    p = nullptr;
}

template<typename T, size_t N>
void usunWszystkie(T* (&t)[N])
{
    for (T*& p : t)
        usun(p);
}

// For widgets and layouts that went with their container.
template<typename T, size_t N>
void wyzeruj(T* (&t)[N])
{
    // Nothing is deleted here: the objects were destroyed by their parent, and a second delete
    // would hit freed memory. The array may only be cleared after that parent has gone, or live
    // widgets would lose their last named reference.
    for (T*& p : t)
        p = nullptr;
}

// Every text of the page keeps its untranslated source beside it (a label's
// property, a list entry's role, a tab's data): a language switch rewrites
// the texts where they stand, since building the page again would throw away
// what the user has changed and not yet written.
const char* const wlasnoscZrodla = "zrodloTekstu";
// The arguments are kept apart from the source because the translated sentence may place them
// elsewhere. A language switch translates the bare source and then fills the same values in again.
const char* const wlasnoscArgumentow = "argumentyTekstu";
const char* const wlasnoscNajdluzszego = "najdluzszyTekstu";
// Captions that share this number widen together. It is the only record of which labels form a
// column once the builder has returned.
const char* const wlasnoscKolumny = "kolumnaPodpisu";
// Qt leaves the roles from Qt::UserRole upwards to the application, so the source text does not
// clash with the text or icon data of an entry.
constexpr int rolaZrodla = Qt::UserRole + 1;

QString tekstZrodla(const QByteArray& zrodlo, const QStringList& argumenty = QStringList())
{
    QString t = WidgetTestyElementu::tr(zrodlo.constData());
    // Each single-value arg() call replaces the lowest-numbered marker still in the text, so the
    // order of the list decides the filling: the first value meets %1, the next %2. An argument
    // that itself held such a marker would be altered by the following call.
    for (const QString& a : argumenty)
        t = t.arg(a);
    return t;
}

// `argumenty` fill the source's %1, %2, ... in order.
void ustawTekst(QLabel* l, const char* zrodlo, const QStringList& argumenty = QStringList())
{
    // Texts have to go through here to follow a language switch. przetlumaczStroneTrybu rebuilds a
    // label from these properties and skips one that has no source, so a plain setText would leave
    // the old language standing.
    l->setProperty(wlasnoscZrodla, QByteArray(zrodlo));
    l->setProperty(wlasnoscArgumentow, argumenty);
    l->setText(tekstZrodla(zrodlo, argumenty));
}

// The current mode as the element holds it: byte `pos`, or the seven bytes of
// output `kanal` from its mode byte on.
void pokazBajt(QLabel* l, const quint8* tryb, int pos)
{
    // A free function has no translation context of its own, so the macro names the class whose
    // tr() looks the text up in tekstZrodla. With a different context the extracted string would
    // not be found.
    ustawTekst(l, QT_TRANSLATE_NOOP("WidgetTestyElementu", "Aktualny tryb pracy (%1)"), {bajtHex(tryb[pos])});
}

// A mode the element has not reported yet.
void pokazNieznany(QLabel* l)
{
    // The source is the same as in pokazBajt, with a dash in place of the hex value, so both
    // states share one translation and the label can move between them freely.
    ustawTekst(l, QT_TRANSLATE_NOOP("WidgetTestyElementu", "Aktualny tryb pracy (%1)"), {QStringLiteral("-")});
}

void pokazWyjscie(QLabel* l, const quint8* tryb, int kanal)
{
    // Within a channel's record byte 0 belongs to the input, byte 1 to the high-voltage input and
    // bytes 2 to 8 to the output. The pointer therefore lands on the output's mode byte, and the
    // seven bytes shown end with the cycle count at offset 8.
    const quint8* b = tryb + dlugoscKanalu * kanal + 2;
    QStringList bajty;
    for (int i = 0; i < 7; ++i)
        bajty << bajtHex(b[i]);
    ustawTekst(l, QT_TRANSLATE_NOOP("WidgetTestyElementu", "Aktualny tryb pracy (%1 %2 %3 %4 %5 %6 %7)"), bajty);
}

// An entry without the source role is treated as untranslatable and keeps its text. Adding the
// first entry to an empty list also selects it and reports an index change, so whether the caller
// connects before or after this call decides if a handler runs.
void dodajWpis(QComboBox* lista, const char* zrodlo)
{
    lista->addItem(tekstZrodla(zrodlo));
    lista->setItemData(lista->count() - 1, QByteArray(zrodlo), rolaZrodla);
}

// Only the tabs that name a kind of channel come through here. The channel tabs are added directly
// with their number as text, carry no source and are left alone by a language switch.
void dodajZakladke(QTabWidget* zakladki, QWidget* strona, const char* zrodlo)
{
    const int i = zakladki->addTab(strona, tekstZrodla(zrodlo));
    zakladki->tabBar()->setTabData(i, QByteArray(zrodlo));
}

// The fixed width lines up the controls of neighbouring rows. It also serves as stored state:
// poszerzKolumne reads it back through maximumWidth() as the caption's present width.
QLabel* nowyPodpis(const char* zrodlo, int szerokosc)
{
    auto* l = new QLabel;
    ustawTekst(l, zrodlo);
    l->setFixedWidth(szerokosc);
    return l;
}

// The captions of one column keep the widths the page was drawn with, for a
// small system font; with a larger font or longer words the column widens as
// a whole (never narrows), so the captions are not cut and the controls
// beside them stay in line.
void poszerzKolumne(const QVector<QLabel*>& kolumna)
{
    // The largest shortage in the column is added to every caption, so differences between them
    // survive. With captions of 150 and 143 that need 170 and 150, the shortages are 20 and 7, and
    // the widths become 170 and 163. Each label must already have a fixed width, since an unset
    // maximum is huge and would hide any shortage.
    int brak = 0;
    for (QLabel* l : kolumna) {
        int potrzeba = l->sizeHint().width();
        const QByteArray najdluzszy = l->property(wlasnoscNajdluzszego).toByteArray();
        // Some captions change their text while the page is in use. Measuring the longest variant
        // now keeps the column from being cut later, and it is measured in the current language
        // because the source is translated on each call.
        if (!najdluzszy.isEmpty())
            potrzeba = qMax(potrzeba, l->fontMetrics().horizontalAdvance(tekstZrodla(najdluzszy)));
        brak = qMax(brak, potrzeba - l->maximumWidth());
    }
    if (brak <= 0)
        return;
    for (QLabel* l : kolumna)
        l->setFixedWidth(l->maximumWidth() + brak);
}

// One caption of a column. The label may be null, which lets a builder list the captions of all
// its variants and have the ones it did not create skipped.
struct Podpis {
    QLabel* etykieta;
    // The source of the longest text the caption shows; null for its present text.
    const char* najdluzszy = nullptr;
};

void wyrownajKolumne(std::initializer_list<Podpis> wszystkie)
{
    // Remembered, so that a language switch widens the same column together.
    static int numer = 0;
    // Each call gets a number not used before, so columns of different channel editors stay apart
    // even though the editors hold the same captions and sit under one frame.
    ++numer;
    QVector<QLabel*> kolumna;
    for (const Podpis& p : wszystkie) {
        if (!p.etykieta)
            continue;
        p.etykieta->setProperty(wlasnoscKolumny, numer);
        if (p.najdluzszy)
            p.etykieta->setProperty(wlasnoscNajdluzszego, QByteArray(p.najdluzszy));
        kolumna << p.etykieta;
    }
    poszerzKolumne(kolumna);
}

// A list's width: as drawn, or its longest entry's if the font or the words
// need more.
void poszerzListe(QComboBox* c, int szerokosc)
{
    // Fixing the width sets minimum and maximum alike, so the present width can be read back from
    // maximumWidth(). The language switch passes that value as the lower bound, and the list can
    // then grow but not shrink.
    c->setFixedWidth(qMax(szerokosc, c->sizeHint().width()));
}

// The entries go in before the width is worked out, because the size hint depends on them. The
// list is returned with its first entry selected and nothing connected, so filling it triggers no
// handler of the page.
QComboBox* nowaLista(std::initializer_list<const char*> zrodla, int szerokosc)
{
    auto* c = new QComboBox;
    for (const char* z : zrodla)
        dodajWpis(c, z);
    poszerzListe(c, szerokosc);
    return c;
}

QSpinBox* nowePole(int maks, int krok)
{
    auto* s = new QSpinBox;
    s->setRange(0, maks);
    s->setSingleStep(krok);
    // Stepping up from the highest value returns to 0, and stepping down from 0 goes to the
    // highest. In a seconds box running to 58 in steps of 2, one step up from 58 gives 0. The
    // minutes box is not advanced by this.
    s->setWrapping(true);
    s->setValue(0);
    return s;
}

// A row of an editor or of a multi-row page: its widgets, then the stretch
// that keeps them at the left edge.
QHBoxLayout* nowyRzad(std::initializer_list<QWidget*> widgety)
{
    // The widgets still have no parent when they enter the row. They get one when the row's
    // outermost layout is installed on a widget, so a row must end up in an installed layout for
    // its widgets to appear inside the page.
    auto* w = new QHBoxLayout;
    for (QWidget* x : widgety)
        w->addWidget(x);
    w->addStretch(rozciagniecie);
    w->setContentsMargins(0, 0, 0, 0);
    return w;
}

void pokazRzad(QLayout* rzad, bool widoczny)
{
    if (!rzad)
        return;
    // A layout has no visibility of its own, so the row is hidden widget by widget. The trailing
    // stretch is an item without a widget and is passed over. Once its widgets are hidden, the row
    // takes up no height of its own.
    for (int i = 0; i < rzad->count(); ++i) {
        if (QWidget* w = rzad->itemAt(i)->widget())
            w->setVisible(widoczny);
    }
}

// The multi-row pages: current mode first, the rows, then the space below.
void zamknijStrone(QVBoxLayout* uklad)
{
    // The stretch at the end takes the spare height and keeps the rows together at the top. It has
    // to be added after the last row, as anything added later would end up below the gap.
    uklad->addStretch(rozciagniecie);
    uklad->setContentsMargins(5, 10, 0, 0);
    uklad->setSpacing(10);
}

// A read value the list has no entry for: an entry of its own at the end,
// whose position is returned.
int dodajWpisWlasny(QComboBox* lista, const QString& tekst)
{
    // The entry gets no source role, so a language switch leaves its text as it is. Callers use
    // the returned position to select the entry, which works because it was appended last.
    lista->addItem(tekst);
    return lista->count() - 1;
}

// The string-based slot of channel c, as the editors' handlers are named.
QByteArray slotKanalu(const char* nazwa, int c, const char* reszta)
{
    // This reproduces what the SLOT() macro makes, a leading "1" and the signature, because the
    // macro cannot take a name put together at run time. For "trybWejsciaZmieniony", channel 3 and
    // "(int)" the result is "1trybWejsciaZmieniony3(int)". A misspelt name compiles and only shows
    // up as a failed connect when the page is built.
    return QByteArray("1") + nazwa + QByteArray::number(c) + reszta;
}

} // namespace

// ---------------------------------------------------------------------------
// Build and teardown

void WidgetTestyElementu::budujStroneTrybuPracy(quint8 typ, const quint8* tryb)
{
    // Type 0 stands for no element: the write button and the tool box page are disabled and
    // whatever page was there is removed. The button is enabled again below for other types, which
    // also undoes what budujStroneNieDotyczy did for the previous element.
    if (typ == 0) {
        ui->pushButtonWyslij_3->setEnabled(false);
        ui->toolBox->setItemEnabled(stronaTrybu, false);
        usunStroneTrybuPracy();
        return;
    }
    ui->pushButtonWyslij_3->setEnabled(true);
    ui->toolBox->setItemEnabled(stronaTrybu, true);
    // The old page has to be gone before a new one is built, since Qt does not install a second
    // layout on a widget that already has one. This also drops the previous element's stored
    // bytes.
    usunStroneTrybuPracy();
    // Beyond the highest known type the page stays empty while the tool box page remains enabled.
    // With no page layout present, pokazTrybPracy has nothing to update and returns early.
    if (typ > 112)
        return;

    switch (strona(typ)) {
    case Strona::NieDotyczy:
        budujStroneNieDotyczy();
        return;
    case Strona::NumerTrybu:
        budujStroneNumeru(typ);
        break;
    case Strona::Rav:
        // The number of RAV modes depends on the second factory-number byte, not on the type.
        // Without an element the lookup is made with 0.
        budujStroneRav(liczbaTrybowRav(element ? element->numerFabryczny(1) : 0));
        break;
    case Strona::CzujkaA:
    case Strona::CzujkaB:
    case Strona::CzujkaC:
    case Strona::CzujkaD:
        budujStroneCzujki(typ);
        break;
    case Strona::Sygnalizator80:
    case Strona::Sygnalizator81:
    case Strona::Sygnalizator83:
        budujStroneSygnalizatora(typ);
        break;
    case Strona::Modul64:
        budujStroneModulu64();
        break;
    case Strona::Modul66:
        budujStroneModulu66();
        break;
    case Strona::Kanaly:
        budujStroneKanalow(typ);
        break;
    case Strona::Pusta:
    case Strona::Wylaczona:
        return;
    }
    // Without bytes the page keeps the builders' defaults and trybOdczytany stays false, so
    // kodujTrybPracy encodes the controls directly instead of merging them with earlier bytes.
    if (tryb) {
        // The controls are filled first and only then recorded, so the record holds what they
        // really show after their handlers and limits have had their effect. Recorded earlier, the
        // element's own settings would later look like changes made by the user. odczytajKontrolki
        // takes the type from the element, so it must agree with the type passed here.
        wypelnijStrone(typ, tryb);
        // What the page showed the user, and the bytes behind it: the
        // encoder writes back what the user left alone as it was read.
        std::memcpy(bajtyOdczytane, tryb, dlugosc);
        trybOdczytany = odczytajKontrolki(&kontrolkiOdczytane);
    }
}

// Works on any page, whichever builder made it, and on none at all, because members that were not
// created are null. A control added to a builder needs a matching line here, or its pointer
// outlives the widget and the null tests in the slots let it through.
void WidgetTestyElementu::usunStroneTrybuPracy()
{
    // The single controls first, then the row layouts, the page layout and
    // last the containers; what a container holds goes with it and its member
    // is only cleared, so nothing is deleted twice.
    trybOdczytany = false;
    usun(labelAktualnyTryb);
    usun(comboBoxTrybPracy);
    usun(textEditTrybPracyRav);

    usun(checkBoxSensorIR);
    usun(checkBoxSensorUV);
    usun(checkBoxSensorCiepla);
    usun(checkBoxSensorCO);
    usun(labelSensorIR);
    usun(labelSensorUV);
    usun(labelSensorCiepla);
    usun(labelSensorCO);
    usun(comboBoxKlasaCiepla);
    usun(comboBoxInterakcja);
    usun(comboBoxCzulosc);
    usun(labelInterakcja);
    usun(labelCzulosc);

    usun(comboBoxSekwencja);
    usun(comboBoxGlosnosc);
    usun(checkBoxZasilanieBateryjne);
    usun(checkBoxZasilanieZewnetrzne);
    usun(labelSekwencja);
    usun(labelGlosnosc);
    usun(labelZasilanieBateryjne);
    usun(labelZasilanieZewnetrzne);

    usun(checkBoxKontrolaLinii);
    usun(labelKontrolaLinii);
    usun(labelKontrolaWyjscia);
    usun(comboBoxKontrolaWe1);
    usun(comboBoxKontrolaWe2);
    usun(labelKontrolaWe1);
    usun(labelKontrolaWe2);
    usun(labelSposobDzialania);
    usunWszystkie(labelWejscie);
    // The radio buttons are separate named members, not an array, so their addresses are gathered
    // here to let usun clear each member. A list of plain pointer values would delete the buttons
    // but leave the members dangling.
    for (QRadioButton** p : {&radioButtonwe1_NO, &radioButtonwe2_NO, &radioButtonwe3_NO, &radioButtonwe4_NO,
                             &radioButtonwe5_NO, &radioButtonwe6_NO, &radioButtonwe7_NO, &radioButtonwe8_NO,
                             &radioButtonwe1_NC, &radioButtonwe2_NC, &radioButtonwe3_NC, &radioButtonwe4_NC,
                             &radioButtonwe5_NC, &radioButtonwe6_NC, &radioButtonwe7_NC, &radioButtonwe8_NC})
        usun(*p);
    usun(labelPrzekaznik);
    usun(comboBoxPrzekaznik);

    // Deleting a layout removes its spacers but not the widgets it arranged, which is why the
    // controls are deleted separately above. The rows inside frameWejscie are owned by those
    // frames and so must go before the frames do.
    usunWszystkie(horizontalLayoutTrybPracy);
    // Leaves frameTrybPracy without a layout, so the next page can install one.
    usun(ukladStronyTrybu);

    usunWszystkie(frameWejscie);
    // This one delete takes the kind tabs, the channel tabs and the editors inside them with it.
    // The rest of the method only clears the members that pointed into that tree.
    usun(tabWidgetTrybPracy);
    stronaWejscia = stronaWejsciaHV = stronaWyjscia = nullptr;
    verticalLayoutWejscia = verticalLayoutWejsciaHV = verticalLayoutWyjscia = nullptr;
    tabWidgetWejscia = tabWidgetWejsciaHV = tabWidgetWyjscia = nullptr;
    wyzeruj(stronaKanaluWej);
    wyzeruj(stronaKanaluWejHV);
    wyzeruj(stronaKanaluWyj);

    wyzeruj(ukladWej);
    wyzeruj(wierszAktualnyWej);
    wyzeruj(wierszTrybWej);
    wyzeruj(wierszSposobWej);
    wyzeruj(labelAktualnyTrybWej);
    wyzeruj(labelTrybPracyWej);
    wyzeruj(comboBoxTrybPracyWej);
    wyzeruj(labelSposobDzialaniaWej);
    wyzeruj(radioButtonNOWej);
    wyzeruj(radioButtonNCWej);
    wyzeruj(ukladWejHV);
    wyzeruj(wierszAktualnyWejHV);
    wyzeruj(wierszTrybWejHV);
    wyzeruj(wierszSposobWejHV);
    wyzeruj(labelAktualnyTrybWejHV);
    wyzeruj(labelTrybPracyWejHV);
    wyzeruj(comboBoxTrybPracyWejHV);
    wyzeruj(labelSposobDzialaniaWejHV);
    wyzeruj(radioButtonNOWejHV);
    wyzeruj(radioButtonNCWejHV);

    wyzeruj(ukladWyj);
    wyzeruj(wierszAktualnyWyj);
    wyzeruj(wierszTrybWyj);
    wyzeruj(wierszCzas1Wyj);
    wyzeruj(wierszCzas2Wyj);
    wyzeruj(wierszCzas3Wyj);
    wyzeruj(wierszCykleWyj);
    wyzeruj(wierszStanWyj);
    wyzeruj(wierszKontrolaWyj);
    wyzeruj(labelAktualnyTrybWyj);
    wyzeruj(labelTrybWysterowania);
    wyzeruj(comboBoxTrybPracyWyj);
    wyzeruj(labelCzas1);
    wyzeruj(spinBoxCzas1Min);
    wyzeruj(labelCzas1Min);
    wyzeruj(spinBoxCzas1Sek);
    wyzeruj(labelCzas1Sek);
    wyzeruj(labelCzas2);
    wyzeruj(spinBoxCzas2Min);
    wyzeruj(labelCzas2Min);
    wyzeruj(spinBoxCzas2Sek);
    wyzeruj(labelCzas2Sek);
    wyzeruj(labelCzas3);
    wyzeruj(spinBoxCzas3Min);
    wyzeruj(labelCzas3Min);
    wyzeruj(spinBoxCzas3Sek);
    wyzeruj(labelCzas3Sek);
    wyzeruj(labelLiczbaCykli);
    wyzeruj(spinBoxLiczbaCykli);
    wyzeruj(labelStanBezpieczny);
    wyzeruj(comboBoxStanBezpieczny);
    wyzeruj(labelKontrolaCiaglosci);
    wyzeruj(checkBoxKontrolaCiaglosci);
}

// The row is stored under its index because usunStroneTrybuPracy deletes rows through that array.
// Two rows given the same index would overwrite each other's pointer, so the builders count
// upwards or use fixed numbers.
QHBoxLayout* WidgetTestyElementu::nowyWiersz(int i, QLabel* podpis, QWidget* kontrolka)
{
    horizontalLayoutTrybPracy[i] = nowyRzad({podpis, kontrolka});
    return horizontalLayoutTrybPracy[i];
}


void WidgetTestyElementu::budujStroneNumeru(quint8 typ)
{
    // A list position is not the mode number: the table holds the numbers in its own order, and
    // wypelnijStrone finds the position with pozycjaTrybu. Entries must be added in table order
    // for that to match. No signal is connected, as nothing else on this page depends on the
    // choice.
    const ListaTrybow lista = listaTrybow(typ);
    ukladStronyTrybu = new QVBoxLayout;
    comboBoxTrybPracy = new QComboBox;
    labelAktualnyTryb = new QLabel;
    for (int p = 0; p < lista.numery.size(); ++p)
        comboBoxTrybPracy->addItem(tekstWpisu(lista, p));
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    ukladStronyTrybu->addWidget(comboBoxTrybPracy);
    ukladStronyTrybu->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneNieDotyczy()
{
    // Known devices without an operating mode: nothing to write.
    ui->pushButtonWyslij_3->setEnabled(false);
    // The page has a label but no mode list. It still counts as built through ukladStronyTrybu, so
    // a language switch reaches the text, while odczytajKontrolki returns false for it and
    // kodujTrybPracy gives an empty string.
    ukladStronyTrybu = new QVBoxLayout;
    labelAktualnyTryb = new QLabel;
    ustawTekst(labelAktualnyTryb, QT_TR_NOOP("Nie dotyczy."));
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    ukladStronyTrybu->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneRav(int liczbaTrybow)
{
    // The text box is created before the list gets its first entry, because adding that entry
    // already runs the slot, which fills the box and does nothing if it is missing.
    ukladStronyTrybu = new QVBoxLayout;
    comboBoxTrybPracy = new QComboBox;
    textEditTrybPracyRav = new QTextEdit;
    labelAktualnyTryb = new QLabel;
    textEditTrybPracyRav->setReadOnly(true);
    // Connected before the first entry: adding it selects mode 1, whose
    // frequencies are then listed at once.
    if (liczbaTrybow == 20)
        connect(comboBoxTrybPracy, SIGNAL(currentIndexChanged(int)), this, SLOT(trybRav20Zmieniony(int)));
    else
        connect(comboBoxTrybPracy, SIGNAL(currentIndexChanged(int)), this, SLOT(trybRavZmieniony(int)));
    // Modes are numbered from 1 and stand in order, so mode k is at position k - 1. wypelnijStrone
    // and przetlumaczStroneTrybu both rely on this, and with a count of 0 the list simply stays
    // empty.
    for (int k = 1; k <= liczbaTrybow; ++k)
        comboBoxTrybPracy->addItem(tekstTrybuRav(k));
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    ukladStronyTrybu->addWidget(comboBoxTrybPracy);
    ukladStronyTrybu->addWidget(textEditTrybPracyRav);
    ukladStronyTrybu->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneCzujki(quint8 typ)
{
    // All four detector pages have IR, UV, interaction and sensitivity rows. Page A adds heat as a
    // list of classes, page D heat as a check box, and page C the heat check box and CO. Controls
    // a page lacks stay null, and later code uses that to tell the pages apart.
    const Strona s = strona(typ);
    const bool a = s == Strona::CzujkaA;
    const bool cieplo = s == Strona::CzujkaC || s == Strona::CzujkaD;
    const bool co = s == Strona::CzujkaC;

    ukladStronyTrybu = new QVBoxLayout;
    labelAktualnyTryb = new QLabel;
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    int w = 0;

    // The boxes are connected through clicked, which fires for the user's click but not for
    // setChecked. Filling the page therefore runs no sensor rule, and the rules can tick boxes
    // without calling themselves. sensorZmieniony takes no argument, which Qt allows for a signal
    // that carries one.
    const char* slot = a ? SLOT(sensorZmieniony()) : SLOT(sensorKlikniety(bool));
    labelSensorIR = nowyPodpis(QT_TR_NOOP("Sensor dymu IR"), 150);
    checkBoxSensorIR = new QCheckBox;
    ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSensorIR, checkBoxSensorIR));
    connect(checkBoxSensorIR, SIGNAL(clicked(bool)), this, slot);

    labelSensorUV = nowyPodpis(QT_TR_NOOP("Sensor dymu UV"), 150);
    checkBoxSensorUV = new QCheckBox;
    ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSensorUV, checkBoxSensorUV));
    connect(checkBoxSensorUV, SIGNAL(clicked(bool)), this, slot);

    if (a) {
        labelSensorCiepla = nowyPodpis(QT_TR_NOOP("Sensor ciepła"), 150);
        // Position 0 means that the heat sensor is off; the rules test for a position above 0 to
        // see whether it is on. Unlike clicked, currentIndexChanged also fires when code moves the
        // list, hence the signal blocker in wypelnijStrone.
        comboBoxKlasaCiepla = nowaLista({QT_TR_NOOP(" - "), QT_TR_NOOP("A1R"), QT_TR_NOOP("A2R"), QT_TR_NOOP("BR "), QT_TR_NOOP("A2S"), QT_TR_NOOP("BS ")},
                                        szerokoscListy);
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSensorCiepla, comboBoxKlasaCiepla));
        // After the entries, so that adding them runs nothing.
        connect(comboBoxKlasaCiepla, SIGNAL(currentIndexChanged(int)), this, SLOT(sensorZmieniony()));
    }
    if (cieplo) {
        labelSensorCiepla = nowyPodpis(QT_TR_NOOP("Sensor ciepła"), 150);
        checkBoxSensorCiepla = new QCheckBox;
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSensorCiepla, checkBoxSensorCiepla));
        connect(checkBoxSensorCiepla, SIGNAL(clicked(bool)), this, slot);
    }
    if (co) {
        labelSensorCO = nowyPodpis(QT_TR_NOOP("Sensor CO"), 150);
        checkBoxSensorCO = new QCheckBox;
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSensorCO, checkBoxSensorCO));
        connect(checkBoxSensorCO, SIGNAL(clicked(bool)), this, slot);
    }

    labelInterakcja = nowyPodpis(QT_TR_NOOP("Interakcja sensorów"), 150);
    // The position in the list is itself the interaction value, so page A offers 0 to 3 and the
    // others 0 to 2. Entries cannot be reordered without changing the decoder and encoder to
    // match.
    comboBoxInterakcja = a ? nowaLista({QT_TR_NOOP(" - "), QT_TR_NOOP(" 1 "), QT_TR_NOOP(" 2 "), QT_TR_NOOP(" 3 ")},
                                       szerokoscListy)
                           : nowaLista({QT_TR_NOOP(" - "), QT_TR_NOOP(" 1 "), QT_TR_NOOP(" 2 ")}, szerokoscListy);
    ukladStronyTrybu->addLayout(nowyWiersz(w++, labelInterakcja, comboBoxInterakcja));

    labelCzulosc = nowyPodpis(QT_TR_NOOP("Czułość sensorów"), 150);
    // Position 2 exists only outside page A, and -20% stands at position 1 there but at position 2
    // here for the other pages. The meaning of a sensitivity position thus depends on the page
    // kind.
    comboBoxCzulosc = a ? nowaLista({QT_TR_NOOP("Normal"), QT_TR_NOOP(" -20% ")}, szerokoscListy)
                        : nowaLista({QT_TR_NOOP("Normal"), QT_TR_NOOP(" +20% "), QT_TR_NOOP(" -20% "),
                                     QT_TR_NOOP(" -40% ")},
                                    szerokoscListy);
    ukladStronyTrybu->addLayout(nowyWiersz(w++, labelCzulosc, comboBoxCzulosc));
    wyrownajKolumne({{labelSensorIR}, {labelSensorUV}, {labelSensorCiepla}, {labelSensorCO}, {labelInterakcja},
                     {labelCzulosc}});

    zamknijStrone(ukladStronyTrybu);
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneSygnalizatora(quint8 typ)
{
    // The 80 page has a pattern list of three, battery and external supply boxes. The 81 page has
    // sixteen sequences and a volume list besides both boxes, and the 83 page is the same without
    // the battery box. The row counter only advances for rows that are made.
    const Strona s = strona(typ);
    ukladStronyTrybu = new QVBoxLayout;
    labelAktualnyTryb = new QLabel;
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    int w = 0;

    if (s == Strona::Sygnalizator80) {
        labelSekwencja = nowyPodpis(QT_TR_NOOP("Wzór:"), 160);
        comboBoxSekwencja = nowaLista({QT_TR_NOOP(" 1 "), QT_TR_NOOP(" 2 "), QT_TR_NOOP(" 3 ")}, szerokoscListy);
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSekwencja, comboBoxSekwencja));
    } else {
        // Sequences are shown from 1 but positions count from 0, so sequence 16 is position 15. A
        // decoded position of 16, one past the end, gets an entry of its own when the page is
        // filled.
        static const char* const sekwencje[16] = {
            QT_TR_NOOP(" 1 "), QT_TR_NOOP(" 2 "), QT_TR_NOOP(" 3 "), QT_TR_NOOP(" 4 "),
            QT_TR_NOOP(" 5 "), QT_TR_NOOP(" 6 "), QT_TR_NOOP(" 7 "), QT_TR_NOOP(" 8 "),
            QT_TR_NOOP(" 9 "), QT_TR_NOOP("10 "), QT_TR_NOOP("11 "), QT_TR_NOOP("12 "),
            QT_TR_NOOP("13 "), QT_TR_NOOP("14 "), QT_TR_NOOP("15 "), QT_TR_NOOP("16 "),
        };
        labelSekwencja = nowyPodpis(QT_TR_NOOP("Sekwencja:"), 160);
        comboBoxSekwencja = new QComboBox;
        for (const char* t : sekwencje)
            dodajWpis(comboBoxSekwencja, t);
        poszerzListe(comboBoxSekwencja, szerokoscListy);
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelSekwencja, comboBoxSekwencja));
        labelGlosnosc = nowyPodpis(QT_TR_NOOP("Głośność:"), 160);
        comboBoxGlosnosc = nowaLista({QT_TR_NOOP(" 1 "), QT_TR_NOOP(" 2 "), QT_TR_NOOP(" 3 ")}, szerokoscListy);
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelGlosnosc, comboBoxGlosnosc));
    }
    if (s != Strona::Sygnalizator83) {
        labelZasilanieBateryjne = nowyPodpis(QT_TR_NOOP("Kontrola zasilania bateryjnego:"), 160);
        checkBoxZasilanieBateryjne = new QCheckBox;
        ukladStronyTrybu->addLayout(nowyWiersz(w++, labelZasilanieBateryjne, checkBoxZasilanieBateryjne));
    }
    labelZasilanieZewnetrzne = nowyPodpis(QT_TR_NOOP("Kontrola zasilania zewnętrznego:"), 160);
    checkBoxZasilanieZewnetrzne = new QCheckBox;
    if (s == Strona::Sygnalizator83) {
        // These sounders always check their external supply.
        checkBoxZasilanieZewnetrzne->setChecked(true);
        // Disabling stops the user, not the program: wypelnijStrone still sets this box from the
        // decoded byte.
        checkBoxZasilanieZewnetrzne->setEnabled(false);
    }
    ukladStronyTrybu->addLayout(nowyWiersz(w++, labelZasilanieZewnetrzne, checkBoxZasilanieZewnetrzne));
    wyrownajKolumne({{labelSekwencja}, {labelGlosnosc}, {labelZasilanieBateryjne}, {labelZasilanieZewnetrzne}});

    zamknijStrone(ukladStronyTrybu);
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneModulu64()
{
    // Rows have fixed numbers on this page: 0 for line control, 1 and 2 for the output-control
    // lists, 3 and 4 for the NO/NC pairs and 5 for the relay. The two headings stand directly in
    // the page layout and are deleted by name.
    ukladStronyTrybu = new QVBoxLayout;
    labelAktualnyTryb = new QLabel;
    ukladStronyTrybu->addWidget(labelAktualnyTryb);

    labelKontrolaLinii = nowyPodpis(QT_TR_NOOP("Kontrola ciągłości linii:"), 150);
    checkBoxKontrolaLinii = new QCheckBox;
    ukladStronyTrybu->addLayout(nowyWiersz(0, labelKontrolaLinii, checkBoxKontrolaLinii));

    labelKontrolaWyjscia = nowyPodpis(QT_TR_NOOP("Kontrola wyjścia:"), 200);
    ukladStronyTrybu->addWidget(labelKontrolaWyjscia);

    labelKontrolaWe1 = nowyPodpis(QT_TR_NOOP("Wejście 1"), 143);
    comboBoxKontrolaWe1 = nowaLista({QT_TR_NOOP("NIE"), QT_TR_NOOP("TAK-40s"), QT_TR_NOOP("TAK-70s"), QT_TR_NOOP("TAK-130s")}, szerokoscListy);
    ukladStronyTrybu->addLayout(nowyWiersz(1, labelKontrolaWe1, comboBoxKontrolaWe1));
    // The indent of 7 plus a caption of 143 makes the 150 used by the unindented rows, so the
    // controls start at the same place. The margin is set after nowyWiersz, because nowyRzad
    // resets it to 0.
    horizontalLayoutTrybPracy[1]->setContentsMargins(7, 0, 0, 0);

    labelKontrolaWe2 = nowyPodpis(QT_TR_NOOP("Wejście 2"), 143);
    comboBoxKontrolaWe2 = nowaLista({QT_TR_NOOP("NIE"), QT_TR_NOOP("TAK")}, szerokoscListy);
    ukladStronyTrybu->addLayout(nowyWiersz(2, labelKontrolaWe2, comboBoxKontrolaWe2));
    horizontalLayoutTrybPracy[2]->setContentsMargins(7, 0, 0, 0);

    labelSposobDzialania = new QLabel;
    ustawTekst(labelSposobDzialania, QT_TR_NOOP("Sposób działania:"));
    ukladStronyTrybu->addWidget(labelSposobDzialania);

    QRadioButton** no[2] = {&radioButtonwe1_NO, &radioButtonwe2_NO};
    QRadioButton** nc[2] = {&radioButtonwe1_NC, &radioButtonwe2_NC};
    const char* slotyNO[2] = {SLOT(przyciskWe1NOKlikniety(bool)), SLOT(przyciskWe2NOKlikniety(bool))};
    const char* slotyNC[2] = {SLOT(przyciskWe1NCKlikniety(bool)), SLOT(przyciskWe2NCKlikniety(bool))};
    // All four buttons end up with frameTrybPracy as parent, and Qt treats auto-exclusive radio
    // buttons under one parent as a single group. Left exclusive, choosing a button for input 2
    // would untick the choice for input 1.
    for (int i = 0; i < 2; ++i) {
        labelWejscie[i] = nowyPodpis(i == 0 ? QT_TR_NOOP("Wejście 1") : QT_TR_NOOP("Wejście 2"), 143);
        *no[i] = new QRadioButton(QStringLiteral("NO"));
        *nc[i] = new QRadioButton(QStringLiteral("NC"));
        // Not exclusive: the slots untick the other button of the pair, and
        // a pair may end with neither ticked (which counts as NO).
        (*no[i])->setAutoExclusive(false);
        (*nc[i])->setAutoExclusive(false);
        (*no[i])->setChecked(true);
        horizontalLayoutTrybPracy[3 + i] = nowyRzad({labelWejscie[i], *no[i], *nc[i]});
        horizontalLayoutTrybPracy[3 + i]->setContentsMargins(7, 0, 0, 0);
        ukladStronyTrybu->addLayout(horizontalLayoutTrybPracy[3 + i]);
        connect(*no[i], SIGNAL(clicked(bool)), this, slotyNO[i]);
        connect(*nc[i], SIGNAL(clicked(bool)), this, slotyNC[i]);
    }

    labelPrzekaznik = nowyPodpis(QT_TR_NOOP("Zadziałanie przekaźnika:"), 150);
    comboBoxPrzekaznik = nowaLista({QT_TR_NOOP("Tp, 0s."), QT_TR_NOOP("Tp,30s."), QT_TR_NOOP("Tp,60s."), QT_TR_NOOP("Tp,90s.")}, szerokoscListy);
    ukladStronyTrybu->addLayout(nowyWiersz(5, labelPrzekaznik, comboBoxPrzekaznik));
    wyrownajKolumne({{labelKontrolaLinii}, {labelKontrolaWe1}, {labelKontrolaWe2}, {labelWejscie[0]},
                     {labelWejscie[1]}, {labelPrzekaznik}});
    // This heading has no control beside it. As a column of its own it can widen without pushing
    // the controls of the other rows to the right.
    wyrownajKolumne({{labelKontrolaWyjscia}});

    zamknijStrone(ukladStronyTrybu);
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

QRadioButton* WidgetTestyElementu::przyciskNO(int wejscie) const
{
    // Inputs count from 0 while the members count from 1, so input 0 gives radioButtonwe1_NO. The
    // result is also null for an input the present page lacks: the 64 page creates only the first
    // two pairs.
    QRadioButton* const p[8] = {radioButtonwe1_NO, radioButtonwe2_NO, radioButtonwe3_NO, radioButtonwe4_NO,
                                radioButtonwe5_NO, radioButtonwe6_NO, radioButtonwe7_NO, radioButtonwe8_NO};
    return wejscie >= 0 && wejscie < 8 ? p[wejscie] : nullptr;
}

QRadioButton* WidgetTestyElementu::przyciskNC(int wejscie) const
{
    QRadioButton* const p[8] = {radioButtonwe1_NC, radioButtonwe2_NC, radioButtonwe3_NC, radioButtonwe4_NC,
                                radioButtonwe5_NC, radioButtonwe6_NC, radioButtonwe7_NC, radioButtonwe8_NC};
    return wejscie >= 0 && wejscie < 8 ? p[wejscie] : nullptr;
}

void WidgetTestyElementu::budujStroneModulu66()
{
    static const char* const podpisy[8] = {
        QT_TR_NOOP("Wejście 1"), QT_TR_NOOP("Wejście 2"), QT_TR_NOOP("Wejście 3"), QT_TR_NOOP("Wejście 4"),
        QT_TR_NOOP("Wejście 5"), QT_TR_NOOP("Wejście 6"), QT_TR_NOOP("Wejście 7"), QT_TR_NOOP("Wejście 8"),
    };
    // Addresses of the members are collected so that the loop can assign to them. The order has to
    // be that of the inputs, because bit i of the mode byte is later matched to pair i.
    QRadioButton** no[8] = {&radioButtonwe1_NO, &radioButtonwe2_NO, &radioButtonwe3_NO, &radioButtonwe4_NO,
                            &radioButtonwe5_NO, &radioButtonwe6_NO, &radioButtonwe7_NO, &radioButtonwe8_NO};
    QRadioButton** nc[8] = {&radioButtonwe1_NC, &radioButtonwe2_NC, &radioButtonwe3_NC, &radioButtonwe4_NC,
                            &radioButtonwe5_NC, &radioButtonwe6_NC, &radioButtonwe7_NC, &radioButtonwe8_NC};
    ukladStronyTrybu = new QVBoxLayout;
    labelAktualnyTryb = new QLabel;
    ukladStronyTrybu->addWidget(labelAktualnyTryb);
    for (int i = 0; i < 8; ++i) {
        // Each pair in a frame of its own: Qt's exclusive radio buttons then
        // keep exactly one of the two ticked.
        frameWejscie[i] = new QFrame;
        labelWejscie[i] = nowyPodpis(podpisy[i], 143);
        *no[i] = new QRadioButton(QStringLiteral("NO"));
        *nc[i] = new QRadioButton(QStringLiteral("NC"));
        (*no[i])->setChecked(true);
        horizontalLayoutTrybPracy[i] = nowyRzad({labelWejscie[i], *no[i], *nc[i]});
        // Installing the row makes the frame the parent of both buttons, which is what confines
        // Qt's exclusive choice to this pair. Putting the row straight into the page layout would
        // join all sixteen buttons into one group.
        frameWejscie[i]->setLayout(horizontalLayoutTrybPracy[i]);
        ukladStronyTrybu->addWidget(frameWejscie[i]);
    }
    wyrownajKolumne({{labelWejscie[0]}, {labelWejscie[1]}, {labelWejscie[2]}, {labelWejscie[3]},
                     {labelWejscie[4]}, {labelWejscie[5]}, {labelWejscie[6]}, {labelWejscie[7]}});
    zamknijStrone(ukladStronyTrybu);
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

void WidgetTestyElementu::budujStroneKanalow(quint8 typ)
{
    // The table gives the number of inputs, high-voltage inputs and outputs of the type. A kind
    // with a count of 0 gets no page, tab or layout, and those null members steer the rest of the
    // method.
    const UzycieKanalow u = uzycieKanalow(typ);
    ukladStronyTrybu = new QVBoxLayout;

    if (u.wejscia)
        stronaWejscia = new QWidget;
    if (u.wejsciaHV)
        stronaWejsciaHV = new QWidget;
    if (u.wyjscia)
        stronaWyjscia = new QWidget;
    tabWidgetTrybPracy = new QTabWidget;
    connect(tabWidgetTrybPracy->tabBar(), SIGNAL(tabBarClicked(int)), this, SLOT(zakladkaKanalowKliknieta(int)));
    // The two modules with every kind of channel list their HV inputs first.
    const bool hvNajpierw = typ == 78 || typ == 112;
    // The high-voltage tab is tested for twice with opposite conditions, so it is added once,
    // either before or after the ordinary inputs. The output tab comes last in both arrangements.
    if (stronaWejsciaHV && hvNajpierw)
        dodajZakladke(tabWidgetTrybPracy, stronaWejsciaHV, QT_TR_NOOP("Wejścia HV"));
    if (stronaWejscia)
        dodajZakladke(tabWidgetTrybPracy, stronaWejscia, QT_TR_NOOP("Wejścia"));
    if (stronaWejsciaHV && !hvNajpierw)
        dodajZakladke(tabWidgetTrybPracy, stronaWejsciaHV, QT_TR_NOOP("Wejścia HV"));
    if (stronaWyjscia)
        dodajZakladke(tabWidgetTrybPracy, stronaWyjscia, QT_TR_NOOP("Wyjścia"));

    if (u.wejscia) {
        verticalLayoutWejscia = new QVBoxLayout;
        tabWidgetWejscia = new QTabWidget;
        tabWidgetWejscia->setTabPosition(QTabWidget::East);
        // Tabs show the channel number from 1, while arrays, slot names and byte offsets count
        // from 0. Tab 1 is therefore channel 0 and its bytes start the first record.
        for (int k = 1; k <= u.wejscia; ++k) {
            stronaKanaluWej[k - 1] = new QWidget;
            tabWidgetWejscia->addTab(stronaKanaluWej[k - 1], QString::number(k));
            budujWejscie(stronaKanaluWej[k - 1], k - 1);
        }
    }
    if (u.wejsciaHV) {
        verticalLayoutWejsciaHV = new QVBoxLayout;
        tabWidgetWejsciaHV = new QTabWidget;
        tabWidgetWejsciaHV->setTabPosition(QTabWidget::East);
        for (int k = 1; k <= u.wejsciaHV; ++k) {
            stronaKanaluWejHV[k - 1] = new QWidget;
            tabWidgetWejsciaHV->addTab(stronaKanaluWejHV[k - 1], QString::number(k));
            budujWejscieHV(stronaKanaluWejHV[k - 1], k - 1);
        }
    }
    if (u.wyjscia) {
        verticalLayoutWyjscia = new QVBoxLayout;
        tabWidgetWyjscia = new QTabWidget;
        tabWidgetWyjscia->setTabPosition(QTabWidget::East);
        for (int k = 1; k <= u.wyjscia; ++k) {
            stronaKanaluWyj[k - 1] = new QWidget;
            tabWidgetWyjscia->addTab(stronaKanaluWyj[k - 1], QString::number(k));
            budujWyjscie(stronaKanaluWyj[k - 1], k - 1);
        }
    }

    // Every editor starts inactive with only its mode list shown. A list
    // already on its first entry reports no change, so no handler runs here.
    for (int c = 0; c < u.wejscia; ++c) {
        comboBoxTrybPracyWej[c]->setCurrentIndex(0);
        // The builders leave the NO/NC row visible, and since no handler runs for an unchanged
        // list, the row has to be hidden explicitly to suit the inactive state.
        pokazWierszSposobu(c, false, false);
    }
    for (int c = 0; c < u.wejsciaHV; ++c) {
        comboBoxTrybPracyWejHV[c]->setCurrentIndex(0);
        pokazWierszSposobu(c, true, false);
    }
    for (int c = 0; c < u.wyjscia; ++c) {
        for (QHBoxLayout* w : {wierszCzas1Wyj[c], wierszCzas2Wyj[c], wierszCzas3Wyj[c], wierszCykleWyj[c],
                               wierszStanWyj[c], wierszKontrolaWyj[c]})
            pokazRzad(w, false);
    }

    // The three kinds are finished the same way, so their layout, tab widget and page are grouped.
    // A null layout marks a kind the element lacks, and its other two pointers are then null as
    // well.
    const struct {
        QVBoxLayout* uklad;
        QTabWidget* zakladki;
        QWidget* strona;
    } rodzaje[] = {{verticalLayoutWejscia, tabWidgetWejscia, stronaWejscia},
                   {verticalLayoutWejsciaHV, tabWidgetWejsciaHV, stronaWejsciaHV},
                   {verticalLayoutWyjscia, tabWidgetWyjscia, stronaWyjscia}};
    for (const auto& r : rodzaje) {
        if (!r.uklad)
            continue;
        r.uklad->setContentsMargins(0, 0, 0, 0);
        r.uklad->addWidget(r.zakladki);
        r.strona->setLayout(r.uklad);
    }
    ukladStronyTrybu->setContentsMargins(0, 0, 0, 0);
    ukladStronyTrybu->addWidget(tabWidgetTrybPracy);
    // Installing the outer layout gives the whole tree to the frame. From here the language switch
    // can find the labels, lists and tab widgets with findChildren.
    ui->frameTrybPracy->setLayout(ukladStronyTrybu);
}

// ---------------------------------------------------------------------------
// Channel editors

void WidgetTestyElementu::budujWejscie(QWidget* strona, int kanal)
{
    budujEdytorWejscia(strona, kanal, false);
}

void WidgetTestyElementu::budujWejscieHV(QWidget* strona, int kanal)
{
    budujEdytorWejscia(strona, kanal, true);
}

// The input and the high-voltage input editors differ only in their members,
// their handlers and the "Alarmowe" entry the HV list lacks.
void WidgetTestyElementu::budujEdytorWejscia(QWidget* strona, int kanal, bool hv)
{
    // The two kinds have different channel limits, so the check depends on hv. It must come before
    // the references below, which index the arrays directly.
    if (!strona || kanal < 0 || kanal >= (hv ? liczbaKanalowHV : liczbaKanalow))
        return;
    const int c = kanal;
    // These are references to the member pointers, not copies. Assigning a new widget through them
    // sets the member for the chosen kind, and a missing ampersand would leave the member null
    // while the widget still appeared.
    QVBoxLayout*& uklad = hv ? ukladWejHV[c] : ukladWej[c];
    QHBoxLayout*& wierszAktualny = hv ? wierszAktualnyWejHV[c] : wierszAktualnyWej[c];
    QHBoxLayout*& wierszTryb = hv ? wierszTrybWejHV[c] : wierszTrybWej[c];
    QHBoxLayout*& wierszSposob = hv ? wierszSposobWejHV[c] : wierszSposobWej[c];
    QLabel*& aktualny = hv ? labelAktualnyTrybWejHV[c] : labelAktualnyTrybWej[c];
    QLabel*& podpisTrybu = hv ? labelTrybPracyWejHV[c] : labelTrybPracyWej[c];
    QComboBox*& lista = hv ? comboBoxTrybPracyWejHV[c] : comboBoxTrybPracyWej[c];
    QLabel*& podpisSposobu = hv ? labelSposobDzialaniaWejHV[c] : labelSposobDzialaniaWej[c];
    QRadioButton*& no = hv ? radioButtonNOWejHV[c] : radioButtonNOWej[c];
    QRadioButton*& nc = hv ? radioButtonNCWejHV[c] : radioButtonNCWej[c];

    uklad = new QVBoxLayout;
    aktualny = new QLabel;
    wierszAktualny = nowyRzad({aktualny});
    podpisTrybu = nowyPodpis(QT_TR_NOOP("Tryb pracy:"), 100);
    // The positions are what the decoder selects and the encoder reads back: 0 inactive, 1
    // control, 2 alarm. The alarm entry stands last so that the high-voltage list can do without
    // it and the other positions still agree.
    lista = hv ? nowaLista({QT_TR_NOOP("Nieaktywne"), QT_TR_NOOP("Kontrolne")}, 150)
               : nowaLista({QT_TR_NOOP("Nieaktywne"), QT_TR_NOOP("Kontrolne"), QT_TR_NOOP("Alarmowe")}, 150);
    wierszTryb = nowyRzad({podpisTrybu, lista});
    podpisSposobu = nowyPodpis(QT_TR_NOOP("Sposób działania:"), 150);
    no = new QRadioButton(QStringLiteral("NO"));
    nc = new QRadioButton(QStringLiteral("NC"));
    no->setChecked(true);
    wierszSposob = nowyRzad({podpisSposobu, no, nc});
    // The two captions have different drawn widths, 100 and 150, and unlike controls beside them,
    // so each forms a column by itself.
    wyrownajKolumne({{podpisTrybu}});
    wyrownajKolumne({{podpisSposobu}});

    for (QHBoxLayout* w : {wierszAktualny, wierszTryb, wierszSposob})
        uklad->addLayout(w);
    zamknijStrone(uklad);
    // Connected only after the list has been filled, so the automatic selection of the first entry
    // does not reach the handler while the editor is incomplete. The channel is part of the slot
    // name because the signal carries only the index.
    connect(lista, SIGNAL(currentIndexChanged(int)), this,
            slotKanalu(hv ? "trybWejsciaHVZmieniony" : "trybWejsciaZmieniony", c, "(int)").constData());
    strona->setLayout(uklad);
}

void WidgetTestyElementu::budujWyjscie(QWidget* strona, int kanal)
{
    if (!strona || kanal < 0 || kanal >= liczbaKanalow)
        return;
    const int c = kanal;
    ukladWyj[c] = new QVBoxLayout;
    labelAktualnyTrybWyj[c] = new QLabel;
    wierszAktualnyWyj[c] = nowyRzad({labelAktualnyTrybWyj[c]});

    labelTrybWysterowania[c] = nowyPodpis(QT_TR_NOOP("Tryb wysterowania:"), 140);
    // Position 0 is the inactive output; positions 1 to 4 are the two-bit mode from the output's
    // byte plus one. dekodujWyjscie and pokazCzasyWyjscia both depend on this order.
    comboBoxTrybPracyWyj[c] = nowaLista(
        {QT_TR_NOOP("Wyjście nieaktywne"), QT_TR_NOOP("Ciągły"), QT_TR_NOOP("Czasowy"), QT_TR_NOOP("Impulsowy"), QT_TR_NOOP("Impulsowy-skończony")}, 130);
    wierszTrybWyj[c] = nowyRzad({labelTrybWysterowania[c], comboBoxTrybPracyWyj[c]});

    labelCzas1[c] = nowyPodpis(QT_TR_NOOP("Czas opóźnienia włączenia:"), 140);
    labelCzas2[c] = nowyPodpis(QT_TR_NOOP("Czas wysterowania:"), 140);
    labelCzas3[c] = nowyPodpis(QT_TR_NOOP("Czas przerwy:"), 140);
    // Each table entry is a whole member array, so the first index picks the time field and the
    // second the channel: minuty[1][c] is spinBoxCzas2Min[c]. This lets one loop build the three
    // rows.
    QLabel** podpisy[3] = {labelCzas1, labelCzas2, labelCzas3};
    QSpinBox** minuty[3] = {spinBoxCzas1Min, spinBoxCzas2Min, spinBoxCzas3Min};
    QSpinBox** sekundy[3] = {spinBoxCzas1Sek, spinBoxCzas2Sek, spinBoxCzas3Sek};
    QLabel** jednostkiMin[3] = {labelCzas1Min, labelCzas2Min, labelCzas3Min};
    QLabel** jednostkiSek[3] = {labelCzas1Sek, labelCzas2Sek, labelCzas3Sek};
    QHBoxLayout** wiersze[3] = {wierszCzas1Wyj, wierszCzas2Wyj, wierszCzas3Wyj};
    for (int f = 0; f < 3; ++f) {
        minuty[f][c] = nowePole(20, 1);
        jednostkiMin[f][c] = new QLabel;
        ustawTekst(jednostkiMin[f][c], QT_TR_NOOP("Min."));
        // Two-second steps up to 58 are the grid for times below 2 minutes. The minutes handler
        // switches the box to tens of seconds from there on.
        sekundy[f][c] = nowePole(58, 2);
        jednostkiSek[f][c] = new QLabel;
        ustawTekst(jednostkiSek[f][c], QT_TR_NOOP("Sek."));
        wiersze[f][c] =
            nowyRzad({podpisy[f][c], minuty[f][c], jednostkiMin[f][c], sekundy[f][c], jednostkiSek[f][c]});
    }

    labelLiczbaCykli[c] = nowyPodpis(QT_TR_NOOP("Liczba cykli:"), 140);
    spinBoxLiczbaCykli[c] = nowePole(255, 1);
    wierszCykleWyj[c] = nowyRzad({labelLiczbaCykli[c], spinBoxLiczbaCykli[c]});

    labelStanBezpieczny[c] = nowyPodpis(QT_TR_NOOP("Stan bezpieczny przekaźnika:"), 140);
    comboBoxStanBezpieczny[c] = nowaLista({QT_TR_NOOP("Bez zmiany"), QT_TR_NOOP("Niewysterowany"), QT_TR_NOOP("Wysterowany")}, 120);
    wierszStanWyj[c] = nowyRzad({labelStanBezpieczny[c], comboBoxStanBezpieczny[c]});

    labelKontrolaCiaglosci[c] = nowyPodpis(QT_TR_NOOP("Kontrola ciagłości:"), 140);
    checkBoxKontrolaCiaglosci[c] = new QCheckBox;
    wierszKontrolaWyj[c] = nowyRzad({labelKontrolaCiaglosci[c], checkBoxKontrolaCiaglosci[c]});
    // The second time caption changes with the mode, and its longer wording is given here so that
    // the column has room before that mode is chosen.
    wyrownajKolumne({{labelTrybWysterowania[c]}, {labelCzas1[c]}, {labelCzas2[c], QT_TR_NOOP("Czas opóźnienia wyłączenia:")},
                     {labelCzas3[c]}, {labelLiczbaCykli[c]}, {labelStanBezpieczny[c]}, {labelKontrolaCiaglosci[c]}});

    for (QHBoxLayout* w : {wierszAktualnyWyj[c], wierszTrybWyj[c], wierszCzas1Wyj[c], wierszCzas2Wyj[c],
                           wierszCzas3Wyj[c], wierszCykleWyj[c], wierszStanWyj[c], wierszKontrolaWyj[c]})
        ukladWyj[c]->addLayout(w);
    zamknijStrone(ukladWyj[c]);

    connect(comboBoxTrybPracyWyj[c], SIGNAL(currentIndexChanged(int)), this,
            slotKanalu("trybWyjsciaZmieniony", c, "(int)").constData());
    for (int f = 0; f < 3; ++f) {
        // For the second field of channel 5 the connected slot is czas2MinZmieniony5(int). Only
        // the minutes are connected, since they decide the range of the seconds and the seconds
        // influence no other control.
        const QByteArray nazwa = "czas" + QByteArray::number(f + 1) + "MinZmieniony";
        connect(minuty[f][c], SIGNAL(valueChanged(int)), this, slotKanalu(nazwa.constData(), c, "(int)").constData());
    }
    strona->setLayout(ukladWyj[c]);
}

// The channel counts from 0 but the field from 1, as in the names of the members, so loops over 0
// to 2 pass f + 1. A channel whose editor was not built gives null.
QSpinBox* WidgetTestyElementu::poleMinut(int kanal, int pole) const
{
    if (kanal < 0 || kanal >= liczbaKanalow)
        return nullptr;
    switch (pole) {
    case 1: return spinBoxCzas1Min[kanal];
    case 2: return spinBoxCzas2Min[kanal];
    case 3: return spinBoxCzas3Min[kanal];
    default: return nullptr;
    }
}

QSpinBox* WidgetTestyElementu::poleSekund(int kanal, int pole) const
{
    if (kanal < 0 || kanal >= liczbaKanalow)
        return nullptr;
    switch (pole) {
    case 1: return spinBoxCzas1Sek[kanal];
    case 2: return spinBoxCzas2Sek[kanal];
    case 3: return spinBoxCzas3Sek[kanal];
    default: return nullptr;
    }
}

void WidgetTestyElementu::pokazCzasyWyjscia(int kanal, int tryb)
{
    if (kanal < 0 || kanal >= liczbaKanalow || !comboBoxTrybPracyWyj[kanal])
        return;
    const int c = kanal;
    // Every change of mode starts the output from nothing, so that a field
    // the new mode does not use is written as 0.
    for (int f = 1; f <= 3; ++f) {
        // Minutes go first: if they drop from 2 or more to 0, their handler gives the seconds box
        // back its fine range and step. The seconds are then cleared within the range that
        // applies.
        poleMinut(c, f)->setValue(0);
        poleSekund(c, f)->setValue(0);
    }
    spinBoxLiczbaCykli[c]->setValue(0);
    comboBoxStanBezpieczny[c]->setCurrentIndex(0);
    checkBoxKontrolaCiaglosci[c]->setChecked(false);
    // The fields are cleared before this test, so a list without a selection also empties them.
    // The rows then stay as they were, because there is no mode to choose them by.
    if (tryb < 0 || tryb > 4)
        return;

    // Which rows a mode uses comes from the shared table, also consulted by dekodujWyjscie, so the
    // display after a user's choice and after a read agree. Hidden controls keep existing with
    // their cleared values and are still read by the encoder.
    const PolaWyjscia p = polaWyjscia(tryb);
    pokazRzad(wierszCzas1Wyj[c], p.czas1);
    pokazRzad(wierszCzas2Wyj[c], p.czas2);
    pokazRzad(wierszCzas3Wyj[c], p.czas3);
    pokazRzad(wierszCykleWyj[c], p.cykle);
    pokazRzad(wierszStanWyj[c], p.stanBezpieczny);
    pokazRzad(wierszKontrolaWyj[c], p.kontrola);
    if (tryb == 1)
        ustawTekst(labelCzas2[c], QT_TR_NOOP("Czas opóźnienia wyłączenia:"));
    else if (tryb >= 2)
        ustawTekst(labelCzas2[c], QT_TR_NOOP("Czas wysterowania:"));
}

// Runs from the minutes boxes and fits the matching seconds box to the resolution of the new time.
// Values already entered are kept as far as the new grid allows.
void WidgetTestyElementu::ustawZakresCzasu(int kanal, int pole, int minuty)
{
    QSpinBox* s = poleSekund(kanal, pole);
    if (!s)
        return;
    // From 2 min on the element keeps tens of seconds only (see kodCzasu).
    if (minuty >= 2) {
        // The value is rounded to the nearest ten and held at 50, the last ten within a minute. So
        // 34 becomes 30, 36 becomes 40, and 58, which would round to 60, becomes 50.
        s->setValue(qMin((s->value() + 5) / 10 * 10, 50));
        s->setSingleStep(10);
        s->setRange(0, 50);
    } else {
        s->setSingleStep(2);
        s->setRange(0, 58);
    }
}

void WidgetTestyElementu::pokazWierszSposobu(int kanal, bool hv, bool widoczny)
{
    // The array starts out null, and a channel out of range or an editor not built leaves it so.
    // The loop below then finds nothing to change, which spares the callers a check of their own.
    QWidget* w[3] = {};
    if (hv && kanal >= 0 && kanal < liczbaKanalowHV) {
        w[0] = labelSposobDzialaniaWejHV[kanal];
        w[1] = radioButtonNOWejHV[kanal];
        w[2] = radioButtonNCWejHV[kanal];
    } else if (!hv && kanal >= 0 && kanal < liczbaKanalow) {
        w[0] = labelSposobDzialaniaWej[kanal];
        w[1] = radioButtonNOWej[kanal];
        w[2] = radioButtonNCWej[kanal];
    }
    for (QWidget* x : w) {
        if (x)
            x->setVisible(widoczny);
    }
}

void WidgetTestyElementu::zmianaTrybuWejscia(int kanal, int index, bool hv)
{
    QRadioButton* no = hv ? (kanal < liczbaKanalowHV ? radioButtonNOWejHV[kanal] : nullptr) : radioButtonNOWej[kanal];
    if (!no)
        return;
    // A new mode starts from NO. Ticking it unticks NC through Qt's exclusive choice, as the two
    // buttons share the channel page as parent. Code that wants NC must therefore set it after the
    // list, as dekodujEdytorWejscia does.
    no->setChecked(true);
    pokazWierszSposobu(kanal, hv, index != 0);
}

// ---------------------------------------------------------------------------
// Filling from the element's bytes

void WidgetTestyElementu::wypelnijStrone(quint8 typ, const quint8* tryb)
{
    // The builder for the same type must have run before, because the branches use that page's
    // controls with few null tests. Each branch moves the controls to the decoded values; the
    // caller then records the outcome.
    const Strona s = strona(typ);
    const quint8 b = tryb[0];
    if (labelAktualnyTryb && jednobajtowy(typ))
        pokazBajt(labelAktualnyTryb, tryb, 0);

    switch (s) {
    case Strona::NumerTrybu: {
        // A mode the list has no entry for is shown as its own entry, with
        // its number; 0 selects no mode.
        int p = pozycjaTrybu(listaTrybow(typ), b);
        // A number missing from the table gets the next free position. With four entries and an
        // unknown mode 25, the text "25" is added at position 4 and selected. For byte 0 the
        // position stays negative, and the list shows no choice.
        if (p < 0 && b != 0)
            p = dodajWpisWlasny(comboBoxTrybPracy, QString::number(b));
        comboBoxTrybPracy->setCurrentIndex(p);
        break;
    }
    case Strona::Rav: {
        // A mode beyond the list is an entry of its own, without frequencies.
        int p = b >= 1 && b <= comboBoxTrybPracy->count() ? b - 1 : -1;
        if (p < 0 && b != 0)
            p = dodajWpisWlasny(comboBoxTrybPracy, QString::number(b));
        // Byte 3 selects position 2, and the change of index lists that mode's frequencies through
        // the connected slot. For mode 1 the position is already 0 and nothing fires, but the
        // frequencies were listed when the first entry was added.
        comboBoxTrybPracy->setCurrentIndex(p);
        break;
    }
    case Strona::CzujkaA:
    case Strona::CzujkaB:
    case Strona::CzujkaC:
    case Strona::CzujkaD: {
        const Czujka c = dekodujCzujke(s, b);
        checkBoxSensorIR->setChecked(c.ir);
        checkBoxSensorUV->setChecked(c.uv);
        if (checkBoxSensorCiepla)
            checkBoxSensorCiepla->setChecked(c.ciepla);
        if (checkBoxSensorCO)
            checkBoxSensorCO->setChecked(c.co);
        // A value equal to the number of entries lies just past the list. On a page offering 0 to
        // 2, a read value of 3 gets the entry " 3 " and becomes selectable. The entry has to be
        // added before the selection below.
        if (c.interakcja == comboBoxInterakcja->count())
            dodajWpisWlasny(comboBoxInterakcja, QStringLiteral(" %1 ").arg(c.interakcja));
        comboBoxInterakcja->setCurrentIndex(c.interakcja);
        if (comboBoxKlasaCiepla) {
            // The added entry shows the raw class field, bits 2 to 4 of the byte, since there is
            // no class name for it. For a byte of 0x18 these bits give 6 and the text would be
            // "(6)".
            if (c.klasaCiepla == comboBoxKlasaCiepla->count())
                dodajWpisWlasny(comboBoxKlasaCiepla, QStringLiteral("(%1)").arg((b >> 2) & 7));
            // The sensor rule that the class list runs is for the user's
            // changes; the element's own setting is shown as it is.
            const QSignalBlocker cisza(comboBoxKlasaCiepla);
            comboBoxKlasaCiepla->setCurrentIndex(c.klasaCiepla);
        }
        comboBoxCzulosc->setCurrentIndex(c.czulosc);
        // Neither setChecked nor the silenced class list has run any rule, so the enabled states
        // are worked out here, once every control has its value.
        ustawRegulySensorow();
        break;
    }
    case Strona::Sygnalizator80:
    case Strona::Sygnalizator81:
    case Strona::Sygnalizator83: {
        const Sygnalizator z = dekodujSygnalizator(s, b);
        if (checkBoxZasilanieBateryjne)
            checkBoxZasilanieBateryjne->setChecked(z.bateria);
        checkBoxZasilanieZewnetrzne->setChecked(z.zewnetrzne);
        if (comboBoxGlosnosc) {
            // Volume is shown from 1 and stored from 0. With three entries, a decoded value of 3
            // is past the end and appears as " 4 ".
            if (z.glosnosc == comboBoxGlosnosc->count())
                dodajWpisWlasny(comboBoxGlosnosc, QStringLiteral(" %1 ").arg(z.glosnosc + 1));
            comboBoxGlosnosc->setCurrentIndex(z.glosnosc);
        }
        if (z.sekwencja == comboBoxSekwencja->count())
            dodajWpisWlasny(comboBoxSekwencja, QStringLiteral(" 0 "));
        comboBoxSekwencja->setCurrentIndex(z.sekwencja);
        break;
    }
    case Strona::Modul64: {
        const Modul64 m = dekodujModul64(b);
        checkBoxKontrolaLinii->setChecked(m.kontrolaLinii);
        comboBoxKontrolaWe1->setCurrentIndex(m.kontrolaWe1);
        comboBoxKontrolaWe2->setCurrentIndex(m.kontrolaWe2);
        // Both buttons of a pair are set, because these pairs are not exclusive and setting one
        // would leave the other as the builder or the user left it.
        radioButtonwe1_NC->setChecked(m.nc1);
        radioButtonwe1_NO->setChecked(!m.nc1);
        radioButtonwe2_NC->setChecked(m.nc2);
        radioButtonwe2_NO->setChecked(!m.nc2);
        comboBoxPrzekaznik->setCurrentIndex(m.przekaznik);
        break;
    }
    case Strona::Modul66:
        for (int i = 0; i < 8; ++i) {
            // A set bit means NC: a byte of 0x05 has bits 0 and 2 set, so inputs 1 and 3 get NC
            // and the rest NO. The wanted button is ticked and Qt unticks its partner; trying to
            // untick the chosen button of an exclusive pair would have no effect.
            if ((b >> i) & 1)
                przyciskNC(i)->setChecked(true);
            else
                przyciskNO(i)->setChecked(true);
        }
        break;
    case Strona::Kanaly: {
        const UzycieKanalow u = uzycieKanalow(typ);
        // The labels show raw bytes, so they can display values the editors have no exact form
        // for. Record c starts at dlugoscKanalu * c, with the input's byte first and the
        // high-voltage input's byte after it.
        for (int c = 0; c < u.wejscia; ++c)
            pokazBajt(labelAktualnyTrybWej[c], tryb, dlugoscKanalu * c);
        for (int c = 0; c < u.wejsciaHV; ++c)
            pokazBajt(labelAktualnyTrybWejHV[c], tryb, dlugoscKanalu * c + 1);
        for (int c = 0; c < u.wyjscia; ++c)
            pokazWyjscie(labelAktualnyTrybWyj[c], tryb, c);
        for (int c = 0; c < u.wejscia; ++c)
            dekodujWejscie(c, tryb);
        for (int c = 0; c < u.wejsciaHV; ++c)
            dekodujWejscieHV(c, tryb);
        for (int c = 0; c < u.wyjscia; ++c)
            dekodujWyjscie(c, tryb);
        break;
    }
    case Strona::NieDotyczy:
    case Strona::Pusta:
    case Strona::Wylaczona:
        break;
    }
}

void WidgetTestyElementu::dekodujWejscie(int kanal, const quint8* tryb)
{
    dekodujEdytorWejscia(kanal, tryb, false);
}

void WidgetTestyElementu::dekodujWejscieHV(int kanal, const quint8* tryb)
{
    // The HV list has no "Alarmowe": the alarm code leaves it without a
    // current entry, which the user sees as an empty list and which is
    // written back as an inactive input unless a mode is chosen.
    dekodujEdytorWejscia(kanal, tryb, true);
}

void WidgetTestyElementu::dekodujEdytorWejscia(int kanal, const quint8* tryb, bool hv)
{
    if (!tryb || kanal < 0 || kanal >= (hv ? liczbaKanalowHV : liczbaKanalow))
        return;
    QComboBox* lista = hv ? comboBoxTrybPracyWejHV[kanal] : comboBoxTrybPracyWej[kanal];
    if (!lista)
        return;
    // Both kinds of input share the layout of the byte and differ only in its offset. Bit 7 marks
    // the input inactive, bit 6 chooses alarm over control, and bit 5 chooses NC over NO. When bit
    // 7 is set the other two are not looked at.
    const quint8 b = tryb[dlugoscKanalu * kanal + (hv ? 1 : 0)];
    if (b & 0x80) {
        lista->setCurrentIndex(0);
        pokazWierszSposobu(kanal, hv, false);
        return;
    }
    // The HV list has no "Alarmowe" of its own: an HV input read as one
    // gets the entry, so that it shows and is written back as it is.
    if (hv && (b & 0x40) && lista->count() < 3)
        dodajWpis(lista, QT_TR_NOOP("Alarmowe"));
    // The list's handler selects NO and shows the row.
    lista->setCurrentIndex((b & 0x40) ? 2 : 1);
    pokazWierszSposobu(kanal, hv, true);
    // NC is ticked last because the list's handler has just put the pair back to NO. A byte of
    // 0x60 selects the alarm entry with NC, 0x20 the control entry with NC, and 0x40 alarm with
    // NO.
    if (b & 0x20)
        (hv ? radioButtonNCWejHV[kanal] : radioButtonNCWej[kanal])->setChecked(true);
}

void WidgetTestyElementu::dekodujWyjscie(int kanal, const quint8* tryb)
{
    if (!tryb || kanal < 0 || kanal >= liczbaKanalow || !comboBoxTrybPracyWyj[kanal])
        return;
    const int c = kanal;
    const quint8* r = tryb + dlugoscKanalu * c;
    const quint8 b = r[2];
    // An inactive output leaves the editor untouched, which relies on the builder having left it
    // on the first entry with its rows hidden. The method thus expects a newly built page.
    if (b & 0x80)
        return;
    // Bits 5 and 6 hold the mode, 0 to 3. For a byte of 0x5C they give 2, so list position 3 is
    // selected; bits 2 and 3 give 3, the driven safe state, and bit 4 ticks the continuity check.
    const int m = (b >> 5) & 3;
    // From "Wyjście nieaktywne" this always changes the list, so its handler
    // first clears the fields and shows those of the mode.
    comboBoxTrybPracyWyj[c]->setCurrentIndex(m + 1);
    const PolaWyjscia p = polaWyjscia(m + 1);
    const bool czasy[3] = {p.czas1, p.czas2, p.czas3};
    QHBoxLayout* wiersze[3] = {wierszCzas1Wyj[c], wierszCzas2Wyj[c], wierszCzas3Wyj[c]};
    for (int f = 0; f < 3; ++f) {
        pokazRzad(wiersze[f], czasy[f]);
        if (!czasy[f])
            continue;
        int min = 0, sek = 0;
        // The three times lie at offsets 5, 6 and 7 of the record, in the order of the rows. One
        // byte holds both minutes and seconds, which the helper separates.
        czasNaStronie(r[5 + f], &min, &sek);
        // Minutes first: their handler sets the seconds' range the value
        // then meets. A read time beyond what the boxes offer (59 s, over
        // 20 min) widens them, so that it shows as it is.
        QSpinBox* minuty = poleMinut(c, f + 1);
        QSpinBox* sekundy = poleSekund(c, f + 1);
        minuty->setMaximum(qMax(minuty->maximum(), min));
        minuty->setValue(min);
        // The maximum is raised only now, since the minutes handler above sets the range to end at
        // 50 or 58 and would undo an earlier change. Setting the value without it would cut 59
        // down to the box's limit.
        sekundy->setMaximum(qMax(sekundy->maximum(), sek));
        sekundy->setValue(sek);
    }
    pokazRzad(wierszCykleWyj[c], p.cykle);
    if (p.cykle)
        spinBoxLiczbaCykli[c]->setValue(r[8]);
    pokazRzad(wierszStanWyj[c], p.stanBezpieczny);
    if (p.stanBezpieczny) {
        const int s = (b >> 2) & 3;
        // Codes 1 and 3 are the two explicit states. Codes 0 and 2 both show the first entry, so
        // the control alone cannot tell them apart; the stored bytes still hold which one was
        // read.
        comboBoxStanBezpieczny[c]->setCurrentIndex(s == 1 ? 1 : (s == 3 ? 2 : 0));
    }
    pokazRzad(wierszKontrolaWyj[c], p.kontrola);
    checkBoxKontrolaCiaglosci[c]->setChecked(b & 0x10);
}

// ---------------------------------------------------------------------------
// Current-mode labels

void WidgetTestyElementu::pokazTrybPracy(quint8 typ, const quint8* tryb)
{
    // This method only renews the current-mode labels. It leaves the controls and the bytes
    // recorded at build time alone, so a mode answer arriving while the user edits does not
    // discard the changes.
    if (typ == 0) {
        ui->toolBox->setItemEnabled(stronaTrybu, false);
        usunStroneTrybuPracy();
        return;
    }
    if (typ > 112 || rodzina(typ) == Rodzina::Brak)
        return;
    // No page may exist, for example after a type the builder left blank, and without bytes there
    // is nothing to show. In both cases the call has no effect.
    if (!ukladStronyTrybu || !tryb)
        return;
    // An element not on the line shows what it answered, or "-": its
    // record's zeros are no mode of its own.
    if (jednobajtowy(typ)) {
        if (labelAktualnyTryb && trybKanaluZnany(0))
            pokazBajt(labelAktualnyTryb, tryb, 0);
        else if (labelAktualnyTryb)
            pokazNieznany(labelAktualnyTryb);
        return;
    }
    const UzycieKanalow u = uzycieKanalow(typ);
    // The check for a missing label and the choice between the mode and a dash are common to the
    // three kinds of channel. The passed function is called at once or not at all, so capturing
    // the loop variable by reference is sound.
    auto pokaz = [&](QLabel* l, int c, const std::function<void()>& znany) {
        if (!l)
            return;
        if (trybKanaluZnany(c))
            znany();
        else
            pokazNieznany(l);
    };
    for (int c = 0; c < u.wyjscia; ++c)
        pokaz(labelAktualnyTrybWyj[c], c, [&] { pokazWyjscie(labelAktualnyTrybWyj[c], tryb, c); });
    for (int c = 0; c < u.wejscia; ++c)
        pokaz(labelAktualnyTrybWej[c], c, [&] { pokazBajt(labelAktualnyTrybWej[c], tryb, dlugoscKanalu * c); });
    for (int c = 0; c < u.wejsciaHV; ++c)
        pokaz(labelAktualnyTrybWejHV[c], c,
              [&] { pokazBajt(labelAktualnyTrybWejHV[c], tryb, dlugoscKanalu * c + 1); });
}

void WidgetTestyElementu::przetlumaczStroneTrybu()
{
    if (!ukladStronyTrybu)
        return;
    QWidget* ramka = ui->frameTrybPracy;
    // The columns are gathered again from the numbers stored on the labels. Widening waits until
    // every label has its new text, because the width of a column depends on the longest of its
    // captions.
    QMap<int, QVector<QLabel*>> kolumny;
    for (QLabel* l : ramka->findChildren<QLabel*>()) {
        const QByteArray zrodlo = l->property(wlasnoscZrodla).toByteArray();
        if (!zrodlo.isEmpty())
            l->setText(tekstZrodla(zrodlo, l->property(wlasnoscArgumentow).toStringList()));
        const QVariant kolumna = l->property(wlasnoscKolumny);
        if (kolumna.isValid())
            kolumny[kolumna.toInt()] << l;
    }
    for (const QVector<QLabel*>& k : qAsConst(kolumny))
        poszerzKolumne(k);

    // The numbered and RAV modes take their names from the mode tables; an
    // entry the page added for a mode beyond them is a bare number.
    const quint8 typ = element ? element->numerFabryczny(0) : 0;
    if (comboBoxTrybPracy && typ <= 112) {
        if (strona(typ) == Strona::NumerTrybu) {
            const ListaTrybow lista = listaTrybow(typ);
            // The limit is the size of the table, so an entry added for an unknown mode at the end
            // keeps its number. Renaming an entry does not move the selection, and no handler
            // runs.
            for (int p = 0; p < lista.numery.size() && p < comboBoxTrybPracy->count(); ++p)
                comboBoxTrybPracy->setItemText(p, tekstWpisu(lista, p));
        } else if (strona(typ) == Strona::Rav) {
            const int n = liczbaTrybowRav(element->numerFabryczny(1));
            for (int k = 1; k <= n && k <= comboBoxTrybPracy->count(); ++k)
                comboBoxTrybPracy->setItemText(k - 1, tekstTrybuRav(k));
        }
    }
    for (QComboBox* c : ramka->findChildren<QComboBox*>()) {
        bool zmiana = false;
        for (int i = 0; i < c->count(); ++i) {
            const QByteArray zrodlo = c->itemData(i, rolaZrodla).toByteArray();
            if (zrodlo.isEmpty())
                continue;
            c->setItemText(i, tekstZrodla(zrodlo));
            zmiana = true;
        }
        // Lists without a stored source, such as the numbered and RAV ones handled above, have no
        // fixed width to renew and are left here.
        if (!zmiana)
            continue;
        // The list measured its entries once, in the old words.
        const QComboBox::SizeAdjustPolicy p = c->sizeAdjustPolicy();
        // Moving to a different policy makes the list forget its stored size, and the second call
        // restores the policy it had. The width must be asked for after this, as poszerzListe
        // does.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setSizeAdjustPolicy(p);
        poszerzListe(c, c->maximumWidth());
    }
    // This finds the outer tabs and the channel tabs nested in them. Only the outer ones carry a
    // source text, so the channel numbers remain.
    for (QTabWidget* z : ramka->findChildren<QTabWidget*>()) {
        for (int i = 0; i < z->count(); ++i) {
            const QByteArray zrodlo = z->tabBar()->tabData(i).toByteArray();
            if (!zrodlo.isEmpty())
                z->setTabText(i, tekstZrodla(zrodlo));
        }
    }
}

// ---------------------------------------------------------------------------
// Encoder

bool WidgetTestyElementu::odczytajKontrolki(Kontrolki* k) const
{
    // The kind of page is taken from the element, not from the widgets. Each branch first tests
    // one control its builder makes, and false means there is no such page to read, or that the
    // kind has no mode.
    const quint8 typ = element ? element->numerFabryczny(0) : 0;
    const Strona s = strona(typ);
    switch (s) {
    case Strona::NumerTrybu:
    case Strona::Rav:
        if (!comboBoxTrybPracy)
            return false;
        // The position is -1 when no mode is selected, as after a read byte of 0, and is passed on
        // as it is.
        k->pozycja = comboBoxTrybPracy->currentIndex();
        return true;
    case Strona::CzujkaA:
    case Strona::CzujkaB:
    case Strona::CzujkaC:
    case Strona::CzujkaD: {
        if (!checkBoxSensorIR)
            return false;
        Czujka& c = k->czujka;
        c.ir = checkBoxSensorIR->isChecked();
        c.uv = checkBoxSensorUV->isChecked();
        // Controls this page does not have read as off or 0. The recorded and the present state
        // then agree for them, so they do not count as a change.
        c.ciepla = checkBoxSensorCiepla && checkBoxSensorCiepla->isChecked();
        c.co = checkBoxSensorCO && checkBoxSensorCO->isChecked();
        c.klasaCiepla = comboBoxKlasaCiepla ? comboBoxKlasaCiepla->currentIndex() : 0;
        c.interakcja = comboBoxInterakcja->currentIndex();
        c.czulosc = comboBoxCzulosc->currentIndex();
        return true;
    }
    case Strona::Sygnalizator80:
    case Strona::Sygnalizator81:
    case Strona::Sygnalizator83: {
        if (!comboBoxSekwencja)
            return false;
        Sygnalizator& z = k->sygnalizator;
        z.sekwencja = comboBoxSekwencja->currentIndex();
        z.glosnosc = comboBoxGlosnosc ? comboBoxGlosnosc->currentIndex() : 0;
        z.bateria = checkBoxZasilanieBateryjne && checkBoxZasilanieBateryjne->isChecked();
        z.zewnetrzne = checkBoxZasilanieZewnetrzne->isChecked();
        return true;
    }
    case Strona::Modul64: {
        if (!checkBoxKontrolaLinii)
            return false;
        Modul64& m = k->modul64;
        m.kontrolaLinii = checkBoxKontrolaLinii->isChecked();
        m.kontrolaWe1 = comboBoxKontrolaWe1->currentIndex();
        m.kontrolaWe2 = comboBoxKontrolaWe2->currentIndex();
        m.nc1 = radioButtonwe1_NC->isChecked();
        m.nc2 = radioButtonwe2_NC->isChecked();
        m.przekaznik = comboBoxPrzekaznik->currentIndex();
        return true;
    }
    case Strona::Modul66:
        if (!radioButtonwe1_NC)
            return false;
        // The bits are only ever added in the loop, so the byte must start from 0. Inputs 1 and 3
        // on NC give 0x05, the reverse of the reading in wypelnijStrone.
        k->nc66 = 0;
        for (int i = 0; i < 8; ++i) {
            if (przyciskNC(i)->isChecked())
                k->nc66 |= quint8(1 << i);
        }
        return true;
    case Strona::Kanaly:
        if (!tabWidgetTrybPracy)
            return false;
        for (int c = 0; c < liczbaKanalow; ++c) {
            Kanal& x = k->kanaly[c];
            // Every record is reset before reading, including channels this element lacks. The
            // structure may still hold earlier values, and fields without an editor must come out
            // the same on each reading for the comparison in the encoder.
            x = Kanal();
            if (comboBoxTrybPracyWej[c]) {
                x.trybWej = comboBoxTrybPracyWej[c]->currentIndex();
                x.ncWej = radioButtonNCWej[c]->isChecked();
            }
            if (c < liczbaKanalowHV && comboBoxTrybPracyWejHV[c]) {
                x.trybWejHV = comboBoxTrybPracyWejHV[c]->currentIndex();
                x.ncWejHV = radioButtonNCWejHV[c]->isChecked();
            }
            if (comboBoxTrybPracyWyj[c]) {
                x.trybWyj = comboBoxTrybPracyWyj[c]->currentIndex();
                for (int f = 0; f < 3; ++f) {
                    // Rows hidden by the mode are read too. Their fields were cleared when the
                    // mode changed, so unused times come out as 0.
                    x.czasMin[f] = poleMinut(c, f + 1)->value();
                    x.czasSek[f] = poleSekund(c, f + 1)->value();
                }
                x.liczbaCykli = spinBoxLiczbaCykli[c]->value();
                x.stanBezpieczny = comboBoxStanBezpieczny[c]->currentIndex();
                x.kontrolaCiaglosci = checkBoxKontrolaCiaglosci[c]->isChecked();
            }
        }
        return true;
    case Strona::NieDotyczy:
    case Strona::Pusta:
    case Strona::Wylaczona:
        break;
    }
    return false;
}

// Gives the text of one mode command, or an empty string when there is no element, no readable
// page or no valid channel, so callers must treat empty as nothing to send. The channel and the
// prefix matter only for elements with channels; a one-byte element yields its hex byte whatever
// they are.
QString WidgetTestyElementu::kodujTrybPracy(int kanal, bool zPrefiksem)
{
    if (!element)
        return QString();
    const quint8 typ = element->numerFabryczny(0);
    if (typ > 112)
        return QString();
    const Strona s = strona(typ);
    Kontrolki k;
    if (!odczytajKontrolki(&k))
        return QString();
    if (s == Strona::Kanaly) {
        // A channel outside the eight records would read past the editors.
        if (kanal < 0 || kanal >= liczbaKanalow)
            return QString();
        quint8 rekord[dlugoscKanalu];
        // Three states meet here: the bytes read, the controls as they stood after filling, and
        // the controls now. The difference between the last two shows what the user changed, and
        // the rest is taken from the read record. Without a read there is nothing to preserve, so
        // the controls alone make the record.
        if (trybOdczytany)
            scalKanal(typ, kanal, kontrolkiOdczytane.kanaly[kanal], k.kanaly[kanal],
                      bajtyOdczytane + dlugoscKanalu * kanal, rekord);
        else
            kodujKanal(typ, kanal, k.kanaly[kanal], rekord);
        return tekstKanalu(rekord, kanal, zPrefiksem);
    }
    quint8 b = kodujBajt(s, typ, k);
    // The mask comes from comparing the two control states, not the two bytes. A read byte whose
    // bits the controls cannot express exactly therefore does not appear changed merely because it
    // encodes differently.
    if (trybOdczytany)
        b = scalBajt(bajtyOdczytane[0], b, maskaZmian(s, kontrolkiOdczytane, k));
    return bajtHex(b);
}

// ---------------------------------------------------------------------------
// Slots

void WidgetTestyElementu::przyciskWe1NOKlikniety(bool checked)
{
    // Unticking the other button with setChecked sends no clicked signal, so the two slots do not
    // call each other. When the user unticks a button, checked is false and its partner stays as
    // it is.
    if (checked && radioButtonwe1_NC)
        radioButtonwe1_NC->setChecked(false);
}

void WidgetTestyElementu::przyciskWe1NCKlikniety(bool checked)
{
    if (checked && radioButtonwe1_NO)
        radioButtonwe1_NO->setChecked(false);
}

void WidgetTestyElementu::przyciskWe2NOKlikniety(bool checked)
{
    if (checked && radioButtonwe2_NC)
        radioButtonwe2_NC->setChecked(false);
}

void WidgetTestyElementu::przyciskWe2NCKlikniety(bool checked)
{
    if (checked && radioButtonwe2_NO)
        radioButtonwe2_NO->setChecked(false);
}

// Sets which controls are enabled after a page has been filled, and changes no value. The click
// slots also reset interaction and sensitivity, which here would overwrite what the element
// reported.
void WidgetTestyElementu::ustawRegulySensorow()
{
    if (!checkBoxSensorIR)
        return;
    // Only page A has the class list, so its presence decides whether heat is read from a list
    // position or from a check box.
    const bool a = comboBoxKlasaCiepla != nullptr;
    // The controls of the sensors the page offers, and whether each is on.
    QWidget* kontrolki[4] = {checkBoxSensorIR, checkBoxSensorUV,
                             a ? static_cast<QWidget*>(comboBoxKlasaCiepla) : checkBoxSensorCiepla, checkBoxSensorCO};
    const bool wlaczone[4] = {checkBoxSensorIR->isChecked(), checkBoxSensorUV->isChecked(),
                              a ? comboBoxKlasaCiepla->currentIndex() > 0
                                : (checkBoxSensorCiepla && checkBoxSensorCiepla->isChecked()),
                              checkBoxSensorCO && checkBoxSensorCO->isChecked()};
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += kontrolki[i] && wlaczone[i] ? 1 : 0;
    // One sensor has nothing to interact with, and heat alone no smoke
    // sensitivity; an element read with them all the same keeps showing
    // them as they are.
    comboBoxInterakcja->setEnabled(n != 1);
    if (a && n == 1 && wlaczone[2])
        comboBoxCzulosc->setEnabled(false);
    // With a single sensor on, its own control is locked so that it cannot be switched off, while
    // the others stay free. If only IR is on, IR is disabled and UV can be added; once two are on,
    // both can be changed again.
    for (int i = 0; i < 4; ++i) {
        if (kontrolki[i])
            kontrolki[i]->setEnabled(n != 1 || !wlaczone[i]);
    }
}

void WidgetTestyElementu::sensorZmieniony()
{
    if (!checkBoxSensorIR || !comboBoxKlasaCiepla)
        return;
    const bool ir = checkBoxSensorIR->isChecked();
    const bool uv = checkBoxSensorUV->isChecked();
    const bool cieplo = comboBoxKlasaCiepla->currentIndex() > 0;
    // Heat counts as one sensor whatever its class. Two or more sensors lift all restrictions, and
    // a single one or none leads to the stricter part below.
    const int n = int(ir) + int(uv) + int(cieplo);
    if (n >= 2) {
        for (QWidget* w : {static_cast<QWidget*>(checkBoxSensorIR), static_cast<QWidget*>(checkBoxSensorUV),
                           static_cast<QWidget*>(comboBoxKlasaCiepla), static_cast<QWidget*>(comboBoxInterakcja),
                           static_cast<QWidget*>(comboBoxCzulosc)})
            w->setEnabled(true);
        return;
    }
    // With fewer than two sensors interaction goes back to its first entry before it is disabled,
    // so the encoder does not pick up a leftover value from a list the user can no longer change.
    comboBoxInterakcja->setCurrentIndex(0);
    comboBoxInterakcja->setEnabled(false);
    if (n == 0) {
        // A detector with every sensor off detects nothing: IR comes back on.
        checkBoxSensorIR->setChecked(true);
        // IR is now the only sensor and is locked until another is chosen. Ticking it in code
        // sends no clicked signal, so this slot is not entered again.
        checkBoxSensorIR->setEnabled(false);
        checkBoxSensorUV->setEnabled(true);
        comboBoxKlasaCiepla->setEnabled(true);
    } else if (ir) {
        checkBoxSensorIR->setEnabled(false);
        checkBoxSensorUV->setEnabled(true);
        comboBoxKlasaCiepla->setEnabled(true);
    } else if (uv) {
        checkBoxSensorUV->setEnabled(false);
        checkBoxSensorIR->setEnabled(true);
        comboBoxKlasaCiepla->setEnabled(true);
    } else {
        // Heat alone: the class stays choosable among the classes, the
        // sensitivity applies to smoke sensing only.
        comboBoxCzulosc->setCurrentIndex(0);
        comboBoxCzulosc->setEnabled(false);
        checkBoxSensorIR->setEnabled(true);
        checkBoxSensorUV->setEnabled(true);
        comboBoxKlasaCiepla->setEnabled(true);
    }
}

void WidgetTestyElementu::sensorKlikniety(bool)
{
    if (!checkBoxSensorIR)
        return;
    // Boxes the page does not have are null and are skipped in the loops. The same slot can
    // therefore serve the pages with two, three and four sensors.
    QCheckBox* skrzynki[4] = {checkBoxSensorIR, checkBoxSensorUV, checkBoxSensorCiepla, checkBoxSensorCO};
    int n = 0;
    QCheckBox* jedyny = nullptr;
    for (QCheckBox* k : skrzynki) {
        if (k && k->isChecked()) {
            ++n;
            jedyny = k;
        }
    }
    // The remembered box is the last ticked one found and means something only when the count is
    // exactly 1. No sensor and several sensors both take this way out, with every control enabled.
    if (n != 1) {
        for (QCheckBox* k : skrzynki) {
            if (k)
                k->setEnabled(true);
        }
        comboBoxInterakcja->setEnabled(true);
        comboBoxCzulosc->setEnabled(true);
        return;
    }
    comboBoxInterakcja->setCurrentIndex(0);
    comboBoxInterakcja->setEnabled(false);
    for (QCheckBox* k : skrzynki) {
        // The only ticked box is locked and the rest are freed, so the user has to add a second
        // sensor before the first can be removed.
        if (k)
            k->setEnabled(k != jedyny);
    }
    // The remembered box is not null here, since exactly one was counted. On a page without a heat
    // box the member is null, so the comparison is false and the sensitivity stays available.
    if (jedyny == checkBoxSensorCiepla) {
        comboBoxCzulosc->setCurrentIndex(0);
        comboBoxCzulosc->setEnabled(false);
    }
}

void WidgetTestyElementu::trybRavZmieniony(int index)
{
    if (!textEditTrybPracyRav)
        return;
    // The box is emptied first because append adds a line below what is there. The index is the
    // list position, one less than the mode number, and the second argument separates this slot
    // from the twenty-mode one.
    textEditTrybPracyRav->clear();
    for (int k : kanalyRav(index, 9))
        textEditTrybPracyRav->append(czestotliwoscRav(k));
}

void WidgetTestyElementu::trybRav20Zmieniony(int index)
{
    if (!textEditTrybPracyRav)
        return;
    textEditTrybPracyRav->clear();
    for (int k : kanalyRav(index, 20))
        textEditTrybPracyRav->append(czestotliwoscRav(k));
}

// budujStroneKanalow connects to this slot by name. Removing it would still compile, but the
// connect would fail when a channel page is built.
void WidgetTestyElementu::zakladkaKanalowKliknieta(int) {}

// Defines the handlers of one ordinary channel. The channel is pasted into the slot name and also
// passed as the index, so the argument must be a plain digit: with 3, trybWyjsciaZmieniony3 calls
// pokazCzasyWyjscia(3, index). The names have to match those slotKanalu puts together, and the
// time field is passed counting from 1.
#define SLOTY_KANALU(c)                                                                                    \
    void WidgetTestyElementu::trybWyjsciaZmieniony##c(int index) { pokazCzasyWyjscia(c, index); }      \
    void WidgetTestyElementu::czas1MinZmieniony##c(int arg) { ustawZakresCzasu(c, 1, arg); } \
    void WidgetTestyElementu::czas2MinZmieniony##c(int arg) { ustawZakresCzasu(c, 2, arg); } \
    void WidgetTestyElementu::czas3MinZmieniony##c(int arg) { ustawZakresCzasu(c, 3, arg); } \
    void WidgetTestyElementu::trybWejsciaZmieniony##c(int index) { zmianaTrybuWejscia(c, index, false); }

// One set for each channel from 0 to 7. An editor for a further channel would have no slot to
// connect to unless its set were added here and declared in the class.
SLOTY_KANALU(0)
SLOTY_KANALU(1)
SLOTY_KANALU(2)
SLOTY_KANALU(3)
SLOTY_KANALU(4)
SLOTY_KANALU(5)
SLOTY_KANALU(6)
SLOTY_KANALU(7)

void WidgetTestyElementu::trybWejsciaHVZmieniony0(int index) { zmianaTrybuWejscia(0, index, true); }
// The high-voltage inputs have handlers for channels 0 to 3 only, written out singly because they
// need just the mode slot and not the time slots the macro would add.
void WidgetTestyElementu::trybWejsciaHVZmieniony1(int index) { zmianaTrybuWejscia(1, index, true); }
void WidgetTestyElementu::trybWejsciaHVZmieniony2(int index) { zmianaTrybuWejscia(2, index, true); }
void WidgetTestyElementu::trybWejsciaHVZmieniony3(int index) { zmianaTrybuWejscia(3, index, true); }
