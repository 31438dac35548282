// Plays the game's sound effects: the clips of the built-in folder "Audio", on the AudioSource of
// its own object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/app/singleton.h"

namespace tamberlode {

class AudioManager final : public Singleton<AudioManager> {
public:
    // Plays one, by chance, of the clips whose names begin with the prefix. What goes wrong, such
    // as there being none, is only logged.
    void PlaySound(std::string_view soundNamePrefix, bool pitchRandomizer = false);

protected:
    void Start() override;

private:
    std::shared_ptr<AudioClip> DrawClip(std::string_view prefix) const;

    Ref<AudioSource> _audioSource;
    std::vector<std::shared_ptr<AudioClip>> _clips;

    DESCRIBE(AudioManager, Component)
};

}  // namespace tamberlode
