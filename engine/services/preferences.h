// Small values kept by name in one file of the persistent folder. Each change is on disk when the
// call returns. A file that is broken or cannot be written costs a warning, never the game.
#pragma once

#include <string>

namespace tamberlode::preferences {

// The fallback stands for a value that is absent or of another kind.
int GetInt(const std::string& key, int fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetText(const std::string& key, const std::string& value);

}  // namespace tamberlode::preferences
