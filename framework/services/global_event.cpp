/*
 * Keeps handlers in four tables, by kind of key and by whether they are used once. Permanent
 * handlers of an enumeration key are joined into one EventHandle; the other three tables are
 * HandlerLists. AddEvent picks the table, RemoveEvent covers both tables for its kind of key, and
 * DispatchEvent runs the permanent handlers before the use-once ones. A dispatch holds on to what
 * it runs, so handlers can change the tables meanwhile.
 */
#include "framework/services/global_event.h"

#include <map>
#include <memory>

#include "engine/core/log.h"

namespace tamberlode {
namespace {

void CallEachGuarded(const EventHandle& handle, const Args& args) {
    for (const EventHandle& callable : handle.Split()) GuardAsError("", [&] { callable(args); });
}

// Lists of distinct handlers by key. A dispatch shares the list that it walks, and a removed
// handler leaves a blank, so that no handler is passed over when the list changes under the walk.
template <class Key>
class HandlerLists {
public:
    void Add(const Key& key, const std::string& keyName, const EventHandle& handle) {
        std::shared_ptr<List>& list = _lists[key];
        if (!list) list = std::make_shared<List>();
        // A count of 1 means that no dispatch is walking the list. During a walk the blanks stay,
        // since erasing them would shift handlers under its index.
        if (list.use_count() == 1) std::erase(list->handlers, EventHandle());
        if (list->Find(handle)) {
            log::Warning("already existing EventType: " + keyName + " handle: EventHandle");
            return;
        }
        list->handlers.push_back(handle);
    }

    // Blanks the entry in place, which leaves the length and order of the list as a running walk
    // knows them.
    void Remove(const Key& key, const EventHandle& handle) {
        const std::shared_ptr<List> list = At(key);
        if (EventHandle* found = list ? list->Find(handle) : nullptr) *found = nullptr;
    }

    void Remove(const Key& key) { _lists.erase(key); }

    void Call(const Key& key, const Args& args) const {
        const std::shared_ptr<List> list = At(key);
        // The size is read anew each time, so a handler added during the walk still runs in it; an
        // index also outlives a reallocation.
        for (std::size_t i = 0; list && i < list->handlers.size(); ++i) {
            CallEachGuarded(list->handlers[i], args);
        }
    }

    // The counter lives in the list and moves on before the call. If the first of three handlers
    // dispatches the same key, the inner dispatch runs the second and third, and the outer one
    // finds the counter at 3 and stops.
    void CallOnce(const Key& key, const Args& args) {
        const std::shared_ptr<List> list = At(key);
        if (!list) return;
        while (list->used < list->handlers.size()) {
            CallEachGuarded(list->handlers[list->used++], args);
        }
        // An inner dispatch or a removal may have dropped this list already; a newer one under the
        // key holds handlers that have not run, and stays.
        if (At(key) == list) Remove(key);
    }

private:
    struct List {
        std::vector<EventHandle> handlers;
        std::size_t used = 0;  // shared with any dispatch that a use-once handler starts

        EventHandle* Find(const EventHandle& handle) {
            const auto found = std::find(handlers.begin(), handlers.end(), handle);
            return found == handlers.end() ? nullptr : &*found;
        }
    };

    std::shared_ptr<List> At(const Key& key) const {
        const auto found = _lists.find(key);
        return found == _lists.end() ? nullptr : found->second;
    }

    std::map<Key, std::shared_ptr<List>> _lists;
};

struct Bus {
    std::map<EnumKey, EventHandle> mEventDic;
    HandlerLists<EnumKey> mUseOnceEventDic;
    HandlerLists<std::string> m_stringEventDic;
    HandlerLists<std::string> m_stringOnceEventDic;
};

// Never destroyed, so that static objects can register and unregister at any time.
Bus& bus() {
    static auto& all = *new Bus;
    return all;
}

}  // namespace

void GlobalEvent::AddEvent(const EnumKey& type, const EventHandle& handle, bool isUseOnce) {
    if (isUseOnce) {
        bus().mUseOnceEventDic.Add(type, type.name(), handle);
    } else {
        bus().mEventDic[type] += handle;
    }
}

void GlobalEvent::AddEvent(const std::string& eventKey, const EventHandle& handle, bool isUseOnce) {
    (isUseOnce ? bus().m_stringOnceEventDic : bus().m_stringEventDic)
        .Add(eventKey, eventKey, handle);
}

void GlobalEvent::RemoveEvent(const EnumKey& type, const EventHandle& handle) {
    bus().mUseOnceEventDic.Remove(type, handle);
    bus().mEventDic[type] -= handle;
}

void GlobalEvent::RemoveEvent(const std::string& eventKey, const EventHandle& handle) {
    bus().m_stringEventDic.Remove(eventKey, handle);
    bus().m_stringOnceEventDic.Remove(eventKey, handle);
}

void GlobalEvent::RemoveEvent(const EnumKey& type) {
    bus().mUseOnceEventDic.Remove(type);
    bus().mEventDic.erase(type);
}

void GlobalEvent::RemoveEvent(const std::string& eventKey) {
    bus().m_stringOnceEventDic.Remove(eventKey);
    bus().m_stringEventDic.Remove(eventKey);
}

void GlobalEvent::RemoveAllEvent() {
    bus() = Bus();
}

void GlobalEvent::DispatchEvent(const EnumKey& type, const Args& args) {
    // Kept outside the table, whose entry a handler may remove while it runs.
    const EventHandle permanent = bus().mEventDic[type];
    GuardAsError("", [&] { permanent(args); });
    bus().mUseOnceEventDic.CallOnce(type, args);
}

void GlobalEvent::DispatchEvent(const std::string& eventKey, const Args& args) {
    bus().m_stringEventDic.Call(eventKey, args);
    bus().m_stringOnceEventDic.CallOnce(eventKey, args);
}

}  // namespace tamberlode
