/*
 * Parses the manifest text into entries and files each under its bundle name and its short name,
 * so that lookups need no scan.
 */
#include "framework/resources/manifest.h"

#include <istream>
#include <iterator>

#include "engine/assets/bundle_file.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"

namespace tamberlode {

void Manifest::Init() {
    keyBundleNameInfos.clear();
    keyShortNameInfos.clear();
}

void Manifest::LoadJson(std::string_view text) {
    // The indexes are emptied before the parse, so a text that makes it throw leaves them empty,
    // not with the former entries.
    Init();
    FromJson(PointerTo(aBundleInfos), Json::Parse(text).list());
    for (const ABundleInfo& info : aBundleInfos) {
        keyBundleNameInfos.Add(info.assetBundleName, info);
        keyShortNameInfos.Add(info.shortName, info);
    }
}

void Manifest::LoadJson(std::istream& reader) {
    LoadJson(std::string(std::istreambuf_iterator<char>(reader), {}));
}

std::string Manifest::FindBundleName(std::string_view shortName) const {
    // The keys are in lower case, so "HeroCard" is looked up as "herocard".
    return keyShortNameInfos.at(ToLower(shortName)).assetBundleName;
}

std::string Manifest::GetFullName(const std::string& shortName) const {
    return keyShortNameInfos.at(shortName).fullName;
}

std::string Manifest::GetAssetName(std::string_view path) {
    return std::string(NameInPath(path));
}

}  // namespace tamberlode
