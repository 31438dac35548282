/*
 * Checks a request queue that callers fill through static calls and a manager in the scene works
 * off as frames run. Callbacks write their label, the error flag and the reply text to a shared
 * list, which shows what finished and how. One test makes requests fail at once; the other holds
 * back a reply of a loopback server while others pass it.
 */
#include "framework/services/net_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using namespace testing;

std::vector<std::string> answers;

RequestCallBack NoteAs(const std::string& label) {
    return [label](const RequestInfo& info) {
        answers.push_back(
            Format("{0} {1} {2}", label, info.error, info.requsetStr.value_or("none")));
    };
}

TEST(NetManager, RequestsWaitForAManagerWhichStartsOneAFrame) {
    const LogSpy spy;
    // With no address, each fails as it starts.
    NetManager::Get("", NoteAs("first"));
    NetManager::Get("", [](const RequestInfo&) { throw Error("broken"); });
    NetManager::Post("", {}, NoteAs("third"));
    RunFrames(5);
    EXPECT_THAT(answers, IsEmpty());

    SceneObject::Create("Net").AddComponent<NetManager>();
    // The second frame goes to the request whose callback throws. It costs its turn and a log
    // entry but does not keep the third from starting.
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("first True none"));
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("first True none", "third True none"));
    EXPECT_THAT(spy.problems(), ElementsAre("broken"));
}

TEST(NetManager, ASlowReplyHoldsNoOtherBackAndMayOutliveItsCaller) {
    LoopbackServer server;
    server.Answer("/slow", {200, "at last", 1});
    server.Answer("/form", {200, "thanks"});
    server.Answer("/gone", {404, "not here"});
    SceneObject::Create("Net").AddComponent<NetManager>();
    SceneObject& caller = SceneObject::Create("Caller");

    NetManager::Get(
        server.address() + "/slow",
        NoteAs("slow") + RequestCallBack(&caller, [](SceneObject& asker, const RequestInfo&) {
            answers.push_back(asker.name);
        }));
    // Unless the & is escaped in the body, the server would read two fields here.
    NetManager::Post(server.address() + "/form", {{"a b", "1&2"}}, NoteAs("form"));
    NetManager::Get(server.address() + "/gone", NoteAs("gone"));
    // The part of the callback bound to the caller must now be skipped, while the part joined to
    // it still notes the reply.
    Destroy(caller);

    ASSERT_TRUE(RunFramesUntil([] { return answers.size() == 2; }));
    server.Release();
    ASSERT_TRUE(RunFramesUntil([] { return answers.size() > 2; }));
    EXPECT_THAT(answers,
                UnorderedElementsAre("form False thanks", "gone True none", "slow False at last"));
    EXPECT_THAT(server.received(),
                Contains(Field(&LoopbackServer::Received::form, ElementsAre(Pair("a b", "1&2")))));
}

}  // namespace
}  // namespace tamberlode
