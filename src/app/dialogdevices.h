#pragma once

#include <QDialog>
#include <QList>
#include <QSerialPortInfo>

class QSerialPort;

namespace Ui {
class DialogDevices;
}

// "Podaj port": picks the serial port that leads to the tester and opens it at
// once on the main window's port object (115200 8N1, no flow control). The
// dialog owns nothing but its form; the port object keeps the choice, and its
// port name is what the settings store ("NULL" for no port).
class DialogDevices : public QDialog {
    Q_OBJECT
public:
    explicit DialogDevices(QWidget* parent = nullptr);
    ~DialogDevices() override;

    // Must come before zaznaczZapisanyPort: without a port the preselection
    // only moves the combo.
    void ustawPort(QSerialPort* port);
    // Selects the entry named like the stored port, which opens that port.
    void zaznaczZapisanyPort(const QString& nazwa);
    // "NULL" first, then the platform's ports in the order it reports them.
    void wypelnijListePortow();

private slots:
    void on_port_currentIndexChanged(int index);

private:
    Ui::DialogDevices* ui;
    QList<QSerialPortInfo> porty;
    QSerialPort* port = nullptr;
};
