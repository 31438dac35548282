/*
 * Picks how an ad video ends, on a card or by script, and queues scripted outcomes and posted
 * events until Step runs them.
 */
#include "engine/services/ad_stage.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/ad_card.h"

namespace tamberlode::ad_stage {
namespace {

VideoScript script = VideoScript::Card;
std::vector<Callback<void()>> posted;

VideoOutcome ScriptedOutcome() {
    switch (script) {
        case VideoScript::Finished: return VideoOutcome::Finished;
        case VideoScript::Skipped: return VideoOutcome::Skipped;
        default: return VideoOutcome::Failed;
    }
}

}  // namespace

void SetScript(VideoScript newScript) {
    script = newScript;
}

bool hasVideos() {
    return script != VideoScript::None;
}

void Play(Callback<void(VideoOutcome)> ended) {
    // If Show returns false, Card falls to ScriptedOutcome's default and the video ends as Failed.
    if (script == VideoScript::Card && AdCard::Show(ended)) return;
    Post([ended, outcome = ScriptedOutcome()] { ended(outcome); });
}

void Post(Callback<void()> event) {
    posted.push_back(std::move(event));
}

void Step() {
    if (posted.empty()) return;
    // The queue is emptied before the first event runs, so an event may post another: it waits for
    // the next Step.
    for (const auto& event : std::exchange(posted, {})) Guard("an ad service's event", event);
}

}  // namespace tamberlode::ad_stage
