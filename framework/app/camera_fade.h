// The fade behind which the application changes its status.
#pragma once

#include "framework/app/screen_fade.h"

namespace tamberlode {

class CameraFade : public ScreenFade {
public:
    static CameraFade& Instance() { return RecordedOrNew(instance); }

    void KillAll() {
        instance = nullptr;
        Destroy(object());
    }

private:
    static inline Ref<CameraFade> instance;

    DESCRIBE(CameraFade, ScreenFade)
};

}  // namespace tamberlode
