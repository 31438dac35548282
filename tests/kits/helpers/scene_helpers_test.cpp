/*
 * Tests the scene helpers on small object trees: the search for children, adoption by a parent,
 * components set up from template data, and a fade and a shake that run over frames. Gauge both
 * sends and receives an event, which lets one class test the wiring. Two classes are named
 * CameraFade, so the older one goes by the alias OlderFade. The timed tests move time on with
 * RunFrames and RunSeconds before they look at the results.
 */
#include <gmock/gmock.h>

#include "engine/core/type_of.h"
#include "engine/scene/template.h"
#include "framework/app/camera_fade.h"
#include "kits/helpers/camera_fade.h"
#include "kits/helpers/camera_shoke.h"
#include "kits/helpers/events.h"
#include "kits/helpers/object_helpers.h"
#include "kits/helpers/value_helpers.h"
#include "tests/support/frames.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using namespace GameEngine;
using OlderFade = Vaskel::Framework::Tools::CameraFade;
using testing::ElementsAre;

struct Gauge : Component {
    IntEvent changed;
    int shown = 0;

    void Show(int value) { shown = value; }

    DESCRIBE(Gauge, Component, changed, Show)
};

// Both Second and Key occur twice at different depths, so each result shows which one the search
// meets first.
TEST(TransformHelper, SearchesDirectChildrenFirstAndThenEachSubtreeToItsDepth) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& first = SceneObject::Create("First", &root);
    SceneObject& second = SceneObject::Create("Second", &root);
    SceneObject& deep = SceneObject::Create("Key", &SceneObject::Create("Second", &first));
    SceneObject& shallow = SceneObject::Create("Key", &second);
    SceneObject::Create("", &root);
    const auto search = [&](const char* name, int depth) {
        return TransformHelper::SearchChild(root.transform(), name, depth);
    };

    // The direct child wins, although First comes earlier and has a Second of its own.
    EXPECT_EQ(search("Second", -1), &second.transform());
    // Depth 0 covers the direct children alone. Depth 1 goes one level further and reaches the Key
    // under Second, but not the one under First/Second. With -1 there is no limit, and the subtree
    // of First is searched to its end before that of Second.
    EXPECT_EQ(search("Key", 0), nullptr);
    EXPECT_EQ(search("Key", 1), &shallow.transform());
    EXPECT_EQ(search("Key", -1), &deep.transform());
    EXPECT_EQ(search("", -1), nullptr);
}

TEST(GameObjectHelper, AdoptsLayersAndCompletesObjects) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child");
    parent.transform().SetPosition({5, 0, 0});
    child.transform().localScale = {2, 2, 2};

    GameObjectHelper::SetChild(parent, nullptr, true);
    // With false the child keeps its place in the world, here the origin. With true it moves to
    // the parent's position and its local scale goes back to 1.
    GameObjectHelper::SetChild(parent, &child, false);
    EXPECT_THAT(child.transform().position(), IsNear({}));
    GameObjectHelper::SetChild(parent, &child, true);
    EXPECT_THAT(child.transform().position(), IsNear({5, 0, 0}));
    EXPECT_THAT(child.transform().localScale, IsNear({1, 1, 1}));

    // Inactive children must get the layer as well.
    child.SetActive(false);
    GameObjectHelper::SetLayer(parent, 9);
    EXPECT_EQ(child.layer, 9);

    // Adds the component when it is missing. The next call has to return the same one and not add
    // a second.
    Gauge& gauge = GameObjectHelper::GetMissingScript<Gauge>(child);
    EXPECT_EQ(&TransformHelper::GetMissingScript<Gauge>(child.transform()), &gauge);
    const std::vector<Ref<Component>> components{gauge, child.transform(), nullptr};
    // A component of another class and a null both become null, so the result keeps the length and
    // order of the input.
    EXPECT_THAT(ArrayHelper::To<Gauge>(components), ElementsAre(&gauge, nullptr, nullptr));
}

