// A sample of the loader's use: it shows a template that was loaded in the background, lets it go,
// and then shows it again, loaded at once.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tamberlode {

class AssetsTest final : public Component {
public:
    std::string assetPath = "Assets/SampleAssets/Logo.prefab";

private:
    void Start() override;
    Routine LoadBothWays();

    DESCRIBE(AssetsTest, Component, assetPath)
};

}  // namespace tamberlode
