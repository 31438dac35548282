// HTTP through the browser's fetch.
#pragma once

#include <map>

#include "engine/services/http_backend.h"

namespace tamberlode {

class FetchBackend final : public HttpBackend {
public:
    void Begin(const HttpMessage& message, const HttpLimits& limits,
               std::weak_ptr<HttpRequest> request) override;
    void Step() override;

private:
    struct UnderWay {
        // Weak, so that dropping a request elsewhere is enough for the next Step to end its fetch.
        std::weak_ptr<HttpRequest> request;
        std::size_t longestBody = 0;
    };

    std::map<int, UnderWay> _underWay;
    // Raised before use, so the first id is 1.
    int _lastId = 0;
};

}  // namespace tamberlode
