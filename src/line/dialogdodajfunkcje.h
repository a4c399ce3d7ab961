#ifndef DIALOGDODAJFUNKCJE_H
#define DIALOGDODAJFUNKCJE_H

#include <QDialog>

namespace Ui {
class DialogDodajFunkcje;
}

// "Błąd sygnalizatora": the pop-up the sounder test opens when a watched
// sounder reports a hardware fault. A fixed message and one line the window
// supplies (type, factory number, seconds into the watch); a single OK.
// Opened without waiting and deleted when closed; only OK emits accepted(),
// which is what re-arms the sounder test's pop-up.
class DialogDodajFunkcje : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDodajFunkcje(QWidget* parent = nullptr);
    ~DialogDodajFunkcje() override;

    // Plain or rich text, recognised by its content; replaces what was there.
    void ustawTekst(const QString& tekst);

private:
    Ui::DialogDodajFunkcje* ui;
};

#endif
