/*
 * Checks localisation from the CSV text up to the label on screen. The reader cuts cells,
 * LocalisationData holds entries with one optional text per language, and GlobalLocalisation
 * merges such data and picks the language that components and localisable values then follow. Most
 * of the later tests register the built-in texts first, because loading looks for them. Since the
 * chosen language is shared state, a test that needs a fresh choice clears it before initialising
 * again.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/services/device.h"
#include "engine/ui/text.h"
#include "framework/locale/languages.h"
#include "framework/locale/localisable_object.h"
#include "framework/locale/localisable_text.h"
#include "framework/locale/localise_text.h"
#include "framework/locale/s_localise_text.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

std::shared_ptr<LocalisationData> Data(const std::string& csv) {
    CsvReader reader(csv);
    return LocalisationData::LoadCsv(reader);
}

// The "half" row stops after its French text, which leaves English and Chinese unset for the tests
// of missing translations.
void AddBuiltInTexts() {
    resources::Add("Localisation_New",
                   Data("KEY,French,English,Chinese\nhi,Salut,hi {0},你好\nhalf,Demi\n"));
}

TEST(CsvReader, CutsRowsAndCellsAndCountsLines) {
    // Covers a byte order mark, a comma ending a row without adding a cell, a blank line that is
    // skipped, doubled quotes of both kinds, a line break inside quotes, and a quote still open at
    // the end of the text.
    CsvReader reader(
        "\xEF\xBB\xBF"
        "a,, b,\r\n\r\n'It''s',\"x,\n\"\"y\"\"\"\nlast,\"open");
    EXPECT_THAT(reader.Next(), Optional(ElementsAre("a", "", " b")));
    EXPECT_THAT(reader.Next(), Optional(ElementsAre("It's", "x,\n\"y\"")));
    // This is the line on which the row began: the blank line counts as 2, and the break inside
    // the quotes moves the next row to 5.
    EXPECT_EQ(reader.line(), 3);
    EXPECT_THAT(reader.Next(), Optional(ElementsAre("last", "open")));
    EXPECT_EQ(reader.line(), 5);
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(LocalisationData, ReadsBackEveryTextThatItWrites) {
    const TempFolder folder;
    ASSERT_TRUE(Data("KEY,English,Chinese\nhello,Hello,你好")->WriteCsv(folder / "csv"));
    // Language names and keys are quoted even when they need no quotes, while plain texts are not.
    EXPECT_EQ(files::Read(folder / "csv"),
              "\xEF\xBB\xBFKEY,\"English\",\"Chinese\"\n\"hello\",Hello,你好\n");

    // Each text serves as a key and as both translations, so the quoting is tried in every
    // position. The empty string must come back as a set text, not as a missing one.
    const char* const awkward[] = {"", "'tis", "a\rb", "a\nb", "a,b", "\"", " it's "};
    LocalisationData data;
    data.AddLanguage("Old \"English\"");
    data.AddLanguage("'Other'");
    for (const char* text : awkward) data.AddEntry(text).Languages = {text, text};
    ASSERT_TRUE(data.WriteCsv(folder / "csv"));

    const auto read = LocalisationData::LoadCsv(folder / "csv");
    EXPECT_EQ(read->GetLanguageNames(), data.GetLanguageNames());
    for (const char* text : awkward) {
        ASSERT_TRUE(read->ContainsEntry(text)) << text;
        EXPECT_THAT(read->GetEntry(text)->Languages, ElementsAre(text, text));
    }
}

TEST(LocalisationData, WarnsOfFilesThatItCannotReadOrWrite) {
    const TempFolder folder;
    const LogSpy log;
    // The first text has no language column; the second has a row with more cells than the header
    // names.
    for (const char* broken : {"KEY\n", "KEY,English\nhi,Hi,Extra\n"}) {
        files::Replace(folder / "csv", broken);
        EXPECT_EQ(LocalisationData::LoadCsv(folder / "csv"), nullptr);
    }
    // An entry without its English text cannot be written, and the failure is returned as well as
    // logged.
    EXPECT_FALSE(Data("KEY,English\nunset\n")->WriteCsv(folder / "csv"));
    EXPECT_THAT(log.messages(LogType::Warning),
                ElementsAre("File should contain at least 2 columns (KEY,<Language>",
                            StartsWith("An error occurred loading the csv file: "),
                            StartsWith("An error occurred writing the csv file: ")));
}

TEST(LocalisationData, StaysConsistentThroughMergesAndRemovals) {
    const auto data = Data("KEY,English,French\na,A,Ah\nb,B,Be\nc,C,Ce");
    // German is added after the existing languages. The incoming row for b has no English, and
    // that gap replaces the old B, while a, which is not in the merged data, gets an unset German
    // text.
    data->Merge(*Data("KEY,German,English\nb,Beh\nd,Deh,D"));
    data->RemoveLanguage("French");
    data->RemoveEntry(data->GetEntry("c")->Key);

    EXPECT_THAT(data->GetLanguageNames(), ElementsAre("English", "German"));
    EXPECT_THAT(data->GetEntry("a")->Languages, ElementsAre("A", std::nullopt));
    EXPECT_THAT(data->GetEntry("b")->Languages, ElementsAre(std::nullopt, "Beh"));
    EXPECT_THAT(data->GetEntry("d")->Languages, ElementsAre("D", "Deh"));
    EXPECT_EQ(data->InternalVerifyState(), std::nullopt);

    data->GetEntry("d")->Key = "b";
    // Two entries now share the key b, so the rebuilt dictionary holds two keys for three entries.
    data->PopulateDictionary();
    EXPECT_EQ(data->InternalVerifyState(), "Counts different - 3 different from 2");
    // Nothing is repaired between these checks, so each new fault must be reported ahead of the
    // earlier ones: missing languages before the count, and the first entry's missing key before
    // both.
    data->GetEntry("b")->Languages.clear();
    EXPECT_EQ(data->InternalVerifyState(), "Missing languages from b");
    data->GetEntry("a")->Key = "z";
    EXPECT_EQ(data->InternalVerifyState(), "Missing z from dictionary");
}

TEST(GlobalLocalisation, StartsInChineseOrEnglish) {
    GlobalLocalisation::Init();
    EXPECT_THAT(GlobalLocalisation::SupportedLanguages(), ElementsAre("English"));
    EXPECT_EQ(GlobalLocalisation::GetText("hi"), std::nullopt);

    AddBuiltInTexts();
    // The traditional variant maps to Chinese, and other device languages give English. That holds
    // for French too, although the texts include it.
    for (const auto& [onDevice, chosen] :
         {std::pair{"ChineseTraditional", "Chinese"}, {"Thai", "English"}, {"French", "English"}}) {
        device::info().language = onDevice;
        GlobalLocalisation::Clear();
        GlobalLocalisation::Init();
        EXPECT_EQ(GlobalLocalisation::Language(), chosen);
    }
    // A language that the texts lack is refused, so English stays in force for the lookups below.
    GlobalLocalisation::SetLanguage("Klingon");
    EXPECT_EQ(GlobalLocalisation::FormatText("hi", 5), "hi 5");
    EXPECT_EQ(GlobalLocalisation::GetText("hi", "Chinese"), "你好");
    EXPECT_EQ(GlobalLocalisation::FormatText("half"), std::nullopt);
    // The third argument asks for the key itself when no text is found, where the line above gets
    // nothing.
    EXPECT_EQ(GlobalLocalisation::GetText("half", {}, true), "half");
}

TEST(GlobalLocalisation, MergesTheAssetsOfAConfigurationIntoACopy) {
    const LogSpy log;
    LocalisationConfiguration configuration;
    configuration.SetupMode = LocalisationConfiguration::SetupModeType::Specified;
    configuration.SpecifiedLocalisationData = {Data("KEY,English,French\nhi,Hi,Salut"),
                                               Data("KEY,French\nhi,Bonjour")};
    configuration.SupportedLanguages = {"Thai", "French"};
    GlobalLocalisation::Load(&configuration);

    // Where both assets have the same key and language, the later one wins.
    EXPECT_EQ(GlobalLocalisation::GetText("hi"), "Bonjour");
    EXPECT_FALSE(GlobalLocalisation::TrySetAllowedLanguage("English"));
    // The first asset must keep its own text; merging into it directly would have changed it to
    // "Bonjour".
    EXPECT_EQ(configuration.SpecifiedLocalisationData[0]->GetText("hi", "French"), "Salut");
    EXPECT_THAT(log.messages(LogType::Log), ElementsAre(EndsWith("supported language 'Thai'")));
}

TEST(ChangeCase, FollowsItsModifier) {
    // The apostrophe does not start a new word but the hyphen does, giving It's and MP3-File.
    // Title keeps MP3 in capitals while setting aN right, and accented letters change case like
    // others.
    const std::pair<ModifierType, const char*> cases[] = {
        {ModifierType::LowerCase, "école it's an mp3-file 月"},
        {ModifierType::UpperCase, "ÉCOLE IT'S AN MP3-FILE 月"},
        {ModifierType::Title, "École It's An MP3-File 月"},
        {ModifierType::FirstCapital, "École it's an mp3-file 月"},
    };
    for (const auto& [modifier, expected] : cases) {
        EXPECT_EQ(ChangeCase("éCOLE it's aN MP3-file 月", modifier), expected);
    }
}

TEST(LocaliseText, FillsItsLabelOnceAndRefusesUnknownKeys) {
    AddBuiltInTexts();
    const LogSpy log;
    auto& label = SceneObject::Create("Label").AddComponent<Text>();
    // The localiser is given no key of its own, so the label's initial text serves as one.
    label.text = "hi";
    auto& localiser = label.object().AddComponent<LocaliseText>();
    localiser.Modifier = ModifierType::UpperCase;
    // The handler fills the placeholder before the modifier is applied, which is why the inserted
    // word also appears in capitals.
    localiser.OnPreLocalise +=
        [](LocaliseText& text) { text.PreLocaliseValue = Format(text.PreLocaliseValue, "you"); };
    localiser.Validate();
    RunFrames();
    EXPECT_EQ(label.text, "HI YOU");

    localiser.Key = "unknown";
    // An unknown key leaves the label as it was, whereas Validate treats it as an error.
    localiser.Localise();
    EXPECT_EQ(label.text, "HI YOU");
    EXPECT_THROW(localiser.Validate(), MissingKeyError);

    SceneObject::Create("Bare").AddComponent<LocaliseText>().Key = "hi";
    RunFrames();
    EXPECT_THAT(log.problems(), ElementsAre("LocaliseText: No text component found on Bare"));
}

TEST(LocalisableValues, FollowTheCurrentLanguage) {
    AddBuiltInTexts();
    EXPECT_EQ(LocalisableText::CreateLocalised("hi").FormatValue("Al"), "hi Al");
    EXPECT_EQ(LocalisableText::CreateLocalised("unknown").GetValue(), "unknown");
    EXPECT_EQ(LocalisableText::CreateNonLocalised("{0}!").FormatValue("Hi"), "Hi!");

    LocalisablePrefab door;
    door.Default = std::make_shared<Template>();
    door.LocalisedObjects = {{SystemLanguage::Chinese, std::make_shared<Template>()},
                             {SystemLanguage::French, std::make_shared<Resource>()}};
    // True allows the default when the current language has no object of its own; false gives null
    // instead.
    EXPECT_EQ(door.GetPrefab(true), door.Default);
    EXPECT_EQ(door.GetPrefab(false), nullptr);
    EXPECT_EQ(door.GetPrefab(SystemLanguage::French, true), nullptr);
    GlobalLocalisation::SetLanguage("Chinese");
    EXPECT_EQ(door.GetPrefab(true), door.LocalisedObjects[0].Object);

    EXPECT_THAT(Languages::GetLanguageCodes(), SizeIs(41));
    EXPECT_EQ(Languages::LanguageDefinitionsDictionary().at("Chinese(Simplified)").Code, "zh-CN");
}

TEST(SLocaliseText, ForwardsAndComplainsOnce) {
    AddBuiltInTexts();
    const LogSpy log;
    EXPECT_THAT(SLocaliseText::Languages(), ElementsAre("French", "English", "Chinese"));
    EXPECT_EQ(SLocaliseText::Get("half", {}, true), "half");
    EXPECT_EQ(SLocaliseText::Format("hi", 1), "hi 1");
    // Three calls were made, but the notice about the replacement appears once.
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("has been replaced")));
}

}  // namespace
}  // namespace tamberlode
