/*
 * Keeps a play state beside the source's own, because a silent source does not tell a pause from
 * an end.
 */
#include "framework/sdk/audio_asset.h"

namespace tamberlode {

void AudioAsset::SetTotleVolume(float volume) {
    totleVolume = volume;
    ResetVolume();
}

void AudioAsset::SetVolumeScale(float scale) {
    volumeScale = Clamp01(scale);
    // This puts the source at its full volume and undoes what a fade has reached, so a caller that
    // wants silence must set it afterwards.
    ResetVolume();
}

void AudioAsset::SetVolume(float volume) {
    if (audioSource) audioSource->volume = volume;
}

void AudioAsset::CheckState() {
    // A paused source is not playing either. Without the exception it would count as stopped, and
    // an effect source would be handed out again.
    if (!audioSource || (!IsPlay() && playState != AudioPlayState::Pause)) {
        playState = AudioPlayState::Stop;
    }
}

void AudioAsset::Play(float delay) {
    if (!audioSource || !audioSource->clip) return;
    audioSource->Play(delay);
    playState = AudioPlayState::Playing;
}

void AudioAsset::Pause() {
    if (!IsPlay()) return;
    audioSource->Pause();
    playState = AudioPlayState::Pause;
}

void AudioAsset::Stop() {
    if (audioSource) audioSource->Stop();
    playState = AudioPlayState::Stop;
}

}  // namespace tamberlode
