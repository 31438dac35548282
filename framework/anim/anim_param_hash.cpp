/*
 * Turns a flat list of keys and values into an animation record. SetData pairs the list up into
 * the map, and GetAnimData takes a record from the pool and lets a table of setters write the
 * field of each key that is present. A field without a key keeps what the pooled record came with.
 */
#include "framework/anim/anim_param_hash.h"

#include "framework/resources/heap_object_pool.h"

namespace tamberlode {
namespace {

// With the member as a template argument, each instance is a plain function that fits the table,
// and the field's own type decides what As asks for.
template <auto field>
void Set(AnimData& data, const Value& value) {
    data.*field = value.As<std::remove_reference_t<decltype(data.*field)>>();
}

// None leaves the field as it was, just as if the key were absent.
template <auto field>
void SetUnlessNone(AnimData& data, const Value& value) {
    if (!value.isNone()) Set<field>(data, value);
}

using Key = AnimParamType;

// A new key needs a row here, or GetAnimData passes over it without a word.
constexpr std::pair<Key, void (*)(AnimData&, const Value&)> kSetters[] = {
    {Key::GameObj, SetUnlessNone<&AnimData::m_animGameObejct>},
    {Key::FromV3, Set<&AnimData::m_fromV3>},
    {Key::FromV2, Set<&AnimData::m_fromV2>},
    {Key::FromFloat, Set<&AnimData::m_fromFloat>},
    {Key::FromColor, Set<&AnimData::m_fromColor>},
    {Key::ToV3, Set<&AnimData::m_toV3>},
    {Key::ToV2, Set<&AnimData::m_toV2>},
    {Key::ToFloat, Set<&AnimData::m_toFloat>},
    {Key::ToColor, Set<&AnimData::m_toColor>},
    {Key::DelayTime, Set<&AnimData::m_delayTime>},
    {Key::AnimType, Set<&AnimData::m_animType>},
    {Key::Time, Set<&AnimData::m_totalTime>},
    {Key::InteType, Set<&AnimData::m_interpolationType>},
    {Key::IsIgnoreTimeScale, Set<&AnimData::m_ignoreTimeScale>},
    {Key::PathType, Set<&AnimData::m_pathType>},
    {Key::V3Control, SetUnlessNone<&AnimData::m_v3Contral>},
    {Key::floatControl, SetUnlessNone<&AnimData::m_floatContral>},
    {Key::IsIncludeChild, Set<&AnimData::m_isChild>},
    {Key::IsLocal, Set<&AnimData::m_isLocal>},
    {Key::RepeatType, Set<&AnimData::m_repeatType>},
    {Key::RepeatCount, Set<&AnimData::m_repeatCount>},
    {Key::CustomMethodV3, SetUnlessNone<&AnimData::m_customMethodV3>},
    {Key::CustomMethodV2, SetUnlessNone<&AnimData::m_customMethodV2>},
    {Key::CustomMethodFloat, SetUnlessNone<&AnimData::m_customMethodFloat>},
    {Key::Space, Set<&AnimData::m_space>},
    {Key::CallBack, SetUnlessNone<&AnimData::m_callBack>},
    {Key::CallBackParams, SetUnlessNone<&AnimData::m_parameter>},
};

}  // namespace

AnimParamHash& AnimParamHash::SetData(const Args& l_params) {
    // Checked before clear, so an odd list leaves the old content in place.
    if (l_params.size() % 2 != 0) throw RangeError("An animation's last key has no value");
    clear();
    // Keys sit at even places, each followed by its value. A key given twice keeps the later
    // value.
    for (std::size_t i = 0; i < l_params.size(); i += 2) {
        (*this)[l_params[i].As<Key>()] = l_params[i + 1];
    }
    return *this;
}

std::shared_ptr<AnimData> AnimParamHash::GetAnimData() const {
    std::shared_ptr<AnimData> data = HeapObjectPool<AnimData>::GetObject();
    for (const auto& [key, set] : kSetters) {
        if (const Value* value = Find(key)) set(*data, *value);
    }
    return data;
}

}  // namespace tamberlode
