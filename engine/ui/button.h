// A button calls its handler, and then `onClick`, when a pointer is pressed and lifted on it.
//
//     Button: {click: ShopWindow.ClickBuyCoin, argument: 2}
//
// The handler is a described method of the nearest component of that class on the button's object
// or above it, or else of the first one in the scene.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/ui/control.h"

namespace tamberlode {

class Button final : public Widget {
public:
    std::string click;  // "Class.Method", or empty
    Json argument;      // null for a method that takes nothing
    Callback<void()> onClick;

    void OnPointerClick(const PointerEvent& event) override;

    // Refuses an unknown class or method, an argument that does not fit, and a class that the
    // button's scene or template does not hold.
    void Validate() const override;

    DESCRIBE(Button, Widget, click, argument)
};

}  // namespace tamberlode
