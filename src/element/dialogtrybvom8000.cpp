/*
 * Edits one channel's nine-byte record. ustaw decodes it into parametry and picks the view for an
 * output, an input or an HV input; the slots then change parametry and, where a list was used,
 * redraw the view. The caller's buffer is written only on acceptance, when kodujKanal packs
 * parametry into it, so the buffer must outlive the dialog.
 */
#include "element/dialogtrybvom8000.h"

#include "ui_dialogtrybvom8000.h"

#include "element/trybpracy.h"

DialogTrybVom8000::DialogTrybVom8000(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTrybVom8000)
{
    ui->setupUi(this);
    // The dialog deletes itself once closed, so the caller must not rely on its pointer
    // afterwards; the result travels through the buffer given to ustaw.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closed only through OK or Cancel, so the caller's record is written
    // exactly when the user says so.
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    // Must follow setupUi, since it measures the frame and its layout.
    dopasujSzerokosc();
}

void DialogTrybVom8000::dopasujSzerokosc()
{
    // The form's fixed geometry holds its widest row (three times side by
    // side) only with the small font it was drawn with; with a larger system
    // font the dialog grows to the right instead of cutting the captions.
    const int brak = ui->frame->layout()->minimumSize().width() - ui->frame->width();
    if (brak <= 0)
        return;
    // All three move by the same amount: a layout needing 430 in a frame of 400 widens the frame
    // and the dialog by 30 and shifts the buttons 30 to the right.
    ui->frame->resize(ui->frame->width() + brak, ui->frame->height());
    ui->buttonBox->move(ui->buttonBox->x() + brak, ui->buttonBox->y());
    resize(width() + brak, height());
}

DialogTrybVom8000::~DialogTrybVom8000()
{
    delete ui;
}

void DialogTrybVom8000::ustaw(int r, int numer, quint8* b)
{
    rodzaj = r;
    bufor = b;
    // With a null buffer parametry keeps what it held, and OK later writes nothing.
    if (bufor)
        dekodujKanal(bufor, parametry);
    // The number is padded with a space to two characters, so 5 becomes " 5".
    const QString nr = QStringLiteral("%1").arg(numer, 2);
    switch (rodzaj) {
    case Wyjscie:
        ui->labelTypNumer->setText(tr("Wyjście numer %1").arg(nr));
        pokazWyjscie(parametry);
        break;
    case Wejscie:
        ui->labelTypNumer->setText(tr("Wejście numer %1").arg(nr));
        pokazWejscie(parametry);
        break;
    case WejscieHV:
        ui->labelTypNumer->setText(tr("Wejście HV numer %1").arg(nr));
        pokazWejscieHv(parametry);
        break;
    case Brak:
        ui->labelTypNumer->setText(tr("Error.Brak typu."));
        for (QWidget* w : {ui->widgetTryb, ui->widgetTrybPracy, ui->widgetStanPrzekaznika, ui->widgetCzasWlaczenia,
                           ui->widgetCzasWylaczenia, ui->widgetKontrolaCiag, ui->widgetCzasDolny})
            w->hide();
        break;
    default:
        break;
    }
}

// Reads b[0] to b[8], whatever kind of channel is shown, so that kodujKanal can write back the
// parts the user does not see. Example for b[2]: 0xB4 gives wyjscieNieaktywne 1, trybWyjscia 1,
// kontrolaCiaglosci 1 and stanBezpieczny 1.
void DialogTrybVom8000::dekodujKanal(const quint8* b, ParametryKanalu& p)
{
    p.wejscieNieaktywne = (b[0] >> 7) & 1;
    p.wejscieAlarmowe = (b[0] >> 6) & 1;
    p.wejscieSposob = (b[0] >> 5) & 1;
    p.wejscieHvNieaktywne = (b[1] >> 7) & 1;
    p.wejscieHvAlarmowe = (b[1] >> 6) & 1;
    p.wejscieHvSposob = (b[1] >> 5) & 1;
    p.wyjscieNieaktywne = (b[2] >> 7) & 1;
    p.trybWyjscia = (b[2] >> 5) & 3;
    p.kontrolaCiaglosci = (b[2] >> 4) & 1;
    p.stanBezpieczny = (b[2] >> 2) & 3;
    // High byte first: b[3] = 1 and b[4] = 44 give 300.
    p.parametr16 = b[3] * 256 + b[4];
    TrybPracy::dekodujCzas(b[5], &p.czas1Min, &p.czas1Sek);
    TrybPracy::dekodujCzas(b[6], &p.czas2Min, &p.czas2Sek);
    TrybPracy::dekodujCzas(b[7], &p.czas3Min, &p.czas3Sek);
    p.liczbaCykli = b[8];
}

namespace {

// Bits 4 to 0 come out as zero. Example: alarmowe and sposob set, nieaktywne clear, give 0x60.
quint8 bajtWejscia(quint8 nieaktywne, quint8 alarmowe, quint8 sposob)
{
    return quint8((nieaktywne ? 0x80 : 0) | (alarmowe ? 0x40 : 0) | (sposob ? 0x20 : 0));
}

} // namespace

