/*
 * Runs an httplib server on a thread of its own, so that a test's requests cross a real socket. A
 * GET or POST passes through State::Handle, which records it and looks up the reply that Answer
 * stored. A reply may stop part-way, and its sending thread then waits for the flag that Release
 * sets. The test and the server's threads share the replies, the records and that flag under one
 * mutex. The destructor calls Release first, since a thread still waiting would keep the server
 * from ending.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/platform/native/curl_backend.h"
#include "tests/support/frames.h"

namespace tamberlode {
namespace {

using namespace std::chrono_literals;

constexpr char kHost[] = "127.0.0.1";

void UseRealNetwork() {
    // A proxy of the machine would stand between the test and its server.
    setenv("no_proxy", kHost, true);
    http::SetBackend(MakeCurlBackend());
}

// The folder goes when this returns, so both files must be read by then; the SSLServer loads them
// in its constructor.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const TempFolder folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    // The address fills {0} twice, as the subject and as an IP entry in subjectAltName, which is
    // where clients look when they check an address.
    const std::string command = Format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={0} "
        "-addext subjectAltName=IP:{0} -keyout '{1}' -out '{2}' 2>/dev/null",
        kHost, key, certificate);
    if (std::system(command.c_str()) != 0) throw Error("Cannot make a certificate");
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

LoopbackServer::Received Describe(const httplib::Request& request) {
    LoopbackServer::Received received{request.method, request.path};
    // The record is a plain map: of several headers with one name, insert keeps the first it
    // meets. Form fields follow the same rule, but for parts of a multipart form the last one
    // wins.
    received.headers.insert(request.headers.begin(), request.headers.end());
    received.body = request.body;
    received.form.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) {
        received.parts[name] = {part.filename, part.content_type, part.content};
    }
    return received;
}

}  // namespace

// The handler holds a raw pointer to this, so a State must outlive the server's thread. The
// destructor of LoopbackServer joins that thread before the State goes.
struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock);
        received.push_back(Describe(request));
        // A copy, so that a later Answer for the same path cannot change a reply under way.
        // Testing with contains first keeps unknown paths out of the map.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{404};
        response.status = reply.status;
        // The default holdAfter is larger than a body can be, so an ordinary reply goes out here
        // in one piece.
        if (reply.holdAfter >= reply.body.size() && !reply.chunked) {
            return response.set_content(reply.body, "text/plain");
        }
        // httplib calls this after Handle has returned and given up the lock, so it owns its reply
        // and may take the lock again.
        const auto send = [this, reply](httplib::DataSink& sink) {
            const std::string_view body = reply.body;
            // With the body "hello" and holdAfter 2, "he" is sent, the thread waits, and "llo"
            // follows after Release. substr stops at the end of the body when holdAfter is larger.
            const std::string_view first = body.substr(0, reply.holdAfter);
            if (!first.empty() && !sink.write(first.data(), first.size())) return false;
            if (first.size() == body.size()) return true;
            std::unique_lock waiting(lock);
            // Waiting gives up the lock, so Handle, Answer and received go on working. The
            // predicate also lets a Release that came earlier count.
            onRelease.wait(waiting, [this] { return released; });
            return sink.write(body.data() + first.size(), body.size() - first.size());
        };
        if (!reply.chunked) {
            // The provider writes the whole body in one call, so it has no use for the offset and
            // length that httplib passes.
            return response.set_content_provider(
                reply.body.size(), "text/plain",
                [send](auto, auto, httplib::DataSink& sink) { return send(sink); });
        }
        response.set_chunked_content_provider("text/plain", [send](auto, httplib::DataSink& sink) {
            if (!send(sink)) return false;
            // Ends the chunks; without it httplib would ask for more and send the body again.
            sink.done();
            return true;
        });
    }

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::mutex lock;
    std::condition_variable onRelease;
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Received> received;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    UseRealNetwork();
    const bool plain = security == Security::Plain;
    _state->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *_state->server;
    // A connection kept open would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    const auto handle = std::bind_front(&State::Handle, _state.get());
    server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));

    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw Error("Cannot listen on the loopback address");
    _state->address = Format("{0}://{1}:{2}", plain ? "http" : "https", kHost, port);
    // listen_after_bind blocks until stop, hence the thread. The loop below waits for the server
    // to run, because a stop before that has no effect and the join would not end.
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Release();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::address() const {
    return _state->address;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard guard(_state->lock);
    _state->replies[path] = std::move(reply);
}

// The flag is not set back, so a reply asked for after this call is not held either.
void LoopbackServer::Release() {
    const std::lock_guard guard(_state->lock);
    _state->released = true;
    _state->onRelease.notify_all();
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    const std::lock_guard guard(_state->lock);
    return _state->received;
}

std::string DeadAddress() {
    UseRealNetwork();
    // A privileged port that no test's server can be given.
    return Format("http://{0}:1", kHost);
}

bool RunFramesUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        // The condition is tested before the clock, so one that comes true during the last frame
        // still counts.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        RunFrames();
    }
    return true;
}

}  // namespace tamberlode
