/*
 * Plays turns on a running board through taps, keys and touches, and checks the cards' texts and
 * places, the counters of the run and the time things take. A test adjusts wave, level or hero row
 * before Begin, may then put a chosen enemy or chest beside the hero, and acts on it. Input that
 * arrives during a turn is dropped, so tests wait until the manager is ready, or step far enough,
 * before the next move. The later tests follow the hero's fall through the revive window to the
 * GameOver scene.
 */
#include "engine/scene/screen.h"
#include "framework/ui/ui_manager.h"
#include "game/screens/back_window.h"
#include "game/screens/re_life_window.h"
#include "tests/game/battle/board.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using Turn = Board;

// Changes show up on whole frames, so measured times need this much slack.
constexpr double kAFrameOrTwo = 0.04;

void ExpectEveryCardInItsCell() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(CardRepository::Instance().GetCards().size(), 9u);
    for (const Ref<Card>& card : CardRepository::Instance().GetCards()) {
        // Cells are 2.1 apart across and 2.8 apart upwards with the middle cell at the origin, so
        // its right-hand neighbour sits at x = 2.1.
        const Vector2 place = (card->MapPosition - kMiddle) * Vector2{2.1f, 2.8f};
        EXPECT_THAT(card->transform().position(), IsNear(Vector3::From(place)));
        EXPECT_THAT(card->transform().localScale, IsNear({2, 2.75f, 0.1f}));
    }
}

TEST_F(Turn, TheBoardIsDealtColumnByColumnAndEnemiesGrowWithTheCount) {
    wave = {.Enemy = "rat,100"};
    level.cardsPerLevel = 5;
    Begin();
    ExpectEveryCardInItsCell();
    std::vector<std::string> healths;
    for (const Ref<Card>& card : CardRepository::Instance().GetCards()) {
        healths.push_back(Shown(card->MapPosition, "Health"));
    }
    // The fifth entry is the hero. With five cards to a level, the four enemies before him have
    // health 2 and the four after him are already one level stronger.
    EXPECT_THAT(healths, ElementsAre("2", "2", "2", "2", "10/10", "12", "12", "12", "12"));
    EXPECT_EQ(Shown({2, 2}, "Attack"), "2");
    EXPECT_EQ(currentRun().GetCurrentStar(), 0);
}

TEST_F(Turn, AStepPullsTheLineAlongAndDealsOneCardForAStar) {
    Begin();
    // Kept as a pointer, to show that this very card slides into the middle and isn't replaced by
    // a new one there.
    const Card* follower = At(kWest);
    Tap(kEast);
    EXPECT_EQ(currentRun().GetCurrentCoin(), 5);
    // This wait ends when the hero arrives and the next one starts there, so a whole step takes
    // about 0.55 seconds.
    EXPECT_NEAR(SecondsUntil([] { return hero().MapPosition() == kEast; }), 0.25, kAFrameOrTwo);
    EXPECT_EQ(At(kMiddle), follower);
    EXPECT_EQ(CardRepository::Instance().GetCards().back().get(), At(kWest));
    EXPECT_NEAR(SecondsUntil([] { return manager().isReady(); }), 0.3, kAFrameOrTwo);
    EXPECT_EQ(currentRun().GetCurrentStar(), 1);
    EXPECT_EQ(currentRun().currentTurn, 1);
}

TEST_F(Turn, SteppingOntoACardThatIsStillSlidingKeepsTheBoardInLine) {
    Begin();
    // Right and Left return to the middle, as do Up and Down, so the last Left ends in the west.
    // Each key is pressed as soon as the board is ready, while the newest card may still be
    // sliding.
    for (const Key key : {Key::Right, Key::Left, Key::Up, Key::Down, Key::Left}) {
        player.Press(key);
        player.WaitUntil([] { return manager().isReady(); });
    }
    player.Step(1);
    EXPECT_EQ(hero().MapPosition(), kWest);
    ExpectEveryCardInItsCell();
}

