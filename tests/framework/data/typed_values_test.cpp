/*
 * Checks the conversions between text and typed values, then the helpers for rotation, animation
 * and object trees. ParseTool reads delimited lists, vectors and colours, while SingleField keeps
 * one value as a type tag plus text and must give the same value back whatever the global locale
 * is. The ExpandMethod tests build small scenes and advance simulated time, comparing results
 * within a tolerance where rounding matters.
 */
#include <gmock/gmock.h>

#include <locale>

#include "engine/motion/animator.h"
#include "framework/data/editor_tool.h"
#include "framework/data/expand_method.h"
#include "framework/data/parse_tool.h"
#include "framework/data/path_tool.h"
#include "framework/data/single_field.h"
#include "tests/support/frames.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(ParseTool, ReadsListsVectorsAndColours) {
    // A trailing separator yields a last empty element, but an empty text or "None" yields no
    // elements at all, as the next two lines show.
    EXPECT_THAT(ParseTool::String2StringArray("a|b|"), ElementsAre("a", "b", ""));
    EXPECT_THAT(ParseTool::String2FloatArray("None"), IsEmpty());
    EXPECT_THAT(ParseTool::String2IntArray(""), IsEmpty());
    EXPECT_THAT(ParseTool::String2BoolArray(" TRUE|false"), ElementsAre(true, false));
    // The third part of the second vector is ignored even though it is not a number.
    EXPECT_THAT(ParseTool::String2Vector2Array("1,2|3.5, 4,x"),
                ElementsAre(Vector2{1, 2}, Vector2{3.5f, 4}));
    // Three parts are enough for a colour, the alpha then being that of kRed; two parts are
    // refused below.
    EXPECT_EQ(ParseTool::String2Color("1,0,0"), colors::kRed);

    EXPECT_THROW(ParseTool::String2IntArray("null"), ParseError);
    EXPECT_THAT([] { ParseTool::String2Color("1,0"); },
                ThrowsMessage<ParseError>(
                    StartsWith("ParseColor: Don't convert value to Color value:1,0\n")));
    EXPECT_THAT([] { ParseTool::String2Vector3("1,2,z"); },
                ThrowsMessage<ParseError>(StartsWith("ParseVector3: ")));
    // The array reader reports its own failure, so the message must not name the single-vector
    // parser.
    EXPECT_THAT([] { ParseTool::String2Vector3Array("1,2"); },
                ThrowsMessage<ParseError>(Not(HasSubstr("ParseVector3"))));
}

TEST(SingleField, KeepsEachTypeAsText) {
    using enum FieldType;
    // Passing no content makes each type fall back on its own default text. The last argument
    // matters for the Enum case, where it names the enumeration to take the default from.
    const auto zero = [](FieldType type) { return SingleField(type, std::nullopt, "FieldType"); };
    // Each row holds the field, its expected type, the stored text and the shown text. The two
    // texts differ where storing keeps the input as typed, as with " +07" shown as 7, or where
    // vectors and colours get a display form. Vector3 is qualified because the using enum above
    // makes the bare name an enumerator.
    const std::tuple<SingleField, FieldType, const char*, const char*> cases[] = {
        {SingleField("0"), String, "0", "0"},
        {SingleField(true), Bool, "True", "True"},
        {SingleField(0.1f), Float, "0.1", "0.1"},
        {SingleField(Int, " +07", ""), Int, " +07", "7"},
        {SingleField(tamberlode::Vector3{1.5f, 2, 3}), Vector3, "1.5,2,3", "(1.5, 2, 3)"},
        {SingleField(std::vector<std::string>{"a", "b"}), StringArray, "a|b", "a|b"},
        {SingleField(ResLoadLocation::Catch), Enum, "Catch", "Catch"},
        {zero(Bool), Bool, "False", "False"},
        {zero(Vector2), Vector2, "0,0", "(0, 0)"},
        {zero(Color), Color, "1,1,1,1", "RGBA(1, 1, 1, 1)"},
        {zero(Enum), Enum, "String", "String"},
    };
    for (const auto& [field, type, content, shown] : cases) {
        EXPECT_EQ(field.m_type, type);
        EXPECT_EQ(field.m_content, content);
        EXPECT_EQ(field.GetShowString(), shown);
    }
}

// A reader's locale that writes a decimal comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SingleField, KeepsTheDecimalPointInAnyLocale) {
    // The global locale is shared by the whole process, so the old one is kept and put back at the
    // end. With a decimal comma in force, 1.5,2,3 would be written as 1,5,2,3 and read as four
    // parts. The locale owns the new facet and deletes it.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const SingleField vector(tamberlode::Vector3{1.5f, 2, 3});
    EXPECT_EQ(vector.m_content, "1.5,2,3");
    EXPECT_EQ(vector.GetVector3(), (tamberlode::Vector3{1.5f, 2, 3}));
    EXPECT_EQ(SingleField(0.25f).m_content, "0.25");
    EXPECT_EQ(SingleField(FieldType::Float, "0.25", "").GetFloat(), 0.25f);
    std::locale::global(before);
}

