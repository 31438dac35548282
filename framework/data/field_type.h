// The types of the values in tables, configurations and records. Files hold their numbers.
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

enum class FieldType {
    String,
    Bool,
    Int,
    Float,
    Vector2,
    Vector3,
    Color,
    Enum,
    StringArray,
    IntArray,
    FloatArray,
    BoolArray,
    Vector2Array,
    Vector3Array,
};
DESCRIBE_ENUM(FieldType, String, Bool, Int, Float, Vector2, Vector3, Color, Enum, StringArray,
              IntArray, FloatArray, BoolArray, Vector2Array, Vector3Array)

// What the text of a column refers to.
enum class DataFieldAssetType { Data, LocalizedLanguage, Prefab, TableKey, Texture };
DESCRIBE_ENUM(DataFieldAssetType, Data, LocalizedLanguage, Prefab, TableKey, Texture)

}  // namespace tamberlode
