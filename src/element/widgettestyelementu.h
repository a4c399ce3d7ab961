#ifndef WIDGETTESTYELEMENTU_H
#define WIDGETTESTYELEMENTU_H

#include "element/stankanalow.h"
#include "element/trybpracy.h"
#include "link/potwierdzenierozkazu.h"

#include <QIcon>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class DialogCzasPowtorz;
class ElementLinii;
class Funkcja;
class ModulCentrali;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QModelIndex;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QVBoxLayout;
struct OdpowiedzElementu;
struct StanProgramu;
class WlaczoneNaLinii;

namespace Ui {
class WidgetTestyElementu;
}

// "TESTY ELEMENTU": one element of the line, picked by the factory number the
// user types. Six pages: its decoded status with the acoustic signalling, its
// operating mode, the test of its inputs and outputs, the yellow and red LEDs
// and the alternate flashing.
//
// The window never talks to the link. It composes element commands into slot
// 0 of the tester's command objects and arms them; it learns of answers from
// the module's read-and-clear events and the element's new-data flag. One
// command goes out per answer (obslugaRozkazow): a line frame, or the
// tester's acknowledgement of the window's element declaration; or one after
// 52 silent updates, so the element is never flooded.
//
// The main window owns the window and deletes it. Closing it only hides it
// (the update goes on): what its pages started ends then, as it does for
// the element shown when another one is chosen.
class WidgetTestyElementu : public QWidget
{
    Q_OBJECT

public:
    // Element command numbers, used as indices of funkcjeRozkazow: 0 to 17
    // are the kind-13 objects with that parameter (3 to 6 unused), 18 the
    // element declaration (kind 17).
    enum Rozkaz {
        RozkazStatus = 0,
        RozkazDiodaZolta = 1,
        RozkazDiodaCzerwona = 2,
        RozkazZapisTrybu = 7,
        RozkazOdczytTrybu = 8,
        RozkazBlyskanie = 9,
        RozkazSygnalizacjaWlacz = 10,
        RozkazSygnalizacjaWylacz = 11,
        RozkazParametry = 12,
        RozkazParametryB3 = 13,
        RozkazWyjsciaGuz = 14,
        RozkazWyjscieWlacz = 15,
        RozkazWyjscieWylacz = 16,
        RozkazWyjsciaVom = 17,
        RozkazDeklaracja = 18,
        LiczbaRozkazow = 19
    };

    explicit WidgetTestyElementu(QWidget* parent = nullptr);
    ~WidgetTestyElementu() override;

    // The 100 ms update, under the window's mutex.
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);
    // Re-reads the factory-number cell and selects that element.
    void wybierzElement();
    void przetlumacz();
    // Zeroes the factory-number cell; the next update deselects the element.
    void wyczyscNumerElementu();
    // The record of what is switched on at the line, the main window's;
    // given once, when the window is made.
    void ustawWlaczone(WlaczoneNaLinii* wlaczone);
    // Before the link goes (the end of the program, a restart, the port
    // dialog): what the pages do ends, as when another element is chosen;
    // the main window's switch-off round then reaches what the window
    // switched on. The page shown starts again only once the way out is
    // over (StanProgramu::wyjscieTrwa), where the window outlives it.
    void zakonczPrzedWyjsciem();

    // Status page.
    void pokazStanElementu(quint8 typ, quint8 stan1, quint8 stan2);
    QStandardItemModel* opisStanuElementu(quint8 typ, quint8 stan1, quint8 stan2);
    void ustawWidokStanu(int wiersze);

    // Element commands: compose into slot 0 of the command's object, then arm
    // what slot 0 holds. Both do nothing for a command the module lacks.
    // budujRozkazElementu returns false when it stored nothing.
    bool budujRozkazElementu(int numer, quint8 dane);
    void uzbrojRozkaz(int numer);
    // Arms the very text that went out before: slot 0 of a shared object
    // may hold another window's command by now.
    void uzbrojTekst(int numer, const QString& tekst);
    void obslugaRozkazow();

    // Input/output page.
    void budujStroneWeWy(quint8 typ);
    void odswiezStroneWeWy(quint8 typ);
    void usunStroneWeWy();
    void budujTabeleWeWy(int wejscia, int wyjscia);
    void budujTabeleWeWyKanalow(int wejscia, int wejsciaHV, int wyjscia);
    QString nazwaTrybuWyjscia(int kod) const;
    QString nazwaTrybuWejscia(int flagi) const;
    QString nazwaSposobuDzialania(int bit) const;
    bool zgodnoscWyjsc() const;
    void ustawSuwakiWyjsc();

    // The LED and flashing pages enabled by element type.
    void ustawStroneWskaznika(quint8 typ);
    void ustawStroneCzerwona(quint8 typ);
    void ustawStroneBlyskania(quint8 typ);

    // Geometry of the three small tables above the tool box.
    void ustawTabeleElementu();
    void ustawTabeleNumeru();
    void ustawTabeleTypu();

    // ---- Operating-mode page (page 1): widgettestyelementu_tryb.cpp ----
    // Everything between this line and the matching end line belongs to the
    // mode page; its own members and slots go here.
