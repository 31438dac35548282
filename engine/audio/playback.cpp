/*
 * Follows each sound on the unscaled clock, whether or not a mixer gives it a voice, so sounds end
 * on time in silence too. Add puts a Playback in the shared list, and Step advances each one,
 * begins those whose delay is over, then hands back the voice of an ended one and drops it. Voices
 * belong to the current mixer, so Open takes them all back before it replaces that mixer.
 */
#include "engine/audio/playback.h"

#include "engine/render/camera.h"
#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

// Above zero, so that `played` moves forward with the clock and a sound that does not loop reaches
// its end.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;
// Nearer than this, a sound in the world is at its full volume.
constexpr float kNearDistance = 1;
// Long enough for the last sound to have left the speaker, and to span the gaps of quick play.
constexpr double kQuietBeforeRest = 2;

bool applicationPaused = false;
double quietSince = 0;

// Not-a-number gives `low`.
float Within(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

// Where the source stands as the listener has it: x to the right.
Vector3 FromListener(const AudioSource& source) {
    // Without a camera the listener stands unturned at the origin.
    const Camera* listener = Camera::main();
    if (!listener) return source.transform().position();
    const Transform& ears = listener->transform();
    return ears.rotation().inverse() * (source.transform().position() - ears.position());
}

Mixer::Manner MannerOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    Mixer::Manner manner{.gain = Within(source.volume * playback.volumeScale, 0, 1),
                         .pitch = playback.pitch,
                         .loop = source.loop && !playback.isOneShot,
                         .paused = playback.paused || applicationPaused};
    if (const float blend = Within(source.spatialBlend, 0, 1); blend > 0) {
        const Vector3 place = FromListener(source);
        // Volume falls with distance: 4 units away gives 0.25, and a blend of 0.5 softens that to
        // 0.625.
        manner.gain *= Lerp(1.0f, Within(kNearDistance / place.length(), 0, 1), blend);
        manner.pan = Within(place.normalized().x, -1, 1) * blend;
    }
    return manner;
}

void SilenceOldestOneShot() {
    for (Playback& playback : Playback::all()) {
        // Only the voice is lost. The entry stays listed and is followed to its end unheard.
        if (playback.isOneShot && playback.voice) return playback.Silence();
    }
}

void Begin(Playback& playback) {
    // Set even when no voice is found, so that Follow counts the sound as playing and does not
    // begin it again.
    playback.begun = true;
    Mixer* mixer = Mixer::current();
    if (!mixer) return;
    if (!mixer->hasFreeVoice()) SilenceOldestOneShot();
    playback.voice = mixer->Begin(*playback.clip, MannerOf(playback));
}

// Follows the clock. False once the sound has ended.
bool Follow(Playback& playback) {
    const double now = clock::unscaledTime();
    // Taken before the pause check, so that time spent paused is dropped and not added on
    // resuming.
    const double elapsed = now - std::exchange(playback.followedTo, now);
    if (!playback.source) return false;
    playback.Refresh();
    if (playback.paused || applicationPaused) return true;

    if (!playback.begun) {
        playback.delay -= elapsed;
        if (clock::HasReached(0, playback.delay)) Begin(playback);
        return true;
    }
    const float length = playback.clip->length();
    // Counted in seconds of the clip: at pitch 2, a clip of 3 seconds is over in 1.5.
    playback.played += elapsed * playback.pitch;
    if (playback.isOneShot || !playback.source->loop) return playback.played < length;
    playback.played = std::fmod(playback.played, length);
    return true;
}

}  // namespace

std::vector<Playback>& Playback::all() {
    static auto& playing = *new std::vector<Playback>;
    return playing;
}

void Playback::Add(Playback playback) {
    // A length of zero would leave the fmod in Follow without a valid divisor.
    if (!playback.source->isRunning() || !playback.clip || playback.clip->length() == 0) return;
    playback.followedTo = clock::unscaledTime();
    // Refresh leaves the pitch of a one-shot alone, so it keeps this one.
    playback.pitch = Within(playback.source->pitch, kLowestPitch, kHighestPitch);
    if (!(playback.delay > 0)) Begin(playback);
    all().push_back(std::move(playback));
}

void Playback::Refresh() {
    if (!isOneShot) pitch = Within(source->pitch, kLowestPitch, kHighestPitch);
    // A held voice implies a mixer, since Begin gets it from one and Open silences all before the
    // change.
    if (voice) Mixer::current()->Adjust(*voice, MannerOf(*this));
}

void Playback::Silence() {
    if (voice) Mixer::current()->Stop(*voice);
    voice.reset();
}

namespace audio {

void Open(Output wanted) {
    for (Playback& playback : Playback::all()) playback.Silence();
    Mixer::Open(wanted);
}

void Close() {
    Open(Output::Silent);
}

Output output() {
    return Mixer::current() ? Mixer::current()->output() : Output::Silent;
}

std::vector<float> Render(int count) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(std::max(count, 0)));
    if (Mixer::current()) Mixer::current()->Render(stereo);
    return stereo;
}

void Step() {
    if (!Playback::all().empty()) quietSince = clock::unscaledTime();
    if (Mixer::current() && clock::unscaledTime() - quietSince > kQuietBeforeRest) {
        Mixer::current()->SetResting(true);
    }
    for (Playback& playback : Playback::all()) {
        if (Follow(playback)) continue;
        if (playback.voice) Mixer::current()->Release(*playback.voice);
        // Only emptied here, because erasing would upset the loop. The missing clip marks it for
        // erase_if.
        playback = {};
    }
    std::erase_if(Playback::all(), [](const Playback& playback) { return !playback.clip; });
}

void SetPaused(bool paused) {
    applicationPaused = paused;
    // Brings the pause to the voices now, not at the next frame.
    Step();
}

}  // namespace audio
}  // namespace tamberlode
