// A timed change of one audio asset's volume, on scaled time. Fading out takes the whole fade time,
// and fading in half of it.
#pragma once

#include "framework/debug/call_back.h"
#include "framework/sdk/audio_asset.h"

namespace tamberlode {

enum class VolumeFadeType { FadeIn, FadeOut, FadeOut2In };
DESCRIBE_ENUM(VolumeFadeType, FadeIn, FadeOut, FadeOut2In)

enum class VolumeFadeStateType { FadeIn, FadeOut, Delay, Complete };
DESCRIBE_ENUM(VolumeFadeStateType, FadeIn, FadeOut, Delay, Complete)

struct VolumeFadeData {
    AudioAsset::Handle au;
    float fadeTime = 0;
    float tempVolume = 0;
    float delayTime = 0;  // between fading out and fading in
    VolumeFadeType fadeType = VolumeFadeType::FadeIn;
    VolumeFadeStateType fadeState = VolumeFadeStateType::FadeIn;
    // Each is called once at most.
    CallBack<AudioAsset&> fadeCompleteCallBack;
    CallBack<AudioAsset&> fadeOutCompleteCallBack;
};

}  // namespace tamberlode
