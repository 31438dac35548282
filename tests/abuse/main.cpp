/*
 * Registers the game's types before the first test can run.
 */
#include <gmock/gmock.h>

#include "game/types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tamberlode::RegisterGameTypes();
    return RUN_ALL_TESTS();
}
