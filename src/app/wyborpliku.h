#pragma once

#include <QString>

class QWidget;

// The file dialogs of every window. `filtr` is a name filter as the dialog
// shows it: "*.txt", or a described one such as "project file (*.xml)". The
// dialog starts in the working folder with an empty name field. Empty when
// the user cancelled.
//
// The dialog is Qt's own on every desktop, never a platform's. A typed name
// is taken as a technician types it: blanks at its ends do not count, nor
// dots at its end ("raport." is "raport"), "~" at its start is the home
// folder, a folder's name (or a path relative to the folder shown) enters
// that folder. Refused with the reason, the dialog staying open with the
// name to be mended: a name holding * or ? (no file may be named so), a name
// of blanks and dots only, and a file or folder in a folder that is not
// there.
//
// Save: the filter's suffix is added to every name that the filter does not
// already allow, dots elsewhere in the name notwithstanding ("pomiar
// 12.03.2025" becomes "pomiar 12.03.2025.txt"); a file that exists is
// replaced only after a question that names it with its suffix.
//
// Open: besides the filter the dialog offers every file; a name is opened as
// typed when such a file exists (sessions of earlier versions were kept
// without a suffix), else with the filter's suffix.
QString wybierzPlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr);
QString wybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& filtr);
