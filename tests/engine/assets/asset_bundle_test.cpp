/*
 * Checks how bundles are opened, searched, linked, unloaded and verified, mostly on small bundles
 * encoded on the spot. Note stores a text and Linking a bare record whose one field names another
 * object, so that links can also be wrong or circular. Many results depend on which bundles are
 * open and on who still holds a pointer, so the order of opening, loading and letting go is part
 * of each test. The last tests use real folders, for asynchronous loads, the manifest and the
 * resources.
 */
#include "engine/assets/asset_bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/core/type_of.h"
#include "engine/render/sprite.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

StoredObject Note(const std::string& path, const std::string& text) {
    TextAsset note;
    note.payload = text;
    return StoredObject::From(path, note);
}

// Writes the record by hand instead of from an object, so the target need not exist or be of the
// right class. The link is nothing but the target's path.
StoredObject Linking(const char* path, const char* className, const char* field, const char* to) {
    return {path, className, Json(Json::Map{{field, to}}).ToCbor()};
}

TEST(AssetBundle, FindsAnObjectByNameInAnyCaseAndByClassAndDecodesItOnce) {
    // The length is given because the text has a zero byte in it, at which the constructor would
    // otherwise stop.
    const std::string bytes("a\0b", 3);
    const auto bundle = AssetBundle::Open(
        EncodeBundle({StoredObject::From("Textures/Door", Texture()), Note("Texts/Door", bytes)}),
        "");

    const auto note = bundle->LoadAsset("door", TypeOf<TextAsset>());
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, "Door");
    EXPECT_EQ(note->payload, bytes);
    // Equal pointers show that the second load, by path, decoded nothing anew.
    EXPECT_EQ(bundle->LoadPath("Texts/Door"), note);
    // Both objects are called Door. Asked for any Resource, the bundle gives the texture, here the
    // first one stored; a class that no Door has gives null, not an error.
    EXPECT_EQ(bundle->LoadAsset("Door", TypeOf<Resource>())->className(), "Texture");
    EXPECT_FALSE(bundle->LoadAsset("Door", TypeOf<Sprite>()));
    EXPECT_FALSE(bundle->LoadAsset("Gate", TypeOf<Resource>()));
}

TEST(AssetBundle, LinksIntoAnotherBundleOnlyWhileThatIsOpen) {
    const auto sprites = AssetBundle::Open(EncodeBundle({Linking("A", "Sprite", "texture", "T"),
                                                         Linking("B", "Sprite", "texture", "T")}),
                                           "sprites");
    auto textures =
        AssetBundle::Open(EncodeBundle({StoredObject::From("T", Texture())}), "textures");

    const auto sprite = std::dynamic_pointer_cast<Sprite>(sprites->LoadPath("A"));
    EXPECT_EQ(sprite->texture, textures->LoadPath("T"));

    // The sprite shares ownership of its texture, which outlives the bundle. B has not been
    // decoded yet, so its link is looked up only now and finds nothing.
    textures.reset();
    EXPECT_EQ(sprite->texture->name, "T");
    EXPECT_THAT([&] { sprites->LoadPath("B"); },
                ThrowsMessage<ParseError>(HasSubstr("no open bundle holds \"T\"")));
}

TEST(AssetBundle, UnloadingUnusedAssetsFreesWhatOnlyTheBundlesHoldAlongTheirLinks) {
    const auto sprites = AssetBundle::Open(EncodeBundle({Linking("A", "Sprite", "texture", "T"),
                                                         Linking("B", "Sprite", "texture", "U")}),
                                           "sprites");
    const auto textures = AssetBundle::Open(
        EncodeBundle({StoredObject::From("T", Texture()), StoredObject::From("U", Texture())}),
        "textures");
    // A shared pointer keeps B, and through its link U, in use. The weak pointers below hold
    // nothing, so A and T are left to the bundles alone.
    const auto held = sprites->LoadPath("B");
    std::weak_ptr<Resource> dropped = sprites->LoadPath("A");
    std::weak_ptr<Resource> itsTexture = textures->LoadPath("T");
    ASSERT_FALSE(dropped.expired());

    // These two are A and T.
    EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 2);
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(itsTexture.expired());
    EXPECT_EQ(sprites->LoadPath("B"), held);
    EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(held)->texture, textures->LoadPath("U"));
    // A freed object can be loaded again, link and all. The pointer is gone at the end of this
    // line, so the next call frees the same two once more.
    EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(sprites->LoadPath("A"))->texture->name, "T");
    EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 2);
}

