// What a platform supplies to carry "http://" and "https://" requests.
#pragma once

#include <memory>

#include "engine/services/http.h"

namespace tamberlode {

class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    // Returns at once. Progress and the outcome are written into the request on the main thread,
    // for as long as anybody holds it. The time-out is in seconds.
    virtual void Begin(const HttpMessage& message, float timeout,
                       std::weak_ptr<HttpRequest> request) = 0;

    // Once a frame, before any component runs.
    virtual void Step() {}

    // At quit. It waits for no server.
    virtual void Stop() {}

    // From any thread. Fails on a platform that has none.
    virtual HttpRequest SendAndWait(const HttpMessage& message, float timeout);
};

namespace http {

// For the services. Without a back end, every request to a server fails.
void SetBackend(std::shared_ptr<HttpBackend> backend);
void Step();
void Stop();

}  // namespace http
}  // namespace tamberlode
