/*
 * Checks what windows inherit from their base: finding children by name, creating and pooling
 * items, listening to events and lifting objects for a guide. The fixture opens a new ProbeWindow
 * through the UI manager for each test, and a sample player taps and reads the screen. What the
 * windows write goes to a journal, and taking its entries empties it, so each check sees just what
 * happened since the last one.
 */
#include "framework/ui/ui_base.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "framework/resources/game_object_manager.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

class WindowBase : public Test {
protected:
    SamplePlayer player;
    ProbeWindow& window = UIManager::OpenUIWindow<ProbeWindow>();
};

TEST_F(WindowBase, FindsListedChildrenAndTheirComponentsByName) {
    // The text holds a backslash and an n, two characters that SetText turns into a line break.
    window.SetText("Title", "one\\ntwo");
    EXPECT_EQ(player.TextOf("Title"), "one\ntwo");
    window.SetButtonInteractable("Pay", false);
    player.Tap("Pay");
    EXPECT_FALSE(window.isClosing());

    // A child without the wanted component and a child that is not listed give different messages.
    EXPECT_THAT([&] { window.GetText("Pay"); },
                ThrowsMessage<Error>("ProbeWindow GetText ->Pay<- is Null !"));
    EXPECT_THAT(
        [&] { window.GetText("Cost"); },
        ThrowsMessage<Error>("UIWindowBase GetGameObject error: ProbeWindow dont find ->Cost<-"));
    EXPECT_EQ(window.GetPosition("Title", true).y, 200);
    DestroyNow(window.GetGameObject("Title"));
    EXPECT_EQ(window.GetPosition("Title", true), Vector3{});
}

TEST_F(WindowBase, AnUntidyListIsReportedAndCanBeTidied) {
    const LogSpy spy;
    const Ref<SceneObject> title = window.GetGameObject("Title");
    const Ref<SceneObject> twin = SceneObject::Create("Title");
    const Ref<SceneObject> apple = SceneObject::Create("apple");
    // One empty entry and two different objects of the same name: the first is reported with its
    // index, and of the twins the earlier one keeps the name.
    window.m_objectList = {title, nullptr, twin, apple};

    window.CreateObjectTable();
    EXPECT_EQ(&window.GetGameObject("Title"), title.get());
    EXPECT_THAT(spy.messages(LogType::Warning),
                ElementsAre("ProbeWindow m_objectList[1] is Null !"));
    EXPECT_THAT(player.TakeProblems(),
                ElementsAre(StartsWith("CreateObjectTable ContainsKey ->Title<-")));

    window.m_objectList.push_back(title);
    // Drops the empty entry and the repeated title but keeps the twin, which is another object.
    // The order ignores case; by character code "Title" would come before "apple".
    window.ClearObject();
    EXPECT_THAT(window.m_objectList, ElementsAre(apple, title, twin));
}

TEST_F(WindowBase, ItemsAreFoundByIndexKeyAndPath) {
    window.CreateItem("Row", "List");
    UIBase& second = window.CreateItem("Row", "List");
    UIBase& inner = second.CreateItem("Row", "Icon");

    EXPECT_EQ(second.transform().localScale, Vector3::Uniform(1));
    EXPECT_EQ(second.transform().localPosition(), Vector3{});
    // Counts from 1, so 2 is the second row and 0 throws, while keys and paths count from 0 and
    // call the same row 1.
    EXPECT_EQ(&window.GetItemByIndex("Row", 2), &second);
    // The key leads from window 0 through its row 1 to that row's own row 0.
    EXPECT_EQ(&UIManager::GetUIBaseByEventKey("ProbeWindow0_Row1_Row0.Icon"), &inner);
    EXPECT_EQ(&window.GetItem("List[0].Row[1].Gap[0].Icon[0]"), &second.GetGameObject("Icon"));

    EXPECT_THROW(window.GetItemByIndex("Row", 0), MissingKeyError);
    EXPECT_THROW(window.GetItem("."), MissingKeyError);
    EXPECT_THAT(
        [&] { window.GetItem("List[0].Row[5]"); },
        ThrowsMessage<Error>("ProbeWindow GetItem Exception Dont find Item: List[0].Row[5]"));
}

TEST_F(WindowBase, ItemsGoBackToThePool) {
    UIBase& first = window.CreateItem("Row", "List");
    UIBase& second = window.CreateItem("Row", "List");
    // The second row belongs to the window, not to the first row, and the first goes back only
    // after 0.5 s. So the pool holds no row right after these calls.
    first.DestroyItem(second);
    window.DestroyItem(first, 0.5f);
    EXPECT_FALSE(GameObjectManager::IsExist("Row"));
    player.Step(0.6);
    EXPECT_TRUE(GameObjectManager::IsExist(first.object()));

    window.CleanItem();
    EXPECT_FALSE(window.GetItemIsExist("Row"));
    EXPECT_EQ(&window.CreateItem("Row", "List"), &first);
    // Numbering starts again once the items are cleaned away.
    EXPECT_EQ(first.UIID(), 0);

    UIManager::CloseUIWindow(window, false);
    player.Step(0.1);
    EXPECT_TRUE(GameObjectManager::IsExist(first.object()));
}

TEST_F(WindowBase, ListenersEndWithTheWindowAndItsItems) {
    const EventHandle listener = [](const Args&) { journal::Write("heard"); };
    window.AddEventListener(UIType::Fixed, listener);
    window.CreateItem("Row", "List").AddEventListener(UIType::Fixed, listener);

    GlobalEvent::DispatchEvent(UIType::Fixed);
    UIManager::CloseUIWindow(window, false);
    GlobalEvent::DispatchEvent(UIType::Fixed);

    // One call each for the window and its row. Listeners that outlived the window would make it
    // four.
    EXPECT_THAT(journal::Take(), Contains("heard").Times(2));
}

TEST_F(WindowBase, GuideModeLiftsObjectsOverOtherWindowsAndPutsThemBack) {
    Canvas& own = window.GetGameObject("Title").AddComponent<Canvas>();
    own.sortingOrder = 3;
    UIManager::OpenUIWindow("Notice");

    window.SetGuideMode("Title", 5);
    // The second lift is reported and raises the order to 6, but the state to go back to stays the
    // one before the first lift: order 3, not 5.
    window.SetGuideMode("Title", 6);
    window.SetGuideMode("Pay", 1);
    EXPECT_EQ(own.sortingOrder, 6);
    EXPECT_THAT(player.TakeProblems(), ElementsAre(StartsWith("m_CreateCanvasDict Title")));
    player.Tap("ProbeWindow/Pay");
    EXPECT_THAT(journal::Take(), Contains("paid by ProbeWindow0"));
    player.Tap("ProbeWindow/Pay");
    EXPECT_THAT(journal::Take(), IsEmpty());

    window.ClearGuideModel();
    EXPECT_EQ(own.sortingOrder, 3);
    EXPECT_EQ(own.sortingLayerName(), "Default");
    EXPECT_FALSE(own.overrideSorting);
    // This object had neither component before the lift, so both are taken off again, whereas the
    // title keeps its own canvas.
    EXPECT_FALSE(window.GetGameObject("Pay").GetComponent<Canvas>());
    EXPECT_FALSE(window.GetGameObject("Pay").GetComponent<GraphicRaycaster>());
}

}  // namespace
}  // namespace tamberlode
