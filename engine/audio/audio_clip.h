// A sound. Its payload is an Ogg Vorbis stream, mono or stereo.
#pragma once

#include <memory>

#include "engine/core/resource.h"

namespace tamberlode {

class SoundBuffer;

class AudioClip final : public Resource {
public:
    // In seconds; 0 for a payload that is no sound.
    float length() const;

    // Makes the samples ready now instead of at the first play. False for a broken payload.
    bool LoadAudioData();

private:
    friend class Mixer;

    mutable float _length = 0;
    std::shared_ptr<SoundBuffer> _buffer;

    DESCRIBE(AudioClip, Resource)
};

}  // namespace tamberlode
