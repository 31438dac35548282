// One frame, and the other things that a platform tells the engine. Drawing is not part of a
// frame: a platform draws after it, when there is something to see.
#pragma once

namespace tamberlode {

// `elapsed` is the real time since the last frame, in seconds. The order of a frame is the body of
// this function.
void RunFrame(double elapsed);

void NotifyPaused(bool paused);
void NotifyFocused(bool focused);
void NotifyQuitting();

}  // namespace tamberlode
