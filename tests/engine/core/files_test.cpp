#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/temp_folder.h"

namespace tamberlode {
namespace {

TEST(Files, ReplaceMakesFoldersAndKeepsEveryByte) {
    const TempFolder folder;
    const std::string bytes("a\0\xFF\r\n", 5);
    files::Replace(folder / "new/file", "a longer first text");
    files::Replace(folder / "new/file", bytes);
    EXPECT_EQ(files::Read(folder / "new/file"), bytes);
    EXPECT_THAT([&] { files::Read(folder / "new"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr(folder / "new")));
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    files::Replace(folder / "save", "old");
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{10, before.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files::Replace(folder / "save", std::string(100, 'n')), FileError);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(files::Read(folder / "save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace tamberlode
