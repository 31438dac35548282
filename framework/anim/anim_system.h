// The framework's animations, on one object "AnimSystem" that is made at first need and outlives
// scene loads.
//
//     AnimSystem::VornAlpha(panel, 0.0f, 1.0f, 0.3f);
//     AnimSystem::Move(card, std::nullopt, {0, 2, 0});
//
// Records are stepped in the order in which they were started, one started by a callback in that
// very frame. A callback may stop any of them, and what it throws is logged. A record that cannot
// run (see AnimData::canRun) is dropped without its callback.
#pragma once

#include <optional>

#include "framework/anim/anim_param_hash.h"

namespace tamberlode {

class AnimSystem final : public Component {
public:
    using AnimParamHash = tamberlode::AnimParamHash;
    using Record = std::shared_ptr<AnimData>;

    static constexpr int kForever = AnimData::kForever;

    // Adds the component to an object of that name that lacks it.
    static AnimSystem& GetInstance();

    const std::vector<Record>& animList() const { return _animList; }

    // UI images and texts. Without `from`, these start from the object's own graphic, or from
    // opaque white. With `isChild` they spare the images of masks, and only a fade reaches what is
    // inactive.
    static Record VornColor(SceneObject& animObject, std::optional<Color> from, Color to,
                            float time = 0.5f, float delayTime = 0,
                            InterpType interp = InterpType::Default, bool isChild = true,
                            bool IsIgnoreTimeScale = false,
                            RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                            const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record VornAlpha(SceneObject& animObject, std::optional<float> from, float to,
                            float time = 0.5f, float delayTime = 0,
                            InterpType interp = InterpType::Default, bool isChild = true,
                            bool IsIgnoreTimeScale = false,
                            RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                            const AnimCallBack& callBack = {}, const Args& parameter = {});

    // UI rectangles. Without `from`, the object must have a RectTransform.
    static Record VornMove(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                           float time = 0.5f, float delayTime = 0,
                           InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                           RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                           const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record VornSizeDelta(SceneObject& animObject, std::optional<Vector2> from, Vector2 to,
                                float time = 0.5f, float delayTime = 0,
                                InterpType interp = InterpType::Default,
                                bool IsIgnoreTimeScale = false,
                                RepeatType repeatType = RepeatType::Once,
                                int repeatCount = kForever, const AnimCallBack& callBack = {},
                                const Args& parameter = {});

    // Sprite renderers; a fade takes text meshes too.
    static Record ColorTo(SceneObject& animObject, Color from, Color to, float time = 0.5f,
                          float delayTime = 0, InterpType interp = InterpType::Default,
                          bool isChild = true, bool IsIgnoreTimeScale = false,
                          RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                          const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record AlphaTo(SceneObject& animObject, float from, float to, float time = 0.5f,
                          float delayTime = 0, InterpType interp = InterpType::Default,
                          bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                          int repeatCount = kForever, bool isChild = true,
                          const AnimCallBack& callBack = {}, const Args& parameter = {});

    // The transform, from where it is without `from`. Mind that Move takes the delay first.
    // `toTransform` stands for `to` in a move that is not local.
    static Record Move(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                       float delayTime = 0, float time = 0.5f, bool isLocal = true,
                       InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                       RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                       Transform* toTransform = nullptr, const AnimCallBack& callBack = {},
                       const Args& parameter = {});
    static Record Rotate(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                         float time = 0.5f, float delayTime = 0, bool isLocal = true,
                         InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                         RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                         const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record Scale(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                        float time = 0.5f, InterpType interp = InterpType::Default,
                        bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                        int repeatCount = kForever, float delayTime = 0,
                        const AnimCallBack& callBack = {}, const Args& parameter = {});

    // Moves along a curve with given control points: one for Bezier2, two for Bezier3.
    static Record BezierMove(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                             const ControlPoints& bezier_contral, float time, float delayTime,
                             RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                             InterpType interp = InterpType::Default, bool isLocal = true,
                             PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record BezierMove(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                             const ControlPoints& t_Bezier_contral, float time = 0.5f,
                             InterpType interp = InterpType::Default, bool isLocal = true,
                             PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record BezierMove(SceneObject& animObject, Vector3 to,
                             const ControlPoints& t_Bezier_contral, float time = 0.5f,
                             InterpType interp = InterpType::Default,
                             RepeatType repeatType = RepeatType::Once, bool isLocal = true,
                             PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});

    // The same with random control points, within two radii. The shorter forms play one pass.
    static Record BezierMove(SceneObject& animObject, std::optional<Vector3> from, Vector3 to,
                             float time, const std::vector<float>& t_Bezier_contralRadius,
                             RepeatType repeatType, int repeatCount = kForever, float delayTime = 0,
                             InterpType interp = InterpType::Default, bool isLocal = true,
                             PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record BezierMove(SceneObject& animObject, Vector3 from, Vector3 to, float time,
                             const std::vector<float>& t_Bezier_contralRadius, float delayTime = 0,
                             InterpType interp = InterpType::Default, bool isLocal = true,
                             PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record BezierMove(SceneObject& animObject, Vector3 to, float time, RepeatType repeatType,
                             const std::vector<float>& t_Bezier_contralRadius,
                             InterpType interp = InterpType::Default, float delayTime = 0,
                             bool isLocal = true, PathType bezierMoveType = PathType::Bezier2,
                             const AnimCallBack& callBack = {}, const Args& parameter = {});

    // Values that are handed to `method` in every frame.
    static Record CustomMethodToFloat(const AnimCustomMethodFloat& method, float from, float to,
                                      float time = 0.5f, float delayTime = 0,
                                      InterpType interp = InterpType::Default,
                                      bool IsIgnoreTimeScale = false,
                                      RepeatType repeatType = RepeatType::Once,
                                      int repeatCount = kForever, const AnimCallBack& callBack = {},
                                      const Args& parameter = {});
    static Record CustomMethodToVector2(
        const AnimCustomMethodVector2& method, Vector2 from, Vector2 to, float time = 0.5f,
        float delayTime = 0, InterpType interp = InterpType::Default,
        bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
        int repeatCount = kForever, const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record CustomMethodToVector3(
        const AnimCustomMethodVector3& method, Vector3 from, Vector3 to, float time = 0.5f,
        float delayTime = 0, InterpType interp = InterpType::Default,
        bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
        int repeatCount = kForever, const AnimCallBack& callBack = {}, const Args& parameter = {});
    static Record CustomMethodToVector4(
        const AnimCustomMethodVector4& method, Vector4 from, Vector4 to, float time = 0.5f,
        float delayTime = 0, InterpType interp = InterpType::Default,
        bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
        int repeatCount = kForever, const AnimCallBack& callBack = {}, const Args& parameter = {});

    // Switches the object off and on every `space` seconds of scaled time, and leaves it as it is
    // at the end.
    static Record Blink(SceneObject& animObject, float space, float time = 0.5f,
                        float delayTime = 0, bool IsIgnoreTimeScale = false,
                        RepeatType repeatType = RepeatType::Once, int repeatCount = kForever,
                        const AnimCallBack& callBack = {}, const Args& parameter = {});

    static Record ValueTo(const AnimParamHash& l_animHash);

    static void StopAnim(const SceneObject& animGameObject, bool isCallBack = false);
    static void StopAnim(Record animData, bool isCallBack = false);
    // Applies the end value and calls back once, whatever delay or passes were left.
    static void FinishAnim(Record animData);
    static void ClearAllAnim(bool isCallBack = false);

protected:
    void Update() override;

private:
    struct Playing;

    static Record Run(AnimData data, const Playing& playing);
    static Record Run(Record record);
    static void Stop(const std::vector<Record>& records, bool isCallBack);
    void Remove(const Record& record);

    static inline Ref<AnimSystem> instance;

    std::vector<Record> _animList;
    std::vector<Record> _removeList;
    std::size_t _next = 0;  // the frame step's place in the list, which removals keep true

    DESCRIBE(AnimSystem, Component)
};

}  // namespace tamberlode
