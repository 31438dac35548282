/*
 * Adds the sound clip and sound source classes to the type registry.
 */
#include "engine/audio/types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_of.h"

namespace tamberlode {

void RegisterAudioTypes() {
    types::Register<AudioClip, AudioSource>("engine");
}

}  // namespace tamberlode
