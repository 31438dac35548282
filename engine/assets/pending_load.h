// A load that is put off to the start of the next frame. Dropping it cancels it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/resource.h"

namespace tamberlode {

class PendingLoad {
public:
    using Work = std::function<std::shared_ptr<Object>()>;

    static std::shared_ptr<PendingLoad> Start(Work work);
    // For the frame loop.
    static void FinishAll();

    bool isDone() const { return !_work; }

    // Finishes the load now if need be. Null when it failed or did not give a T.
    template <class T = Resource>
    std::shared_ptr<T> Result() {
        Finish();
        return std::dynamic_pointer_cast<T>(_result);
    }

private:
    void Finish();

    Work _work;
    std::shared_ptr<Object> _result;
};

}  // namespace tamberlode
