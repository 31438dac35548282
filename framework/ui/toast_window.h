// A message that fades in, stays for its time and fades out; UIManager::ShowMessage opens it. It
// closes itself as soon as it has faded in, and its stay is the first part of its exit animation.
#pragma once

#include <array>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/toast_info.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class ToastWindow : public UIWindowBase {
public:
    // A toast is on screen or on its way.
    static inline bool isMessageShowing = false;

    // The panel. Its object has a CanvasGroup, which starts clear and lets taps through.
    Ref<RectTransform> backgroundTransform;
    Ref<Text> consText;
    Ref<Text> messageText;

    // The panel's local y for each ToastPositionEnum.
    std::array<float, 4> toastPositionsY{};
    ToastInfo toastInfo;

    void OnOpen() override;
    Routine EnterAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) override;
    Routine ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) override;

    void Validate() const override;

protected:
    void Destroyed() override;

private:
    void MeasureHeights();
    Tween FadeTo(float alpha, float seconds) const;

    bool _holdsQueue = false;

    DESCRIBE(ToastWindow, UIWindowBase, backgroundTransform, consText, messageText)
};

}  // namespace tamberlode
