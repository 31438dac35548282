/*
 * Registers the enums and components of the UI under one module name, in groups of related types.
 */
#include "engine/ui/types.h"

#include "engine/core/type_of.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace tamberlode {

void RegisterUiTypes() {
    constexpr std::string_view kModule = "engine";
    types::Register<Axis, RectTransform, ListLayout>(kModule);
    types::Register<CanvasSpace, Canvas, GraphicRaycaster, CanvasGroup, Mask>(kModule);
    // Base types stand ahead of those derived from them, here Graphic before Text and below
    // Control before ScrollView and Widget before Slider. Layout has no description of its own and
    // is not listed.
    types::Register<Graphic, Image, RawImage, Text>(kModule);
    types::Register<EventSystem, Control, Widget, EventTrigger>(kModule);
    types::Register<Button, Toggle, Slider, InputField, ScrollView>(kModule);
}

}  // namespace tamberlode
