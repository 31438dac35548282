// The open OpenAL device and its voices. Only this folder uses it. There is one at most.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace tamberlode {

class Mixer final : public Object {
public:
    using Voice = std::size_t;

    static constexpr std::size_t kMaxVoices = 32;

    struct Manner {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // from -1, left, to 1, right
        bool loop = false;
        bool paused = false;

        bool operator==(const Manner&) const = default;
    };

    // Null while the game is silent.
    static Mixer* current();
    static void Open(audio::Output output);

    ~Mixer() override;

    audio::Output output() const { return _output; }

    // Decodes the clip unless it has been. False when it cannot be played.
    bool Load(AudioClip& clip);

    bool hasFreeVoice() const;
    // None when the clip cannot be played or no voice is free.
    std::optional<Voice> Begin(AudioClip& clip, const Manner& manner);
    void Adjust(Voice voice, const Manner& manner);
    // Both free the voice; after Release it still plays to its end.
    void Release(Voice voice);
    void Stop(Voice voice);

    // A resting device mixes nothing, and so costs no processor time. Begin wakes it.
    void SetResting(bool resting);

    void Render(std::span<float> stereo);

private:
    struct Device;
    struct Slot {
        unsigned source = 0;
        bool taken = false;
        Manner manner;
        std::shared_ptr<SoundBuffer> buffer;
    };

    Mixer(audio::Output output, std::unique_ptr<Device> device);

    Slot* FindSlot();

    audio::Output _output;
    std::unique_ptr<Device> _device;
    std::vector<Slot> _slots;
    bool _resting = false;
};

}  // namespace tamberlode
