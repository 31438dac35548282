/*
 * Checks text in two stages. The TextLayouts tests feed text, style and box to a TextLayout and
 * read back lines, cursors, colours and sizes without drawing. The DrawnText tests photograph a
 * TextMesh and judge the glyphs by counting strokes, blurred pixels and coloured areas. Most
 * expected widths are measured with the same layout, so few of them depend on the fonts' exact
 * metrics.
 */
#include "engine/assets/resources.h"
#include "tests/engine/render/stage.h"

namespace tamberlode {
namespace {

using colors::kBlack;
using colors::kRed;
using colors::kWhite;

class TextLayouts : public testing::Test {
protected:
    TextLayouts() { AddSystemFonts(); }

    // Lays the text out in the shared layout, replacing whatever an earlier Update left there. The
    // box is empty, but without wrapping it does not limit the width.
    float WidthOf(std::string_view text, const TextStyle& style = {.size = 20}) {
        layout.Update(text, style, {});
        return layout.size().x;
    }

    std::vector<std::string> LinesOf(const std::string& text, const TextStyle& style, Rect box) {
        layout.Update(text, style, box);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines()) {
            // Each line is first stored as the whole rest of the text, then cut when the next line
            // is known. For "one two three" the second rest is "three", so the first entry shrinks
            // from 13 to 8 bytes, "one two ". Byte offsets keep tags and multi-byte characters in
            // the result.
            const std::string rest = text.substr(layout.characters()[line.firstCharacter].byte);
            if (!lines.empty()) lines.back().resize(lines.back().size() - rest.size());
            lines.push_back(rest);
        }
        return lines;
    }

    TextLayout layout;
};

// The cases show the rules: a space at a line's end takes no room, a hyphen allows a break after
// it unless it is the sign of a number, and a word too long is cut with at least one character per
// line. Chinese may break between characters, but a comma may not begin a line. Tags have no
// width.
TEST_F(TextLayouts, WrapWhereAReaderExpects) {
    const struct {
        std::string text;
        std::string asWideAs;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"one\n\ntwo\n", "one two", {"one\n", "\n", "two\n", ""}},
        {"well-worn", "well-wo", {"well-", "worn"}},
        {"hit -4000", "hit -400", {"hit ", "-4000"}},
        {"nnnnnnn", "nnn", {"nnn", "nnn", "n"}},
        {"ab", "", {"a", "b"}},
        {"击败敌人得金币", "一二三", {"击败敌", "人得金", "币"}},
        {"击败敌，得金", "一二三", {"击败", "敌，得", "金"}},
        {"a <color=#ff0000>long</color> b", "a long", {"a <color=#ff0000>long</color> ", "b"}},
    };
    for (const auto& wrap : cases) {
        // The half unit of slack keeps rounding from pushing the last fitting character to the
        // next line.
        const Rect box{0, 0, WidthOf(wrap.asWideAs) + 0.5f, 999};
        EXPECT_EQ(LinesOf(wrap.text, {.size = 20, .wrap = true}, box), wrap.lines);
    }
}

TEST_F(TextLayouts, AlignEachLineInTheBox) {
    const float width = WidthOf("ab");
    const Rect box{-100, -50, 200, 100};
    // At size 20 a line is 24 high, so two take 48. Centred, the first begins at 48 / 2 = 24; at
    // the bottom it begins at -50 + 48 = -2. The space after "ab" does not count towards the
    // alignment.
    const std::pair<TextAnchor, Vector2> cases[] = {
        {TextAnchor::UpperLeft, {-100, 50}},
        {TextAnchor::MiddleCenter, {-width / 2, 24}},
        {TextAnchor::LowerRight, {100 - width, -2}},
    };
    for (const auto& [anchor, corner] : cases) {
        layout.Update("ab \nlonger", {.size = 20, .alignment = anchor}, box);
        EXPECT_NEAR(layout.characters()[0].cursor.x, corner.x, 0.01f);
        EXPECT_NEAR(layout.lines()[0].top, corner.y, 0.01f);
    }
    EXPECT_EQ(layout.visibleCharacterCount(), 10);
    // The ten characters, line break included, are followed by an end entry, and each has six
    // vertices. That entry's cursor stands behind the last letter, at the box's right edge.
    EXPECT_EQ(layout.vertices().size(), 11u * 6);
    EXPECT_NEAR(layout.characters().back().cursor.x, 100, 0.01f);
}