public:
    // The page's mode for the selected element as hex text: one byte as two
    // digits, or the nine bytes of channel record `kanal` each followed by a
    // blank (with "cc " in front when zPrefiksem). Empty without an element
    // or for a type without a mode page. Reads the controls only, never the
    // element's stored bytes: what is written is what the page shows.
    QString kodujTrybPracy(int kanal, bool zPrefiksem);
    // Rebuilds the page for a type; `tryb` the element's 72 mode bytes or
    // null (controls at their defaults, no current mode shown).
    void budujStroneTrybuPracy(quint8 typ, const quint8* tryb);
    // Deletes every control of the page and nulls its member.
    void usunStroneTrybuPracy();
    // Rewrites the current-mode labels from the element's mode bytes; the
    // controls keep what the user has set.
    void pokazTrybPracy(quint8 typ, const quint8* tryb);
    // Rewrites every text of the page in the language now loaded; what the
    // controls show and the bytes kept for the write-back stay as they are.
    void przetlumaczStroneTrybu();

    // Channel editors of the multi-channel modules, built on a tab page.
    void budujWejscie(QWidget* strona, int kanal);
    void budujWejscieHV(QWidget* strona, int kanal);
    void budujWyjscie(QWidget* strona, int kanal);
    // Clears the fields of output `kanal` and shows those of list position `tryb`.
    void pokazCzasyWyjscia(int kanal, int tryb);
    // Seconds box of time `pole` (1 to 3): steps of 2 below 2 min, tens from 2 min.
    void ustawZakresCzasu(int kanal, int pole, int minuty);
    // Set one freshly built editor from its part of the 72 mode bytes.
    void dekodujWejscie(int kanal, const quint8* tryb);
    void dekodujWejscieHV(int kanal, const quint8* tryb);
    void dekodujWyjscie(int kanal, const quint8* tryb);

