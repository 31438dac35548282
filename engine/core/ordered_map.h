// A map that keeps its entries in the order in which they were added. References to entries stay
// good until the entry is removed.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {

// The list holds the entries in order, and the index finds each one by key through a list
// iterator. Both must hold the same keys at all times. List nodes do not move, which keeps
// iterators and references good while others come and go.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through Add, so a key listed twice throws.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, mapped] : entries) Add(key, mapped);
    }
    // Copied entry by entry, since a copied index would still point into the other map's list. The
    // keys are known to be unique, so Append is enough.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, mapped] : other) Append(key, mapped);
    }
    OrderedMap(OrderedMap&&) = default;
    // Taking `other` by value serves both copying and moving. Swapped lists keep their iterators
    // valid, so each index still fits its list, provided that both are swapped.
    OrderedMap& operator=(OrderedMap other) {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    // Throws DuplicateKeyError.
    Mapped& Add(const Key& key, Mapped mapped) {
        if (contains(key)) throw DuplicateKeyError("The key \"" + Name(key) + "\" is there twice");
        return Append(key, std::move(mapped));
    }

    // Adds a default value when the key is new.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        // An existing key keeps its place in the order when its value is replaced.
        return found ? *found : Append(key, Mapped());
    }

    // Null when the key is absent.
    template <class Lookup = Key>
    const Mapped* Find(const Lookup& key) const {
        // With std::less<> the index can compare a key to another type, without a Key being built
        // for the search.
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    template <class Lookup = Key>
    Mapped* Find(const Lookup& key) {
        // as_const picks the const overload; without it this would call itself.
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }

    // Throws MissingKeyError.
    const Mapped& at(const Key& key) const {
        if (const Mapped* found = Find(key)) return *found;
        throw MissingKeyError("The key \"" + Name(key) + "\" was not found");
    }
    Mapped& at(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // The iterator is copied out first, because erasing the index entry destroys the one
        // stored there.
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    template <class Lookup = Key>
    bool contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }
    void clear() { *this = OrderedMap(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order counts: the same entries added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // The key must be absent. Otherwise the list would gain a second entry that the index does not
    // know.
    Mapped& Append(const Key& key, Mapped mapped) {
        const iterator entry = _entries.emplace(_entries.end(), key, std::move(mapped));
        _index.emplace(key, entry);
        return entry->second;
    }

    static std::string Name([[maybe_unused]] const Key& key) {
        // Keys without a ToText still compile, and show as "?" in error messages.
        if constexpr (requires { ToText(key); }) {
            return ToText(key);
        } else {
            return "?";
        }
    }

    std::list<value_type> _entries;
    std::map<Key, iterator, std::less<>> _index;
};

}  // namespace tamberlode
