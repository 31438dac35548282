// An object as bytes: CBOR of its class's name and all its described fields. Equal objects give
// equal bytes. References and assets are no part of an object, and count as none.
#pragma once

#include "engine/core/json_mapping.h"

namespace tamberlode {

class ByteTool {
public:
    // No object is a NoneError, and a field that cannot be written a CastError.
    static std::string Object2Bytes(TypedPointer object) {
        if (!object.address) throw NoneError("There is no object to write");
        JsonWriting style;
        style.typeMember = "$class";
        style.unsupported = [](const std::string& name) {
            throw CastError("Cannot write a " + name + " as bytes");
        };
        const TypedPointer real = object.AsReal();
        return Json(Json::List{real.type->name, ToJson(real, style)}).ToCbor();
    }
};

}  // namespace tamberlode
