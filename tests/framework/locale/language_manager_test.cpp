/*
 * Checks how a text is found from a language, a module and a content key, with and without a
 * configuration. The second test feeds the configuration and the tables through replaceable text
 * sources, set before the first lookup because that lookup loads them. A change of language is
 * then followed through the event it sends and the texts it selects.
 */
#include "framework/locale/language_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/services/device.h"
#include "framework/app/application_manager.h"
#include "framework/data/data_caches.h"
#include "framework/data/json_tool.h"
#include "framework/services/global_event.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(LanguageManager, FailsOnceWithoutItsConfigurationAndThenFindsNothing) {
    // Only the first lookup throws for the missing configuration; the later ones return a message
    // as their text, and two of them also log a problem.
    EXPECT_THAT([] { LanguageManager::GetContent("hi"); },
                ThrowsMessage<Error>(StrEq("ConfigManager GetData not find LanguageConfig")));
    const LogSpy log;
    EXPECT_EQ(LanguageManager::GetContent("hi"), "Dont find language : ->hi<-");
    EXPECT_EQ(LanguageManager::GetContentByKey(""), "Error : key is null");
    EXPECT_EQ(LanguageManager::GetContentByKey("title"), "Error : format is error！");
    EXPECT_FALSE(LanguageManager::HaveKey("title"));
    EXPECT_THAT(log.problems(),
                ElementsAre("Dont find language moduleName:->default<- contentID: ->hi<-",
                            "多语言key格式错误 ：title"));
}

TEST(LanguageManager, ReadsTheTablesOfALanguageOrOfTheDefaultOne) {
    ConfigManager::textSource = [](const std::string&) {
        return JsonTool::Dictionary2Json(
            ConfigManager::Config{{"DefaultLanguage", SingleField(SystemLanguage::English)},
                                  {"languageFields", SingleField("English|French")},
                                  {"Module", SingleField("default|ui_shop")}});
    };
    DataManager::textSource = [](const std::string& name) {
        // The table's name is part of the text, so each result shows which language and module it
        // was read from.
        return "key\tvalue\nhi\t{1}{0}{1} in " + name;
    };
    std::vector<SystemLanguage> announced;
    GlobalEvent::AddEvent(LanguageEventEnum::LanguageChange, [&](const Args& args) {
        announced.push_back(args.at(0).As<SystemLanguage>());
    });
    // Thai is not among the configured languages, so the default English table is read, although
    // the change is announced as Thai.
    device::info().language = "Thai";

    EXPECT_EQ(LanguageManager::GetContent("hi", Args{1, "a"}), "a1a in LangData_English_default");
    // The last part of the key is the content and the parts before it form the module: ui/shop/hi
    // looks up hi in ui_shop. The key below fails because no module ui is configured.
    EXPECT_TRUE(LanguageManager::HaveKey("ui/shop/hi"));
    EXPECT_FALSE(LanguageManager::HaveKey("ui/hi"));

    LanguageManager::SetLanguage(SystemLanguage::French);
    auto& shell = SceneObject::Create("Shell").AddComponent<ApplicationManager>();
    shell.m_AppMode = AppMode::Developing;
    shell.showLanguageValue = true;
    // The brackets come from showLanguageValue in the developing mode. With a single argument only
    // {0} is replaced, and {1} stays as written.
    EXPECT_EQ(LanguageManager::GetContentByKey("ui/shop/hi", {0}),
              "[{1}0{1} in LangData_French_ui_shop]");
    EXPECT_THAT(announced, ElementsAre(SystemLanguage::Thai, SystemLanguage::French));
}

}  // namespace
}  // namespace tamberlode
