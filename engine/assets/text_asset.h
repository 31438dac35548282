/*
 * Hands out a resource's payload as text, by reference and without a copy.
 */
#pragma once

#include <string>

#include "engine/core/resource.h"

namespace tamberlode {

class TextAsset final : public Resource {
public:
    const std::string& text() const { return payload; }

    DESCRIBE(TextAsset, Resource)
};

}  // namespace tamberlode
