// Sorting in place and binary search, by a three-way compare function (compare.h).
//
// The sort is not stable, but where it leaves equal elements is the same on every platform, and it
// stays within the list even when the function is no strict order, as one with a tolerance is not.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "kits/collections/list_index.h"

namespace tamberlode {

class CQuickSort {
public:
    template <class T>
    using CompareFunction = std::function<int(const T& a, const T& b)>;

    // Sorts the places from low to high, both included. The pivot is the first element, so a list
    // that is sorted already takes quadratic time.
    template <class T, class Comparer>
    static void Sort(std::vector<T>& list, int low, int high, const Comparer& compare) {
        while (low < high) {
            const int pivot =
                Partition(list, CheckedIndex(list, low), CheckedIndex(list, high), compare);
            // Only the shorter side is a call, which keeps the depth logarithmic.
            if (pivot - low < high - pivot) {
                Sort(list, low, pivot - 1, compare);
                low = pivot + 1;
            } else {
                Sort(list, pivot + 1, high, compare);
                high = pivot - 1;
            }
        }
    }

    // The same with the middle element as the first pivot. Does nothing without a function.
    template <class T>
    static void SortNormal(std::vector<T>& list, int left, int right,
                           const std::type_identity_t<CompareFunction<T>>& compare) {
        if (!compare || left >= right) return;
        const int length = CheckedIndex(list, right) - CheckedIndex(list, left);
        std::swap(list[left], list[left + length / 2]);
        Sort(list, left, right, compare);
    }

    // The place of an element of a sorted list that equals `v`, or -1.
    template <class T, class Comparer>
    static int Search(const std::vector<T>& list, const std::type_identity_t<T>& v,
                      const Comparer& compare) {
        const Place place = Locate(list, v, compare);
        return place.found ? place.index : -1;
    }

    // The same, but in place of -1 where `v` would have to be inserted.
    template <class T, class Comparer>
    static int SearchInsert(const std::vector<T>& list, const std::type_identity_t<T>& v,
                            const Comparer& compare) {
        return Locate(list, v, compare).index;
    }

    // Self-tests, which write to the error log.
    static void test_sort();
    static void test_find();
    static void test_search_insert();
    // a - b, stopping at the limits of an int.
    static int test_compare_function(int a, int b);

private:
    struct Place {
        int index;
        bool found;
    };

    // Lifts the pivot out and fills the hole from either end in turn. Returns where it ends up.
    template <class T, class Comparer>
    static int Partition(std::vector<T>& list, int low, int high, const Comparer& compare) {
        T pivot = std::move(list[low]);
        while (low < high) {
            while (low < high && compare(pivot, list[high]) <= 0) --high;
            if (low < high) list[low++] = std::move(list[high]);
            while (low < high && compare(pivot, list[low]) >= 0) ++low;
            if (low < high) list[high--] = std::move(list[low]);
        }
        list[low] = std::move(pivot);
        return low;
    }

    template <class T, class Comparer>
    static Place Locate(const std::vector<T>& list, const T& v, const Comparer& compare) {
        int low = 0;
        int high = static_cast<int>(list.size());
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const int order = compare(list[middle], v);
            if (order == 0) return {middle, true};
            if (order > 0) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return {high, false};
    }
};

}  // namespace tamberlode
