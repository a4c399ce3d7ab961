#pragma once

#include <QString>

class QWidget;

// The file dialogs of every window. `filtr` is a name filter as the dialog
// shows it: "*.txt", or a described one such as "project file (*.xml)". The
// dialog offers it as its filter and starts in the working folder with an
// empty name field. A name typed without a suffix gets the filter's one. A
// name holding a wildcard is a pattern, not a file: the dialog opens again
// rather than create or open it. Empty when the user cancelled.
QString wybierzPlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr);
QString wybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& filtr);
