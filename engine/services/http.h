// Web requests. They run in the background and change only between frames:
//
//     const auto request = http::Get(url);
//     co_await WaitUntilDone(request);
//
// Letting go of a request cancels it. An address begins with "http://", "https://" or, for a GET,
// "file://"; any other fails at once. Certificates are verified, no credentials or cookies are
// added. A request fails when it outlasts the time-out of the settings, and when its server sends
// more than their size limit: it stops there, and keeps nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"

namespace tamberlode {

struct HttpMessage {
    std::string url;
    std::optional<std::string> body;  // a POST has one, a GET has none
    std::string contentType;
};

struct HttpRequest {
    bool done = false;
    float progress = 0;  // of the download, from 0 to 1
    int status = 0;      // 0 when no server answered
    std::string error;   // empty unless the network failed or the status is 400 or more
    std::string body;    // there once it is done, with an error status too

    bool isDone() const { return done; }
    bool failed() const { return !error.empty(); }

    // For back ends: each makes it done.
    void Finish(int replyStatus, std::string replyBody);
    void Fail(std::string reason);
    void FailTooLong(std::size_t limit);
};

namespace http {

using Form = OrderedMap<std::string, std::string>;

// Whether it begins with "http://" or "https://" and goes on.
bool IsWebAddress(std::string_view url);

std::shared_ptr<const HttpRequest> Get(const std::string& url);
std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Form& form);

// Blocks, so it is for worker threads; it is the only call here that they may make.
HttpRequest SendAndWait(const HttpMessage& message);

}  // namespace http
}  // namespace tamberlode
