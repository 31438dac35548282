// One line of text, typed at its end from a press on the field until Return, Escape or a press
// anywhere else.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/ui/control.h"

namespace tamberlode {

class Text;

class InputField final : public Widget {
public:
    InputField() { sink = 0; }

    std::string text;
    Ref<Text> label;               // shows the text, tags and all, and the caret
    Ref<SceneObject> placeholder;  // active while there is neither
    // For changes made by the player.
    Callback<void(const std::string&)> onValueChanged;
    Callback<void(const std::string&)> onEndEdit;

    void OnPointerDown(const PointerEvent&) override { _editing = true; }
    void OnDeselect() override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool _editing = false;

    DESCRIBE(InputField, Widget, text, label, placeholder)
};

// Applies this frame's typing to the end of a text. Answers whether it changed.
bool TypeInto(std::string& text);

}  // namespace tamberlode
