// One request as libcurl carries it. It lives on the network thread.
#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/services/http_backend.h"

namespace tamberlode {

class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, const HttpMessage& message, const HttpLimits& limits);
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Null when libcurl could not take the request on.
    CURL* handle() const { return _handle; }

    float progress() const;
    void Conclude(CURLcode result, HttpRequest& request);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) noexcept;

    CURLM* _multi;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::size_t _longestBody;
    bool _tooLong = false;
    std::string _body;
};

}  // namespace tamberlode
