#ifndef TYPYELEMENTOW_H
#define TYPYELEMENTOW_H

#include <QIcon>
#include <QString>
#include <QtGlobal>

class ElementLinii;

// What an element's type code (factory-number byte 0) means to the user: its
// model name and its list icon. The fault, service and halotron tests of the
// same table are ElementLinii::czyUszkodzenie, czySerwis and czyHalotron.

// Whether the type table has the code; 0, the empty entry, names no element.
bool czyZnanyTyp(quint8 kod);

// Elements with acoustic signalling, switched on by " D1" and off by " D2":
// the KOJ-8046AD, NAX-8064AD, NAX-5000AD, CIM-7001 and the CUV and CEF
// sounders.
bool czySygnalizator(quint8 kod);

// The command an output test sends to a type's outputs (and that puts them
// back): the VOM-7001's one output by " 94"/" 95", the GUZ-7001's by " A4",
// the multi-channel VOMs' by " A8"; other types have none.
enum class RozkazWyjsc { Brak, Vom7001, Guz7001, VomWielokanalowy };
RozkazWyjsc rozkazWyjsc(quint8 kod);

// Model name; codes 160 and 161 are refined by the subtype byte.
QString nazwaTypu(const ElementLinii* element);

// List icon of the type code; a warning icon for codes without one.
QIcon ikonaTypu(const ElementLinii* element);
// The compiled-in resource the list icon is loaded from.
QString sciezkaIkonyTypu(const ElementLinii* element);

// Icon of a line state: 0 normal, 1 alarm, 2 fault, 3 technical alarm,
// 4 service, 5 halotron; anything else shows as normal.
QIcon ikonaStanuLinii(quint8 stan);
QString sciezkaIkonyStanuLinii(quint8 stan);

#endif
