#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/render/texture.h"
#include "engine/services/application.h"
#include "framework/data/base_repository.h"
#include "framework/data/c_file.h"
#include "framework/data/c_misc.h"
#include "framework/data/file_tool.h"
#include "framework/data/path_tool.h"
#include "framework/data/persistent_file_manager.h"
#include "framework/data/resource_io_tool.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;
using namespace std::string_literals;

struct Purse {
    int coins = 3;
    std::string owner;

    DESCRIBE(Purse, void, coins, owner)
};

void AddText(const std::string& path, const std::string& text) {
    const auto asset = std::make_shared<TextAsset>();
    asset->payload = text;
    resources::Add(path, asset);
}

TEST(BaseRepository, TurnsEveryBadFileIntoOneErrorAndNone) {
    const BaseRepository<Purse> repository;
    const std::string path = application::persistentDataPath() + "/x.json";
    const auto expectFailure = [&](const std::string& name, const std::string& start) {
        const LogSpy log;
        EXPECT_FALSE(repository.GetPersistentData(name).has_value());
        EXPECT_THAT(log.problems(), ElementsAre(StartsWith(start)));
    };
    expectFailure("/x.json", "Exception loading " + path + " data! ");
    files::Replace(path, "");
    expectFailure("/x.json", "Cannot load " + path + " data!");
    for (const char* broken : {" ", "[]", R"({"owner":"a","coins":"many"})"}) {
        files::Replace(path, broken);
        expectFailure("/x.json", "Exception loading ");
    }

    files::Replace(path, "\xEF\xBB\xBF{\"owner\":\"Ann\",\"age\":9}");
    EXPECT_THAT(repository.GetPersistentData("/x.json"), Optional(FieldsAre(3, "Ann")));
    expectFailure(
        "/../" + FileTool::GetFileNameByPath(application::persistentDataPath()) + "/x.json",
        "Exception loading ");
}

TEST(BaseRepository, ReadsPackedRecords) {
    const LogSpy log;
    AddText("Purses", R"({"gameData":[{"coins":1},{}]})");
    EXPECT_THAT(BaseRepository<Purse>().GetGameData("Purses"),
                ElementsAre(FieldsAre(1, ""), FieldsAre(3, "")));
    EXPECT_THAT(BaseRepository<Purse>().GetGameData("Bags"), IsEmpty());
    EXPECT_THAT(log.problems(), ElementsAre("Cannot load Bags data!"));
}

TEST(PersistentFileManager, KeepsNamedTextsInsideItsFolder) {
    EXPECT_THAT(PersistentFileManager::GetFileList(), IsEmpty());
    EXPECT_EQ(PersistentFileManager::GetData("a.b"), "");
    PersistentFileManager::SaveData("a.b", "月");
    files::Replace(application::persistentDataPath() + "/PersistentFile/other.json", "");

    EXPECT_EQ(files::Read(application::persistentDataPath() + "/PersistentFile/a.b.txt"), "月");
    EXPECT_THAT(PersistentFileManager::GetFileList(), ElementsAre("a.b"));
    for (const std::string& name : {"../a"s, "..\\a"s, "a\0"s}) {
        EXPECT_THROW(PersistentFileManager::SaveData(name, ""), FileError);
    }
}

TEST(FileTool, TakesNamesApart) {
    EXPECT_EQ(FileTool::RemoveExpandName("a.b.txt"), "a.b");
    EXPECT_EQ(FileTool::RemoveExpandName("abc"), "abc");
    EXPECT_EQ(FileTool::GetExpandName("abc"), "abc");
    EXPECT_EQ(PathTool::GetDirectoryRelativePath("C:\\a", "C:\\a\\b.txt"), "/b.txt");
}

TEST(FileTool, WalksCopiesAndEmptiesTrees) {
    const TempFolder folder;
    const LogSpy log;
    for (const char* file : {"v1.0/z.txt", "v1.0/a/b.txt", "v1.0/a/plain"}) {
        files::Replace(folder / file, "new");
    }
    const std::string source = folder / "v1.0";
    const std::string copy = folder / "copy";
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(source, std::vector<std::string>()),
                ElementsAre(source + "/a/plain"));
    EXPECT_THAT(CFile::GetFiles(source, "?.t*"), Optional(SizeIs(2)));
    FileTool::RecursionFileExecute(source, "txt", [](const std::string&) { throw Error("no"); });
    EXPECT_THAT(log.problems(),
                ElementsAre("RecursionFileExecute Error :" + source + "/z.txt Exception:Error: no",
                            HasSubstr("/a/b.txt")));

    files::Replace(copy + "/z.txt", "old");
    EXPECT_THROW(FileTool::CopyDirectory(source, copy), FileError);
    EXPECT_THROW(FileTool::ChangeFileName(source + "/z.txt", copy + "/z.txt"), FileError);
    FileTool::SafeCopyDirectory(source, copy);
    EXPECT_EQ(files::Read(copy + "/z.txt") + files::Read(copy + "/a/b.txt"), "oldnew");
    CFile::CopyFolderAll(source, copy);
    EXPECT_EQ(files::Read(copy + "/z.txt"), "new");
    EXPECT_THROW(CFile::CopyFolderAll(source, source + "/a/again"), FileError);
    EXPECT_THROW(CFile::WriteStringToFile(folder / "absent/x", ""), FileError);

    ASSERT_EQ(symlink(source.c_str(), (copy + "/link").c_str()), 0);
    FileTool::DeleteDirectory(copy);
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(copy), IsEmpty());
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(source), SizeIs(3));
}

