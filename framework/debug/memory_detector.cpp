/*
 * Draws five lines of memory figures in each GUI pass in which GUIConsole raises onGUICallback.
 * Both counters are read once per pass, so the five lines agree with each other. The heap lines
 * repeat the totals, as the program has a single heap.
 */
#include "framework/debug/memory_detector.h"

#include "engine/core/text.h"
#include "engine/services/memory.h"
#include "engine/ui/gui.h"
#include "framework/debug/gui_console.h"
#include "framework/debug/gui_util.h"

namespace tamberlode {
namespace {

// A megabyte here is a million bytes.
constexpr float ByteToM = 0.000001f;
constexpr float kLeft = 5;
constexpr float kWidth = 1000;

}  // namespace

void MemoryDetector::Init() {
    GUIConsole::onGUICallback += {this, &MemoryDetector::OnGUI};
}

void MemoryDetector::OnGUI() const {
    const float allocated = memory::allocated() * ByteToM;
    const float reserved = memory::reserved() * ByteToM;
    const std::pair<const char*, float> lines[] = {
        {"Alloc Memory : {0}M", allocated},
        {"Reserved Memory : {0}M", reserved},
        {"Unused Reserved: {0}M", reserved - allocated},
        {"Heap Size : {0}M", reserved},
        {"Heap Used : {0}M", allocated},
    };
    const float height = GUIUtil::FontSize();
    // The first line starts one line height below the top: at font size 20 the lines stand at 20,
    // 40, 60, 80 and 100.
    Rect place{kLeft, height, kWidth, height};
    for (const auto& [pattern, megabytes] : lines) {
        gui::Label(place, Format(pattern, megabytes), colors::kWhite, GUIUtil::FontSize(),
                   TextAnchor::MiddleLeft);
        place.y += height;
    }
}

}  // namespace tamberlode
