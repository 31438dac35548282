// The collections count their places in ints; this is how they check one that a caller gave.
#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {

// Gives `index` back, or throws a RangeError.
template <class T>
int CheckedIndex(const std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw RangeError(Format("Index {0} is outside a list of {1}", index, list.size()));
    }
    return index;
}

}  // namespace tamberlode
