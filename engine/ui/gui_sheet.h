// What the immediate-mode GUI has been given in one frame: the marks that it paints, and the spots
// that the next frame's pointers can land on. Only gui.cpp uses it.
//
// Rectangles are device pixels from the upper left. A greater layer lies in front, and within a
// layer what was added later does.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace tamberlode {

class Painter;
struct Touch;

class GuiSheet {
public:
    enum class MarkKind { Fill, Picture, Words };

    struct Mark {
        MarkKind kind = MarkKind::Fill;
        int layer = 0;
        Rect rect;
        Rect clip;
        Color color;
        std::shared_ptr<Texture> texture;
        TextLayout words;  // set about the rectangle's upper left corner
    };

    enum class SpotKind { Cover, Button, ScrollView, TextArea };

    // What makes a spot the same one from frame to frame.
    struct SpotId {
        SpotKind kind;
        std::optional<int> window;
        Vector2 corner;

        bool operator==(const SpotId&) const = default;
    };

    struct Spot {
        SpotId id;
        Rect rect;
        int layer;
    };

    // What the pointers do to the spots in this frame.
    struct Touches {
        std::optional<SpotId> landed;
        std::optional<SpotId> held;
        std::optional<SpotId> clicked;
        std::optional<SpotId> focused;  // landed on last
        std::optional<SpotId> scrolled;
        float scroll = 0;
    };

    void BeginFrame();
    void EndFrame();

    // Marks are reused in order, so a text that stays the same is not set again.
    Mark& AddMark();
    void AddSpot(const Spot& spot) { _newSpots.push_back(spot); }

    const Touches& touches() const { return _touches; }
    // The front spot of the last frame at a screen position.
    std::optional<SpotId> SpotAt(Vector2 screenPosition) const;

    void Paint(Painter& painter);

private:
    void Follow(const Touch* pointer);

    std::deque<Mark> _marks;
    std::size_t _markCount = 0;
    std::vector<std::pair<int, std::size_t>> _paintingOrder;
    std::vector<Spot> _spots;
    std::vector<Spot> _newSpots;
    std::int64_t _pointer = 0;  // the one on the held spot
    Touches _touches;
};

}  // namespace tamberlode
