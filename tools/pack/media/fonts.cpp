/*
 * Cuts three installed fonts down to the characters that the game's files use and returns them as
 * stored objects. The characters are collected first, then each font goes through hb-subset, and
 * the title font also gets a new character map for its digits. What the title or body font lacks
 * is cut from the Chinese font, which both name as their fallback. All steps share one scratch
 * file, so their order matters.
 */
#include "tools/pack/media/fonts.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/font.h"
#include "tools/pack/folder.h"
#include "tools/pack/media/big_endian.h"
#include "tools/pack/media/process.h"

namespace tamberlode::pack {
namespace {

using Characters = std::set<char32_t>;

constexpr const char* kTitleFile = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf";
constexpr const char* kBodyFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr const char* kChineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// The Chinese font comes in a regular weight only, and stands beside black ones.
constexpr float kChineseEmboldening = 0.012f;

// Printable ASCII is always in the set, whatever the folders hold. Whole files are scanned, so
// characters in comments and keys count too.
Characters CharactersIn(const std::vector<std::string>& folders) {
    Characters characters;
    for (char32_t ascii = ' '; ascii <= '~'; ++ascii) characters.insert(ascii);
    for (const std::string& folder : folders) {
        for (const char* extension : {".csv", ".yaml", ".txt", ".h", ".cpp"}) {
            for (const SourceFile& file : FilesIn(folder, extension)) {
                const std::string text = files::Read(file.path);
                for (std::size_t at = 0; at < text.size();) {
                    // A set high bit marks a character of several bytes, which NextCharacter
                    // decodes and steps over. Other bytes are ASCII and need no decoding.
                    if (text[at] & 0x80) {
                        characters.insert(NextCharacter(text, at));
                    } else {
                        ++at;
                    }
                }
            }
        }
    }
    return characters;
}

// Keeps the kerning, and the glyphs of the lining figures. The result is also left in `output`.
std::string Subset(const char* file, const Characters& characters, const std::string& output) {
    std::ostringstream codes;
    // Hexadecimal without a prefix, so "A" and "B" become "41 42 ".
    for (const char32_t character : characters) codes << std::hex << int(character) << ' ';
    RunTool({"hb-subset", file, "--unicodes=" + codes.str(), "--layout-features=kern,lnum",
             "--no-hinting", "--notdef-outline", "--output-file=" + output});
    return files::Read(output);
}

// Puts a new table at the end of a TrueType file and points the directory at it.
void ReplaceTable(std::string& font, std::string_view tag, const std::string& table) {
    // The directory has 16 bytes for each table: tag, checksum, offset and length, four bytes
    // each. Offset and length therefore start at byte 8 of an entry.
    constexpr std::size_t kTableCountAt = 4, kDirectoryAt = 12, kEntrySize = 16, kPlaceInEntry = 8;
    const std::size_t count = FromBigEndian(font.substr(kTableCountAt, 2));
    for (std::size_t entry = kDirectoryAt; entry < kDirectoryAt + count * kEntrySize;
         entry += kEntrySize) {
        if (font.compare(entry, tag.size(), tag) != 0) continue;
        // The table is appended below, so its offset is the size that the file has now. Eight
        // bytes replace eight, which keeps that size unchanged. The old table's bytes stay in the
        // file, but the directory no longer leads to them.
        const std::string place = BigEndian(font.size()) + BigEndian(table.size());
        font.replace(entry + kPlaceInEntry, place.size(), place);
    }
    font += table;
}

// Writes one subtable with a group of 12 bytes for each character: first character, last character
// and glyph, the first two being equal. The format wants the groups in ascending order, which the
// map provides. Two characters give 24 bytes of groups and a subtable length of 16 + 24 = 40.
std::string CharacterMap(const std::map<char32_t, int>& glyphs) {
    constexpr int kWindows = 3, kFullUnicode = 10, kGroupsFormat = 12;
    constexpr int kHeaderSize = 12, kSubtableHeaderSize = 16;
    std::string groups;
    for (const auto& [character, glyph] : glyphs) {
        groups += BigEndian(character) + BigEndian(character) + BigEndian(glyph);
    }
    const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kWindows, 2) +
                               BigEndian(kFullUnicode, 2) + BigEndian(kHeaderSize);
    return header + BigEndian(kGroupsFormat, 2) + BigEndian(0, 2) +
           BigEndian(kSubtableHeaderSize + groups.size()) + BigEndian(0) +
           BigEndian(glyphs.size()) + groups;
}

// The engine applies no OpenType features, so the digits are pointed at the lining figures for
// good.
std::string WithLiningFigures(const std::string& path, const Characters& characters) {
    std::string file = files::Read(path);
    Font font;
    font.payload = file;
    std::map<char32_t, int> glyphs;
    for (const char32_t character : characters) {
        if (font.Has(character)) glyphs[character] = font.Find(character).index;
    }
    // The shaper reports for each glyph the position in the input where it came from. As the input
    // is "0123456789", position 3 is the digit 3, and its entry from the loop above is
    // overwritten.
    const Json figures = Json::Parse(RunTool({"hb-shape", "--features=lnum", "--no-glyph-names",
                                              "--output-format=json", path, "0123456789"}));
    for (const Json& figure : figures.list()) {
        glyphs['0' + figure["cl"].integer()] = figure["g"].integer();
    }
    ReplaceTable(file, "cmap", CharacterMap(glyphs));
    return file;
}

}  // namespace

std::vector<StoredObject> CutFonts(const std::vector<std::string>& folders,
                                   const std::string& scratchFile) {
    Characters characters = CharactersIn(folders);
    Font title;
    Font body;
    // The result is not needed here, because WithLiningFigures reads the scratch file itself and
    // also passes it to hb-shape. Both must happen before the next Subset overwrites that file.
    Subset(kTitleFile, characters, scratchFile);
    title.payload = WithLiningFigures(scratchFile, characters);
    body.payload = Subset(kBodyFile, characters, scratchFile);

    // A character stays if just one of the two fonts lacks it, since that font then needs the
    // fallback. The space always stays, so the Chinese subset is never asked for with an empty
    // list.
    std::erase_if(characters, [&](char32_t c) { return c != ' ' && title.Has(c) && body.Has(c); });
    const auto chinese = std::make_shared<Font>();
    chinese->payload = Subset(kChineseFile, characters, scratchFile);
    chinese->emboldening = kChineseEmboldening;
    title.fallback = body.fallback = chinese;

    // The only resource that the title and body fonts link to here is the fallback, so one fixed
    // path serves for both.
    const auto fallbackPath = [](const Resource&) { return "Fonts/Chinese"; };
    return {StoredObject::From("Fonts/Title", title, fallbackPath),
            StoredObject::From("Fonts/Body", body, fallbackPath),
            StoredObject::From(fallbackPath(*chinese), *chinese)};
}

}  // namespace tamberlode::pack
