/*
 * Checks how rows of loosely typed cells fill a sheet's typed entries, and how delimited text is
 * split into pairs and enclosed parts. The sheet is created by its class name, so its type must be
 * registered first; each row then goes through Potion::Init, which matches cells to described
 * fields by name.
 */
#include <gmock/gmock.h>

#include "engine/core/type_of.h"
#include "framework/data/base_sheet.h"
#include "framework/data/value_converters.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

struct Potion {
    std::string ID;
    int strength = 0;
    bool rare = false;
    std::vector<int> prices;
    std::vector<std::string> tags;

    void Init(const SheetRow& row) { FillFromRow(PointerTo(*this), row); }

    DESCRIBE(Potion, void, ID, strength, rare, prices, tags)
};

class Potions : public BaseSheet<Potion> {
    DESCRIBE(Potions, BaseSheet<Potion>)
};

TEST(Sheet, IsFilledByClassNameAndNamesTheColumnAtFault) {
    types::Register<Potions>("tests");
    const auto sheet = types::Create<Sheet>("Potions");
    // The number 7 becomes the text "7". Empty and unreadable prices are dropped, leaving 1 and 3,
    // while tags lose only their empty parts and keep the space in " b".
    SheetRow row{
        {"ID", 7}, {"strength", "3"}, {"rare", "TRUE"}, {"prices", "1,,x, 3"}, {"tags", ",a,, b,"}};
    sheet->AddRow(row);

    row["strength"] = "3.5";
    EXPECT_THAT([&] { sheet->AddRow(row); }, ThrowsMessage<ParseError>(HasSubstr("strength")));
    row.Remove("ID");
    EXPECT_THAT([&] { sheet->AddRow(row); }, ThrowsMessage<MissingKeyError>(HasSubstr("ID")));

    // Three rows were offered but one entry is expected: a row that throws must leave nothing
    // behind.
    EXPECT_THAT(dynamic_cast<Potions&>(*sheet).dataList,
                ElementsAre(FieldsAre("7", 3, true, ElementsAre(1, 3), ElementsAre("a", " b"))));
}

TEST(StringExtends, ReadsPairsInTheirOrder) {
    // Values after the second in a group are ignored and empty groups are skipped. The 9 stays
    // ahead of the 7, so the order is that of the text, not of the keys.
    EXPECT_THAT(StringExtends::ToStr_IntDictionary("9,2,5;;7,1;"),
                ElementsAre(Pair("9", 2), Pair("7", 1)));
    EXPECT_THAT(StringExtends::ToStr_StrDictionary(" a,b "), ElementsAre(Pair(" a", "b ")));
    EXPECT_THAT(StringExtends::ToStr_IntDictionary(";;"), IsEmpty());
    // A missing value, a value that is no number, a repeated key, and a number too large for a
    // 32-bit int.
    for (const char* broken : {"7", "7,x", "7,2;7,3", "7,99999999999"}) {
        EXPECT_THROW(StringExtends::ToStr_IntDictionary(broken), Error) << broken;
    }
}

TEST(StringExtends, FindsEnclosedTexts) {
    EXPECT_THAT(StringExtends::SplitExtend("a[b]c[d][e", "[", "]"), ElementsAre("b", "d"));
    // A closing mark is used up and does not open the next part, so b lies outside; the last four
    // asterisks enclose an empty text.
    EXPECT_THAT(StringExtends::SplitExtend("**a**b****", "**", "**"), ElementsAre("a", ""));
    EXPECT_THAT(StringExtends::SplitExtend("abc", "", ""), IsEmpty());
}

}  // namespace
}  // namespace tamberlode
