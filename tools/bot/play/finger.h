// The bot's only way to act: it touches the screen, and lets frames pass. Whoever owns it runs the
// frames, so it serves with and without a window.
//
// What does not come about within a player's patience is thrown as an Error.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/input.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode::bot {

class Finger {
public:
    static constexpr double kTouchFrame = 1.0 / 60;

    // It waits in frames of `waitingFrame` seconds. Longer ones give the same game sooner.
    explicit Finger(std::function<void(double seconds)> runFrame, double waitingFrame = kTouchFrame)
        : _runFrame(std::move(runFrame)), _waitingFrame(waitingFrame) {}

    // In the middle of the object, whatever covers it.
    void Tap(const SceneObject& object);
    // Scrolls to a button if it lies in a list, and taps it once it can be pressed.
    void Press(SceneObject& button);
    // The button that is wired to "Class.Method".
    void Press(std::string_view click, const Json& argument = {});
    // For a button that buys: the next press will be no double tap.
    void Buy(std::string_view click);

    void Wait(double seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    void WaitForScene(std::string_view name);
    void WaitForNoWindow();

    // Until it stands open and still.
    template <class Window>
    Window& WaitFor() {
        WaitUntil(ClassName<Window>(), [] {
            const Window* window = UIManager::GetUI<Window>();
            return window && window->windowStatus == WindowStatus::Open;
        });
        return *UIManager::GetUI<Window>();
    }

private:
    void Touch(TouchPhase phase, Vector2 point);
    void ScrollTo(const SceneObject& object);

    std::function<void(double)> _runFrame;
    double _waitingFrame;
};

}  // namespace tamberlode::bot
