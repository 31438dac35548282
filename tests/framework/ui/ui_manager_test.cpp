/*
 * Opens, hides, closes and destroys sample windows through UIManager and checks what is seen, what
 * is reported and in which order. Windows and listeners write to a shared journal, and
 * journal::Take hands over its entries and empties it, so an expectation covers what was written
 * since the last Take. Setting journal::failAt makes the entry of that name throw after it is
 * recorded, which is how a failing step is staged. Animations advance as a test steps its
 * SamplePlayer, which makes exact timings possible.
 */
#include "framework/ui/ui_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_layer_manager.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

Ref<UIWindowBase> Open(const std::string& name = "ProbeWindow") {
    return UIManager::OpenUIWindow(name);
}

void NoteCallback(UIWindowBase& window, const Args& objs) {
    journal::Write(Format("callback {0} {1}", window.windowStatus, objs.at(0).text()));
}

TEST(Windows, GoThroughTheirStepsAndEventsInOrder) {
    SamplePlayer player;
    // One listener for each event, whose exclamation mark tells it in the journal from the
    // window's own method of the same name. The name is copied into the lambda, which outlives the
    // loop.
    for (const Enumerator& event : DescribeEnum(UIEvent{})) {
        UISystemEvent::RegisterAllUIEvent(static_cast<UIEvent>(event.value),
                                          [name = event.name](UIWindowBase&, const Args&) {
                                              journal::Write(Format("!{0}", name));
                                          });
    }

    const Ref window = &UIManager::OpenUIWindow("ProbeWindow", &NoteCallback, {7});
    // The opening animation ends between 0.65 and 0.70 seconds: after this step the window still
    // reads OpenAnim, and the 0.05 more brings OnCompleteEnterAnim and the callback.
    player.Step(0.65);
    EXPECT_EQ(window->windowStatus, WindowStatus::OpenAnim);
    EXPECT_EQ(window->objs.at(0).As<int>(), 7);
    player.Step(0.05);
    UIManager::HideOtherUI("Notice");
    EXPECT_FALSE(player.Sees("ProbeWindow"));
    UIManager::ShowUI("ProbeWindow").Refresh();
    EXPECT_THAT(journal::Take(),
                ElementsAre("!OnInit", "OnInit", "!OnOpen", "OnOpen", "!OnStartEnterAnim",
                            "!OnCompleteEnterAnim", "OnCompleteEnterAnim", "callback Open 7",
                            "!OnHide", "OnHide", "!OnShow", "OnShow", "!OnRefresh"));

    UIManager::CloseUIWindow<ProbeWindow>(true, &NoteCallback, {8});
    // A closing window is no longer found by its type, yet it stays in the count until its exit
    // animation ends, between 0.15 and 0.20 seconds.
    EXPECT_EQ(UIManager::GetUI<ProbeWindow>(), nullptr);
    player.Step(0.15);
    EXPECT_EQ(UIManager::GetNormalUICount(), 1);
    player.Step(0.05);
    EXPECT_THAT(journal::Take(), ElementsAre("!OnStartExitAnim", "ExitAnim", "!OnCompleteExitAnim",
                                             "OnCompleteExitAnim", "callback Close 8", "!OnClose",
                                             "OnClose", "!OnDestroy", "OnUIDestroy"));
    EXPECT_FALSE(window);
}

TEST(Windows, ListenersOfAllComeBeforeThoseOfANameAndCannotStopAnOpen) {
    SamplePlayer player;
    const UICallBack all = [](UIWindowBase&, const Args&) { journal::Write("all"); };
    UISystemEvent::RegisterEvent("Notice", UIEvent::OnOpen,
                                 [](UIWindowBase&, const Args&) { journal::Write("named"); });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, all);
    // The listener for all windows was registered last but runs first. Its entry makes it throw,
    // and the named listener and the window's OnOpen must still follow.
    journal::failAt = "all";

    Open("Notice");
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpen, all);
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnShow, all);
    Open();

    EXPECT_THAT(journal::Take(),
                ElementsAre("OnInit", "all", "named", "OnOpen", "OnInit", "OnOpen"));
    EXPECT_THAT(player.TakeProblems(),
                ElementsAre(StartsWith("UISystemEvent Dispatch error:Error: no all"),
                            StartsWith("RemoveAllUIEvent don't exits: OnShow")));
}

