// The counted handle of one asset, shared by all who load its name. ResourcesManager makes and
// sweeps them. A routine waits for one with `co_await WaitUntilDone(handle)`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/resource.h"
#include "framework/resources/logger.h"

namespace tamberlode {

struct Type;

class Asset : public Logger {
public:
    using Listener = Callback<void(Asset&)>;

    Asset(std::string path, const Type& type) : assetPath(std::move(path)), assetType(type) {}
    Asset(const Asset&) = delete;
    virtual ~Asset() = default;

    int references = 0;
    // The name and the type that the first caller asked for.
    std::string assetPath;
    const Type& assetType;
    // Null until loaded, and when the load failed.
    std::shared_ptr<Resource> asset;

    // The asset, or null when it is no T.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    // Asking also moves a load on.
    virtual bool isDone() { return true; }

    void Load() { OnLoad(); }
    void Unload();
    void Retain();
    void Release();

    // True while loading. Afterwards it calls each listener once.
    bool Update();
    void AddCompletedListener(const Listener& listener) { _completed += listener; }
    void RemoveCompletedListener(const Listener& listener) { _completed -= listener; }

protected:
    virtual void OnLoad() {}
    virtual void OnUnload() {}

private:
    Listener _completed;
};

}  // namespace tamberlode
