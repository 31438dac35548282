// What the flat and the positional audio player share: the making of sources, the control of music,
// and the fades. Fade times are in seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/sdk/volume_fade.h"

namespace tamberlode {

constexpr float kDefaultFadeTime = 0.5f;

class AudioPlayerBase : public Object {
public:
    using FadeCallBack = CallBack<AudioAsset&>;

    // Delayed plays run on the owner.
    explicit AudioPlayerBase(Component& owner) : _owner(owner) {}

    virtual void SetMusicVolume(float volume) { musicVolume = volume; }
    virtual void SetSFXVolume(float volume) { sfxVolume = volume; }
    void SetMaxSFXAudioAssetNum(int max);

    AudioAsset::Handle CreateAudioAsset(SceneObject& object, bool is3D, bool isMusic) const;
    // Logs an error and gives null when there is none.
    static std::shared_ptr<AudioClip> GetAudioClip(const std::string& name);
    static void PlayClip(AudioAsset& au, const std::string& name, bool isLoop, float volumeScale,
                         float delay);

    void PlayMusicControl(const AudioAsset::Handle& au, const std::string& name, bool isLoop,
                          float volumeScale, float delay, float fadeTime);
    void PauseMusicControl(const AudioAsset::Handle& au, bool isPause, float fadeTime);
    void StopMusicControl(const AudioAsset::Handle& au, float fadeTime);

    // A fade that the asset is in is cut short, and its pending callbacks are called first.
    void AddFade(const AudioAsset::Handle& au, VolumeFadeType fadeType, float fadeTime, float delay,
                 FadeCallBack fadeCompleteCallBack = {}, FadeCallBack fadeOutCompleteCallBack = {});
    void UpdateFade();

    // One frame of a fade. True once it is complete.
    static bool FadeIn(VolumeFadeData& data);
    static bool FadeOut(VolumeFadeData& data);
    static bool FadeOut2In(VolumeFadeData& data);

protected:
    using Channels = OrderedMap<int, AudioAsset::Handle>;
    using Effects = std::vector<AudioAsset::Handle>;

    // Each makes an asset on the object when there is none to take.
    const AudioAsset::Handle& MusicOf(Channels& channels, int channel, SceneObject& object,
                                      bool is3D) const;
    AudioAsset& IdleEffectOf(Effects& effects, SceneObject& object, bool is3D) const;

    static void PauseEffects(const Effects& effects, bool isPause);
    static void DestroySource(AudioAsset& au);

    Ref<Component> _owner;
    int maxSFXAudioAssetNum = 10;
    float musicVolume = 1;
    float sfxVolume = 1;

private:
    using Fade = std::shared_ptr<VolumeFadeData>;

    Fade FadeOf(const AudioAsset& au) const;

    std::vector<Fade> fadeData;    // one at most for an asset
    std::vector<Fade> catcheData;  // finished ones, to be used again
};

}  // namespace tamberlode
