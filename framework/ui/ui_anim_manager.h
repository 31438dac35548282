// Runs the windows' enter and exit animations, and completes them. It stands on the object
// "UIManager" and the routines are its own, so hiding a window does not stop them.
//
// What a completion throws is logged as an error and ends that completion; but a window that is
// closing is destroyed whatever happens.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class UIAnimManager : public Component {
public:
    void StartEnterAnim(UIWindowBase& window, const UICallBack& callback, const Args& objs);
    void EndEnterAnim(UIWindowBase& window, const UICallBack& callback, const Args& objs);
    void StartExitAnim(UIWindowBase& window, const UICallBack& callback, const Args& objs);
    void EndExitAnim(UIWindowBase& window, const UICallBack& callback, const Args& objs);

private:
    Routine RunExitAnim(Ref<UIWindowBase> window, UICallBack callback, Args objs);

    DESCRIBE(UIAnimManager, Component)
};

}  // namespace tamberlode
