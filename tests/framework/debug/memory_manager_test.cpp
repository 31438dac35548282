/*
 * Checks when memory use triggers a release and when it raises an alarm. The fixture holds a block
 * of chosen size to bring the total to a given level, runs a few frames for the manager to notice,
 * and returns the reported errors, while its event handlers journal each release.
 */
#include "framework/debug/memory_manager.h"

#include <gmock/gmock.h>

#include "engine/services/memory.h"
#include "framework/resources/game_object_manager.h"
#include "framework/services/global_event.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/frames.h"

namespace tamberlode {
namespace {

using namespace testing;

class MemoryWatch : public Test {
protected:
    MemoryWatch() {
        GlobalEvent::AddEvent(MemoryEvent::FreeMemory, [](const Args&) { journal::Write("all"); });
        GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory,
                              [](const Args&) { journal::Write("heap"); });
    }

    // Answers the errors that a few frames at that many megabytes bring.
    std::vector<std::string> StayAt(std::size_t megabytes) {
        // The old block is freed before the current use is measured, so levels can fall as well as
        // rise. The target must lie above what is already reserved, as the subtraction is
        // unsigned.
        _ballast = std::vector<char>();
        _ballast.reserve((megabytes << 20) - memory::reserved());
        RunFrames(3);
        return player.TakeProblems();
    }

    SamplePlayer player;

private:
    std::vector<char> _ballast;
};

TEST_F(MemoryWatch, ReleasesOnceForEachRiseAndAgainWithTheAlarm) {
    // Puts the heap limit out of reach, so only the total memory can cause errors here.
    MemoryManager::s_MaxHeapMemoryUse = 1000;
    const Ref pooled = &SceneObject::Create("Pooled");
    GameObjectManager::DestroyGameObjectByPool(*pooled);

    for (const int megabytes : {115, 125, 160}) EXPECT_THAT(StayAt(megabytes), IsEmpty());
    EXPECT_THAT(journal::Take(), ElementsAre("all", "heap"));
    EXPECT_FALSE(pooled);

    // Falling back to 115 permits another release. The rise to 175 then brings both that release
    // and the alarm, hence a second pair in the journal.
    StayAt(115);
    EXPECT_THAT(StayAt(175), ElementsAre(StartsWith("总内存超标告警 ！当前总内存使用量： 17")));
    EXPECT_THAT(journal::Take(), ElementsAre("all", "heap", "all", "heap"));
}

TEST_F(MemoryWatch, TheHeapAlarmIsArmedAgainOnlyBetweenItsTwoMarks) {
    std::string alarms;
    // Appends the number of errors at each level. After the first alarm at 55, a drop to 30 does
    // not arm it again, so the next 55 is silent; a drop to 40 does, and the last 55 reports.
    for (const int megabytes : {40, 55, 60, 30, 55, 40, 55})
        alarms += ToText(StayAt(megabytes).size());
    EXPECT_EQ(alarms, "0100001");
    EXPECT_THAT(journal::Take(), IsEmpty());
}

}  // namespace
}  // namespace tamberlode
