/*
 * Sends requests to a local server and checks what comes of good, refused, slow, oversized and
 * unsupported ones. Get returns a shared request that completes while frames run, so Await runs
 * frames until it is done; SendAndWait blocks its thread instead. To test limits and timeouts, the
 * server is told to hold a reply back after a given number of bytes.
 */
#include "engine/services/http.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/services/settings.h"
#include "tests/support/frames.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using testing::HasSubstr;

HttpRequest Await(const std::shared_ptr<const HttpRequest>& request) {
    EXPECT_TRUE(RunFramesUntil([&] { return request->isDone(); }));
    return *request;
}

TEST(Http, GetsABodyAndTellsAnErrorStatusFromADeadServer) {
    LoopbackServer server;
    // The length is given because the text holds a zero byte: three bytes, the zero and three more
    // make 7, where a plain literal would end after 3.
    const std::string bytes("地\0牢", 7);
    server.Answer("/word", {.body = bytes});
    server.Answer("/broken", {500, "sorry"});

    const HttpRequest good = Await(http::Get(server.address() + "/word"));
    EXPECT_FALSE(good.failed());
    EXPECT_EQ(good.body, bytes);

    const HttpRequest refused = Await(http::Get(server.address() + "/broken"));
    EXPECT_TRUE(refused.failed());
    EXPECT_EQ(refused.status, 500);

    const HttpRequest unheard = Await(http::Get(DeadAddress()));
    EXPECT_TRUE(unheard.failed());
    EXPECT_EQ(unheard.status, 0);
}

TEST(Http, AFormArrivesAsItWasWritten) {
    LoopbackServer server;
    // The fields hold characters that a form uses as its own syntax, a space, a line break and
    // non-ASCII text, so a missed escape would change the map that the server decodes.
    const std::map<std::string, std::string> fields{{"a b&c", "1+1=2 & 100%"}, {"名", "x\r\ny"}};
    http::Form form;
    for (const auto& [key, value] : fields) form.Add(key, value);
    Await(http::PostForm(server.address() + "/log", form));
    Await(http::PostForm(server.address() + "/empty", {}));

    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].form, fields);
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].body, "");
}

TEST(Http, FramesAndOtherRequestsGoOnWhileADownloadReportsProgress) {
    LoopbackServer server;
    server.Answer("/big", {.body = std::string(400'000, 'x'), .holdAfter = 100'000});
    const auto download = http::Get(server.address() + "/big");
    // The server stops after 100,000 of 400,000 bytes, and a quarter is exact in a float, so
    // comparing for equality works.
    ASSERT_TRUE(RunFramesUntil([&] { return download->progress == 0.25f; }));
    EXPECT_EQ(Await(http::Get(server.address() + "/other")).status, 404);
    EXPECT_FALSE(download->isDone());

    server.Release();
    EXPECT_EQ(Await(download).body.size(), 400'000u);
    EXPECT_EQ(download->progress, 1);
}

TEST(Http, AServerThatStallsIsTimedOut) {
    LoopbackServer server;
    // One byte arrives before the stall, so the timeout must also hold once a reply has begun.
    server.Answer("/slow", {.body = "never", .holdAfter = 1});
    settings().requestTimeout = 0.1f;
    EXPECT_THAT(Await(http::Get(server.address() + "/slow")).error, HasSubstr("Timeout"));
}

TEST(Http, AReplyLongerThanAMebibyteStopsThereAndFails) {
    constexpr std::size_t kLimit = 1 << 20;
    LoopbackServer server;
    const std::string whole(kLimit, 'x');
    server.Answer("/whole", {.body = whole});
    // A chunked reply does not announce its length, so the limit has to be applied to the bytes as
    // they arrive.
    server.Answer("/whole-in-chunks", {.body = whole, .chunked = true});
    server.Answer("/longer", {.body = whole + "x"});
    // Until the test ends, the server holds back the rest of the reply.
    server.Answer("/endless", {.body = whole + "xx", .holdAfter = kLimit + 1, .chunked = true});

    for (const char* path : {"/whole", "/whole-in-chunks"}) {
        EXPECT_EQ(Await(http::Get(server.address() + path)).body, whole) << path;
    }
    const std::string reason = Format("longer than {0} bytes", kLimit);
    for (const char* path : {"/longer", "/endless"}) {
        const HttpRequest refused = Await(http::Get(server.address() + path));
        EXPECT_THAT(refused.error, HasSubstr(reason)) << path;
        EXPECT_TRUE(refused.body.empty()) << path;
    }
    EXPECT_THAT(http::SendAndWait({server.address() + "/endless"}).error, HasSubstr(reason));
}

TEST(Http, AnUntrustedCertificateIsRefused) {
    LoopbackServer server(LoopbackServer::Security::SelfSigned);
    server.Answer("/word", {.body = "secret"});
    EXPECT_THAT(Await(http::Get(server.address() + "/word")).error, HasSubstr("certificate"));
    // Nothing of the request may reach the server before its certificate is accepted.
    EXPECT_TRUE(server.received().empty());
}

TEST(Http, QuittingWaitsForNoServerAndFreesAWaitingThread) {
    LoopbackServer server;
    server.Answer("/slow", {.body = "never", .holdAfter = 1});
    // With an hour's timeout, a worker that returns promptly was freed by quitting and not by the
    // timeout.
    settings().requestTimeout = 3600;
    const std::string url = server.address() + "/slow";
    auto dropped = http::Get(url);
    auto worker = std::async(std::launch::async, [&] { return http::SendAndWait({url, "body"}); });
    // Both requests must be in flight first, or the quit might not find the thread waiting.
    ASSERT_TRUE(RunFramesUntil([&] { return server.received().size() == 2; }));
    dropped.reset();
    RunFrames();

    NotifyQuitting();
    EXPECT_TRUE(worker.get().failed());
}

TEST(Http, FilesAreReadAndOtherAddressesFailAtOnce) {
    const TempFolder folder;
    files::Replace(folder / "a b.txt", "hello");
    // The slash binds tighter than the plus, so the path is joined first. The body is there with
    // no frame run.
    EXPECT_EQ(http::Get("file://" + folder / "a b.txt")->body, "hello");

    const std::string dead = DeadAddress();
    for (const char* url :
         {"", "/user/word", "example.org/word", "ftp://127.0.0.1/", "file:///?"}) {
        const auto request = http::Get(url);
        EXPECT_TRUE(request->isDone() && request->failed()) << url;
    }
    EXPECT_FALSE(http::Get(dead)->isDone());
}

}  // namespace
}  // namespace tamberlode
