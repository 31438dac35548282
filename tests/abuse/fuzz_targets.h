// The readers of outside bytes, each with what must hold for any input at all. Both the suite and
// libFuzzer (tools/fuzz) feed them. A target that refuses its input in the proper way returns; any
// exception that leaves it is a fault.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tamberlode {

struct FuzzTarget {
    std::string_view name;  // also that of its folder in corpus/
    void (*feed)(const std::string& input);
};

std::span<const FuzzTarget> FuzzTargets();

// Once, after the game's types are registered. Bundles link to the packed resources.
void PrepareFuzzing(const std::string& assetFolder);

}  // namespace tamberlode
