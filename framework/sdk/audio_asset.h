// One audio source of an audio player, with the two factors of its volume. Every operation bears
// with a source that has been destroyed.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"

namespace tamberlode {

enum class AudioPlayState { Playing, Pause, Stop };
DESCRIBE_ENUM(AudioPlayState, Playing, Pause, Stop)

class AudioAsset {
public:
    using Handle = std::shared_ptr<AudioAsset>;

    Ref<AudioSource> audioSource;
    std::string assetName;

    // Setting either gives the source their product.
    float TotleVolume() const { return totleVolume; }
    void SetTotleVolume(float volume);
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float scale);
    float GetMaxRealVolume() const { return totleVolume * volumeScale; }
    void ResetVolume() { SetVolume(GetMaxRealVolume()); }

    // The source's own, which a fade moves.
    float Volume() const { return audioSource ? audioSource->volume : 0; }
    void SetVolume(float volume);

    AudioPlayState PlayState() const { return playState; }
    void SetPlayState(AudioPlayState state) { playState = state; }
    // Notices that the clip has ended, or that the source is gone.
    void CheckState();
    bool IsPlay() const { return audioSource && audioSource->isPlaying(); }

    // Goes on after a pause.
    void Play(float delay = 0);
    void Pause();
    void Stop();

private:
    float totleVolume = 1;
    float volumeScale = 1;
    AudioPlayState playState = AudioPlayState::Stop;
};

}  // namespace tamberlode
