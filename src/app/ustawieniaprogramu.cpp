/*
 * Ties the text name of each single window flag to its member of FlagiOkien, so a loop can reach
 * the flags through member pointers.
 */
#include "app/ustawieniaprogramu.h"

// Rows don't follow the struct: oknoStatus is second here, tenth among the named members. A
// dropped row still compiles, leaving a null name and null member pointer at the end.
const NazwanaFlagaOkien nazwaneFlagiOkien[18] = {
    {"oknoZapis", &FlagiOkien::oknoZapis},
    {"oknoStatus", &FlagiOkien::oknoStatus},
    {"oknoAutokonfiguracja", &FlagiOkien::oknoAutokonfiguracja},
    {"oknoStanLinii", &FlagiOkien::oknoStanLinii},
    {"oknoTestyLinii", &FlagiOkien::oknoTestyLinii},
    {"oknoZasiegRAV", &FlagiOkien::oknoZasiegRAV},
    {"oknoTestySygnalizatorow", &FlagiOkien::oknoTestySygnalizatorow},
    {"oknoFunkcjaSerwisowa", &FlagiOkien::oknoFunkcjaSerwisowa},
    {"funkcjaWyslana", &FlagiOkien::funkcjaWyslana},
    {"funkcjaOdebrana", &FlagiOkien::funkcjaOdebrana},
    {"funkcjaAutoWlasne", &FlagiOkien::funkcjaAutoWlasne},
    {"funkcjaAutoOdpowiedz", &FlagiOkien::funkcjaAutoOdpowiedz},
    {"funkcjaReczna", &FlagiOkien::funkcjaReczna},
    {"wlaczNasluch", &FlagiOkien::wlaczNasluch},
    {"autoodpowiedz_ramka", &FlagiOkien::autoodpowiedz_ramka},
    {"autowlasne_ramka", &FlagiOkien::autowlasne_ramka},
    {"odpowiedz_ramka", &FlagiOkien::odpowiedz_ramka},
    {"odpytaj_ramka", &FlagiOkien::odpytaj_ramka},
};
