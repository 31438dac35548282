// What a platform supplies to carry "http://" and "https://" requests.
#pragma once

#include <memory>

#include "engine/services/http.h"

namespace tamberlode {

// A reply longer than `replySize` bytes stops as soon as it passes that, and fails the request.
struct HttpLimits {
    float timeout = 0;  // seconds
    std::size_t replySize = 0;
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    // Returns at once. Progress and the outcome are written into the request on the main thread,
    // for as long as anybody holds it.
    virtual void Begin(const HttpMessage& message, const HttpLimits& limits,
                       std::weak_ptr<HttpRequest> request) = 0;

    // Once a frame, before any component runs.
    virtual void Step() {}

    // At quit. It waits for no server.
    virtual void Stop() {}

    // From any thread. Fails on a platform that has none.
    virtual HttpRequest SendAndWait(const HttpMessage& message, const HttpLimits& limits);
};

namespace http {

// For the services. Without a back end, every request to a server fails.
void SetBackend(std::shared_ptr<HttpBackend> backend);
void Step();
void Stop();

}  // namespace http
}  // namespace tamberlode
