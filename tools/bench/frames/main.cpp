// tamberlode-bench: what it costs to start the game and to draw a battle, in a real window.

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <tuple>

#include "engine/core/temp_folder.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/native/command_line.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/services/memory.h"
#include "engine/ui/canvas.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/user_data.h"
#include "game/screens/select_level_window.h"
#include "game/types.h"
#include "tools/bench/frames/figures.h"
#include "tools/bot/play/bot.h"

namespace tamberlode::bench {
namespace {

constexpr char kDescription[] =
    "Opens a window on a battle that the bot plays, draws frames as fast as it can and prints "
    "what\n"
    "they cost. Each frame is 1/60 s of the game. With --idle it leaves a screen alone instead, in "
    "the\n"
    "game's own loop, and prints how many frames it drew and what share of a core it took. "
    "Without\n"
    "--data-dir it plays on a save of its own.";

constexpr int kScreenSettles = 3;  // in seconds, which the sound device needs to go to rest

// The options, with the values they have when not given. Zero idleSeconds means that frames are
// drawn instead.
struct Request {
    int frames = 600;
    bool empty = false;
    int idleSeconds = 0;
    std::string screen = "board";
};

void TakeEvents(Window& window) {
    if (!window.TakeEvents()) throw Error("The window was closed before the last frame");
}

void DrawEmpty(const LaunchOptions& options, int frames, Figures& figures) {
    Window window(options.width, options.height);
    // With vsync on, the display's rate would cap the number of frames.
    window.SetVsync(false);
    while (figures.frames() < frames) {
        TakeEvents(window);
        glClear(GL_COLOR_BUFFER_BIT);
        window.Present();
        figures.NoteShownFrame();
    }
}

// It changes whenever something comes or goes: a component, a tween, a routine, a chest's bonus.
auto Census() {
    // Objects are numbered as they are made, this probe among them.
    static std::int64_t probes = 0;
    // Taking off the number of probes leaves the other objects made so far. If 100 came before,
    // the first probe is number 101 and gives 101 - 1 = 100, and the next is 102 and gives 102 - 2
    // = 100 again. An object made in between would raise that to 101, even if it had gone by then.
    return std::tuple(Object().id() - ++probes, scene::components().size(),
                      currentRun().adCoins.size() + currentRun().adStars.size());
}

// Steps the game by `seconds`, paints and shows the frame, and notes its cost. The first census
// comes before the allocation count and the stopwatch, so that its own work is not charged to the
// frame, and Present stays outside the time taken.
void ShowFrame(Window& window, double seconds, Figures& figures) {
    TakeEvents(window);
    const auto before = Census();
    const std::uint64_t allocationsBefore = memory::allocationCount();
    const Stopwatch frame;
    RunFrame(seconds);
    render::Invalidate();
    render::DrawFrame();
    const double taken = frame.seconds();

    // Read before the second census, whose allocations would otherwise count as the frame's.
    const std::uint64_t allocations = memory::allocationCount() - allocationsBefore;
    const render::Statistics& drawn = render::statistics();
    const bool isSteady =
        input::touches().empty() && Census() == before && drawn.textureWrites == 0;
    window.Present();
    figures.NoteShownFrame();
    // Frames of other scenes count as shown but not as battle frames. Of 5 ms taken with 3 ms in
    // the driver, 2 ms are noted as the game's own.
    if (scene::name() == "Game") {
        figures.Note({drawn.drawCalls, taken - drawn.driverSeconds, allocations, isSteady});
    }
}

// The way to the first battle is played unseen, and counts towards the first frame.
void DrawBattle(const LaunchOptions& options, int frames, Figures& figures) {
    Desktop desktop(options);
    desktop.window().SetVsync(false);
    bool hasBegun = false;
    bot::Finger finger([&](double seconds) {
        // A turn can ask for more frames after the last one wanted. Those only step the game, so
        // the count never passes `frames` and the turn can still end.
        if (!hasBegun || figures.frames() == frames) return RunFrame(seconds);
        ShowFrame(desktop.window(), seconds, figures);
    });
    bot::Bot bot(finger, bot::Policy::sensible);
    // The seed must be set, which Run sees to. When a battle ends too soon, the next seed starts
    // another, and the return below is the way out once enough frames are shown.
    for (std::uint64_t seed = *options.seed;; ++seed) {
        bot.StartRun(kFirstLevelId, seed);
        hasBegun = true;
        while (bot.PlayTurn()) {
            if (figures.frames() == frames) return;
        }
        bot.FinishRun();
    }
}

// Needs at least one second, because alarm(0) sets no alarm and would leave Run without an end.
// When the time is up, the alarm's handler raises SIGINT, and that is what has to make Run return.
void RunFor(Desktop& desktop, int seconds) {
    std::signal(SIGALRM, [](int) { std::raise(SIGINT); });
    ::alarm(seconds);
    desktop.Run();
}

// Those that --idle can leave alone. "dungeons" is the menu with the level window open.
constexpr std::string_view kScreens[] = {"menu", "heroes", "dungeons", "board", "gameover"};

// The way there is played unseen.
void Reach(std::string_view screen, bot::Finger& finger, bot::Bot& bot, std::uint64_t seed) {
    // The menu needs no more than this wait, so it has no branch below.
    finger.WaitForScene("Menu");
    if (screen == "heroes") {
        finger.Press("MenuManager.GoToHeroSelect");
        finger.WaitForScene("HeroSelect");
    } else if (screen == "dungeons") {
        finger.Press("MenuManager.OpenSelectLevelWindow");
        finger.WaitFor<SelectLevelWindow>();
    } else if (screen == "board" || screen == "gameover") {
        bot.StartRun(kFirstLevelId, seed);
        // The board is left after one turn has been played on it, not as it is first dealt out.
        bot.PlayTurn();
        if (screen == "board") return;
        while (bot.PlayTurn()) {
        }
        bot.ReachGameOver();
    }
}

// In the game's own loop, with its cap.
void LeaveAlone(const LaunchOptions& options, std::string_view screen, int seconds) {
    Desktop desktop(options);
    bot::Finger finger(&RunFrame);
    bot::Bot bot(finger, bot::Policy::sensible);
    Reach(screen, finger, bot, *options.seed);
    // A stretch that is not measured, so that what is left over from the way there does not count
    // as idling.
    RunFor(desktop, kScreenSettles);

    const std::int64_t framesBefore = render::statistics().framesDrawn;
    const double processorBefore = processorSeconds();
    const Stopwatch idle;
    RunFor(desktop, seconds);
    std::printf("frames drawn        %d\n",
                static_cast<int>(render::statistics().framesDrawn - framesBefore));
    // Processor time of all threads over time on the clock: 0.3 s in 10 s is 3%, and several busy
    // threads could pass 100%.
    std::printf("share of a core     %.2f%%\n",
                100 * (processorSeconds() - processorBefore) / idle.seconds());
}

// Refuses bad options before any window opens. The launch options come by value, because the gaps
// in them are filled in here.
void Run(const Request& request, LaunchOptions options, Stopwatch sinceStart) {
    if (request.frames < 1) throw RangeError("--frames takes 1 or more");
    if (request.idleSeconds < 0) throw RangeError("--idle takes 1 or more");
    if (std::find(std::begin(kScreens), std::end(kScreens), request.screen) == std::end(kScreens)) {
        throw RangeError("--screen takes menu, heroes, dungeons, board or gameover");
    }
    // A screen other than the default shows that the option was given, and without --idle it would
    // have no effect.
    if (request.screen != Request{}.screen && request.idleSeconds == 0) {
        throw RangeError("--screen goes with --idle");
    }
    if (options.width == 0) {
        options.width = Truncate(kDesignSize.x);
        options.height = Truncate(kDesignSize.y);
    }
    Figures figures(sinceStart);
    if (request.empty) {
        DrawEmpty(options, request.frames, figures);
        // The bare window is done before the game's types are registered or a save folder is made,
        // so its figures hold none of that.
        return figures.Print();
    }

    RegisterGameTypes();
    // Declared here so that it outlives the Desktop, which is made and gone within the calls
    // below.
    const TempFolder ownSave;
    if (options.dataFolder.empty()) options.dataFolder = ownSave.path();
    // A fixed seed makes runs comparable, and both LeaveAlone and DrawBattle read the seed without
    // asking whether there is one.
    if (!options.seed) options.seed = 1;
    if (request.idleSeconds > 0) return LeaveAlone(options, request.screen, request.idleSeconds);
    DrawBattle(options, request.frames, figures);
    figures.Print();
}

}  // namespace
}  // namespace tamberlode::bench

int main(int argc, char** argv) {
    using namespace tamberlode;

    // Started first, so that reading the command line counts towards the first frame.
    const bench::Stopwatch sinceStart;
    bench::Request request;
    // The program holds pointers to the fields of `request`, which therefore has to outlive it.
    // The callback reads them once they are filled in.
    const Program program{
        bench::kDescription,
        {{"--frames", "How many frames to draw (default: 600)", &request.frames},
         {"--empty", "A bare window without the game, as the base", &request.empty},
         {"--idle", "Instead, leaves a screen alone for so many seconds", &request.idleSeconds},
         {"--screen", "The screen that --idle leaves: menu, heroes, dungeons, board or gameover",
          &request.screen}}};
    return program.Run(argc, argv, [&](const LaunchOptions& options) {
        bench::Run(request, options, sinceStart);
        return EXIT_SUCCESS;
    });
}
