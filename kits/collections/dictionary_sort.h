// Dictionaries kept as two parallel lists, with the keys in ascending order. A lookup is a binary
// search; adding and removing shift the lists. Keys need a text form (ToText) for the messages.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "kits/collections/compare.h"
#include "kits/collections/quick_sort.h"

namespace tamberlode {

template <class K, class T>
class DictionarySort {
public:
    DictionarySort() = default;
    explicit DictionarySort(int size) {
        mListKey.reserve(std::max(size, 0));
        mListValue.reserve(std::max(size, 0));
    }
    virtual ~DictionarySort() = default;

    // Until a subclass gives an order all keys are equal, so there is room for only one.
    virtual int CompareFunction(const K&, const K&) const { return 0; }

    const std::vector<K>& keys() const { return mListKey; }
    const std::vector<T>& values() const { return mListValue; }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }

    // A missing key reads as a default value, here and with [].
    bool TryGet(const K& key, T& value) const {
        const int index = IndexOf(key);
        value = index >= 0 ? mListValue[index] : T{};
        return index >= 0;
    }

    // Const, so that assigning to the result does not compile: use Set.
    std::conditional_t<std::is_class_v<T>, const T, T> operator[](const K& key) const {
        T value{};
        TryGet(key, value);
        return value;
    }

    // Replaces the key's value, or adds the key.
    void Set(const K& key, T value) {
        if (const int index = IndexOf(key); index >= 0) {
            mListValue[index] = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool Add(const K& key, T value) {
        if (ContainsKey(key)) throw DuplicateKeyError(Format("already have key {0}", key));
        const int index = CQuickSort::SearchInsert(mListKey, key, order());
        mListKey.insert(mListKey.begin() + index, key);
        mListValue.insert(mListValue.begin() + index, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const int index = IndexOf(key);
        if (index < 0) throw MissingKeyError(Format("no key to remove, key:{0}", key));
        mListKey.erase(mListKey.begin() + index);
        mListValue.erase(mListValue.begin() + index);
        return true;
    }

protected:
    // The self-test of the subclasses; `key` turns a number into a key of theirs.
    template <class Dictionary>
    static void SelfTest(K (*key)(int)) {
        Dictionary dictionary;
        const auto logExists = [&](int number) {
            log::Error(Format("isexist {0}", dictionary.ContainsKey(key(number))));
        };
        for (const int number : {1, 10, 100}) dictionary.Add(key(number), Format("ok{0}", number));
        for (const int number : {1, 10, 100}) log::Error("v " + dictionary[key(number)]);
        for (const int number : {1, 2, 100}) logExists(number);
        log::Error(Format("is remove {0}", dictionary.Remove(key(10))));
        logExists(10);
        dictionary.Set(key(99), "ok99");
        log::Error(dictionary[key(99)]);
    }

private:
    auto order() const {
        return [this](const K& a, const K& b) { return CompareFunction(a, b); };
    }
    int IndexOf(const K& key) const { return CQuickSort::Search(mListKey, key, order()); }

    std::vector<K> mListKey;
    std::vector<T> mListValue;
};

template <class T>
class DictionaryInt : public DictionarySort<int, T> {
public:
    using DictionarySort<int, T>::DictionarySort;

    int CompareFunction(const int& a, const int& b) const override {
        return SaturatingSubtract(a, b);
    }

    // Writes to the error log.
    static void test() {
        DictionaryInt::template SelfTest<DictionaryInt<std::string>>(
            [](int number) { return number; });
    }
};

template <class T>
class DictionaryStr : public DictionarySort<std::string, T> {
public:
    using DictionarySort<std::string, T>::DictionarySort;

    int CompareFunction(const std::string& a, const std::string& b) const override {
        return CompareAlphabetically(a, b);
    }

    // Writes to the error log.
    static void test() {
        DictionaryStr::template SelfTest<DictionaryStr<std::string>>(
            [](int number) { return ToText(number); });
    }
};

}  // namespace tamberlode
