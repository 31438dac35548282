/*
 * Works out what groups and masks impose on an object. A group's flag must hold at each running
 * group up to the root, while masking depends on the object alone, and a scroll view masks even
 * when it is not running.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/scroll_view.h"

namespace tamberlode {

bool GroupsAllow(const SceneObject& object, bool CanvasGroup::*flag) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->isRunning() && !(group->*flag)) return false;
    return !object.parent() || GroupsAllow(*object.parent(), flag);
}

bool IsMasking(const SceneObject& object) {
    const auto* mask = object.GetComponent<Mask>();
    return (mask && mask->isRunning()) || object.GetComponent<ScrollView>();
}

}  // namespace tamberlode
