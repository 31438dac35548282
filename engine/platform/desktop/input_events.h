// Turns SDL's events of fingers, mouse and keys into the engine's input. F12 stands for six
// fingers, which open the debug console.
#pragma once

union SDL_Event;

namespace tamberlode {

// Other events are passed over.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace tamberlode
