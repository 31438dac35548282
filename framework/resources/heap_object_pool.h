// One stack of idle objects for each type, for the whole run. Last in, first out.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace tamberlode {

// Optional hooks. A type that does not derive from this is pooled all the same and is simply told
// nothing.
class IHeapObjectInterface {
public:
    virtual ~IHeapObjectInterface() = default;

    virtual void OnInit() = 0;  // once, when the pool creates the object
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

template <class T = void>
class HeapObjectPool {
public:
    static std::shared_ptr<T> GetObject() {
        std::shared_ptr<T> object;
        if (s_pool.empty()) {
            object = std::make_shared<T>();
            Tell(*object, &IHeapObjectInterface::OnInit);
        } else {
            // Moved out before the slot is dropped, so the pool keeps no share in an object it has
            // handed out.
            object = std::move(s_pool.back());
            s_pool.pop_back();
        }
        // A new object gets OnInit and then OnPop, a reused one OnPop alone, so set-up for each
        // use belongs in OnPop.
        Tell(*object, &IHeapObjectInterface::OnPop);
        return object;
    }

    static void PutObject(std::shared_ptr<T> obj) {
        if (!obj) throw NoneError("A pool cannot keep none");
        // Told before it is stacked: if the hook throws, the object is not kept.
        Tell(*obj, &IHeapObjectInterface::OnPush);
        s_pool.push_back(std::move(obj));
    }

    static int GetCount() { return static_cast<int>(s_pool.size()); }

private:
    static void Tell([[maybe_unused]] T& object,
                     [[maybe_unused]] void (IHeapObjectInterface::*hook)()) {
        // Decided at compile time, because the cast would not compile for a T without the
        // interface.
        if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) {
            (static_cast<IHeapObjectInterface&>(object).*hook)();
        }
    }

    // Never deleted, so objects may still be put back while other statics are destroyed at exit.
    static inline auto& s_pool = *new std::vector<std::shared_ptr<T>>;
};

// Shortcuts for maps of values: HeapObjectPool<>::GetSODict().
template <>
class HeapObjectPool<void> {
public:
    using Dict = OrderedMap<std::string, Value>;

    static std::shared_ptr<Dict> GetSODict() { return HeapObjectPool<Dict>::GetObject(); }

    static void PutSODict(std::shared_ptr<Dict> dict) {
        // Emptied here so that no values wait in the pool; a null map goes on to PutObject, which
        // throws.
        if (dict) dict->clear();
        HeapObjectPool<Dict>::PutObject(std::move(dict));
    }
};

}  // namespace tamberlode
