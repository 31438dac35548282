/*
 * Plays clips through the audio manager into a loopback output and checks how loud each pitch
 * comes out. The fixture first plays one effect alone and keeps its level as the yardstick, and
 * the tests read later levels as shares of it. The two clips differ in pitch, so one window of
 * sound can tell them apart while both play. Listening moves time on, so the lengths passed to
 * Listen and LevelIn add up to the timeline of fades and delays.
 */
#include "framework/sdk/audio_play_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/services/launch.h"
#include "framework/data/record_manager.h"
#include "framework/resources/resources_manager.h"
#include "tests/support/fixture.h"
#include "tests/support/log_spy.h"
#include "tests/support/sounds.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using Manager = AudioPlayManager;

constexpr float kClose = 0.1f;
// The pitches of the clips "low" and "high", which last a second.
constexpr float kLow = 400;
constexpr float kHigh = 700;

class AudioPlayers : public testing::Test {
protected:
    AudioPlayers() {
        services::Start({.assetFolder = FixtureFolder("framework/sdk/fixture")},
                        {.audio = audio::Output::Loopback});
        ResourcesManager::Initialize();
        Manager::Init();
        Manager::PlaySFX2D("low");
        Listen(0.2);
        _full = Listen(0.2).Level(kLow);
        Listen(1);
    }

    // The level of a pitch around a moment that far ahead, as a share of a clip's full volume.
    float LevelIn(double seconds, float hertz) const {
        // Stops short so that the window of 0.1 s is centred on the moment: LevelIn(0.5) hears
        // 0.45 to 0.55 s. Each call therefore uses up its seconds plus 0.05.
        Listen(seconds - 0.05);
        return Listen(0.1).Level(hertz) / _full;
    }

    static std::size_t SourcesOn(SceneObject& object) {
        return object.GetComponentsInChildren<AudioSource>().size();
    }

    const LogSpy log;

private:
    float _full = 0;
};

TEST_F(AudioPlayers, FadingInTakesHalfTheTimeAndFadingOutAllOfIt) {
    Manager::PlayMusic2D("low", 0, 0.8f, true, 2);
    // Fading in takes 1 s of the 2 given, so after 0.5 s the level is half of 0.8.
    EXPECT_NEAR(LevelIn(0.5, kLow), 0.4f, kClose);
    EXPECT_NEAR(LevelIn(0.7, kLow), 0.8f, kClose);
    Manager::PlayMusic2D("low", 0, 0.1f, true, 2);
    EXPECT_NEAR(LevelIn(0.2, kLow), 0.8f, kClose);

    Manager::StopMusic2D(0, 2);
    EXPECT_NEAR(LevelIn(1, kLow), 0.4f, kClose);
    EXPECT_THAT(log.messages(LogType::Warning), ElementsAre());
    Listen(1.1);
    EXPECT_TRUE(Listen(0.1).isSilent());
    EXPECT_THAT(log.messages(LogType::Warning), ElementsAre("StopMusicControl Stop fade CallBack"));
}

TEST_F(AudioPlayers, AnotherClipOnAChannelComesInAfterAFadeAndADelay) {
    Manager::PlayMusic2D("low", 3, 1, true, 0);
    Listen(0.2);
    // The old clip fades out until 1 s, the delay lasts until 1.5 s and the new clip is full by
    // about 2 s. The windows lie at 0.5 s, from 1.05 to 1.45 s, and around 1.8 and 2.3 s.
    Manager::PlayMusic2D("high", 3, 1, true, 1, 0.5f);
    EXPECT_NEAR(LevelIn(0.5, kLow), 0.5f, kClose);
    Listen(0.5);
    EXPECT_TRUE(Listen(0.4).isSilent());
    EXPECT_NEAR(LevelIn(0.35, kHigh), 0.5f, kClose);
    EXPECT_NEAR(LevelIn(0.45, kHigh), 1, kClose);
}

TEST_F(AudioPlayers, PausedMusicFadesBackInAndPausedEffectsKeepTheirSources) {
    Manager::PlayMusic2D("low", 0, 1, true, 0);
    Manager::PlaySFX2D("high");
    Listen(0.2);
    Manager::PauseMusicAll2D(true, 0.2f);
    Manager::PauseSFXAll2D(true);
    Listen(0.3);
    EXPECT_TRUE(Listen(5).isSilent());

    // Were a paused source taken for a free one, this silent effect would take it over and "high"
    // would not come back.
    Manager::PlaySFX2D("low", 0);
    Manager::PauseSFXAll2D(false);
    Manager::PauseMusic2D(0, false, 1);
    EXPECT_NEAR(LevelIn(0.25, kLow), 0.5f, kClose);
    EXPECT_NEAR(LevelIn(0.1, kHigh), 1, kClose);
}

