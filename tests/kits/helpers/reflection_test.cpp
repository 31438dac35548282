/*
 * Tests the JSON mapping, the access to members by name, the building and copying of objects and
 * the search for types, which work from what DESCRIBE and DESCRIBE_FACTS declare. Bag, Sack and
 * Bale form a chain of three classes, so that the tests can tell own members from inherited ones
 * and children from grandchildren. Wheel and Cart can be built only with constructor arguments.
 * The static Bag::made is shared by the tests of this program.
 */
#include <gmock/gmock.h>

#include "engine/core/describe_facts.h"
#include "engine/core/vector.h"
#include "engine/scene/transform.h"
#include "kits/helpers/camera_shoke.h"
#include "kits/helpers/class_helper.h"
#include "kits/helpers/json_utils.h"
#include "kits/helpers/protocol.h"
#include "kits/helpers/reflection_utils.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace Protocol;
using namespace Vaskel::Framework::Utils;
using GameEngine::ClassHelper;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::StartsWith;

struct Bag : IDerivedMessageInterface {
    static inline int made = 0;

    SendMode mode = SendMode::Both;
    int cache = 1;
    Callback<void()> opened;
    std::shared_ptr<Bag> inner;

    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }
    bool IsEmpty() const { return _coins == 0; }
    int Add(int coins) { return _coins += coins; }
    static int Twice(int coins) { return 2 * coins; }

private:
    int _coins = 0;

    DESCRIBE(Bag, void, mode, cache, opened, inner, _coins, Add)
    DESCRIBE_FACTS(facts) {
        facts.Property<&Bag::Coins, &Bag::SetCoins>("Coins");
        facts.Property<&Bag::IsEmpty>("IsEmpty");
        // Hidden uses the accessors of Coins, so a write that slipped past its mark would show up
        // in Coins().
        facts.Property<&Bag::Coins, &Bag::SetCoins>("Hidden");
        // A write to Gift calls Add, which adds to the coins instead of replacing them.
        facts.WriteOnlyProperty<int, &Bag::Add>("Gift");
        facts.Static<&Bag::made>("made");
        facts.Static<&Bag::Twice>("Twice");
        facts.Interface<IDerivedMessageInterface>();
        // A mark without a name belongs to the class, one with a name to that member.
        facts.Mark(ModuleAttribute{7, "Shop"});
        facts.Mark(NotJsonSerializedAttribute(), "cache");
        facts.Mark(NotJsonSerializedAttribute(), "Hidden");
    }
};

struct Sack : Bag {
    OrderedMap<int, std::vector<std::shared_ptr<Bag>>> pockets;

    DESCRIBE(Sack, Bag, pockets)
};

// Adds no members or facts, so the mark and the interface found on it must come from Bag.
struct Bale : Sack {
    DESCRIBE(Bale, Sack)
};

// Has no default constructor, but its one argument, a Bag, has one.
struct Wheel {
    explicit Wheel(const Bag& from) : part(from) {}
    Bag part;

    DESCRIBE(Wheel, void, part)
    DESCRIBE_FACTS(facts) { facts.Constructor<Bag>(); }
};

// Needs a Wheel, which in turn needs a Bag, so default constructors alone cannot supply its
// arguments.
struct Cart {
    Cart(const Wheel&, int) {}

    DESCRIBE(Cart, void)
    DESCRIBE_FACTS(facts) { facts.Constructor<Wheel, int>(); }
};

// Marks a name that is no member. Mapping such a class has to fail, or a typing error in a mark
// would let the field into the JSON unnoticed.
struct Misspelt {
    DESCRIBE(Misspelt, void)
    DESCRIBE_FACTS(facts) { facts.Mark(NotJsonSerializedAttribute(), "pasword"); }
};

TEST(JsonUtils, MapsPublicFieldsThenPropertiesButNotMarkedMembers) {
    Sack sack;
    sack.cache = 5;
    sack.SetCoins(3);
    sack.pockets[2] = {nullptr};
    const std::string json = JsonUtils::ClassOrStructToJson(sack);
    // Fields come before properties, and those of the base before those of the derived class. Left
    // out are the marked cache and Hidden, the callback, the private _coins and Gift, which cannot
    // be read. The key 2 becomes text, as JSON has no other keys.
    EXPECT_EQ(json,
              R"({"mode":"Both","inner":null,"pockets":{"2":[null]},"Coins":3,"IsEmpty":false})");
    // The text also holds IsEmpty, which has no setter, so reading must pass over it.
    EXPECT_EQ(JsonUtils::ToJson(JsonUtils::JsonToClassOrStruct<Sack>(json)), json);

    // Neither the marked, the private nor the unknown name may change anything or raise an error,
    // so cache stays at its default 1 and the coins at 0. The inner Bag is created while reading
    // and gets its coins through Gift: 0 + 8 = 8.
    const Value read = JsonUtils::FromJson(
        TypeOf<Bag>(), R"({"cache":5,"Hidden":6,"_coins":7,"inner":{"Gift":8},"unknown":9})");
    EXPECT_EQ(read.As<Bag>().cache, 1);
    EXPECT_EQ(read.As<Bag>().Coins(), 0);
    EXPECT_EQ(read.As<Bag>().inner->Coins(), 8);

    EXPECT_THROW(JsonUtils::ToJson(Misspelt()), MissingKeyError);
}