private slots:
    // VOM-7001: the NO/NC buttons of an input are not exclusive; ticking one
    // unticks the other.
    void przyciskWe1NOKlikniety(bool checked);
    void przyciskWe1NCKlikniety(bool checked);
    void przyciskWe2NOKlikniety(bool checked);
    void przyciskWe2NCKlikniety(bool checked);
    // Multi-sensor detectors: the last sensor on cannot be switched off, and
    // interaction needs two sensors.
    void sensorZmieniony();
    void sensorKlikniety(bool checked);
    // RAV-7001: the frequencies of the chosen mode, 9 and 20 modes.
    void trybRavZmieniony(int index);
    void trybRav20Zmieniony(int index);
    // Outer tab bar of the multi-channel page: switching tabs is all it does.
    void zakladkaKanalowKliknieta(int numer);
    // Per-channel handlers of the editors, connected by name as the editors
    // are built.
    void trybWyjsciaZmieniony0(int index);
    void trybWyjsciaZmieniony1(int index);
    void trybWyjsciaZmieniony2(int index);
    void trybWyjsciaZmieniony3(int index);
    void trybWyjsciaZmieniony4(int index);
    void trybWyjsciaZmieniony5(int index);
    void trybWyjsciaZmieniony6(int index);
    void trybWyjsciaZmieniony7(int index);
    void czas1MinZmieniony0(int arg);
    void czas1MinZmieniony1(int arg);
    void czas1MinZmieniony2(int arg);
    void czas1MinZmieniony3(int arg);
    void czas1MinZmieniony4(int arg);
    void czas1MinZmieniony5(int arg);
    void czas1MinZmieniony6(int arg);
    void czas1MinZmieniony7(int arg);
    void czas2MinZmieniony0(int arg);
    void czas2MinZmieniony1(int arg);
    void czas2MinZmieniony2(int arg);
    void czas2MinZmieniony3(int arg);
    void czas2MinZmieniony4(int arg);
    void czas2MinZmieniony5(int arg);
    void czas2MinZmieniony6(int arg);
    void czas2MinZmieniony7(int arg);
    void czas3MinZmieniony0(int arg);
    void czas3MinZmieniony1(int arg);
    void czas3MinZmieniony2(int arg);
    void czas3MinZmieniony3(int arg);
    void czas3MinZmieniony4(int arg);
    void czas3MinZmieniony5(int arg);
    void czas3MinZmieniony6(int arg);
    void czas3MinZmieniony7(int arg);
    void trybWejsciaZmieniony0(int index);
    void trybWejsciaZmieniony1(int index);
    void trybWejsciaZmieniony2(int index);
    void trybWejsciaZmieniony3(int index);
    void trybWejsciaZmieniony4(int index);
    void trybWejsciaZmieniony5(int index);
    void trybWejsciaZmieniony6(int index);
    void trybWejsciaZmieniony7(int index);
    void trybWejsciaHVZmieniony0(int index);
    void trybWejsciaHVZmieniony1(int index);
    void trybWejsciaHVZmieniony2(int index);
    void trybWejsciaHVZmieniony3(int index);

