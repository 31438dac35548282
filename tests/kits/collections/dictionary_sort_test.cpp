/*
 * Exercises a dictionary that keeps its keys sorted and its values in a parallel list at the same
 * positions. The tests add keys out of order, then compare both lists with the expected order, and
 * check what missing and duplicate keys do.
 */
#include "kits/collections/dictionary_sort.h"

#include <gmock/gmock.h>

#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(DictionarySort, KeepsValuesBesideTheirKeysOverTheWholeRange) {
    DictionaryInt<char> letters(4);
    // The two extremes expose a comparison by subtraction, since their difference overflows an
    // int.
    letters.Add(INT32_MAX, 'z');
    letters.Add(INT32_MIN, 'a');
    letters.Add(-5, 'f');
    letters.Set(5, 'm');
    letters.Set(5, 'n');
    letters.Remove(-5);

    // The refused calls must change nothing: key 5 still holds 'n' at the end.
    EXPECT_THAT([&] { letters.Add(5, 'x'); },
                ThrowsMessage<DuplicateKeyError>(StrEq("already have key 5")));
    EXPECT_THAT([&] { letters.Remove(7); },
                ThrowsMessage<MissingKeyError>(StrEq("no key to remove, key:7")));
    char value = 'x';
    EXPECT_FALSE(letters.TryGet(7, value));
    // A failed lookup overwrites the value with 0, and reading a missing key gives 0 without
    // adding it.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(letters[7], 0);
    EXPECT_THAT(letters.keys(), ElementsAre(INT32_MIN, 5, INT32_MAX));
    EXPECT_THAT(letters.values(), ElementsAre('a', 'n', 'z'));
}

TEST(DictionarySort, WithoutAnOrderHoldsOneKey) {
    DictionarySort<int, int> single;
    single.Add(1, 1);
    // With no comparison given, 2 counts as equal to 1.
    EXPECT_THROW(single.Add(2, 2), DuplicateKeyError);
}

TEST(DictionarySort, OrdersTextsAlphabetically) {
    const auto words =
        Split(",~,10,2,apple,Apple,Axe,eclat,éclat,Éclat,ecru,zinc,Zoo,剑,\xFE,\xFF", ',');
    DictionaryStr<int> dictionary;
    // The words are listed in the expected order and added in steps of 7. As 7 shares no factor
    // with their number, each is added exactly once.
    for (std::size_t i = 0; i < words.size(); ++i) dictionary.Add(words[i * 7 % words.size()], 0);
    EXPECT_EQ(dictionary.keys(), words);
}

TEST(DictionarySort, SelfTestsLogTheirResults) {
    for (const auto test : {DictionaryInt<int>::test, DictionaryStr<int>::test}) {
        LogSpy spy;
        test();
        EXPECT_EQ(Join(spy.problems(), "|"),
                  "v ok1|v ok10|v ok100|isexist True|isexist False|isexist True|is remove True|"
                  "isexist False|ok99");
    }
}

}  // namespace
}  // namespace tamberlode