TEST(JsonUtils, MapsContainersAndNoValue) {
    // Enum keys are written by name and must be read back from it.
    const OrderedMap<SendMode, std::string> map{{SendMode::Both, "b"}, {SendMode::ToClient, "c"}};
    const std::string json = JsonUtils::DictionaryToJson(map);
    EXPECT_EQ(json, R"({"Both":"b","ToClient":"c"})");
    EXPECT_EQ((JsonUtils::JsonToDictionary<SendMode, std::string>(json)), map);
    const int array[] = {1, 2};
    EXPECT_THAT(JsonUtils::JsonToArray<int>(JsonUtils::ArrayToJson<int>(array)), ElementsAre(1, 2));

    EXPECT_EQ(JsonUtils::ToJson(Value()), "");
    EXPECT_TRUE(JsonUtils::FromJson(TypeOf<Bag>(), "").isNone());
    EXPECT_THROW(JsonUtils::JsonToList<int>("[1,"), ParseError);
    EXPECT_THROW(JsonUtils::FromJson<Bag>(R"({"Coins":"many"})"), ParseError);
}

TEST(ReflectionUtils, ReachesInheritedAndStaticMembers) {
    Sack sack;
    const Type& type = TypeOf<Sack>();
    const TypedPointer it = PointerTo(sack);
    const TypedPointer none = ReflectionUtils::kNoInstance;

    // Both cache and made are declared in Bag, so a search that starts at Sack has to climb to the
    // base.
    ReflectionUtils::SetFieldInfo(type, it, "cache", 4);
    ReflectionUtils::SetFieldInfo(type, none, "made", 5);
    ReflectionUtils::SetPropertyInfo(type, it, "Coins", 6);
    EXPECT_EQ(sack.cache, 4);
    EXPECT_EQ(Bag::made, 5);
    // Reads the private field behind Coins, which the property has just set to 6. Add then returns
    // 6 + 1 = 7.
    EXPECT_EQ(ReflectionUtils::GetFieldInfo(type, it, "_coins").As<int>(), 6);
    EXPECT_EQ(ReflectionUtils::InvokMethod(type, it, "Add", {1}).As<int>(), 7);
    EXPECT_EQ(ReflectionUtils::GetPropertyInfo(type, it, "Coins").As<int>(), 7);
    EXPECT_EQ(ReflectionUtils::InvokMethod(type, none, "Twice", {4}).As<int>(), 8);

    // Misuse throws: an instance method needs an object, text is not parsed into an int, and the
    // object must be of the given type.
    EXPECT_THROW(ReflectionUtils::InvokMethod(type, none, "Add", {1}), NoneError);
    EXPECT_THROW(ReflectionUtils::SetFieldInfo(type, it, "cache", "4"), CastError);
    EXPECT_THROW(ReflectionUtils::GetFieldInfo(type, PointerTo(Vector2()), "cache"), CastError);
}

// A name that is not found, or a member or type that does not allow the request, is logged instead
// of thrown. The nine calls leave eight messages in call order, because the look-up of Quiet
// passes false and stays silent.
TEST(ReflectionUtils, LogsWhatItCannotDo) {
    const Bag bag;
    const Type& type = TypeOf<Bag>();
    const LogSpy log;
    EXPECT_TRUE(ReflectionUtils::GetFieldInfo(type, PointerTo(bag), "x").isNone());
    ReflectionUtils::SetPropertyInfo(type, PointerTo(bag), "IsEmpty", true);
    ReflectionUtils::GetPropertyInfo(type, PointerTo(bag), "Gift");
    ReflectionUtils::InvokMethod(type, PointerTo(bag), "X", {});
    ReflectionUtils::CreateDefultInstance(nullptr);
    ReflectionUtils::CreateDefultInstance(&TypeOf<Wheel>());
    ReflectionUtils::CreateDefultInstanceAll(TypeOf<Cart>(), false);
    ReflectionUtils::GetTypeByTypeFullName("Quiet", false);
    ReflectionUtils::GetTypeByTypeFullName("Loud", true);
    EXPECT_THAT(log.problems(), ElementsAre("获取失败：type:Bag  fieldName: x",
                                            "属性不能写入：type:Bag  fieldName: IsEmpty",
                                            "属性不能读取：type:Bag  fieldName: Gift",
                                            "获取方法失败：type:Bag  methodName: X",
                                            "Type不可为：null", "创建默认实例失败！Type:Wheel",
                                            StartsWith("Type :Cart"), "无法找到类型：Loud"));
}

