#include <gmock/gmock.h>

#include "framework/data/data_generate_manager.h"
#include "framework/data/json_tool.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr char kTable[] =
    "ID\tcost\tkind\tlook\r\n"
    "type\tInt\tEnum|Metal\tString&Texture\r\n"
    "note\tgold\t\t\r\n"
    "default\t5\t\t\r\n"
    "sword\t\tIron\t\"a\tb\"\r\n"
    "default\t9\t\tnil\r\n";

TEST(DataTable, ReadsHeadersAndRowsWithAnyLineEndAndWritesThemBack) {
    for (const char* lineEnd : {"\r\n", "\n", "\n\n\r"}) {
        const auto table = DataTable::Analysis(ReplaceAll(kTable, "\r\n", lineEnd));
        EXPECT_THAT(table->TableIDs, ElementsAre("sword", "default"));
        EXPECT_EQ(table->GetFieldType("kind"), FieldType::Enum);
        EXPECT_EQ(table->GetEnumType("kind"), "Metal");
        EXPECT_EQ(table->GetNote("kind"), std::nullopt);
        EXPECT_EQ(table->at("sword").GetInt("cost"), 5);
        EXPECT_EQ(table->at("sword").GetString("look"), "\"a\tb\"");
        EXPECT_EQ(table->at("default").GetString("look"), std::nullopt);
        EXPECT_EQ(DataTable::Serialize(*table), kTable);
    }
    EXPECT_THAT(DataTable::Analysis("a\t\tc\n1\t2\t3")->at("1"),
                ElementsAre(Pair("a", "1"), Pair("c", "2")));
}

TEST(DataTable, TellsWhereItsTextIsBroken) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\r\nx\t1\r\ny", "解析正文 行:2 列：1 key:->y<- PropertyName：->b<-\nRangeError"},
        {"a\tb\r\nx\t1\r\nx\t2", "key:->x<- PropertyName：->a<-\nDuplicateKeyError"},
        {"a\tb\r\n\t1", "dont have MainKey!"},
        {"\nx", "dont have MainKey!"},
        {"a\tb\r\ntype\tint", "AnalysisFieldType Exception: int\n"},
        {"a\tb\r\ntype\tInt&Sound", "解析类型"},
        {"a\tb\r\ntype\tInt\r\ntype\tInt", "解析类型 行:2"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT(
            [&] { DataTable::Analysis(broken.first); },
            ThrowsMessage<ParseError>(AllOf(StartsWith("DataTable Analysis Error: 错误位置："),
                                            HasSubstr(broken.second))));
    }
}

TEST(DataTable, IsEditedByKey) {
    const auto table = DataTable::Analysis("ID\tcost\na\t1\nb\t2");
    table->SetDefault("cost", "4");
    table->SetFieldType("ID", FieldType::Int);
    table->SetData({{"ID", "a"}, {"cost", "4"}});
    table->SetData({{"ID", "c"}});
    table->RemoveData(table->TableIDs[1]);

    EXPECT_THAT(table->TableIDs, ElementsAre("a", "c"));
    EXPECT_EQ(table->at("c").GetInt("cost"), 4);
    EXPECT_EQ(DataTable::Serialize(*table),
              "ID\tcost\r\ntype\r\nnote\r\ndefault\t4\r\na\t\r\nc\t\r\n");
    EXPECT_THROW(table->RemoveData("b"), MissingKeyError);
    EXPECT_THROW(table->AddData({{"ID", "a"}}), DuplicateKeyError);
    EXPECT_THROW(table->SetData({{"cost", "1"}}), MissingKeyError);
}

TEST(SingleData, NamesTableColumnAndRowInItsErrors) {
    const auto table = DataTable::Analysis("ID\tv\nr\t{x}");
    table->m_tableName = "t";
    const SingleData& row = table->at("r");
    const auto fails = [](const char* start) { return ThrowsMessage<Error>(StartsWith(start)); };

    EXPECT_THAT([&] { row.GetInt("v"); },
                fails("SingleData GetInt Error TableName is :->t<- key : ->v<-  "
                      "singleDataName : ->r<- content: ->{x}<- \nParseError"));
    EXPECT_THAT([&] { row.GetFloat("v"); },
                fails("SingleData GetFloat Error TableName is :->t<- key :->v<-  "
                      "singleDataName : ->r<- \n"));
    EXPECT_THAT([&] { row.GetVector2Array("v"); },
                fails("SingleData GetVector2 Error TableName is :->t<- key->v<-  "));
    EXPECT_THAT([&] { row.GetIntArray("w"); },
                fails("Don't Exist Value or DefaultValue TableName is :->t<- key : ->w<-  "
                      "singleDataName : ->r<-"));
    EXPECT_THAT([&] { row.GetColor("w"); },
                fails("Don't Exist Value or DefaultValue by ->w<- TableName is : ->t<- "
                      "singleDataName : ->r<-"));
}

TEST(DataCaches, FindNothingUntilTheyAreGivenASource) {
    const LogSpy log;
    EXPECT_THAT([] { DataManager::GetData("item"); },
                ThrowsMessage<Error>(AllOf(StartsWith("GetData Exception ->item<- : "),
                                           EndsWith("Dont Find ->item<-"))));
    EXPECT_THAT([] { ConfigManager::GetData("URLConfig"); },
                ThrowsMessage<Error>(StrEq("ConfigManager GetData not find URLConfig")));

    DataManager::textSource = [](const std::string&) { return kTable; };
    ConfigManager::textSource = [](const std::string&) {
        return JsonTool::Dictionary2Json(ConfigManager::Config{{"port", SingleField(80)}});
    };
    const auto table = DataManager::GetData("item");
    const auto config = ConfigManager::GetData("URLConfig");
    EXPECT_EQ(table->m_tableName, "item");
    EXPECT_EQ(config->at("port").GetInt(), 80);
    EXPECT_EQ(DataManager::GetData("item"), table);
    EXPECT_EQ(ConfigManager::GetData("URLConfig"), config);
    EXPECT_FALSE(ConfigManager::GetIsExistConfig("URLConfig"));
    EXPECT_THAT(log.problems(), ElementsAre("xxx"));

    DataManager::CleanCache();
    ConfigManager::CleanCache();
    EXPECT_NE(DataManager::GetData("item"), table);
    EXPECT_NE(ConfigManager::GetData("URLConfig"), config);
}

struct GenerateArmsGenerate : DataGenerateBase {
    int cost = 0;

    void LoadData(const std::string& key) override {
        cost = DataManager::GetData("Arms")->at(key).GetInt("cost");
    }
};

TEST(DataGenerateManager, KeepsItsObjectsUntilHeapMemoryIsFreed) {
    using Arms = DataGenerateManager<GenerateArmsGenerate>;
    DataManager::textSource = [](const std::string& name) { return name == "Arms" ? kTable : ""; };

    EXPECT_THROW(Arms::GetData(std::nullopt), NoneError);
    EXPECT_THROW(Arms::GetData("axe"), MissingKeyError);
    const auto all = Arms::GetAllData();
    EXPECT_THAT(all, ElementsAre(testing::Key("sword"), testing::Key("default")));
    EXPECT_EQ(all.at("default")->cost, 9);
    EXPECT_EQ(Arms::GetData("sword"), all.at("sword"));

    GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
    EXPECT_NE(Arms::GetData("sword"), all.at("sword"));
}

}  // namespace
}  // namespace tamberlode
