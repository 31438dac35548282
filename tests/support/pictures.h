// For tests that look at what is drawn. Places in a bitmap count from its upper left.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/rect.h"
#include "engine/render/sprite.h"

namespace tamberlode {

// Draws the scene off screen, at the screen's present size.
Bitmap Photograph();

// Puts the system's uncut fonts at "Fonts/Title", "Fonts/Body" and "Fonts/Chinese".
void AddSystemFonts();

std::shared_ptr<Sprite> PlainSprite(Color color, int width = 16, int height = 16);

// True when no channel differs by more than a few steps of rounding.
bool AreAlike(Color a, Color b);
testing::Matcher<Color> LooksLike(Color expected);

int CountOf(const Bitmap& picture, Color color);
// The smallest rectangle around the pixels of that colour; empty when there are none.
Rect BoundsOf(const Bitmap& picture, Color color);

}  // namespace tamberlode
