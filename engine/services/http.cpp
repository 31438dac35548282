/*
 * Carries web requests from the caller to the platform's back end. AnswerAtOnce first settles
 * whatever needs no server or cannot reach one; only the rest goes to the back end, with the
 * limits of the settings. Get and PostForm return a request that is filled in later, while
 * SendAndWait returns a finished copy.
 */
#include "engine/services/http.h"

#include "engine/core/files.h"
#include "engine/services/http_backend.h"
#include "engine/services/settings.h"

namespace tamberlode {
namespace {

constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr std::string_view kFileScheme = "file://";

// Never destroyed, because a worker thread may still be waiting on it when the program ends.
std::shared_ptr<HttpBackend>& backend() {
    static auto& current = *new std::shared_ptr<HttpBackend>;
    return current;
}

// Works byte by byte, so a character of several bytes becomes several escapes: "a b&é" in UTF-8
// gives "a+b%26%C3%A9".
std::string FormEscaped(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    std::string escaped;
    for (const char character : text) {
        // A plain char may be negative and would index before the digits. As unsigned, 0xC3 is
        // 195: 195 / 16 is 12, "C", and 195 % 16 is 3, "3".
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (kPlain.find(character) != kPlain.npos) {
            escaped += character;
        } else {
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return escaped;
}

HttpLimits LimitsInForce() {
    // Read for each request, so changed settings apply from the next one on.
    return {settings().requestTimeout, settings().replySizeLimit};
}

// The outcome of a request that needs no server, or cannot reach one.
std::optional<HttpRequest> AnswerAtOnce(const HttpMessage& message) {
    HttpRequest request;
    if (message.url.starts_with(kFileScheme) && !message.body) {
        try {
            const std::string path = message.url.substr(kFileScheme.size());
            request.Finish(kOk, files::Read(path, settings().replySizeLimit));
        } catch (const FileError& error) {
            request.Fail(error.what());
        }
    } else if (!http::IsWebAddress(message.url)) {
        request.Fail(Format("\"{0}\" is no web address", message.url));
    } else if (!backend()) {
        request.Fail("There is no network");
    } else {
        // Nothing returned means that a back end exists, which lets both callers use it without
        // another check.
        return std::nullopt;
    }
    return request;
}

std::shared_ptr<const HttpRequest> Send(const HttpMessage& message) {
    auto request = std::make_shared<HttpRequest>(AnswerAtOnce(message).value_or(HttpRequest()));
    // Begin receives only a weak pointer, so the caller's pointer decides how long the request
    // lives.
    if (!request->done) backend()->Begin(message, LimitsInForce(), request);
    return request;
}

}  // namespace

void HttpRequest::Finish(int replyStatus, std::string replyBody) {
    done = true;
    progress = 1;
    status = replyStatus;
    body = std::move(replyBody);
    // A status of 404 sets the error but keeps the body, while 399 would leave the error empty.
    if (status >= kFirstErrorStatus) error = Format("HTTP status {0}", status);
}

void HttpRequest::Fail(std::string reason) {
    done = true;
    // failed() only looks for an error text, so an empty reason must be replaced or the request
    // would pass for a success.
    error = reason.empty() ? "The request failed" : std::move(reason);
}

void HttpRequest::FailTooLong(std::size_t limit) {
    Fail(Format("The reply is longer than {0} bytes", limit));
}

HttpRequest HttpBackend::SendAndWait(const HttpMessage&, const HttpLimits&) {
    HttpRequest request;
    request.Fail("This platform cannot wait for a request");
    return request;
}

namespace http {

bool IsWebAddress(std::string_view url) {
    const std::string lowered = ToLower(url);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (lowered.starts_with(scheme)) return url.size() > scheme.size();
    }
    return false;
}

std::shared_ptr<const HttpRequest> Get(const std::string& url) {
    return Send({url});
}

std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Form& form) {
    std::vector<std::string> fields;
    for (const auto& [key, value] : form) {
        fields.push_back(FormEscaped(key) + "=" + FormEscaped(value));
    }
    // Even an empty form sets the body, and having one is what makes the message a POST.
    return Send({url, Join(fields, "&"), "application/x-www-form-urlencoded"});
}

HttpRequest SendAndWait(const HttpMessage& message) {
    if (auto request = AnswerAtOnce(message)) return *std::move(request);
    return backend()->SendAndWait(message, LimitsInForce());
}

void SetBackend(std::shared_ptr<HttpBackend> replacement) {
    backend() = std::move(replacement);
}

void Step() {
    if (backend()) backend()->Step();
}

void Stop() {
    if (backend()) backend()->Stop();
}

}  // namespace http
}  // namespace tamberlode
