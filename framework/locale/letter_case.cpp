/*
 * Changes case by splitting the text into code points, altering them in place and encoding them
 * again. One code point always becomes one, so a letter whose capital takes two, such as ß, can't
 * grow.
 */
#include "framework/locale/letter_case.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "engine/core/text.h"

namespace tamberlode {
namespace {

using Position = std::u32string::iterator;

// Where the system lacks the first, only A to Z change.
locale_t unicode() {
    // Made once and kept, and passed to each conversion, so the program's own locale setting has
    // no effect.
    static const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t rules = full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    return rules;
}

char32_t Lower(char32_t character) {
    return towlower_l(character, unicode());
}

char32_t Upper(char32_t character) {
    return towupper_l(character, unicode());
}

bool IsLetter(char32_t character) {
    return iswalpha_l(character, unicode());
}

// Apostrophes count, so Title makes "don't" into "Don't" and not "Don'T".
bool ContinuesWord(char32_t character) {
    return iswalnum_l(character, unicode()) || character == U'\'' || character == U'’';
}

void Capitalise(Position first, Position end) {
    // An empty range has no first character to change.
    if (first == end) return;
    *first = Upper(*first);
    std::transform(first + 1, end, first + 1, &Lower);
}

void CapitaliseWords(Position first, Position end) {
    while ((first = std::find_if(first, end, &IsLetter)) != end) {
        const Position wordEnd = std::find_if_not(first + 1, end, &ContinuesWord);
        // A character is small if Upper changes it. "NASA" has none and stays, while "nASA"
        // becomes "Nasa".
        const auto isSmall = [](char32_t character) { return Upper(character) != character; };
        if (std::any_of(first, wordEnd, isSmall)) Capitalise(first, wordEnd);
        first = wordEnd;
    }
}

}  // namespace

std::string ChangeCase(std::string_view text, ModifierType modifier) {
    std::u32string characters;
    // The loop has no step of its own: NextCharacter moves `at` on.
    for (std::size_t at = 0; at < text.size();) characters += NextCharacter(text, at);
    const Position first = characters.begin();
    const Position end = characters.end();
    switch (modifier) {
        case ModifierType::None: break;
        case ModifierType::LowerCase: std::transform(first, end, first, &Lower); break;
        case ModifierType::UpperCase: std::transform(first, end, first, &Upper); break;
        case ModifierType::Title: CapitaliseWords(first, end); break;
        // Lowers all the rest too: "hello WORLD" becomes "Hello world".
        case ModifierType::FirstCapital: Capitalise(first, end); break;
    }
    std::string changed;
    for (const char32_t character : characters) AppendCharacter(changed, character);
    return changed;
}

}  // namespace tamberlode
