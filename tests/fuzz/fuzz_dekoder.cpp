// libFuzzer entry of the frame decoder: the checks live in
// sprawdzaniedekodera.cpp so the corpus can be replayed without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sprawdzaniedekodera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const WynikSprawdzenia wynik = sprawdzDekoder(dane, rozmiar);
    if (!wynik.blad.empty()) {
        std::fprintf(stderr, "dekoder ramek: %s\n", wynik.blad.c_str());
        std::abort();
    }
    return 0;
}