private:
    // Tests look at the controls the page builds.
    friend class TestStronaTrybu;
    friend class TestTrybPracyLacze;
    friend class TestRozkazyElementu;
    friend class TestZapisOdczytLacze;
    friend class TestZakloceniaElementu;
    friend class TestZmianaJezyka;
    friend class TestKonczenieElementu;

    void budujStroneNumeru(quint8 typ);
    void budujStroneNieDotyczy();
    void budujStroneRav(int liczbaTrybow);
    void budujStroneCzujki(quint8 typ);
    void budujStroneSygnalizatora(quint8 typ);
    void budujStroneModulu64();
    void budujStroneModulu66();
    void budujStroneKanalow(quint8 typ);
    void budujEdytorWejscia(QWidget* strona, int kanal, bool hv);
    void dekodujEdytorWejscia(int kanal, const quint8* tryb, bool hv);
    void wypelnijStrone(quint8 typ, const quint8* tryb);
    QHBoxLayout* nowyWiersz(int i, QLabel* podpis, QWidget* kontrolka);
    void ustawRegulySensorow();
    void zmianaTrybuWejscia(int kanal, int index, bool hv);
    void pokazWierszSposobu(int kanal, bool hv, bool widoczny);
    // What the page's controls hold; false while the page of the selected
    // element's family is not built.
    bool odczytajKontrolki(TrybPracy::Kontrolki* k) const;
    QSpinBox* poleMinut(int kanal, int pole) const;
    QSpinBox* poleSekund(int kanal, int pole) const;
    QRadioButton* przyciskNO(int wejscie) const;
    QRadioButton* przyciskNC(int wejscie) const;

    // The page was built from the element's bytes: those bytes and what the
    // controls showed of them then.
    bool trybOdczytany = false;
    quint8 bajtyOdczytane[TrybPracy::dlugosc] = {};
    TrybPracy::Kontrolki kontrolkiOdczytane;

    // Page layout on frameTrybPracy, null while no page is built.
    QVBoxLayout* ukladStronyTrybu = nullptr;
    QLabel* labelAktualnyTryb = nullptr;
    QComboBox* comboBoxTrybPracy = nullptr;
    class QTextEdit* textEditTrybPracyRav = nullptr;
    QHBoxLayout* horizontalLayoutTrybPracy[8] = {};

    // Multi-sensor detectors.
    QCheckBox* checkBoxSensorIR = nullptr;
    QCheckBox* checkBoxSensorUV = nullptr;
    QCheckBox* checkBoxSensorCiepla = nullptr;
    QCheckBox* checkBoxSensorCO = nullptr;
    QLabel* labelSensorIR = nullptr;
    QLabel* labelSensorUV = nullptr;
    QLabel* labelSensorCiepla = nullptr;
    QLabel* labelSensorCO = nullptr;
    QComboBox* comboBoxKlasaCiepla = nullptr;
    QComboBox* comboBoxInterakcja = nullptr;
    QComboBox* comboBoxCzulosc = nullptr;
    QLabel* labelInterakcja = nullptr;
    QLabel* labelCzulosc = nullptr;

    // Sounders.
    QComboBox* comboBoxSekwencja = nullptr;
    QComboBox* comboBoxGlosnosc = nullptr;
    QCheckBox* checkBoxZasilanieBateryjne = nullptr;
    QCheckBox* checkBoxZasilanieZewnetrzne = nullptr;
    QLabel* labelSekwencja = nullptr;
    QLabel* labelGlosnosc = nullptr;
    QLabel* labelZasilanieBateryjne = nullptr;
    QLabel* labelZasilanieZewnetrzne = nullptr;

    // VOM-7001 and GUB-7001.
    QCheckBox* checkBoxKontrolaLinii = nullptr;
    QLabel* labelKontrolaLinii = nullptr;
    QLabel* labelKontrolaWyjscia = nullptr;
    QComboBox* comboBoxKontrolaWe1 = nullptr;
    QComboBox* comboBoxKontrolaWe2 = nullptr;
    QLabel* labelKontrolaWe1 = nullptr;
    QLabel* labelKontrolaWe2 = nullptr;
    QLabel* labelSposobDzialania = nullptr;
    QLabel* labelWejscie[8] = {};
    QRadioButton* radioButtonwe1_NO = nullptr;
    QRadioButton* radioButtonwe2_NO = nullptr;
    QRadioButton* radioButtonwe3_NO = nullptr;
    QRadioButton* radioButtonwe4_NO = nullptr;
    QRadioButton* radioButtonwe5_NO = nullptr;
    QRadioButton* radioButtonwe6_NO = nullptr;
    QRadioButton* radioButtonwe7_NO = nullptr;
    QRadioButton* radioButtonwe8_NO = nullptr;
    QRadioButton* radioButtonwe1_NC = nullptr;
    QRadioButton* radioButtonwe2_NC = nullptr;
    QRadioButton* radioButtonwe3_NC = nullptr;
    QRadioButton* radioButtonwe4_NC = nullptr;
    QRadioButton* radioButtonwe5_NC = nullptr;
    QRadioButton* radioButtonwe6_NC = nullptr;
    QRadioButton* radioButtonwe7_NC = nullptr;
    QRadioButton* radioButtonwe8_NC = nullptr;
    class QFrame* frameWejscie[8] = {};
    QLabel* labelPrzekaznik = nullptr;
    QComboBox* comboBoxPrzekaznik = nullptr;

    // Multi-channel modules: outer tabs per kind, inner tabs per channel.
    QTabWidget* tabWidgetTrybPracy = nullptr;
    QWidget* stronaWejscia = nullptr;
    QWidget* stronaWejsciaHV = nullptr;
    QWidget* stronaWyjscia = nullptr;
    QVBoxLayout* verticalLayoutWejscia = nullptr;
    QVBoxLayout* verticalLayoutWejsciaHV = nullptr;
    QVBoxLayout* verticalLayoutWyjscia = nullptr;
    QTabWidget* tabWidgetWejscia = nullptr;
    QTabWidget* tabWidgetWejsciaHV = nullptr;
    QTabWidget* tabWidgetWyjscia = nullptr;
    QWidget* stronaKanaluWej[8] = {};
    QWidget* stronaKanaluWejHV[4] = {};
    QWidget* stronaKanaluWyj[8] = {};

    // Input editors (8) and high-voltage input editors (4).
    QVBoxLayout* ukladWej[8] = {};
    QHBoxLayout* wierszAktualnyWej[8] = {};
    QHBoxLayout* wierszTrybWej[8] = {};
    QHBoxLayout* wierszSposobWej[8] = {};
    QLabel* labelAktualnyTrybWej[8] = {};
    QLabel* labelTrybPracyWej[8] = {};
    QComboBox* comboBoxTrybPracyWej[8] = {};
    QLabel* labelSposobDzialaniaWej[8] = {};
    QRadioButton* radioButtonNOWej[8] = {};
    QRadioButton* radioButtonNCWej[8] = {};
    QVBoxLayout* ukladWejHV[4] = {};
    QHBoxLayout* wierszAktualnyWejHV[4] = {};
    QHBoxLayout* wierszTrybWejHV[4] = {};
    QHBoxLayout* wierszSposobWejHV[4] = {};
    QLabel* labelAktualnyTrybWejHV[4] = {};
    QLabel* labelTrybPracyWejHV[4] = {};
    QComboBox* comboBoxTrybPracyWejHV[4] = {};
    QLabel* labelSposobDzialaniaWejHV[4] = {};
    QRadioButton* radioButtonNOWejHV[4] = {};
    QRadioButton* radioButtonNCWejHV[4] = {};

    // Output editors (8).
    QVBoxLayout* ukladWyj[8] = {};
    QHBoxLayout* wierszAktualnyWyj[8] = {};
    QHBoxLayout* wierszTrybWyj[8] = {};
    QHBoxLayout* wierszCzas1Wyj[8] = {};
    QHBoxLayout* wierszCzas2Wyj[8] = {};
    QHBoxLayout* wierszCzas3Wyj[8] = {};
    QHBoxLayout* wierszCykleWyj[8] = {};
    QHBoxLayout* wierszStanWyj[8] = {};
    QHBoxLayout* wierszKontrolaWyj[8] = {};
    QLabel* labelAktualnyTrybWyj[8] = {};
    QLabel* labelTrybWysterowania[8] = {};
    QComboBox* comboBoxTrybPracyWyj[8] = {};
    QLabel* labelCzas1[8] = {};
    QSpinBox* spinBoxCzas1Min[8] = {};
    QLabel* labelCzas1Min[8] = {};
    QSpinBox* spinBoxCzas1Sek[8] = {};
    QLabel* labelCzas1Sek[8] = {};
    QLabel* labelCzas2[8] = {};
    QSpinBox* spinBoxCzas2Min[8] = {};
    QLabel* labelCzas2Min[8] = {};
    QSpinBox* spinBoxCzas2Sek[8] = {};
    QLabel* labelCzas2Sek[8] = {};
    QLabel* labelCzas3[8] = {};
    QSpinBox* spinBoxCzas3Min[8] = {};
    QLabel* labelCzas3Min[8] = {};
    QSpinBox* spinBoxCzas3Sek[8] = {};
    QLabel* labelCzas3Sek[8] = {};
    QLabel* labelLiczbaCykli[8] = {};
    QSpinBox* spinBoxLiczbaCykli[8] = {};
    QLabel* labelStanBezpieczny[8] = {};
    QComboBox* comboBoxStanBezpieczny[8] = {};
    QLabel* labelKontrolaCiaglosci[8] = {};
    QCheckBox* checkBoxKontrolaCiaglosci[8] = {};

    // ---- end of the operating-mode page ----

