/*
 * Packs small bundles into a temporary folder, laid out as for an Android player, and checks how
 * the framework loads, counts and unloads what is in them. A name leads through the asset manifest
 * to a bundle, the bundle is opened with its dependencies, and the object in it ends up in a
 * handle that counts references. The fixture writes the files but does not start the managers;
 * that is left to each test. Tests that watch unused assets go also put a ResourcesManager in the
 * scene and run frames.
 */
#include "framework/resources/bundles.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle_manifest.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/locale/global_localisation.h"
#include "framework/resources/asset_owners.h"
#include "framework/resources/assets_sample.h"
#include "framework/resources/game_object_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/manifest.h"
#include "framework/resources/resources_manager.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// "Door" is a template. "Menu" links to the texts in the bundle "shared", on which both depend.
// The bundle "lost" is listed but has no file.
class Packed : public testing::Test {
protected:
    Packed() {
        // The place is set first because PathOf, and with it every Store below, builds on
        // streamingAssetsPath().
        application::Place(RuntimePlatform::Android, assets.path(), "");
        AssetBundleManifest manifest;
        // The second list of an entry names the bundles it depends on. The two skins get no file,
        // as their test reads only the name of the handle.
        manifest.bundles = {{"door", {{}, {"shared"}}},
                            {"menu", {{}, {"shared"}}},
                            {"shared", {}},
                            {"skin.sd", {}},
                            {"skin.hd", {}}};
        Store("Android", "AssetBundleManifest", manifest);
        // The bundle "lost" stands in this list but not in the one above, so its name is found and
        // only the opening fails.
        StoreAssetManifest(R"([{"assetBundleName": "door", "shortName": "door"},
                               {"assetBundleName": "menu", "shortName": "menu"},
                               {"assetBundleName": "lost", "shortName": "lost"}])");
        Store("door", "Door", Template(Json::Parse(R"({"name": "Door", "position": [1, 0, 0]})")));
        // The texts stored in "shared" are the very object that the menu points to.
        LocalisationConfiguration menu;
        menu.SpecifiedLocalisationData = {std::make_shared<LocalisationData>()};
        Store("menu", "Menu", menu);
        Store("shared", "Texts", *menu.SpecifiedLocalisationData[0]);
    }

    static std::string PathOf(const std::string& bundle) {
        return application::streamingAssetsPath() + "/AssetBundles/Android/" + bundle;
    }

    // Writes a bundle file with a single object in it, replacing an earlier one. A link inside the
    // object is written as "Texts" whatever it points to, which is enough because only the menu
    // has a link.
    static void Store(const std::string& bundle, const std::string& name, const Resource& object) {
        const auto linkPath = [](const Resource&) { return "Texts"; };
        files::Replace(PathOf(bundle), EncodeBundle({StoredObject::From(name, object, linkPath)}));
    }

    static void StoreAssetManifest(const std::string& json) {
        TextAsset text;
        text.payload = json;
        Store("manifest", "Manifest.txt", text);
    }

    template <class T>
    static T& Add() {
        return SceneObject::Create("Holder").AddComponent<T>();
    }

    const TempFolder assets;
    const LogSpy log;
};

// Before start-up Load has no handle to give, and a manifest that lists the same names twice stops
// the start-up.
TEST_F(Packed, StartUpSaysWhatIsWrong) {
    EXPECT_EQ(Bundles::Load("door"), nullptr);
    const std::string entry = R"({"assetBundleName": "a", "shortName": "a"})";
    StoreAssetManifest("[" + entry + "," + entry + "]");
    EXPECT_THROW(ResourcesManager::Initialize(), DuplicateKeyError);

    // PathOf stores under Android only, so for this platform there is not even a bundle manifest.
    application::Place(RuntimePlatform::LinuxPlayer, assets.path(), "");
    EXPECT_THAT(&ResourcesManager::Initialize,
                ThrowsMessage<FileError>(StrEq("bundle manifest not exist.")));
}

TEST_F(Packed, StartUpNeedsTheManifestBundleButNotItsText) {
    files::Remove(PathOf("manifest"));
    EXPECT_THAT(&ResourcesManager::Initialize,
                ThrowsMessage<FileError>(StrEq("assets manifest not exist.")));

    // The failed start-up left a handle for this bundle. It is unloaded so that the next attempt
    // opens the file written below.
    Bundles::Load("manifest")->Unload();
    Store("manifest", "Other", TextAsset());
    // A bundle without "Manifest.txt" does not stop the start-up, but the name "Door" is then
    // unknown.
    EXPECT_TRUE(ResourcesManager::Initialize());
    EXPECT_THROW(ResourcesManager::Load<Template>("Door"), MissingKeyError);
}

