#ifndef SZEROKOSCSTRON_H
#define SZEROKOSCSTRON_H

class QToolBox;

// The width at which a tool box shows every page title whole and its widest
// page without a horizontal scroll bar, in this platform's font and style.
// A tool box's own minimum ignores both, so a splitter squeezes it until the
// titles end in "..." and the pages scroll sideways.
int szerokoscStron(const QToolBox* skrzynka);

// Keeps the tool box's minimum width at szerokoscStron from now on: the
// windows fill their pages after the form is built, so the width is taken
// again whenever a page's layout changes. A language change renames the
// titles without touching the pages: call szerokoscStron again after it.
void pilnujSzerokosciStron(QToolBox* skrzynka);

#endif
