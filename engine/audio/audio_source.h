// Plays one clip that can be looped, paused and stopped, and any number of one-shots over it.
//
// The fields may be changed at any time and are heard from the end of the frame; a one-shot keeps
// the pitch that it began with. A source that is disabled or destroyed falls silent.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace tamberlode {

class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // from 0 to 1
    float pitch = 1;
    bool loop = false;
    // At 0 it sounds the same everywhere. At 1 it comes from its object, as the main camera hears
    // it.
    float spatialBlend = 0;

    // Plays `clip` from its beginning after `delay` unscaled seconds, or goes on after a pause.
    void Play(float delay = 0);
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    // These hold for the one-shots too.
    void Pause();
    void Stop();

    // True while waiting out a delay, false while paused.
    bool isPlaying() const;

    // Plays a clip at a place in the world, on an object that goes when it has ended.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& shot, Vector3 position,
                                float volume);

protected:
    void Disabled() override { Stop(); }

    DESCRIBE(AudioSource, Component, clip, volume, pitch, loop, spatialBlend)
};

}  // namespace tamberlode
