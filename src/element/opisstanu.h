#ifndef OPISSTANU_H
#define OPISSTANU_H

#include <QtGlobal>

// What each bit of an element's two status bytes means for its device family.

// The 16 labels of the type's family, in display order: status byte 1 bits 7
// to 0, then status byte 2 bits 7 to 0; untranslated source texts of the
// context "WidgetTestyElementu". Null for a type whose bits have no labels.
const char* const* etykietyStanu(quint8 typ);

#endif
