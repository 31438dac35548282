/*
 * Registers the engine's types before any test runs, since some tests build components by name.
 */
#include <gmock/gmock.h>

#include "engine/types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tamberlode::RegisterEngineTypes();
    return RUN_ALL_TESTS();
}
