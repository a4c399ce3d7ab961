#ifndef DIALOGTRYBVOM8000_H
#define DIALOGTRYBVOM8000_H

#include <QDialog>

namespace Ui {
class DialogTrybVom8000;
}

// One 9-byte channel record of a multi-channel input/output module, field by
// field, as the one-channel dialog edits it. Fields that no control changes
// are carried through from the record the dialog was given.
struct ParametryKanalu {
    quint8 wejscieNieaktywne = 0;
    quint8 wejscieAlarmowe = 0;
    quint8 wejscieSposob = 0;
    quint8 wejscieHvNieaktywne = 0;
    quint8 wejscieHvAlarmowe = 0;
    quint8 wejscieHvSposob = 0;
    quint8 wyjscieNieaktywne = 0;
    quint8 trybWyjscia = 0;     // 0 "ciągły", 1 "impulsowy", 2 "cykliczny", 3 "cykliczny skończony"
    quint8 kontrolaCiaglosci = 0;
    quint8 stanBezpieczny = 0;
    qint32 parametr16 = 0;      // bytes 3-4, high byte first
    qint32 czas1Min = 0;
    qint32 czas1Sek = 0;
    qint32 czas2Min = 0;
    qint32 czas2Sek = 0;
    qint32 czas3Min = 0;
    qint32 czas3Sek = 0;
    quint8 liczbaCykli = 0;
};

// "Tryb pracy - VOM 8000": the operating mode of one channel of a VOM 8000
// module: an output, an input or a high-voltage input. Works on a copy of the
// caller's record and writes all nine bytes back only on OK; Cancel leaves
// them as they were. Modal through its form, deletes itself when closed.
class DialogTrybVom8000 : public QDialog
{
    Q_OBJECT

public:
    enum Rodzaj { Brak = 0, Wyjscie = 1, Wejscie = 2, WejscieHV = 3 };

    explicit DialogTrybVom8000(QWidget* parent = nullptr);
    ~DialogTrybVom8000() override;

    // `bufor` must stay valid until the dialog has closed.
    void ustaw(int rodzaj, int numer, quint8* bufor);

    static void dekodujKanal(const quint8* bajty, ParametryKanalu& p);
    static void kodujKanal(const ParametryKanalu& p, quint8* bajty);

    void pokazWyjscie(ParametryKanalu p);
    void pokazWejscie(ParametryKanalu p);
    void pokazWejscieHv(ParametryKanalu p);

private slots:
    void on_comboBoxWyj_activated(int index);
    void on_comboBox_2_activated(int index);
    void on_buttonBox_accepted();
    void on_checkBox_2_clicked(bool zaznaczony);
    void on_czasOpozWlaczMinSpinBox_valueChanged(int w);
    void on_czasOpozWlaczSekSpinBox_valueChanged(int w);
    void on_czasOpozWylMinSpinBox_valueChanged(int w);
    void on_czasOpozWylSekSpinBox_valueChanged(int w);
    void on_czasWysterowaniaMinSpinBox_valueChanged(int w);
    void on_czasWysterowaniaSekSpinBox_valueChanged(int w);
    void on_czasPrzerwyMinSpinBox_valueChanged(int w);
    void on_czasPrzerwySekSpinBox_valueChanged(int w);

private:
    void dopasujSzerokosc();
    void pokazWejscieRodzaju(quint8 nieaktywne, quint8 alarmowe);

    Ui::DialogTrybVom8000* ui;
    int rodzaj = Brak;
    quint8* bufor = nullptr;
    ParametryKanalu parametry;
};

#endif
