#include "engine/ui/input_field.h"

#include "engine/scene/input.h"
#include "engine/ui/text.h"

namespace tamberlode {
namespace {

constexpr char kCaret = '|';

void DropLastCharacter(std::string& text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    text.pop_back();
}

}  // namespace

void InputField::OnDeselect() {
    if (std::exchange(_editing, false)) onEndEdit(text);
}

void InputField::Update() {
    if (!_editing) return;
    if (!isUsable()) return OnDeselect();
    if (TypeInto(text)) onValueChanged(text);
    if (input::WentDown(Key::Return) || input::WentDown(Key::Escape)) OnDeselect();
}

void InputField::LateUpdate() {
    if (placeholder) placeholder->SetActive(text.empty() && !_editing);
    if (!label) return;
    label->richText = false;
    label->text = text;
    if (_editing) label->text += kCaret;
}

bool TypeInto(std::string& text) {
    text += input::typedText();
    const bool erases = input::WentDown(Key::Backspace) && !text.empty();
    if (erases) DropLastCharacter(text);
    return erases || !input::typedText().empty();
}

}  // namespace tamberlode
