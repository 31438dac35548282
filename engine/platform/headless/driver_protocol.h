// The driver's commands: one a line, each answered by one line of JSON, {"error": …} for a bad one.
//
//     step SECONDS                          runs frames of 1/60 s
//     tap X Y                               a finger down for one frame, up in the next
//     touch ID down|move|up X Y             one finger's change, seen by the next frame
//     key up|down|left|right                a key down for one frame
//     video finished|skipped|failed|none    how the ad stand-ins answer from now on
//     shot FILE                             draws the frame into a PNG
//
// Those answer {"scene": NAME}. "tree" adds "objects", "log" answers {"entries": […]}, and "quit"
// has no answer.
#pragma once

#include <cstdio>
#include <string_view>

#include "engine/core/json.h"
#include "engine/platform/headless/driver.h"

namespace tamberlode {

// Carries out any command but "quit".
Json AnswerCommand(Driver& driver, std::string_view line);

// Until "quit", the end of the commands, or nobody reads the answers any more.
void ServeCommands(Driver& driver, std::FILE* commands, std::FILE* answers);

}  // namespace tamberlode
