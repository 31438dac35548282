// tamberlode-drive: the whole game without a window, played by commands on standard input.

#include <csignal>

#include "engine/platform/headless/driver_protocol.h"
#include "engine/platform/native/command_line.h"
#include "game/types.h"

namespace {

constexpr char kDescription[] =
    "Plays Tamberlode without a window. Reads one command a line and answers each with JSON:\n"
    "  step SECONDS; tap X Y; touch ID down|move|up X Y; key up|down|left|right;\n"
    "  video finished|skipped|failed|none; tree; log; shot FILE; quit";

}  // namespace

int main(int argc, char** argv) {
    using namespace tamberlode;

    // When the reader goes away, the game still quits in order.
    std::signal(SIGPIPE, SIG_IGN);
    RegisterGameTypes();
    return Program{kDescription}.Run(argc, argv, [](const LaunchOptions& options) {
        Driver driver(options);
        ServeCommands(driver, stdin, stdout);
        return EXIT_SUCCESS;
    });
}
