/*
 * Plays the motions of an animator built from JSON and checks how triggers start, replace and
 * refuse them. The window's own alpha and its panel's scale are the two values in motion, and the
 * time run so far decides what each should be.
 */
#include "engine/motion/animator.h"

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_bench.h"

namespace tamberlode {
namespace {

Animator& BuildWindow() {
    return Build(R"(
        {'name': 'Window', 'children': [{'name': 'Panel'}], 'components': {'CanvasGroup': {},
            'Animator': {
                'show': [{'target': 'Panel', 'scale': [0.5, 1], 'time': 0.5, 'ease': 'OutBack'},
                         {'alpha': [0, 1], 'time': 1, 'ease': 'Linear'}],
                'hide': [{'alpha': {'to': 0}, 'time': 0.2, 'ease': 'Linear'}]}}})")
        .Require<Animator>();
}

TEST(Animator, ShowStartsAtOnceAndHideTakesOverFromWhereItHasGot) {
    Animator& animator = BuildWindow();
    const float& alpha = The<CanvasGroup>("Window").alpha;
    const Vector3& scale = Named("Panel").transform().localScale;

    animator.SetTrigger("show");
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(scale.x, 0.5f);
    RunSeconds(0.3);
    EXPECT_GT(scale.x, 1);
    // Switching the object off must not stop its motions: the scale still arrives at 1 after 0.3 +
    // 0.2 = 0.5 s.
    animator.object().SetActive(false);
    RunSeconds(0.2);
    EXPECT_EQ(scale.x, 1);

    animator.SetTrigger("hide");
    RunSeconds(0.1);
    // Alpha had got to 0.5 when hide took over, and half of hide's 0.2 s brings it to 0.25.
    EXPECT_NEAR(alpha, 0.25, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(alpha, 0);
}

TEST(Animator, MotionsThatCannotPlayAreRefusedAndALostTargetIsPassedOver) {
    Animator& animator = BuildWindow();
    EXPECT_NO_THROW(animator.Validate());
    EXPECT_THROW(animator.SetTrigger("wobble"), MissingKeyError);
    // The panel has no CanvasGroup whose alpha could be moved.
    animator.hide[0].target = Named("Panel");
    EXPECT_THROW(animator.Validate(), ParseError);

    DestroyNow(Named("Panel"));
    animator.SetTrigger("show");
    // The motion must not fall back on the animator's own transform, which would now be at 0.5.
    EXPECT_EQ(animator.transform().localScale.x, 1);
}

}  // namespace
}  // namespace tamberlode
