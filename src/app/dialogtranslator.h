#pragma once

#include <QDialog>

#include "app/ustawieniajezyka.h"

namespace Ui {
class DialogTranslator;
}

// "Wybór języka": polski or english. It loads nothing itself: on OK it writes
// the selected language's translation file and the program's directory into
// the caller's record, and the caller loads the translation on accepted().
// Cancel leaves the record as it was.
class DialogTranslator : public QDialog {
    Q_OBJECT
public:
    explicit DialogTranslator(QWidget* parent = nullptr);
    ~DialogTranslator() override;

    void ustawJezyk(UstawieniaJezyka* jezyk);
    // 1 selects english, anything else polski; writes nothing.
    void zaznaczJezyk(int angielski);

public slots:
    // The choice is written here, from the selected button, and not on each
    // click: a click followed by Cancel must change nothing. It is written
    // before QDialog emits accepted(), whose handler reads the record at once.
    void accept() override;

private:
    Ui::DialogTranslator* ui;
    UstawieniaJezyka* jezyk = nullptr;
};
