// Two windows that no code opens. They show how a window puts an animation of its own before the
// default ones: all its images and texts fade, and then the default runs.
//
// That second half runs on the window itself, so an open or a close never completes if the window
// is deactivated meanwhile.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class FadingSampleWindow : public UIWindowBase {
public:
    void OnOpen() override {}
    void OnRefresh() override {}

    Routine EnterAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) override;
    Routine ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) override;
};

class TestUIWindow final : public FadingSampleWindow {
    DESCRIBE(TestUIWindow, UIWindowBase)
};

class TestWindow final : public FadingSampleWindow {
    DESCRIBE(TestWindow, UIWindowBase)
};

}  // namespace tamberlode
