/*
 * Plays one-second tones through the engine's audio and measures what comes out: Listen runs the
 * sound for a span of seconds, and the levels it reports at given frequencies tell which sounds
 * were heard and how loud. The spans within a test add up, so a check depends on all the listening
 * before it. The last test opens the audio itself instead of using the fixture, because it needs
 * an output without a device.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/frames.h"
#include "tests/support/sounds.h"

namespace tamberlode {
namespace {

constexpr float kClose = 0.06f;

class Sound : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the source and the tone exist
    // before the output opens.
    Sound() { audio::Open(audio::Output::Loopback); }

    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    const std::shared_ptr<AudioClip> low = Tone("low", 400, 1);
};

TEST_F(Sound, OneShotsOverlapEachWithItsOwnPitchAndVolume) {
    source.PlayOneShot(low);
    source.pitch = 1.5f;
    source.PlayOneShot(low, 0.5f);
    const Heard both = Listen(0.3);
    EXPECT_NEAR(both.Level(400), 1, kClose);
    EXPECT_NEAR(both.Level(600), 0.5f, kClose);

    // The new volume also reaches shots already running. The faster shot ends after 1 / 1.5 = 0.67
    // s, so at 0.3 + 0.4 = 0.7 s only the slower one still sounds.
    source.volume = 0.5f;
    Listen(0.4);
    const Heard slower = Listen(0.2);
    EXPECT_NEAR(slower.Level(400), 0.5f, kClose);
    EXPECT_NEAR(slower.Level(600), 0, kClose);

    Listen(0.15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Listen(0.1).isSilent());
}

TEST_F(Sound, AClipWaitsOutItsDelayAndGoesOnWhereItWasPaused) {
    source.clip = low;
    source.Play(0.5f);
    EXPECT_TRUE(Listen(0.45).isSilent());
    EXPECT_TRUE(source.isPlaying());
    // By now 0.5 s of delay and 0.5 s of tone have passed, which leaves 0.5 s of tone for after
    // the pause.
    Listen(0.55);

    source.Pause();
    Listen(0.05);
    EXPECT_TRUE(Listen(2).isSilent());
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    EXPECT_NEAR(Listen(0.4).Level(400), 1, kClose);
    Listen(0.15);
    EXPECT_TRUE(Listen(0.1).isSilent());
}

TEST_F(Sound, ALoopLastsUntilItIsStoppedPausedWithTheApplicationOrDestroyed) {
    source.clip = low;
    source.loop = true;
    // Destroying comes last because no source is left to play after it. The application's pause is
    // undone at the top of the next round.
    const std::function<void()> endings[] = {
        [&] { source.Stop(); },
        [] { NotifyPaused(true); },
        [&] { Destroy(source.object()); },
    };
    for (const auto& end : endings) {
        NotifyPaused(false);
        source.Play();
        Listen(2.2);
        EXPECT_NEAR(Listen(0.2).Level(400), 1, kClose);
        end();
        Listen(0.05);
        EXPECT_TRUE(Listen(0.1).isSilent());
    }
}

TEST_F(Sound, APlaceInTheWorldIsHeardFromTheMainCamera) {
    SceneObject& ears = SceneObject::Create("Camera");
    ears.tag = "MainCamera";
    ears.AddComponent<Camera>();
    ears.transform().SetPosition({10, 0, 0});

    AudioSource::PlayClipAtPoint(low, {10, 0, 4}, 1);
    // The distance is 4, and the level falls to 1 / 4.
    EXPECT_NEAR(Listen(0.3).Level(400), 0.25f, kClose);
    // Facing -x puts the sound at +z on the right.
    ears.transform().SetEuler({0, -90, 0});
    Listen(0.05);
    const Heard turned = Listen(0.3);
    EXPECT_GT(turned.Level(400, Heard::Right), 4 * turned.Level(400, Heard::Left));

    Listen(0.5);
    EXPECT_EQ(scene::roots().size(), 2u);
}

TEST_F(Sound, AFloodOfShotsTakesTheOldestShotsVoicesAndSparesTheMusic) {
    source.clip = Tone("music", 1000, 1);
    source.Play();
    // At volume 0 the shots add nothing to the measured levels, yet they still compete for voices.
    for (std::size_t i = 0; i < 10 * Mixer::kMaxVoices; ++i) source.PlayOneShot(low, 0);
    source.PlayOneShot(Tone("last", 700, 1));
    const Heard heard = Listen(0.3);
    EXPECT_NEAR(heard.Level(1000), 1, kClose);
    EXPECT_NEAR(heard.Level(700), 1, kClose);
}

TEST_F(Sound, BrokenClipsAndWildNumbersDoNoHarm) {
    for (const std::string& payload :
         {std::string(), std::string(99, 'x'), low->payload.substr(0, 900)}) {
        const auto broken = std::make_shared<AudioClip>();
        broken->payload = payload;
        EXPECT_FALSE(broken->LoadAudioData());
        source.PlayOneShot(broken);
    }
    source.PlayOneShot(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());

    source.volume = source.pitch = source.spatialBlend = NAN;
    source.clip = low;
    source.Play(NAN);
    EXPECT_TRUE(Listen(0.1).isSilent());
}

TEST(Silence, WithoutASoundDeviceSourcesKeepTheSameTime) {
    setenv("ALSOFT_DRIVERS", "none-at-all", true);
    audio::Open(audio::Output::Device);
    EXPECT_EQ(audio::output(), audio::Output::Silent);

    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    // At pitch 2 the tone lasts 0.5 s, which lies between the two checks at 0.45 s and 0.55 s.
    source.pitch = 2;
    source.PlayOneShot(Tone("low", 400, 1));
    RunSeconds(0.45);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace tamberlode
