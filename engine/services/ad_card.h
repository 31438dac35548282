// The card that stands in for a rewarded video. It lasts across scenes and takes all input, until
// it has been watched out or skipped. Its look and its words are the template "Builtin/AdCard".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/services/ad_stage.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tamberlode {

class AdCard final : public Component {
public:
    // False, and nothing more, while another card shows or when the template is not packed.
    static bool Show(Callback<void(VideoOutcome)> ended);

    void Validate() const override;

protected:
    void Created() override;
    void Update() override;
    void DrawGui() override;

private:
    Text& TextAt(const std::string& path) const;
    void ShowTime();
    bool WasSkipTapped();
    void End(VideoOutcome outcome);

    float seconds = 3;
    // By how a language's name begins, then by the path of a Text below the card.
    OrderedMap<std::string, OrderedMap<std::string, std::string>> translations;
    Ref<Text> countdown;
    Ref<RectTransform> progress;  // grows across its parent
    // Not a Button: the card keeps the input from every canvas, and needs no event system.
    Ref<SceneObject> skip;
    Ref<Transform> skipFace;  // sinks while it is pressed

    Callback<void(VideoOutcome)> _ended;
    float _watched = 0;
    std::optional<std::int64_t> _skipFinger;

    DESCRIBE(AdCard, Component, seconds, translations, countdown, progress, skip, skipFace)
};

}  // namespace tamberlode