private slots:
    void on_pushButtonZamknij_clicked();
    void on_tableWidgetNrFabryczny_cellChanged(int wiersz, int kolumna);
    void on_tableWidgetNrFabryczny_activated(const QModelIndex& indeks);
    void on_tableWidgetNrFabryczny_clicked(const QModelIndex& indeks);
    void on_toolBox_currentChanged(int indeks);
    void on_toolBox_destroyed(QObject* obiekt);
    void on_toolBox_objectNameChanged(const QString& nazwa);
    void on_checkBox_toggled(bool zaznaczony);
    void on_checkBox_clicked(bool zaznaczony);
    void on_checkBox_clicked();
    void on_checkBox_pressed();
    void on_radioButtonWlaczSygnalizcja_clicked();
    void on_radioButtonWylaczSynalizacje_clicked();

    void on_pushButtonWyslij_1_clicked();
    void on_checkBoxPf_1_clicked(bool zaznaczony);
    void on_pushButtonUstaw_1_clicked();
    void on_pushButtonWyslij_2_clicked();
    void on_checkBoxPf_2_clicked(bool zaznaczony);
    void on_checkBoxPf_2_clicked();
    void on_pushButtonUstaw_2_clicked();
    void on_pushButtonWyslij_4_clicked();

    void on_pushButtonWyslij_3_clicked();
    void on_pushButtonWyslij_5_clicked();

    // Connected by hand to the dialogs they answer: the period dialogs of
    // the LEDs, and the wait dialogs' destroyed().
    void okres1Zatwierdzony();
    void okres2Zatwierdzony();
    void dialogTrybuZamkniety();
    void dialogWyjscZamkniety();

