// HTTP through libcurl. All of libcurl runs on one thread, begun with the first request, because
// even its non-blocking calls stall while they load the certificates.
#pragma once

#include <memory>

#include "engine/services/http_backend.h"

namespace tamberlode {

std::shared_ptr<HttpBackend> MakeCurlBackend();

}  // namespace tamberlode
