// Counts frames a second of unscaled time, afresh about twice a second.
#pragma once

#include "engine/core/object.h"

namespace tamberlode {

class FPSCounter : public Object {
public:
    // Has it stepped every frame, unless the mode is Release.
    void Init();
    void Start();
    void Update();
    void OnGUI() const;

    int fps = 0;

private:
    static constexpr float calcRate = 0.5f;

    int frameCount = 0;
    float rateDuration = 0;
};

}  // namespace tamberlode
