// The game in a browser. The page (page/main.js) owns the loop and the events, and calls the
// functions here. Its positions are device pixels from the upper left.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/option_texts.h"
#include "engine/platform/start.h"
#include "engine/platform/web/fetch_backend.h"
#include "engine/platform/web/imports.h"
#include "engine/render/render.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/services/device.h"

namespace tamberlode {
namespace {

// What the page passes to `main`. The browser's locale is always there, and the last three are
// those of the query, which may be empty.
enum Argument { kAssetFolder = 1, kDataFolder, kSettingsFile, kLocale, kLanguage, kSeed, kMode };

LaunchOptions OptionsFrom(char** arguments) {
    LaunchOptions options{.dataFolder = arguments[kDataFolder],
                          .settingsFile = arguments[kSettingsFile]};
    if (*arguments[kLanguage]) options.language = ParseLanguage(arguments[kLanguage]);
    if (*arguments[kSeed]) options.seed = ParseSeed(arguments[kSeed]);
    if (*arguments[kMode]) options.mode = ParseLaunchMode(arguments[kMode]);
    return options;
}

// The canvas gives the context that the page has already made, whatever is asked for here.
void UseCanvasContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    emscripten_webgl_make_context_current(emscripten_webgl_create_context("#canvas", &attributes));
}

void Start(char** arguments) {
    EchoProblems();
    files::SetMirror(&TellFileChanged);
    services::Start(OptionsFrom(arguments),
                    {.platform = RuntimePlatform::WebGL,
                     .assetFolder = arguments[kAssetFolder],
                     .device = {.language = device::LanguageName(arguments[kLocale]),
                                .model = "Browser",
                                .graphicsDeviceName = "WebGL"},
                     .http = std::make_shared<FetchBackend>(),
                     .audio = audio::Output::Device});
    MountAssets();
    UseCanvasContext();
    StartFirstScene();
}

}  // namespace

int RunGame(int /*argc*/, char** argv) {
    try {
        Start(argv);
    } catch (const std::exception& error) {
        TellStartFailed(error.what());
    }
    return EXIT_SUCCESS;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void OnFrame(double elapsed, bool canDraw) {
    RunFrame(elapsed);
    if (canDraw) render::DrawFrame();
}

EMSCRIPTEN_KEEPALIVE void OnLayout(int width, int height, float pixelRatio, float left, float top,
                                   float right, float bottom) {
    screen::Resize(width, height);
    screen::SetPixelRatio(pixelRatio);
    screen::SetInsets({left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE void OnContextRestored() {
    render::ForgetContext();
    render::Invalidate();
}

EMSCRIPTEN_KEEPALIVE void OnPaused(bool paused) {
    render::Invalidate();
    NotifyPaused(paused);
}

EMSCRIPTEN_KEEPALIVE void OnSoundWanted(bool wanted) {
    SwitchSound(wanted);
}

EMSCRIPTEN_KEEPALIVE void OnFocused(bool focused) {
    NotifyFocused(focused);
}

EMSCRIPTEN_KEEPALIVE void OnTouch(int finger, TouchPhase phase, float x, float y) {
    input::FeedTouch(finger, phase, screen::FlipY({x, y}));
}

EMSCRIPTEN_KEEPALIVE void OnMouseMove(float x, float y) {
    input::FeedMouseMove(screen::FlipY({x, y}));
}

EMSCRIPTEN_KEEPALIVE void OnMouseButton(MouseButton button, bool down) {
    input::FeedMouseButton(button, down);
}

EMSCRIPTEN_KEEPALIVE void OnWheel(float notches) {
    input::FeedWheel(notches);
}

EMSCRIPTEN_KEEPALIVE void OnKey(Key key, bool down) {
    input::FeedKey(key, down);
}

EMSCRIPTEN_KEEPALIVE void OnCharacter(char32_t character) {
    std::string text;
    AppendCharacter(text, character);
    input::FeedText(text);
}

}  // extern "C"
}  // namespace tamberlode
