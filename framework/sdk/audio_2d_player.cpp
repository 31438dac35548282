/*
 * Keeps one source for each music channel and a list of effect sources, and hands the work on them
 * to the shared base. Playing finds a source or makes one, while pausing and stopping only look
 * for one. A new volume goes to the base first, for sources made later, and then to those that
 * exist.
 */
#include "framework/sdk/audio_2d_player.h"

namespace tamberlode {

void Audio2DPlayer::SetMusicVolume(float volume) {
    AudioPlayerBase::SetMusicVolume(volume);
    for (const auto& [channel, au] : bgMusicDic) au->SetTotleVolume(volume);
}

void Audio2DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const auto& au : sfxList) au->SetTotleVolume(volume);
}

void Audio2DPlayer::PlayMusic(const std::string& name, int channel, float volumeScale, bool isLoop,
                              float fadeTime, float delay) {
    PlayMusicControl(MusicOf(bgMusicDic, channel, _owner->object(), false), name, isLoop,
                     volumeScale, delay, fadeTime);
}

void Audio2DPlayer::PauseMusic(int channel, bool isPause, float fadeTime) {
    if (const auto* au = bgMusicDic.Find(channel)) PauseMusicControl(*au, isPause, fadeTime);
}

void Audio2DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [channel, au] : bgMusicDic) PauseMusicControl(au, isPause, fadeTime);
}

void Audio2DPlayer::StopMusic(int channel, float fadeTime) {
    if (const auto* au = bgMusicDic.Find(channel)) StopMusicControl(*au, fadeTime);
}

void Audio2DPlayer::StopMusicAll() {
    for (const auto& [channel, au] : bgMusicDic) StopMusicControl(au, kDefaultFadeTime);
}

void Audio2DPlayer::PlaySFX(const std::string& name, float volumeScale) {
    PlayClip(IdleEffectOf(sfxList, _owner->object(), false), name, false, volumeScale, 0);
}

void Audio2DPlayer::ClearMoreAudioAsset() {
    for (auto au = sfxList.begin(); au != sfxList.end();) {
        (*au)->CheckState();
        // The size is read again at each step, so destroying ends at the limit: with 13 sources, a
        // limit of 10 and 5 of them idle, the first 3 idle ones go. Busy or paused ones stay, even
        // above the limit.
        if (std::ssize(sfxList) > maxSFXAudioAssetNum &&
            (*au)->PlayState() == AudioPlayState::Stop) {
            // Erasing the handle drops only the asset, so the component has to be taken off the
            // owner's object first.
            DestroySource(**au);
            au = sfxList.erase(au);
        } else {
            ++au;
        }
    }
}

}  // namespace tamberlode
