/*
 * Steps shakes frame by frame and checks how far they reach and which state they are in. Play runs
 * a frame before each step and keeps the largest distance along x.
 */
#include "engine/motion/shake_instance.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"

namespace tamberlode {
namespace {

using State = ShakeInstance::State;

// The farthest that it went along x.
float Play(ShakeInstance& shake, int frames) {
    float farthest = 0;
    while (frames-- > 0) {
        RunFrames();
        farthest = std::max(farthest, std::abs(shake.Step().x));
    }
    return farthest;
}

TEST(ShakeInstance, AOneShotFadesInAndOut) {
    ShakeInstance shake = ShakeInstance::Once(2, 30, 0.5f, 1);
    // Three frames are 0.05 s, a tenth of the fade-in, so at most a tenth of the strength 2 is
    // allowed.
    EXPECT_LE(Play(shake, 3), 0.2f);
    EXPECT_EQ(shake.state(), State::FadingIn);
    EXPECT_THAT(Play(shake, 84), testing::AllOf(testing::Gt(1), testing::Le(2)));
    EXPECT_EQ(shake.state(), State::FadingOut);
    // Both fades take 1.5 s, or 90 frames. These six start at frame 87 and run past the end.
    EXPECT_LE(Play(shake, 6), 0.2f);
    EXPECT_EQ(shake.state(), State::Inactive);
}

TEST(ShakeInstance, ASustainedOneMovesSmoothlyUntilItIsLetGo) {
    ShakeInstance shake = ShakeInstance::Sustained(1, 3);
    RunFrames();
    float last = shake.Step().x;
    for (int frame = 0; frame < 300; ++frame) {
        const float next = shake.Step().x;
        EXPECT_NEAR(next, last, 0.15f);
        last = next;
    }
    EXPECT_EQ(shake.state(), State::Sustained);
    shake.sustain = false;
    // This shake was given no time to fade, so it ends on the very next step.
    EXPECT_EQ(Play(shake, 1), 0);
    EXPECT_EQ(shake.state(), State::Inactive);
}

}  // namespace
}  // namespace tamberlode
