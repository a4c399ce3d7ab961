#ifndef SPRAWDZANIEDEKODERA_H
#define SPRAWDZANIEDEKODERA_H

#include <cstddef>
#include <string>

#include <QtGlobal>

// Feeds a byte stream to a frame decoder the way the link engine does and
// checks every answer against a reading of the same stream done here from
// first principles. Shared by the fuzz target and by the test that replays
// its corpus in every build, so it must not depend on libFuzzer.
//
// Input layout (so that the fuzzer also chooses where the stream is split):
//   byte 0      bit 7: the decoder's channel bit; bits 0..6: k
//   bytes 1..k  feed sizes, used in turn and cyclically; 0 feeds the whole
//               rest at once; no sizes at all feed the whole stream at once
//   the rest    the stream, as read from the port
struct WynikSprawdzenia
{
    std::string blad; // empty when every check held
    int ramek = 0;    // frames handed out
    int bledow = 0;   // error codes reported
};

WynikSprawdzenia sprawdzDekoder(const quint8* wejscie, std::size_t rozmiar);

#endif
