#ifndef EKSPORTLOGU_H
#define EKSPORTLOGU_H

#include <QDateTime>
#include <QString>
#include <QStringList>

class ListaPlikow;
class QMutex;
class QWidget;
class WidokLogu;

// A log line: the number right-aligned in 5 characters, then, when there is
// a text, blanks up to 10 characters and the text, so every text starts at
// the 11th character (numbers of up to 10 digits).
QString numerLogu(int numer);
QString liniaLogu(const QString& numer, const QString& tekst);
QString liniaLogu(int numer, const QString& tekst);

// How the date and time lines of a saved log look: the frame logs write
// " 5  3  2025" and " 9:7:3", the messages window " 05.03.2025" and " 09:07:03".
enum class StylDaty { Zwykly, DwieCyfry };

// The file's text with "\n" line ends: the title, the date and time lines,
// an empty line, then every log line padded with blanks to 70 characters
// (longer lines stay as they are).
QString tekstEksportu(const QString& tytul, const QDateTime& chwila, StylDaty styl, const QStringList& linie);

// The save dialog of every log window; empty when the user cancelled.
QString wybierzPlikEksportu(QWidget* okno);

// Writes the text in the local 8-bit encoding with the platform's line ends;
// the old file stays whole when any byte cannot be written. A saved file
// joins the file list unless it is listed already; a failure is shown
// in a box and the list is left alone. The caller must hold no lock: the box
// runs its own event loop, and with it the main window's timers.
bool zapiszEksport(QWidget* okno, const QString& nazwaPliku, const QString& tekst, ListaPlikow* lista);

// A log window's export: the lines of `lista` read under the window's
// `mutex`, then written and any failure shown with the lock released.
bool zapiszListeLogu(QWidget* okno, const QString& nazwaPliku, QMutex* mutex, const WidokLogu* lista,
                     const QString& tytul, StylDaty styl, const QDateTime& chwila, ListaPlikow* pliki);

#endif
