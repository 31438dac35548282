// A list whose copies all see the same elements, so that copying a record copies no lists.
#pragma once

#include <memory>
#include <vector>

namespace tamberlode {

template <class T>
class SharedList {
public:
    using value_type = T;
    static constexpr bool kIsList = true;

    SharedList() = default;
    SharedList(std::initializer_list<T> elements)
        : _elements(std::make_shared<std::vector<T>>(elements)) {}
    explicit SharedList(std::shared_ptr<std::vector<T>> elements)
        : _elements(std::move(elements)) {}
    // Declared so that a move is a copy too, and no list is ever left without elements to see.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::size_t size() const { return _elements->size(); }
    bool empty() const { return _elements->empty(); }
    // Throws for an index out of range.
    T& operator[](std::size_t index) const { return _elements->at(index); }
    auto begin() const { return _elements->begin(); }
    auto end() const { return _elements->end(); }

    T& emplace_back() { return _elements->emplace_back(); }
    // Starts a new list; the copies keep the old one.
    void clear() { *this = SharedList(); }

private:
    std::shared_ptr<std::vector<T>> _elements = std::make_shared<std::vector<T>>();
};

}  // namespace tamberlode
