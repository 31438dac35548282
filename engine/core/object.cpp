/*
 * Keeps the table through which handles find their objects, and makes short class names. An Object
 * takes a slot when constructed and gives it up in Retire, which raises the slot's generation.
 * Older handles then no longer match and resolve to null, even when a new object has moved into
 * the slot.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/core/errors.h"

namespace tamberlode {
namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1, because 0 in a handle means that it never pointed at anything.
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::int64_t lastId = 0;
};

// Never destroyed, since static objects may hold handles until the very end.
SlotTable& table() {
    static auto& all = *new SlotTable;
    return all;
}

}  // namespace

Object* detail::Handle::Resolve() const {
    if (generation == 0) return nullptr;
    const Slot& held = table().slots[slot];
    return held.generation == generation ? held.object : nullptr;
}

void detail::ThrowDeadRef(const std::type_info& type) {
    throw NoneError("The " + ClassName(type) + " is not set or has been destroyed");
}

Object::Object() : _id(++table().lastId) {
    SlotTable& all = table();
    // A new slot goes through the free list too, so both cases continue alike below.
    if (all.free.empty()) {
        all.free.push_back(static_cast<std::uint32_t>(all.slots.size()));
        all.slots.emplace_back();
    }
    const std::uint32_t slot = all.free.back();
    all.free.pop_back();
    all.slots[slot].object = this;
    _handle = {slot, all.slots[slot].generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Makes a second call harmless: a class may retire early and the destructor calls this again.
    // Otherwise the slot would be freed twice, or taken from its next object.
    if (!_handle.Resolve()) return;
    Slot& slot = table().slots[_handle.slot];
    slot.object = nullptr;
    // A slot whose generations have run out is not used again.
    if (++slot.generation != 0) table().free.push_back(_handle.slot);
}

std::string Object::className() const {
    return ClassName(typeid(*this));
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Where demangling fails, the raw name is used.
    const std::string_view full = demangled ? demangled.get() : type.name();

    // Each "::" drops the qualifier before it, inside template arguments too.
    std::string name;
    // A stack of where the current name begins in the output, one entry for each open bracket.
    // "a::B<c::D, e::F>" becomes "B<D, F>". The bottom entry is never popped, so back() is always
    // valid.
    std::vector<std::size_t> wordStarts{0};
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.substr(i, 2) == "::") {
            name.resize(wordStarts.back());
            ++i;
            continue;
        }
        name += full[i];
        if (full[i] == '<' || full[i] == '(') wordStarts.push_back(name.size());
        if ((full[i] == '>' || full[i] == ')') && wordStarts.size() > 1) wordStarts.pop_back();
        if (i > 0 && full.substr(i - 1, 2) == ", ") wordStarts.back() = name.size();
    }
    return name;
}

}  // namespace tamberlode
