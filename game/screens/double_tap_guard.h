// For a button that can buy again and again: tells a second purchase from a double tap.
#pragma once

#include "engine/scene/clock.h"

namespace tamberlode {

class DoubleTapGuard {
public:
    // False while the last press that was let through is too recent.
    bool Admit() {
        if (clock::unscaledTime() < _closedUntil) return false;
        NotePress();
        return true;
    }

    void NotePress() { _closedUntil = clock::unscaledTime() + kDoubleTapTime; }

private:
    static constexpr double kDoubleTapTime = 0.25;

    double _closedUntil = 0;
};

}  // namespace tamberlode
