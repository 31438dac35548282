// Plays the game by real input and without sense. Most of its taps are aimed at a button or at a
// card beside the hero, so that it gets everywhere; the rest is whatever a phone can suffer. It has
// its own chance, and a referee sees every frame.
#pragma once

#include <functional>

#include "engine/core/random.h"
#include "tests/abuse/referee.h"

namespace tamberlode {

class Button;

class Monkey {
public:
    Monkey(Player& player, Referee& referee, std::uint64_t seed);

    // For at least that many frames.
    void Play(int frames);

    // From the menu to the hero's death and back, with keys and the buttons on the way.
    void PlayARun();

    // By the buttons that a player would use, until the menu is alone and at rest. Throws when a
    // minute is not enough.
    void GoToMenu();

    int frames() const { return _frames; }

private:
    template <class Item, std::size_t kCount>
    const Item& AnyOf(const Item (&items)[kCount]) {
        return items[_chance.Range(0, static_cast<int>(kCount))];
    }
    bool OneIn(int count) { return _chance.Range(0, count) == 0; }

    Vector2 AnyPoint();
    std::optional<Vector2> AnyButton();
    std::optional<Vector2> AnyNeighbour();
    Vector2 Aim();

    void Frame(double seconds);
    void Frame() { Frame(_frameTime); }
    void TapAt(Vector2 point);
    // The first such button within reach, if there is one.
    void TapButton(const std::function<bool(const Button&)>& isWanted);

    void Tap();
    void DoubleTap();
    void ManyFingers();
    void Drag();
    void PressKey();
    void Wait();
    void Pause();
    void Stall();
    void ChangePace();
    void Resize();
    void ChangeVideos();
    void Look();

    Player& _player;
    Referee& _referee;
    RandomSource _chance;
    double _frameTime = Driver::kFrameTime;
    int _frames = 0;
};

}  // namespace tamberlode
