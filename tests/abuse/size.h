// How hard the suite tries. By default it is short and always the same.
//
//     TAMBERLODE_LONG=1   the full figures, as ./test --long has them
//     TAMBERLODE_SEED=N   other chances; every test prints the seed that repeats it
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/text.h"

namespace tamberlode {

inline int ShortOrLong(int shortForm, int longForm) {
    return std::getenv("TAMBERLODE_LONG") ? longForm : shortForm;
}

// Printed at once, since a sanitiser's report ends the process.
inline int AnnouncedSeed() {
    const char* given = std::getenv("TAMBERLODE_SEED");
    const int seed = given ? ParseInt(given) : 1;
    std::printf("To repeat this test: %sTAMBERLODE_SEED=%d\n",
                ShortOrLong(false, true) ? "TAMBERLODE_LONG=1 " : "", seed);
    std::fflush(stdout);
    return seed;
}

}  // namespace tamberlode
