/*
 * Sets up one libcurl easy handle, collects its reply and hands the outcome to an HttpRequest. The
 * constructor adds the handle to the multi handle, which then drives it; Receive gathers the body
 * piece by piece, and Conclude needs the result that libcurl reports at the end.
 */
#include "engine/platform/native/curl_transfer.h"

#include "engine/core/math.h"

namespace tamberlode {
namespace {

constexpr long kMaxRedirects = 8;

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpMessage& message, const HttpLimits& limits)
    : _multi(multi), _handle(multi ? curl_easy_init() : nullptr), _longestBody(limits.replySize) {
    if (!_handle) return;
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(_handle, option, value);
    };
    set(CURLOPT_URL, message.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, std::max<long>(1, Truncate(limits.timeout * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a transfer that is dropped or timed out waits for its name to be resolved.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);

    // The size must be set before CURLOPT_COPYPOSTFIELDS, which copies that many bytes and would
    // otherwise stop at a zero byte. The empty Expect header keeps libcurl from waiting for a 100
    // Continue before it sends the body.
    if (message.body) {
        _headers = curl_slist_append(_headers, ("Content-Type: " + message.contentType).c_str());
        _headers = curl_slist_append(_headers, "Expect:");
        set(CURLOPT_HTTPHEADER, _headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, message.body->data());
    }
    if (curl_multi_add_handle(_multi, _handle) != CURLM_OK) {
        curl_easy_cleanup(std::exchange(_handle, nullptr));
    }
}

CurlTransfer::~CurlTransfer() {
    // The easy handle leaves the multi handle before its cleanup, and the header list, which it
    // only points to, is freed last.
    if (_handle) curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

float CurlTransfer::progress() const {
    curl_off_t whole = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &whole);
    // The length is -1 while unknown, which gives 0; 250 bytes of 1000 give 0.25.
    return whole > 0 ? Clamp01(static_cast<float>(_body.size()) / static_cast<float>(whole)) : 0;
}

void CurlTransfer::Conclude(CURLcode result, HttpRequest& request) {
    // Checked first, because libcurl reports the refusal in Receive as a mere write error.
    if (_tooLong) return request.FailTooLong(_longestBody);
    if (result != CURLE_OK) return request.Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 also ends here, as a finished request with its status.
    request.Finish(static_cast<int>(status), std::move(_body));
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count,
                                  void* self) noexcept {
    // The body never outgrows the limit, so the subtraction below can't wrap: with a limit of 100
    // and 90 held, 10 more bytes pass and 11 don't.
    CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
    // Taking less than was given stops the transfer.
    if (count > transfer._longestBody - transfer._body.size()) {
        transfer._tooLong = true;
        return 0;
    }
    try {
        transfer._body.append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

}  // namespace tamberlode
