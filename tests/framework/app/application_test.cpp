#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_stage.h"
#include "engine/ui/event_system.h"
#include "framework/app/application_manager.h"
#include "framework/app/application_status_manager.h"
#include "framework/app/camera_fade.h"
#include "framework/debug/gui_console.h"
#include "framework/sdk/ad_manager.h"
#include "framework/services/timer.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/frames.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

using namespace testing;
using Statuses = ApplicationStatusManager;

bool IsUiInputOn() {
    return UIManager::EventSystem()->isEnabled();
}

TEST(Application, BootsSwitchesStatusStacksWindowsQueuesToastsAndHearsFromAVideo) {
    SamplePlayer player;
    EXPECT_THAT(player.atStartUp, ElementsAre("init Weather", "create Lobby", "enter Lobby"));
    EXPECT_EQ(ApplicationManager::AppMode(), AppMode::Release);
    EXPECT_FALSE(GUIConsole::fpsCounter);
    EXPECT_FALSE(files::IsFolder(player.DataFile("Log")));

    Statuses::EnterStatus<Cellar>();
    player.WaitUntil([] { return ApplicationManager::Instance()->currentStatus == "Cellar"; });
    const Ref first = &Statuses::GetStatus<Cellar>().OpenUI<ProbeWindow>();
    Statuses::GetStatus<Cellar>().OpenUI<ProbeWindow>();
    player.Click("ProbeWindow.Pay");
    player.WaitUntil([&] { return first->object().isActive(); });
    EXPECT_THAT(journal::Take(), Contains("paid by ProbeWindow1"));

    ad_stage::SetScript(VideoScript::Finished);
    player.WaitUntil([] { return ADManager::instance().IsRewardedVideoAvailable(); });
    UIManager::ShowMessage("Loading", 1, ToastPositionEnum::low);
    ADManager::instance().ShowRewardVideo([](bool watched) {
        UIManager::ShowMessage(watched ? "Watched" : "Skipped", 1, ToastPositionEnum::high);
    });
    scene::Load("Garden");
    player.Step(1);
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(player.TextOf("ToastWindow"), "Loading");
    player.Step(1);
    EXPECT_EQ(player.TextOf("ToastWindow"), "Watched");
}

TEST(Application, StepsTimersThenTheStatusThenEveryLogicWhateverOneThrows) {
    SamplePlayer player;
    GlobalLogicManager::InitLogic("Tide");
    EXPECT_THAT([] { GlobalLogicManager::InitLogic("Tide"); },
                ThrowsMessage<Error>("Tide is Inited!"));
    EXPECT_THROW(GlobalLogicManager::InitLogic("Lobby"), Error);
    EXPECT_EQ(GlobalLogicManager::GetLogic<Tide>().className(), "Tide");

    Timer::DelayCallBack(0, [](const Args&) { journal::Write("timer"); });
    journal::withFrames = true;
    journal::failAt = "update Weather";
    RunFrames();

    EXPECT_THAT(journal::Take(),
                ElementsAre("init Tide", "timer", "update Lobby", "update Weather", "update Tide"));
    EXPECT_THAT(player.TakeProblems(), ElementsAre(HasSubstr("no update Weather")));
}

TEST(Application, PassesOnPauseAndFocusUnderAGuard) {
    SamplePlayer player;
    ApplicationManager::s_OnApplicationPause +=
        [](bool on) { journal::Write("pause " + ToText(on)); };
    ApplicationManager::s_OnApplicationFocus +=
        [](bool on) { journal::Write("focus " + ToText(on)); };
    journal::failAt = "pause True";

    NotifyPaused(true);
    NotifyFocused(false);

    EXPECT_THAT(journal::Take(), ElementsAre("pause True", "focus False"));
    EXPECT_THAT(player.TakeProblems(), ElementsAre(StartsWith("Error: no pause True")));
}

