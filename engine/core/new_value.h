// A default value of a type that is known only at run time, together with its memory.
#pragma once

#include "engine/core/type.h"

namespace tamberlode {

struct NewValue {
    // A type that cannot be made without arguments is a ParseError.
    explicit NewValue(const Type& type) : value{&type, nullptr} {
        if (type.createObject) {
            owner = object = type.createObject();
            value.address = dynamic_cast<void*>(object.get());
        } else if (type.create) {
            owner = type.create();
            value.address = owner.get();
        } else {
            throw ParseError("data cannot create a " + type.name);
        }
    }

    // An Object, which cannot be copied, comes as a std::shared_ptr<Object>.
    Value Boxed() const {
        if (object) return object;
        if (!value.type->box) throw CastError("A Value cannot hold a " + value.type->name);
        return value.type->box(value.address);
    }

    // Hands it to a std::shared_ptr to its class, or to a class above it.
    void ShareWith(TypedPointer pointer) const {
        pointer.type->share(pointer.address,
                            {owner, value.AsBase(pointer.type->element()).address});
    }

    TypedPointer value;
    std::shared_ptr<void> owner;
    std::shared_ptr<Object> object;  // the same, if it is one
};

}  // namespace tamberlode
