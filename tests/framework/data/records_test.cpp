/*
 * Checks how described types become JSON and come back, and how records built on that JSON are
 * kept in memory and on disk. FullCage supplies a value with a derived object, a null pointer, an
 * enum map, an empty optional and a mixed list, and registers the classes that reading by name
 * relies on. The record tests compare the typed getters, the file itself, and what is read again
 * once the cache is dropped.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/services/application.h"
#include "framework/data/json_tool.h"
#include "framework/data/record_manager.h"
#include "tests/support/small_disk.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

struct Animal {
    virtual ~Animal() = default;

    std::string name;
    int _secret = 0;

    DESCRIBE(Animal, void, name, _secret)
};

struct Bird : Animal {
    float span = 0;

    DESCRIBE(Bird, Animal, span)
};

struct Cage {
    std::vector<std::shared_ptr<Animal>> animals;
    OrderedMap<int, FieldType> locks;
    std::optional<char> letter;
    Value extra;

    DESCRIBE(Cage, void, animals, locks, letter, extra)
};

// Registration comes first, so a test that only needs the class names to be known can call this
// and drop the result.
Cage FullCage() {
    types::Register<Animal, Bird, Cage>("tests");
    const auto bird = std::make_shared<Bird>();
    // This text must stay a quoted string, distinct from the bare undefined written for the null
    // pointer beside it.
    bird->name = "undefined";
    bird->span = 0.1f;
    bird->_secret = 4;
    return {{bird, nullptr}, {{2, FieldType::Bool}}, std::nullopt, Args{1, "a", nullptr}};
}

std::string FileOf(const std::string& record) {
    return application::persistentDataPath() + "/Record/" + record + ".json";
}

TEST(Serializer, WritesWhatDeserializerReadsBack) {
    const std::string json = Serializer::Serialize(FullCage(), true);
    // The empty letter is left out altogether, whereas the null animal keeps its place in the
    // list. The Bird carries its class name, as the list is declared to hold Animal; the Cage
    // itself carries none.
    EXPECT_EQ(json,
              R"({"animals":[{"$dotNetType":"Bird","name":"undefined","span":0.1},undefined],)"
              R"("locks":{"2":"Bool"},"extra":[1,"a",undefined]})");
    EXPECT_EQ(Serializer::Serialize(Deserializer().Deserialize<Cage>(json), true), json);
    EXPECT_EQ(Serializer::Serialize(Deserializer().Deserialize("Cage", json), true), json);

    // The fourth argument puts _secret into the text, but the reader must ask for it too, or the
    // field keeps its default 0.
    const std::string withPrivate = Serializer::Serialize(FullCage(), true, false, true);
    EXPECT_EQ(Deserializer(true).Deserialize<Cage>(withPrivate).animals[0]->_secret, 4);
    EXPECT_EQ(Deserializer(false).Deserialize<Cage>(withPrivate).animals[0]->_secret, 0);
}

TEST(Serializer, EscapesIndentsAndRefuses) {
    // The last word follows an escaped quote, so a reader that took that quote for the end of the
    // string would mistake the word for a null.
    const std::string text = "\"\\\t\x7F é😀\\\" undefined";
    const std::string json = Serializer::Serialize(text);
    EXPECT_EQ(json, R"("\"\\\t\u007f \u00e9\ud83d\ude00\\\" undefined")");
    EXPECT_EQ(Deserializer().Deserialize<std::string>(json), text);
    EXPECT_EQ(Serializer::Serialize(Value()), "undefined");
    EXPECT_EQ(Serializer::Serialize('c'), "\"c\"");
    EXPECT_EQ(Serializer::Serialize(std::vector<Vector2>{{1, 2}}, false, true),
              "[\n  {\n    \"x\": 1,\n    \"y\": 2\n  }\n]");

    struct Mystery {};
    EXPECT_THAT([] { Serializer::Serialize(Mystery()); },
                ThrowsMessage<CastError>(StartsWith("unsupport type: ")));
    EXPECT_THROW(Serializer::Serialize(std::nanf("")), RangeError);
}

TEST(Deserializer, RefusesForeignClassesAndBrokenText) {
    FullCage();
    // The causes in turn: a class that is no Animal, an unknown class, a Bird where a Cage is due,
    // a key that is no integer, two characters for one, text cut off inside an escape, and nesting
    // so deep that unbounded recursion could exhaust the stack.
    const std::string broken[] = {
        R"({"animals":[{"$dotNetType":"Cage"}]})",
        R"({"animals":[{"$dotNetType":"Dragon"}]})",
        R"({"$dotNetType":"Bird"})",
        R"({"locks":{"x":"Bool"}})",
        R"({"letter":"ab"})",
        "{\"\\",
        "{\"extra\":" + std::string(100'000, '['),
    };
    for (const std::string& json : broken) {
        EXPECT_THROW(Deserializer().Deserialize<Cage>(json), ParseError) << json.substr(0, 50);
    }
}

TEST(Deserializer, AsksItsCreatorsFirst) {
    struct Hatchery : CustomCreator {
        const Type& TypeToCreate() const override { return TypeOf<Animal>(); }
        // Returning an empty Value declines the object, which is then read in the usual way, as
        // the Rat shows. The parent's letter is available here although it comes after the animals
        // in the text.
        Value Create(const Json& src, const Json& parentSrc) override {
            if (src["egg"].isNull()) return {};
            Bird bird;
            bird.name = "of cage " + parentSrc["letter"].text();
            return bird;
        }
    };
    FullCage();
    Deserializer reader;
    reader.RegisterCreator(std::make_shared<Hatchery>());
    const Cage cage =
        reader.Deserialize<Cage>(R"({"animals":[{"egg":1},{"name":"Rat"}],"letter":"B"})");

    EXPECT_EQ(dynamic_cast<Bird&>(*cage.animals.at(0)).name, "of cage B");
    EXPECT_EQ(cage.animals.at(1)->name, "Rat");
}

TEST(JsonTool, NestsEachElementAsAString) {
    const std::string list = JsonTool::Object2Json(Value(Args{Vector2{1, 2}, nullptr}));
    // Each element is serialized by itself and stored as a string, so its quotes are escaped once
    // more and null becomes an empty string.
    EXPECT_EQ(list, R"(["{\"x\":1.0,\"y\":2.0}",""])");
    EXPECT_THAT(JsonTool::Json2List<std::optional<Vector2>>(list),
                ElementsAre(Vector2{1, 2}, std::nullopt));
    for (const char* other : {"", "[1]", "null"}) {
        EXPECT_THAT(JsonTool::Json2Dictionary<Vector2>(other), IsEmpty());
    }
    EXPECT_THROW(JsonTool::Json2Dictionary<Vector2>(R"({"a":"[1"})"), ParseError);
}

TEST(RecordManager, SavesEveryWriteAtOnce) {
    EXPECT_EQ(RecordManager::GetFloatRecord("Sound", "volume", 0.7f), 0.7f);
    EXPECT_FALSE(files::Exists(FileOf("Sound")));
    RecordManager::SaveRecord("Sound", "volume", 0.5f);
    EXPECT_EQ(files::Read(FileOf("Sound")),
              R"({"volume":"{\"m_type\":3,\"m_content\":\"0.5\",\"m_enumType\":\"\"}"})");

    RecordManager::SaveRecord("Sound", "ear", Vector3{0.1f, -2, 1e20f});
    RecordManager::SaveRecord("Sound", "song", "月");
    RecordManager::SaveRecord("Sound", "cage", FullCage());
    // Drops the tables held in memory, so the getters below must parse the file rather than return
    // what was just saved.
    RecordManager::CleanCache();
    EXPECT_EQ(RecordManager::GetVector3Record("Sound", "ear", {}), (Vector3{0.1f, -2, 1e20f}));
    EXPECT_EQ(RecordManager::GetStringRecord("Sound", "song", ""), "月");
    EXPECT_THAT(RecordManager::GetTRecord("Sound", "cage", Cage()).animals,
                ElementsAre(NotNull(), IsNull()));
    // The default answers only for a missing record; one stored as another type throws.
    EXPECT_THROW(RecordManager::GetIntRecord("Sound", "volume", 0), ParseError);
    EXPECT_THAT([] { RecordManager::GetData("Sound")->GetRecord("x"); },
                ThrowsMessage<MissingKeyError>(StrEq("RecordTable Not Find x")));
}

TEST(RecordManager, CleansRecordsBrokenOnesToo) {
    RecordManager::CleanAllRecord();
    files::Replace(FileOf("Broken"), "{\"a\":");
    EXPECT_THROW(RecordManager::GetData("Broken"), ParseError);
    RecordManager::SaveRecord("Good", "on", true);

    // Cleaning must not depend on parsing the old text, or the broken record could never be
    // repaired. The file is left as an empty object, not deleted.
    for (const char* record : {"Broken", "Good"}) {
        RecordManager::CleanRecord(record);
        EXPECT_EQ(files::Read(FileOf(record)), "{}");
        EXPECT_TRUE(RecordManager::GetData(record)->empty());
    }
    RecordManager::SaveRecord("Good", "on", true);
    RecordManager::CleanAllRecord();
    EXPECT_FALSE(RecordManager::GetBoolRecord("Good", "on", false));
}

TEST(RecordManager, KeepsTheOldFileWhenAWriteFailsAndStaysInItsFolder) {
    RecordManager::SaveRecord("Score", "best", 1);
    {
        const SmallDisk disk;
        EXPECT_THROW(RecordManager::SaveRecord("Score", "best", 2), FileError);
    }
    // The table in memory took the 2 before the write failed, while the file still holds the 1
    // that shows once the cache is dropped.
    EXPECT_EQ(RecordManager::GetIntRecord("Score", "best", 0), 2);
    RecordManager::CleanCache();
    EXPECT_EQ(RecordManager::GetIntRecord("Score", "best", 0), 1);

    EXPECT_THROW(RecordManager::SaveData("../userData", {}), FileError);
    // This path starts with a folder of its own but climbs two levels after going down one, so
    // checking only how it begins would not catch it.
    EXPECT_THROW(RecordManager::GetData("a/../../userData"), FileError);
}

}  // namespace
}  // namespace tamberlode