TEST(Status, SwitchesInTheDarkAndClosesItsWindowsAtOnce) {
    SamplePlayer player;
    Lobby& lobby = Statuses::GetStatus<Lobby>();
    lobby.OpenUI<ProbeWindow>();
    UIManager::CloseUIWindow(lobby.OpenUI("Notice"));
    player.Step(1);
    EXPECT_TRUE(lobby.IsUIOpen<ProbeWindow>());
    Statuses::OnStatusChangeCallBack += [](IApplicationStatus& status) {
        journal::Write(
            Format("{0} at alpha {1}", status.className(), CameraFade::Instance().alpha));
    };
    journal::Take();

    Statuses::EnterStatus<Cellar>();
    player.Click("ProbeWindow.Pay");
    player.Step(0.4);
    EXPECT_THAT(journal::Take(), IsEmpty());

    player.Step(0.15);
    EXPECT_THAT(journal::Take(), ElementsAre("OnClose", "OnUIDestroy", "exit Lobby",
                                             "create Cellar", "enter Cellar", "Cellar at alpha 1"));
    EXPECT_TRUE(IsUiInputOn());
    UIManager::OpenUIWindow("Notice");
    EXPECT_THAT(Photograph().Get(270, 480), LooksLike(colors::kBlack));

    player.Step(0.5);
    EXPECT_FALSE(CameraFade::Instance().isFading);
    EXPECT_THAT(Photograph().Get(270, 480), LooksLike(Color::FromText("#ffcf4a")));
}

TEST(Status, WithoutAFadeSwitchesAtOnceAndLetsWindowsAnimate) {
    SamplePlayer player;
    Statuses::GetStatus<Lobby>().OpenUI<ProbeWindow>();
    journal::Take();

    Statuses::EnterStatus<Lobby>();
    for (const char* name : {"Cellar", "Cellar", "Lobby"}) Statuses::EnterStatus(name, false);
    Statuses::EnterTestModel<Cellar>();

    EXPECT_THAT(journal::Take(), ElementsAre("ExitAnim", "exit Lobby", "create Cellar",
                                             "enter Cellar", "exit Cellar", "enter Lobby",
                                             "exit Lobby", "test data Cellar", "enter Cellar"));
    EXPECT_EQ(Statuses::s_currentAppStatusName, "Lobby");
    EXPECT_TRUE(IsUiInputOn());
    EXPECT_THROW(Statuses::EnterStatus("Nowhere", false), Error);
}

TEST(Status, ASwitchSurvivesASceneLoadAtAnyMomentOfTheFade) {
    SamplePlayer player;
    for (int frames = 0; frames < 70; ++frames) {
        const std::string name = frames % 2 == 0 ? "Cellar" : "Lobby";
        Statuses::EnterStatus(name);
        RunFrames(frames);
        scene::Load("Garden");
        RunFrames(2);
        ASSERT_THAT(journal::Take(), Contains("enter " + name).Times(1)) << frames;
        ASSERT_TRUE(IsUiInputOn()) << frames;
    }
}

TEST(Status, SwitchesAskedForWhileTheFadeIsBusyComeInTurn) {
    SamplePlayer player;
    Statuses::OnStatusChangeCallBack += [](IApplicationStatus& status) {
        if (status.className() == "Cellar") Statuses::EnterStatus<Attic>();
    };
    journal::failAt = "enter Attic";

    CameraFade::Instance().FadeOut(0.5f);
    for (const char* name : {"Cellar", "Cellar", "Lobby"}) Statuses::EnterStatus(name);
    player.Step(4);

    EXPECT_THAT(journal::Take(),
                ElementsAre("exit Lobby", "create Cellar", "enter Cellar", "exit Cellar",
                            "enter Lobby", "exit Lobby", "create Attic", "enter Attic"));
    EXPECT_THAT(player.TakeProblems(),
                ElementsAre(StartsWith("Camera Fade Call back Exception :")));
    EXPECT_TRUE(IsUiInputOn());
    EXPECT_EQ(CameraFade::Instance().alpha, 0);
}

TEST(CameraFade, FadesOnUnscaledTimeButHoldsOnScaledTime) {
    CameraFade& fade = CameraFade::Instance();
    clock::SetTimeScale(0);
    fade.FadeInToOut(
        1, 0.1f, 0, [] { journal::Write("dark"); }, [] { journal::Write("clear"); });
    RunSeconds(0.5);
    EXPECT_NEAR(fade.alpha, 0.5f, 0.02f);

    RunSeconds(2);
    fade.FadeOut(0, [] { journal::Write("refused"); });
    EXPECT_THAT(journal::Take(), ElementsAre("dark"));
    EXPECT_EQ(fade.alpha, 1);

    clock::SetTimeScale(1);
    RunSeconds(0.15);
    EXPECT_THAT(journal::Take(), ElementsAre("clear"));
    EXPECT_EQ(fade.alpha, 0);
}

}  // namespace
}  // namespace tamberlode
