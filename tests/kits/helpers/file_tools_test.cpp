/*
 * Exercises the file, path and asset helpers on real temporary folders, and the text loader
 * against a local server as well. Each test lays out its files, calls a helper and then reads the
 * disk and the log back, so that a failed call is also checked for what it left untouched.
 * Refusals come back as false or an empty result, while some failures of the file system are
 * thrown as FileError.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/services/application.h"
#include "kits/helpers/asset_utility.h"
#include "kits/helpers/file_utils.h"
#include "kits/helpers/path_utils.h"
#include "tests/support/log_spy.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using namespace Vaskel::Framework::Utils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(FileUtils, MovesAFileOnlyWhenItArrives) {
    const TempFolder folder;
    const std::string source = folder / "save";
    files::Replace(source, "new");
    files::Replace(folder / "taken", "old");
    const LogSpy log;

    EXPECT_FALSE(FileUtils::MoveFile(folder / "missing", source, true));
    EXPECT_FALSE(FileUtils::MoveFile(source, folder / "taken", false));
    // The same file under another spelling. Replacing it with itself could lose it, so the move is
    // refused even with overwriting allowed.
    EXPECT_FALSE(FileUtils::MoveFile(source, folder / "./save", true));
    // A file stands where a folder would be needed.
    EXPECT_THROW(FileUtils::MoveFile(source, folder / "taken/below", true), FileError);
    EXPECT_EQ(files::Read(source), "new");
    EXPECT_EQ(files::Read(folder / "taken"), "old");

    EXPECT_TRUE(FileUtils::MoveFile(source, folder / "taken", true));
    EXPECT_TRUE(FileUtils::MoveFile(folder / "taken", folder / "a/b~", false));
    // The top folder keeps neither the sources nor any leftover; the moved file lies in the
    // subfolder a.
    EXPECT_THAT(files::FilesIn(folder.path()), IsEmpty());
    // Each completed move logs the deletion of its source, and the refused ones log none.
    EXPECT_THAT(log.messages(LogType::Log),
                ElementsAre("File Delete: " + source, "File Delete: " + folder / "taken"));

    files::CreateFolder(folder / "a/b");
    // The target is now a folder, which even overwriting may not replace, and the source must
    // survive.
    EXPECT_THROW(FileUtils::MoveFile(folder / "a/b~", folder / "a/b", true), FileError);
    EXPECT_THROW(FileUtils::DeleteFile(folder / "a"), FileError);
    EXPECT_EQ(files::Read(folder / "a/b~"), "new");
}

TEST(FileUtils, CopiesATreeAndReplacesOnlyWhenAsked) {
    const TempFolder folder;
    files::Replace(folder / "from/a", "new");
    files::Replace(folder / "from/below/b", "b");
    files::Replace(folder / "to/a", "old");

    FileUtils::CopyDirectory(folder / "from", folder / "to", false);
    EXPECT_EQ(files::Read(folder / "to/a"), "old");
    // Not replacing holds for each file on its own: the missing b is still copied although a is
    // kept.
    EXPECT_EQ(files::Read(folder / "to/below/b"), "b");
    FileUtils::CopyDirectory(folder / "from/", folder / "to", true);
    EXPECT_EQ(files::Read(folder / "to/a"), "new");
    // A copy into its own source could go on finding the files it has just made.
    EXPECT_THROW(FileUtils::CopyDirectory(folder / "from", folder / "from/x", true), FileError);
}

TEST(FileUtils, WritesAndReadsTextsAndLogsWhatFails) {
    const TempFolder folder;
    const std::string path = folder / "new/a.txt";
    const LogSpy log;

    EXPECT_TRUE(FileUtils::CreateTextFile(path, "\uFEFF一\r\n\nb\rc\n"));
    // All three kinds of line break end a line, an empty line is kept, the last break adds no
    // further line and the byte order mark does not come back.
    EXPECT_THAT(FileUtils::LoadTextFileLineByPath(path), ElementsAre("一", "", "b", "c"));
    // The parent of this path is a file, so the write fails; it is reported by false and the log,
    // not by an exception.
    EXPECT_FALSE(FileUtils::CreateFile(path + "/below", ""));
    EXPECT_THAT(FileUtils::LoadTextFileLineByPath(folder / "x"), IsEmpty());
    EXPECT_THAT(log.messages(LogType::Log), ElementsAre("File written: " + path));
    EXPECT_THAT(log.problems(),
                ElementsAre(HasSubstr("Cannot write"), "path dont exists ! : " + folder / "x"));
}

TEST(FileUtils, FetchesATextOrNothing) {
    const TempFolder folder;
    files::Replace(folder / "a", "from the disk");
    LoopbackServer server;
    server.Answer("/a", {200, "from the server"});
    server.Answer("/broken", {500, "an apology"});

    const auto fetch = [](const std::string& path) {
        // Optional, so that an empty text can be told from a callback that has not come yet.
        std::optional<std::string> got;
        SceneObject::Create("Reader").transform().StartRoutine(
            FileUtils::LoadTxtFileIEnumerator(path, [&got](std::string text) { got = text; }));
        // The callback writes to a local variable by reference, so the frames must run until it
        // has been called.
        EXPECT_TRUE(RunFramesUntil([&] { return got.has_value(); }));
        return got;
    };
    EXPECT_EQ(fetch(folder / "a"), "from the disk");
    EXPECT_EQ(fetch(server.address() + "/a"), "from the server");
    // An error status gives an empty text, not the body that came with it.
    EXPECT_EQ(fetch(server.address() + "/broken"), "");
}

TEST(PathUtils, CutsAtWholeNames) {
    const std::string path = "/MyRes/Res/v1.2/a";
    // MyRes contains Res but is not that name. The first flag picks the part after the name
    // instead of before it, and the second keeps the name itself.
    EXPECT_EQ(PathUtils::CutPath(path, "Res", false, false), "/MyRes");
    EXPECT_EQ(PathUtils::CutPath(path, "Res", false, true), "/MyRes/Res");
    EXPECT_EQ(PathUtils::CutPath(path, "Res", true, false), "v1.2/a");
    EXPECT_EQ(PathUtils::CutPath(path, "Res", true, true), "Res/v1.2/a");
    // A name that does not occur leaves the path as it was.
    EXPECT_EQ(PathUtils::CutPath(path, "My", true, true), path);
    // The dot in the folder v1.2 starts no extension.
    EXPECT_EQ(PathUtils::RemoveExtension(path), path);
    EXPECT_EQ(PathUtils::RemoveExtension(path + ".b.c"), path + ".b");
    EXPECT_EQ(PathUtils::CreatePlatformPath("/a//b/"), "a/b");
}

TEST(PathUtils, ListsByEnding) {
    const TempFolder folder;
    for (const char* name : {"a.png", "b.txt", "x/y/c.png"}) files::Replace(folder / name, "");
    const std::string& root = folder.path();

    // An empty list of endings lets files of every kind through.
    const auto all = PathUtils::GetDirectoryFilePath(root, {}, true);
    EXPECT_THAT(PathUtils::RemovePathWithEnds(all, {".txt", ".ogg"}),
                ElementsAre(folder / "a.png", folder / "x/y/c.png"));
    // The first flag keeps the extension in the name, the second descends into subfolders.
    EXPECT_THAT(PathUtils::GetDirectoryFileNames(root, {".png"}, false, true),
                ElementsAre("a", "c"));
    EXPECT_THAT(PathUtils::GetDirectoryFileNames(root, {".png"}, true, false),
                ElementsAre("a.png"));
    EXPECT_THAT(PathUtils::GetDirectorys(root, false), ElementsAre(folder / "x"));
    EXPECT_THAT(PathUtils::GetDirectorys(root, true), ElementsAre(folder / "x", folder / "x/y"));
}

TEST(AssetPaths, FollowThePlatform) {
    using pellor::framework::AssetUtility;
    const TempFolder folder;
    const auto pathsOn = [&](RuntimePlatform platform) {
        // This sets the platform for the whole process and has to come before the paths are read.
        application::Place(platform, "/data", folder.path());
        return std::vector{AssetUtility::GetAssetLocalPath(),
                           AssetUtility::GetAssetStreamingAssetsPath(),
                           AssetUtility::GetAssetLocalStreamingAssetsPath()};
    };
    EXPECT_THAT(pathsOn(RuntimePlatform::Android),
                ElementsAre(folder / "Data/", "jar:file:///data!/assets/Data/",
                            "file://" + folder / "Data/"));
    EXPECT_THAT(pathsOn(RuntimePlatform::WebGL), ElementsAre("", "", ""));
    // WebGL, placed last, is still in force here.
    EXPECT_EQ(PathUtils::GetSpecialPath("a", SpecialPathType::Persistent), folder / "a");
    EXPECT_EQ(PathUtils::GetSpecialPath("a", SpecialPathType::Resources), "/data/Resources/a");
}

}  // namespace
}  // namespace tamberlode
