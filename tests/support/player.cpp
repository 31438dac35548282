/*
 * Plays through the screen: a place is looked up among the active objects, its rectangle is found,
 * and a touch goes to the middle of it. Waiting steps the driver frame by frame, so its limits are
 * in virtual seconds, not real ones. A failed lookup or wait ends in Miss, which throws with the
 * scene's name, while Sees just answers false. The destructor takes the log once more and fails
 * the test over problems that nobody has taken.
 */
#include "tests/support/player.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace tamberlode {
namespace {

constexpr int kDraggingFinger = 99;

LaunchOptions Completed(LaunchOptions options, const std::string& temporaryFolder) {
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder;
    if (options.language.empty()) options.language = "English";
    if (!options.seed) options.seed = 1;
    return options;
}

SceneObject* Search(const SceneObject::List& objects, std::span<const std::string> names) {
    for (const auto& object : objects) {
        if (!object->isActive()) continue;
        // An object that bears the first name uses it up, and others pass the full list down. For
        // "Wallet/Coins", the children of Wallet are searched for "Coins" alone, at whatever
        // depth. An inactive object hides everything below it.
        const auto left = object->name == names.front() ? names.subspan(1) : names;
        if (left.empty()) return object.get();
        if (SceneObject* found = Search(object->children(), left)) return found;
    }
    return nullptr;
}

SceneObject* Search(std::string_view place) {
    return Search(scene::roots(), Split(place, '/'));
}

[[noreturn]] void Miss(std::string_view what) {
    throw MissingKeyError(Format("The scene \"{0}\" shows no {1}", scene::name(), what));
}

Rect RectOnScreen(const SceneObject& object) {
    const std::optional<Rect> rect = inspection::RectOf(object);
    if (!rect) Miss("rectangle for " + object.name);
    return *rect;
}

bool StepUntil(Driver& driver, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // it is tested once more after the last step. With a limit of 0 it is tested once and no frame
    // runs.
    for (double waited = 0; !condition(); waited += Driver::kFrameTime) {
        if (waited >= seconds) return false;
        driver.Step(Driver::kFrameTime);
    }
    return true;
}

}  // namespace

// TempFolder is the first base, so the folder exists before path() is passed to Driver, and it is
// removed after Driver has been destroyed. Swapping the bases would break both.
Player::Player(LaunchOptions options) : Driver(Completed(std::move(options), path())) {
    log::SetEnabled(true);
}

Player::~Player() {
    // An expectation marks the test as failed without throwing, which a destructor must not do.
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

bool Player::Sees(std::string_view place) const {
    return Search(place) != nullptr;
}

SceneObject& Player::Find(std::string_view place) const {
    SceneObject* found = Search(place);
    if (!found) Miss(place);
    return *found;
}

std::string Player::TextOf(std::string_view place) const {
    std::optional<std::string> text;
    Find(place).Visit([&](const SceneObject& object) {
        // The first text met stays: later objects are still visited but no longer asked.
        if (!text && object.isActive()) text = inspection::TextOf(object);
    });
    if (!text) Miss(Format("text in {0}", place));
    return *text;
}

Rect Player::RectOf(std::string_view place) const {
    return RectOnScreen(Find(place));
}

void Player::Tap(const SceneObject& object) {
    Tap(RectOnScreen(object).center());
}

void Player::Tap(std::string_view place) {
    Tap(Find(place));
}

void Player::Click(std::string_view click, const Json& argument) {
    const SceneObject* button = inspection::FindButton(click, argument);
    if (!button) Miss(Format("button for {0} with {1}", click, argument.Dump()));
    Tap(*button);
}

void Player::Drag(Vector2 from, Vector2 to, double seconds) {
    const auto touch = [&](TouchPhase phase, Vector2 point) {
        Touch(kDraggingFinger, phase, point);
        // One frame after each touch, so that the game meets every phase in a frame of its own.
        Step(kFrameTime);
    };
    // At least one move, even when the drag takes no time.
    const int frames = std::max(static_cast<int>(seconds / kFrameTime), 1);
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger moves to a quarter, half, three quarters and the whole of the
        // way. The last move already reaches the end, so the finger lifts without a jump.
        touch(TouchPhase::Moved, from + (to - from) * frame / frames);
    }
    touch(TouchPhase::Ended, to);
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    if (!StepUntil(*this, condition, seconds)) Miss("sign of what was waited for");
}

void Player::WaitFor(std::string_view place) {
    if (!StepUntil(
            *this, [&] { return Sees(place); }, kPatience))
        Miss(place);
}

void Player::WaitForScene(std::string_view name) {
    if (!StepUntil(
            *this, [&] { return scene::name() == name; }, kPatience)) {
        Miss(Format("sign of going to \"{0}\"", name));
    }
}

std::vector<std::string> Player::TakeProblems() {
    std::vector<std::string> problems;
    for (const LogEntry& entry : TakeLog()) {
        if (entry.type == LogType::Log || entry.type == LogType::Warning) continue;
        // The trace goes along so that a failed expectation shows where the problem arose.
        problems.push_back(entry.message + " " + entry.trace);
    }
    return problems;
}

std::string Player::DataFile(const std::string& name) const {
    return application::persistentDataPath() + "/" + name;
}

}  // namespace tamberlode
