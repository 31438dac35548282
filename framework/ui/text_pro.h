// A text whose lines may each have an alignment of their own. The first of the tags
// <align="left">, <align="center"> and <align="right"> on a line sets it.
//
// Tags count only in rich text, and one that ends the text is shown as it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace tamberlode {

enum class AlignType { Right, Left, Center };
DESCRIBE_ENUM(AlignType, Right, Left, Center)

// Indices count the characters of the text without its tags.
struct AlignData {
    AlignType alignType = AlignType::Right;
    int startCharIndex = 0;
    int lineEndCharIndex = 0;
    int lineStartCharIndex = 0;
    int lineIndex = 0;
};

class TextPro final : public Text {
public:
    // As of the last mesh build.
    std::vector<AlignData> alignDatas;

    // Answers the content without its tags, and notes them in `alignDatas`.
    std::string DealWithTextContent(std::string content);

protected:
    const std::string& shownText() const override;
    bool BuildMesh(TextLayout& mesh, const Rect& box) override;

private:
    void FindLines(const TextLayout& mesh);

    std::string _built;
    // So that a steady frame strips nothing.
    mutable std::string _tagged;
    mutable std::string _plain;

    DESCRIBE(TextPro, Text)
};

}  // namespace tamberlode
