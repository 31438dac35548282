#include "framework/app/singleton.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"

namespace tamberlode {
namespace {

struct Beacon : Singleton<Beacon> {
    static inline int starts = 0;
    void Start() override { ++starts; }
};

struct Compass : CSingletonMono<Compass> {};

struct Tally : CSingleton<Tally> {
    int count = 0;
};

TEST(Singleton, IsMadeOnDemandAndASecondCopyGoesWithoutStarting) {
    const Ref first = &Beacon::Instance();
    const Ref copy = &SceneObject::Create("Copy").AddComponent<Beacon>();
    RunFrames();
    EXPECT_EQ(first->name(), "Beacon");
    EXPECT_FALSE(copy);
    EXPECT_EQ(Beacon::starts, 1);

    DestroyNow(first->object());
    const Beacon& successor = SceneObject::Create("Successor").AddComponent<Beacon>();
    EXPECT_EQ(&Beacon::Instance(), &successor);
}

TEST(Singleton, TheMonoKindLeavesACopyAloneAndFindsItLater) {
    EXPECT_TRUE(Compass::IsValid());
    const Ref copy = &SceneObject::Create("Copy").AddComponent<Compass>();
    EXPECT_EQ(Compass::sInstance().name(), "Compass");

    Destroy(Compass::sInstance().object());
    RunFrames();
    EXPECT_EQ(&Compass::sInstance(), copy.get());
}

TEST(Singleton, ThePlainKindStartsAfreshOnceDestroyed) {
    ++Tally::sInstance().count;
    EXPECT_EQ(Tally::sInstance().count, 1);
    Tally::Destroy();
    EXPECT_EQ(Tally::sInstance().count, 0);
}

}  // namespace
}  // namespace tamberlode
