// An animation given as keys and values, for AnimSystem::ValueTo:
//
//     AnimSystem::AnimParamHash({AnimParamType::GameObj, Ref<SceneObject>(door),
//                                AnimParamType::ToV3, kUp, AnimParamType::Time, 0.5f})
//
// A value has exactly the type of the field that its key sets. None may stand for an object, a
// list or a callback. Anything else is a CastError.
#pragma once

#include "engine/core/ordered_map.h"
#include "framework/anim/anim_data.h"

namespace tamberlode {

// clang-format off
enum class AnimParamType {
    GameObj,
    FromV3, FromV2, FromFloat, FromColor,
    ToV3, ToV2, ToFloat, ToColor,
    DelayTime, AnimType, Time, InteType, IsIgnoreTimeScale,
    PathType, V3Control, floatControl,
    IsIncludeChild, IsLocal, RepeatType, RepeatCount,
    CustomMethodV3, CustomMethodV2, CustomMethodFloat,
    Space, CallBack, CallBackParams,
};
// clang-format on
DESCRIBE_ENUM(AnimParamType, GameObj, FromV3, FromV2, FromFloat, FromColor, ToV3, ToV2, ToFloat,
              ToColor, DelayTime, AnimType, Time, InteType, IsIgnoreTimeScale, PathType, V3Control,
              floatControl, IsIncludeChild, IsLocal, RepeatType, RepeatCount, CustomMethodV3,
              CustomMethodV2, CustomMethodFloat, Space, CallBack, CallBackParams)

class AnimParamHash : public OrderedMap<AnimParamType, Value> {
public:
    AnimParamHash() = default;
    explicit AnimParamHash(const Args& l_params) { SetData(l_params); }

    // Replaces the content. A key without its value is a RangeError.
    AnimParamHash& SetData(const Args& l_params);

    // A record from the shared pool, not yet initialised.
    std::shared_ptr<AnimData> GetAnimData() const;
};

}  // namespace tamberlode
