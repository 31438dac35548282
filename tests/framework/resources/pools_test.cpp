/*
 * Checks the pools that hand objects out again instead of making new ones. GameObjectManager keeps
 * scene objects by name under a common parent, GameObjectPool hands them out without asking for a
 * name, and the other pools keep plain C++ objects. The tests give an object back, ask again and
 * see by its address or its trail whether the same one returns. Where destruction or a delay is
 * involved, they run frames first.
 */
#include <gmock/gmock.h>

#include "framework/app/application_manager.h"
#include "framework/resources/game_object_manager.h"
#include "framework/resources/game_object_pool.h"
#include "framework/resources/heap_object_pool.h"
#include "framework/services/timer.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;
using testing::ThrowsMessage;

TEST(GameObjectManager, HandsBackTheLongestPooledObjectOfAName) {
    const auto prefab = SceneObject::CreateDetached("Row");
    // Made outside the pool and still accepted by it, under its name.
    SceneObject& first = Instantiate(*prefab);
    SceneObject& second = GameObjectManager::CreateGameObjectByPool(prefab.get());
    GameObjectManager::DestroyGameObjectByPool(first);
    // With false the object stays active and is just moved far off, to 9000 on each axis.
    GameObjectManager::DestroyGameObjectByPool(second, false);

    EXPECT_EQ(first.name, "Row");
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_EQ(second.transform().position(), (Vector3{9000, 9000, 9000}));
    EXPECT_THAT([&] { GameObjectManager::DestroyGameObjectByPool(first); },
                ThrowsMessage<Error>(HasSubstr("Repeat Destroy GameObject !Row")));

    SceneObject& list = SceneObject::Create("List");
    // Objects come back in the order in which they were returned, first before second. The false
    // here leaves the object inactive.
    EXPECT_EQ(&GameObjectManager::CreateGameObjectByPool("Row", &list, false), &first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.parent(), &list);
    EXPECT_FALSE(GameObjectManager::IsExist(first));
    EXPECT_EQ(&GameObjectManager::CreateGameObjectByPool("Row"), &second);
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_THROW(GameObjectManager::CreateGameObjectByPool(nullptr), NoneError);
}

TEST(GameObjectManager, SkipsObjectsThatWentWithTheirRootAndCleansTheRest) {
    GameObjectManager::DestroyGameObjectByPool(SceneObject::Create("Row"));
    // This bypasses the pool: the row is a child of the root and is destroyed with it, and the
    // pool must not offer it afterwards.
    DestroyNow(GameObjectManager::PoolParent().object());
    EXPECT_FALSE(GameObjectManager::IsExist("Row"));

    // From here on the object of this component is the parent of what is pooled.
    const auto& manager = SceneObject::Create("Pool").AddComponent<GameObjectManager>();
    const Ref<SceneObject> row = SceneObject::Create("Row");
    const Ref<SceneObject> icon = SceneObject::Create("Icon");
    GameObjectManager::DestroyGameObjectByPool(*row);
    GameObjectManager::DestroyGameObjectByPool(*icon);
    EXPECT_EQ(row->parent(), &manager.object());

    GameObjectManager::CleanPoolByName("Row");
    RunFrames();
    EXPECT_FALSE(row);
    EXPECT_TRUE(GameObjectManager::IsExist("Icon"));
    // The pool forgets the icon at once, while its destruction is awaited with a frame.
    GameObjectManager::CleanPool();
    EXPECT_FALSE(GameObjectManager::IsExist("Icon"));
    RunFrames();
    EXPECT_FALSE(icon);
}

// Neither call throws: IsExist answers false, and the asynchronous creation does not call back.
// The log lines are the only sign.
TEST(GameObjectManager, OnlyLogsWhatItCannotDo) {
    const LogSpy log;
    EXPECT_FALSE(GameObjectManager::IsExist(std::nullopt));
    GameObjectManager::CreateGameObjectByPoolAsync("Row", [](SceneObject&) { ADD_FAILURE(); });
    RunFrames();
    EXPECT_THAT(log.problems(), ElementsAre("GameObjectManager objectName is null!", "xxx"));
}

