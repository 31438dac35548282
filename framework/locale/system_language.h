// The languages that a device can be set to, named as the device names them.
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

// clang-format off
#define TAMBERLODE_LANGUAGES                                                                     \
    Unknown, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,                 \
    ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Finnish,     \
    French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,  \
    Latvian, Lithuanian, Malay, Norwegian, Polish, Portuguese, Romanian, Russian, Serbian,       \
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese
// clang-format on

enum class SystemLanguage { TAMBERLODE_LANGUAGES };
DESCRIBE_ENUM(SystemLanguage, TAMBERLODE_LANGUAGES)

#undef TAMBERLODE_LANGUAGES

// Unknown for a language that is not listed.
SystemLanguage DeviceLanguage();

}  // namespace tamberlode
