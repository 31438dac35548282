/*
 * Turns JSON text into a checked settings record and holds the record in force. Reading starts
 * from the defaults, lays the given fields over them and then checks the limits, so a caller gets
 * a whole record or an exception. Reading does not put the result in force; that takes an
 * assignment through settings().
 */
#include "engine/services/settings.h"

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/services/http.h"

namespace tamberlode {
namespace {

constexpr float kShortestTimeout = 0.01f;
constexpr float kLongestTimeout = 3600;
// A limit of 0 would refuse every reply with a body, and a browser holds a few gigabytes at most.
constexpr std::size_t kSmallestReplyLimit = 1;
constexpr std::size_t kLargestReplyLimit = 1024 * 1024 * 1024;
// A few addresses and identifiers.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

}  // namespace

Settings Settings::FromJsonText(std::string_view text) {
    Settings read;
    // A misspelled field name is an error here, and is not quietly left at its default.
    FromJson(PointerTo(read), Json::Parse(text), {.refuseUnknownFields = true});

    while (read.webService.ends_with('/')) read.webService.pop_back();
    if (!read.webService.empty() && !http::IsWebAddress(read.webService)) {
        throw ParseError("webService: an address begins with \"http://\" or \"https://\"");
    }
    // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
    // too.
    if (!(read.requestTimeout >= kShortestTimeout && read.requestTimeout <= kLongestTimeout)) {
        throw ParseError(Format("requestTimeout: expected {0} to {1} seconds", kShortestTimeout,
                                kLongestTimeout));
    }
    if (read.replySizeLimit < kSmallestReplyLimit || read.replySizeLimit > kLargestReplyLimit) {
        throw ParseError(Format("replySizeLimit: expected {0} to {1} bytes", kSmallestReplyLimit,
                                kLargestReplyLimit));
    }
    return read;
}

Settings Settings::Read(const std::string& path) {
    try {
        return FromJsonText(files::Read(path, kLargestFile));
    } catch (const ParseError& error) {
        throw ParseError(Format("Bad settings in {0}: {1}", path, error.what()));
    }
}

Settings& settings() {
    // Made on first use and never destroyed, so static objects may still read it in their
    // destructors.
    static auto& inForce = *new Settings;
    return inForce;
}

}  // namespace tamberlode
