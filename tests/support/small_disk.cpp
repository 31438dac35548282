#include "tests/support/small_disk.h"

#include <csignal>

namespace tamberlode {

SmallDisk::SmallDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Otherwise the signal ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tight{kRoom, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
}

SmallDisk::~SmallDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
}

}  // namespace tamberlode
