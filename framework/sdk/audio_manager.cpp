/*
 * Loads the clips once at the start, then answers each request by drawing one at random among the
 * names that share a prefix and playing it on a single source.
 */
#include "framework/sdk/audio_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr float kLowestPitch = 0.85f;
constexpr float kHighestPitch = 1.1f;

}  // namespace

void AudioManager::Start() {
    _clips = resources::LoadAll<AudioClip>("Audio");
    for (const auto& clip : _clips) clip->LoadAudioData();
    _audioSource = GetComponent<AudioSource>();
}

void AudioManager::PlaySound(std::string_view soundNamePrefix, bool pitchRandomizer) {
    try {
        const std::shared_ptr<AudioClip> clip = DrawClip(soundNamePrefix);
        // The pitch stays on the source after a sound, so a call without the randomizer has to set
        // it back to 1.
        _audioSource->pitch = pitchRandomizer ? random::Range(kLowestPitch, kHighestPitch) : 1;
        if (clip->LoadAudioData()) _audioSource->PlayOneShot(clip);
    } catch (const std::exception& exception) {
        log::Info(exception.what());
    }
}

std::shared_ptr<AudioClip> AudioManager::DrawClip(std::string_view prefix) const {
    const auto matches = [prefix](const auto& clip) { return clip->name.starts_with(prefix); };
    const auto candidates = std::count_if(_clips.begin(), _clips.end(), matches);
    int index = random::Range(0, static_cast<int>(candidates));
    for (const auto& clip : _clips) {
        // The prefix is tested first, so other clips do not use up the count. With three matches
        // and an index of 2, two matches are passed and the third is returned. With no match the
        // loop runs out, and PlaySound logs the exception.
        if (matches(clip) && index-- == 0) return clip;
    }
    throw MissingKeyError(Format("No sound's name begins with \"{0}\"", prefix));
}

}  // namespace tamberlode