TEST(FileTool, RecognisesAndConvertsEncodings) {
    const TempFolder folder;
    const std::pair<std::string, TextEncoding> forms[] = {
        {"\xEF\xBB\xBFé!", TextEncoding::Utf8},
        {"\xFF\xFE\xE9\0!\0"s, TextEncoding::Utf16LittleEndian},
        {"\xFE\xFF\0\xE9\0!"s, TextEncoding::Utf16BigEndian},
        {"\xE9!", TextEncoding::Default},
    };
    files::Replace(folder / "text", "é!");
    for (const auto& [bytes, encoding] : forms) {
        FileTool::ConvertFileEncoding(folder / "text", "", encoding);
        EXPECT_EQ(files::Read(folder / "text"), bytes);
        EXPECT_EQ(FileTool::GetEncodingType(folder / "text"), encoding);
    }
    // The mark decides, whatever character follows it.
    files::Replace(folder / "text", "\xFE\xFF\x4E\x2D");
    EXPECT_EQ(FileTool::GetEncodingType(folder / "text"), TextEncoding::Utf16BigEndian);
    FileTool::ConvertFileEncoding(folder / "text", folder / "copy", TextEncoding::Utf8);
    EXPECT_EQ(files::Read(folder / "copy"), "\xEF\xBB\xBF中");
    EXPECT_FALSE(FileTool::IsUTF8Bytes("\xA9"));
    EXPECT_THROW(FileTool::IsUTF8Bytes("\xC3"), ParseError);
}

TEST(ResourceIOTool, ReadsAndWritesTextsAndPictures) {
    const TempFolder folder;
    const LogSpy log;
    const Bitmap picture(3, 2, colors::kRed);
    ResourceIOTool::WriteTexture2DByFile(folder / "a/b.png", *Texture::Create(picture));
    EXPECT_EQ(ResourceIOTool::ReadTextureByFile(folder / "a/b.png", 1, 1)->GetPixels(), picture);

    AddText("Texts/hello", "Hello");
    EXPECT_EQ(ResourceIOTool::ReadStringByResource("Texts/hello.txt"), "Hello");
    ResourceIOTool::DeleteFile(folder / "a/b.png");
    EXPECT_EQ(ResourceIOTool::ReadStringByFile(folder / "a/b.png"), "");
    EXPECT_THAT(log.messages(LogType::Log),
                ElementsAre("path dont exists ! : " + folder / "a/b.png"));
}

TEST(ResourceIOTool, ReportsLoadsUntilTheyAreDone) {
    const TempFolder folder;
    AddText("hello", "Hello");
    files::Replace(folder / "bundle", EncodeBundle({}));
    std::vector<std::string> reports;
    ResourceIOTool::ResourceLoadAsync("hello", [&](const LoadState& state, const auto& resource) {
        reports.push_back(ToText(state.progress) + (resource ? resource->payload : ""));
    });
    ResourceIOTool::AssetsBundleLoadAsync(folder / "bundle",
                                          [&](const LoadState& state, const auto& bundle) {
                                              if (state.isDone) reports.push_back(bundle->name());
                                          });
    RunFrames(3);
    EXPECT_THAT(reports, ElementsAre("0", "1Hello", folder / "bundle"));
}

TEST(ResourceIOTool, ALoadThatStartsTheNextStillEndsOnce) {
    std::string ended;
    ResourceIOTool::ResourceLoadAsync("first", [&](const LoadState& first, const auto&) {
        if (!first.isDone) return;
        ended += "first ";
        ResourceIOTool::ResourceLoadAsync("second", [&](const LoadState& second, const auto&) {
            if (second.isDone) ended += "second";
        });
    });
    RunFrames(6);
    EXPECT_EQ(ended, "first second");
}

TEST(ResourceIOTool, ReportsTheProgressOfADownload) {
    LoopbackServer server;
    server.Answer("/file", {.body = std::string(100'000, 'x'), .holdAfter = 50'000});
    LoadState latest;
    std::size_t size = 0;
    ResourceIOTool::WWWLoadAsync(server.address() + "/file",
                                 [&](const LoadState& state, const HttpRequest& www) {
                                     latest = state;
                                     size = www.body.size();
                                 });
    ASSERT_TRUE(RunFramesUntil([&] { return latest.progress == 0.5f; }));
    server.Release();
    ASSERT_TRUE(RunFramesUntil([&] { return latest.isDone; }));
    EXPECT_EQ(size, 100'000u);
}

TEST(CMisc, AsksTheDevice) {
    EXPECT_THAT(CMisc::GetDeviceId(), SizeIs(32));
    EXPECT_THAT(CMisc::InternalGetPersistentDataPath(),
                EndsWith("/Android/data/game.tamberlode/files"));
}

}  // namespace
}  // namespace tamberlode
