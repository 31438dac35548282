/*
 * Registers the game's types first, then runs the game and returns its result.
 */
#include "engine/platform/start.h"
#include "game/types.h"

int main(int argc, char** argv) {
    tamberlode::RegisterGameTypes();
    return tamberlode::RunGame(argc, argv);
}
