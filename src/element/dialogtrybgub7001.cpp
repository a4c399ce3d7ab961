/*
 * Converts a mode byte into eight two-way lists and back: ustawTryb fills them, and accepting the
 * dialog packs them into the byte that trybPracy returns.
 */
#include "element/dialogtrybgub7001.h"

#include "ui_dialogtrybgub7001.h"

DialogTrybGub7001::DialogTrybGub7001(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTrybGub7001)
{
    ui->setupUi(this);
}

DialogTrybGub7001::~DialogTrybGub7001()
{
    delete ui;
}

QComboBox* DialogTrybGub7001::lista(int wejscie) const
{
    // wejscie must be 0..7, as it indexes the array directly.
    QComboBox* const listy[8] = {ui->comboBox_1, ui->comboBox_2, ui->comboBox_3, ui->comboBox_4,
                                 ui->comboBox_5, ui->comboBox_6, ui->comboBox_7, ui->comboBox_8};
    return listy[wejscie];
}

void DialogTrybGub7001::ustawTryb(quint8 t)
{
    tryb = t;
    // Example: 0x05 puts inputs 1 and 3 on entry 1.
    for (int i = 0; i < 8; ++i)
        lista(i)->setCurrentIndex((t >> i) & 1);
}

void DialogTrybGub7001::on_buttonBox_accepted()
{
    quint8 t = 0;
    for (int i = 0; i < 8; ++i) {
        if (lista(i)->currentIndex() != 0)
            t |= quint8(1 << i);
    }
    tryb = t;
}
