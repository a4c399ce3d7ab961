#ifndef SPRAWDZANIETESTERA_H
#define SPRAWDZANIETESTERA_H

#include <cstddef>
#include <string>

#include <QtGlobal>

// Feeds received frames of any first byte, reply code and length through the
// link engine's dispatch into a fresh tester module whose line is populated,
// then reads back what the windows read every 100 ms. The sanitizers catch
// a handler reading or writing outside its frame or its tables; the checks
// here catch counts and indices a frame drove out of range. Shared by the
// fuzz target and the test that replays its corpus in every build.
//
// Input layout: frames one after another, each a 2-byte big-endian data
// length (cut to what a receive slot holds) followed by that many data
// bytes; the last frame takes what is left.
struct WynikTestera
{
    std::string blad; // empty when every check held
    int ramek = 0;    // frames dispatched
};

WynikTestera sprawdzTester(const quint8* wejscie, std::size_t rozmiar);

#endif
