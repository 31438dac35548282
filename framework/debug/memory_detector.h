// Shows the memory counters in the screen's upper left corner while the console is open.
#pragma once

#include "engine/core/object.h"

namespace tamberlode {

class MemoryDetector : public Object {
public:
    void Init();

private:
    void OnGUI() const;
};

}  // namespace tamberlode
