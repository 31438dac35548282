// A stack of idle objects: the last one released is the next one handed out. A pool never destroys
// an object, and skips those that were destroyed while they waited.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "framework/debug/f_debug.h"

namespace tamberlode {

// How a pool makes and holds a T.
template <class T>
struct PoolTraits {
    using Handle = std::shared_ptr<T>;
    static Handle Create() { return std::make_shared<T>(); }
};

template <class T>
class ObjectPool {
public:
    using Handle = typename PoolTraits<T>::Handle;
    using Action = Callback<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    // How many the pool has created.
    int countAll() const { return _countAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    // Below zero once objects made elsewhere are released here.
    int countActive() const { return countAll() - countInactive(); }

    Handle Get() {
        Handle element;
        while (!element && !m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (!element) {
            element = PoolTraits<T>::Create();
            ++_countAll;
        }
        m_ActionOnGet(*element);
        return element;
    }

    // An object released twice is stacked twice.
    void Release(Handle element) {
        if (!element) throw NoneError("A pool cannot keep none");
        if (!m_Stack.empty() && m_Stack.back() == element) {
            FDebug::LogError(
                "Internal error. Trying to destroy object that is already released to pool.");
        }
        m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

private:
    std::vector<Handle> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int _countAll = 0;
};

// Hands out empty lists that keep their room.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return s_ListPool.Get(); }
    static void Release(std::shared_ptr<List> toRelease) {
        s_ListPool.Release(std::move(toRelease));
    }

private:
    static void Clear(List& list) { list.clear(); }

    static inline auto& s_ListPool = *new ObjectPool<List>(nullptr, &Clear);
};

}  // namespace tamberlode
