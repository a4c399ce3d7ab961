// The element test window's operating-mode page (page 1 of the tool box):
// built per element type, encoded into the mode commands, and rewritten from
// the element's mode bytes after each mode answer.
//
// Until the page's families are built, the page stays empty: the element
// declaration then carries only the default mode bytes and a mode write sends
// no mode byte.

#include "element/widgettestyelementu.h"

#include "ui_widgettestyelementu.h"

namespace {

constexpr int stronaTrybu = 1;

} // namespace

QString WidgetTestyElementu::kodujTrybPracy(int kanal, bool zPrefiksem)
{
    Q_UNUSED(kanal);
    Q_UNUSED(zPrefiksem);
    return QString();
}

void WidgetTestyElementu::budujStroneTrybuPracy(quint8 typ, const quint8* tryb)
{
    Q_UNUSED(tryb);
    ui->pushButtonWyslij_3->setEnabled(typ != 0);
    ui->toolBox->setItemEnabled(stronaTrybu, typ != 0);
    usunStroneTrybuPracy();
}

void WidgetTestyElementu::usunStroneTrybuPracy() {}

void WidgetTestyElementu::pokazTrybPracy(quint8 typ, const quint8* tryb)
{
    Q_UNUSED(tryb);
    if (typ == 0) {
        ui->toolBox->setItemEnabled(stronaTrybu, false);
        usunStroneTrybuPracy();
    }
}

void WidgetTestyElementu::on_radioButtonwe1_NO_clicked(bool) {}
void WidgetTestyElementu::on_radioButtonwe1_NC_clicked(bool) {}
void WidgetTestyElementu::on_radioButtonwe2_NO_clicked(bool) {}
void WidgetTestyElementu::on_radioButtonwe2_NC_clicked(bool) {}