TEST_F(TextLayouts, ShrinkJustEnoughAndRatherThanCutAWord) {
    const float width = WidthOf("Skeleton");
    for (const bool wrap : {false, true}) {
        const TextStyle style{.size = 40, .wrap = wrap, .shrinkToFit = true};
        // The box is as wide as the word at size 20, so 40 must shrink to 20. With wrapping on,
        // breaking the word would also fit, but the size gives way first.
        layout.Update("Skeleton", style, {0, 0, width, 500});
        EXPECT_NEAR(layout.fontSize(), 20, 0.1f);
        EXPECT_EQ(layout.lines().size(), 1u);
        // Two lines of 1.2 times the size fill 24 at size 10.
        layout.Update("a\nb", style, {0, 0, 500, 24});
        EXPECT_NEAR(layout.fontSize(), 10, 0.1f);
        layout.Update("a", style, {0, 0, 500, 500});
        EXPECT_EQ(layout.fontSize(), 40);
    }
}

TEST_F(TextLayouts, KernPairsInBothFonts) {
    for (const char* path : {"Fonts/Title", "Fonts/Body"}) {
        const TextStyle style{.font = resources::Load<Font>(path), .size = 100};
        for (const std::string pair : {"AV", "To"}) {
            const float apart = WidthOf(pair.substr(0, 1), style) + WidthOf(pair.substr(1), style);
            EXPECT_LT(WidthOf(pair, style), apart - 2) << path << " " << pair;
        }
    }
}

TEST_F(TextLayouts, OnlyWellFormedColourTagsAreTags) {
    const std::string nested = "<color=#ff0000>a<color=#00ff0080>b</color>c</color>d";
    EXPECT_EQ(WidthOf(nested), WidthOf("abcd"));
    layout.Update(nested, {}, {});
    std::vector<std::optional<Color>> shown;
    for (const auto& character : layout.characters()) {
        // Entries without a glyph, such as the one at the end, are left out.
        if (character.glyph.font) shown.push_back(character.color);
    }
    // A closing tag returns to the colour outside it, so c is red again. The last letter has no
    // colour of its own.
    EXPECT_THAT(shown,
                testing::ElementsAre(kRed, Color::FromText("#00ff0080"), kRed, std::nullopt));

    const TextStyle plain{.size = 20, .richText = false};
    EXPECT_GT(WidthOf(nested, plain), 5 * WidthOf("abcd"));
    // A wrong number of digits, a tag cut short, a closing tag without an opening one, and an
    // unknown tag with an invalid byte are all laid out as plain text.
    for (const char* text : {"<color=#ff00>a", "<color=#ff0000", "a</color>", "<b>\xff"}) {
        EXPECT_EQ(WidthOf(text), WidthOf(text, plain)) << text;
    }
}

TEST_F(TextLayouts, AreKeptWhileNothingChanges) {
    // Update tells whether it laid the text out anew. The first call does so even for empty text,
    // although nothing differs from the defaults.
    EXPECT_TRUE(layout.Update("", {}, {}));
    EXPECT_FALSE(layout.Update("", {}, {}));
    EXPECT_TRUE(layout.Update("a", {}, {}));
    EXPECT_TRUE(layout.Update("a", {.size = 9}, {}));
    EXPECT_TRUE(layout.Update("a", {.size = 9}, {0, 0, 1, 1}));
}

