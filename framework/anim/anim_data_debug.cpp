/*
 * Logs which fields of an animation record differ from those of a newly made one. Both records are
 * walked through the type's field descriptions, and each value is turned into text before the
 * comparison, so two values that print alike count as equal.
 */
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/core/type_of.h"
#include "framework/anim/anim_data.h"

namespace tamberlode {
namespace {

template <class... Callbacks>
bool HoldsEntries(const Value& callback) {
    // TryAs comes first, so As is reached only for the type that the value holds. A callback type
    // missing from the list reads as not set.
    return ((callback.TryAs<Callbacks>() && callback.As<Callbacks>()) || ...);
}

std::string TextOf(TypedPointer value) {
    if (value.type->kind == TypeKind::Callback) {
        const bool isSet =
            HoldsEntries<AnimCallBack, AnimCustomMethodFloat, AnimCustomMethodVector2,
                         AnimCustomMethodVector3, AnimCustomMethodVector4>(
                value.type->box(value.address));
        return isSet ? "callback" : "null";
    }
    JsonWriting style;
    style.enumsAsNames = style.tuplesAsLists = true;
    style.link = [](const Object& target) {
        // Linked objects are printed by name or class name instead of being written out.
        const auto* object = dynamic_cast<const SceneObject*>(&target);
        return Json(object ? object->name : target.className());
    };
    return ToJson(value, style).Dump();
}

}  // namespace

void AnimData::ShowDebug() const {
    const AnimData fresh;
    for (const Field& field : TypeOf<AnimData>().fields) {
        const std::string value = TextOf(PointerTo(*this)[field]);
        const std::string usual = TextOf(PointerTo(fresh)[field]);
        if (value == usual) continue;
        log::Info(Format(" {0} is not equal ! this value : {1} data Value :{2}", field.name, value,
                         usual));
    }
}

}  // namespace tamberlode
