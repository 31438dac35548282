/*
 * Flips and reports the state on a click, and shows it in LateUpdate.
 */
#include "engine/ui/toggle.h"

namespace tamberlode {

void Toggle::OnPointerClick(const PointerEvent&) {
    isOn = !isOn;
    onValueChanged(isOn);
}

void Toggle::LateUpdate() {
    if (checkMark) checkMark->SetActive(isOn);
}

}  // namespace tamberlode
