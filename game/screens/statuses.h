// The game's top-level modes. After start-up it never changes status: its screens are scenes.
#pragma once

#include "framework/app/application_status.h"

namespace tamberlode {

// Loads the data, then the menu.
class First final : public IApplicationStatus {
public:
    void OnEnterStatus() override;

    DESCRIBE(First, IApplicationStatus)
};

// Activates the object "Data" below "GameManager". Where the scene has none it does nothing.
class Second final : public IApplicationStatus {
public:
    void OnEnterStatus() override;

    DESCRIBE(Second, IApplicationStatus)
};

}  // namespace tamberlode
