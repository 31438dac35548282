// Lifts objects above the rest of the UI by giving each a canvas on the sorting layer "Guide", and
// remembers how to put them back. Misuse is logged, never thrown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tamberlode {

class GuideMode {
public:
    // Lifting an object again changes its order, but not what it goes back to.
    void Lift(SceneObject& object, int order);
    // The object is remembered until Clear.
    void Lower(Ref<SceneObject> object);
    void Clear();

private:
    struct GuideChangeData {
        Ref<SceneObject> object;
        bool isCreateCanvas;
        bool isCreateGraphic;
        std::string oldSortingLayerName;
        int OldSortingOrder;
        bool OldOverrideSorting;
    };

    const GuideChangeData* Find(const SceneObject& object) const;

    std::vector<GuideChangeData> _changes;
};

}  // namespace tamberlode
