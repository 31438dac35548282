// The older framework's screen fade, which runs apart from the application's. The short name is
// that one's, so data calls this "Vaskel.Framework.Tools.CameraFade".
#pragma once

#include "framework/app/screen_fade.h"

namespace tamberlode::Vaskel::Framework::Tools {

class CameraFade final : public ScreenFade {
public:
    static CameraFade& Instance() { return RecordedOrNew(instance); }

private:
    static inline Ref<CameraFade> instance;

    DESCRIBE(CameraFade, ScreenFade)
};

}  // namespace tamberlode::Vaskel::Framework::Tools
