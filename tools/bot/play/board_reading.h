// Reads the battle that is being played. It changes nothing, and never looks into the bag.
#pragma once

#include "tools/bot/play/board.h"

namespace tamberlode {
class Hero;
class SceneObject;
}  // namespace tamberlode

namespace tamberlode::bot {

Board ReadBoard(const Hero& hero);

// An empty cell is a NoneError.
SceneObject& CardAt(int cell);

}  // namespace tamberlode::bot
