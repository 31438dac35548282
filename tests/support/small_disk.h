// While one lives, no file of this process grows past a few bytes: a longer write fails, as on a
// full disk, but leaves the folders as they are.
#pragma once

#include <sys/resource.h>

namespace tamberlode {

class SmallDisk {
public:
    static constexpr rlim_t kRoom = 10;  // bytes

    SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

private:
    rlimit _before;
};

}  // namespace tamberlode
