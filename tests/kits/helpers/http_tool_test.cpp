/*
 * Uploads files to a local server and checks both sides: the request as the server parsed it and
 * the text handed to the callback. That text is the file's path, a Chinese phrase for completed or
 * failed, and the server's answer or the error. Upload turns the threaded call into a blocking
 * one, whereas UpLoadThread is also run directly on the test's own thread.
 */
#include "kits/helpers/http_tool.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

// What the callback is told.
std::string Upload(const std::string& url, const std::string& file) {
    // A promise cannot be copied, so the callback shares it. Sharing also keeps it alive while the
    // worker is still inside set_value and this function already returns.
    const auto told = std::make_shared<std::promise<std::string>>();
    std::future<std::string> outcome = told->get_future();
    const std::thread::id caller = std::this_thread::get_id();
    HTTPTool::Upload_Request_Thread(url, file, [told, caller](const std::string& text) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        told->set_value(text);
    });
    // Blocks until the callback has run, so an upload that never reports would hang the test.
    return outcome.get();
}

TEST(HTTPTool, UploadsAFileThatAServerCanParse) {
    const TempFolder folder;
    const std::string path = folder / "日志.bin";
    // The content starts like a boundary line, holds a zero byte, which the s suffix preserves,
    // and ends in a line break that must not be taken for the separator's.
    const std::string content = "\r\n--\0\xFF"s + std::string(2'000'000, 'x') + "\r\n";
    files::Replace(path, content);
    // A client that reads this file from the home folder would send its login along; the last
    // check rules that out.
    files::Replace(folder / ".netrc", "default login someone password secret");
    setenv("HOME", folder.path().c_str(), true);
    LoopbackServer server;
    server.Answer("/up", {200, "ok"});

    EXPECT_EQ(Upload(server.address() + "/up", path), path + "上传完成 ok");

    const LoopbackServer::Received request = server.received().at(0);
    const LoopbackServer::Part& part = request.parts.at("file");
    EXPECT_EQ(part.fileName, "日志.bin");
    EXPECT_EQ(part.contentType, "text/plain");
    // Compared outside the matcher so that a failure does not print two million characters.
    EXPECT_TRUE(part.content == content);
    EXPECT_THAT(request.headers.at("Content-Type"),
                testing::MatchesRegex("multipart/form-data; boundary=-{27}[0-9a-f]{15}"));
    EXPECT_FALSE(request.headers.contains("Expect"));
    EXPECT_FALSE(request.headers.contains("Authorization"));
}

TEST(HTTPTool, KeepsNamesInsideTheirHeaderLine) {
    const TempFolder folder;
    // Written unescaped, this name would close its quotes and add a header of its own.
    const std::string path = folder / "a\"\r\nContent-Type: evil\r\n\r\nb\\";
    files::Replace(path, "content");
    LoopbackServer server;

    HTTPTool::UpLoadThread{server.address() + "/up", {path}, {{"who\n", "me\r\n"}}}
        .Upload_Request();

    // Quotes and line breaks in names are percent-encoded and the backslash stays. The field's
    // value is body text and keeps its line break.
    EXPECT_THAT(server.received().at(0).parts,
                ElementsAre(Pair("file", FieldsAre("a%22%0D%0AContent-Type: evil%0D%0A%0D%0Ab%5C",
                                                   "text/plain", "content")),
                            Pair("who%0A", FieldsAre("", "", "me\r\n"))));
}

TEST(HTTPTool, ReportsEveryFailureToTheCallback) {
    const TempFolder folder;
    const std::string path = folder / "a";
    files::Replace(path, "content");
    const std::string nowhere = DeadAddress();
    LoopbackServer server;
    server.Answer("/full", {200, "full"});
    server.Answer("/broken", {500, "ok"});

    EXPECT_THAT(Upload(server.address() + "/full", folder / "b"),
                HasSubstr("b上传失败 Cannot read"));
    // The file is read before anything is sent, so the server has seen no request.
    EXPECT_TRUE(server.received().empty());
    // Status 200 is not enough: the answer here is not ok, so the upload counts as failed.
    EXPECT_EQ(Upload(server.address() + "/full", path), path + "上传失败 full");
    // The first address answers ok but with status 500, which fails as well.
    for (const std::string& url : {server.address() + "/broken", nowhere, "no address"s}) {
        EXPECT_THAT(Upload(url, path), StartsWith(path + "上传失败 "));
    }
}

}  // namespace
}  // namespace tamberlode
