// libFuzzer entry of the tester module's reply handling: the checks live in
// sprawdzanietestera.cpp so the corpus can be replayed without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sprawdzanietestera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const WynikTestera wynik = sprawdzTester(dane, rozmiar);
    if (!wynik.blad.empty()) {
        std::fprintf(stderr, "modul testera: %s\n", wynik.blad.c_str());
        std::abort();
    }
    return 0;
}
