#ifndef KONWERSJE_H
#define KONWERSJE_H

#include <QChar>
#include <QString>
#include <QtGlobal>

// Conversions shared by the link layer: link addresses, hex digits, the hex
// text in which commands and frames are held, and the worker's microsecond
// clock. They know no record of the link: the element record and the type
// tables build on them, never the other way round.

// The 32-bit value whose bytes, most significant first, are b3 b2 b1 b0.
quint32 zlozU32(unsigned b3, unsigned b2, unsigned b1, unsigned b0);

// Whether the UTF-16 unit is a hexadecimal digit of either case.
bool czyCyfraHex(ushort u);

// 0-15 for hexadecimal digits of either case, 0 for anything else.
int wartoscHex(QChar c);

// 0-9 for digits, 10-35 for 'A'-'Z', 0 for anything else (lower case included).
int wartoscZnaku(QChar c);

// Parses groups of one or two hex digits separated by spaces into bytes.
// Any other character, or a third digit in a group, refuses the whole text
// (returns 0; groups completed before the fault are already written).
// A text with more bytes than `pojemnosc` yields 0 and writes nothing past
// the buffer.
int parsujTekstHex(const QString& tekst, quint8* wyjscie, int pojemnosc);

// Bytes as hex text: each byte two lower-case digits followed by one space.
QString tekstHex(const quint8* bajty, int n);

// Wall clock in microseconds, wrapped to 32 bits and sign-extended: callers
// only take differences of consecutive readings.
qint64 czasMikrosekundy();

// The same reduction for a given reading, so the wrap can be checked.
qint64 czasMikrosekundyZ(qint64 sekundy, qint64 mikrosekundy);

#endif
