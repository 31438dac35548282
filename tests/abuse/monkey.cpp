/*
 * Plays the game at random through touches, keys, pauses and changes of screen, while the referee
 * looks at the state after each frame. Play draws weighted antics until its frames are used up;
 * PlayARun instead plays one level to its end. Both aim by what is on the screen, and time passes
 * through Frame, which counts frames and calls the referee. GoToMenu brings the game back from
 * wherever it was left and fails if that takes too long. The choices come from one seeded source,
 * so their order is part of what a seed means.
 */
#include "tests/abuse/monkey.h"

#include <set>

#include "engine/platform/frame_loop.h"
#include "engine/platform/headless/offscreen_context.h"
#include "engine/render/render.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services/ad_card.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/debug/gui_console.h"
#include "framework/ui/ui_manager.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/card.h"
#include "game/screens/game_window.h"

namespace tamberlode {
namespace {

constexpr int kMostFingers = 8;
constexpr int kFingersForConsole = 6;
constexpr double kHastyFrame = 0.1;
// Both limits are in the game's unscaled seconds, not real ones: at the hasty pace, 60 seconds are
// about 600 frames.
constexpr double kTimeToReachMenu = 60;
// Each refused purchase queues one. They hinder nothing.
constexpr double kTimeForToasts = 600;
// Longer than any answer of a video is on its way.
constexpr double kTimeToSettle = 1;

constexpr Vector2 kPhones[] = {{540, 960}, {360, 640}, {393, 852}, {1080, 2340}, {768, 1024}};
constexpr Vector2 kOddScreens[] = {{960, 540}, {1, 1}, {2000, 3}, {40, 1500}};

// Each leads a step towards the menu, as does every button that closes a window.
const std::set<std::string> kWaysOut{"BackWindow.ClickConfirm", "GameUI.CliclBack",
                                     "GiftWindow.ConfirmClick", "HeroSelectManager.Back",
                                     "MenuManager.GoToMenu"};

bool LeadsOut(const Button& button) {
    // The second test takes in names such as "ReLifeWindow.CloseWindow".
    return kWaysOut.contains(button.click) || button.click.find("Close") != std::string::npos;
}

// Its middle, if a tap there would reach it.
std::optional<Vector2> PlaceOf(const Button& button) {
    const std::optional<Rect> rect = inspection::RectOf(button.object());
    // The middle must be on the screen, or no finger could land there.
    if (!rect || !Rect{0, 0, screen::size().x, screen::size().y}.Contains(rect->center()))
        return {};
    // The raycast counts y from the other edge, hence the flip. A hit on a child, such as the
    // button's label, counts as the button; a hit on anything else means that it is covered.
    const SceneObject* front = EventSystem::Raycast(screen::FlipY(rect->center()));
    if (!front || front->GetComponentInParents<Button>() != &button) return {};
    return rect->center();
}

void ResizeTo(Vector2 size) {
    screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

bool HasOddScreen() {
    return std::count(std::begin(kOddScreens), std::end(kOddScreens), screen::size()) > 0;
}

// Hidden ones too.
template <class T>
long CountAlive() {
    // The cast also matches derived classes, so asking for UIWindowBase counts windows of all
    // kinds.
    return std::count_if(scene::components().begin(), scene::components().end(),
                         [](const Component* any) { return dynamic_cast<const T*>(any); });
}

// Toasts may still be showing; GoToMenu waits for those separately.
bool IsMenuInReach() {
    return scene::name() == "Menu" && !GUIConsole::showGUI && CountAlive<AdCard>() == 0 &&
           CountAlive<GameWindow>() == 0;
}

}  // namespace

// Keeps references to both, so the player and the referee must outlive it.
Monkey::Monkey(Player& player, Referee& referee, std::uint64_t seed)
    : _player(player), _referee(referee), _chance(seed) {}

void Monkey::Play(int frames) {
    struct Antic {
        void (Monkey::*perform)();
        int inThousand;
    };
    static constexpr Antic kAntics[] = {
        {&Monkey::Tap, 480},   {&Monkey::DoubleTap, 100},   {&Monkey::ManyFingers, 50},
        {&Monkey::Drag, 30},   {&Monkey::PressKey, 100},    {&Monkey::Wait, 140},
        {&Monkey::Pause, 15},  {&Monkey::Stall, 30},        {&Monkey::ChangePace, 15},
        {&Monkey::Resize, 15}, {&Monkey::ChangeVideos, 23}, {&Monkey::Look, 2}};

    // An antic is not cut short, so the last may run some frames past the end. Those that pass no
    // frame, such as Resize, do not bring the end nearer.
    for (const int end = _frames + frames; _frames < end;) {
        // Walks down the list, taking off weights until the draw falls below zero. A draw of 500
        // leaves 20 after Tap and -80 after DoubleTap, so DoubleTap is chosen. The weights must
        // add up to 1000, or the walk could run off the end.
        int draw = _chance.Range(0, 1000);
        const Antic* antic = kAntics;
        while ((draw -= antic->inThousand) >= 0) ++antic;
        (this->*antic->perform)();
    }
}

void Monkey::PlayARun() {
    _frameTime = kHastyFrame;
    for (const char* click :
         {"MenuManager.OpenSelectLevelWindow", "SelectLevelWindow.ClickLevel"}) {
        // Gives the scene or window time to come up, as the button has to be in reach when it is
        // looked for.
        for (double waited = 0; waited < kTimeToSettle; waited += _frameTime) Frame();
        TapButton([&](const Button& button) { return button.click == click && button.isUsable(); });
    }
    // Passed over if the level did not open. Otherwise keys are pressed, and the ReLifeWindow is
    // closed when it shows, until the scene changes.
    while (scene::name() == "Game") {
        PressKey();
        TapButton([](const Button& button) { return button.click == "ReLifeWindow.CloseWindow"; });
    }
    GoToMenu();
}

void Monkey::GoToMenu() {
    // Nobody can aim at a screen of one pixel.
    if (HasOddScreen()) ResizeTo(kPhones[0]);
    _frameTime = kHastyFrame;
    const double start = clock::unscaledTime();
    // Ends only when the menu has been alone for a whole second, so a window that opens late
    // starts the wait again. Frame is the loop's step, so each continue still lets time pass.
    for (double aloneSince = start; clock::unscaledTime() < aloneSince + kTimeToSettle; Frame()) {
        const double spent = clock::unscaledTime() - start;
        const bool reached = IsMenuInReach();
        // The first limit counts only while the menu is out of reach. Once it is reached, only the
        // longer one for toasts applies.
        Require(reached || spent < kTimeToReachMenu, "the menu can be reached");
        Require(spent < kTimeForToasts, "the toasts come to an end");
        if (reached && CountAlive<UIWindowBase>() == 0) continue;
        aloneSince = clock::unscaledTime();

        if (GUIConsole::showGUI) {
            // All six fingers go down before the frame runs, so that they are seen together. They
            // are then cancelled, which leaves none down for the next antic.
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Canceled}) {
                for (int finger = 0; finger < kFingersForConsole; ++finger) {
                    _player.Touch(finger, phase, {0, 0});
                }
                Frame();
            }
            continue;
        }
        TapButton(&LeadsOut);
    }
    // The hasty pace was only for the way here.
    ChangePace();
}

