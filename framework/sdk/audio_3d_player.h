// Music and effects that come from scene objects, on which their sources are. An owner or a channel
// that has never played is passed over. Releasing destroys the sources.
#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "framework/sdk/audio_player_base.h"

namespace tamberlode {

class Audio3DPlayer final : public AudioPlayerBase {
public:
    using AudioPlayerBase::AudioPlayerBase;

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(SceneObject& owner, const std::string& name, int channel, float volumeScale,
                   bool isLoop, float fadeTime, float delay);
    void PauseMusic(const SceneObject& owner, int channel, bool isPause, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusic(const SceneObject& owner, int channel, float fadeTime);
    void StopMusicOneAll(const SceneObject& owner);
    void StopMusicAll();
    void ReleaseMusic(const SceneObject& owner);
    void ReleaseMusicAll();

    void PlaySFX(SceneObject& owner, const std::string& name, float delay, float volumeScale);
    void PlaySFX(Vector3 position, const std::string& name, float delay, float volumeScale);
    void PauseSFXAll(bool isPause);
    void ReleaseSFX(const SceneObject& owner);
    void ReleaseSFXAll();

    // Forgets the owners that have been destroyed.
    void ClearDestroyObjectData();

private:
    struct Sounds {
        Ref<SceneObject> owner;
        Channels bgMusicDic;
        Effects sfxList;

        void ReleaseMusic();
        void ReleaseEffects();
    };

    Sounds& SoundsOf(SceneObject& owner);
    Sounds* Find(const SceneObject& owner) { return _owners.Find(owner.id()); }
    const AudioAsset::Handle* FindMusic(const SceneObject& owner, int channel);
    Routine PlayAtPoint(Vector3 position, std::shared_ptr<AudioClip> clip, float delay,
                        float volumeScale);

    OrderedMap<std::int64_t, Sounds> _owners;  // by the owner's id
};

}  // namespace tamberlode
