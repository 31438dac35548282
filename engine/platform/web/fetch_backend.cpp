/*
 * Polls the page's fetches on behalf of the requests. Begin files a request under a fresh id and
 * hands its message to the page. Each Step then copies progress and any result into the requests
 * that are still owned, and ends the fetches that are done or abandoned.
 */
#include "engine/platform/web/fetch_backend.h"

#include "engine/platform/web/imports.h"

namespace tamberlode {
namespace {

void Follow(int id, HttpRequest& request, std::size_t longestBody) {
    request.progress = FetchProgress(id);
    const int size = FetchedSize(id);
    if (size == kFetching) return;
    if (size == kFetchTooLong) return request.FailTooLong(longestBody);

    // TakeFetched writes straight into this buffer, so it must already have the fetched size.
    std::string body(size, '\0');
    const int status = TakeFetched(id, body.data());
    // A browser does not tell a page why a request failed.
    if (status == 0) return request.Fail("No answer came");
    request.Finish(status, std::move(body));
}

}  // namespace

void FetchBackend::Begin(const HttpMessage& message, const HttpLimits& limits,
                         std::weak_ptr<HttpRequest> request) {
    _underWay[++_lastId] = {std::move(request), limits.replySize};
    BeginFetch(_lastId, message.url.c_str(), message.contentType.c_str(),
               message.body ? message.body->c_str() : nullptr,
               message.body ? message.body->size() : 0, limits.timeout, limits.replySize);
}

void FetchBackend::Step() {
    for (auto next = _underWay.begin(); next != _underWay.end();) {
        // Step past the entry first, because erasing it invalidates its own iterator and no other.
        const auto entry = next++;
        // Null once its last owner has let go; the fetch is then ended without a result.
        const std::shared_ptr<HttpRequest> request = entry->second.request.lock();
        if (request) Follow(entry->first, *request, entry->second.longestBody);
        if (request && !request->done) continue;
        EndFetch(entry->first);
        _underWay.erase(entry);
    }
}

}  // namespace tamberlode
