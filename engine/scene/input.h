// Fingers, mouse and keys as the current frame sees them. Positions are screen positions.
//
// The platform feeds changes as they come, and each frame takes them in order. A finger, button or
// key goes down or up at most once a frame and the rest waits, so no press is too short to be seen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/vector.h"

namespace tamberlode {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  // since the last frame
};

enum class MouseButton { Left, Right, Middle };

// A key that types a character has that character's code, in lower case.
enum class Key {
    None = 0,
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Up = 256,
    Down,
    Right,
    Left,
};
DESCRIBE_ENUM(Key, None, Backspace, Return, Escape, Space, Delete, Up, Down, Right, Left)

namespace input {

// In the order in which they landed. A lifted finger stays for one frame.
std::span<const Touch> touches();

// Follows the first finger too. Fingers never press mouse buttons.
Vector2 mousePosition();
// Notches turned in this frame, positive away from the user.
float wheel();

bool IsHeld(MouseButton button);
bool WentDown(MouseButton button);
bool WentUp(MouseButton button);
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);

// The characters typed since the last frame.
const std::string& typedText();

// For the UI, to which the mouse with its left button down is one more finger. The mouse is left
// out while a finger is there, in case it only mimics that finger.
std::span<const Touch> pointers();
// Null once it is gone.
const Touch* FindPointer(std::int64_t finger);

// While input is withheld there seem to be no touches, buttons, keys, wheel or typing. Only
// pointers() goes on, for whoever has taken the input.
void Withhold(bool withheld);
bool isWithheld();

// For the platform. A change that makes no sense, such as lifting an unknown finger, is dropped.
void FeedTouch(std::int64_t finger, TouchPhase phase, Vector2 position);
void FeedMouseMove(Vector2 position);
void FeedMouseButton(MouseButton button, bool down);
void FeedWheel(float notches);
void FeedKey(Key key, bool down);
void FeedText(std::string_view text);
// Cancels every finger and lets go of every button and key, for when focus is lost.
void FeedReleaseAll();

// For the frame loop.
void BeginFrame();

}  // namespace input
}  // namespace tamberlode
