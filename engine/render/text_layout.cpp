/*
 * Turns a string into placed characters and their quads. Shape finds glyphs once, with advances in
 * font sizes, so that Fit can try several sizes by calling BreakLines alone. Place then reads the
 * lines, size and font size that the last BreakLines left, which must therefore be the one for the
 * chosen size.
 */
#include "engine/render/text_layout.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kTopToBaseline = 0.95f;
constexpr int kShrinkSteps = 10;
// So that a box made to a text's measured size holds it.
constexpr float kSlack = 1.0001f;

constexpr std::string_view kColorOpening = "<color=";
constexpr std::string_view kColorClosing = "</color>";
constexpr std::size_t kMaxNesting = 8;

constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。！？：；、）」』》】”’…";
constexpr std::u32string_view kNeverLast = U"(（「『《【“‘";

// The colours of the tags that are open.
class ColorTags {
public:
    // The length of the tag that the text starts with, or 0.
    std::size_t Read(std::string_view text) {
        // Tested before the nesting limit, so a full stack can still close. With nothing open, a
        // closing tag stays as text.
        if (_open > 0 && text.starts_with(kColorClosing)) {
            --_open;
            return kColorClosing.size();
        }
        if (_open == kMaxNesting || !text.starts_with(kColorOpening)) return 0;
        const std::string_view rest = text.substr(kColorOpening.size());
        const std::size_t length = rest.find('>');
        const std::optional<Color> color = Color::TryParse(rest.substr(0, length));
        // Without a '>' the colour was parsed from all the remaining text, so even a valid colour
        // is refused here.
        if (!color || length == std::string_view::npos) return 0;
        _colors[_open++] = *color;
        return kColorOpening.size() + length + 1;
    }

    std::optional<Color> color() const {
        return _open > 0 ? std::optional(_colors[_open - 1]) : std::nullopt;
    }

private:
    std::array<Color, kMaxNesting> _colors;
    std::size_t _open = 0;
};

bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    // A line may end after the hyphen in "well-known", but "-5" stays together.
    const bool afterHyphen = before == '-' && (after < '0' || after > '9');
    return before == ' ' || afterHyphen || IsChinese(before) || IsChinese(after);
}

}  // namespace

bool TextLayout::Update(std::string_view text, const TextStyle& style, Rect box) {
    // BreakLines leaves at least one line even for an empty text, so no lines means that nothing
    // was laid out yet.
    if (!_lines.empty() && text == _text && style == _style && box == _box) return false;
    _lines.clear();
    _text = text;
    _style = style;
    _box = box;
    _font = style.font ? style.font : resources::Load<Font>("Fonts/Body");
    Shape();
    Fit();
    Place();
    return true;
}

void TextLayout::Shape() {
    _characters.clear();
    _characters.reserve(_text.size() + 1);
    ColorTags tags;
    std::size_t tagEnd = 0;
    std::optional<std::size_t> previous;
    for (std::size_t at = 0; at < _text.size();) {
        // Tags are read only past the end of the last one, so none is pushed or popped twice.
        if (_style.richText && at >= tagEnd)
            tagEnd = at + tags.Read(std::string_view(_text).substr(at));
        const bool inTag = at < tagEnd;
        Character& character = _characters.emplace_back();
        character.byte = static_cast<int>(at);
        character.code = NextCharacter(_text, at);
        // Characters of a tag stay in the list without a glyph. They leave `previous` alone, so
        // kerning carries across a change of colour, while a control character below ends it.
        if (inTag || !_font) continue;
        if (character.code < ' ') {
            previous.reset();
            continue;
        }
        character.color = tags.color();
        character.glyph = _font->Find(character.code);
        if (previous && _characters[*previous].glyph.font == character.glyph.font) {
            Glyph& left = _characters[*previous].glyph;
            left.advance += left.font->Kerning(left.index, character.glyph.index);
        }
        previous = _characters.size() - 1;
    }
    _characters.emplace_back().byte = static_cast<int>(_text.size());
}