// Loading a name again returns the handle it already has and adds a reference, whatever type is
// asked for: Template, TextAsset and Template make 3, and the asset stays a Template.
TEST_F(Packed, ANameHasOneCountedHandle) {
    ResourcesManager::Initialize();
    const auto door = ResourcesManager::Load<Template>("Door");
    int completions = 0;
    // The load is already complete, so the listener is called without a frame in between, and the
    // two loads after it do not call it again.
    door->AddCompletedListener([&](Asset&) { ++completions; });
    EXPECT_EQ(ResourcesManager::Load<TextAsset>("Door"), door);
    ResourcesManager::Load<Template>("Door");
    EXPECT_NE(door->As<Template>(), nullptr);
    EXPECT_EQ(door->references, 3);
    EXPECT_EQ(completions, 1);

    // The unknown name throws on the first load only; the second call gets a handle without an
    // asset. A name of another type, as "Menu" is here, or one whose file is missing gives such a
    // handle at once.
    EXPECT_THROW(ResourcesManager::Load<Template>("Window"), MissingKeyError);
    EXPECT_EQ(ResourcesManager::Load<Template>("Window")->asset, nullptr);
    EXPECT_EQ(ResourcesManager::Load<Template>("Menu")->asset, nullptr);
    EXPECT_EQ(ResourcesManager::Load<Template>("Lost")->asset, nullptr);
    EXPECT_EQ(Bundles::Load("lost")->error(), PathOf("lost") + " LoadFromFile failed.");
    EXPECT_THROW(Bundles::Load("../door"), FileError);
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(Packed, TheSweepUnloadsABundleAndAFrameLaterItsDependencies) {
    ResourcesManager::Initialize();
    Add<ResourcesManager>();
    const auto door = ResourcesManager::Load<Template>("Door");
    const auto menu = ResourcesManager::Load<LocalisationConfiguration>("Menu");
    // The door and the menu each hold "shared", which makes 2. Loading it directly raises that to
    // 3, and unloading brings it back to 2.
    const auto shared = Bundles::Load("shared");
    Bundles::Unload(*shared);
    EXPECT_EQ(shared->references, 2);

    ResourcesManager::Unload(*door);
    // One release too many: the count goes from 1 to 0 to -1. That is logged, while the sweep and
    // the later load still work.
    menu->Release();
    menu->Release();
    // The first frame unloads what the door and the menu used, which lets go of "shared"; that
    // bundle itself goes in the next frame.
    RunFrames();
    EXPECT_EQ(door->asset, nullptr);
    EXPECT_NE(shared->assetBundle(), nullptr);
    RunFrames();
    EXPECT_EQ(shared->assetBundle(), nullptr);
    EXPECT_NE(ResourcesManager::Load<LocalisationConfiguration>("Menu")->asset, nullptr);
    EXPECT_THAT(log.problems(), ElementsAre("refCount < 0"));
}

TEST_F(Packed, AFrameAfterTheSweepAnOpenBundleLetsGoOfWhatNoOneHolds) {
    ResourcesManager::Initialize();
    Add<ResourcesManager>();
    // This direct reference keeps the bundle open when the door's handle is swept, so the object
    // outlives its handle by a frame.
    const auto keptOpen = Bundles::Load("door");
    const auto door = ResourcesManager::Load<Template>("Door");
    // Weak, since a shared pointer would itself keep the object alive.
    const std::weak_ptr<Resource> object = door->asset;
    ResourcesManager::Unload(*door);

    RunFrames();
    EXPECT_EQ(door->asset, nullptr);
    EXPECT_FALSE(object.expired());
    RunFrames();
    EXPECT_TRUE(object.expired());
    EXPECT_NE(ResourcesManager::Load<Template>("Door")->asset, nullptr);
}

TEST_F(Packed, VariantsFollowThePreference) {
    ResourcesManager::Initialize();
    // With no preference set "skin.sd" is taken, and the log warns of it.
    EXPECT_EQ(Bundles::Load("skin")->name, "skin.sd");
    // No uhd skin is listed, so the next preference, hd, wins, even over the variant named in the
    // request. No second warning follows.
    Bundles::activeVariants = {"uhd", "hd", "sd"};
    EXPECT_EQ(Bundles::Load("skin.sd")->name, "skin.hd");
    EXPECT_THAT(log.messages(LogType::Warning), ElementsAre(EndsWith("active variant: skin.sd")));
}

TEST_F(Packed, StartsAndLoadsInTheBackground) {
    bool started = false;
    Add<ResourcesManager>().InitializeBundleAsync([&] { started = true; });
    EXPECT_FALSE(started);
    RunFrames(5);
    // The loads below need a finished start-up, so without one the test ends here.
    ASSERT_TRUE(started);

    std::vector<std::string> finished;
    for (const char* name : {"Door", "Lost"}) {
        // A load that fails completes too; the listener tells the outcome from the handle's asset.
        ResourcesManager::LoadAsync<Template>(name)->AddCompletedListener([&](Asset& handle) {
            finished.push_back(handle.assetPath + (handle.asset ? " loaded" : " failed"));
        });
    }
    // Its dependency is still on its way.
    EXPECT_NE(ResourcesManager::Load<LocalisationConfiguration>("Menu")->asset, nullptr);
    RunFrames(5);
    EXPECT_THAT(finished, UnorderedElementsAre("Door loaded", "Lost failed"));
}

TEST_F(Packed, ABackgroundStartUpThatFailsNeverCallsBack) {
    // This bundle holds the AssetBundleManifest. Without it the start-up ends with a line in the
    // log, and the callback stays silent.
    files::Remove(PathOf("Android"));
    Add<ResourcesManager>().InitializeBundleAsync([] { FAIL(); });
    RunFrames(5);
    EXPECT_THAT(log.problems(),
                ElementsAre("tavrin: " + PathOf("Android") + " LoadFromFileAsync falied."));
}

TEST_F(Packed, FetchesBundlesFromAnAddress) {
    LoopbackServer server;
    server.Answer("/menu", {.body = files::Read(PathOf("menu"))});
    files::Remove(PathOf("menu"));
    ResourcesManager::Initialize();
    // The address is asked for by bundle name: "shared" gets none and is read from its file, while
    // the others are fetched from the server.
    Bundles::overrideBaseDownloadingURL += [&](const std::string& name) {
        return name == "shared" ? std::nullopt : std::optional(server.address() + "/");
    };
    // A later listener without an answer must not hide the address that the first one gave.
    Bundles::overrideBaseDownloadingURL += [](const std::string&) { return std::nullopt; };

    const auto menu = ResourcesManager::LoadAsync<LocalisationConfiguration>("Menu");
    const auto door = ResourcesManager::LoadAsync<Template>("Door");
    ASSERT_TRUE(RunFramesUntil([&] { return menu->isDone() && door->isDone(); }));
    EXPECT_NE(menu->asset, nullptr);
    // The server was given nothing for "/door", and the file that still lies in the folder is not
    // used instead.
    EXPECT_EQ(door->asset, nullptr);
}

// FindBundleName looks a name up in lower case: "HeroCard" finds the listed "herocard", while the
// listed "OddOne" is not found even by its exact name. GetFullName compares the name as it is
// given.
TEST(Manifest, FindsABundleByShortNameInAnyCaseAndAFullNameOnlyAsListed) {
    Manifest manifest;
    manifest.LoadJson(R"([
        {"assetBundleName": "cards", "shortName": "herocard", "fullName": "Assets/Cards/HeroCard"},
        {"assetBundleName": "odd", "shortName": "OddOne", "fullName": "Assets/OddOne"}])");
    EXPECT_EQ(manifest.FindBundleName("HeroCard"), "cards");
    EXPECT_EQ(manifest.GetFullName("herocard"), "Assets/Cards/HeroCard");
    EXPECT_THROW(manifest.GetFullName("HeroCard"), MissingKeyError);
    EXPECT_THROW(manifest.FindBundleName("OddOne"), MissingKeyError);
    EXPECT_EQ(Manifest::GetAssetName("Sheets/HeroTable_HeroConfig"), "HeroTable_HeroConfig");
}

