// tamberlode-fuzz TARGET ASSETS [libFuzzer's options and folders]: one of the targets of
// tests/abuse/fuzz_targets.h under libFuzzer. ASSETS is the packed folder of any native build.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/types.h"
#include "tests/abuse/fuzz_targets.h"

namespace {

const tamberlode::FuzzTarget* chosen = nullptr;

}  // namespace

// Waiting for the disk would take nearly all of the save file's minute.
extern "C" int fsync(int) {
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace tamberlode;
    constexpr int kOwnArguments = 2;

    char** const words = *argv;
    for (const FuzzTarget& target : FuzzTargets()) {
        if (*argc > kOwnArguments && target.name == words[1]) chosen = &target;
    }
    if (!chosen) {
        std::fputs("Usage: tamberlode-fuzz TARGET ASSETS [libFuzzer's arguments]\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    RegisterGameTypes();
    PrepareFuzzing(words[2]);

    words[kOwnArguments] = words[0];
    *argv += kOwnArguments;
    *argc -= kOwnArguments;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->feed({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
