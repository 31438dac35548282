/*
 * Feeds arbitrary bytes to the readers of saves, settings, bundles, texts, tables and JSON, and
 * checks what must hold afterwards. Accepts wraps the first reading and turns a refusal into an
 * early return, while a broken rule, thrown by Demand, passes through it to the caller. Most
 * targets then write what they read and read it again, outside Accepts, so that a reader which
 * refuses its own writer's output is reported too. The save and localisation targets work on real
 * files in the persistent data folder.
 */
#include "tests/abuse/fuzz_targets.h"

#include <cstring>
#include <set>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/hash.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/scene/template.h"
#include "engine/services/application.h"
#include "engine/services/settings.h"
#include "framework/data/data_table.h"
#include "framework/data/deserializer.h"
#include "framework/data/json_tool.h"
#include "framework/data/record_table.h"
#include "framework/data/serializer.h"
#include "framework/locale/localisation_data.h"
#include "game/data/user_settings_repository.h"
#include "kits/helpers/json_utils.h"

namespace tamberlode {
namespace {

// Not an Error, so that it is never taken for a refusal.
void Demand(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

// False if the input was refused.
template <class Refusal = ParseError, class Body>
bool Accepts(const Body& body) {
    // Only the named kind of refusal is caught. Anything else, such as a standard exception from
    // deep inside a reader, goes on to the caller.
    try {
        body();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// Values are compared by this text, so the types need no equality operator.
template <class T>
std::string JsonOf(const T& value) {
    return ToJson(PointerTo(value)).Dump();
}

void FeedSave(const std::string& input) {
    const std::string path = application::persistentDataPath() + "/userData.json";
    const std::string aside = path + ".unreadable";
    // One left by an earlier input would otherwise be read below in place of this one's.
    files::Remove(aside);
    files::Replace(path, input);

    UserSettingsRepository first;
    first.Init();
    // An unreadable save must have been moved aside whole, and a readable one must still lie
    // untouched at its own name.
    Demand(files::Read(files::Exists(aside) ? aside : path) == input, "A start keeps the bytes");

    std::set<std::string> owned;
    for (const HeroUpgrades& hero : first.UserData.heroUpgrades) {
        // The insertion fails for a hero listed twice, so this checks for duplicates as well as
        // for negative levels.
        Demand(owned.insert(hero.HeroId).second && hero.upgradeLevel >= 0, "Heroes are repaired");
    }
    Demand(!owned.empty(), "A hero is owned");

    first.Save();
    // A new repository, so that the data can come only from the file and not from memory.
    UserSettingsRepository second;
    second.Init();
    Demand(JsonOf(second.UserData) == JsonOf(first.UserData), "What was saved comes back");
}

void FeedSettings(const std::string& input) {
    Settings read;
    if (!Accepts([&] { read = Settings::FromJsonText(input); })) return;
    Demand(read.requestTimeout > 0, "A request has some time");
    Demand(read.replySizeLimit > 0, "A reply may have a body");
    // Reading its own text happens outside Accepts: a refusal here is a fault, not an answer.
    Demand(JsonOf(Settings::FromJsonText(JsonOf(read))) == JsonOf(read), "Settings read back");
}

// With a checksum that fits, or no change would get past it.
std::string Sealed(std::string bundle) {
    constexpr std::size_t kHashStart = 4;
    constexpr std::size_t kBodyStart = kHashStart + sizeof(Hash128);
    // Too short to hold the whole checksum, so there is nowhere to write one. The reader gets it
    // as it is.
    if (bundle.size() < kBodyStart) return bundle;
    const Hash128 hash = Hash128::Of(std::string_view(bundle).substr(kBodyStart));
    std::memcpy(&bundle[kHashStart], &hash, sizeof hash);
    return bundle;
}

void FeedBundle(const std::string& input) {
    std::shared_ptr<AssetBundle> bundle;
    if (!Accepts([&] { bundle = AssetBundle::Open(Sealed(input), "input"); })) return;
    for (const std::string& path : bundle->paths()) {
        // Each path has its own Accepts, so one refused resource does not keep the rest from being
        // loaded.
        Accepts([&] {
            const std::shared_ptr<Resource> resource = bundle->LoadPath(path);
            Demand(resource != nullptr, "What is listed is there");
            if (auto* tree = dynamic_cast<Template*>(resource.get())) tree->root();
        });
    }
}

void FeedLocalisation(const std::string& input) {
    CsvReader reader(input);
    std::shared_ptr<LocalisationData> data;
    // A null result counts as a refusal too.
    if (!Accepts([&] { data = LocalisationData::LoadCsv(reader); }) || !data) return;
    // A true result is the bad one.
    Demand(!data->InternalVerifyState(), "Every entry has a place for each language");

    const std::string path = application::persistentDataPath() + "/texts.csv";
    if (!data->WriteCsv(path)) return;
    const auto again = LocalisationData::LoadCsv(path);
    Demand(again && JsonOf(*again) == JsonOf(*data), "What was written reads back");
}

// Calls the getters one after another, each in its own Accepts, so that a cell which GetInt
// refuses is still given to GetString and the others. Here any Error is a refusal, not just a
// ParseError.
template <class... Getters>
void AskInEveryWay(const SingleData& row, const std::string& column, Getters... getters) {
    (Accepts<Error>([&] { (row.*getters)(column); }), ...);
}

void FeedTable(const std::string& input) {
    // Refusals are slow, and one cell is as good as another.
    constexpr int kMostCells = 6;
    using Row = SingleData;

    std::shared_ptr<DataTable> table;
    if (!Accepts([&] { table = DataTable::Analysis(input); })) return;
    int cells = 0;
    for (const auto& [key, row] : *table) {
        for (const std::string& column : table->TableKeys) {
            // The first column is skipped before the count goes up, so only other cells use up the
            // limit. In a table of three columns that is two cells a row, and the first three rows
            // are asked.
            if (column == table->TableKeys.front() || ++cells > kMostCells) continue;
            AskInEveryWay(row, column, &Row::GetInt, &Row::GetFloat, &Row::GetBool, &Row::GetString,
                          &Row::GetVector2, &Row::GetVector3, &Row::GetColor, &Row::GetIntArray,
                          &Row::GetFloatArray, &Row::GetBoolArray, &Row::GetStringArray,
                          &Row::GetVector2Array, &Row::GetVector3Array);
        }
    }

    // Done before the return below, so that even a table whose text is not compared must be
    // written without an exception.
    const std::string text = DataTable::Serialize(*table);
    // The format has no way to write an unmatched quotation mark before another cell.
    if (input.find('"') != std::string::npos || table->TableKeys.empty()) return;
    // Only the row keys are compared, not the cells.
    Demand(DataTable::Analysis(text)->TableIDs == table->TableIDs, "The rows read back");
}

// The base of a small family: a Casket holds its gear by this type, so the mappers have to deal
// with a Blade behind a pointer to Gear.
struct Gear {
    virtual ~Gear() = default;
    std::string name;

    DESCRIBE(Gear, void, name)
};

struct Blade : Gear {
    double edge = 0;

    DESCRIBE(Blade, Gear, edge)
};

// A field of each kind that the mappers know.
struct Casket {
    bool open = false;
    int coins = 0;
    std::uint8_t locks = 0;
    std::int64_t serial = 0;
    float weight = 0;
    FieldType kind = FieldType::String;
    Vector3 place;
    std::optional<std::string> label;
    OrderedMap<int, std::string> shelves;
    std::shared_ptr<Gear> gear;
    // Holds its own type, so that input can nest one casket in another to any depth.
    std::vector<Casket> inner;
    Value anything;
    Json tree;

    DESCRIBE(Casket, void, open, coins, locks, serial, weight, kind, place, label, shelves, gear,
             inner, anything, tree)
};

// What a mapper has read, it writes; and that text reads back as itself.
template <class Read, class Write>
void RoundTrip(const char* mapper, const std::string& input, Read read, Write write) {
    // The type is taken from the reader, and it must be default constructible to outlive the
    // lambda that fills it.
    decltype(read(input)) value;
    if (!Accepts([&] { value = read(input); })) return;
    // The value goes through one full round before anything is compared. What a format cannot keep
    // may drop out there, but from then on the text must stay the same.
    const std::string text = write(read(write(value)));
    Demand(write(read(text)) == text, mapper);
}

void FeedJson(const std::string& input) {
    using Vaskel::Framework::Utils::JsonUtils;
    // The same input goes to each mapper in turn. A refusal ends only that mapper's round, so text
    // that is no CBOR still reaches the others.
    RoundTrip("JSON", input, &Json::Parse, [](const Json& json) { return json.Dump(); });
    RoundTrip("CBOR", input, &Json::FromCbor, [](const Json& json) { return json.ToCbor(); });
    RoundTrip("JsonTool", input, &JsonTool::Json2Object<Casket>, &JsonTool::Object2Json<Casket>);
    RoundTrip("JsonTool's lists", input, &JsonTool::Json2List<Casket>,
              &JsonTool::List2Json<Casket>);
    RoundTrip("JsonUtils", input, &JsonUtils::JsonToClassOrStruct<Casket>,
              &JsonUtils::ToJson<Casket>);
    RoundTrip("RecordTable", input, &RecordTable::Analysis, &RecordTable::Serialize);
    RoundTrip(
        "Serializer", input,
        [](std::string_view text) { return Deserializer().Deserialize<Casket>(text); },
        [](const Casket& casket) { return Serializer::Serialize(casket, true, true); });
}

// The names also become the names of test cases, so they must keep to letters, digits and
// underscores.
constexpr FuzzTarget kTargets[] = {
    {"save", &FeedSave},     {"settings", &FeedSettings},
    {"bundle", &FeedBundle}, {"localisation", &FeedLocalisation},
    {"table", &FeedTable},   {"json", &FeedJson},
};

}  // namespace

// The array is static, so the span stays valid for the life of the process.
std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

void PrepareFuzzing(const std::string& assetFolder) {
    // These two are local to the targets, so the registration of the game's types does not cover
    // them.
    types::Register<Gear, Blade>("fuzz");
    resources::Mount(assetFolder);
}

}  // namespace tamberlode
