// A toggle that tells its object's name when it is selected.
#pragma once

#include "engine/ui/toggle.h"

namespace tamberlode {

class CustomToggle final : public Toggle {
public:
    Callback<void(const std::string& name)> onselect;

    void OnSelect(const PointerEvent& event) override {
        Toggle::OnSelect(event);
        onselect(name());
    }

    DESCRIBE(CustomToggle, Toggle)
};

}  // namespace tamberlode
