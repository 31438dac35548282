/*
 * Looks up the text of a key and puts it on a label. Created finds the label and may take the key
 * from it, so it has to run before Localise.
 */
#include "framework/locale/localise_text.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/locale/global_localisation.h"

namespace tamberlode {

void LocaliseText::Localise() {
    if (Key.empty()) return;
    // An unknown key gives an empty text, which SetValue ignores.
    PreLocaliseValue = GlobalLocalisation::GetText(Key).value_or("");
    // Raised before the case is changed, so Modifier also applies to what the handlers write.
    OnPreLocalise(*this);
    PreLocaliseValue = ChangeCase(PreLocaliseValue, Modifier);
    SetValue(PreLocaliseValue);
}

void LocaliseText::SetValue(const std::string& value) {
    if (_textComponent && !value.empty()) _textComponent->text = value;
}

void LocaliseText::Validate() const {
    const Text& label = Require<Text>();
    const std::string& key = Key.empty() ? label.text : Key;
    if (!key.empty() && !GlobalLocalisation::Exists(key)) {
        throw MissingKeyError(Format("No text has the key \"{0}\"", key));
    }
}

void LocaliseText::Created() {
    _textComponent = GetComponent<Text>();
    if (!_textComponent) {
        log::Error(Format("LocaliseText: No text component found on {0}", name()));
    } else if (Key.empty()) {
        Key = _textComponent->text;
    }
}

}  // namespace tamberlode
