// A binary heap with the smallest or the largest item on top, by the items' own order (compare.h).
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "framework/debug/f_debug.h"
#include "kits/collections/compare.h"
#include "kits/collections/heap_order.h"
#include "kits/collections/list_index.h"

namespace tamberlode {

enum class HeapType { Max, Min };
DESCRIBE_ENUM(HeapType, Max, Min)

template <class T>
class Heap {
public:
    using HeapType = tamberlode::HeapType;
    // Whether the item at the first place must stand above the item at the second.
    using IndexComparor = bool (Heap::*)(int childIx, int parentIx) const;

    struct Testobj {
        int v = 0;

        int CompareTo(const Testobj& other) const { return SaturatingSubtract(v, other.v); }
    };

    explicit Heap(HeapType type = HeapType::Min, int capacity = 0) {
        List.reserve(std::max(capacity, 0));
        Init(type);
    }

    // For an empty heap: items that are there already stay where they are.
    void Init(HeapType type) {
        Type = type;
        IsHigherPriorityThanParent =
            type == HeapType::Min ? &Heap::IsSmallerThanParent : &Heap::IsLargerThan;
    }

    int Count() const { return static_cast<int>(List.size()); }

    static int ParentIndexOf(int ix) {
        if (ix <= 0) throw RangeError("Resources.Errors.ParentOfRootDoesntExist");
        return (ix - 1) / 2;
    }
    static int LeftChildIndexOf(int ix) { return Saturate(2 * std::int64_t{ix} + 1); }
    static int RightChildIndexOf(int ix) { return Saturate(2 * std::int64_t{ix} + 2); }

    bool IsLargerThan(int first, int second) const { return CompareAt(first, second) > 0; }
    bool IsSmallerThanParent(int first, int second) const { return CompareAt(first, second) < 0; }

    void Swap(int ix1, int ix2) {
        std::swap(List[CheckedIndex(List, ix1)], List[CheckedIndex(List, ix2)]);
    }

    void Insert(T value) {
        List.push_back(std::move(value));
        HeapifyUp(Count() - 1);
    }

    T Remove() {
        if (List.empty()) throw RangeError("Resources.Errors.CannotRemoveFromEmptyHeap");
        T top = heap_order::Take(List, 0);
        HeapifyDown();
        return top;
    }

    const T& Peek() const {
        if (List.empty()) throw RangeError("Resources.Errors.PeekEmptyTree");
        return List.front();
    }

    // A self-test, which reports to FDebug.
    static void test_push() {
        Heap<Testobj> heap;
        for (const int v : {9, 2, 6, 7, 3, 4}) heap.Insert({v});
        while (heap.Count() > 1) FDebug::LogError(ToText(heap.Remove().v));
    }

    HeapType Type = HeapType::Min;
    std::vector<T> List;
    IndexComparor IsHigherPriorityThanParent = nullptr;

private:
    int CompareAt(int first, int second) const {
        return Compare(List[CheckedIndex(List, first)], List[CheckedIndex(List, second)]);
    }

    auto above() const {
        return [this](int i, int j) { return (this->*IsHigherPriorityThanParent)(i, j); };
    }
    void HeapifyUp(int ix) { heap_order::MoveUp(List, ix, above()); }
    void HeapifyDown() { heap_order::MoveDown(List, 0, above()); }
};

}  // namespace tamberlode
