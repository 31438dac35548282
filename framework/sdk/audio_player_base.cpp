/*
 * Turns the playing, pausing and stopping of music into fades, whose callbacks do what must wait
 * for silence. Effects take no fade: a player asks for an idle source and hands it straight to
 * PlayClip. The assets belong to the lists and channels of the players, which pass them in, and
 * new ones are made here on demand.
 */
#include "framework/sdk/audio_player_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {
namespace {

constexpr int kFewestEffectSources = 5;
constexpr int kMostEffectSources = 100;

void StopAfterFade(AudioAsset& au) {
    log::Warning("StopMusicControl Stop fade CallBack");
    au.Stop();
}

}  // namespace

void AudioPlayerBase::SetMaxSFXAudioAssetNum(int max) {
    // Asking for 2 gives 5, and asking for 500 gives 100.
    maxSFXAudioAssetNum = std::clamp(max, kFewestEffectSources, kMostEffectSources);
}

AudioAsset::Handle AudioPlayerBase::CreateAudioAsset(SceneObject& object, bool is3D,
                                                     bool isMusic) const {
    auto au = std::make_shared<AudioAsset>();
    au->audioSource = object.AddComponent<AudioSource>();
    au->audioSource->spatialBlend = is3D ? 1 : 0;
    // A player's volume change reaches only the sources that exist, so a new one has to take the
    // current value here.
    au->SetTotleVolume(isMusic ? musicVolume : sfxVolume);
    return au;
}

std::shared_ptr<AudioClip> AudioPlayerBase::GetAudioClip(const std::string& name) {
    try {
        // An asset of another type gives a null clip, which falls through to the same error as an
        // unknown name.
        if (auto clip = ResourcesManager::Load<AudioClip>(name)->As<AudioClip>()) return clip;
    } catch (const MissingKeyError&) {
        // A name that the manifest lacks is a missing clip like any other.
    }
    log::Error("Can not find AudioClip:" + name);
    return nullptr;
}

void AudioPlayerBase::PlayClip(AudioAsset& au, const std::string& name, bool isLoop,
                               float volumeScale, float delay) {
    au.Stop();
    if (!au.audioSource) return;
    au.assetName = name;
    // A missing clip leaves null here. Play then returns early, and the asset stays stopped and
    // free for the next sound.
    au.audioSource->clip = GetAudioClip(name);
    au.audioSource->loop = isLoop;
    au.SetVolumeScale(volumeScale);
    au.Play(delay);
}

void AudioPlayerBase::PlayMusicControl(const AudioAsset::Handle& au, const std::string& name,
                                       bool isLoop, float volumeScale, float delay,
                                       float fadeTime) {
    // The name and settings are captured by copy, because after a fade-out this runs when the
    // caller has long returned. PlayClip sets the full volume, so the silence must come after it,
    // or the music would begin with a burst.
    const FadeCallBack beginSilently = [=](AudioAsset& music) {
        PlayClip(music, name, isLoop, volumeScale, delay);
        music.SetVolume(0);
    };
    if (au->IsPlay()) {
        if (au->assetName == name) return;
        // The old clip goes on while it fades out. The switch is passed as the callback for the
        // middle of the fade, when the volume is at its lowest, and the new clip then fades in.
        return AddFade(au, VolumeFadeType::FadeOut2In, fadeTime, delay, {}, beginSilently);
    }
    // The fade comes first: a stop that is still pending must hit the old clip and not the new.
    au->SetVolume(0);
    AddFade(au, VolumeFadeType::FadeIn, fadeTime, delay);
    beginSilently(*au);
}

void AudioPlayerBase::PauseMusicControl(const AudioAsset::Handle& au, bool isPause,
                                        float fadeTime) {
    // The state still says Playing after a clip has run out. Without this check, ended music would
    // be faded and paused as if it could go on.
    au->CheckState();
    if (isPause && au->PlayState() == AudioPlayState::Playing) {
        AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, [](AudioAsset& music) { music.Pause(); });
    } else if (!isPause && au->PlayState() == AudioPlayState::Pause) {
        // The source is silenced before it goes on, so that nothing is heard at full volume ahead
        // of the fade.
        au->SetVolume(0);
        au->Play();
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, 0);
    }
}

void AudioPlayerBase::StopMusicControl(const AudioAsset::Handle& au, float fadeTime) {
    AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, &StopAfterFade);
}

const AudioAsset::Handle& AudioPlayerBase::MusicOf(Channels& channels, int channel,
                                                   SceneObject& object, bool is3D) const {
    AudioAsset::Handle& au = channels[channel];
    // The first use of a channel leaves an empty handle in the map, and a destroyed source leaves
    // a useless one. Both are replaced in place, so the returned reference shows the new asset.
    if (!au || !au->audioSource) au = CreateAudioAsset(object, is3D, true);
    return au;
}

AudioAsset& AudioPlayerBase::IdleEffectOf(Effects& effects, SceneObject& object, bool is3D) const {
    // CheckState reports an asset without a source as stopped, so the loop below would hand it out
    // as idle if it were still in the list.
    std::erase_if(effects, [](const auto& au) { return !au->audioSource; });
    for (const AudioAsset::Handle& au : effects) {
        au->CheckState();
        if (au->PlayState() == AudioPlayState::Stop) return *au;
    }
    // The reference is to the asset and not to its slot in the vector, so it stays good when the
    // vector grows.
    return *effects.emplace_back(CreateAudioAsset(object, is3D, false));
}

void AudioPlayerBase::PauseEffects(const Effects& effects, bool isPause) {
    for (const AudioAsset::Handle& au : effects) {
        if (isPause) {
            // Pause passes over a source that is not playing, so idle effects keep their Stop
            // state and are not started when the pause ends.
            au->Pause();
        } else if (au->PlayState() == AudioPlayState::Pause) {
            au->Play();
        }
    }
}

void AudioPlayerBase::DestroySource(AudioAsset& au) {
    if (au.audioSource) Destroy(*au.audioSource);
}

}  // namespace tamberlode
