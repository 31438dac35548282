/*
 * Keeps the journal that the sample's statuses, global logic and windows write to, and registers
 * these classes together with the framework's.
 */
#include "tests/framework/sample_app/sample_app.h"

#include "engine/core/type_of.h"
#include "framework/types.h"

namespace tamberlode {
namespace {

std::vector<std::string> lines;

}  // namespace

void RegisterSampleAppTypes() {
    RegisterFrameworkTypes();
    types::Register<Lobby, Cellar, Attic, Weather, Tide, ProbeWindow>("tests");
}

void journal::Write(const std::string& line) {
    lines.push_back(line);
    // The line is already written, so the journal also shows the step that fails.
    if (line == failAt) throw Error("no " + line);
}

std::vector<std::string> journal::Take() {
    return std::exchange(lines, {});
}

Routine ProbeWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) {
    journal::Write("ExitAnim");
    // The journal has its line before the base animation is awaited.
    co_await UIWindowBase::ExitAnim(animComplete, callback, arguments);
}

void ProbeWindow::Pay() {
    journal::Write("paid by " + UIEventKey());
    UIManager::CloseUIWindow(this);
}

}  // namespace tamberlode