TEST_F(AudioPlayers, AStopEndsWhenTheVolumeIsCutAndSparesTheMusicThatFollows) {
    Manager::PlayMusic2D("low", 0, 1, true, 0);
    Listen(0.1);
    Manager::StopMusic2D(0, 2);
    // The cut ends the stop at once. Had the fade merely gone on, restoring the volume 0.1 s later
    // would make the music audible again.
    Manager::SetMusicVolume(0);
    Listen(0.1);
    Manager::SetMusicVolume(1);
    EXPECT_TRUE(Listen(0.2).isSilent());

    Manager::StopMusic2D(0, 2);
    Manager::PlayMusic2D("high", 0, 1, true, 0);
    EXPECT_NEAR(LevelIn(0.3, kHigh), 1, kClose);
}

TEST_F(AudioPlayers, VolumesMultiplyAreClampedAndComeBackAtTheNextStart) {
    Manager::PlayMusic2D("low", 0, 1, true, 0);
    Manager::PlaySFX2D("high");
    Manager::SetTotleVolume(0.5f);
    // Clamped to 1, so the music comes to 0.5 x 1 = 0.5 and the effect to 0.5 x 0.5 = 0.25.
    Manager::SetMusicVolume(7);
    Manager::SetSFXVolume(0.5f);
    EXPECT_NEAR(LevelIn(0.2, kLow), 0.5f, kClose);
    EXPECT_NEAR(LevelIn(0.2, kHigh), 0.25f, kClose);

    Manager::SaveVolume();
    Manager::SetTotleVolume(1);
    Manager::SetSFXVolume(1);
    RecordManager::CleanCache();
    DestroyNow(*scene::Find("[AudioManager]"));
    Manager::Init();
    Manager::PlaySFX2D("high");
    EXPECT_NEAR(LevelIn(0.2, kHigh), 0.25f, kClose);
}

TEST_F(AudioPlayers, TheCleanUpDestroysOnlyIdleSourcesBeyondTheLimit) {
    SceneObject& home = *scene::Find("[AudioManager]");
    // Eleven overlapping plays take a source each, one more than the 10 that the clean-up leaves.
    // Four seconds outlast the clip, but a paused source does not count as idle.
    for (int i = 0; i < 11; ++i) Manager::PlaySFX2D("low", 0);
    Manager::PauseSFXAll2D(true);
    Listen(4);
    EXPECT_EQ(SourcesOn(home), 11u);
    Manager::PauseSFXAll2D(false);
    Listen(5.2);
    EXPECT_EQ(SourcesOn(home), 10u);
}

TEST_F(AudioPlayers, SoundsOfObjectsFallWithDistanceAndEndWithTheirOwners) {
    SceneObject& near = SceneObject::Create("Near");
    SceneObject& far = SceneObject::Create("Far");
    far.transform().SetPosition({0, 0, 2});
    Manager::PlayMusic3D(near, "low", 0, 1, true, 0);
    Manager::PlaySFX3D(far, "high");
    EXPECT_NEAR(LevelIn(0.2, kLow), 1, kClose);
    EXPECT_NEAR(LevelIn(0.2, kHigh), 0.5f, kClose);

    // The fade of 3 s is still running when its owner goes, and the sound must end with the owner.
    Manager::StopMusic3D(near, 0, 3);
    Destroy(near);
    Manager::ReleaseSFX3D(far);
    Listen(0.1);
    EXPECT_TRUE(Listen(5).isSilent());
    EXPECT_EQ(SourcesOn(far), 0u);

    Manager::PlaySFX3D(Vector3{0, 0, 1}, "high", 0.5f, 0.5f);
    EXPECT_TRUE(Listen(0.4).isSilent());
    EXPECT_NEAR(LevelIn(0.4, kHigh), 0.5f, kClose);
    Listen(1);
    EXPECT_EQ(scene::roots().size(), 2u);
    EXPECT_THAT(log.problems(), ElementsAre());
}

TEST_F(AudioPlayers, AMissingClipIsAnErrorEntryAndSilence) {
    Manager::PlayMusic2D("nothing", 0);
    EXPECT_TRUE(Listen(0.5).isSilent());
    EXPECT_THAT(log.problems(), ElementsAre("Can not find AudioClip:nothing"));
}

}  // namespace
}  // namespace tamberlode
