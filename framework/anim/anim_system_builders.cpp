// AnimSystem's ways to start an animation.
#include "framework/anim/anim_system.h"

namespace tamberlode {
namespace {

// The object is null for the custom methods, which animate no object. Fields that a builder leaves
// alone keep the defaults of AnimData.
AnimData Blank(SceneObject* object, AnimType type) {
    AnimData data;
    data.m_animGameObejct = object;
    data.m_animType = type;
    return data;
}

// Serves interface graphics and sprite renderers alike. The type alone decides later which
// components are collected, so it has to match the kind of object.
AnimData Colors(SceneObject& object, AnimType type, Color from, Color to, bool isChild) {
    AnimData data = Blank(&object, type);
    data.m_fromColor = from;
    data.m_toColor = to;
    data.m_isChild = isChild;
    return data;
}

// Fades use the float fields and leave the colour fields alone, because each target's own colour
// is saved when the fade begins and only its alpha is replaced.
AnimData Alphas(SceneObject& object, AnimType type, float from, float to, bool isChild) {
    AnimData data = Blank(&object, type);
    data.m_fromFloat = from;
    data.m_toFloat = to;
    data.m_isChild = isChild;
    return data;
}

// Moves, rotations and scalings share this one pair of fields, and the type tells what the three
// numbers mean.
AnimData Vectors(SceneObject& object, AnimType type, Vector3 from, Vector3 to) {
    AnimData data = Blank(&object, type);
    data.m_fromV3 = from;
    data.m_toV3 = to;
    return data;
}

// The type and the starting point have to speak of the same space, so both follow isLocal. For a
// child at local (1,0,0) under an unrotated, unscaled parent at (10,0,0), a local move starts from
// (1,0,0) and the other from (11,0,0).
AnimData Journey(SceneObject& object, std::optional<Vector3> from, Vector3 to, bool isLocal,
                 PathType path = PathType::Line) {
    // The place is read now and not when the delay ends, so a move of the object in between does
    // not change the start. From here on the optional is filled and can be dereferenced.
    if (!from) from = isLocal ? object.transform().localPosition() : object.transform().position();
    AnimData data =
        Vectors(object, isLocal ? AnimType::LocalPosition : AnimType::Position, *from, to);
    data.m_isLocal = isLocal;
    data.m_pathType = path;
    return data;
}

// Looks at the object itself and not at its children. A panel without a graphic of its own
// therefore starts a fade from alpha 1, even if its children are half transparent.
Color OwnColor(const SceneObject& object) {
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->color : colors::kWhite;
}

}  // namespace

// What every builder is told, whatever it animates.
struct AnimSystem::Playing {
    // The builders fill this by position. The two times are both floats, so swapping them would
    // still compile; keep the order here and in every braced list the same.
    float time;
    float delayTime;
    InterpType interp;
    bool ignoreTimeScale;
    RepeatType repeatType;
    int repeatCount;
    // These two are references to the builder's arguments. They hold for the length of the call to
    // Run, which copies them, and must not be kept beyond it.
    const AnimCallBack& callBack;
    const Args& parameter;
};

// The last stage of the builders that fill a record field by field. It writes the eight common
// fields over whatever the data held, so a builder that sets one of them beforehand loses its
// value.
AnimSystem::Record AnimSystem::Run(AnimData data, const Playing& playing) {
    data.m_totalTime = playing.time;
    data.m_delayTime = playing.delayTime;
    data.m_interpolationType = playing.interp;
    data.m_ignoreTimeScale = playing.ignoreTimeScale;
    data.m_repeatType = playing.repeatType;
    data.m_repeatCount = playing.repeatCount;
    // Copies, since the record lives on in the list after the caller's arguments have gone.
    data.m_callBack = playing.callBack;
    data.m_parameter = playing.parameter;
    // The record is made on its own and not taken from the pool that ValueTo uses. A shared
    // pointer as the argument picks the other Run, which initialises the record and lists it.
    return Run(std::make_shared<AnimData>(std::move(data)));
}

AnimSystem::Record AnimSystem::VornColor(SceneObject& animObject, std::optional<Color> from,
                                         Color to, float time, float delayTime, InterpType interp,
                                         bool isChild, bool IsIgnoreTimeScale,
                                         RepeatType repeatType, int repeatCount,
                                         const AnimCallBack& callBack, const Args& parameter) {
    // The object's own colour is looked up even when from is given, as value_or evaluates its
    // argument first. One starting colour goes to all targets, so children of other colours jump
    // to it.
    AnimData data =
        Colors(animObject, AnimType::VORN_Color, from.value_or(OwnColor(animObject)), to, isChild);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::VornAlpha(SceneObject& animObject, std::optional<float> from,
                                         float to, float time, float delayTime, InterpType interp,
                                         bool isChild, bool IsIgnoreTimeScale,
                                         RepeatType repeatType, int repeatCount,
                                         const AnimCallBack& callBack, const Args& parameter) {
    // Only the alpha of the own colour is used. It becomes the start for all targets: if the panel
    // stands at 0.4, a child at 1 begins at 0.4 too, while its red, green and blue stay its own.
    AnimData data = Alphas(animObject, AnimType::VORN_Alpha, from.value_or(OwnColor(animObject).a),
                           to, isChild);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::VornMove(SceneObject& animObject, std::optional<Vector3> from,
                                        Vector3 to, float time, float delayTime, InterpType interp,
                                        bool IsIgnoreTimeScale, RepeatType repeatType,
                                        int repeatCount, const AnimCallBack& callBack,
                                        const Args& parameter) {
    // The rectangle is asked for only when it is needed, so a call with from does not require one
    // here. The flat position is widened because this type keeps its ends in the 3D fields.
    if (!from) from = Vector3::From(animObject.Require<RectTransform>().anchoredPosition());
    AnimData data = Vectors(animObject, AnimType::VORN_AnchoredPosition, *from, to);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::VornSizeDelta(SceneObject& animObject, std::optional<Vector2> from,
                                             Vector2 to, float time, float delayTime,
                                             InterpType interp, bool IsIgnoreTimeScale,
                                             RepeatType repeatType, int repeatCount,
                                             const AnimCallBack& callBack, const Args& parameter) {
    AnimData data = Blank(&animObject, AnimType::VORN_SizeDetal);
    // A conditional and not value_or, which would evaluate Require even with from given. The size
    // goes into the 2D fields, from which start() and end() read for this type.
    data.m_fromV2 = from ? *from : animObject.Require<RectTransform>().size;
    data.m_toV2 = to;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::ColorTo(SceneObject& animObject, Color from, Color to, float time,
                                       float delayTime, InterpType interp, bool isChild,
                                       bool IsIgnoreTimeScale, RepeatType repeatType,
                                       int repeatCount, const AnimCallBack& callBack,
                                       const Args& parameter) {
    // The start is a plain Color, so nothing is looked up on the object, unlike in VornColor.
    AnimData data = Colors(animObject, AnimType::Color, from, to, isChild);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

// Mind the order: isChild stands behind the repeat count here, while VornAlpha has it right after
// interp. A true passed in that place would turn on IsIgnoreTimeScale instead.
AnimSystem::Record AnimSystem::AlphaTo(SceneObject& animObject, float from, float to, float time,
                                       float delayTime, InterpType interp, bool IsIgnoreTimeScale,
                                       RepeatType repeatType, int repeatCount, bool isChild,
                                       const AnimCallBack& callBack, const Args& parameter) {
    AnimData data = Alphas(animObject, AnimType::Alpha, from, to, isChild);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::Move(SceneObject& animObject, std::optional<Vector3> from,
                                    Vector3 to, float delayTime, float time, bool isLocal,
                                    InterpType interp, bool IsIgnoreTimeScale,
                                    RepeatType repeatType, int repeatCount, Transform* toTransform,
                                    const AnimCallBack& callBack, const Args& parameter) {
    AnimData data = Journey(animObject, from, to, isLocal);
    // May be null, and then the end is the given point. For a local move end() passes over the
    // transform, as it looks at it only for the type Position.
    data.m_toTransform = toTransform;
    // The delay comes first among the parameters of Move, but the braced list wants the time
    // first.
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::Rotate(SceneObject& animObject, std::optional<Vector3> from,
                                      Vector3 to, float time, float delayTime, bool isLocal,
                                      InterpType interp, bool IsIgnoreTimeScale,
                                      RepeatType repeatType, int repeatCount,
                                      const AnimCallBack& callBack, const Args& parameter) {
    // As in Journey, the angles are read in the space that the type below will write to, and at
    // the time of the call.
    if (!from)
        from = isLocal ? animObject.transform().localEuler() : animObject.transform().euler();
    AnimData data =
        Vectors(animObject, isLocal ? AnimType::LocalRotate : AnimType::Rotate, *from, to);
    data.m_isLocal = isLocal;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::Scale(SceneObject& animObject, std::optional<Vector3> from,
                                     Vector3 to, float time, InterpType interp,
                                     bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                     float delayTime, const AnimCallBack& callBack,
                                     const Args& parameter) {
    // There is only a local scale, so neither a choice of space nor m_isLocal is needed here.
    AnimData data = Vectors(animObject, AnimType::LocalScale,
                            from.value_or(animObject.transform().localScale), to);
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

// The full form for given control points, to which the two shorter ones lead. Too few points for
// the chosen path make InitPath log an error.
AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, std::optional<Vector3> from,
                                          Vector3 to, const ControlPoints& bezier_contral,
                                          float time, float delayTime, RepeatType repeatType,
                                          int repeatCount, InterpType interp, bool isLocal,
                                          PathType bezierMoveType, const AnimCallBack& callBack,
                                          const Args& parameter) {
    AnimData data = Journey(animObject, from, to, isLocal, bezierMoveType);
    // With the points set, InitPath draws no random ones.
    data.m_v3Contral = bezier_contral;
    // The fixed false stands for ignoreTimeScale: the curve builders offer no such choice, and
    // their callers cannot pass one.
    return Run(std::move(data),
               {time, delayTime, interp, false, repeatType, repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, std::optional<Vector3> from,
                                          Vector3 to, const ControlPoints& t_Bezier_contral,
                                          float time, InterpType interp, bool isLocal,
                                          PathType bezierMoveType, const AnimCallBack& callBack,
                                          const Args& parameter) {
    // One pass without delay. The start stays optional and is settled by Journey in the full form.
    return BezierMove(animObject, from, to, t_Bezier_contral, time, 0, RepeatType::Once, kForever,
                      interp, isLocal, bezierMoveType, callBack, parameter);
}

AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, Vector3 to,
                                          const ControlPoints& t_Bezier_contral, float time,
                                          InterpType interp, RepeatType repeatType, bool isLocal,
                                          PathType bezierMoveType, const AnimCallBack& callBack,
                                          const Args& parameter) {
    // The nullopt makes the curve begin where the object is at the time of the call. The caller's
    // repeat type is combined with an unlimited count.
    return BezierMove(animObject, std::nullopt, to, t_Bezier_contral, time, 0, repeatType, kForever,
                      interp, isLocal, bezierMoveType, callBack, parameter);
}

// The full form for random curves, to which the two shorter ones lead. The points are not drawn
// here but by InitPath, so two calls with the same radii give different curves.
AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, std::optional<Vector3> from,
                                          Vector3 to, float time,
                                          const std::vector<float>& t_Bezier_contralRadius,
                                          RepeatType repeatType, int repeatCount, float delayTime,
                                          InterpType interp, bool isLocal, PathType bezierMoveType,
                                          const AnimCallBack& callBack, const Args& parameter) {
    AnimData data = Journey(animObject, from, to, isLocal, bezierMoveType);
    // InitPath needs two radii even for Bezier2, though that curve uses only the first. With {1,
    // 3}, Bezier3 scatters its first point about the start by 1 and its second about the end by 3.
    data.m_floatContral = t_Bezier_contralRadius;
    return Run(std::move(data),
               {time, delayTime, interp, false, repeatType, repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, Vector3 from, Vector3 to,
                                          float time,
                                          const std::vector<float>& t_Bezier_contralRadius,
                                          float delayTime, InterpType interp, bool isLocal,
                                          PathType bezierMoveType, const AnimCallBack& callBack,
                                          const Args& parameter) {
    // The RepeatType in sixth place selects the full form; this one has the delay there. Callers
    // must give a start here, as from is not optional.
    return BezierMove(animObject, from, to, time, t_Bezier_contralRadius, RepeatType::Once, 1,
                      delayTime, interp, isLocal, bezierMoveType, callBack, parameter);
}

AnimSystem::Record AnimSystem::BezierMove(SceneObject& animObject, Vector3 to, float time,
                                          RepeatType repeatType,
                                          const std::vector<float>& t_Bezier_contralRadius,
                                          InterpType interp, float delayTime, bool isLocal,
                                          PathType bezierMoveType, const AnimCallBack& callBack,
                                          const Args& parameter) {
    // The count is 1 whatever the repeat type, whereas the matching form with given points passes
    // kForever.
    return BezierMove(animObject, std::nullopt, to, time, t_Bezier_contralRadius, repeatType, 1,
                      delayTime, interp, isLocal, bezierMoveType, callBack, parameter);
}

AnimSystem::Record AnimSystem::CustomMethodToFloat(const AnimCustomMethodFloat& method, float from,
                                                   float to, float time, float delayTime,
                                                   InterpType interp, bool IsIgnoreTimeScale,
                                                   RepeatType repeatType, int repeatCount,
                                                   const AnimCallBack& callBack,
                                                   const Args& parameter) {
    // Without an object, StopAnim by object does not find the record, as it compares addresses and
    // null matches none. To stop it early, the caller has to keep the returned record. The same
    // goes for the other custom builders.
    AnimData data = Blank(nullptr, AnimType::Custom_Float);
    // The method, the two ends and the type belong together: each custom type has a callback field
    // of its own, and the ends must lie in the fields of the same width.
    data.m_customMethodFloat = method;
    data.m_fromFloat = from;
    data.m_toFloat = to;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::CustomMethodToVector2(const AnimCustomMethodVector2& method,
                                                     Vector2 from, Vector2 to, float time,
                                                     float delayTime, InterpType interp,
                                                     bool IsIgnoreTimeScale, RepeatType repeatType,
                                                     int repeatCount, const AnimCallBack& callBack,
                                                     const Args& parameter) {
    // This type counts as flat, so start() and end() take the 2D fields and widen them.
    AnimData data = Blank(nullptr, AnimType::Custom_Vector2);
    data.m_customMethodV2 = method;
    data.m_fromV2 = from;
    data.m_toV2 = to;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::CustomMethodToVector3(const AnimCustomMethodVector3& method,
                                                     Vector3 from, Vector3 to, float time,
                                                     float delayTime, InterpType interp,
                                                     bool IsIgnoreTimeScale, RepeatType repeatType,
                                                     int repeatCount, const AnimCallBack& callBack,
                                                     const Args& parameter) {
    // Uses the same 3D fields as a move, so start() and end() return them unchanged.
    AnimData data = Blank(nullptr, AnimType::Custom_Vector3);
    data.m_customMethodV3 = method;
    data.m_fromV3 = from;
    data.m_toV3 = to;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::CustomMethodToVector4(const AnimCustomMethodVector4& method,
                                                     Vector4 from, Vector4 to, float time,
                                                     float delayTime, InterpType interp,
                                                     bool IsIgnoreTimeScale, RepeatType repeatType,
                                                     int repeatCount, const AnimCallBack& callBack,
                                                     const Args& parameter) {
    // The keys of AnimParamHash offer neither ends nor a method of four parts, so such an
    // animation cannot be described through ValueTo.
    AnimData data = Blank(nullptr, AnimType::Custom_Vector4);
    data.m_customMethodV4 = method;
    data.m_fromV4 = from;
    data.m_toV4 = to;
    return Run(std::move(data), {time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                                 repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::Blink(SceneObject& animObject, float space, float time,
                                     float delayTime, bool IsIgnoreTimeScale, RepeatType repeatType,
                                     int repeatCount, const AnimCallBack& callBack,
                                     const Args& parameter) {
    // Blinking has no start or end value, just the interval, so no other field of the data is
    // filled.
    AnimData data = Blank(&animObject, AnimType::Blink);
    data.m_space = space;
    // The braced list needs an interpolation in third place. Callers have no say in it, as there
    // is no value to interpolate.
    return Run(std::move(data), {time, delayTime, InterpType::Default, IsIgnoreTimeScale,
                                 repeatType, repeatCount, callBack, parameter});
}

AnimSystem::Record AnimSystem::ValueTo(const AnimParamHash& l_animHash) {
    // The hash carries time, delay, repeats and callback itself, so Playing is bypassed. Each call
    // takes a record from the pool and leaves the hash unchanged, so one hash can start several
    // animations.
    return Run(l_animHash.GetAnimData());
}

}  // namespace tamberlode
