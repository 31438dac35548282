/*
 * Sorts each SDL event by its type, brings its place into the engine's screen pixels and hands it
 * to one of the input::Feed functions. FeedInput is the way in, and the helpers above it each
 * handle one kind of device. Nothing is kept between calls: the mouse's scale comes in with every
 * event, while fingers are measured against the present screen size.
 */
#include "engine/platform/desktop/input_events.h"

#include <SDL2/SDL.h>

#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

constexpr int kFingersOfF12 = 6;
// Numbers and a place that no real finger has, so that they press nothing.
constexpr std::int64_t kFirstFingerOfF12 = std::int64_t{1} << 40;
constexpr Vector2 kOffScreen{-1, -1};

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_KP_ENTER: return Key::Return;
        // Up to SDLK_DELETE, which is 127, codes are cast as they stand, so Key must give those
        // keys the same numbers. The arrows and the keypad's Enter lie far above that and need the
        // cases.
        default: return code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

void FeedKey(SDL_Keycode code, bool down) {
    if (code == SDLK_F12) {
        for (int finger = 0; finger < kFingersOfF12; ++finger) {
            input::FeedTouch(kFirstFingerOfF12 + finger,
                             down ? TouchPhase::Began : TouchPhase::Canceled, kOffScreen);
        }
    } else if (const Key key = KeyOf(code); key != Key::None) {
        input::FeedKey(key, down);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // SDL gives a finger's place as a share of the window: (0.5, 0.2) on a screen of 600 by 1000
    // is (300, 200) before the flip.
    const Vector2 position = screen::FlipY(Vector2{finger.x, finger.y} * screen::size());
    input::FeedTouch(finger.fingerId, phase, position);
}

void FeedMouseAt(int x, int y, float pixelsPerPoint) {
    const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    input::FeedMouseMove(screen::FlipY(point * pixelsPerPoint));
}

void FeedMouseButton(Uint8 button, bool down) {
    if (button == SDL_BUTTON_LEFT) input::FeedMouseButton(MouseButton::Left, down);
    if (button == SDL_BUTTON_RIGHT) input::FeedMouseButton(MouseButton::Right, down);
    if (button == SDL_BUTTON_MIDDLE) input::FeedMouseButton(MouseButton::Middle, down);
}

}  // namespace

void FeedInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Ended);
        case SDL_MOUSEMOTION: return FeedMouseAt(event.motion.x, event.motion.y, pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer is moved first, so that the button acts where the click was made.
            FeedMouseAt(event.button.x, event.button.y, pixelsPerPoint);
            return FeedMouseButton(event.button.button, event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL: return input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key.keysym.sym, event.key.state == SDL_PRESSED);
        case SDL_TEXTINPUT: return input::FeedText(event.text.text);
        default: return;
    }
}

}  // namespace tamberlode
