/*
 * Starts the services with various settings files, data folders and environments, and checks what
 * they then report. A new start replaces the preferences and device details in memory, so a second
 * one in the same test stands for a new launch of the program. What lasts between starts is in the
 * temporary data folder.
 */
#include "engine/services/launch.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/native/native_services.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Launch, ASettingsFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    files::Replace(folder / "s.json",
                   R"({"webService": "https://example.org/", "videoAds": {"ready": false}})");
    services::Start({.settingsFile = folder / "s.json"});
    // The closing slash is dropped. Below, gameId keeps its default although its group is named,
    // because values are merged field by field.
    EXPECT_EQ(settings().webService, "https://example.org");
    EXPECT_FALSE(settings().videoAds.ready);
    EXPECT_EQ(settings().videoAds.gameId, Settings().videoAds.gameId);
}

TEST(Launch, BadSettingsOrFoldersGiveAMessageThatNamesThem) {
    const TempFolder folder;
    const std::string path = folder / "s.json";
    const auto start = [&] { services::Start({.settingsFile = path}); };
    EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr(path)));

    // An empty second item matches any message, so those rows check only that the path is named.
    // The brackets nest 100,000 deep and must end in an error, not in an exhausted stack. The
    // value 1073741825 is 2^30 + 1.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"[1]", ""},
        {std::string(100'000, '['), ""},
        {R"({"webServise": ""})", "webServise"},
        {R"({"webService": "file:///etc"})", "webService"},
        {R"({"requestTimeout": 0})", "requestTimeout"},
        {R"({"replySizeLimit": 0})", "replySizeLimit"},
        {R"({"replySizeLimit": 1073741825})", "replySizeLimit"},
        {R"({"adNetwork": {"ready": []}})", "ready"},
    };
    for (const auto& [text, field] : cases) {
        files::Replace(path, text);
        EXPECT_THAT(start, ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(field))));
    }

    // Neither waits for a writer, nor reads until the memory runs out.
    files::Replace(path, std::string(2 << 20, ' '));
    EXPECT_THAT(start, ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr("larger than"))));
    ::mkfifo((folder / "fifo").c_str(), 0600);
    for (const std::string& endless : {folder / "fifo", std::string("/dev/zero")}) {
        EXPECT_THAT(
            [&] { services::Start({.settingsFile = endless}); },
            ThrowsMessage<Error>(AllOf(HasSubstr(endless), HasSubstr("not a regular file"))));
    }
    EXPECT_THAT([&] { services::Start({.dataFolder = path}); },
                ThrowsMessage<Error>(HasSubstr(path)));
}

TEST(Launch, OnlyAPlatformReachesTheUsersFolderAndLocale) {
    const TempFolder home;
    setenv("HOME", home.path().c_str(), true);
    // A relative path is ignored, so the folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative", true);
    setenv("LC_ALL", "zh_CN.UTF-8", true);
    EXPECT_FALSE(application::persistentDataPath().starts_with(home.path()));

    StartNativeServices({}, audio::Output::Silent);
    EXPECT_EQ(application::persistentDataPath(), home / ".local/share/tamberlode");
    EXPECT_EQ(device::info().language, "Chinese");

    // An absolute path does take the place of the one under HOME, and a language given by the
    // caller wins over LC_ALL, whatever its case.
    setenv("XDG_DATA_HOME", (home / "data").c_str(), true);
    StartNativeServices({.language = "english"}, audio::Output::Silent);
    EXPECT_EQ(application::persistentDataPath(), home / "data/tamberlode");
    EXPECT_EQ(device::info().language, "English");
}

TEST(Launch, LanguagesAreNamedFromLocalesAndNames) {
    // Encoding, script, region and modifier are cut away, with either separator; plain C counts as
    // English, and a full name is accepted as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"C.UTF-8", "English"}, {"zh-Hant-TW", "Chinese"}, {"de_DE@euro", "German"},
        {"xx_YY", "Unknown"},   {"", "Unknown"},           {"Swedish", "Swedish"},
    };
    for (const auto& [given, name] : cases) EXPECT_EQ(device::LanguageName(given), name) << given;
}

TEST(Preferences, LastFromStartToStartAndLeaveTheSeedAlone) {
    const TempFolder first;
    const TempFolder second;
    services::Start({.dataFolder = first.path(), .seed = 7});
    preferences::SetInt("LoginTimes", 3);
    const std::string identifier = device::uniqueIdentifier();
    // The first number equals that of a fresh source with seed 7, although the identifier was read
    // before it, so making one takes nothing from the seeded sequence.
    EXPECT_EQ(random::Range(0, 1'000'000), RandomSource(7).Range(0, 1'000'000));

    services::Start({.dataFolder = second.path(), .seed = 7});
    EXPECT_EQ(preferences::GetInt("LoginTimes"), 0);
    EXPECT_NE(device::uniqueIdentifier(), identifier);

    services::Start({.dataFolder = first.path()});
    EXPECT_EQ(preferences::GetInt("LoginTimes"), 3);
    // The stored value is a number; asked for as text, it gives the fallback and is not converted.
    EXPECT_EQ(preferences::GetText("LoginTimes", "no text"), "no text");
    EXPECT_EQ(device::uniqueIdentifier(), identifier);
}

TEST(Preferences, ABrokenOrUnwritableFileCostsOnlyAWarning) {
    const TempFolder folder;
    const LogSpy log;
    files::Replace(folder / "preferences.json", "[3]");
    services::Start({.dataFolder = folder.path()});
    EXPECT_EQ(preferences::GetInt("LoginTimes", 5), 5);

    // The file has to go before a folder can take its name and make the next write fail.
    files::Remove(folder / "preferences.json");
    files::Replace(folder / "preferences.json/in the way", "");
    preferences::SetInt("LoginTimes", 1);
    // The value holds in memory though it could not be saved. Of the two warnings, one is for the
    // bad read and one for the failed write.
    EXPECT_EQ(preferences::GetInt("LoginTimes"), 1);
    EXPECT_EQ(log.messages(LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace tamberlode