TEST_F(Packed, ABatchLoadsWithinItsBudgetAndAgainAfterClear) {
    // Fails on every load, to show below that a batch logs this and goes on with its other
    // loaders.
    struct Faulty : Loader {
        void Load() override { throw Error("faulty"); }
        void Unload() override {}
    };
    ResourcesManager::Initialize();
    auto& manager = Add<LoadManager>();
    const std::vector<AssetLoadInfo> batch{{"Door", TypeOf<Template>()},
                                           {"Menu", TypeOf<LocalisationConfiguration>()}};
    std::vector<float> progress;
    int completions = 0;
    manager.Load(
        batch, {std::make_shared<BundleLoader>("door")},
        [&](float part) { progress.push_back(part); }, [&] { ++completions; });
    EXPECT_EQ(manager.FrameTime, 8);
    // With a budget of 0 the batch stands still however many frames pass; the tiny budget set
    // later is enough for it to get on.
    manager.FrameTime = 0;
    RunFrames(3);
    EXPECT_EQ(manager.Progress(), 0);
    // One batch at a time: even an empty one is refused while another is loading.
    EXPECT_THROW(manager.Load({}), DuplicateKeyError);

    manager.FrameTime = 1e-9;
    RunFrames();
    EXPECT_EQ(manager.Progress(), 1);
    RunFrames(9);
    // Two assets and one extra loader are reported as four equal steps, and the completion is
    // called once.
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_EQ(completions, 1);

    manager.Clear();
    // Clear empties the cache too, so the lookup warns and returns null. A warning is not among
    // log.problems(), which at the end holds just the fault.
    EXPECT_EQ(manager.GetCachedAsset<Template>("Door"), nullptr);
    EXPECT_THAT(log.messages(LogType::Warning), ElementsAre("asset not found:Door"));
    manager.Load(batch, {std::make_shared<Faulty>()});
    // The budget still has its tiny value, so the batch is given several frames.
    RunFrames(9);
    EXPECT_FALSE(manager.Loading());
    EXPECT_NE(manager.GetCachedAsset<Template>("Door"), nullptr);
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("faulty")));
}

