// Three-way comparison, as the collections use it: negative when the first value orders before the
// second, 0 when they are equal, positive when it orders after.
#pragma once

#include <string_view>

namespace tamberlode {

// A type's own order: its CompareTo if it has one, otherwise its operator <.
template <class T>
int Compare(const T& a, const T& b) {
    if constexpr (requires { a.CompareTo(b); }) {
        return a.CompareTo(b);
    } else {
        return (b < a) - (a < b);
    }
}

// The order of a printed dictionary, the same on every device: punctuation, then digits, then
// letters. Accents (those of Latin-1) only break ties, and after them case, small letters first.
// Other scripts go by character code. Only identical texts are equal.
int CompareAlphabetically(std::string_view a, std::string_view b);

}  // namespace tamberlode