TEST(Windows, OnlyTheNewestNormalOneIsShownHoweverTheOthersGo) {
    SamplePlayer player;
    const std::vector windows{Open(), Open(), Open(), Open(), Open("Notice")};
    // One mark for each window in order of opening: a dot when it is gone, S when it runs, h when
    // it is hidden. The step outlasts the exit animation, so a closed window reads as gone.
    const auto shown = [&] {
        player.Step(0.3);
        std::string marks;
        for (const auto& window : windows) marks += !window ? '.' : window->isRunning() ? 'S' : 'h';
        return marks;
    };
    EXPECT_EQ(shown(), "hhhSS");
    // Closing a hidden window changes nothing for the others. Closing the newest normal one, the
    // fourth, brings back the third; Notice was opened later but does not count as normal.
    UIManager::CloseUIWindow(windows[0]);
    EXPECT_EQ(shown(), ".hhSS");
    UIManager::CloseLastUI(UIType::Normal);
    EXPECT_EQ(shown(), ".hS.S");
    Destroy(windows[2]->object());
    EXPECT_EQ(shown(), ".S..S");
    EXPECT_EQ(UIManager::GetUI("ProbeWindow"), windows[1].get());
    UIManager::DestroyAllUI();
    EXPECT_EQ(shown(), ".....");
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_THROW(UIManager::CloseLastUI(UIType::GameUI), RangeError);
}

TEST(Windows, OneThatIsClosingIsDeafButStillSwallowsTaps) {
    SamplePlayer player;
    Open();
    Open("Notice");
    journal::Take();

    // The first tap pays and starts the closing. The other two add no entry, neither from Notice
    // nor from the ProbeWindow beneath, so the closing window still catches them.
    for (int i = 0; i < 3; ++i) player.Tap("Notice/Pay");
    EXPECT_THAT(journal::Take(), ElementsAre("paid by Notice0", "ExitAnim"));

    player.Step(0.2);
    player.Tap("ProbeWindow/Pay");
    EXPECT_THAT(journal::Take(), Contains("paid by ProbeWindow0"));
}

TEST(Windows, OneClosedWhileOpeningNeverReadsAsOpen) {
    SamplePlayer player;
    const auto window = Open();
    // The opening would complete before 0.70 seconds. Closing starts at 0.60 and the status is
    // read at 0.75, past that moment but before the exit animation ends near 0.80, so a late
    // completion would show as Open.
    player.Step(0.6);
    UIManager::CloseUIWindow(window);
    player.Step(0.15);
    EXPECT_EQ(window->windowStatus, WindowStatus::CloseAnim);
}

TEST(Windows, OpenAndGoWhateverStepThrows) {
    SamplePlayer player;
    // Pairs the journal entry that is made to throw with the text before the error in the report:
    // OnInit gives "OnInit Exception: Error: no OnInit".
    const std::pair<std::string, std::string> faults[] = {
        {"OnInit", "OnInit Exception: Error: "},
        {"OnOpen", "ProbeWindow OnOpen Exception: Error: "},
        {"OnCompleteEnterAnim", "Error: "},
        {"ExitAnim", ""},
        {"OnCompleteExitAnim", "Error: "},
        {"callback Close 1", "Error: "},
        {"OnClose", "ProbeWindow OnClose Exception: Error: "},
        {"OnUIDestroy", "OnDestroy :Error: "},
    };
    for (const auto& [step, prefix] : faults) {
        journal::failAt = step;
        const auto window = Open();
        player.Step(1);
        UIManager::CloseUIWindow(window, true, &NoteCallback, {1});
        player.Step(1);

        EXPECT_FALSE(window) << step;
        EXPECT_EQ(UIManager::GetNormalUICount(), 0) << step;
        // OnClose must run exactly once whichever step threw, even when it is OnClose itself.
        EXPECT_THAT(journal::Take(), Contains("OnClose").Times(1)) << step;
        EXPECT_THAT(player.TakeProblems(), Contains(StartsWith(prefix + "no " + step)));
    }
}

TEST(Windows, GoWithTheSceneThatOpenedThemUnlessKeptOrClosingAlready) {
    SamplePlayer player;
    const auto hidden = Open();
    const auto closing = Open();
    const auto kept = Open("Hud");
    kept->KeepAcrossScenes();
    const auto open = Open("Hud");
    player.Step(1);
    const auto opening = Open("Notice");
    SceneObject& caller = SceneObject::Create("Caller");
    // The callback is bound to an object of the old scene, which is gone when the exit animation
    // ends, so it must not be called.
    UIManager::CloseUIWindow(closing, true, {&caller, [](SceneObject&, UIWindowBase&, const Args&) {
                                                 ADD_FAILURE() << "The caller went with its scene";
                                             }});
    journal::Take();

    scene::Load("Garden");
    player.Step(Driver::kFrameTime);

    for (const auto& window : {hidden, open, opening}) EXPECT_FALSE(window);
    // Three windows go with the scene, without an ExitAnim. The closing one survives the load, is
    // the one left in the count, and finishes its animation in the step below.
    EXPECT_THAT(journal::Take(), ElementsAre("OnClose", "OnUIDestroy", "OnClose", "OnUIDestroy",
                                             "OnClose", "OnUIDestroy"));
    EXPECT_TRUE(closing);
    EXPECT_EQ(UIManager::GetNormalUICount(), 1);
    player.Step(1);
    EXPECT_FALSE(closing);
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_EQ(kept->windowStatus, WindowStatus::Open);
    player.Tap("Hud/Pay");
    EXPECT_THAT(journal::Take(), Contains("paid by Hud0"));
}

