#include "app/dialogdevices.h"

#include "ui_dialogdevices.h"

#include "app/petlamodalna.h"

#include <QMessageBox>
#include <QSerialPort>
#include <QSignalBlocker>

namespace {
const QString brakPortu = QStringLiteral("NULL");
}

DialogDevices::DialogDevices(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDevices)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    wypelnijListePortow();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DialogDevices::~DialogDevices()
{
    delete ui;
}

void DialogDevices::ustawPort(QSerialPort* p)
{
    port = p;
    // A port object that never had a port stands for the "NULL" entry shown.
    if (port && port->portName().isEmpty())
        port->setPortName(brakPortu);
}

void DialogDevices::zaznaczZapisanyPort(const QString& nazwa)
{
    for (int i = 0; i < ui->port->count(); ++i) {
        if (ui->port->itemText(i) == nazwa)
            ui->port->setCurrentIndex(i);
    }
}

void DialogDevices::wypelnijListePortow()
{
    // Refilling must not run the selection handler: clearing the combo would
    // close the port the link is using.
    const QSignalBlocker blokada(ui->port);
    porty = QSerialPortInfo::availablePorts();
    ui->port->clear();
    ui->port->addItem(brakPortu);
    for (const QSerialPortInfo& info : qAsConst(porty))
        ui->port->addItem(info.portName());
    if (port && port->isOpen()) {
        const int biezacy = ui->port->findText(port->portName());
        if (biezacy > 0)
            ui->port->setCurrentIndex(biezacy);
    }
}

void DialogDevices::on_port_currentIndexChanged(int index)
{
    if (!port)
        return;
    if (port->isOpen())
        port->close();
    if (index < 1) {
        // Remembered as "NULL", so the next start does not open the old port again.
        port->setPortName(brakPortu);
        return;
    }
    if (index - 1 < porty.size()) {
        port->setPort(porty.at(index - 1));
    } else {
        // Pseudo-terminals are not in the platform's scan; an entry added to the
        // combo by name is opened by that name.
        port->setPortName(ui->port->itemText(index));
    }
    if (!port->open(QIODevice::ReadWrite)) {
        const PetlaModalna petla;
        QMessageBox::warning(this, tr("Device error"), tr("Unable to open port."),
                             QMessageBox::Ok);
    }
    port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
}
