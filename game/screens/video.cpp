/*
 * Asks for a rewarded video and passes the answer on only while the asker is still in use.
 */
#include "game/screens/video.h"

#include "engine/scene/scene.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode::video {

bool Ask(Component& asker, const Callback<void(bool)>& answer) {
    if (ADManager::instance().isAnswerPending()) return false;
    const auto pass = [answer](Component& stillThere, bool watched) {
        // Outside a window there is no closing to test, so a pending scene load decides.
        const auto* window = stillThere.object().GetComponentInParents<UIWindowBase>();
        if (window ? !window->isClosing() : !scene::isLoadPending()) answer(watched);
    };
    ADManager::instance().ShowRewardVideo({&asker, pass});
    return true;
}

}  // namespace tamberlode::video
