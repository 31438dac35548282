// The short form of fuzzing: each target is fed its corpus, which holds every input that once found
// a fault, and then blind changes to it. The long form is tools/fuzz/run.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "tests/abuse/faulty_disk.h"
#include "tests/abuse/fuzz_targets.h"
#include "tests/abuse/size.h"

namespace tamberlode {
namespace {

constexpr int kMutants = 1000;
// Longer corpus files are still fed once as they are, but not changed.
constexpr std::size_t kLongestSeed = 4096;

// clang-format off
const std::vector<std::string> kAwkwardWords{
    "\"", "'", ",", "\t", "\r", "\n", "\\", "|", "[", "{", "-", "\xFF", "\xEF\xBB\xBF", "\\ud800",
    "null", "undefined", "true", "[]", "{}", "NaN", "1e999", "0.5", "2147483648",
    "9223372036854775808"};
// clang-format on

class Fuzz : public testing::TestWithParam<FuzzTarget> {
protected:
    // The limit itself is never drawn, so the result can serve as an index.
    int Below(std::size_t limit) { return _chance.Range(0, static_cast<int>(limit)); }

    const std::string& AnyOf(const std::vector<std::string>& texts) {
        return texts[Below(texts.size())];
    }

    // Makes one change at a random place. Erasing can leave the text empty, and then Below(0) has
    // to give 0, as these string calls throw for a position past the end. A length that runs over
    // the end is cut: with 10 bytes, erasing 5 at 8 removes 2.
    void Mutate(std::string& bytes) {
        const std::size_t at = Below(bytes.size());
        const std::size_t length = Below(12);
        // The last two keep the length, which a bundle's sizes need.
        switch (Below(5)) {
            case 0: bytes.erase(at, length); break;
            case 1: bytes.insert(at, bytes.substr(Below(bytes.size()), length)); break;
            // Replaces none, one or two bytes, so a word is sometimes inserted and sometimes
            // written over what was there.
            case 2: bytes.replace(at, length % 3, AnyOf(kAwkwardWords)); break;
            case 3: bytes.replace(at, 1, 1, static_cast<char>(Below(256))); break;
            // A digit for a digit leaves a number well formed but with another value.
            default: bytes.replace(at, 1, 1, static_cast<char>('0' + Below(10)));
        }
    }

private:
    RandomSource _chance{static_cast<std::uint64_t>(AnnouncedSeed())};
};

TEST_P(Fuzz, TakesItsCorpusAndChangesToIt) {
    const FuzzTarget& target = GetParam();
    // Found beside the executable, so the working folder does not matter.
    const std::string assets =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
    PrepareFuzzing(assets);
    // The save target alone writes files anew for each of its thousand changed inputs.
    SkipFlushes();

    std::vector<std::string> paths = files::FilesIn(Format("{0}/{1}", CORPUS_ROOT, target.name));
    // The packed bundles serve as further seeds beside the corpus.
    if (target.name == "bundle") {
        for (const std::string& path : files::FilesIn(assets + "/AssetBundles/Android")) {
            paths.push_back(path);
        }
    }
    std::vector<std::string> seeds;
    for (const std::string& path : paths) {
        const std::string input = files::Read(path);
        ASSERT_NO_THROW(target.feed(input)) << path;
        if (input.size() <= kLongestSeed) seeds.push_back(input);
    }
    // Picking from an empty list below would read out of bounds.
    ASSERT_FALSE(seeds.empty());

    for (int count = 0; count < kMutants; ++count) {
        std::string input = AnyOf(seeds);
        // One to three changes, made on top of each other.
        for (int changes = 1 + Below(3); changes > 0; --changes) Mutate(input);
        // The bytes are printed because a changed input exists nowhere else.
        ASSERT_NO_THROW(target.feed(input)) << testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz,
                         testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tamberlode
