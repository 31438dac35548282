// Fills the Text of its object from a key, once, when it starts:
//
//     Text: {fontSize: 40}
//     LocaliseText: {Key: play, Modifier: UpperCase}
//
// Without a key, the label's own text is the key. A key without a text leaves the label alone.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "framework/locale/letter_case.h"

namespace tamberlode {

class LocaliseText;
class Text;

using LocaliseTextOnPreLocaliseEvent = Callback<void(LocaliseText&)>;

class LocaliseText final : public Component {
public:
    std::string Key;
    ModifierType Modifier = ModifierType::None;
    // Raised after the lookup. Its handlers may change PreLocaliseValue before it is shown.
    LocaliseTextOnPreLocaliseEvent OnPreLocalise;
    std::string PreLocaliseValue;

    void Localise();
    // Shows a text that is not empty.
    void SetValue(const std::string& value);

    // Refuses a missing label and an unknown key.
    void Validate() const override;

private:
    void Created() override;
    void Start() override { Localise(); }

    Ref<Text> _textComponent;

    DESCRIBE(LocaliseText, Component, Key, Modifier)
};

}  // namespace tamberlode