void DialogTrybVom8000::kodujKanal(const ParametryKanalu& p, quint8* b)
{
    b[0] = bajtWejscia(p.wejscieNieaktywne, p.wejscieAlarmowe, p.wejscieSposob);
    b[1] = bajtWejscia(p.wejscieHvNieaktywne, p.wejscieHvAlarmowe, p.wejscieHvSposob);
    // A mode or safe state that no entry stands for (a typed entry of the
    // editable list) leaves the element's bits as they were.
    quint8 w = b[2] & 0x6F;
    // The mask 0x6F has cleared bits 7 and 4, so both are set afresh from p, while bits 1 and 0
    // pass through from the element.
    if (p.wyjscieNieaktywne)
        w |= 0x80;
    // The old two bits must be cleared before the new ones are added. Example: w = 0x25 with
    // trybWyjscia 2 becomes 0x45; with trybWyjscia 4 it stays 0x25.
    if (p.trybWyjscia <= 3)
        w = quint8((w & ~0x60) | (p.trybWyjscia << 5));
    if (p.kontrolaCiaglosci)
        w |= 0x10;
    if (p.stanBezpieczny <= 3)
        w = quint8((w & ~0x0C) | (p.stanBezpieczny << 2));
    b[2] = w;
    b[3] = quint8((p.parametr16 >> 8) & 0xFF);
    b[4] = quint8(p.parametr16 & 0xFF);
    b[5] = TrybPracy::kodCzasu(p.czas1Min, p.czas1Sek);
    b[6] = TrybPracy::kodCzasu(p.czas2Min, p.czas2Sek);
    b[7] = TrybPracy::kodCzasu(p.czas3Min, p.czas3Sek);
    b[8] = p.liczbaCykli;
}

// p must stay a copy: setting a box to 0 calls its slot, which zeroes the matching time in
// parametry, and the values to show are then read from p.
void DialogTrybVom8000::pokazWyjscie(ParametryKanalu p)
{
    // The boxes report every change to the time slots, so zeroing them first
    // clears each time that this view no longer shows.
    ui->widgetTryb->show();
    ui->widgetTryb2->hide();
    // All boxes are zeroed before one is filled, because two pairs of them write to the same czas2
    // fields; zeroing one pair later would wipe what the other had just set.
    for (QSpinBox* s : {ui->czasOpozWlaczMinSpinBox, ui->czasOpozWlaczSekSpinBox, ui->czasOpozWylMinSpinBox,
                        ui->czasOpozWylSekSpinBox, ui->czasWysterowaniaMinSpinBox, ui->czasWysterowaniaSekSpinBox,
                        ui->czasPrzerwyMinSpinBox, ui->czasPrzerwySekSpinBox, ui->liczbaCykliSpinBox})
        s->setValue(0);
    ui->checkBox_2->setChecked(p.kontrolaCiaglosci != 0);
    if (p.wyjscieNieaktywne) {
        for (QWidget* w : {ui->widgetCzasGorny, ui->widgetCzasDolny, ui->widgetStanPrzekaznika, ui->widgetKontrolaCiag})
            w->hide();
        return;
    }
    // A mode above 3 is only displayed as mode 0; parametry keeps it, so kodujKanal still leaves
    // the element's bits alone.
    const int tryb = p.trybWyjscia <= 3 ? p.trybWyjscia : 0;
    // Entry 0 stands for an inactive output, so mode 2 is entry 3. Setting the index from code
    // does not emit activated, so this does not call back into the slot.
    ui->comboBoxWyj->setCurrentIndex(tryb + 1);
    ui->widgetCzasGorny->show();
    ui->widgetCzasWlaczenia->show();
    ui->widgetKontrolaCiag->show();
    ui->czasOpozWlaczMinSpinBox->setValue(p.czas1Min);
    ui->czasOpozWlaczSekSpinBox->setValue(p.czas1Sek);
    if (tryb == 0) {
        ui->widgetCzasWylaczenia->show();
        ui->widgetStanPrzekaznika->show();
        ui->widgetCzasDolny->hide();
        ui->czasOpozWylMinSpinBox->setValue(p.czas2Min);
        ui->czasOpozWylSekSpinBox->setValue(p.czas2Sek);
        return;
    }
    ui->widgetCzasWylaczenia->hide();
    ui->widgetStanPrzekaznika->hide();
    ui->widgetCzasDolny->show();
    ui->widgetCzasWysterowania->show();
    // Mode 1 shows the drive time alone, mode 2 adds the break, and mode 3 adds the number of
    // cycles as well.
    ui->widgetCzasPrzerwy->setVisible(tryb >= 2);
    ui->widgetIle->setVisible(tryb == 3);
    // czas2 holds the switch-off delay in mode 0 and the drive time in the other modes, so a
    // change of mode carries the value over.
    ui->czasWysterowaniaMinSpinBox->setValue(p.czas2Min);
    ui->czasWysterowaniaSekSpinBox->setValue(p.czas2Sek);
    if (tryb >= 2) {
        ui->czasPrzerwyMinSpinBox->setValue(p.czas3Min);
        ui->czasPrzerwySekSpinBox->setValue(p.czas3Sek);
    }
    if (tryb == 3)
        ui->liczbaCykliSpinBox->setValue(p.liczbaCykli);
}

