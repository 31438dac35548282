/*
 * Measures clips and readies their samples through the open mixer.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"
#include "engine/audio/vorbis.h"

namespace tamberlode {

float AudioClip::length() const {
    // Zero means not yet measured, so a payload that is no sound is measured again each time.
    if (_length == 0) _length = vorbis::Length(payload);
    return _length;
}

bool AudioClip::LoadAudioData() {
    Mixer* mixer = Mixer::current();
    return mixer ? mixer->Load(*this) : length() > 0;
}

}  // namespace tamberlode