TEST_F(Turn, OnlyANeighbourOnAnIdleBoardCounts) {
    Begin();
    // A diagonal cell, the hero's own cell and a bare screen point: none of them may start a turn.
    Tap({2, 2});
    Tap(kMiddle);
    player.Tap(Vector2{270, 124});
    EXPECT_TRUE(manager().isReady());

    Tap(kNorth);
    // Comes while the step north is still running, so it is dropped and not queued.
    Tap(kEast);
    player.Step(1);
    // The hero stands at the edge, so Up leads nowhere, and the tap after it isn't on a neighbour
    // either. The turn count stays at one.
    player.Press(Key::Up);
    Tap({1, 0});
    EXPECT_EQ(hero().MapPosition(), kNorth);
    EXPECT_EQ(currentRun().currentTurn, 1);
}

TEST_F(Turn, AHeldFingerStrikesAgainButAHeldMouseButtonDoesNot) {
    Begin();
    // Attack 0 keeps the hero alive however often he strikes, and health 100 outlasts the blows.
    PutEnemy(kEast, 100, 0);
    const Vector2 point = inspection::RectOf(At(kEast)->object())->center();
    player.Touch(1, TouchPhase::Began, point);
    player.Step(1.3);
    player.Touch(1, TouchPhase::Ended, point);
    player.Step(1);
    // A blow takes 3, so holding for 1.3 seconds struck three times: 100 - 9 = 91. The mouse, held
    // for longer, strikes once more and leaves 88.
    EXPECT_EQ(Shown(kEast, "Health"), "91");

    // The mouse feed counts y from the other edge than Touch does, hence the flip.
    input::FeedMouseMove(screen::FlipY(point));
    input::FeedMouseButton(MouseButton::Left, true);
    player.Step(2);
    EXPECT_EQ(Shown(kEast, "Health"), "88");
}

TEST_F(Turn, AKilledEnemyStrikesBackAndFlipsIntoLoot) {
    Begin();
    PutEnemy(kEast, 2, 4);
    Tap(kEast);
    // The enemy dies from the blow, yet its attack of 4 still lands: 10 - 4 = 6.
    EXPECT_EQ(Shown(kMiddle, "Health"), "6/10");
    EXPECT_NEAR(SecondsUntil([] { return At(kEast)->GetEntity() == ActiveEntity::Drop; }), 0.5,
                kAFrameOrTwo);
    EXPECT_EQ(Shown(kEast, "Name"), "Loot");
    EXPECT_EQ(Shown(kEast, "Value"), "7");
    player.Step(0.5);
    Play(kEast);
    EXPECT_EQ(currentRun().GetCurrentCoin(), 7);
}

TEST_F(Turn, AChestLeavesLootAndAVideoBonusOfItsKind) {
    Begin();
    PutChest(kEast, "Star");
    EXPECT_EQ(Shown(kEast, "VideoHint"), "Video bonus");
    // Changed between the two chests, so each hint is read under the script that its chest was
    // placed with.
    ad_stage::SetScript(VideoScript::None);
    PutChest(kWest, "Neither");
    EXPECT_EQ(Shown(kWest, "VideoHint"), "");

    Tap(kEast);
    EXPECT_NEAR(SecondsUntil([] { return manager().isReady(); }), 1.2, kAFrameOrTwo);
    Play(kWest);
    // Opening a chest leaves the hero where he is; it takes a second move to collect the loot.
    EXPECT_EQ(hero().MapPosition(), kMiddle);
    // One entry in each list: the Star chest adds to the stars, and a chest of another kind adds
    // to the coins.
    EXPECT_THAT(currentRun().adStars, ElementsAre(testing::AnyOf(2, 3, 4)));
    EXPECT_THAT(currentRun().adCoins,
                ElementsAre(testing::AllOf(testing::Ge(20), testing::Le(34))));
    EXPECT_EQ(Shown(kWest, "Value"), "7");

    const int stars = ParseInt(Shown(kEast, "Value"));
    EXPECT_THAT(stars, testing::AnyOf(2, 3));
    Play(kEast);
    // The extra star is for the step itself.
    EXPECT_EQ(currentRun().GetCurrentStar(), stars + 1);
}

