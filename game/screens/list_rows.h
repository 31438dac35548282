#pragma once

#include "engine/scene/template.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {

// A new row of a list, from the template of that name. Rows go with their window, and are not
// pooled.
template <class Row>
Row& AddRow(const std::string& templateName, SceneObject& list) {
    const auto source = ResourcesManager::Load<Template>(templateName)->As<Template>();
    if (!source) throw FileError("The template " + templateName + " cannot be loaded");
    return Instantiate(source->root(), &list).Require<Row>();
}

}  // namespace tamberlode
