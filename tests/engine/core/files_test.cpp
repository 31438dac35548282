/*
 * Exercises reading, replacing and appending files inside temporary folders, mostly by provoking
 * failures and checking that the error names the right path and reason. The tests look at the disk
 * afterwards too, so that a refused write is known to have left nothing behind.
 */
#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/errors.h"
#include "engine/core/temp_folder.h"
#include "tests/support/small_disk.h"

namespace tamberlode {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Files, ReplaceMakesFoldersAndKeepsEveryByte) {
    const TempFolder folder;
    // The explicit length is needed because the text holds a zero byte, at which a plain C string
    // would end. It is shorter than the first text, so a leftover tail would show.
    const std::string bytes("a\0\xFF\r\n", 5);
    files::Replace(folder / "new/file", "a longer first text");
    files::Replace(folder / "new/file", bytes);
    EXPECT_EQ(files::Read(folder / "new/file"), bytes);
}

TEST(Files, ReadTakesOnlyARegularFileOfAtMostItsLimitAndWaitsForNothing) {
    constexpr std::size_t kLimit = 100;
    const TempFolder folder;
    const std::string path = folder / "file";
    files::Replace(path, std::string(kLimit, 'x'));
    EXPECT_EQ(files::Read(path, kLimit).size(), kLimit);

    // Opening a FIFO without a writer would normally block, and /dev/zero has no end, so both must
    // be refused by their kind and not by reading them.
    const std::pair<std::function<void()>, const char*> refused[] = {
        {[&] { files::Replace(path, std::string(kLimit + 1, 'x')); }, "larger than 100 bytes"},
        {[&] { files::CreateFolder(path); }, "a folder"},
        {[&] { ::mkfifo(path.c_str(), 0600); }, "a FIFO"},
        {[&] { ::symlink("/dev/zero", path.c_str()); }, "a device"},
    };
    for (const auto& [make, reason] : refused) {
        // The name must be free first, since mkfifo and symlink fail on an existing path.
        files::Remove(path);
        make();
        EXPECT_THAT([&] { files::Read(path, kLimit); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr(reason))));
    }

    // Nor does an append wait for a FIFO that no one reads, or say less than what it is.
    files::Remove(path);
    ::mkfifo(path.c_str(), 0600);
    EXPECT_THAT([&] { files::Append(path, "x"); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr("a FIFO"))));
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElseAndNamesWhatFailed) {
    const TempFolder folder;
    files::Replace(folder / "save", "old");
    {
        const SmallDisk disk;
        // The error names the neighbour "save~", where the new bytes go before they take the place
        // of the old file.
        EXPECT_THAT([&] { files::Replace(folder / "save", std::string(100, 'n')); },
                    ThrowsMessage<FileError>(HasSubstr(folder / "save~")));
    }
    EXPECT_EQ(files::Read(folder / "save"), "old");
    // Only "save" itself may remain; the default-made iterator marks the end of the listing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    files::CreateFolder(folder / "folder/inside");
    // Here the target is what stands in the way, so the message must name it and not the
    // neighbour.
    EXPECT_THAT([&] { files::Replace(folder / "folder", "new"); },
                ThrowsMessage<FileError>(
                    AllOf(HasSubstr(folder / "folder:"), Not(HasSubstr(folder / "folder~")))));
}

TEST(Files, BelowTheKeptFolderNoWriteGoesThroughALinkedFolder) {
    const TempFolder outside;
    const TempFolder folder;
    const std::string kept = files::FullPath(folder.path());
    files::KeepWritesInside(kept);
    ASSERT_EQ(::symlink(outside.path().c_str(), (kept + "/Log").c_str()), 0);

    const std::function<void(const std::string&)> writes[] = {
        [](const std::string& path) { files::Replace(path, "x"); },
        [](const std::string& path) { files::Append(path, "x"); }};
    for (const auto& write : writes) {
        // The link is once the direct parent of the file and once a folder further up.
        for (const char* name : {"/Log/log.txt", "/Log/deeper/log.txt"}) {
            EXPECT_THAT([&] { write(kept + name); },
                        ThrowsMessage<FileError>(HasSubstr(kept + "/Log is a link")));
        }
        // Ordinary folders below the kept one stay writable, and so do places outside it. Replace
        // runs first and Append second, which gives "xx" below.
        write(kept + "/Record/a.json");
        write(outside / "beside.txt");
    }
    EXPECT_EQ(files::Read(kept + "/Record/a.json"), "xx");
    EXPECT_EQ(files::FilesIn(outside.path()), std::vector{outside / "beside.txt"});
    // The refused write to "deeper" must not have made that folder through the link either.
    EXPECT_TRUE(files::FoldersIn(outside.path()).empty());
}
}  // namespace
}  // namespace tamberlode
