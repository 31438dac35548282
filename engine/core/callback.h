// The one multicast callback type.
//
//     Callback<void(int)> changed = &Function;
//     changed += {this, &Hud::Show};                           // an Object and its method
//     changed += {this, [](Hud& hud, int total) { ... }};      // an Object and a lambda given it
//     changed += [total](int) { ... };                         // no owner: captures only values
//     changed -= {this, &Hud::Show};
//
// An entry with an owner ends with it. Entries made from the same function, or the same object and
// method, are equal; a lambda equals only copies of the callback that was made from it. Invoking
// runs the entries that were there when it began, in order, so the list may change meanwhile. An
// exception ends the invocation. An empty callback does nothing and answers a default value.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace tamberlode {

template <class Signature>
class Callback;

template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> &&
             std::is_invocable_r_v<Result, Function&, Arguments...>) Callback(Function function) {
        Hold(std::make_shared<Bound<void, Function>>(nullptr, std::move(function)));
    }

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (owner) Hold(std::make_shared<Bound<Owner, Function>>(owner, std::move(function)));
    }

    Callback& operator+=(const Callback& other) {
        Entries entries = Living();
        for (const auto& entry : other.Living()) entries.push_back(entry);
        Keep(std::move(entries));
        return *this;
    }

    // Takes out the last run of entries equal to those of `other`.
    Callback& operator-=(const Callback& other) {
        Entries entries = Living();
        const Entries run = other.Living();
        const auto found =
            std::find_end(entries.begin(), entries.end(), run.begin(), run.end(), &Same);
        if (found != entries.end()) entries.erase(found, found + std::ssize(run));
        Keep(std::move(entries));
        return *this;
    }

    friend Callback operator+(Callback first, const Callback& second) { return first += second; }

    bool operator==(const Callback& other) const {
        const Entries mine = Living();
        const Entries theirs = other.Living();
        return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), &Same);
    }

    // True while some entry would run.
    explicit operator bool() const {
        return _entries && std::any_of(_entries->begin(), _entries->end(),
                                       [](const auto& entry) { return !entry->owner.expired(); });
    }

    // Answers with the result of the last entry.
    Result operator()(Arguments... arguments) const {
        const auto entries = _entries;
        [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
        for (std::size_t i = 0; entries && i < entries->size(); ++i) {
            Entry& entry = *(*entries)[i];
            if (entry.owner.expired()) continue;
            if constexpr (std::is_void_v<Result>) {
                entry.Call(arguments...);
            } else {
                result = entry.Call(arguments...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return result;
    }

    // One callback for each entry, for callers that guard or ask them one by one.
    std::vector<Callback> Split() const {
        std::vector<Callback> parts;
        for (const auto& entry : Living()) parts.emplace_back().Hold(entry);
        return parts;
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual Result Call(Arguments... arguments) = 0;
        virtual bool Equals(const Entry& other) const = 0;

        Ref<Object> owner;
    };

    template <class Owner, class Function>
    struct Bound final : Entry {
        Bound(Object* boundTo, Function callable) : function(std::move(callable)) {
            this->owner = boundTo;
        }

        Result Call(Arguments... arguments) override {
            if constexpr (std::is_void_v<Owner>) {
                return static_cast<Result>(function(arguments...));
            } else {
                return static_cast<Result>(
                    std::invoke(function, static_cast<Owner&>(*this->owner), arguments...));
            }
        }

        bool Equals(const Entry& other) const override {
            if constexpr (std::is_pointer_v<Function> || std::is_member_pointer_v<Function>) {
                const auto* twin = dynamic_cast<const Bound*>(&other);
                return twin && twin->function == function && twin->owner == this->owner;
            } else {
                return &other == this;
            }
        }

        Function function;
    };

    using Entries = std::vector<std::shared_ptr<Entry>>;

    static bool Same(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        return a->Equals(*b);
    }

    Entries Living() const {
        Entries entries = _entries ? *_entries : Entries{};
        std::erase_if(entries, [](const auto& entry) { return entry->owner.expired(); });
        return entries;
    }

    void Hold(std::shared_ptr<Entry> entry) { Keep(Entries(1, std::move(entry))); }
    void Keep(Entries entries) { _entries = std::make_shared<const Entries>(std::move(entries)); }

    std::shared_ptr<const Entries> _entries;  // never changed, only replaced
};

}  // namespace tamberlode
