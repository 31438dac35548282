/*
 * Compares the two sorts and the two searches with the standard library on random lists, then pins
 * what such a comparison cannot show: the order of equal elements, the stack depth, the handling
 * of odd ranges and the self-tests' output. Both bounds of a sorted range are inclusive.
 */
#include "kits/collections/quick_sort.h"

#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/random.h"
#include "kits/collections/compare.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

TEST(QuickSort, SortsItsRangeAndSearchesLikeTheStandardLibrary) {
    RandomSource random(5);
    for (int round = 0; round < 300; ++round) {
        // Up to 29 elements with only 20 possible values make duplicates common.
        std::vector<int> list(random.Range(1, 30));
        for (int& value : list) value = random.Range(0, 20);
        const int low = random.Range(0, static_cast<int>(list.size()));
        const int high = random.Range(low, static_cast<int>(list.size()));
        std::vector<int> expected = list;
        // The end iterator is exclusive, hence the 1 added to the inclusive high.
        std::sort(expected.begin() + low, expected.begin() + high + 1);
        if (round % 2) {
            CQuickSort::Sort(list, low, high, Compare<int>);
        } else {
            CQuickSort::SortNormal(list, low, high, Compare<int>);
        }
        ASSERT_EQ(list, expected);

        std::sort(list.begin(), list.end());
        // Without duplicates a present value has just one index, so Search has a single right
        // answer. The wanted values run from -1 to 20, past both ends.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        const int wanted = random.Range(-1, 21);
        const auto place = std::lower_bound(list.begin(), list.end(), wanted) - list.begin();
        const bool present = std::binary_search(list.begin(), list.end(), wanted);
        EXPECT_EQ(CQuickSort::SearchInsert(list, wanted, Compare<int>), place);
        EXPECT_EQ(CQuickSort::Search(list, wanted, Compare<int>), present ? place : -1);
    }
}

TEST(QuickSort, LeavesEqualElementsInAFixedOrder) {
    std::vector<std::string> list{"b1", "c1", "a1", "b2", "a2", "c2", "b3"};
    CQuickSort::Sort(list, 0, 6, [](const auto& a, const auto& b) { return a[0] - b[0]; });
    // The order is fixed but not stable, as a2 comes before a1. Another choice of pivot or swaps
    // would show up here.
    EXPECT_THAT(list, ElementsAre("a2", "a1", "b1", "b2", "b3", "c2", "c1"));
}

TEST(QuickSort, StaysShallowOnSortedInput) {
    for (const int direction : {1, -1}) {
        std::vector<int> list(2000);
        std::iota(list.begin(), list.end(), 0);
        // The stack grows downward on the usual platforms, so the distance from here to the
        // comparison's frame tells how deep the recursion is.
        const auto* top = static_cast<char*>(__builtin_frame_address(0));
        std::ptrdiff_t deepest = 0;
        CQuickSort::Sort(list, 0, 1999, [&](int a, int b) {
            deepest = std::max(deepest, top - static_cast<char*>(__builtin_frame_address(0)));
            return direction * (a - b);
        });
        // One level for each of the 2000 elements would leave only 4 bytes a level.
        EXPECT_LT(deepest, 8000) << "bytes of stack";
    }
}

TEST(QuickSort, RefusesARangeOutsideTheListButNotAnEmptyOne) {
    std::vector<int> list{2, 1};
    EXPECT_THROW(CQuickSort::Sort(list, 0, 2, Compare<int>), RangeError);
    // A low above the high is an empty range and is accepted, although 5 lies outside the list.
    CQuickSort::Sort(list, 5, 0, Compare<int>);
    // Without a comparison the list is left as it is.
    CQuickSort::SortNormal(list, 0, 1, nullptr);
    EXPECT_THAT(list, ElementsAre(2, 1));
}

TEST(QuickSort, SelfTestsLogTheirResults) {
    LogSpy spy;
    CQuickSort::test_sort();
    CQuickSort::test_find();
    CQuickSort::test_search_insert();
    // A value that is present yields its own index, as 7 does with 4; a missing one yields the
    // place where it belongs, as 3 does with 2.
    EXPECT_EQ(Join(spy.problems(), "|"),
              " 2 9 4 5 3 2 8 1 7| 1 2 2 3 4 5 7 8 9| 1 2 2 3 4 5 7 8 9|_index 8| 1 2 5 6 7 8 9|"
              "SearchInsert 0|_index 0|SearchInsert 3|_index 2|SearchInsert 10|_index 7|"
              "SearchInsert 9|_index 6|SearchInsert 7|_index 4");
}

}  // namespace
}  // namespace tamberlode
