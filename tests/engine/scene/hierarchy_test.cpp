/*
 * Checks how scene objects relate in space and by reference: what reparenting preserves, where the
 * references of a copied tree point, and which collider a ray meets. Expected places are worked
 * out from the transforms, and the transforms are set directly without running frames.
 */
#include <gmock/gmock.h>

#include "engine/core/type_of.h"
#include "engine/scene/collider.h"
#include "engine/scene/template.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

// The copy test fills these fields from JSON by name, with the references given as object names or
// paths.
struct Lever : Component {
    Ref<Transform> knob;
    std::vector<Ref<SceneObject>> doors;
    int pulls = 0;
    DESCRIBE(Lever, Component, knob, doors, pulls)
};

TEST(Hierarchy, ReparentingKeepsTheWorldOrTheLocalPlace) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEuler({0, 90, 0});
    parent.transform().localScale = Vector3::Uniform(2);
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetPosition({12, 0, 0});

    child.SetParent(&parent);
    // The child lies 2 units along world x from the parent. The parent's turn makes that its
    // forward, and its scale of 2 makes it 1 unit.
    EXPECT_THAT(child.transform().localPosition(), IsNear(kForward));
    EXPECT_THAT(child.transform().forward(), IsNear(kForward));
    EXPECT_THAT(child.transform().scale(), IsNear({1, 1, 1}));
    // A parent cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), RangeError);

    // With false the local place is kept, so the former local position becomes the world position.
    child.SetParent(nullptr, false);
    EXPECT_THAT(child.transform().position(), IsNear(kForward));
}

TEST(Hierarchy, ACopyPointsInsideItselfAndKeepsPointingOutside) {
    // The type must be known by name before the JSON that uses it is read.
    types::Register<Lever>("test");
    Template source(Json::Parse(R"({"name": "Gate", "children": [
        {"name": "Frame", "children": [{"name": "Knob"}]},
        {"name": "Lever", "children": [{"name": "Knob", "active": false}],
         "components": {"Lever": {"knob": "Knob", "doors": ["Frame/Knob", "Gate"], "pulls": 2}}}]})"));
    SceneObject& outside = SceneObject::Create("outside");
    source.root().FindChild("Lever")->Require<Lever>().doors.push_back(outside);

    SceneObject& copy = Instantiate(source.root());
    const Lever& lever = copy.FindChild("Lever")->Require<Lever>();
    EXPECT_EQ(copy.name, "Gate(Clone)");
    EXPECT_EQ(lever.pulls, 2);
    // Both Frame and Lever have a Knob. The plain name means the one below Lever, though it is
    // inactive.
    EXPECT_EQ(&lever.knob->object(), copy.FindChild("Lever/Knob"));
    EXPECT_FALSE(lever.knob->object().isActive());
    // The first two doors move over to the copy's own objects, while the outside one stays as it
    // was.
    EXPECT_EQ(lever.doors,
              (std::vector<Ref<SceneObject>>{copy.FindChild("Frame/Knob"), copy, outside}));
}

TEST(Picking, ARayFindsTheNearestRunningColliderOfItsLayers) {
    const auto makeBox = [](const char* tag, float z, int layer) -> SceneObject& {
        SceneObject& box = SceneObject::Create(tag);
        box.tag = tag;
        box.layer = layer;
        box.transform().SetPosition({0, 0, z});
        // Half sizes are 1, 1.375 and 0.05, so the ray at (0.9, 1.3) passes just inside a corner
        // and the card's front is at z -0.05.
        box.transform().localScale = {2, 2.75f, 0.1f};
        box.AddComponent<BoxCollider>();
        return box;
    };
    makeBox("Behind", -20, 0);
    makeBox("Ground", 5, 9);
    SceneObject& card = makeBox("Card", 0, 0);
    const Ray ray{{0.9f, 1.3f, -10}, kForward};

    EXPECT_EQ(Raycast(ray)->Tagged("Card"), &card);
    EXPECT_THAT(Raycast(ray)->point, IsNear({0.9f, 1.3f, -0.05f}));
    EXPECT_TRUE(Raycast(ray, 1 << 9)->Tagged("Ground"));
    // The nearest hit is 9.95 away, beyond the limit of 9.
    EXPECT_FALSE(Raycast(ray, kAllLayers, 9));
    EXPECT_FALSE(Raycast({{1.1f, 0, -10}, kForward}));

    // At 80 degrees the card covers only about 0.22 to each side of the middle, so the ray at 0.9
    // passes it. Layer mask 1 leaves out the ground.
    card.transform().SetEuler({0, 80, 0});
    EXPECT_FALSE(Raycast(ray, 1));
    card.transform().SetEuler({});
    card.SetActive(false);
    EXPECT_FALSE(Raycast(ray, 1));
}

}  // namespace
}  // namespace tamberlode
