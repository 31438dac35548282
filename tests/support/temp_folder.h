// A new empty folder, removed with all that it holds when this goes.
#pragma once

#include <string>

namespace tamberlode {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace tamberlode
