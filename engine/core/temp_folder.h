// A new empty folder, removed with all that it holds when this goes.
#pragma once

#include <string>

namespace tamberlode {

class TempFolder {
public:
    // Inside `parent`, which is made if need be, or else among the system's temporary files.
    explicit TempFolder(const std::string& parent);
    TempFolder() : TempFolder(std::string()) {}
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace tamberlode
