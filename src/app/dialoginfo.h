#pragma once

#include <QDialog>
#include <functional>

#include "app/wersjaprogramu.h"

namespace Ui {
class DialogInfo;
}

// The "Info" box: the tester picture, the program version, the tester's
// firmware version (or that no tester has answered yet) and the button that
// starts the update check. The caller connects finished(int), which comes
// however the box is closed.
class DialogInfo : public QDialog {
    Q_OBJECT
public:
    explicit DialogInfo(QWidget* parent = nullptr);
    ~DialogInfo() override;

    void ustawWersjeProgramu(WersjaProgramu wersja);
    // The tester's firmware byte (major and minor in its nibbles); 0 until the
    // tester has sent its first frame.
    void ustawWersjeTestera(unsigned char wersja);

    // Handed to the update check: how the program ends once the installer
    // has started (unset: the event loop ends at once).
    void ustawKoniecProgramu(std::function<void()> koniec) { koniecProgramu = std::move(koniec); }
    const std::function<void()>& koniec() const { return koniecProgramu; }
    // Whether the update check may be started: not while the program puts
    // back what it switched on at the line before the link goes (the check
    // holds the event loop, and with it the switch-off), nor once an
    // installer has started (a second check would replace its file). The
    // box stays open to read and to close.
    void ustawSprawdzanieDostepne(bool dostepne);

    static QString tekstWersjiProgramu(WersjaProgramu wersja);
    static QString tekstWersjiTestera(unsigned char wersja);

private slots:
    void on_pushButtonWer_clicked();

private:
    Ui::DialogInfo* ui;
    WersjaProgramu wersja;
    std::function<void()> koniecProgramu;
};