TEST(HelperComponents, AreSetAndWiredByData) {
    // The template names its components as text, so Gauge must be registered before the instance
    // is made.
    types::Register<Gauge>("tests");
    Template source(Json::Parse(R"({"name": "Rig", "components": {
        "Vaskel.Framework.Tools.CameraFade": {"fadeTime": 2},
        "CameraFade": {},
        "CameraShoke": {"camTransform": "Dial", "m_v3_weight": [1, 0, 0]},
        "Gauge": {"changed": {"calls": [{"target": "Dial", "component": "Gauge", "method": "Show"}]}}},
        "children": [{"name": "Dial", "components": {"Gauge": {}}}]})"));
    const SceneObject& rig = Instantiate(source.root());
    SceneObject& dial = *rig.FindChild("Dial");

    EXPECT_EQ(rig.Require<OlderFade>().fadeTime, 2);
    EXPECT_NE(rig.GetComponent<CameraFade>(), nullptr);
    EXPECT_EQ(types::Find(TypeOf<OlderFade>().name), &TypeOf<OlderFade>());
    // The data names Dial before the child is declared, so references can be resolved only once
    // the whole tree exists.
    EXPECT_EQ(rig.Require<CameraShoke>().camTransform.get(), &dial.transform());

    IntEvent& changed = rig.Require<Gauge>().changed;
    std::vector<int> heard;
    changed.listeners += [&heard](int value) { heard.push_back(value); };
    changed.Invoke(7);
    EXPECT_EQ(dial.Require<Gauge>().shown, 7);
    // Once its target is destroyed, the call from the data must be skipped, while listeners added
    // in code still hear the 8.
    DestroyNow(dial);
    changed.Invoke(8);
    EXPECT_THAT(heard, ElementsAre(7, 8));
}

TEST(OlderCameraFade, RunsApartFromTheApplicationsFade) {
    std::vector<float> alphas;
    const auto note = [&alphas] { alphas.push_back(OlderFade::Instance().alpha); };
    OlderFade::Instance().FadeInToOut(0.2f, 0.1f, 0.2f, note, note);
    EXPECT_EQ(OlderFade::Instance().name(), "[CameraFade]");
    EXPECT_FALSE(CameraFade::Instance().isFading);
    // The three spans add up to 0.5 seconds, so one second is enough for both callbacks. The first
    // sees alpha 1 and the second alpha 0.
    RunSeconds(1);
    EXPECT_THAT(alphas, ElementsAre(1, 0));
}

TEST(CameraShoke, JoltsByWeightUntilItsTimeIsUp) {
    SceneObject& camera = SceneObject::Create("Camera");
    auto& shaker = camera.AddComponent<CameraShoke>();
    shaker.Init(camera);
    const auto step = [&] {
        RunFrames();
        shaker.UpdateShoke();
        return camera.transform().localPosition();
    };

    // The shake holds for two steps. The third finds its 0.05 seconds used up, puts the camera
    // back at the origin and leaves n_shake at 0.
    shaker.Shoke(0.05f, 0, 2, {4, 4, 4}, {3, 1, 0});
    EXPECT_THAT(step(), IsNear({3, 1, 0}));
    EXPECT_THAT(step(), IsNear({3, 1, 0}));
    EXPECT_THAT(step(), IsNear({}));
    EXPECT_EQ(shaker.n_shake, 0);

    shaker.Shoke(1, 0.5f, 1, {}, {1, 0, 0});
    const Vector3 jolt = step();
    // The jolt is not known in advance, so the test checks bounds: some movement along x, and a
    // length of 0.5 at most.
    EXPECT_NE(jolt.x, 0);
    EXPECT_LE(jolt.length(), 0.5f);

    // After another call during the shake, the next step stands exactly where the last one did,
    // and n_shake is 1.
    shaker.Shoke(1, 0.5f, 1, {}, {1, -1, 0});
    EXPECT_EQ(step(), jolt);
    EXPECT_EQ(shaker.n_shake, 1);
}

}  // namespace
}  // namespace tamberlode
