// UIManager's queue of toasts.
#include <exception>

#include "framework/ui/toast_window.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {

UIWindowBase* UIManager::ShowMessage(const std::string& message, float time,
                                     ToastPositionEnum position) {
    ToastQueue.push_back({message, position, time});
    // While a toast is showing, the message only waits in the queue until a later CloseMessage
    // takes it.
    return ToastWindow::isMessageShowing ? nullptr : CloseMessage();
}

UIWindowBase* UIManager::CloseMessage() {
    UIWindowBase* toast = nullptr;
    std::exception_ptr failure;
    while (!toast && !ToastQueue.empty()) {
        const Args next{std::move(ToastQueue.front())};
        ToastQueue.pop_front();
        // Set before the open, so that a ShowMessage called during it queues its message and does
        // not open a second toast.
        ToastWindow::isMessageShowing = true;
        try {
            toast = &OpenUIWindow(ClassName<ToastWindow>(), {}, next);
            // A toast finishes its own sequence, whatever scene it was asked for in.
            toast->KeepAcrossScenes();
        } catch (const std::exception&) {
            // The last failure is held back until the flag is settled. If one toast fails and the
            // next opens, the caller still gets the exception, with that toast showing.
            failure = std::current_exception();
        }
    }
    ToastWindow::isMessageShowing = toast != nullptr;
    if (failure) std::rethrow_exception(failure);
    return toast;
}

}  // namespace tamberlode
