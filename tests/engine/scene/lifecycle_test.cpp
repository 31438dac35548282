/*
 * Follows objects and components from creation to destruction by letting them write each step into
 * one string, which the tests compare as a whole. Teller reports the life steps, Stepper the steps
 * within a frame, and Busy leaves work pending that would report itself if it outlived its owner.
 * The tests drive time with the RunFrame helpers, since loading and delayed destruction take
 * effect only as frames run.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/type_of.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

std::string story;

std::string TakeStory() {
    // Empties the story as well, so the next comparison sees just the steps that came after.
    return std::exchange(story, {});
}

class Teller : public Component {
public:
    Callback<void(Teller&)> onUpdate;
    Callback<void(Teller&)> onDestroyed;

    void Tell(const std::string& step) const { story += name() + "." + step + " "; }

private:
    void Created() override { Tell("created"); }
    void Enabled() override { Tell("enabled"); }
    void Start() override { Tell("start"); }
    void Update() override {
        Tell("update");
        // The step is told before the callback runs, so it stands in the story even if the
        // callback throws or destroys this object.
        onUpdate(*this);
    }
    void LateUpdate() override { Tell("late"); }
    void Paused(bool) override { Tell("paused"); }
    void Quitting() override { Tell("quitting"); }
    void Disabled() override { Tell("disabled"); }
    void Destroyed() override {
        Tell("destroyed");
        onDestroyed(*this);
    }

    DESCRIBE(Teller, Component)
};

// Has a routine, a tween and a callback pending, each of which would touch it.
class Busy : public Component {
public:
    // Undisturbed, this adds the name three times: from the routine and the tween after half a
    // second, and when the caller invokes later.
    void Begin(Callback<void()>& later) {
        StartRoutine(Work());
        tween::Scale(transform(), 2, 0.5f).OnComplete({this, &Busy::Touch});
        later += {this, &Busy::Touch};
    }
    void Touch() { story += name() + " "; }

private:
    Routine Work() {
        co_await Seconds{0.5f};
        Touch();
    }
};

// Tells the steps of a frame that Teller leaves out, beside those that bracket them.
class Stepper : public Component {
    void Start() override { story += "start "; }
    void FixedUpdate() override { story += "fixed "; }
    void Update() override { story += "update "; }
    void LateUpdate() override { story += "late "; }
    void DrawGui() override { story += "gui "; }
    void Focused(bool focused) override { story += focused ? "focused " : "blurred "; }
};

Teller& MakeTeller(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Teller>();
}

void AddScene(const std::string& name, std::string_view children) {
    // The scene's JSON names Teller, so the type is registered first. The template goes under
    // "Scenes/", where scene::Load looks for it.
    types::Register<Teller>("test");
    resources::Add("Scenes/" + name,
                   std::make_shared<Template>(Json::Map{{"children", Json::Parse(children)}}));
}

TEST(Lifecycle, StepsComeInTheDocumentedOrder) {
    AddScene("Hall", R"([{"name": "a", "components": {"Teller": null},
                          "children": [{"name": "b", "components": {"Teller": null}}]}])");
    scene::Load("Hall");
    // Load only asks for the scene; it becomes the present one while the next frame runs.
    EXPECT_EQ(scene::name(), "");
    RunFrames();
    EXPECT_EQ(scene::name(), "Hall");
    // The whole tree is created before any of it is enabled, and enabled before any of it starts.
    // Updates begin with the following frame.
    EXPECT_EQ(TakeStory(), "a.created b.created a.enabled b.enabled a.start b.start ");
    RunFrames();
    NotifyPaused(true);
    EXPECT_EQ(TakeStory(), "a.update b.update a.late b.late a.paused b.paused ");
    NotifyQuitting();
    // All are told of the quitting first; then each object is disabled and destroyed in one go,
    // the parent before the child.
    EXPECT_EQ(TakeStory(), "a.quitting b.quitting a.disabled a.destroyed b.disabled b.destroyed ");
}

TEST(Lifecycle, FixedStepsCatchUpBeforeTheFrameAndTheGuiComesLast) {
    SceneObject::Create("s").AddComponent<Stepper>();
    // The story fits a fixed step of 0.02 seconds: 0.05 gives two steps and leaves 0.01, 0.005
    // brings it to 0.015 and gives none, and 0.015 more makes 0.03 and gives one.
    RunFrame(0.05);
    RunFrame(0.005);
    RunFrame(0.015);
    NotifyFocused(false);
    NotifyFocused(true);
    EXPECT_EQ(TakeStory(),
              "start fixed fixed update late gui update late gui fixed update late gui "
              "blurred focused ");
}

TEST(Lifecycle, AnInactiveObjectIsCreatedOnlyWhenFirstActiveAndStartsOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Teller& child = MakeTeller("c", &parent);
    RunFrames();
    EXPECT_EQ(TakeStory(), "");
    // Find passes over an object whose parent is inactive.
    EXPECT_EQ(scene::Find("c"), nullptr);

    parent.SetActive(true);
    RunFrames();
    child.SetEnabled(false);
    RunFrames();
    child.SetEnabled(true);
    RunFrames();
    // Enabling again tells enabled but not start, and the frame spent disabled adds nothing.
    EXPECT_EQ(TakeStory(),
              "c.created c.enabled c.start c.update c.late c.disabled c.enabled c.update c.late ");
}

TEST(Lifecycle, HandlesEndAtTheEndOfTheFrameOrOfTheDelay) {
    const Ref<Teller> soon = MakeTeller("soon");
    const Ref<SceneObject> later = SceneObject::Create("later");
    Destroy(soon->object());
    // Asking twice for the same destruction is allowed, and the handle stays valid until the frame
    // ends.
    Destroy(soon->object());
    Destroy(*later, 0.5f);
    EXPECT_TRUE(soon);
    // The delay of 0.5 seconds is 30 frames at 60 a second, so after 29 the second object still
    // stands and one more frame ends it.
    RunFrames(29);
    EXPECT_FALSE(soon);
    EXPECT_THROW(soon->name(), NoneError);
    EXPECT_TRUE(later);
    RunFrames();
    EXPECT_FALSE(later);

    MakeTeller("takes the free slots");
    // Handles to destroyed objects must stay empty even when new objects are made afterwards.
    EXPECT_FALSE(soon || later);
}

TEST(Lifecycle, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    const LogSpy spy;
    MakeTeller("a").onUpdate = [](Teller&) { throw Error("broken"); };
    MakeTeller("b");
    RunFrames();
    EXPECT_THAT(TakeStory(), testing::EndsWith("a.update b.update a.late b.late "));
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_THAT(spy.messages(LogType::Exception), ElementsAre("broken"));
    EXPECT_THAT(spy.entries[0].trace, testing::HasSubstr("Teller::Update"));
}

TEST(Lifecycle, StepsMayDestroyTheirOwnTreeAndGrowItMeanwhile) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    Teller& child = MakeTeller("c", root.get());
    MakeTeller("d", root.get());
    child.onUpdate = [](Teller& self) { DestroyNow(self.object()); };
    // While c is being destroyed, its callback adds a sibling and then destroys the root above
    // them all. The new e is still created and enabled at once, then goes with the rest; d loses
    // its update and e is not even started.
    child.onDestroyed = [root](Teller&) {
        MakeTeller("e", root.get());
        DestroyNow(*root);
    };
    TakeStory();
    RunFrames(2);
    EXPECT_EQ(TakeStory(),
              "c.start d.start c.update c.disabled c.destroyed e.created e.enabled "
              "d.disabled d.destroyed e.disabled e.destroyed ");
    EXPECT_TRUE(scene::roots().empty());
}

TEST(Lifecycle, AnObjectDestroyedInItsOwnRoutineTweenOrCallbackGoesQuietly) {
    // The object comes as a parameter and not as a capture, since a coroutine keeps its parameters
    // in its own frame while captures stay in the lambda object.
    const auto routine = [](Busy& self) -> Routine {
        co_await NextFrame{};
        DestroyNow(self.object());
        co_await NextFrame{};
        self.Touch();
    };
    const auto destroy = [](Busy& self) { DestroyNow(self.object()); };
    const LogSpy spy;
    Callback<void()> later;
    Callback<void()> now;
    // Each object also has Begin's three pieces of work pending. It then destroys itself from a
    // routine, from a finished tween, or from the first of two joined callbacks, whose second must
    // be skipped within the same call.
    for (int way = 0; way < 3; ++way) {
        Busy& busy = SceneObject::Create("busy").AddComponent<Busy>();
        busy.Begin(later);
        if (way == 0) busy.StartRoutine(routine(busy));
        if (way == 1) tween::Move(busy.transform(), kUp, 0.1f).OnComplete({&busy, destroy});
        if (way == 2)
            now = Callback<void()>{&busy, destroy} + Callback<void()>{&busy, &Busy::Touch};
    }
    now();
    // One second is well past the 0.5 at which the routines and tweens would have touched their
    // owners.
    RunSeconds(1);
    later();
    EXPECT_EQ(story, "");
    EXPECT_TRUE(scene::roots().empty());
    EXPECT_THAT(spy.problems(), testing::IsEmpty());
}

TEST(SceneLoad, EndsAllThatIsPendingExceptOnKeptObjects) {
    AddScene("Next", "[]");
    Callback<void()> later;
    SceneObject::Create("gone").AddComponent<Busy>().Begin(later);
    SceneObject& kept = SceneObject::Create("root");
    // Keeping the root also keeps its child, together with the child's pending work.
    kept.KeepAcrossScenes();
    SceneObject::Create("kept", &kept).AddComponent<Busy>().Begin(later);
    RunSeconds(0.25);
    scene::Load("Next");
    RunSeconds(1);
    later();
    // One entry each from the kept routine, tween and callback; the three of the object left
    // behind have ended.
    EXPECT_EQ(story, "kept kept kept ");
}

TEST(SceneLoad, TellsItsListenersWhileTheLeftSceneStandsAndTakesWhatTheyDestroy) {
    const LogSpy spy;
    AddScene("Broken", R"([{"name": "a", "components": {"Nothing": null}}])");
    AddScene("Next", "[]");
    const Ref<SceneObject> left = SceneObject::Create("left");
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    const Ref<SceneObject> doomed = SceneObject::Create("doomed", &kept);
    scene::onLeaving() += [left, doomed] {
        story += left ? "standing " : "gone ";
        // This destruction would normally wait for the end of the frame. The load carries it out,
        // although the object's parent is kept across scenes.
        Destroy(*doomed);
    };

    scene::Load("Broken");
    RunFrames(1);
    // A scene that cannot be built is not entered, so the listeners are not told of leaving.
    EXPECT_EQ(TakeStory(), "");
    scene::Load("Next");
    RunFrames(1);
    EXPECT_EQ(TakeStory(), "standing ");
    EXPECT_FALSE(doomed);
    EXPECT_THAT(spy.problems(), ElementsAre(testing::HasSubstr("Nothing")));
}

TEST(SceneLoad, AnUnknownOrBrokenSceneLeavesThePresentOne) {
    const LogSpy spy;
    const Ref<SceneObject> present = SceneObject::Create("present");
    // An unknown name fails at once in Load, whereas a broken scene fails when the frame builds it
    // and is then logged instead of thrown.
    EXPECT_THROW(scene::Load("Nowhere"), MissingKeyError);
    AddScene("Broken", R"([{"name": "a", "components": {"Nothing": null}}])");
    scene::Load("Broken");
    RunFrames(2);
    EXPECT_TRUE(present);
    EXPECT_THAT(spy.problems(), ElementsAre(testing::HasSubstr("Nothing")));
}

}  // namespace
}  // namespace tamberlode
