// One animation of the AnimSystem: what it changes, between which values, and how far it has come.
//
// It plays passes of `m_totalTime` after one delay, during which it applies its start value. A pass
// with no duration ends in its first step, on the end value.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "engine/render/renderers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/anim/interp_type.h"

namespace tamberlode {

// clang-format off
enum class AnimType {
    LocalPosition, Position, LocalScale, LocalRotate, Rotate,
    Color, Alpha,
    VORN_Color, VORN_Alpha, VORN_AnchoredPosition, VORN_SizeDetal,
    Custom_Vector4, Custom_Vector3, Custom_Vector2, Custom_Float,
    Blink,
};
// clang-format on
DESCRIBE_ENUM(AnimType, LocalPosition, Position, LocalScale, LocalRotate, Rotate, Color, Alpha,
              VORN_Color, VORN_Alpha, VORN_AnchoredPosition, VORN_SizeDetal, Custom_Vector4,
              Custom_Vector3, Custom_Vector2, Custom_Float, Blink)

// A Bezier path is travelled evenly in time, whatever the easing.
enum class PathType { Line, Bezier2, Bezier3 };
DESCRIBE_ENUM(PathType, Line, Bezier2, Bezier3)

// PingPang turns round after each pass, but colours and 4D values start over.
enum class RepeatType { Once, Loop, PingPang };
DESCRIBE_ENUM(RepeatType, Once, Loop, PingPang)

using AnimCallBack = Callback<void(const Args&)>;
using AnimCustomMethodFloat = Callback<void(float)>;
using AnimCustomMethodVector2 = Callback<void(Vector2)>;
using AnimCustomMethodVector3 = Callback<void(Vector3)>;
using AnimCustomMethodVector4 = Callback<void(Vector4)>;

// Shared with the caller. Where a path's ends have the same z, the first two are moved to it.
using ControlPoints = std::shared_ptr<std::vector<Vector3>>;

class AnimData {
public:
    static constexpr int kForever = -1;

    Ref<SceneObject> m_animGameObejct;
    AnimType m_animType = AnimType::LocalPosition;
    InterpType m_interpolationType = InterpType::Default;
    PathType m_pathType = PathType::Line;
    RepeatType m_repeatType = RepeatType::Once;

    bool m_ignoreTimeScale = false;
    float m_delayTime = 0;  // what is left of it
    bool m_isDone = false;  // with the present pass
    float m_currentTime = 0;
    float m_totalTime = 0;
    int m_repeatCount = kForever;  // passes left

    Vector4 m_fromV4;
    Vector4 m_toV4;
    Vector3 m_fromV3;
    Vector3 m_toV3;
    Vector2 m_fromV2;
    Vector2 m_toV2;
    float m_fromFloat = 0;
    float m_toFloat = 0;
    Ref<Transform> m_toTransform;  // a moving end, for Position
    Color m_fromColor = colors::kClear;
    Color m_toColor = colors::kClear;
    std::vector<Color> m_oldColor;  // images then texts, or sprites then text meshes

    Args m_parameter;
    AnimCallBack m_callBack;  // after each pass

    float m_space = 0;  // between blinks
    float m_timer = 0;

    bool m_isChild = false;  // colours what lies below the object too
    bool m_isLocal = false;
    ControlPoints m_v3Contral;
    std::vector<float> m_floatContral;  // without points: how far random ones may stray

    AnimCustomMethodVector4 m_customMethodV4;
    AnimCustomMethodVector3 m_customMethodV3;
    AnimCustomMethodVector2 m_customMethodV2;
    AnimCustomMethodFloat m_customMethodFloat;

    // Found by Init.
    Ref<RectTransform> m_rectRransform;
    Ref<Transform> m_transform;
    std::vector<Ref<Image>> m_animObjectList_Image;
    std::vector<Ref<Text>> m_animObjectList_Text;
    Color colTmp = colors::kClear;
    std::vector<Ref<SpriteRenderer>> m_animObjectList_Sprite;
    std::vector<Ref<TextMesh>> m_animObjectList_TextMeshList;

    // Finds the targets, gives them the start colour, and lays out the path. A type that needs an
    // object throws NoneError without one.
    void Init();

    // False once its object or its receiver is gone, and for a Bezier path that lacks its points.
    bool canRun() const;

    void executeUpdate();
    // Does nothing from inside the callback itself, which may thus stop or finish its own record.
    void ExecuteCallBack();
    // After a pass. Answers whether there is another.
    bool AnimReplayLogic();

    // Logs each field that differs from that of a new record.
    void ShowDebug() const;

private:
    bool hasReceiver() const;
    bool hasPath() const;
    void InitPath();
    void CollectRenderers(SceneObject& object);
    void CollectGraphics(SceneObject& object);
    void BeginFade();
    template <class Visitor>
    void ForEachColor(Visitor visit);

    void Apply();
    void ApplyColor(Color value);
    void ApplyAlpha(float alpha);
    void ApplySize();
    void StepBlink();

    Vector3 start() const;
    Vector3 end() const;
    float Eased(float from, float to) const;
    Vector3 PointOnPath() const;

    bool _hadReceiver = false;
    bool _isCallingBack = false;

    DESCRIBE(AnimData, void, m_animGameObejct, m_animType, m_interpolationType, m_pathType,
             m_repeatType, m_ignoreTimeScale, m_delayTime, m_isDone, m_currentTime, m_totalTime,
             m_repeatCount, m_fromV4, m_toV4, m_fromV3, m_toV3, m_fromV2, m_toV2, m_fromFloat,
             m_toFloat, m_toTransform, m_fromColor, m_toColor, m_oldColor, m_parameter, m_callBack,
             m_space, m_timer, m_isChild, m_isLocal, m_v3Contral, m_floatContral, m_customMethodV4,
             m_customMethodV3, m_customMethodV2, m_customMethodFloat, m_rectRransform, m_transform,
             m_animObjectList_Image, m_animObjectList_Text, colTmp, m_animObjectList_Sprite,
             m_animObjectList_TextMeshList)
};

}  // namespace tamberlode
