#pragma once

#include <QString>

// The chosen translation: "lumeno_pl.qm" or "lumeno_en.qm" (empty until the
// user has chosen), and the directory whose "translations" subdirectory holds it.
struct UstawieniaJezyka {
    QString plik;
    QString katalog;
};
