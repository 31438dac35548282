/*
 * Drives two sound players, one that picks clips by a prefix and an older one that fades its
 * tunes, and judges them by what the loopback output lets through. Clips are added to the folder
 * that the player reads, and each has its own frequency, so a level tells which one sounded.
 * Listening moves time on, so a point in a fade is the sum of the lengths heard since it began.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "framework/sdk/audio_manager.h"
#include "framework/sdk/sound_effect.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/sounds.h"

namespace tamberlode {
namespace {

constexpr float kLevelTolerance = 0.06f;

class SoundPlayers : public testing::Test {
protected:
    SoundPlayers() { audio::Open(audio::Output::Loopback); }

    static void AddTone(const std::string& folder, const std::string& name, int hertz) {
        resources::Add(folder + "/" + name, Tone(name, hertz, 0.2f));
    }

    SceneObject& object = SceneObject::Create("Sound");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(SoundPlayers, APrefixPlaysOneOfItsClipsAndARandomPitchDoesNotCarryOver) {
    AddTone("Audio", "coin_1", 400);
    AddTone("Audio", "coin_pickup", 700);
    // Contains the prefix but does not begin with it. Were it picked, the levels at 400 and 700
    // would not add up to 1.
    AddTone("Audio", "big_coin", 1000);
    object.AddComponent<AudioManager>();
    RunFrames();

    AudioManager::Instance().PlaySound("coin", true);
    EXPECT_THAT(source.pitch,
                testing::AllOf(testing::Ge(0.85f), testing::Le(1.1f), testing::Ne(1)));
    Listen(0.3);

    int firsts = 0;
    for (int i = 0; i < 40; ++i) {
        // Must set the pitch back to 1: left at 0.85, the tone of 400 Hz would come out at 340 and
        // be missed.
        AudioManager::Instance().PlaySound("coin", false);
        const Heard heard = Listen(0.2);
        EXPECT_NEAR(heard.Level(400) + heard.Level(700), 1, 2 * kLevelTolerance);
        firsts += heard.Level(400) > 0.5f;
    }
    // An even choice gives 20 on average with a deviation of about 3.2, so the margin of 10 is
    // more than three deviations.
    EXPECT_NEAR(firsts, 20, 10);
}

TEST_F(SoundPlayers, ASoundThatCannotBePlayedCostsOnePlainEntry) {
    AddTone("Audio", "coin", 400);
    auto& manager = object.AddComponent<AudioManager>();
    const LogSpy log;
    manager.PlaySound("coin");  // before its start
    RunFrames();
    manager.PlaySound("Coin");
    DestroyNow(source);
    manager.PlaySound("coin");
    EXPECT_TRUE(Listen(0.1).isSilent());
    EXPECT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.messages(LogType::Log).size(), 3u);
}

TEST_F(SoundPlayers, TheOlderPlayerFadesOneTuneOutAndTheNextIn) {
    AddTone("sound", "first", 400);
    AddTone("sound", "second", 700);
    auto& player = object.AddComponent<SoundEffect>();
    player.mBgmAudioSource = object.AddComponent<AudioSource>();

    player.PlayBgm("first");
    // The fade follows scaled time, so this pause adds nothing to it. The window centred 2 s after
    // the restart reads 0.6, a rise of 0.3 a second.
    clock::SetTimeScale(0);
    Listen(0.2);
    clock::SetTimeScale(1);
    Listen(1.9);
    EXPECT_NEAR(Listen(0.2).Level(400), 0.6f, kLevelTolerance);
    Listen(1.5);
    EXPECT_EQ(player.BgmVol(), 1);

    player.PlayBgmFadeOutIn("second");
    Listen(1.9);
    EXPECT_NEAR(Listen(0.2).Level(400), 0.4f, kLevelTolerance);
    // The first tune reaches 0 after 1 / 0.3 = 3.33 s, and then the second starts to rise. The
    // next window is centred at 4.35 s, about 1 s into that rise, hence 0.3.
    Listen(2.15);
    const Heard next = Listen(0.2);
    EXPECT_NEAR(next.Level(400), 0, kLevelTolerance);
    EXPECT_NEAR(next.Level(700), 0.3f, kLevelTolerance);
}

TEST_F(SoundPlayers, TheOlderPlayerObeysItsSwitchesAndRemembersAMissingClip) {
    auto& player = object.AddComponent<SoundEffect>();
    player.mBgmAudioSource = object.AddComponent<AudioSource>();
    player.PlaySfx("knock");
    AddTone("sound", "knock", 400);
    player.PlaySfx("knock");
    // Forgets that "knock" was missing. Until then the player keeps to its first failed search,
    // although the clip has since been added.
    player.ClearSfx();
    player.SetEnableSfx(false);
    player.SetEnableBgm(false);
    player.PlaySfx("knock");
    player.PlayBgm("knock");
    EXPECT_TRUE(Listen(0.2).isSilent());

    player.SetEnableSfx(true);
    player.PlaySfx("knock");
    EXPECT_NEAR(Listen(0.2).Level(400), 1, kLevelTolerance);
}

}  // namespace
}  // namespace tamberlode
