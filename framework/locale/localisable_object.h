// A field that picks an asset by language:
//
//     logo: {Default: Sprites/logo, LocalisedObjects: [{Language: Chinese, Object: Sprites/zh}]}
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/locale/system_language.h"

namespace tamberlode {

struct LocalisedObject {
    SystemLanguage Language = SystemLanguage::Unknown;
    std::shared_ptr<Resource> Object;

    DESCRIBE(LocalisedObject, void, Language, Object)
};

struct LocalisableObject {
    std::shared_ptr<Resource> Default;
    std::vector<LocalisedObject> LocalisedObjects;

    // The first entry of the language, which is the current one unless it is given.
    std::shared_ptr<Resource> GetObject(bool fallbackToDefault = true) const;
    std::shared_ptr<Resource> GetObject(std::string_view language, bool fallbackToDefault) const;
    std::shared_ptr<Resource> GetObject(SystemLanguage language, bool fallbackToDefault) const;

    DESCRIBE(LocalisableObject, void, Default, LocalisedObjects)
};

// The typed forms take what GetObject takes, and give null for an asset of another kind.
struct LocalisablePrefab : LocalisableObject {
    std::shared_ptr<Template> DefaultPrefab() const {
        return std::dynamic_pointer_cast<Template>(Default);
    }
    std::shared_ptr<Template> GetPrefab(const auto&... arguments) const {
        return std::dynamic_pointer_cast<Template>(GetObject(arguments...));
    }

    DESCRIBE(LocalisablePrefab, LocalisableObject)
};

struct LocalisableSprite : LocalisableObject {
    std::shared_ptr<Sprite> DefaultSprite() const {
        return std::dynamic_pointer_cast<Sprite>(Default);
    }
    std::shared_ptr<Sprite> GetSprite(const auto&... arguments) const {
        return std::dynamic_pointer_cast<Sprite>(GetObject(arguments...));
    }

    DESCRIBE(LocalisableSprite, LocalisableObject)
};

}  // namespace tamberlode
