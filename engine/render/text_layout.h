// Sets a text in a box: lines, alignment, kerning and colour tags. It needs no graphics context and
// does not depend on the screen. Positions are in the units of the box, with y upward.
//
// A line is 1.2 font sizes high in every font, with the capitals in its middle. Lines break at
// "\n" and, when wrapping, after spaces and hyphens and between Chinese characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/font.h"

namespace tamberlode {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on
DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)

struct TextStyle {
    std::shared_ptr<Font> font;  // without one, the built-in "Fonts/Body"
    float size = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrinkToFit = false;
    bool richText = true;  // honours <color=#rrggbb> or <color=#rrggbbaa>, up to </color>

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    static constexpr int kVerticesPerCharacter = 6;

    struct Line {
        int firstCharacter = 0;
        float top = 0;
        float height = 0;
        float width = 0;
    };

    struct Character {
        Vector2 cursor;  // on the baseline
        float width = 0;
        int byte = 0;  // where it starts in the text
        char32_t code = 0;
        Glyph glyph;                 // of no font for what shows nothing
        std::optional<Color> color;  // from a tag
    };

    // Sets the text anew unless all three are as they were, and says whether it did. Call it
    // whenever the layout is needed.
    bool Update(std::string_view text, const TextStyle& style, Rect box);

    // At least one.
    const std::vector<Line>& lines() const { return _lines; }
    // One for each character of the text, those of tags too (with no width), and a last one that
    // marks the end.
    const std::vector<Character>& characters() const { return _characters; }
    int visibleCharacterCount() const { return static_cast<int>(_characters.size()) - 1; }

    // Two triangles for each character, which span its width and one font size from the baseline
    // up: lower left, upper left, upper right; upper right, lower right, lower left. A glyph is
    // drawn from its first vertex, so moving them moves it, until the text is next set.
    std::vector<Vector2>& vertices() { return _vertices; }
    const std::vector<Vector2>& vertices() const { return _vertices; }

    const Rect& box() const { return _box; }
    // After any shrinking.
    float fontSize() const { return _fontSize; }
    // Of the widest line and of all the lines together.
    Vector2 size() const { return _size; }

private:
    void Shape();
    // Says whether the text then fits the box with no word cut.
    bool BreakLines(float fontSize);
    void Fit();
    void Place();

    std::string _text;
    TextStyle _style;
    Rect _box;

    std::shared_ptr<Font> _font;
    float _fontSize = 0;
    Vector2 _size;
    std::vector<Line> _lines;
    std::vector<Character> _characters;
    std::vector<Vector2> _vertices;
};

}  // namespace tamberlode