TEST(Windows, GetFreeIdsAndAreFoundByThem) {
    SamplePlayer player;
    std::vector<Ref<UIWindowBase>> windows;
    for (int i = 0; i < 13; ++i) windows.push_back(Open("Notice"));
    // Without the animation the callback is not called. The id 0 is not given out again at once:
    // after 0 to 12, the next window gets 13.
    UIManager::CloseUIWindow(windows[0], false, &NoteCallback, {0});

    EXPECT_THAT(journal::Take(), Not(Contains(StartsWith("callback"))));
    EXPECT_EQ(Open("Notice")->UIID(), 13);
    EXPECT_EQ(&UIManager::GetUIWindowByEventKey("Notice12"), windows[12].get());
    EXPECT_THAT([] { UIManager::GetUIWindowByEventKey("Notice0"); },
                ThrowsMessage<Error>(EndsWith("dont find UI name: ->Notice0<-  Notice")));

    UIManager::CloseAllUI();
    EXPECT_EQ(UIManager::GetUI("Notice"), nullptr);
}

TEST(Windows, MistakesAreReportedAndLeaveNothingBehind) {
    SamplePlayer player;
    EXPECT_THAT([] { Open("Nothing"); },
                ThrowsMessage<Error>("CreateGameObject error dont find :Nothing"));
    EXPECT_THAT([] { Open("Lost"); }, ThrowsMessage<Error>("Dont Find UILayerData by nowhere"));
    EXPECT_FALSE(player.Sees("Lost"));

    const auto window = Open();
    // A second close through the window throws, while a close by name that finds nothing is just
    // reported.
    UIManager::CloseUIWindow(window);
    EXPECT_THAT([&] { UIManager::CloseUIWindow(window); },
                ThrowsMessage<Error>(
                    StartsWith("UIManager: RemoveUI error dont find UI: ->ProbeWindow<-  ")));
    UIManager::CloseUIWindow("ProbeWindow");
    UIManager::OpenUIAsync<ProbeWindow>({});
    EXPECT_EQ(UIManager::GetUI<ProbeWindow>(), nullptr);
    DestroyNow(*UIManager::EventSystem());
    UIManager::SetEventSystemEnable(false);
    EXPECT_THAT(player.TakeProblems(),
                ElementsAre(StartsWith("CloseUIWindow Error UI ->ProbeWindow<-  not Exist!"),
                            StartsWith("xxx "), StartsWith("EventSystem.current is null ! ")));
}

TEST(Layers, AWindowFillsItsLayerUnlessItIsPartOfTheGame) {
    SamplePlayer player;
    const auto window = Open();
    EXPECT_EQ(window->object().parent(), &player.Find("Main/Normal"));
    EXPECT_EQ(player.RectOf("ProbeWindow"), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(Open("Hud")->rectTransform().anchors.min, (Vector2{0, 1}));

    UIManager::ChangeUICamera(*window, "side");
    EXPECT_EQ(window->object().parent(), &player.Find("Side/Normal"));
    EXPECT_EQ(window->transform().position().z, -2000);
    UIManager::ResetUICamera(*window);
    EXPECT_EQ(window->transform().position().z, 0);
    EXPECT_THAT(UIManager::GetCameraNames(), ElementsAre("main", "side"));
}

TEST(Layers, ReportWhatARecordLacks) {
    // The spy must exist before the component is added, since the reports are expected right after
    // that, with no frame run.
    const LogSpy spy;
    auto layers = std::make_unique<UILayerManager>();
    layers->UICameraList.emplace_back().m_key = "bare";
    SceneObject::Create("UIManager").AddComponent(std::move(layers));
    EXPECT_THAT(spy.problems(),
                AllOf(SizeIs(7), Contains("UILayerManager :Root is null!  key : bare index : 0"),
                      Contains("UILayerManager :popUpLayerParent is null! key : bare index : 0")));
}

}  // namespace
}  // namespace tamberlode