TEST_F(TextLayouts, AFontKnowsItsCharactersAndRefusesADamagedFile) {
    const auto font = resources::Load<Font>("Fonts/Body");
    EXPECT_TRUE(font->Has(U'宝'));
    EXPECT_FALSE(font->Has(U'\U0001F409'));
    // Has also asks the fallback font, and here only the fallback knows the character.
    font->fallback = nullptr;
    EXPECT_FALSE(font->Has(U'宝'));

    for (const std::string& bytes :
         {std::string(), std::string(99, 'x'), font->payload.substr(0, 5000)}) {
        Font damaged;
        damaged.payload = bytes;
        // Setting the payload does not parse it; the first question to the font does, and so the
        // error appears here.
        EXPECT_THROW(damaged.Has('a'), ParseError);
    }
}

class DrawnText : public Stage {
protected:
    DrawnText() {
        AddSystemFonts();
        text.fontSize = 100;
    }

    // Along the middle row: how often white begins, and how many pixels are neither black nor
    // white.
    static std::pair<int, int> StrokesAndBlur() {
        const Bitmap picture = Photograph();
        std::pair<int, int> found;
        for (int x = 1; x < picture.width(); ++x) {
            const float level = picture.Get(x, 100).r;
            // A stroke begins where the level rises past one half from one column to the next,
            // which is why x starts at 1.
            found.first += level > 0.5f && picture.Get(x - 1, 100).r <= 0.5f;
            found.second += level > 0.02f && level < 0.98f;
        }
        return found;
    }

    TextMesh& text = Add<TextMesh>();
};

TEST_F(DrawnText, IsSharpAtEveryScaleFromTheSameGlyphs) {
    text.text = "II";
    // The first photograph puts the glyphs into their texture. The scales after it must manage
    // with those, hence no further writes.
    Photograph();
    for (const float scale : {0.2f, 0.5f, 1.0f, 1.5f, 2.5f}) {
        text.transform().localScale = Vector3::Uniform(scale);
        const auto [strokes, blur] = StrokesAndBlur();
        EXPECT_EQ(strokes, 2) << scale;
        // Two strokes have four edges, and each may blur one pixel.
        EXPECT_LE(blur, 4) << scale;
        EXPECT_EQ(render::statistics().textureWrites, 0);
    }
    text.transform().SetEuler({0, 180, 0});
    EXPECT_EQ(CountOf(Photograph(), kBlack), 200 * 200);
}

TEST_F(DrawnText, ChineseComesFromTheFallbackWithItsOwnShapes) {
    text.text = "川";
    EXPECT_EQ(StrokesAndBlur().first, 3);
    text.text = "一";
    const Rect stroke = BoundsOf(Photograph(), kWhite);
    EXPECT_GT(stroke.width, 8 * stroke.height);
    EXPECT_NEAR(stroke.center().y, 100, 8);
}

TEST_F(DrawnText, TheOutlineIsRoundAndLiesUnderEveryFill) {
    text.text = "<color=#00ff00>H</color>H";
    const Bitmap bare = Photograph();
    text.outlineColor = kRed;
    const Bitmap outlined = Photograph();
    EXPECT_GT(CountOf(bare, kGreen), 1000);
    // If the second letter's outline were drawn over the first letter's fill, green pixels would
    // be lost.
    EXPECT_NEAR(CountOf(outlined, kGreen), CountOf(bare, kGreen), 20);

    const Rect fill = BoundsOf(outlined, kGreen);
    const Rect ink = BoundsOf(outlined, kRed);
    // The outline adds 10 pixels on every side. The right side is not compared, since there the
    // red belongs to the second letter.
    EXPECT_NEAR(ink.x, fill.x - 10, 1);
    EXPECT_NEAR(ink.height, fill.height + 20, 1);
    EXPECT_NEAR(fill.center().y, 100, 2) << "capitals stand in the middle of the line";
    // Just inside the corner of the red bounds a square outline would be red; a round one leaves
    // it black.
    EXPECT_THAT(outlined.Get(Truncate(ink.x) + 1, Truncate(ink.y) + 1), LooksLike(kBlack));
}

}  // namespace
}  // namespace tamberlode
