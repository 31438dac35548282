#include "engine/platform/desktop/desktop.h"

#include <chrono>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/native/command_line.h"
#include "engine/platform/native/native_services.h"
#include "engine/platform/start.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace tamberlode {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// Once the picture has stood still for this long, frames come a nap apart until something stirs.
constexpr std::chrono::seconds kTimeToDoze(1);
constexpr float kNap = 0.1f;

constexpr std::string_view kIcon = "Textures/icon";

}  // namespace

// Files are checked before anything is opened, so that a failure is one message and no more.
Desktop::Desktop(const LaunchOptions& options) {
    EchoProblems();
    StartNativeServices(options, audio::Output::Silent);
    MountAssets();
    _window.emplace(options.width, options.height);
    std::optional<Bitmap> icon;
    _window->RunSideBySide(&render::Prepare, [&] {
        if (const auto texture = resources::Load<Texture>(kIcon)) icon = texture->GetPixels();
        audio::Open(audio::Output::Device);
        StartFirstScene();
    });
    if (icon) _window->SetIcon(std::move(*icon));
}

Desktop::~Desktop() {
    NotifyQuitting();
}

void Desktop::Run() {
    RealTime::time_point lastFrame = RealTime::now();
    RealTime::time_point lastStir = lastFrame;
    RealTime::time_point due = lastFrame;
    const auto runFrame = [&] {
        const RealTime::time_point now = RealTime::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    };

    while (_window->TakeEvents()) {
        if (_window->isHidden()) {
            _window->WaitForEvent(kNap);
            lastFrame = RealTime::now();
            continue;
        }
        runFrame();
        if (render::DrawFrame()) {
            _window->Present();
            lastStir = lastFrame;
        }
        if (lastFrame - lastStir < kTimeToDoze) {
            // Lost time is not made up for with a burst of frames.
            due = std::max(due + kFrameTime, RealTime::now());
            std::this_thread::sleep_until(due);
        } else if (_window->WaitForEvent(kNap)) {
            // The nap passes before the event is seen, or what that sets moving would jump.
            runFrame();
            lastStir = lastFrame;
        }
    }
}

int RunGame(int argc, char** argv) {
    const Program program{"A dungeon crawl on a board of three by three cards."};
    return program.Run(argc, argv, [](const LaunchOptions& options) {
        Desktop(options).Run();
        return EXIT_SUCCESS;
    });
}

}  // namespace tamberlode
