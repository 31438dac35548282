// The game starts only once in a process, so each task gets a process of its own.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/json.h"

namespace tamberlode::bot {

// Runs task(0), task(1), ... in copies of this process, `atOnce` at a time, and gives their answers
// in order. After a task has failed no more are begun, and its reason is thrown.
std::vector<Json> InWorkers(int tasks, int atOnce, const std::function<Json(int)>& task);

// The processor time of all workers that have ended, the system's share included.
double workerSeconds();

}  // namespace tamberlode::bot
