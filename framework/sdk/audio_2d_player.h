// Music on numbered channels, and pooled effects, that sound the same everywhere. Their sources
// are on the owner's object. A channel that has never played is passed over.
#pragma once

#include "framework/sdk/audio_player_base.h"

namespace tamberlode {

class Audio2DPlayer final : public AudioPlayerBase {
public:
    using AudioPlayerBase::AudioPlayerBase;

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(const std::string& name, int channel, float volumeScale, bool isLoop,
                   float fadeTime, float delay);
    void PauseMusic(int channel, bool isPause, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusic(int channel, float fadeTime);
    void StopMusicAll();

    void PlaySFX(const std::string& name, float volumeScale);
    void PauseSFXAll(bool isPause) { PauseEffects(sfxList, isPause); }

    // Destroys idle effect sources for as long as there are too many.
    void ClearMoreAudioAsset();

private:
    Channels bgMusicDic;
    Effects sfxList;
};

}  // namespace tamberlode
