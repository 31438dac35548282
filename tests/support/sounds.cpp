/*
 * Makes sine tones with sox, records the mix while frames run, and measures how strong a pitch is
 * in the recording. Listen gathers left and right samples in turn, and Level picks one side of
 * them. Tone and Level share kToneAmplitude, so that a tone's own loudness cancels out.
 */
#include "tests/support/sounds.h"

#include <algorithm>
#include <complex>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "tests/support/frames.h"

namespace tamberlode {
namespace {

constexpr float kToneAmplitude = 0.25f;
// What OpenAL Soft gives each side of a sound that comes from straight ahead.
constexpr float kCentreShare = 0.597f;
constexpr float kSilence = 1e-3f;
constexpr int kFramesASecond = 60;

}  // namespace

std::shared_ptr<AudioClip> Tone(std::string name, int hertz, float seconds) {
    const TempFolder folder;
    const std::string command = Format("sox -R -r 32000 -c 1 -n '{0}' synth {1} sine {2} vol {3}",
                                       folder / "tone.ogg", seconds, hertz, kToneAmplitude);
    if (std::system(command.c_str()) != 0) throw Error("Cannot run " + command);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->payload = files::Read(folder / "tone.ogg");
    return clip;
}

// Sums the samples against a turning unit vector, which is one term of a Fourier transform. A sine
// of amplitude A adds up to about A * count / 2, hence the factor 2 / count. A centred Tone has
// 0.25 * 0.597 = 0.149 on each side, which the last division brings to 1. The recording must not
// be empty, as count is a divisor.
float Heard::Level(float hertz, Side side) const {
    const std::size_t count = stereo.size() / 2;
    const double turn = 2.0 * kPi * hertz / audio::kLoopbackRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < count; ++i) {
        sum += std::polar(1.0, turn * i) * double{stereo[2 * i + side]};
    }
    return static_cast<float>(2 * std::abs(sum) / count) / (kToneAmplitude * kCentreShare);
}

bool Heard::isSilent() const {
    return std::all_of(stereo.begin(), stereo.end(),
                       [](float sample) { return std::abs(sample) < kSilence; });
}

Heard Listen(double seconds) {
    Heard heard;
    // Rounds to whole frames: 0.25 seconds make 15.
    for (long frame = std::lround(seconds * kFramesASecond); frame > 0; --frame) {
        RunFrames();
        const std::vector<float> block = audio::Render(audio::kLoopbackRate / kFramesASecond);
        heard.stereo.insert(heard.stereo.end(), block.begin(), block.end());
    }
    return heard;
}

}  // namespace tamberlode
