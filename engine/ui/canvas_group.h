// Components that act on their object and on everything below it.
#pragma once

#include "engine/motion/animator.h"

namespace tamberlode {

// Its `alpha` multiplies that of all below it.
class CanvasGroup final : public Fadable {
public:
    // When off, nothing below answers a pointer. It still swallows taps, and keeps its looks.
    bool interactable = true;
    // When off, taps go through to what lies behind.
    bool blocksRaycasts = true;

    DESCRIBE(CanvasGroup, Fadable, interactable, blocksRaycasts)
};

// What lies below it is neither seen nor touched outside its rectangle. The edge follows the
// screen's axes, so a mask should not be turned.
class Mask final : public Component {
    DESCRIBE(Mask, Component)
};

// Whether every running group on and above the object has the flag set.
bool GroupsAllow(const SceneObject& object, bool CanvasGroup::*flag);

// Whether the object has a running mask, or a scroll view.
bool IsMasking(const SceneObject& object);

}  // namespace tamberlode