TEST(ReflectionUtils, BuildsInstancesFromDefaultsAndFromDictionaries) {
    // With false, the arguments must themselves have default constructors: Wheel gets a default
    // Bag, while Cart fails in the test above. With true, the Wheel for Cart is built from its own
    // arguments too.
    EXPECT_EQ(
        ReflectionUtils::CreateDefultInstanceAll(TypeOf<Wheel>(), false).As<Wheel>().part.cache, 1);
    EXPECT_NE(ReflectionUtils::CreateDefultInstanceAll(TypeOf<Cart>(), true).TryAs<Cart>(),
              nullptr);
    const Value object = ReflectionUtils::CreateDefultInstance(&TypeOf<CameraShoke>());
    EXPECT_EQ(object.As<std::shared_ptr<Object>>()->className(), "CameraShoke");

    Bag bag;
    bag.cache = 2;
    bag.SetCoins(3);
    // Without properties the data holds the public fields, but not _coins. The mark on cache has
    // no effect here, as it concerns JSON.
    EXPECT_THAT(ReflectionUtils::GetClassOrStructData(PointerTo(bag), false),
                ElementsAre(Key("mode"), Key("cache"), Key("opened"), Key("inner")));
    const ValueMap data = ReflectionUtils::GetClassOrStructData(PointerTo(bag), true);
    // The data holds Coins in both rounds, but it is written only when properties is true, so the
    // first copy keeps 0 coins.
    for (const bool properties : {false, true}) {
        const Value copy = ReflectionUtils::SetClassOrStructData(data, TypeOf<Bag>(), properties);
        EXPECT_EQ(copy.As<Bag>().cache, 2);
        EXPECT_EQ(copy.As<Bag>().Coins(), properties ? 3 : 0);
    }
}

TEST(ReflectionUtils, CopiesDeeplyAndRefusesACircle) {
    Sack sack;
    const auto bag = std::make_shared<Bag>();
    bag->SetCoins(3);
    sack.pockets[1] = {bag, nullptr};

    const Sack copy = ReflectionUtils::DeepCopySelf(PointerTo(sack)).As<Sack>();
    // Changes the source after the copy. Had only the pointer been copied, the copy would now show
    // 4 coins instead of 3.
    bag->SetCoins(4);
    EXPECT_EQ(copy.pockets.at(1).at(0)->Coins(), 3);
    EXPECT_EQ(copy.pockets.at(1).at(1), nullptr);

    // A bag that holds itself has no end to copy, so the copy must give up with an error.
    bag->inner = bag;
    EXPECT_THROW(ReflectionUtils::DeepCopySelf(PointerTo(sack)), RangeError);
    // Opens the circle again, since a shared pointer that owns itself is never freed.
    bag->inner = nullptr;
}

TEST(TypeSearch, GoesByKinModuleInterfaceAndName) {
    types::Register<Bag, Sack>("here");
    types::Register<Bale>("there");
    const Type* bag = &TypeOf<Bag>();
    const Type* sack = &TypeOf<Sack>();
    const Type* bale = &TypeOf<Bale>();

    // ClassHelper keeps to the module of the given type: Bale is a child of Sack but registered
    // under another name, so Sack has no children here. ReflectionUtils looks across modules, and
    // its flag adds the grandchildren.
    EXPECT_THAT(ClassHelper::GetChildTypes(*bag), ElementsAre(sack));
    EXPECT_THAT(ClassHelper::GetChildTypes(*sack), ElementsAre());
    EXPECT_THAT(ReflectionUtils::GetChildTypes(*bag, false), ElementsAre(sack));
    EXPECT_THAT(ReflectionUtils::GetChildTypes(*bag, true), ElementsAre(sack, bale));
    EXPECT_THAT(ReflectionUtils::GetChildTypes(TypeOf<Component>(), false),
                AllOf(Contains(&TypeOf<CameraShoke>()), Not(Contains(&TypeOf<Transform>()))));
    // Bag declares just the derived interface, so the search must also follow the parents of an
    // interface.
    EXPECT_THAT(ClassHelper::GetChildTypesWithInterface(typeid(IProtocolMessageInterface)),
                ElementsAre(&TypeOf<IDerivedMessageInterface>(), bag, sack, bale));

    const Value* module = types::FactsOf(*bale).FindAttribute(typeid(ModuleAttribute));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->As<ModuleAttribute>().MessageCode, 7);

    EXPECT_EQ(ReflectionUtils::GetTypeByTypeFullName("Protocol.SendMode", true),
              &TypeOf<SendMode>());
    EXPECT_EQ(ReflectionUtils::GetTypefromAssemblyFullName("there", "Bale"), bale);
    EXPECT_EQ(ReflectionUtils::GetTypefromAssemblyFullName("here", "Bale"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetTypeName4CodeFormat(TypeOf<decltype(Sack::pockets)>()),
              "OrderedMap<int,vector<shared_ptr<Bag>>>");
    EXPECT_EQ(ReflectionUtils::GetTypeName4CodeFormat(TypeOf<std::pair<std::string, int>>()),
              "pair<string,int>");
}

}  // namespace
}  // namespace tamberlode
