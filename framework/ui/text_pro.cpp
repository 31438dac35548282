/*
 * Strips the alignment tags from rich text and shifts the tagged lines once they are laid out.
 * `shownText` gives the text without its tags, kept until the text changes. After a layout,
 * BuildMesh notes where each tag stood, FindLines turns those places into lines, and Align moves
 * the vertices of each such line sideways.
 */
#include "framework/ui/text_pro.h"

#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr std::pair<std::string_view, AlignType> kTags[] = {
    {R"(<align="right">)", AlignType::Right},
    {R"(<align="left">)", AlignType::Left},
    {R"(<align="center">)", AlignType::Center},
};

int CountCharacters(std::string_view text) {
    int count = 0;
    // NextCharacter itself moves `at` on, so the count is of characters and not of bytes.
    for (std::size_t at = 0; at < text.size(); ++count) NextCharacter(text, at);
    return count;
}

std::optional<AlignData> TakeFirstTag(std::string& content) {
    for (auto at = content.find('<'); at != content.npos; at = content.find('<', at + 1)) {
        const std::string_view rest = std::string_view(content).substr(at);
        for (const auto& [tag, type] : kTags) {
            if (rest.size() <= tag.size() || !rest.starts_with(tag)) continue;
            content.erase(at, tag.size());
            // Tags further forward are already erased, so the index fits the plain text: a tag
            // between "ab" and "cd" gives 2 and leaves "abcd".
            return AlignData{type, CountCharacters(std::string_view(content).substr(0, at))};
        }
    }
    return std::nullopt;
}

float ShiftOf(const AlignData& line, const TextLayout& mesh) {
    const TextLayout::Character& last = mesh.characters()[line.lineEndCharIndex];
    const float left = mesh.characters()[line.lineStartCharIndex].cursor.x;
    const float right = last.cursor.x + last.width;
    if (line.alignType == AlignType::Left) return mesh.box().x - left;
    if (line.alignType == AlignType::Right) return mesh.box().max().x - right;
    // Centering leaves a closing space out. In a box from 0 to 100, a line from 0 to 40 whose last
    // space starts at 36 shifts by 50 - 18 = 32; aligned right it would shift by 60, with the
    // space counted.
    return mesh.box().center().x - (left + (last.code == ' ' ? last.cursor.x : right)) / 2;
}

// The last character moves too: where a line wraps without a space, it is one that shows.
void Align(const AlignData& line, TextLayout& mesh) {
    constexpr int kStride = TextLayout::kVerticesPerCharacter;
    const float shift = ShiftOf(line, mesh);
    for (int i = line.lineStartCharIndex * kStride; i < (line.lineEndCharIndex + 1) * kStride;
         ++i) {
        mesh.vertices()[i].x += shift;
    }
}

}  // namespace

std::string TextPro::DealWithTextContent(std::string content) {
    alignDatas.clear();
    while (const auto tag = TakeFirstTag(content)) alignDatas.push_back(*tag);
    return content;
}

const std::string& TextPro::shownText() const {
    if (!richText) return text;
    if (text != _tagged) {
        _plain = _tagged = text;
        while (TakeFirstTag(_plain)) continue;
    }
    return _plain;
}

bool TextPro::BuildMesh(TextLayout& mesh, const Rect& box) {
    // The layout cannot see a change that is in the tags alone.
    if (text != _built) {
        _built = text;
        mesh = {};
    }
    // Align moves the vertices but not the cursors that ShiftOf reads, so a second run over the
    // same mesh would shift its lines twice.
    if (!Text::BuildMesh(mesh, box)) return false;
    if (!richText) return true;
    // Called to fill `alignDatas`; the stripped text is not needed here.
    DealWithTextContent(text);
    FindLines(mesh);
    for (const AlignData& line : alignDatas) Align(line, mesh);
    return true;
}

void TextPro::FindLines(const TextLayout& mesh) {
    const std::vector<TextLayout::Line>& lines = mesh.lines();
    const int lastLine = static_cast<int>(lines.size()) - 1;
    for (AlignData tag : std::exchange(alignDatas, {})) {
        if (tag.startCharIndex > mesh.visibleCharacterCount()) continue;
        // With lines starting at 0, 5 and 9, a tag at 6 walks up from row 2 to row 1, whose last
        // character is 8.
        int row = lastLine;
        while (lines[row].firstCharacter > tag.startCharIndex) --row;
        const auto onThatLine = [row](const AlignData& other) { return other.lineIndex == row; };
        if (std::any_of(alignDatas.begin(), alignDatas.end(), onThatLine)) continue;
        tag.lineIndex = row;
        tag.lineStartCharIndex = lines[row].firstCharacter;
        // The last line ends at the visible count itself, so the layout must hold an entry at that
        // index too.
        tag.lineEndCharIndex =
            row == lastLine ? mesh.visibleCharacterCount() : lines[row + 1].firstCharacter - 1;
        alignDatas.push_back(tag);
    }
}

}  // namespace tamberlode
