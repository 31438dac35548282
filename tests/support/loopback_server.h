// A real web server on the loopback address, and the native HTTP back end to reach it with.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tamberlode {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // The server stops after this many bytes of the body, until Release.
        std::size_t holdAfter = std::string::npos;
        // In chunks, with no length told beforehand.
        bool chunked = false;
    };

    struct Part {
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    struct Received {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;                         // empty for a multipart form
        std::map<std::string, std::string> form;  // of a URL-encoded form
        std::map<std::string, Part> parts;        // of a multipart form
    };

    enum class Security { Plain, SelfSigned };

    // Also makes libcurl the HTTP back end. services::Start replaces that, so start first.
    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string address() const;

    // For GET and POST alike. Any other path gets the status 404.
    void Answer(const std::string& path, Reply reply);
    void Release();

    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// An address on this machine at which nothing listens. Also makes libcurl the HTTP back end.
std::string DeadAddress();

// Runs frames while the network works. False if the condition has not come true in 20 real seconds.
[[nodiscard]] bool RunFramesUntil(const std::function<bool()>& condition);

}  // namespace tamberlode
