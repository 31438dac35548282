// How far a load in the background has come, and the callbacks that are told.
#pragma once

#include <memory>

#include "engine/assets/asset_bundle.h"
#include "engine/core/callback.h"
#include "engine/services/http.h"

namespace tamberlode {

struct LoadState {
    bool isDone = false;
    float progress = 0;  // from 0 to 1

    static const LoadState& CompleteState() {
        static constexpr LoadState complete{true, 1};
        return complete;
    }

    void UpdateProgress(const PendingLoad& operation) {
        *this = operation.isDone() ? CompleteState() : LoadState();
    }
    void UpdateProgress(const HttpRequest& operation) {
        *this = {operation.isDone(), operation.progress};
    }
};

// What is being loaded is null until the state is done, and then too if the load failed.
using LoadCallBack =
    Callback<void(const LoadState& loadState, const std::shared_ptr<Resource>& resObject)>;
using AssetBundleLoadCallBack =
    Callback<void(const LoadState& state, const std::shared_ptr<AssetBundle>& bundlle)>;
using WWWLoadCallBack = Callback<void(const LoadState& loadState, const HttpRequest& www)>;
using LoadProgressCallBack = Callback<void(const LoadState& loadState)>;

}  // namespace tamberlode
