/*
 * Builds a sort key for each text and compares the keys member by member: plain letters first,
 * then accents, then capitals, then the text itself. So "Cote" comes before "côte", since the
 * accent decides before case is looked at.
 */
#include "kits/collections/compare.h"

#include <string>
#include <tuple>

#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr char32_t kFirstAccentedCapital = U'À';
constexpr char32_t kFirstSmallAccented = U'ß';
constexpr char32_t kCaseDistance = U'a' - U'A';
// The plain letter under each character from 'ß' to 'ÿ'.
constexpr std::string_view kPlainLetters = "saaaaaaaceeeeiiiidnooooo/ouuuuyty";
// Added to digits and letters, which puts them after all punctuation.
constexpr char32_t kAfterPunctuation = 0x100;

// The multiplication sign lies among the accented capitals but has no small form; shifting it by
// the case distance would turn it into the division sign.
bool IsCapital(char32_t character) {
    return (character >= U'A' && character <= U'Z') ||
           (character >= kFirstAccentedCapital && character < kFirstSmallAccented &&
            character != U'×');
}

char32_t Rank(char32_t small) {
    if (small >= kFirstSmallAccented && small <= U'ÿ' && small != U'÷') {
        small = static_cast<char32_t>(kPlainLetters[small - kFirstSmallAccented]);
    }
    const bool inWords =
        (small >= U'0' && small <= U'9') || (small >= U'a' && small <= U'z') || small > U'ÿ';
    // The digit 0 becomes 0x130, while characters kept as punctuation end at 0xFF, so no digit or
    // letter can rank among them.
    return inWords ? small + kAfterPunctuation : small;
}

// Each member breaks the ties of those before it.
auto SortKey(std::string_view text) {
    std::u32string letters;
    std::u32string accents;
    std::string capitals;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = NextCharacter(text, position);
        const bool capital = IsCapital(character);
        const char32_t small = capital ? character + kCaseDistance : character;
        letters.push_back(Rank(small));
        accents.push_back(small);
        // Stored as 0 or 1, which puts the small letter first.
        capitals.push_back(capital);
    }
    return std::make_tuple(std::move(letters), std::move(accents), std::move(capitals), text);
}

}  // namespace

int CompareAlphabetically(std::string_view a, std::string_view b) {
    return Compare(SortKey(a), SortKey(b));
}

}  // namespace tamberlode
