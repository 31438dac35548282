// A component that shows something while it runs. It is asked to paint itself afresh for every
// frame drawn, so its fields may change at any time; it is never asked in a frame that nobody sees.
//
// Each camera draws what is on its layers: the opaque first, then by sorting layer, by sorting
// order, from far to near, and oldest first. Overlays follow the last camera, in the same order;
// those on a negative sorting layer lie beneath what the first camera sees instead.
#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace tamberlode {

class Painter;

class Drawable : public Component, public Roster<Drawable> {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // An overlay needs no camera, and its world is the screen: pixels from the lower left.
    virtual bool isOverlay() const { return false; }
    virtual bool isOpaque() const { return false; }

    // The painter starts out placed at this object. Painting must not add or remove objects, and
    // may be asked for twice in one frame.
    virtual void Paint(Painter& painter) = 0;

    DESCRIBE(Drawable, Component, sortingLayer, sortingOrder)
};

// The drawables that stand in the world by themselves, unlike a canvas.
class Renderer : public Drawable {
    DESCRIBE(Renderer, Drawable)
};

}  // namespace tamberlode
