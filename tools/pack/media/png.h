#pragma once

#include <string>

namespace tamberlode::pack {

// The same picture with a palette and the best compression, or as it is if the palette would show.
std::string ShrinkPng(const std::string& png);

}  // namespace tamberlode::pack
