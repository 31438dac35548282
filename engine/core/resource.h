// A resource is a named piece of data that many may use at once: a sprite, a clip, a template, a
// sheet. It is always held by std::shared_ptr and lives as long as its last user.
#pragma once

#include <memory>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace tamberlode {

class Resource : public Object, public std::enable_shared_from_this<Resource> {
public:
    std::string name;
    // Bytes stored beside the described fields: a PNG, a font, a Vorbis stream, a text.
    std::string payload;

    // Called once the described fields and the payload have been read from storage.
    virtual void OnAfterDeserialize() {}

    DESCRIBE(Resource, void)
};

}  // namespace tamberlode
