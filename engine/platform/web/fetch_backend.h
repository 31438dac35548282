// HTTP through the browser's fetch.
#pragma once

#include <map>

#include "engine/services/http_backend.h"

namespace tamberlode {

class FetchBackend final : public HttpBackend {
public:
    void Begin(const HttpMessage& message, float timeout,
               std::weak_ptr<HttpRequest> request) override;
    void Step() override;

private:
    std::map<int, std::weak_ptr<HttpRequest>> _underWay;
    int _lastId = 0;
};

}  // namespace tamberlode
