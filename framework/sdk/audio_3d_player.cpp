/*
 * Keeps music channels and effect sources for each scene object that has played something, in a
 * map by the object's id. Playing through an object makes its entry and puts the sources on the
 * object itself, while the other calls look the entry up and do nothing without one. An effect at
 * a bare position has no entry and runs as a routine on the player's owner. An entry outlasts its
 * object until ClearDestroyObjectData drops it, so a walk over the map can meet sources that are
 * gone.
 */
#include "framework/sdk/audio_3d_player.h"

namespace tamberlode {

void Audio3DPlayer::SetMusicVolume(float volume) {
    AudioPlayerBase::SetMusicVolume(volume);
    for (const auto& [id, sounds] : _owners) {
        for (const auto& [channel, au] : sounds.bgMusicDic) au->SetTotleVolume(volume);
    }
}

void Audio3DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const auto& [id, sounds] : _owners) {
        for (const auto& au : sounds.sfxList) au->SetTotleVolume(volume);
    }
}

void Audio3DPlayer::PlayMusic(SceneObject& owner, const std::string& name, int channel,
                              float volumeScale, bool isLoop, float fadeTime, float delay) {
    PlayMusicControl(MusicOf(SoundsOf(owner).bgMusicDic, channel, owner, true), name, isLoop,
                     volumeScale, delay, fadeTime);
}

void Audio3DPlayer::PauseMusic(const SceneObject& owner, int channel, bool isPause,
                               float fadeTime) {
    if (const auto* au = FindMusic(owner, channel)) PauseMusicControl(*au, isPause, fadeTime);
}

void Audio3DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [id, sounds] : _owners) {
        for (const auto& [channel, au] : sounds.bgMusicDic)
            PauseMusicControl(au, isPause, fadeTime);
    }
}

void Audio3DPlayer::StopMusic(const SceneObject& owner, int channel, float fadeTime) {
    if (const auto* au = FindMusic(owner, channel)) StopMusicControl(*au, fadeTime);
}

void Audio3DPlayer::StopMusicOneAll(const SceneObject& owner) {
    if (const Sounds* sounds = Find(owner)) {
        for (const auto& [channel, au] : sounds->bgMusicDic) StopMusicControl(au, kDefaultFadeTime);
    }
}

void Audio3DPlayer::StopMusicAll() {
    for (const auto& [id, sounds] : _owners) {
        // StopMusicOneAll finds the entry again through the object's id, so an entry whose object
        // is gone has to be skipped here.
        if (sounds.owner) StopMusicOneAll(*sounds.owner);
    }
}

void Audio3DPlayer::ReleaseMusic(const SceneObject& owner) {
    if (Sounds* sounds = Find(owner)) sounds->ReleaseMusic();
}

void Audio3DPlayer::ReleaseMusicAll() {
    for (auto& [id, sounds] : _owners) sounds.ReleaseMusic();
}

void Audio3DPlayer::PlaySFX(SceneObject& owner, const std::string& name, float delay,
                            float volumeScale) {
    PlayClip(IdleEffectOf(SoundsOf(owner).sfxList, owner, true), name, false, volumeScale, delay);
}

void Audio3DPlayer::PlaySFX(Vector3 position, const std::string& name, float delay,
                            float volumeScale) {
    // The clip is looked up before the delay, so a missing name is logged at the time of the call
    // and starts no routine.
    if (auto clip = GetAudioClip(name)) {
        _owner->StartRoutine(PlayAtPoint(position, std::move(clip), delay, volumeScale));
    }
}

void Audio3DPlayer::PauseSFXAll(bool isPause) {
    for (const auto& [id, sounds] : _owners) PauseEffects(sounds.sfxList, isPause);
}

void Audio3DPlayer::ReleaseSFX(const SceneObject& owner) {
    if (Sounds* sounds = Find(owner)) sounds->ReleaseEffects();
}

void Audio3DPlayer::ReleaseSFXAll() {
    for (auto& [id, sounds] : _owners) sounds.ReleaseEffects();
}

void Audio3DPlayer::ClearDestroyObjectData() {
    // The ids are gathered first, so that the map does not change while it is being walked.
    std::vector<std::int64_t> gone;
    for (const auto& [id, sounds] : _owners) {
        if (!sounds.owner) gone.push_back(id);
    }
    for (const std::int64_t id : gone) _owners.Remove(id);
}

void Audio3DPlayer::Sounds::ReleaseMusic() {
    // Clearing the map would drop only the assets and leave the components on the object. The
    // owner's entry stays, and the next PlayMusic fills it with new sources.
    for (const auto& [channel, au] : bgMusicDic) DestroySource(*au);
    bgMusicDic.clear();
}

void Audio3DPlayer::Sounds::ReleaseEffects() {
    for (const auto& au : sfxList) DestroySource(*au);
    sfxList.clear();
}

Audio3DPlayer::Sounds& Audio3DPlayer::SoundsOf(SceneObject& owner) {
    Sounds& sounds = _owners[owner.id()];
    // A new entry has an empty reference, which ClearDestroyObjectData would take for a destroyed
    // owner, so it is set before anything else uses the entry.
    sounds.owner = owner;
    return sounds;
}

const AudioAsset::Handle* Audio3DPlayer::FindMusic(const SceneObject& owner, int channel) {
    const Sounds* sounds = Find(owner);
    // An unknown owner and an unused channel both give null. The pointer leads into the channel
    // map, so use it at once and do not keep it.
    return sounds ? sounds->bgMusicDic.Find(channel) : nullptr;
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could be dangling.
Routine Audio3DPlayer::PlayAtPoint(Vector3 position, std::shared_ptr<AudioClip> clip, float delay,
                                   float volumeScale) {
    if (delay > 0) co_await Seconds{delay};
    // The volume is read after the wait, so a change made during the delay counts: 0.5 with a
    // scale of 0.8 gives 0.4. This sound is in no list, so later volume changes, pauses and
    // releases do not reach it.
    AudioSource::PlayClipAtPoint(clip, position, sfxVolume * volumeScale);
}

}  // namespace tamberlode