private:
    // One row of the input/output table. Every pointer is null while the row
    // does not exist; the labels a kind of row lacks stay null.
    struct WierszWeWy
    {
        QWidget* wiersz = nullptr;
        QHBoxLayout* uklad = nullptr;
        QLabel* nazwa = nullptr;
        QLabel* stan = nullptr;
        QLabel* stan2 = nullptr;
        QLabel* tryb = nullptr;
        QLabel* uszkodzenie = nullptr;
        QLabel* off = nullptr;
        QLabel* on = nullptr;
    };
    enum class RodzajWiersza { Wejscie, WejscieKanalu, WejscieHV, Wyjscie };

    QStandardItemModel* modelOpisuElementu();
    QStandardItemModel* modelTypuElementu(int numerKrotki, const QString& typ, const QIcon& ikona);
    // Status, mode, I/O and LED pages for a type; the element's own bytes
    // where it is on the line, none for a typed number that is not.
    void ustawStrony(quint8 typ, quint8 stan1, quint8 stan2, const quint8* tryb);
    void wybierzStrone(int zapamietana);
    void ustawPotrzebeOdpytywania();
    void otworzDialogTrybu();
    void otworzDialogTestuWyjsc();
    // The sequencer's commands: sent, and waited for.
    void wyslijICzekaj(int numer, quint8 dane, bool ponowienie = false);
    // An answer came for one of these commands.
    void odebranoOdpowiedz(std::initializer_list<int> rozkazy);
    // An answer of the kind command `numer` gets came. True when it is the
    // answer of the command the sequencer waits for; false when nothing of
    // the kind is awaited, or when the answer is taken as the late twin of
    // a command that went out twice (the answers carry nothing that tells
    // one sending from the other, so the one answer left over after a
    // repeated command must not pass for the next command's).
    bool przyjmijOdpowiedz(int numer);
    // Commands the user sends with the buttons of the status, LED and
    // flashing pages: sent, and watched for the element's answer.
    // `zPowtarzania`: the frame of an LED's repetition (its tick, a new
    // period), which goes with the repetition switched off.
    void wyslijOdUzytkownika(int numer, quint8 dane, bool zPowtarzania = false);
    // A " D1" to the selected element goes out, the first time or again:
    // the record knows it may sound. False for a repetition that must not
    // go (the sounder was switched off since, in either window).
    bool zapiszWlaczenie(bool ponowienie);
    // Frames of the selected element since the last look answer the user's
    // commands in the order they went out.
    void przyjmijRamkiElementu();
    void pilnujRozkazowUzytkownika();
    void zapomnijRozkazyUzytkownika();
    // The warning that the element did not answer command `numer`, sent twice.
    void pokazNiepotwierdzony(int numer);
    void ukryjKomunikat();
    QString nazwaRozkazu(int numer) const;
    // The unanswered step of a write or an output test goes once more; when
    // it already went twice (the sequencer's wait gave it up), `blad` is set.
    void ponowLubZawiedz(qint32* blad);
    // Switched off, an LED's repetition takes back what it sent that never
    // went out: the frames it flagged and the user's commands it started.
    void ustawPowtarzanie(int numer, bool wlacz);
    void otworzDialogCzasu(int numer, const char* slot);
    void pokazCzasy(int numer);
    QString numerDoRozkazu() const;
    quint8 typElementu() const;
    void obsluzStroneTrybu();
    void obsluzStroneWeWy();

    // What the pages do for the element shown ends: the LED repeat and the
    // flashing, the mode reads and a write, the output test, commands still
    // waiting to go out; what the window switched on (a sounder, outputs)
    // is put back by the record's round before anything else goes out. Run
    // when another element is chosen and when the window closes.
    void zakonczPraceElementu();
    // The window was closed (its own button or the Okna menu) or opened again.
    void zamknijPrace();
    void wznowPrace();
    // Element commands flagged for the element shown and not yet taken by
    // the engine stay unsent.
    void porzucNiewyslane();
    // The user switches the acoustic signalling of the element shown on
    // (" D1", on the record) or off (the record's round).
    void ustawSygnalizacje(bool wlacz);
    // The outputs the element shown reported last (bit i output i); 0 for
    // an element not on the line list, which reports none here.
    quint8 wyjsciaElementu() const;
    // A mode or output answer the tester module kept, from any element.
    void obsluzOdpowiedzElementu(const OdpowiedzElementu& o, bool* przyjeto);
    // Whether the mode of channel `kanal` of the element shown is known: an
    // element not on the line list knows only what it answered.
    bool trybKanaluZnany(int kanal) const;
    // The record changed (or the words did): what it says of this window's
    // elements is shown under the pages.
    void pokazWlaczone(bool zawsze = false);
    // The label under the pages: the warning about a command of the user's,
    // else the elements that may still be on, else nothing.
    void pokazKomunikat();

    WierszWeWy* dodajWiersz(RodzajWiersza rodzaj, int i, QWidget* wiersz);
    QString tekstNaglowkaWeWy(int indeks) const;
    QString nazwaWierszaWeWy(RodzajWiersza rodzaj, int i) const;
    void przetlumaczStroneWeWy();
    void napiszEtykietyStanu(quint8 typ);
    void dodajWierszWyjscia(int i, QWidget* wiersz, quint8 stan, quint8 stan2, quint8 uszkodzenie1,
                            quint8 uszkodzenie2, int kodTrybu);
    void odswiezWierszWyjscia(int i, quint8 stan, quint8 stan2, quint8 uszkodzenie1, quint8 uszkodzenie2,
                              int kodTrybu);
    void dodajWierszWejscia(int i, QWidget* wiersz, quint8 stan, quint8 uszkodzenie, quint8 tryb0);
    void odswiezWierszWejscia(int i, quint8 stan, quint8 uszkodzenie, quint8 tryb0);
    void dodajWierszWejsciaKanalu(int i, QWidget* wiersz, quint8 stan, quint8 stan2, quint8 uszkodzenie,
                                  int flagiTrybu);
    void odswiezWierszWejsciaKanalu(int i, quint8 stan, quint8 stan2, quint8 uszkodzenie, int flagiTrybu);
    void dodajWierszWejsciaHV(int i, QWidget* wiersz, quint8 stan, quint8 uszkodzenie, int flagiTrybu);
    void odswiezWierszWejsciaHV(int i, quint8 stan, quint8 uszkodzenie, int flagiTrybu);
    void budujNaglowekWeWy(bool zWyjsciami);
    void zakonczTabeleWeWy();

    Ui::WidgetTestyElementu* ui;
    ModulCentrali* modul = nullptr;
    StanProgramu* stanProgramu = nullptr;
    QMutex mutex;
    // Updates in a row without a line-element frame.
    qint32 licznikCiszy = 0;
    // The sequencer runs because the line stayed silent.
    quint8 brakOdpowiedzi = 0;
    // The command the sequencer sent last and waits for the element's (or
    // for a declaration the tester's) answer to, -1 for none, and its
    // argument.
    qint32 oczekiwanyRozkaz = -1;
    quint8 daneOczekiwanego = 0;
    // The wait for that answer: 52 updates an attempt, two sendings in all.
    // A step of a write or an output test goes once more and then fails; a
    // read whose second sending went unanswered too is asked anew, as a new
    // command.
    PotwierdzenieRozkazu potwierdzenieSekwencji{52, 2};
    // During the sequencer's run for a command that went unanswered: that
    // command, else -1.
    qint32 rozkazBezOdpowiedzi = -1;
    // Answers still to come to commands of kind `spoznionyRozkaz` that went
    // out twice and were taken as answered by one of them; and the answers
    // taken so for the command now awaited.
    // The command awaited repeats one that reached the port, whose answer
    // may still come; the written-frame count of its object at its sending.
    quint8 mozliwyBliznak = 0;
    int zapisaneOczekiwanego = 0;
    qint32 spoznioneOdpowiedzi = 0;
    qint32 spoznionyRozkaz = -1;
    qint32 pochlonieteOdpowiedzi = 0;
    // A command sent from a button, the very text that went out, and its
    // wait. Moved, never copied: a wait given up takes its command back.
    struct RozkazUzytkownika
    {
        int numer = -1;
        QString tekst;
        bool zPowtarzania = false;
        // 52 updates an attempt, as the sequencer's own wait: beyond the
        // link's reply time-out, so a repetition never meets the reply the
        // engine still awaits for the first sending.
        PotwierdzenieRozkazu potwierdzenie{52, 2};
    };
    std::vector<RozkazUzytkownika> rozkazyUzytkownika;
    // The status read that follows a closed mode-write dialog, the very
    // text that went out, and its wait: one attempt, nothing told when it
    // goes unwritten, so that it is not written long after, once a port is
    // chosen.
    QString odczytPoZapisieTekst;
    PotwierdzenieRozkazu odczytPoZapisie{52, 1};
    // The command the warning on show names, -1 while none is shown.
    qint32 rozkazNiepotwierdzony = -1;
    // The selected element's frame count (ModulCentrali::ramkiElementu) at
    // the last look.
    quint32 ramkiElementuWidziane = 0;
    // Mode page: 0 idle, 1 declaration requested, 3 write the next channel,
    // 5 read the next channel back.
    qint32 stanTrybu = 0;
    StanKanalow stanKanalow;
    // 1: the output command is to be sent.
    qint32 zadanieWyjsc = 0;
    // Bit i: output slider i at on.
    quint8 maskaUstawien = 0;
    // Output test done and failed; the output test's wait dialog polls them.
    quint8 wyjsciaGotowe = 1;
    qint32 bladWyjsc = 1;
    qint32 liczbaWyjsc = 0;
    // I/O page query: 0 wait, 1 status (0x80), 2 parameters (0xB0).
    qint32 krokWeWy = 0;
    quint8 wybierzPonownie = 0;
    quint8 odswiezSuwaki = 0;

    Funkcja* funkcjeRozkazow[LiczbaRozkazow] = {};

    // Whether the window is shown (StanProgramu's flag at the last update).
    bool oknoWidoczne = true;
    // The sequencer runs at once in this update: a new element was chosen
    // or the sounders' round is over, and nothing is awaited.
    quint8 ruszSekwencje = 0;
    // Channels of an element not on the line whose mode it answered (bit c).
    quint8 kanalyZnane = 0;
    WlaczoneNaLinii* wlaczone = nullptr;
    // The record's change count and the lines shown of it.
    quint32 zmianyPokazane = 0;
    QStringList linieWlaczonych;
    // The record's round for this window's elements ran at the last update.
    bool rundaTrwala = false;
    // Commands the user sent while the round put back another element:
    // they go once it is over, so that nothing reaches the element chosen
    // before its predecessor is back at rest.
    struct OdlozonyRozkaz
    {
        int numer = 0;
        quint8 dane = 0;
        bool zPowtarzania = false;
    };
    QVector<OdlozonyRozkaz> odlozone;

    QVBoxLayout* ukladStronyWeWy = nullptr;
    QWidget* naglowekWeWy = nullptr;
    QHBoxLayout* ukladNaglowkaWeWy = nullptr;
    QLabel* etykietyNaglowkaWeWy[6] = {};
    WierszWeWy wierszeWejsc[8];
    WierszWeWy wierszeWejscHV[8];
    WierszWeWy wierszeWyjsc[8];
    QSlider* suwaki[8] = {};

    // The selected element: an entry of the tester's line list, or
    // elementWlasny for a typed number that is not on the line.
    ElementLinii* element = nullptr;
    std::unique_ptr<ElementLinii> elementWlasny;
    quint8 brakLacza = 1;
    qint32 licznikBlyskania = 0;
    QString kolorUszkodzenia;
    QString kolorNieaktywnegoWyjscia;
    std::unique_ptr<QStandardItemModel> modelOpisu;
    std::unique_ptr<QStandardItemModel> modelNumeru;
    std::unique_ptr<QStandardItemModel> modelTypu;
    std::unique_ptr<QStandardItemModel> modelStanu;
    // Open repeat-period dialogs of commands 0, 1 and 2.
    QPointer<DialogCzasPowtorz> dialogCzasu[3];
};

#endif
