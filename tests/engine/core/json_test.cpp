/*
 * Covers the JSON tree as text and CBOR, the mapping between trees and described types, and the
 * creation of objects and calling of methods by name. The described types at the top give the
 * mapping its fields, and ReadPurse fills a fresh record from text, so whatever the text leaves
 * out keeps its default.
 */
#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/core/vector.h"

namespace tamberlode {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Gold's value differs from its position, which shows that the value 7 is what gets written.
enum class Metal { Tin, Gold = 7 };
DESCRIBE_ENUM(Metal, Tin, Gold)

struct Thing {
    int weight = 1;
    DESCRIBE(Thing, void, weight)
};

struct Purse : Thing {
    std::optional<std::string> owner;
    Metal metal = Metal::Tin;
    OrderedMap<int, std::vector<Thing>> pockets;
    Vector2 place;
    Color tint;
    DESCRIBE(Purse, Thing, owner, metal, pockets, place, tint)
};

Purse ReadPurse(std::string_view text, const JsonReading& style = {}) {
    Purse purse;
    FromJson(PointerTo(purse), Json::Parse(text), style);
    return purse;
}

TEST(JsonTree, KeepsOrderThroughTextAndCbor) {
    // The keys are out of alphabetical order on purpose, so a tree that sorted them would fail.
    const std::string text = R"({"z":[1,-2.5,"星\n",true,null],"a":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::FromCbor(Json::Parse(text).ToCbor()).Dump(), text);
}

TEST(JsonTree, BrokenOrBottomlessInputIsAParseError) {
    // The long run of brackets would exhaust the stack of a recursive reader that did not limit
    // its depth.
    for (const std::string& bad :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(bad), ParseError);
    }
    std::string chunks;
    // In CBOR 0x7F opens a text of chunks and 0x60 is an empty text, so every pair opens another
    // text inside the last.
    for (int i = 0; i < 200000; ++i) chunks += "\x7F\x60";
    for (const std::string& bad :
         {std::string("\x82\x01"), std::string(200000, '\x81'), std::string(200000, '\x7F'),
          std::string(200000, '\xC6'), chunks}) {
        EXPECT_THROW(Json::FromCbor(bad), ParseError);
    }
}

TEST(JsonMapping, ARecordRoundTripsWithInheritedFieldsFirst) {
    // For the text to come back unchanged, it must name every field in the order of description,
    // Thing's first. Pocket 9 precedes 1 to show that maps keep their order too.
    const std::string text =
        R"({"weight":3,"owner":null,"metal":7,"pockets":{"9":[{"weight":2}],"1":[]},)"
        R"("place":{"x":0.1,"y":2.5},"tint":{"r":0.5,"g":0.5,"b":0.5,"a":0.5}})";
    EXPECT_EQ(ToJson(PointerTo(ReadPurse(text))).Dump(), text);
}

TEST(JsonMapping, ReadsTheShortFormsAndLeavesTheRestAlone) {
    // An enum may come by name, a vector as an array and a colour as hex digits with alpha last.
    // The unknown field is ignored under the default style.
    const Purse purse = ReadPurse(R"({"metal":"Gold","place":[1,2],"tint":"#ff000000","new":1})");
    EXPECT_EQ(purse.weight, 1);
    EXPECT_EQ(purse.metal, Metal::Gold);
    EXPECT_EQ(purse.place, (Vector2{1, 2}));
    EXPECT_EQ(purse.tint, colors::kRed.WithAlpha(0));
}

TEST(JsonMapping, AValueThatDoesNotFitNamesItsField) {
    // 2147483648 is one more than an int can hold, and 1e300 is beyond a float. Errors in nested
    // values carry the path to them, as in "place: x: ".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"weight":2147483648})", "weight: "},
        {R"({"weight":1.5})", "weight: "},
        {R"({"metal":"Lead"})", "metal: "},
        {R"({"place":[1,2,3]})", "place: "},
        {R"({"place":[1e300]})", "place: x: "},
        {R"({"pockets":{"1":[3]}})", "pockets: "},
        {R"({"wieght":1})", "wieght"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { ReadPurse(text, {.refuseUnknownFields = true}); },
                    ThrowsMessage<ParseError>(HasSubstr(message)))
            << text;
    }
}

struct Till : Object {
    void Take(int coins) { total += coins; }
    int total = 0;
    DESCRIBE(Till, void, total, Take)
};

TEST(TypeRegistry, CreatesAndCallsByName) {
    types::Register<Till>("test");
    const std::unique_ptr<Till> till = types::Create<Till>("Till");
    CallMethod(*till, "Take", 5);
    EXPECT_EQ(till->total, 5);
    // An argument that cannot become an int fails like bad JSON, while unknown methods and types
    // are missing keys.
    EXPECT_THROW(CallMethod(*till, "Take", "five"), ParseError);
    EXPECT_THROW(CallMethod(*till, "Give"), MissingKeyError);
    EXPECT_THROW(types::Create<Till>("Tilll"), MissingKeyError);
    // The name is registered, but a Till is no Resource.
    EXPECT_THROW(types::Create<Resource>("Till"), CastError);
}

}  // namespace
}  // namespace tamberlode
