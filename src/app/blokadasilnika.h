#ifndef APP_BLOKADASILNIKA_H
#define APP_BLOKADASILNIKA_H

// The engine lock lives with the command objects it guards, in the link
// layer, whose records take it around their own writes; the main window and
// the windows reach it from here as well.
#include "link/blokadasilnika.h"

#endif
