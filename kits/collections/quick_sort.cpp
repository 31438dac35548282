#include "kits/collections/quick_sort.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace tamberlode {
namespace {

std::vector<int> UnsortedSample() {
    return {2, 9, 4, 5, 3, 2, 8, 1, 7};
}

std::vector<int> SortedSample() {
    std::vector<int> list = UnsortedSample();
    CQuickSort::Sort(list, 0, static_cast<int>(list.size()) - 1, CQuickSort::test_compare_function);
    return list;
}

void LogList(const std::vector<int>& list) {
    std::string line;
    for (const int number : list) line += Format(" {0}", number);
    log::Error(line);
}

}  // namespace

void CQuickSort::test_sort() {
    LogList(UnsortedSample());
    LogList(SortedSample());
}

void CQuickSort::test_find() {
    const std::vector<int> list = SortedSample();
    LogList(list);
    log::Error(Format("_index {0}", Search(list, 9, test_compare_function)));
}

void CQuickSort::test_search_insert() {
    const std::vector<int> list{1, 2, 5, 6, 7, 8, 9};
    LogList(list);
    for (const int value : {0, 3, 10, 9, 7}) {
        log::Error(Format("SearchInsert {0}", value));
        log::Error(Format("_index {0}", SearchInsert(list, value, test_compare_function)));
    }
}

int CQuickSort::test_compare_function(int a, int b) {
    return SaturatingSubtract(a, b);
}

}  // namespace tamberlode
