// The immediate-mode GUI, for what is not part of the game: the console, a fade, a stand-in's card.
//
// Call it from Component::DrawGui, which runs once a frame; what is called there is what is shown,
// above every canvas. It keeps no colour or depth from one call to the next. Rectangles are device
// pixels from the upper left. It needs no event system, and a pointer that lands on one of its
// windows or buttons does not reach the canvases.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/text_layout.h"

namespace tamberlode {

class Texture;

namespace gui {

// Device pixels. Every text wraps.
struct Skin {
    int fontSize = 14;
    int scrollbarWidth = 8;
};
Skin& skin();

// At a place of their own. A text is as large as `fontSize` (0: the skin's) if it
// fits.
void Box(const Rect& rect, Color color);
void Label(const Rect& rect, std::string_view text, Color color = colors::kWhite, int fontSize = 0,
           TextAnchor alignment = TextAnchor::MiddleCenter);
// True in the one frame in which it is clicked.
bool Button(const Rect& rect, std::string_view text, int fontSize = 0);
// A greater depth lies further back; all else is at depth 0.
void DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture, Color tint, int depth = 0);

// One below the other, in the present window or scroll view, or else from the screen's corner.
void Label(std::string_view text, Color color = colors::kWhite);
bool Button(std::string_view text);
// Answers the text as edited.
std::string TextArea(std::string text);

// One to a window, where it takes the height that the rest leaves. `position` is how far it is
// scrolled, and the answer is the same after the player's drag or wheel, within the content. Only y
// scrolls.
Vector2 BeginScrollView(Vector2 position);
void EndScrollView();

// Calls `content` with the id. Windows lie above what is in none, each above those first drawn
// before it, until one is brought to the front by a press or by this.
void Window(int id, const Rect& rect, std::string_view title, const Callback<void(int)>& content);
void BringWindowToFront(int id);

// What `content` draws lies above everything else, and takes all input from the next frame on: the
// other windows, the canvases and the readers of `input::` get none until a frame goes without.
void Modal(const Callback<void()>& content);

// For the frame loop and the event system.
void BeginFrame();
void EndFrame();
bool Covers(Vector2 screenPosition);

}  // namespace gui
}  // namespace tamberlode