// Reaches a twentieth past each edge: on a screen 540 wide, x runs from -27 to 567.
Vector2 Monkey::AnyPoint() {
    const float x = _chance.Range(-0.05f, 1.05f);
    const float y = _chance.Range(-0.05f, 1.05f);
    return {x * screen::size().x, y * screen::size().y};
}

std::optional<Vector2> Monkey::AnyButton() {
    std::vector<Button*> buttons = scene::FindComponents<Button>();
    // Tries the buttons in random order and drops those that are spared or out of reach, so the
    // loop ends with a place or with an empty list.
    while (!buttons.empty()) {
        const auto chosen = buttons.begin() + _chance.Range(0, static_cast<int>(buttons.size()));
        // Or few runs would last until the hero falls.
        const bool spared = (*chosen)->click == "BackWindow.ClickConfirm" && !OneIn(4);
        if (const auto place = spared ? std::nullopt : PlaceOf(**chosen)) return place;
        buttons.erase(chosen);
    }
    return std::nullopt;
}

std::optional<Vector2> Monkey::AnyNeighbour() {
    constexpr Vector2 kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    // Needs a board, which Aim checks first. A cell without a card, as beyond the edge, gives no
    // place.
    const Vector2 cell = _referee.board()->Hero.MapPosition() + AnyOf(kSteps);
    const Card* card = CardRepository::Instance().GetCardAtPoint(cell);
    const std::optional<Rect> rect = card ? inspection::RectOf(card->object()) : std::nullopt;
    return rect ? std::optional(rect->center()) : std::nullopt;
}

// Picks a likely target: a neighbouring card in battle, a button elsewhere. When there is none it
// falls back on any point, so callers always have somewhere to touch.
Vector2 Monkey::Aim() {
    if (OneIn(10)) return AnyPoint();
    if (scene::FindComponent<AdCard>()) {
        // Skip is taken only one time in twelve, so that many videos are left to run on.
        return _player.Sees("Skip") && OneIn(12) ? _player.RectOf("Skip").center() : AnyPoint();
    }
    // Cards are no use as targets under an open window. One time in 25 a button is tried in battle
    // all the same.
    const bool fights = _referee.board() && UIManager::GetNormalUICount() == 0 && !OneIn(25);
    const std::optional<Vector2> aim = fights ? AnyNeighbour() : AnyButton();
    return aim ? *aim : AnyPoint();
}

// The one place that runs a frame, so that none escapes the count or the referee.
void Monkey::Frame(double seconds) {
    ++_frames;
    RunFrame(seconds);
    _referee.AfterFrame();
}

