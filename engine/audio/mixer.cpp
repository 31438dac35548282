/*
 * Plays clips through OpenAL, on a device or into memory. Begin uploads a clip if need be, takes a
 * slot and returns its index as the voice, which Adjust, Release and Stop then use. A slot owns
 * one OpenAL source and can be used again once its voice is released. Open must have succeeded
 * first, since the AL calls go to the context that it made current.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/audio/vorbis.h"

namespace tamberlode {

class SoundBuffer {
public:
    SoundBuffer(Mixer& owner, const vorbis::Samples& samples) : mixer(owner) {
        alGenBuffers(1, &name);
        alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.interleaved.data(),
                     static_cast<ALsizei>(std::span(samples.interleaved).size_bytes()),
                     samples.rate);
    }
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer() {
        if (mixer) alDeleteBuffers(1, &name);
    }

    Ref<Mixer> mixer;  // a closed device has taken its buffers with it
    ALuint name = 0;
};

struct Mixer::Device {
    explicit Device(audio::Output output) {
        // Pairs of key and value, ended by a zero. For the default device only the zero is left,
        // which asks for the defaults.
        std::vector<ALCint> format;
        if (output == audio::Output::Device) device = alcOpenDevice(nullptr);
#ifndef __EMSCRIPTEN__
        if (output == audio::Output::Loopback) {
            device = alcLoopbackOpenDeviceSOFT(nullptr);
            format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   audio::kLoopbackRate};
        }
#endif
        format.push_back(0);
        if (device) context = alcCreateContext(device, format.data());
    }
    Device(const Device&) = delete;
    ~Device() {
        // The context must go before its device, and must not be current when it goes.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

std::unique_ptr<Mixer>& opened() {
    static std::unique_ptr<Mixer> mixer;
    return mixer;
}

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// The pan must lie from -1 to 1 for the root to exist: 0.6 gives z = -0.8, at distance 1. OpenAL
// places only mono sounds, so stereo ones ignore it.
void Apply(ALuint source, const Mixer::Manner& manner) {
    alSourcef(source, AL_GAIN, manner.gain);
    alSourcef(source, AL_PITCH, manner.pitch);
    alSourcei(source, AL_LOOPING, manner.loop);
    // On the unit circle before the listener, where distance takes nothing away.
    alSource3f(source, AL_POSITION, manner.pan, 0, -std::sqrt(1 - manner.pan * manner.pan));
}

}  // namespace

Mixer* Mixer::current() {
    return opened().get();
}

void Mixer::Open(audio::Output output) {
    // The old mixer closes before the new device opens. If opening fails, or Silent was asked for,
    // current() stays null.
    opened().reset();
    auto device = std::make_unique<Device>(output);
    if (!device->context || !alcMakeContextCurrent(device->context)) return;
    opened().reset(new Mixer(output, std::move(device)));
}

Mixer::Mixer(audio::Output output, std::unique_ptr<Device> device)
    : _output(output), _device(std::move(device)) {
    // With the room set aside, adding a slot never moves the others.
    _slots.reserve(kMaxVoices);
}

Mixer::~Mixer() {
    // Done here because the context is still alive; the members go after this body.
    for (const Slot& slot : _slots) alDeleteSources(1, &slot.source);
}

bool Mixer::Load(AudioClip& clip) {
    // A buffer from a closed mixer does not count, so the clip is decoded again for this one.
    if (clip._buffer && clip._buffer->mixer) return true;
    const std::optional<vorbis::Samples> samples = vorbis::Decode(clip.payload);
    if (samples) clip._buffer = std::make_shared<SoundBuffer>(*this, *samples);
    return samples.has_value();
}

bool Mixer::hasFreeVoice() const {
    return _slots.size() < kMaxVoices ||
           std::any_of(_slots.begin(), _slots.end(), [](const Slot& slot) { return !slot.taken; });
}

// A voice that has fallen quiet, else a new one, else one that is only sounding out its last
// moments.
Mixer::Slot* Mixer::FindSlot() {
    Slot* fading = nullptr;
    for (Slot& slot : _slots) {
        if (slot.taken) continue;
        if (StateOf(slot.source) != AL_PLAYING) return &slot;
        fading = &slot;
    }
    // Stays 0 when the limit is reached or OpenAL has no source left. The fading slot is then
    // given up, or null says that there is none.
    ALuint source = 0;
    if (_slots.size() < kMaxVoices) alGenSources(1, &source);
    return source ? &_slots.emplace_back(Slot{source}) : fading;
}

std::optional<Mixer::Voice> Mixer::Begin(AudioClip& clip, const Manner& manner) {
    Slot* slot = Load(clip) ? FindSlot() : nullptr;
    if (!slot) return std::nullopt;
    SetResting(false);
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(slot->source);
    // Set before the slot lets go of its old buffer, which cannot be deleted while attached.
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(clip._buffer->name));
    *slot = {slot->source, true, manner, clip._buffer};
    Apply(slot->source, manner);
    alSourcePlay(slot->source);
    // Played first so that its state is AL_PAUSED, the only one from which Adjust goes on.
    if (manner.paused) alSourcePause(slot->source);
    return slot - _slots.data();
}

void Mixer::Adjust(Voice voice, const Manner& manner) {
    Slot& slot = _slots[voice];
    if (slot.manner == manner) return;
    slot.manner = manner;
    Apply(slot.source, manner);
    if (manner.paused) return alSourcePause(slot.source);
    // Playing a voice that has ended would start it again.
    if (StateOf(slot.source) == AL_PAUSED) alSourcePlay(slot.source);
}

void Mixer::Release(Voice voice) {
    // The source is not stopped, so the sound can run on until FindSlot takes the slot. The caller
    // must not use the voice again.
    _slots[voice].taken = false;
}

void Mixer::Stop(Voice voice) {
    alSourceStop(_slots[voice].source);
    Release(voice);
}

void Mixer::SetResting(bool resting) {
    if (_output != audio::Output::Device || _resting == resting) return;
    _resting = resting;
    // Not in a browser, which may refuse to wake its sound without a touch.
#ifndef __EMSCRIPTEN__
    (resting ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->device);
#endif
}

void Mixer::Render([[maybe_unused]] std::span<float> stereo) {
#ifndef __EMSCRIPTEN__
    if (_output != audio::Output::Loopback) return;
    // OpenAL counts a left and right pair as one frame: 960 floats are 480 frames.
    alcRenderSamplesSOFT(_device->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
#endif
}

}  // namespace tamberlode
