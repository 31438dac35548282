// Packs the fixture with a file or two laid over it.
#include "tools/pack/pack.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"

namespace tamberlode::pack {
namespace {

using namespace testing;

// The build supplies both roots as string literals, which the compiler joins to the path that
// follows.
const std::string kFixture = SOURCE_ROOT "/tests/tools/pack/fixture";
const std::string kPrepared = PREPARED_ROOT "/tests/tools/pack/fixture";

// The test's folder comes second, so that a file in it takes the place of the fixture's file with
// the same name; the fixture on disk stays as it is. The output lies in the same temporary folder
// and disappears with it.
Options Over(const TempFolder& folder) {
    return {.sources = {{{kFixture, kPrepared}, {folder.path(), kPrepared}}},
            .output = folder / "out"};
}

// With the folders left out.
std::string RefusalOf(const std::string& file, const std::string& content) {
    // A new folder for each call, so that one bad file cannot affect the next refusal.
    const TempFolder folder;
    files::Replace(folder / file, content);
    try {
        Pack(Over(folder));
    } catch (const Error& error) {
        // A refused pack must leave no resources behind, so faults have to be found before these
        // are written.
        EXPECT_FALSE(files::Exists(folder / "out/resources"));
        // Cuts both roots off, so a message starts the same way whichever folder the file came
        // from, such as "templates/T.yaml:3: ".
        return ReplaceAll(ReplaceAll(error.what(), folder / "", ""), kFixture + "/", "");
    }
    // Fits none of the messages the tests expect, so a pack that wrongly goes through fails the
    // comparison and says why.
    return "accepted";
}

TEST(Pack, RefusesBadYamlAtTheLineAtFault) {
    const struct {
        const char* yaml;
        int line;
        // A piece of the message is enough here, so the rest of its wording may change.
        const char* reason;
    } cases[] = {
        {"tag: A\nDoor: {code: [1}\n", 2, "bad YAML"},
        {"tag: A\nlayer: 1\ntag: B", 3, "\"tag\" is there twice"},
        {"tag: A\nDoor: &loop {code: *loop}", 2, "nested too deeply"},
        {"tag: A\nchildren: [B]", 2, "expected a map"},
        {"tag: A\npostion: [1, 2]", 2, "no key \"postion\""},
        {"children:\n  A:\n    tag: B\n    position: [1, x]", 4, "T/A: position"},
        {"tag: A\nDor:", 2, "No class is named \"Dor\""},
        {"Door:\n  label: a\n  swing: 1", 3, "no field \"swing\""},
        {"Door:\n  label: slow\n  swingTime: slow", 3, "not a number"},
        {"Door:\n  label: a\n  paint: #ffffff\n  code: []", 3, "paint"},
        {"Door:\n  label: a\n  handle: Nob", 3, "\"Nob\""},
        {"Door:\n  label: a\n  face: Fonts/Body", 3, "no Sprite at \"Fonts/Body\""},
        {"Door:\n  swingTime: 1\n  label: \"\\U0001F6AA\"", 3, "no packed font"},
        {"Button:\n  interactable: true\n  click: Door.Opn", 3, "Opn"},
        {"Text:\nLocaliseText:\n  Key: Attic", 3, "Attic"},
        {"Button: {argument: 10009}\nSelectEndlessLevelItem: {button: .}\n"
         "SelectLevelWindow: {selectItems: [T]}",
         3, "enters 10009"},
        {"Button: {argument: 10001}\nSelectEndlessLevelItem: {button: .}\n"
         "SelectLevelWindow: {selectItems: [T, T]}",
         3, "no row 10002"},
        {"tag: A\nuse: dor", 2, "no part or template \"dor\""},
        {"tag: A\nuse: T", 2, "uses itself"},
        {"tag: A\nuse: door", 2, "\"label\" must be given"},
        {"use: gate\nwith: {prize: 1}", 2, "no parameter \"prize\""},
        {"layer: 1\ntag: $silver", 2, "\"$silver\""},
        {"use: gate\nchange:\n  Nob: {tag: A}", 3, "no object \"Nob\""},
        {"use: gate\nchildren:\n  Frame:", 3, "already"},
        {"use: door\nwith:\n  label: a\n  face: fram", 4, "no Sprite at \"Sprites/fram\""},
    };
    for (const auto& [yaml, line, reason] : cases) {
        EXPECT_THAT(RefusalOf("templates/T.yaml", yaml),
                    AllOf(StartsWith(Format("templates/T.yaml:{0}: ", line)), HasSubstr(reason)));
    }
}

TEST(Pack, RefusesWhatCouldNotBeLoaded) {
    // The template names another one that comes back to it, a ring that could not be loaded from
    // either end.
    EXPECT_THAT(RefusalOf("templates/Sparks.yaml", "Door: {sparks: Templates/Gate}"),
                HasSubstr("leads back"));
    // Here and in the next check the file is empty, because its name alone is at fault: it clashes
    // with another short name, or with one kept for the packer.
    EXPECT_THAT(RefusalOf("templates/WARDEN.yaml", ""), HasSubstr("same short name"));
    EXPECT_THAT(RefusalOf("templates/Manifest.yaml", ""), HasSubstr("reserved"));
    EXPECT_THAT(RefusalOf("sheets/Door_Doors.csv", "ID\n"), HasSubstr("no sheet class"));
    EXPECT_THAT(RefusalOf("scenes/Hall.yaml", "Door:"), StartsWith("scenes/Hall.yaml:1: "));
}

// One change to a file of the fixture, and the start of the refusal it must bring.
struct Edit {
    const char* file;
    const char* from;
    const char* to;
    const char* message;  // what follows the file's name
};

void ExpectRefusals(std::initializer_list<Edit> edits) {
    for (const auto& [file, from, to, message] : edits) {
        // ReplaceAll changes every place where the old text stands, so it should be long enough to
        // hit just the cell that is meant. If the text is not in the file, the sheet stays good,
        // the answer is "accepted" and the expectation fails.
        const std::string edited = ReplaceAll(files::Read(kFixture + "/" + file), from, to);
        // The message joins straight on to the file's name, so it begins with a colon: ":2: row"
        // for a fault in a row, or ": there is" for one that belongs to the whole sheet.
        EXPECT_THAT(RefusalOf(file, edited), StartsWith(std::string(file) + message));
    }
}

TEST(Pack, RefusesABadSheetNamingRowAndColumn) {
    const char* heroes = "sheets/HeroTable_HeroConfig.csv";
    const char* enemies = "sheets/EnemyTable_EnemyConfig.csv";
    const char* weapons = "sheets/WeaponTable_WeaponConfig.csv";
    const char* waves = "sheets/LevelCell_Cell.csv";
    const char* levels = "sheets/LevelEndless_Levels.csv";
    const char* rewards = "sheets/LevelReward_Rewards.csv";
    ExpectRefusals({
        {enemies, "1,2\n", "1,2\nBlob,,,,,,,,,\n", R"(:3: row "Blob", column ID: an earlier row)"},
        {enemies, "1,2\n", "1,2,3\n", R"(:2: row "Blob", column 11: )"},
        {enemies, "7,2", "7,2.5", R"(:2: row "Blob", column attack: "2.5" is not a whole number)"},
        {enemies, "rarity", "rareness", R"(:1: row "ID", column rareness: )"},
        {heroes, "100,200", "100,2OO", R"(:2: row "0", column upgradeCost: )"},
        {levels, "true", "yes", R"(:2: row "10001", column Endless: )"},
        {enemies, "Sprites/blob", "Sprites/Warden", R"(:2: row "Blob", column sprite: )"},
        {enemies, "Blob,", "Slob,", R"(:2: row "Slob", column ID: there is no text "EnemySlob")"},
        {heroes, "Warden", "blob", R"(:2: row "0", column sprite: )"},
        {heroes, "0,15,2", "0,15,0", R"(:2: row "0", column attack: )"},
        {weapons, "knock", "knack", R"(:2: row "Stick", column soundPrefix: )"},
        {waves, "Blob,2", "Bob,2",
         R"(:2: row "stairs", column Enemy: EnemyTable has no row "Bob")"},
        {waves, "Stick,0", "Stick,few", R"(:2: row "stairs", column Weapon: )"},
        {waves, "Blob,2", "Blob,0", R"(:2: row "stairs", column Enemy: the wave has no cards)"},
        {levels, ",stairs,", ",attic,", R"(:2: row "10001", column CellIds: )"},
        {levels, "\"stairs,stairs\"", "", R"(:2: row "10001", column EndlessCellIds: )"},
        {levels, "6,12", "12,6", R"(:2: row "10001", column CoinRange: )"},
        {levels, "6,12", "6", R"(:2: row "10001", column CoinRange: )"},
        {levels, "Cellar,40", "Attic,40", R"(:2: row "10001", column Name: )"},
        {rewards, "coin,50", "coins,50", R"(:2: row "10001", column score200: )"},
        {rewards, "endless,10001", "endless,10002", R"(:2: row "10001", column score400: )"},
        {heroes, "\n0,15", "\n5,15", R"(: there is no row "0", the hero whom every new)"},
        {levels, "\n10001,", "\n10002,", R"(: there is no row "10001", the level that is)"},
    });
    // Written out whole and not as an edit: its one row is Gem, so the row "1" that the packer
    // insists on is missing, and the message again names no line.
    EXPECT_THAT(RefusalOf("sheets/ItemTable_ItemConfig.csv",
                          "ID,name,value,rarity,sprite,effect\nGem,,9,1,,Coin\n"),
                StartsWith(R"(sheets/ItemTable_ItemConfig.csv: there is no row "1", the coin)"));
}

TEST(Pack, RefusesBadTextsNamingRowAndColumn) {
    const char* texts = "locale/Localisation_New.csv";
    // Renaming the key Cellar to Hero0 repeats a key, and the later row is blamed. Taking {1} out
    // of the Chinese leaves the English with a placeholder that the Chinese lacks, while "{0 of"
    // is a placeholder with no closing brace. The last edit puts in a character for which no
    // packed font has a shape.
    ExpectRefusals({
        {texts, "Cellar,Cellar", "Hero0,Cellar", R"(:6: row "Hero0", column KEY: an earlier row)"},
        {texts, "守卫", "", R"(:2: row "Hero0", column Chinese: the text is missing)"},
        {texts, "{1}之", "", R"(:3: row "Hero0des", column Chinese: the placeholders differ)"},
        {texts, "{0} of", "{0 of", R"(:3: row "Hero0des", column English: a placeholder is)"},
        {texts, "Warden", "\U0001F6AA", R"(:2: row "Hero0", column English: no packed font)"},
    });
}

TEST(Pack, TheWebPackLeavesOutTheSmallPicturesAndARepackLeavesOutWhatIsGone) {
    const TempFolder folder;
    Options options = Over(folder);
    options.platform = "WebGL";
    // Stands for a file left by an earlier pack, which no source accounts for now; it must be
    // there before Pack runs, or its absence afterwards would prove nothing.
    files::Replace(folder / "out/AssetBundles/WebGL/gone", "");
    Pack(options);

    EXPECT_TRUE(files::Exists(folder / "out/AssetBundles/WebGL/WebGL"));
    EXPECT_FALSE(files::Exists(folder / "out/AssetBundles/WebGL/gone"));
    EXPECT_EQ(resources::Load<Texture>("Textures/blob")->Decode(0).width(), 306);
    EXPECT_EQ(resources::Load<Texture>("Textures/rainbow")->Decode(0).width(), 128);
}

}  // namespace
}  // namespace tamberlode::pack
