/*
 * Turns a source's calls into changes to one list of playbacks shared by all sources, in which
 * each record names its source. Starting adds a record, pausing marks it, and stopping silences
 * and removes it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {
namespace {

template <class Predicate>
void StopWhere(const Predicate& matches) {
    for (Playback& playback : Playback::all()) {
        // Silencing needs the record, so it comes before the erase.
        if (matches(playback)) playback.Silence();
    }
    std::erase_if(Playback::all(), matches);
}

// Answers whether that made a difference to the clip of the source, one-shots aside.
bool SetPaused(const AudioSource& source, bool paused) {
    bool clipChanged = false;
    for (Playback& playback : Playback::all()) {
        if (playback.source.get() != &source || playback.paused == paused) continue;
        playback.paused = paused;
        playback.Refresh();
        // A paused playback of a clip that has since been swapped does not count, so Play starts
        // the new clip.
        clipChanged |= !playback.isOneShot && playback.clip == source.clip;
    }
    return clipChanged;
}

Routine DestroyWhenSilent(AudioSource& source) {
    while (source.isPlaying()) co_await NextFrame{};
    Destroy(source.object());
}

}  // namespace

void AudioSource::Play(float delay) {
    // Going on after a pause ends here, and the delay is not used.
    if (SetPaused(*this, false)) return;
    // One-shots play on; only the source's earlier clip makes way.
    StopWhere([this](const Playback& old) { return old.source.get() == this && !old.isOneShot; });
    Playback::Add({.source = this, .clip = clip, .delay = delay});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    Playback::Add({.source = this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Pause() {
    SetPaused(*this, true);
}

void AudioSource::Stop() {
    StopWhere([this](const Playback& playback) { return playback.source.get() == this; });
}

bool AudioSource::isPlaying() const {
    return std::any_of(
        Playback::all().begin(), Playback::all().end(),
        [this](const auto& playback) { return playback.source.get() == this && !playback.paused; });
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& shot, Vector3 position,
                                  float volume) {
    auto& source = SceneObject::Create("Sound at a point").AddComponent<AudioSource>();
    source.transform().SetPosition(position);
    source.spatialBlend = 1;
    source.PlayOneShot(shot, volume);
    // Comes after PlayOneShot, because the routine destroys the object as soon as nothing plays.
    source.StartRoutine(DestroyWhenSilent(source));
}

}  // namespace tamberlode
