#ifndef MINIMUMOKNA_H
#define MINIMUMOKNA_H

class QSplitter;

// Keeps the minimum size of every window the splitter holds at what the
// window's layout needs, and never below the minimum its form gives it.
// A splitter honours a window's own minimum before the one its layout asks
// for, so a form minimum drawn for smaller fonts lets the splitter squeeze the
// window until its texts are cut and its lists are a few pixels high. The
// need is taken again whenever a window asks the splitter for another size
// (a page shown for the first time, a language change renaming its texts).
void pilnujMinimumOkien(QSplitter* splitter);

#endif
