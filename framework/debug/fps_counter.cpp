#include "framework/debug/fps_counter.h"

#include "engine/core/text.h"
#include "engine/scene/clock.h"
#include "engine/ui/gui.h"
#include "framework/app/application_manager.h"

namespace tamberlode {

void FPSCounter::Init() {
    if (ApplicationManager::AppMode() == AppMode::Release) return;
    ApplicationManager::s_OnApplicationUpdate += {this, &FPSCounter::Update};
}

void FPSCounter::Start() {
    frameCount = 0;
    rateDuration = 0;
    fps = 0;
}

void FPSCounter::Update() {
    ++frameCount;
    rateDuration += clock::unscaledDeltaTime();
    const bool isWithinRate = clock::HasReached(calcRate, rateDuration);
    if (isWithinRate) return;
    fps = Truncate(frameCount / rateDuration);
    frameCount = 0;
    rateDuration = 0;
}

void FPSCounter::OnGUI() const {
    gui::Label("FPS：" + ToText(fps));
}

}  // namespace tamberlode