// Shared by both input kinds. Inactive wins over alarm: with both flags set the list shows entry
// 0.
void DialogTrybVom8000::pokazWejscieRodzaju(quint8 nieaktywne, quint8 alarmowe)
{
    ui->widgetTryb->hide();
    ui->widgetTryb2->show();
    // The list shows what OK will write, also when the dialog has just opened.
    ui->comboBox_2->setCurrentIndex(nieaktywne ? 0 : (alarmowe ? 2 : 1));
    // The choice belongs to entry 1 only, an active input that is not an alarm input.
    ui->widgetSposob->setVisible(!nieaktywne && !alarmowe);
    for (QWidget* w : {ui->widgetCzasGorny, ui->widgetCzasDolny, ui->widgetStanPrzekaznika, ui->widgetKontrolaCiag})
        w->hide();
}

void DialogTrybVom8000::pokazWejscie(ParametryKanalu p)
{
    pokazWejscieRodzaju(p.wejscieNieaktywne, p.wejscieAlarmowe);
}

void DialogTrybVom8000::pokazWejscieHv(ParametryKanalu p)
{
    pokazWejscieRodzaju(p.wejscieHvNieaktywne, p.wejscieHvAlarmowe);
}

void DialogTrybVom8000::on_comboBoxWyj_activated(int index)
{
    if (index == 0) {
        parametry.wyjscieNieaktywne = 1;
    } else {
        parametry.wyjscieNieaktywne = 0;
        // Undoes the shift made in pokazWyjscie: entry 1 is mode 0, entry 4 is mode 3.
        parametry.trybWyjscia = quint8(index - 1);
    }
    pokazWyjscie(parametry);
}

void DialogTrybVom8000::on_comboBox_2_activated(int index)
{
    // The pointers select the pair of flags for the input kind being edited, so the other input's
    // settings stay untouched.
    quint8* nieaktywne = nullptr;
    quint8* alarmowe = nullptr;
    if (rodzaj == Wejscie) {
        nieaktywne = &parametry.wejscieNieaktywne;
        alarmowe = &parametry.wejscieAlarmowe;
    } else if (rodzaj == WejscieHV) {
        nieaktywne = &parametry.wejscieHvNieaktywne;
        alarmowe = &parametry.wejscieHvAlarmowe;
    } else {
        return;
    }
    // Entry 0 leaves the alarm flag as it was: an alarm input made inactive is still coded with
    // both bits, 0xC0. Entries 1 and 2 set the flag to 0 and 1.
    if (index == 0) {
        *nieaktywne = 1;
    } else {
        *nieaktywne = 0;
        *alarmowe = quint8(index - 1);
    }
    if (rodzaj == Wejscie)
        pokazWejscie(parametry);
    else
        pokazWejscieHv(parametry);
}

void DialogTrybVom8000::on_buttonBox_accepted()
{
    if (bufor)
        kodujKanal(parametry, bufor);
}

// clicked comes only from the user, so the setChecked call in pokazWyjscie does not lead here.
void DialogTrybVom8000::on_checkBox_2_clicked(bool zaznaczony)
{
    parametry.kontrolaCiaglosci = zaznaczony ? 1 : 0;
}

void DialogTrybVom8000::on_czasOpozWlaczMinSpinBox_valueChanged(int w) { parametry.czas1Min = w; }
void DialogTrybVom8000::on_czasOpozWlaczSekSpinBox_valueChanged(int w) { parametry.czas1Sek = w; }
void DialogTrybVom8000::on_czasOpozWylMinSpinBox_valueChanged(int w) { parametry.czas2Min = w; }
void DialogTrybVom8000::on_czasOpozWylSekSpinBox_valueChanged(int w) { parametry.czas2Sek = w; }
// Writes the same field as the switch-off delay box, since no mode shows both.
void DialogTrybVom8000::on_czasWysterowaniaMinSpinBox_valueChanged(int w) { parametry.czas2Min = w; }
void DialogTrybVom8000::on_czasWysterowaniaSekSpinBox_valueChanged(int w) { parametry.czas2Sek = w; }
void DialogTrybVom8000::on_czasPrzerwyMinSpinBox_valueChanged(int w) { parametry.czas3Min = w; }
void DialogTrybVom8000::on_czasPrzerwySekSpinBox_valueChanged(int w) { parametry.czas3Sek = w; }
