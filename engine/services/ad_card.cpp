/*
 * Stands a countdown in for a video. Show puts a copy of the template into the scene and stores
 * the callback; Created chooses the words, and each Update advances the time and looks for a tap
 * on the skip object. Either end goes through End, which has the card destroyed and posts the
 * outcome.
 */
#include "engine/services/ad_card.h"

#include "engine/assets/resources.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/template.h"
#include "engine/services/device.h"
#include "engine/ui/gui.h"
#include "engine/ui/placement.h"

namespace tamberlode {
namespace {

constexpr float kSink = 4;  // design pixels

Ref<AdCard> showing;

}  // namespace

bool AdCard::Show(Callback<void(VideoOutcome)> ended) {
    const auto source = resources::Load<Template>("Builtin/AdCard");
    if (showing || !source) return false;
    SceneObject& card = Instantiate(source->root());
    card.KeepAcrossScenes();
    showing = card.Require<AdCard>();
    showing->_ended = std::move(ended);
    return true;
}

void AdCard::Validate() const {
    if (!(seconds > 0)) throw RangeError("seconds: a video takes some time");
    if (!countdown || !progress || !skip || !skipFace) throw NoneError("a reference is not set");
    for (const auto& [language, texts] : translations) {
        // Looked up only for the throw, so that a wrong path shows in every language, not just the
        // device's.
        for (const auto& [path, words] : texts) TextAt(path);
    }
}

void AdCard::Created() {
    for (const auto& [language, texts] : translations) {
        // A key "En" fits "English". If several keys fit, later ones overwrite earlier ones; if
        // none does, the template's own words stay.
        if (!device::info().language.starts_with(language)) continue;
        for (const auto& [path, words] : texts) TextAt(path).text = words;
    }
    ShowTime();
}

void AdCard::Update() {
    // Unscaled, so that a slowed or stopped game does not hold the card up. The cap keeps the bar
    // within its parent.
    _watched = std::min(_watched + clock::unscaledDeltaTime(), seconds);
    ShowTime();
    // Asked before the tap, so a skip in the last frame still counts as finished.
    if (clock::HasReached(_watched, seconds)) {
        End(VideoOutcome::Finished);
    } else if (WasSkipTapped()) {
        End(VideoOutcome::Skipped);
    }
}

void AdCard::DrawGui() {
    gui::Modal({});
}

Text& AdCard::TextAt(const std::string& path) const {
    const SceneObject* child = object().FindChild(path);
    if (!child) throw MissingKeyError(Format("there is no \"{0}\" to translate", path));
    return child->Require<Text>();
}

void AdCard::ShowTime() {
    // Rounded up: with 0.5 of 3 seconds watched it shows 3, and the bar stands at a sixth.
    countdown->text = ToText(Truncate(std::ceil(seconds - _watched)));
    progress->anchors.max.x = _watched / seconds;
}

bool AdCard::WasSkipTapped() {
    const Rect button = ScreenRectOf(*skip).value_or(Rect());
    for (const Touch& pointer : input::pointers()) {
        const bool lands = pointer.phase == TouchPhase::Began && button.Contains(pointer.position);
        // Only a finger that comes down on the button is followed, and the first one keeps its
        // claim until it is gone. It may slide off and return, but must lift on the button to
        // skip.
        if (lands && !_skipFinger) _skipFinger = pointer.finger;
    }
    const Touch* finger = _skipFinger ? input::FindPointer(*_skipFinger) : nullptr;
    if (!finger) _skipFinger.reset();

    const bool pressed = finger && button.Contains(finger->position);
    skipFace->offset.y = pressed ? -kSink : 0;
    return pressed && finger->phase == TouchPhase::Ended;
}

void AdCard::End(VideoOutcome outcome) {
    Destroy(object());
    // The callback is copied, since the card may be gone when the post runs.
    ad_stage::Post([ended = _ended, outcome] { ended(outcome); });
}

}  // namespace tamberlode
