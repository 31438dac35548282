// The moves of a binary heap in a list, where the children of place i are at 2i + 1 and 2i + 2.
//
// `above(i, j)` says whether the item at i must stand above the item at j. Equal items never change
// places, and of two equal children the left one rises. Which path a finder returns depends on
// that.
#pragma once

#include <utility>
#include <vector>

namespace tamberlode::heap_order {

// Returns where the item comes to rest.
template <class T, class Above>
int MoveUp(std::vector<T>& list, int index, const Above& above) {
    while (index > 0) {
        const int parent = (index - 1) / 2;
        if (!above(index, parent)) break;
        std::swap(list[index], list[parent]);
        index = parent;
    }
    return index;
}

template <class T, class Above>
void MoveDown(std::vector<T>& list, int index, const Above& above) {
    const int count = static_cast<int>(list.size());
    while (index < count / 2) {
        const int left = 2 * index + 1;
        int best = above(left, index) ? left : index;
        if (left + 1 < count && above(left + 1, best)) best = left + 1;
        if (best == index) return;
        std::swap(list[index], list[best]);
        index = best;
    }
}

// Takes an item out and puts the last one in its place, for the caller to move.
template <class T>
T Take(std::vector<T>& list, int index) {
    std::swap(list[index], list.back());
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

}  // namespace tamberlode::heap_order