TEST_F(Turn, AFallenHeroIsOfferedOneReviveAndThenTheRunEnds) {
    Begin();
    // Health 3 falls to a single blow, so enemy and hero go down in the same turn, and the enemy
    // must still turn into loot behind the window.
    PutEnemy(kEast, 3, 50);
    PutEnemy(kWest, 50, 50);
    Tap(kEast);
    EXPECT_NEAR(SecondsUntil([] { return UIManager::GetUI<ReLifeWindow>() != nullptr; }), 0.5,
                kAFrameOrTwo);
    player.Step(1);
    EXPECT_EQ(At(kEast)->GetEntity(), ActiveEntity::Drop);
    ad_stage::SetScript(VideoScript::Finished);
    player.Click("ReLifeWindow.ClickAddOneHealth");
    player.WaitUntil([] { return manager().isReady(); });
    EXPECT_EQ(Shown(kMiddle, "Health"), "1/10");
    // After the revive the HUD has to answer again.
    player.Tap("Hud/Back");
    EXPECT_EQ(UIManager::GetNormalUICount(), 1);
    player.Click("BackWindow.ClickCancel");
    player.WaitUntil([] { return manager().isReady(); });

    // The revive is used up, so this fall leads to GameOver without another offer.
    Tap(kWest);
    EXPECT_NEAR(SecondsUntil([] { return scene::name() == "GameOver"; }), 3.25, kAFrameOrTwo);
}

TEST_F(Turn, AFallenHeroOpensNothingFromTheHudAndNoWindowFollowsIntoGameOver) {
    Begin();
    PutEnemy(kEast, 50, 50);
    Tap(kEast);
    // Tapped after the fatal blow but before the revive window is up. The count of one below shows
    // that no back window opened as well.
    player.Tap("Hud/Back");
    player.WaitFor("ReLifeWindow");
    EXPECT_EQ(UIManager::GetNormalUICount(), 1);
    player.Click("ReLifeWindow.CloseWindow");
    player.Step(1);
    player.Tap("Hud/Back");
    player.Tap("Hud/LevelUp");
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);

    // Opened from code, since the HUD no longer responds, to show that the change of scene closes
    // it.
    UIManager::OpenUIWindow<BackWindow>();
    player.WaitForScene("GameOver");
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    player.Tap("Buttons/Menu");
    player.WaitForScene("Menu");
}

TEST_F(Turn, CellsWithoutACardStayEmptyAndAStrandedHeroEndsTheRun) {
    wave = {.Item = "1,7", .Enemy = "unknown,1"};
    Begin();
    EXPECT_THAT(player.TakeProblems(), testing::Contains(testing::StartsWith("enemy:unknown")));
    // Seven items and one enemy make eight draws for the eight cells around the hero. The unknown
    // enemy yields no card, which leaves seven items and the hero.
    EXPECT_EQ(CardRepository::Instance().GetCards().size(), 8u);
    for (int round = 0; round < 20 && scene::name() == "Game"; ++round) {
        for (const Key key : {Key::Up, Key::Left, Key::Down, Key::Right}) {
            player.Press(key);
            player.Step(0.6);
        }
    }
    EXPECT_EQ(scene::name(), "GameOver");
    // A star comes with a newly dealt card, and there was none left to deal.
    EXPECT_EQ(currentRun().GetCurrentStar(), 0);
}

TEST_F(Turn, LeavingAtAnyMomentLeavesNothingOfTheBoardRunning) {
    // Leaves after 0, 1, 3, 7, 11 and so on up to 39 frames: densely at the start of the turn,
    // then every fourth frame.
    for (int frames = 0; frames < 40; frames += 1 + frames % 4) {
        for (const bool fatal : {false, true}) {
            Begin();
            if (fatal) PutEnemy(kEast, 1, 50);
            Tap(kEast);
            player.Step(frames * Driver::kFrameTime);
            // Late in a fatal turn the revive window may already be open.
            if (UIManager::GetNormalUICount() > 0) UIManager::CloseAllUI();
            scene::Load("Menu");
            player.Step(1);
            ASSERT_EQ(UIManager::GetNormalUICount(), 0) << frames;
            ASSERT_EQ(scene::FindComponent<Card>(), nullptr) << frames;
        }
    }
}

TEST_F(Turn, MissingPicturesLeaveCardsThatWork) {
    heroRow.sprite = "no_such_hero";
    Begin();
    Play(kEast);
    // The hero has moved east with his health intact, and the card that followed him into the
    // middle still shows its name.
    EXPECT_EQ(Shown(kEast, "Health"), "10/10");
    EXPECT_EQ(Shown(kMiddle, "Name"), "Penny");
}

}  // namespace
}  // namespace tamberlode
