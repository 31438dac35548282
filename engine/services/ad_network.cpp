/*
 * Plays through an ad's life without a network: Load posts its answer, and Open uses up a loaded
 * ad and posts the opening, so no handler runs inside these calls.
 */
#include "engine/services/ad_network.h"

#include "engine/services/settings.h"

namespace tamberlode::ad_network {
namespace {

bool started = false;

}  // namespace

void SetPauseInBackgroundOnIos(bool) {}

void Start(const std::string&) {
    started = true;
}

void Ad::Load(const AdRequest&) {
    ad_stage::Post({this, &Ad::FinishLoading});
}

void Ad::FinishLoading() {
    // Checked when the answer is due, so a Start that comes shortly after Load still counts.
    _loaded = started && settings().adNetwork.ready;
    if (_loaded) return onLoaded();
    onFailedToLoad({"No fill", "The ad unit " + _unitId + " failed to load"});
}

bool Ad::Open() {
    if (!isLoaded()) return false;
    // Cleared at once, so that a second Show needs a new Load.
    _loaded = false;
    ad_stage::Post({this, [](Ad& ad) { ad.onOpening(); }});
    return true;
}

void Interstitial::Show() {
    if (Open()) ad_stage::Post({this, [](Ad& ad) { ad.onClosed(); }});
}

void RewardedAd::Show() {
    if (Open()) ad_stage::Play({this, &RewardedAd::End});
}

void RewardedAd::End(VideoOutcome outcome) {
    // A failure brings neither a reward nor onClosed.
    if (outcome == VideoOutcome::Failed) return onFailedToShow("The video could not be played");
    // A handler of the reward may replace this ad.
    const Callback<void()> closed = onClosed;
    if (outcome == VideoOutcome::Finished) onEarnedReward({});
    closed();
}

}  // namespace tamberlode::ad_network
