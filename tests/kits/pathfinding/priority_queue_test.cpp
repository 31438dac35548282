/*
 * Checks the heap behind the path search against a sorted multiset, then its treatment of equal
 * keys, and finally a custom order and bad places. The order comes either from a comparer passed
 * in or from an overridden OnCompare.
 */
#include "kits/pathfinding/priority_queue.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"

namespace tamberlode {
namespace {

TEST(PriorityQueue, AgreesWithASortedSet) {
    RandomSource random(3);
    PriorityQueueC<int> queue;
    std::multiset<int> sorted;
    for (int round = 0; round < 4000; ++round) {
        const int value = random.Range(-40, 40);
        const int action = sorted.empty() ? 0 : random.Range(0, 5);
        if (action < 2) {
            EXPECT_EQ(queue[queue.Push(value)], value);
            sorted.insert(value);
        } else if (action == 2) {
            ASSERT_EQ(queue.Pop(), sorted.extract(sorted.begin()).value());
        } else if (action == 3) {
            const int place = random.Range(0, queue.Count());
            // The model must drop the old key before Set overwrites it in the queue.
            sorted.extract(queue[place]);
            sorted.insert(value);
            queue.Set(place, value);
        } else {
            queue.RemoveLocation(value);
            sorted.extract(value);
        }
        ASSERT_EQ(queue.Count(), std::ssize(sorted));
        // Peek on an empty queue gives 0, whereas Pop throws.
        ASSERT_EQ(queue.Peek(), sorted.empty() ? 0 : *sorted.begin());
    }
}

TEST(PriorityQueue, LeavesEqualKeysWhereTheyAre) {
    PriorityQueueB<int> byTens([](int a, int b) { return a / 10 - b / 10; });
    for (const int value : {11, 12, 13, 25, 26}) byTens.Push(value);
    EXPECT_EQ(byTens.Pop(), 11);
    // 26 moves to the top and sinks below 12, the left of two equal children, then stops above 25,
    // which counts as equal.
    EXPECT_THAT(byTens.elements(), testing::ElementsAre(12, 26, 13, 25));
    // Both 12 and 13 match 10. The 13 goes, and the last element, 25, fills its place.
    byTens.RemoveLocation(10);
    EXPECT_THAT(byTens.elements(), testing::ElementsAre(12, 26, 25));

    // This comparer finds each of two equal keys smaller than the other. A newcomer rises above
    // its equal parent, but the item moved to the top does not sink below an equal child.
    PriorityQueueB<std::pair<int, char>> newestFirst(
        [](const auto& a, const auto& b) { return a.first <= b.first ? -1 : 1; });
    // The pushes leave c, a, b. Popping c puts b on top, where it stays above a.
    for (const char name : {'a', 'b', 'c'}) newestFirst.Push({1, name});
    std::string order;
    while (newestFirst.Count() > 0) order += newestFirst.Pop().second;
    EXPECT_EQ(order, "cba");
}

TEST(PriorityQueue, TakesItsOrderFromASubclassAndRefusesBadPlaces) {
    struct LargestFirst : PriorityQueueB<int> {
        int OnCompare(int i, int j) const override { return PriorityQueueB::OnCompare(j, i); }
    } queue;
    EXPECT_THROW(queue.Pop(), RangeError);
    // The difference of the two extremes does not fit an int, so an order based on subtraction
    // would fail here.
    for (const int value : {INT32_MIN, INT32_MAX, 0}) queue.Push(value);
    EXPECT_EQ(queue.Pop(), INT32_MAX);
    EXPECT_THROW(queue.Update(2), RangeError);
    EXPECT_THROW(queue[-1], RangeError);
}

}  // namespace
}  // namespace tamberlode
