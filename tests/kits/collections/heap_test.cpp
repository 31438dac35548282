/*
 * Runs a heap beside a sorted multiset and requires the same top element at each removal, for both
 * heap types. Smaller tests pin the error messages and the silence of the built-in self-test.
 */
#include "kits/collections/heap.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

TEST(Heap, AgreesWithASortedSetOverTheWholeRange) {
    for (const HeapType type : {HeapType::Min, HeapType::Max}) {
        RandomSource random(11);
        Heap<Heap<int>::Testobj> heap(type);
        std::multiset<int> sorted;
        for (int round = 0; round < 2000; ++round) {
            // An empty heap gets an insertion, so nothing is removed from it. Three of five draws
            // insert, which lets the heap grow to some 400 elements.
            if (sorted.empty() || random.Range(0, 5) < 3) {
                heap.Insert({*sorted.insert(static_cast<int>(random.Next()))});
                continue;
            }
            const int top = type == HeapType::Min ? *sorted.begin() : *sorted.rbegin();
            // Extracting by key takes out a single element, whereas erasing by key would drop its
            // duplicates as well.
            sorted.extract(top);
            ASSERT_EQ(heap.Peek().v, top);
            ASSERT_EQ(heap.Remove().v, top);
        }
        EXPECT_EQ(heap.Count(), std::ssize(sorted));
    }
}

TEST(Heap, SaysWhatIsMissing) {
    const auto fails = [](const std::string& what) {
        return testing::ThrowsMessage<RangeError>(testing::StrEq("Resources.Errors." + what));
    };
    Heap<int> heap;
    EXPECT_THAT([&] { heap.Peek(); }, fails("PeekEmptyTree"));
    EXPECT_THAT([&] { heap.Remove(); }, fails("CannotRemoveFromEmptyHeap"));
    EXPECT_THAT([&] { heap.ParentIndexOf(0); }, fails("ParentOfRootDoesntExist"));
    // Neither index exists in an empty heap.
    EXPECT_THROW(heap.Swap(0, 1), RangeError);
}

TEST(Heap, SelfTestIsSilent) {
    LogSpy spy;
    Heap<int>::test_push();
    EXPECT_TRUE(spy.entries.empty());
}

}  // namespace
}  // namespace tamberlode
