#include "framework/data/types.h"

#include "engine/core/type_of.h"
#include "framework/data/base_sheet.h"
#include "framework/data/path_tool.h"
#include "framework/data/resource_io_tool.h"
#include "framework/data/single_field.h"
#include "framework/data/text_encoding.h"

namespace tamberlode {

void RegisterFrameworkDataTypes() {
    constexpr std::string_view kModule = "framework";
    types::Register<FieldType, DataFieldAssetType, ResLoadLocation, TextEncoding>(kModule);
    types::Register<Sheet, SingleField, ResourceIOTool>(kModule);
}

}  // namespace tamberlode
