// The surface that the game is drawn on. Screen positions are device pixels from the lower left.
#pragma once

#include "engine/core/rect.h"

namespace tamberlode::screen {

// Never less than 1.
int width();
int height();
Vector2 size();

float dpi();

// The part that no notch or system bar covers.
Rect safeArea();

// Turns a position counted from the upper left into a screen position, and back.
Vector2 FlipY(Vector2 position);

// For the platform.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};
void Resize(int width, int height);
// Device pixels to a point, of which there are 160 to the inch.
void SetPixelRatio(float ratio);
void SetInsets(Insets insets);

}  // namespace tamberlode::screen
