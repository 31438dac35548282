#include "game/screens/video.h"

#include "engine/scene/scene.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode::video {

bool Ask(Component& asker, const Callback<void(bool)>& answer) {
    // The ticket lives for as long as anybody holds the callback: until it is called or dropped.
    static std::weak_ptr<void> pending;
    if (!pending.expired()) return false;
    const auto ticket = std::make_shared<bool>();
    pending = ticket;

    const auto pass = [answer, ticket](Component& stillThere, bool watched) {
        const auto* window = stillThere.object().GetComponentInParents<UIWindowBase>();
        if (window ? !window->isClosing() : !scene::isLoadPending()) answer(watched);
    };
    ADManager::instance().ShowRewardVideo({&asker, pass});
    return true;
}

}  // namespace tamberlode::video
