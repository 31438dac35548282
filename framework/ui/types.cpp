/*
 * Registers the enums, the base classes, the managers and the test windows under one label,
 * "framework", in two calls. The types are passed as template arguments, so the headers that
 * declare them are included together here.
 */
#include "framework/ui/types.h"

#include "engine/core/type_of.h"
#include "framework/ui/model_preview.h"
#include "framework/ui/sample_windows.h"
#include "framework/ui/text_pro.h"
#include "framework/ui/toast_window.h"
#include "framework/ui/ui_anim_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_stack_manager.h"
#include "framework/ui/ui_tools.h"

namespace tamberlode {

void RegisterWindowTypes() {
    types::Register<UIType, WindowStatus, UIEvent, ToastPositionEnum, UIBase, UIWindowBase,
                    ToastWindow, UIManager, UILayerManager, UIStackManager, UIAnimManager>(
        "framework");
    types::Register<AlignType, TextPro, LayerSort, ModelRotate, UITools, UIStyleComponent,
                    TestUIWindow, TestWindow>("framework");
}

}  // namespace tamberlode