TEST_F(Packed, APlainLoadFindsTheDependencyThatABatchUnloaded) {
    ResourcesManager::Initialize();
    // This opens "shared" too, as a dependency. The loader then unloads it while "menu" stays
    // open, and loading the menu has to bring it back.
    Bundles::Load("menu");
    BundleLoader loader("shared");
    loader.Load();
    loader.Unload();
    EXPECT_NE(ResourcesManager::Load<LocalisationConfiguration>("Menu")->asset, nullptr);
}

TEST_F(Packed, AnObjectReleasesItsHandlesWhenItGoes) {
    ResourcesManager::Initialize();
    SceneObject& owner = SceneObject::Create("Owner");
    std::string calls;
    // The mark is captured by value because the callback can run after this lambda has returned.
    const auto request = [&](const char* mark) -> AssetOperation& {
        return AssetHandler::Get(owner).AddOperation("Door", TypeOf<Template>(),
                                                     [&calls, mark] { calls += mark; });
    };
    EXPECT_EQ(request("first").asset, nullptr);
    // Asking again for the same asset replaces the waiting callback, so only "second" is heard
    // when the load is made.
    request("second").Load();
    const auto door = ResourcesManager::Load<Template>("Door");
    ReleaseAssetOnDestroy::Register(owner, door);
    EXPECT_EQ(calls, "second");
    // One reference belongs to the owner's operation. The other was taken by Load and handed to
    // ReleaseAssetOnDestroy, which adds none of its own.
    EXPECT_EQ(door->references, 2);

    DestroyNow(owner);
    EXPECT_EQ(door->references, 0);
}

TEST_F(Packed, TheSampleShowsItsTemplateTwice) {
    Add<AssetsTest>().assetPath = "Door";
    // The seconds add up: shown at 9.5, gone at 10.5, shown at 13.5 and gone at 14.5.
    for (const auto& [seconds, shown] : {std::pair{9.5, true}, {1, false}, {3, true}, {1, false}}) {
        RunSeconds(seconds);
        EXPECT_EQ(scene::Find("Door(Clone)") != nullptr, shown);
    }
    // The one reference comes from this very call, so the sample has given back its own.
    EXPECT_EQ(ResourcesManager::Load<Template>("Door")->references, 1);
}

TEST_F(Packed, ObjectsAreCreatedFromTemplatesByName) {
    ResourcesManager::Initialize();
    SceneObject& house = SceneObject::Create("House");
    house.transform().SetPosition({5, 0, 0});
    // The template's position counts from the parent, so x is 5 + 1 = 6. The name lacks the
    // "(Clone)" that the sample's instance carries.
    const SceneObject& door = GameObjectManager::CreateGameObject("Door", &house);
    EXPECT_EQ(door.name, "Door");
    EXPECT_EQ(door.transform().position().x, 6);
    EXPECT_EQ(GameObjectManager::CreateGameObject("Door").parent(),
              &GameObjectManager::PoolParent().object());

    // "Window" comes twice because its first load throws and its second returns an empty handle.
    // Both must end in the same error, as must an object of another type and a missing file.
    for (const std::string name : {"Window", "Window", "Menu", "Lost"}) {
        EXPECT_THAT([&] { GameObjectManager::CreateGameObject(name); },
                    ThrowsMessage<Error>(StrEq("CreateGameObject error dont find :" + name)));
    }
}

}  // namespace
}  // namespace tamberlode
