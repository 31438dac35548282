#include "framework/ui/toast_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/services/timer.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;

// Above the middle of the screen, in screen heights.
constexpr std::array<float, 4> kHeights{0.3f, 0, -0.25f, -0.45f};

}  // namespace

void ToastWindow::OnOpen() {
    _holdsQueue = true;
    MeasureHeights();
    toastInfo = objs.at(0).As<ToastInfo>();
    messageText->text = toastInfo.message;
    const float y = toastPositionsY.at(static_cast<std::size_t>(toastInfo.positionEnum));
    backgroundTransform->transform().SetLocalPosition({0, y, 0});
}

// The canvas is scaled, and the layers in it may keep clear of a notch, so each height is found on
// the canvas and carried from there into the panel's space.
void ToastWindow::MeasureHeights() {
    const SceneObject& canvas = Ref(Canvas::RootOf(object()))->object();
    const Rect screen = RectOf(canvas);
    const Matrix panelSpace = backgroundTransform->transform().parent()->matrix();
    const Matrix toPanel = panelSpace.inverse().value_or(Matrix()) * canvas.transform().matrix();
    for (std::size_t i = 0; i < kHeights.size(); ++i) {
        const float y = screen.center().y + kHeights[i] * screen.height;
        toastPositionsY[i] = toPanel.Point({0, y, 0}).y;
    }
}

Tween ToastWindow::FadeTo(float alpha, float seconds) const {
    return tween::Fade(backgroundTransform->Require<CanvasGroup>(), alpha, seconds);
}

Routine ToastWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) {
    const auto shown = [=](ToastWindow& toast) {
        animComplete(toast, callback, arguments);
        if (!toast.isClosing()) UIManager::CloseUIWindow(toast);
    };
    FadeTo(1, kFadeInSeconds).OnComplete({this, shown});
    co_return;
}

Routine ToastWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) {
    co_await Seconds{toastInfo.time};
    const auto gone = [=](ToastWindow& toast) {
        animComplete(toast, callback, arguments);
        toast._holdsQueue = false;
        UIManager::CloseMessage();
    };
    FadeTo(0, kFadeOutSeconds).OnComplete({this, gone});
}

void ToastWindow::Destroyed() {
    UIWindowBase::Destroyed();
    // Cut short. The next toast waits for a new frame, since the whole UI may be going down.
    if (_holdsQueue) Timer::DelayCallBack(0, [](const Args&) { UIManager::CloseMessage(); });
}

void ToastWindow::Validate() const {
    if (!messageText || !backgroundTransform) {
        throw NoneError("A toast needs a messageText and a backgroundTransform");
    }
    backgroundTransform->Require<CanvasGroup>();
}

}  // namespace tamberlode
