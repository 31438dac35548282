/*
 * Allocates blocks of known size and checks that the counters follow the program's own blocks and
 * leave out those made inside a shared library.
 */
#include "engine/services/memory.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tamberlode {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

TEST(Memory, CountsOwnBlocksForAsLongAsTheyLive) {
    const auto before = memory::allocated();
    const auto blocksBefore = memory::allocationCount();
    auto bytes = std::make_unique<char[]>(kMegabyte);
    auto text = std::make_unique<std::string>(2 * kMegabyte, 'x');
    // The array, the string object and the string's buffer make three; the buffer is separate
    // because the text is far too long to fit inside the object.
    EXPECT_EQ(memory::allocationCount() - blocksBefore, 3u);
    EXPECT_NEAR(memory::allocated() - before, 3 * kMegabyte, kMegabyte / 64);
    EXPECT_GT(memory::reserved(), memory::allocated());

    bytes.reset();
    text.reset();
    EXPECT_EQ(memory::allocated(), before);
}

// The standard library's own code stands in for a driver here.
TEST(Memory, LeavesOutASharedLibrarysBlocksWhoeverFreesThem) {
    const std::string text(kMegabyte, 'x');
    const auto before = memory::allocated();
    {
        // The exception copies the text in library code, so a megabyte is taken that the counter
        // must not show.
        const std::runtime_error copyMadeByTheLibrary(text);
        EXPECT_EQ(memory::allocated(), before);
        std::ostringstream stream;
        stream << text;
        EXPECT_EQ(stream.str().size(), kMegabyte);
    }
    EXPECT_EQ(memory::allocated(), before);
}

#ifdef __SANITIZE_ADDRESS__
TEST(MemoryDeathTest, TheSanitiserStillSeesMisuse) {
    // The volatile pointer keeps the compiler from reasoning about the block. A death test runs
    // its statement in a child process, so the block is still whole here when delete[] frees it.
    char* volatile bytes = new char[13];
    EXPECT_DEATH(bytes[13] = 1, "AddressSanitizer");
    EXPECT_DEATH(delete bytes, "mismatch");
    delete[] bytes;
    EXPECT_DEATH(bytes[0] = 1, "use-after-free");
}
#endif

}  // namespace
}  // namespace tamberlode