TEST(SingleField, FindsEnumerationsByName) {
    const SingleField field(ResLoadLocation::Develop);
    EXPECT_EQ(field.GetEnum().As<ResLoadLocation>(), ResLoadLocation::Develop);
    EXPECT_EQ(field.GetEnum<ResLoadLocation>(), ResLoadLocation::Develop);

    // Each row holds the content, the enumeration's name and the start of the expected message.
    // The last one shows that names are matched by case: FieldType has Bool, not bool.
    const std::tuple<std::optional<std::string>, const char*, const char*> broken[] = {
        {std::nullopt, "", "EnumType is Null! "},
        {"", "FieldType", "GetEnum Fail Content is null !"},
        {"x", "Vector2", "GetEnum Fail GetEnumType() is null !\u3000->Vector2<-"},
        {"bool", "FieldType", "Enum Parse Fail! EnumType is ->FieldType<-  GetEnumType() is"},
    };
    for (const auto& row : broken) {
        EXPECT_THAT(
            [&] { SingleField(FieldType::Enum, std::get<0>(row), std::get<1>(row)).GetEnum(); },
            ThrowsMessage<Error>(StartsWith(std::get<2>(row))));
    }

    EXPECT_EQ(EditorTool::GetAllEnumType().at(EditorTool::GetAllEnumTypeIndex("FieldType")),
              "FieldType");
    EXPECT_NE(EditorTool::GetType("Ease"), nullptr);
    // Ease can be found as a type and yet is absent from the list of enumerations, so -1 must be
    // handled before the result is used as an index.
    EXPECT_EQ(EditorTool::GetAllEnumTypeIndex("Ease"), -1);
}

TEST(ExpandMethod, TurnsInTheGroundPlane) {
    EXPECT_THAT(ExpandMethod::Vector3RotateInXZ({1, 5, 0}, 90), IsNear({0, 5, 1}));
    EXPECT_THAT(ExpandMethod::Vector3RotateInXZ2({1, 5, 0}, 90), IsNear({0, 5, -1}));
    // The offset from the pivot is (2, 0) in x and z; the turn makes it (0, -2), and adding the
    // pivot's (1, 1) gives (1, -1). The height stays the point's own 5, not the pivot's 9.
    EXPECT_THAT(ExpandMethod::PostionRotateInXZ({3, 5, 1}, {1, 9, 1}, 90), IsNear({1, 5, -1}));
    // The angle is directed and runs through the full circle, so swapping the arguments turns 270
    // into 90.
    EXPECT_FLOAT_EQ(ExpandMethod::GetRotationAngle(kRight, kForward), 270);
    EXPECT_FLOAT_EQ(ExpandMethod::GetRotationAngle(kForward, kRight), 90);
    // A unit vector's dot product with itself can round to slightly above 1, where an arc cosine
    // gives NaN; many directions are tried to meet such a case.
    for (float x = 1; x < 50; ++x) {
        const Vector3 unit = Vector3{x, 0, 7}.normalized();
        EXPECT_EQ(ExpandMethod::GetRotationAngle(unit, unit), 0);
        EXPECT_NEAR(ExpandMethod::GetRotationAngle(unit, -unit), 180, 0.1);
    }
}

TEST(ExpandMethod, CrossFadesOnceAndWithoutAJump) {
    auto& animator = SceneObject::Create("Panel").AddComponent<Animator>();
    animator.show = {{.scale = MotionRange{0, 1}, .time = 1, .ease = Ease::Linear}};
    animator.hide = {{.scale = MotionRange{1, 0}, .time = 1, .ease = Ease::Linear}};
    animator.SetTrigger("show");
    RunSeconds(0.5);
    ExpandMethod::CustomCrossFade(animator, "show", 0, 0.25f);
    // Fading to the state that is already playing starts nothing, so the progress reads as
    // complete.
    EXPECT_EQ(ExpandMethod::GetCrossFadeProgress(animator, 0), 1);

    ExpandMethod::CustomCrossFade(animator, "hide", 0, 0.25f);
    // The hide motion would begin at scale 1, but the fade must set out from the 0.5 that show had
    // reached.
    EXPECT_NEAR(animator.transform().localScale.x, 0.5, 0.02);
    RunSeconds(0.2);
    // A repeated request must not restart the fade: the progress is kept, and the fade is over 0.1
    // seconds later, which a fresh one of 0.25 seconds could not be.
    ExpandMethod::CustomCrossFade(animator, "hide", 0, 0.25f);
    EXPECT_NEAR(ExpandMethod::GetCrossFadeProgress(animator, 0), 0.7, 0.01);
    RunSeconds(0.1);
    EXPECT_EQ(ExpandMethod::GetCrossFadeProgress(animator, 0), 1);
    EXPECT_EQ(animator.currentState(), "hide");
}

// Gathers the calls in one string, so a single comparison checks both which were made and in what
// order.
struct Sparks final : Component, IParticleSystem {
    void Play() override { orders += "play "; }
    void Stop() override { orders += "stop "; }
    void Pause() override { orders += "pause "; }

    std::string orders;
};

TEST(ExpandMethod, ReachesEverythingBelowAnObject) {
    SceneObject& root = SceneObject::Create("Root");
    auto& sparks =
        SceneObject::Create("Tip", &SceneObject::Create("Arm", &root)).AddComponent<Sparks>();
    ExpandMethod::RecursionPlay(root);
    ExpandMethod::RecursionPause(root);
    ExpandMethod::RecursionStop(root);
    EXPECT_EQ(sparks.orders, "play pause stop ");

    // The first call gives all three objects a local scale of 2 and the second changes the root
    // alone to 3, so the tip ends at 3 * 2 * 2 = 12.
    ExpandMethod::SetScale(root.transform(), {2, 2, 2}, true);
    ExpandMethod::SetScale(root.transform(), {3, 3, 3}, false);
    EXPECT_THAT(sparks.transform().scale(), IsNear({12, 12, 12}));
}

}  // namespace
}  // namespace tamberlode
