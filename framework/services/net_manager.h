// The queue of HTTP requests. Anyone may queue one at any time; a NetManager in the scene starts
// one a frame, and the callbacks come in the order in which the replies do.
//
// A reply may come scenes later, so a callback that touches an object names it as its owner. A
// request that is under way when its NetManager is destroyed is never answered.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/services/http.h"

namespace tamberlode {

struct RequestInfo {
    std::optional<std::string> url;  // never filled
    // The network failed, or the server answered with an error status.
    bool error = false;
    // The body of the reply; none after an error.
    std::optional<std::string> requsetStr;
};

using RequestCallBack = Callback<void(const RequestInfo&)>;

struct RequestQueue {
    static constexpr char kGet[] = "Get";
    static constexpr char kPost[] = "Post";

    std::string url;
    std::string type;
    http::Form postDict;
    RequestCallBack callback;
};

class NetManager : public Component {
public:
    static void Get(const std::string& url, const RequestCallBack& callback = {});
    // As a URL-encoded form.
    static void Post(const std::string& url, const http::Form& postDict,
                     const RequestCallBack& callback = {});

protected:
    void Update() override;

private:
    static inline std::deque<RequestQueue> queues;

    DESCRIBE(NetManager, Component)
};

}  // namespace tamberlode
