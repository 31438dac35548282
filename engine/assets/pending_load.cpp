/*
 * Queues loads and runs each at most once, from FinishAll or earlier from Result.
 */
#include "engine/assets/pending_load.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tamberlode {
namespace {

std::vector<std::weak_ptr<PendingLoad>>& waiting() {
    static auto& loads = *new std::vector<std::weak_ptr<PendingLoad>>;
    return loads;
}

}  // namespace

std::shared_ptr<PendingLoad> PendingLoad::Start(Work work) {
    auto load = std::make_shared<PendingLoad>();
    load->_work = std::move(work);
    waiting().push_back(load);
    return load;
}

void PendingLoad::FinishAll() {
    if (waiting().empty()) return;
    // The list is swapped out first, so a load started by this work waits for the next call.
    for (const auto& entry : std::exchange(waiting(), {})) {
        if (const auto load = entry.lock()) load->Finish();
    }
}

void PendingLoad::Finish() {
    // Emptied before it runs, so a nested or later call does nothing.
    if (const Work work = std::exchange(_work, nullptr)) {
        Guard("a pending load", [&] { _result = work(); });
    }
}

}  // namespace tamberlode