// Spaces move the cursor but widen the line only once a glyph follows, so trailing ones never
// count. With advances of 1 and a box 4 wide, "ab cd" overflows at d: the first line ends with
// width 2 and the loop goes back to c, at index 3.
bool TextLayout::BreakLines(float fontSize) {
    _fontSize = fontSize;
    _lines.assign(1, {});
    bool wordsAreWhole = true;
    float cursor = 0;
    char32_t before = 0;
    Line beforeBreak;  // where the line could last have ended, and how wide it was then
    for (int i = 0; i < visibleCharacterCount(); ++i) {
        const Character& character = _characters[i];
        Line& line = _lines.back();
        const float advance = character.glyph.advance * fontSize;
        int nextLine = character.code == '\n' ? i + 1 : 0;
        if (character.glyph.font) {
            if (line.width > 0 && MayBreakBetween(before, character.code)) {
                beforeBreak = {.firstCharacter = i, .width = line.width};
            }
            before = character.code;
            cursor += advance;
            if (character.code == ' ') continue;
            // The first glyph of a line is taken however wide it is; otherwise the loop would
            // start a new line at the same character forever.
            if (!_style.wrap || line.width <= 0 || cursor <= _box.width * kSlack) {
                line.width = cursor;
            } else if (beforeBreak.firstCharacter > line.firstCharacter) {
                line.width = beforeBreak.width;
                nextLine = beforeBreak.firstCharacter;
            } else {
                // A word is cut here for lack of a place to break, and the false result makes Fit
                // try a smaller size.
                wordsAreWhole = false;
                nextLine = i;
            }
        }
        if (nextLine == 0) continue;
        _lines.push_back({.firstCharacter = nextLine});
        cursor = 0;
        i = nextLine - 1;
    }

    const auto gaps = static_cast<float>(_lines.size() - 1);
    // The first line counts in full and later ones by the spacing: three lines at size 10 and
    // spacing 1.5 are 12 * (1 + 2 * 1.5) = 48 high.
    _size = {0, fontSize * kLineHeight * (1 + gaps * _style.lineSpacing)};
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);
    return wordsAreWhole && _size.x <= _box.width * kSlack && _size.y <= _box.height * kSlack;
}

void TextLayout::Fit() {
    if (BreakLines(_style.size) || !_style.shrinkToFit) return;
    float fitting = 0;
    float tooLarge = _style.size;
    // Halves the range each time: from size 40 it tries 20, then 30 if that fits or 10 if not,
    // ending within 40 / 1024 of the limit.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float between = (fitting + tooLarge) / 2;
        (BreakLines(between) ? fitting : tooLarge) = between;
    }
    // The last trial may have been too large, so the lines are broken again at the size that fits.
    BreakLines(fitting);
}

void TextLayout::Place() {
    // Relies on the anchors being numbered in rows of three from the top left: 5 gives 1 rightward
    // and 0.5 downward.
    const int anchor = static_cast<int>(_style.alignment);
    const float rightward = static_cast<float>(anchor % 3) / 2;
    const float downward = static_cast<float>(anchor / 3) / 2;

    _vertices.clear();
    _vertices.reserve(_characters.size() * kVerticesPerCharacter);
    float top = _box.max().y - (_box.height - _size.y) * downward;
    for (std::size_t row = 0; row < _lines.size(); ++row) {
        Line& line = _lines[row];
        line.top = top;
        line.height = _fontSize * kLineHeight;
        top -= line.height * _style.lineSpacing;

        Vector2 cursor{_box.x + (_box.width - line.width) * rightward,
                       line.top - _fontSize * kTopToBaseline};
        // A line runs up to the next one's start, so its trailing spaces and newline get cursors
        // too, and the last line includes the end character.
        const int end = row + 1 < _lines.size() ? _lines[row + 1].firstCharacter
                                                : static_cast<int>(_characters.size());
        for (int i = line.firstCharacter; i < end; ++i) {
            Character& character = _characters[i];
            character.cursor = cursor;
            character.width = character.glyph.advance * _fontSize;
            const Vector2 far = cursor + Vector2{character.width, _fontSize};
            // Characters without a glyph get their six vertices as well, so those of character i
            // start at 6 * i.
            _vertices.insert(_vertices.end(),
                             {cursor, {cursor.x, far.y}, far, far, {far.x, cursor.y}, cursor});
            cursor.x = far.x;
        }
    }
}

}  // namespace tamberlode
