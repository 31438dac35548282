// The fades of an audio player.
#include "engine/scene/clock.h"
#include "framework/sdk/audio_player_base.h"

namespace tamberlode {
namespace {

// Replaces a fade time of 0 or less, so that FullStep can divide by it; such a fade covers its
// whole way in the first frame in which time passes.
constexpr float kShortestFade = 0.000001f;
constexpr float kFadeInHaste = 2;

// Emptying the field first keeps a callback that comes back to this fade from being run twice. The
// handle is a copy, because the callback may refill the record it came from.
void CallOnce(CallBack<AudioAsset&>& callback, AudioAsset::Handle au) {
    std::exchange(callback, nullptr)(*au);
}

float FullStep(const VolumeFadeData& data) {
    return data.au->GetMaxRealVolume() / data.fadeTime * clock::deltaTime();
}

// Staying within the target matters when the volumes are turned down in the middle of a fade: at a
// target of 0 the step is 0 too, and the fade would never end.
void MoveTo(VolumeFadeData& data, float volume) {
    data.tempVolume = std::max(0.0f, std::min(volume, data.au->GetMaxRealVolume()));
    data.au->SetVolume(data.tempVolume);
}

bool Advance(VolumeFadeData& data) {
    switch (data.fadeType) {
        case VolumeFadeType::FadeIn: return AudioPlayerBase::FadeIn(data);
        case VolumeFadeType::FadeOut: return AudioPlayerBase::FadeOut(data);
        default: return AudioPlayerBase::FadeOut2In(data);
    }
}

}  // namespace

// An asset has one fade at a time. A new request takes over the record of a running one, after
// those of its callbacks that still wait have been called, so that the earlier caller is not left
// without an answer. Otherwise a record comes from the pool in catcheData.
void AudioPlayerBase::AddFade(const AudioAsset::Handle& au, VolumeFadeType fadeType, float fadeTime,
                              float delay, FadeCallBack fadeCompleteCallBack,
                              FadeCallBack fadeOutCompleteCallBack) {
    Fade fade = FadeOf(*au);
    if (fade) {
        CallOnce(fade->fadeOutCompleteCallBack, au);
        CallOnce(fade->fadeCompleteCallBack, au);
    } else {
        if (catcheData.empty()) catcheData.push_back(std::make_shared<VolumeFadeData>());
        fade = fadeData.emplace_back(catcheData.back());
        catcheData.pop_back();
    }
    // FadeOut2In has to sink first as well. Each fade begins at the asset's present volume, so a
    // takeover makes no jump.
    const bool rising = fadeType == VolumeFadeType::FadeIn;
    *fade = {.au = au,
             .fadeTime = fadeTime > 0 ? fadeTime : kShortestFade,
             .tempVolume = au->Volume(),
             .delayTime = delay,
             .fadeType = fadeType,
             .fadeState = rising ? VolumeFadeStateType::FadeIn : VolumeFadeStateType::FadeOut,
             .fadeCompleteCallBack = std::move(fadeCompleteCallBack),
             .fadeOutCompleteCallBack = std::move(fadeOutCompleteCallBack)};
}

// A finished fade leaves before its callback runs, so that the callback can begin another.
void AudioPlayerBase::UpdateFade() {
    // Holds the contents and not the records, which go back to the pool and may be refilled when a
    // callback adds a fade.
    std::vector<VolumeFadeData> finished;
    for (std::size_t i = 0; i < fadeData.size();) {
        // A copy of the pointer, as a callback inside Advance may add a fade and move the elements
        // of fadeData.
        const Fade fade = fadeData[i];
        if (!Advance(*fade)) {
            ++i;
            continue;
        }
        finished.push_back(std::exchange(*fade, {}));
        std::erase(fadeData, fade);
        catcheData.push_back(fade);
    }
    for (const VolumeFadeData& data : finished) data.fadeCompleteCallBack(*data.au);
}

bool AudioPlayerBase::FadeIn(VolumeFadeData& data) {
    const float target = data.au->GetMaxRealVolume();
    const bool hasClip = !data.au->assetName.empty();
    MoveTo(data, hasClip ? data.tempVolume + kFadeInHaste * FullStep(data) : target);
    return data.tempVolume >= target;
}

bool AudioPlayerBase::FadeOut(VolumeFadeData& data) {
    MoveTo(data, data.au->assetName.empty() ? 0 : data.tempVolume - FullStep(data));
    return data.tempVolume <= 0;
}

// Does one phase a frame: from full volume, a fade time of 1 second with a delay of 0.5 takes
// about 1 + 0.5 + 0.5 = 2 seconds.
bool AudioPlayerBase::FadeOut2In(VolumeFadeData& data) {
    switch (data.fadeState) {
        case VolumeFadeStateType::FadeOut:
            if (!FadeOut(data)) break;
            // Set before the callback, which may start a new fade in this same record; set
            // afterwards, it would overwrite the new fade's state.
            data.fadeState = VolumeFadeStateType::Delay;
            CallOnce(data.fadeOutCompleteCallBack, data.au);
            break;
        case VolumeFadeStateType::Delay:
            data.delayTime -= clock::deltaTime();
            if (data.delayTime <= 0) data.fadeState = VolumeFadeStateType::FadeIn;
            break;
        case VolumeFadeStateType::FadeIn:
            if (FadeIn(data)) data.fadeState = VolumeFadeStateType::Complete;
            break;
        case VolumeFadeStateType::Complete: break;
    }
    return data.fadeState == VolumeFadeStateType::Complete;
}

AudioPlayerBase::Fade AudioPlayerBase::FadeOf(const AudioAsset& au) const {
    for (const Fade& fade : fadeData) {
        if (fade->au.get() == &au) return fade;
    }
    return nullptr;
}

}  // namespace tamberlode
