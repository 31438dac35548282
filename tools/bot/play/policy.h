// How the bot chooses its next card.
#pragma once

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "tools/bot/play/board.h"

namespace tamberlode::bot {

// The sensible one looks two actions ahead, at the cards that lie open: an attentive player, not a
// perfect one. The random one takes any card within reach.
enum class Policy { sensible, random };
DESCRIBE_ENUM(Policy, sensible, random)

// `chance` is the bot's own, so that choosing does not change what the game deals.
int ChooseCell(const Board& board, Policy policy, RandomSource& chance);

}  // namespace tamberlode::bot
