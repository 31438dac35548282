/*
 * One call registers the listed types under "framework"; a further type joins the template list.
 */
#include "framework/anim/types.h"

#include "engine/core/type_of.h"
#include "framework/anim/anim_system.h"

namespace tamberlode {

void RegisterAnimTypes() {
    types::Register<AnimType, InterpType, PathType, RepeatType, AnimParamType, AnimData,
                    AnimSystem>("framework");
}

}  // namespace tamberlode
