// A queue that hands out its smallest element first, by a three-way comparer (compare.h).
//
// Any function can be the comparer. Where speed matters, name its type as the second argument, so
// that it can be inlined.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "kits/collections/compare.h"
#include "kits/collections/heap_order.h"
#include "kits/collections/list_index.h"

namespace tamberlode {

template <class T>
class IPriorityQueue {
public:
    virtual ~IPriorityQueue() = default;

    // Returns the place where the item comes to rest.
    virtual int Push(T item) = 0;
    // A RangeError when the queue is empty.
    virtual T Pop() = 0;
    // A default value when the queue is empty.
    virtual T Peek() const = 0;
    // Restores the order after the key of the element at that place has changed.
    virtual void Update(int i) = 0;
};

template <class T, class Comparer = std::function<int(const T&, const T&)>>
class PriorityQueueB : public IPriorityQueue<T> {
public:
    PriorityQueueB() : mComparer(Compare<T>) {}
    explicit PriorityQueueB(Comparer comparer, int capacity = 0) : mComparer(std::move(comparer)) {
        InnerList.reserve(std::max(capacity, 0));
    }

    int Push(T item) override {
        InnerList.push_back(std::move(item));
        return heap_order::MoveUp(InnerList, Count() - 1, risesAbove());
    }

    T Pop() override {
        if (InnerList.empty()) throw RangeError("Cannot pop from an empty queue");
        T smallest = heap_order::Take(InnerList, 0);
        heap_order::MoveDown(InnerList, 0, sinksBelow());
        return smallest;
    }

    T Peek() const override { return InnerList.empty() ? T{} : InnerList.front(); }

    void Update(int i) override {
        if (heap_order::MoveUp(InnerList, CheckedIndex(InnerList, i), risesAbove()) == i) {
            heap_order::MoveDown(InnerList, i, sinksBelow());
        }
    }

    // Of the elements that the comparer finds equal to `item`, removes the one at the last place.
    void RemoveLocation(const T& item) {
        int i = Count() - 1;
        while (i >= 0 && mComparer(InnerList[i], item) != 0) --i;
        if (i < 0) return;
        heap_order::Take(InnerList, i);
        if (i < Count()) Update(i);
    }

    void Clear() { InnerList.clear(); }
    int Count() const { return static_cast<int>(InnerList.size()); }

    // Places are in the order of the heap, not sorted.
    const std::vector<T>& elements() const { return InnerList; }
    const T& operator[](int i) const { return InnerList[CheckedIndex(InnerList, i)]; }
    void Set(int i, T value) {
        InnerList[CheckedIndex(InnerList, i)] = std::move(value);
        Update(i);
    }

protected:
    virtual int OnCompare(int i, int j) const { return mComparer(InnerList[i], InnerList[j]); }
    void SwitchElements(int i, int j) { std::swap(InnerList[i], InnerList[j]); }

    std::vector<T> InnerList;
    Comparer mComparer;

private:
    // Whether the item at i must stand above the item at j. On the way up the comparer is asked
    // whether the item is smaller than its parent, on the way down whether the parent is larger
    // than the child. The two differ for a comparer that finds each of two items smaller than the
    // other.
    auto risesAbove() const {
        return [this](int i, int j) { return OnCompare(i, j) < 0; };
    }
    auto sinksBelow() const {
        return [this](int i, int j) { return OnCompare(j, i) > 0; };
    }
};

template <class T>
class PriorityQueueC : public PriorityQueueB<T> {
public:
    using PriorityQueueB<T>::PriorityQueueB;
};

}  // namespace tamberlode
