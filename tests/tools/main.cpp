/*
 * Registers the game's types and the fixture's Door before the tools' tests run, since the packs
 * under test name those classes.
 */
#include <gmock/gmock.h>

#include "game/types.h"
#include "tests/tools/pack/fixture/door.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tamberlode::RegisterGameTypes();
    tamberlode::RegisterDoor();
    return RUN_ALL_TESTS();
}
