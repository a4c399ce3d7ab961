#ifndef STRONYPOMOCY_H
#define STRONYPOMOCY_H

#include <QString>
#include <QStringList>

// Reading the help pages from disk. The pages are HTML files in
// <program dir>/pomoc/<language>, named "<number> <title>.htm", with their
// pictures in "<base name>_pliki" beside them. Kept apart from the window so
// that the ordering and the text rewrites can be checked without a display.
namespace StronyPomocy {

// The folder of one language's pages: <katalogProgramu>/pomoc/<kodJezyka>.
QString katalogJezyka(const QString &katalogProgramu, const QString &kodJezyka);

// The page order number: every digit of the base name joined and read as a
// decimal int; 0 when there is none or it does not fit.
int numerStrony(const QString &nazwaBazowa);

// The base name with every run of digits removed (surrounding spaces stay).
QString tytulStrony(const QString &nazwaBazowa);

// Base names (entry name less every ".htm") of the entries matching "*.htm"
// in any letter case, in page order: by number, then by base name with
// capitals first. Empty when the folder is missing or holds no page.
QStringList nazwyBazowe(const QString &katalog);

// The whole page, through a text stream in the locale's 8-bit encoding unless
// a byte-order mark names a Unicode one. False when the file cannot be opened.
bool wczytajTekst(const QString &sciezka, QString *tekst);

// Rewrites one page for the viewer: fonts, the picture folder made absolute,
// table borders, font sizes, line ends to spaces, and the |ref{target}{text}
// and |cel{target}{text} markers. The targets of the |cel markers are appended
// to `cele` in the order they were found.
QString przepiszStrone(QString tekst, const QString &nazwaBazowa, const QString &katalogJezyka,
                       QStringList *cele);

} // namespace StronyPomocy

#endif
