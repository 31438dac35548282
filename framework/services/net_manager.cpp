/*
 * Queues requests, sends the front one in each Update, and starts a routine that waits for the
 * reply and turns it into a RequestInfo for the callback.
 */
#include "framework/services/net_manager.h"

namespace tamberlode {
namespace {

// Takes its parameters by value, so the routine owns them while it waits; the locals of Update are
// gone by then.
Routine AnswerWhenDone(std::shared_ptr<const HttpRequest> request, RequestCallBack callback) {
    co_await WaitUntilDone(request);
    RequestInfo info;
    info.error = request->failed();
    if (!info.error) info.requsetStr = request->body;
    callback(info);
}

}  // namespace

void NetManager::Get(const std::string& url, const RequestCallBack& callback) {
    queues.push_back({url, RequestQueue::kGet, {}, callback});
}

void NetManager::Post(const std::string& url, const http::Form& postDict,
                      const RequestCallBack& callback) {
    queues.push_back({url, RequestQueue::kPost, postDict, callback});
}

void NetManager::Update() {
    if (queues.empty()) return;
    // Moved out first, as pop_front destroys the entry.
    const RequestQueue next = std::move(queues.front());
    queues.pop_front();
    const auto request = next.type == RequestQueue::kPost ? http::PostForm(next.url, next.postDict)
                                                          : http::Get(next.url);
    StartRoutine(AnswerWhenDone(request, next.callback));
}

}  // namespace tamberlode