void Monkey::TapAt(Vector2 point) {
    // A frame lies between press and lift, so the game sees them apart.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        _player.Touch(0, phase, point);
        Frame();
    }
}

// Taps the first wanted button within reach. If there is none, nothing is touched and no frame
// passes, so a caller's loop must let time pass by itself.
void Monkey::TapButton(const std::function<bool(const Button&)>& isWanted) {
    for (const Button* button : scene::FindComponents<Button>()) {
        if (const auto place = isWanted(*button) ? PlaceOf(*button) : std::nullopt)
            return TapAt(*place);
    }
}

void Monkey::Tap() {
    TapAt(Aim());
}

void Monkey::DoubleTap() {
    const Vector2 point = Aim();
    TapAt(point);
    // None to two frames between the taps. The second goes to the same point even if something
    // else lies there by now.
    for (int gap = _chance.Range(0, 3); gap > 0; --gap) Frame();
    TapAt(point);
}

// The fingers land, slip and lift in any order, several in one frame.
void Monkey::ManyFingers() {
    const int count = OneIn(8) ? kMostFingers : _chance.Range(2, 5);
    // A third of the further fingers land on the point before, so that several can press one
    // button at once.
    std::vector<Vector2> points{Aim()};
    while (std::ssize(points) < count) points.push_back(OneIn(3) ? points.back() : Aim());

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        const int first = _chance.Range(0, count);
        for (int turn = 0; turn < count; ++turn) {
            // Goes round from a random start: with four fingers and a first of 3, the order is 3,
            // 0, 1, 2.
            const int finger = (first + turn) % count;
            if (phase == TouchPhase::Moved && OneIn(4)) points[finger] = AnyPoint();
            const bool cancelled = phase == TouchPhase::Ended && OneIn(8);
            _player.Touch(finger, cancelled ? TouchPhase::Canceled : phase, points[finger]);
            if (OneIn(3)) Frame();
        }
    }
    // Touches fed since the last frame are handled before the antic ends.
    Frame();
}

// Anything may happen to the device meanwhile.
void Monkey::Drag() {
    const Vector2 from = Aim();
    // A third of the drags stay in place, as a long press does.
    const Vector2 to = OneIn(3) ? from : AnyPoint();
    const int steps = _chance.Range(1, 10);
    _player.Touch(0, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        Frame();
        if (OneIn(20)) OneIn(2) ? Pause() : Resize();
        // Even steps that end on the goal: from x 100 to 300 in four steps gives 150, 200, 250 and
        // 300. After a resize the points still belong to the old screen and may lie outside the
        // new one.
        _player.Touch(0, TouchPhase::Moved, from + (to - from) * step / steps);
    }
    _player.Touch(0, TouchPhase::Ended, to);
    Frame();
}

void Monkey::PressKey() {
    const Key key = AnyOf({Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape, Key::Return});
    // Mostly the same key again, so that one frame gets two presses of it and the next two
    // releases.
    const Key other = OneIn(4) ? AnyOf({Key::Up, Key::Left, Key::Space}) : key;
    for (const bool down : {true, false}) {
        input::FeedKey(key, down);
        input::FeedKey(other, down);
        Frame();
    }
}

void Monkey::Wait() {
    for (int frames = _chance.Range(1, 24); frames > 0; --frames) Frame();
}

void Monkey::Pause() {
    // Focus goes before the pause and comes back after it, so the two calls are nested.
    NotifyFocused(false);
    NotifyPaused(true);
    if (OneIn(2)) Frame();
    NotifyPaused(false);
    NotifyFocused(true);
    // The first frame after the return may be of no length or a whole day long, as the clock may
    // have moved on meanwhile.
    Stall();
}

void Monkey::Stall() {
    Frame(AnyOf({0.0, 0.25, 0.5, 3.0, 86400.0}));
}

void Monkey::ChangePace() {
    // The 10 stands twice and so is drawn twice as often. Frames last from about 7 to 250
    // milliseconds.
    _frameTime = 1.0 / AnyOf({144, 60, 30, 15, 10, 10, 6, 4});
}

void Monkey::Resize() {
    ResizeTo(OneIn(10) ? AnyOf(kOddScreens) : AnyOf(kPhones));
    // A height of 960 gives insets of 48 above and 24 below. Without a notch they are set to 0,
    // which clears those of an earlier resize.
    const float notch = OneIn(3) ? screen::size().y / 20 : 0;
    screen::SetInsets({.top = notch, .bottom = notch / 2});
}

void Monkey::ChangeVideos() {
    using enum VideoScript;
    // Finished stands twice among the six, so a third of the draws let the video end well.
    ad_stage::SetScript(AnyOf({Card, Finished, Finished, Skipped, Failed, None}));
}

// Drawing is too slow for every frame.
void Monkey::Look() {
    UseOffscreenContext();
    render::DrawFrame();
}

}  // namespace tamberlode