TEST(AssetBundle, AnyCutOrChangedByteGivesOneErrorNamingTheFile) {
    const std::string whole = EncodeBundle({Note("One", "first"), Note("Two", "second")});
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // Flipping the top bit changes the byte whatever its value was.
        changed[at] ^= '\x80';
        // The first is cut off before this byte, which at 0 leaves an empty file; the second has
        // one wrong byte, and the third has one too many.
        for (const std::string& bytes : {whole.substr(0, at), changed, whole + whole[at]}) {
            LogSpy log;
            EXPECT_FALSE(AssetBundle::LoadFromBytes(bytes, "some/notes")) << at;
            EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("some/notes is damaged")));
        }
    }
}

TEST(AssetBundle, AnObjectThatCannotBeDecodedSpoilsOnlyItself) {
    // Five entries fail in different ways: an unknown class, a class that is no resource, bytes
    // that do not decode, a link to an object of the wrong class, and a font that falls back on
    // itself. The bundle opens all the same, since an object is decoded only when it is loaded.
    const auto bundle =
        AssetBundle::Open(EncodeBundle({{"Unknown", "NoSuchClass", "\xA0"},
                                        {"NoResource", "Transform", "\xA0"},
                                        {"Garbled", "Sprite", "\xFF"},
                                        Linking("WrongLink", "Sprite", "texture", "Sound"),
                                        Linking("Circle", "Font", "fallback", "Circle"),
                                        Note("Sound", "fine")}),
                          "mixed");
    for (const char* path : {"Unknown", "NoResource", "Garbled", "WrongLink", "Circle"}) {
        EXPECT_THAT([&] { bundle->LoadPath(path); },
                    ThrowsMessage<ParseError>(AllOf(HasSubstr(path), HasSubstr("mixed"))));
    }
    // The failed link of WrongLink led here, and the note must still load.
    EXPECT_EQ(bundle->LoadPath("Sound")->payload, "fine");
}

TEST(AssetBundle, AsynchronousLoadsFinishInTheNextFrame) {
    const TempFolder folder;
    files::Replace(folder / "notes", EncodeBundle({Note("One", "first")}));
    LogSpy log;

    const auto opening = AssetBundle::LoadFromFileAsync(folder / "notes");
    // A file that does not exist also finishes in the next frame. Its result is null, and nothing
    // is logged as a problem.
    const auto missing = AssetBundle::LoadFromFileAsync(folder / "absent");
    EXPECT_FALSE(opening->isDone());
    RunFrames();
    ASSERT_TRUE(opening->isDone() && missing->isDone());
    EXPECT_FALSE(missing->Result<AssetBundle>());

    const auto reading = opening->Result<AssetBundle>()->LoadAssetAsync("One", TypeOf<TextAsset>());
    EXPECT_FALSE(reading->isDone());
    RunFrames();
    EXPECT_TRUE(reading->isDone());
    EXPECT_EQ(reading->Result<TextAsset>()->text(), "first");
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST(AssetBundle, VerifyingAFolderNamesTheBundleThatIsMissingOrDamaged) {
    const TempFolder folder;
    AssetBundleManifest manifest;
    manifest.bundles["notes"].hash = Hash128::Of(EncodeBundle({}));
    // The manifest lies in a bundle that has the name of its folder.
    files::Replace(folder / "Android/Android",
                   EncodeBundle({StoredObject::From("AssetBundleManifest", manifest)}));
    const auto verify = [&] { VerifyBundles(folder / "Android"); };

    EXPECT_THAT(verify, ThrowsMessage<FileError>(HasSubstr("Android/notes")));
    // The first is only a fragment. The second is a sound bundle with other content, which only
    // its hash gives away.
    for (const std::string& bytes : {std::string("TLB1"), EncodeBundle({Note("a", "another")})}) {
        files::Replace(folder / "Android/notes", bytes);
        EXPECT_THAT(verify, ThrowsMessage<ParseError>(HasSubstr("Android/notes")));
    }
    files::Replace(folder / "Android/notes", EncodeBundle({}));
    EXPECT_NO_THROW(verify());
}

TEST(Resources, AFolderListsThePackedAndTheAddedByNameAndTheAddedWin) {
    const TempFolder folder;
    // Stored out of order on purpose, so that the sorting shows. Neither a deeper folder nor one
    // whose name merely begins with the same letters belongs to Notes.
    files::Replace(folder / "resources",
                   EncodeBundle({Note("Notes/c", "packed c"), Note("Notes/a", "packed a"),
                                 Note("Notes/deeper/b", "too deep"), Note("NotesToo/b", "apart")}));
    resources::Mount(folder.path());
    const auto added = std::make_shared<TextAsset>();
    added->payload = "added c";
    // Has the same path as a packed note and must replace it in the list, not stand beside it.
    resources::Add("Notes/c", added);

    std::vector<std::string> texts;
    for (const auto& note : resources::LoadAll<TextAsset>("Notes")) texts.push_back(note->text());
    EXPECT_THAT(texts, ElementsAre("packed a", "added c"));
    EXPECT_FALSE(resources::Load<Sprite>("Notes/a"));
}

}  // namespace
}  // namespace tamberlode
