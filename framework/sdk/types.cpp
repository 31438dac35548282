/*
 * Makes the audio classes and enumerations of the framework known to the type registry, all under
 * one group name.
 */
#include "framework/sdk/types.h"

#include "engine/core/type_of.h"
#include "framework/sdk/audio_manager.h"
#include "framework/sdk/audio_play_manager.h"
#include "framework/sdk/sound_effect.h"

namespace tamberlode {

void RegisterSdkTypes() {
    types::Register<AudioManager, SoundEffect, AudioPlayManager, AudioPlayState, VolumeFadeType,
                    VolumeFadeStateType>("framework");
}

}  // namespace tamberlode