TEST(GameObjectManager, ReleasesAfterADelayWhatIsStillThere) {
    const LogSpy log;
    const auto runTimers = [](int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            // The test calls the update that drives the timers by hand, once after each frame.
            ApplicationManager::s_OnApplicationUpdate();
        }
    };
    Timer::Init();
    SceneObject& gone = SceneObject::Create("Gone");
    // The second argument is a delay in seconds here, not the flag that the first test passes.
    GameObjectManager::DestroyGameObjectByPool(gone, 0.5f);
    GameObjectManager::DestroyGameObjectByPool(SceneObject::Create("Kept"), 0.5f);
    Destroy(gone);
    // At 60 frames a second 25 frames make 0.42 seconds, short of the delay, and ten more make
    // 0.58. The object destroyed meanwhile is passed over without a log line.
    runTimers(25);
    EXPECT_FALSE(GameObjectManager::IsExist("Kept"));
    runTimers(10);
    EXPECT_TRUE(GameObjectManager::IsExist("Kept"));
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST(GameObjectPool, TakesAnObjectBackAfterEachEnabling) {
    SceneObject& spark = GameObjectPool::Get();
    spark.AddComponent<GameObjectPoolAutoDestroy>();
    // The second round shows that the countdown starts afresh when Get enables the object again.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(1);
        EXPECT_TRUE(spark.isActive());
        RunFrames();
        ASSERT_FALSE(spark.isActive());
        EXPECT_EQ(spark.parent()->name, "GameObjectPool");
        EXPECT_EQ(&GameObjectPool::Get(), &spark);
        EXPECT_EQ(spark.parent(), nullptr);
    }
    GameObjectPool::Release(spark);
    // The id is read while the object still exists. Addresses would prove nothing, as a new object
    // can take the place of the old one.
    const auto id = spark.id();
    DestroyNow(spark);
    EXPECT_NE(GameObjectPool::Get().id(), id);
}

TEST(ObjectPool, IsAStackThatCountsWhatItCreated) {
    ObjectPool<std::string> pool([](std::string& trail) { trail += "get "; },
                                 [](std::string& trail) { trail += "release "; });
    const auto own = pool.Get();
    const auto foreign = std::make_shared<std::string>();
    pool.Release(own);
    pool.Release(foreign);
    // Only the pool's own creation counts, so countAll is 1, while two objects lie in the pool: 1
    // - 2 = -1.
    EXPECT_EQ(pool.countActive(), -1);
    // Last in, first out: the foreign string comes first, then the pool's own, whose trail has
    // grown by one release and one get.
    EXPECT_EQ(pool.Get(), foreign);
    EXPECT_EQ(*pool.Get(), "get release get ");
    EXPECT_EQ(pool.countAll(), 1);

    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    EXPECT_THAT(ListPool<int>::Get(), AllOf(Eq(list), Pointee(IsEmpty())));
}

TEST(HeapObjectPool, CallsTheHooksOfObjectsThatHaveThem) {
    struct Hooked : IHeapObjectInterface {
        void OnInit() override { trail += "init "; }
        void OnPop() override { trail += "pop "; }
        void OnPush() override { trail += "push "; }

        std::string trail;
    };
    // The first GetObject writes "init pop " and PutObject adds "push ". The next GetObject takes
    // the same object and adds only "pop ", since OnInit is not called again.
    HeapObjectPool<Hooked>::PutObject(HeapObjectPool<Hooked>::GetObject());
    EXPECT_EQ(HeapObjectPool<Hooked>::GetCount(), 1);
    EXPECT_EQ(HeapObjectPool<Hooked>::GetObject()->trail, "init pop push pop ");

    const auto map = HeapObjectPool<>::GetSODict();
    map->Add("a", 1);
    HeapObjectPool<>::PutSODict(map);
    EXPECT_EQ(HeapObjectPool<>::GetSODict(), map);
    EXPECT_TRUE(map->empty());
}

}  // namespace
}  // namespace tamberlode
