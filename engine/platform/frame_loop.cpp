/*
 * Runs the engine's parts in a fixed order for each frame, from clock and input through updates,
 * routines and tweens to GUI and sound. The notices below it pass pause, focus and quitting on to
 * the world and the parts concerned.
 */
#include "engine/platform/frame_loop.h"

#include "engine/assets/pending_load.h"
#include "engine/audio/audio.h"
#include "engine/motion/tween.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/services/launch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"

namespace tamberlode {

void RunFrame(double elapsed) {
    World& world = World::instance();

    clock::Advance(elapsed);
    input::BeginFrame();
    gui::BeginFrame();
    if (EventSystem* events = EventSystem::current()) events->Step();
    PendingLoad::FinishAll();
    services::Step();
    world.StartNewComponents();

    while (clock::TakeFixedStep()) world.FixedUpdate();
    world.Update();
    routines::ResumeDue();
    // After Update and the routines, so a tween made in either takes its first step in this frame.
    tween::Step();
    world.StartNewComponents();
    world.LateUpdate();

    world.DrawGui();
    gui::EndFrame();
    routines::ResumeAtEndOfFrame();
    world.EndFrame();
    audio::Step();

    // A scene that has just come in fills its texts before it is first seen.
    world.StartNewComponents();
}

void NotifyPaused(bool paused) {
    World::instance().Pause(paused);
    audio::SetPaused(paused);
}

void NotifyFocused(bool focused) {
    if (!focused) input::FeedReleaseAll();
    World::instance().Focus(focused);
}

void NotifyQuitting() {
    // The world quits first, while the services are still running.
    World::instance().Quit();
    services::Stop();
}

}  // namespace tamberlode
