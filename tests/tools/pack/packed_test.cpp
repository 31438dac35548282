// What the build has made of the fixture, read back as the program reads it.
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/render/font.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "framework/locale/global_localisation.h"
#include "game/data/card_sheets.h"
#include "tests/support/fixture.h"
#include "tests/support/frames.h"
#include "tests/tools/pack/fixture/door.h"
#include "view_const.h"

namespace tamberlode {
namespace {

using namespace testing;

// GoogleTest makes a new object for each test, so the folder is mounted anew and _open starts
// empty every time.
class Packed : public Test {
protected:
    Packed() { resources::Mount(_folder); }

    // Opens the bundle again on each call and holds it in _open until the test object goes. An
    // asset that is not a T gives null, as dynamic_pointer_cast does.
    template <class T>
    std::shared_ptr<T> Load(const std::string& bundle, const std::string& name) {
        _open.push_back(AssetBundle::LoadFromFile(_folder + "/AssetBundles/Android/" + bundle));
        return std::dynamic_pointer_cast<T>(_open.back()->LoadAsset(name, TypeOf<T>()));
    }

    const std::string _folder = FixtureFolder("tools/pack/fixture");
    std::vector<std::shared_ptr<AssetBundle>> _open;
};

TEST_F(Packed, ASceneHasItsPartsParametersAndChangesWorkedInAndNeedsNoBundle) {
    scene::Load("Hall");
    RunFrames();

    const SceneObject& exit = *scene::Find("Exit");
    const Door& door = exit.Require<Door>();
    EXPECT_EQ(exit.tag, "Exit");
    EXPECT_EQ(door.swingTime, 2.5f);
    // The leading zeros show that this is kept as text and not read as the number 7.
    EXPECT_EQ(door.label, "$007");
    EXPECT_EQ(door.paint, Color::FromText("#ffcc00"));
    EXPECT_THAT(door.code, ElementsAre(9));
    EXPECT_EQ(door.face, resources::Load<Sprite>("Sprites/frame"));
    // No bundle is opened in this test, so the whole chain, from the door to its sparks, to the
    // door in there and its picture, must come with the scene.
    EXPECT_EQ(door.sparks->root().Require<Door>().face->name, "Warden");
    EXPECT_TRUE(exit.GetComponent<BoxCollider>());

    // A comparison of addresses: the handle must be the Knob in this scene's tree and not a copy
    // of it.
    EXPECT_EQ(door.handle.get(), exit.FindChild("Frame/Knob"));
    EXPECT_EQ(door.handle->transform().offset.x, 2);
    EXPECT_EQ(door.handle->transform().localScale.x, 3);
    EXPECT_TRUE(exit.FindChild("Frame/Sign"));
    EXPECT_EQ(exit.children().back()->name, "Mat");
    EXPECT_FALSE(exit.children().back()->activeSelf());
}

TEST_F(Packed, TheManifestsListDependenciesVariantsAndShortNames) {
    const auto manifest = Load<AssetBundleManifest>("Android", "AssetBundleManifest");
    EXPECT_THAT(manifest->DependenciesOf("gate"), ElementsAre("warden", "sparks"));
    EXPECT_THAT(manifest->DependenciesOf("warden"), IsEmpty());
    EXPECT_THAT(manifest->BundlesWithVariant(), ElementsAre("lamp.large", "lamp.small"));
    EXPECT_NE(manifest->HashOf("lamp.large"), manifest->HashOf("lamp.small"));
    EXPECT_FALSE(manifest->bundles.contains("door"));

    // The comma runs its left side first and drops the sprite, but the warden bundle stays in
    // _open. Both bundles that gate depends on are thus open before gate is.
    const auto sparks = (Load<Sprite>("warden", "Warden"), Load<Template>("sparks", "Sparks"));
    EXPECT_EQ(Load<Template>("gate", "Gate")->root().Require<Door>().sparks, sparks);
    EXPECT_EQ(Load<Template>("lamp.small", "Lamp")->root().tag, "Small");

    const Json entries = Json::Parse(Load<TextAsset>("manifest", "Manifest.txt")->text());
    OrderedMap<std::string, std::string> bundleOf;
    for (const Json& entry : entries.list()) {
        bundleOf.Add(entry["shortName"].text(), entry["assetBundleName"].text());
    }
    // Other entries may stand beside these. Lamp has two variants, yet its short name leads to the
    // large one.
    EXPECT_THAT(bundleOf, IsSupersetOf({Pair("warden", "warden"), Pair("lamp", "lamp.large")}));
    EXPECT_FALSE(bundleOf.contains("blob"));
}

TEST_F(Packed, PicturesHaveTheirSizeBorderResolutionsAndColours) {
    const auto frame = resources::Load<Sprite>("Sprites/frame");
    EXPECT_EQ(frame->size, (Vector2{80, 40}));
    EXPECT_EQ(frame->border, (Sprite::Border{1, 2, 3, 4}));
    // Half-transparent blue keeps its full 255. Had the colour been multiplied by its alpha, the
    // blue would read 128.
    EXPECT_EQ(frame->texture->Decode(0).pixels()[0], (Pixel{0, 0, 255, 128}));

    const auto blob = resources::Load<Sprite>("Sprites/blob");
    // The size is 136 whatever the resolution: Decode(0) is 153 wide and GetPixels gives twice
    // that, 306.
    EXPECT_EQ(blob->size, (Vector2{136, 136}));
    EXPECT_EQ(blob->texture->Decode(0).width(), 153);
    const Bitmap large = blob->texture->GetPixels();
    EXPECT_EQ(large.width(), 306);
    EXPECT_EQ(large.pixels().front().a, 0);
    EXPECT_EQ(large.pixels().back(), (Pixel{0, 255, 0, 255}));

    EXPECT_EQ(Load<Sprite>("warden", "Warden")->texture->width(), 675);
}

TEST_F(Packed, APictureWithTooManyShadesForAPaletteKeepsThemAll) {
    const Bitmap rainbow = resources::Load<Texture>("Textures/rainbow")->GetPixels();
    // A palette with one-byte indices ends at 256 colours. Alpha is left out, so shades that
    // differ in transparency alone count once.
    std::set<std::array<int, 3>> shades;
    for (const Pixel pixel : rainbow.pixels()) shades.insert({pixel.r, pixel.g, pixel.b});
    EXPECT_GT(shades.size(), 256u);
}

TEST_F(Packed, FontsKeepKerningLiningFiguresAndOnlyTheCharactersInUse) {
    for (const char* path : {"Fonts/Title", "Fonts/Body"}) {
        const auto font = resources::Load<Font>(path);
        EXPECT_LT(font->Kerning(font->Find('A').index, font->Find('V').index), -0.03f) << path;
        // U+7A96 is the second character of the Chinese text for Cellar, which a later test reads.
        // The font has to find it in its fallback.
        EXPECT_EQ(font->Find(U'\u7A96').font, font->fallback.get());
        EXPECT_FALSE(font->Has(U'\u9F98'));

        for (char32_t digit = '0'; digit <= '9'; ++digit) {
            // Old-style figures would fail here, since some hang below the baseline and others
            // stay low. The set is sorted, so its two ends are the digit's lowest and highest
            // points.
            std::set<float> heights;
            for (const auto& contour : font->Contours(font->Find(digit).index)) {
                for (const Vector2 point : contour) heights.insert(point.y);
            }
            EXPECT_GT(*heights.begin(), -0.03f) << path;
            EXPECT_GT(*heights.rbegin(), 0.6f) << path;
        }
    }
}

TEST_F(Packed, SoundsAndTextsAreWhereTheirLoadersLook) {
    EXPECT_GT(resources::LoadAll<AudioClip>("Audio").at(0)->length(), 0.09f);
    EXPECT_GT(Load<AudioClip>("jingle", "Jingle")->length(), 0.09f);
    EXPECT_EQ(Load<TextAsset>("notice", "Notice")->text(), "Mind the step.\n");
    EXPECT_EQ(GlobalLocalisation::GetText("Cellar", "Chinese"), "地窖");
}

TEST_F(Packed, ASheetHoldsItsRowsAsRecords) {
    const auto heroes = Load<HeroTable>("herotable_heroconfig", "HeroTable_HeroConfig");
    // ASSERT stops the test on failure, which matters because the next step takes the first row.
    ASSERT_EQ(heroes->dataList.size(), 1u);
    const Json hero = ToJson(PointerTo(heroes->dataList[0]));
    EXPECT_EQ(hero["ID"].text(), "0");
    EXPECT_EQ(hero["health"].integer(), 15);
    EXPECT_EQ(hero["upgradeCost"].Dump(), "[100,200]");
}

TEST(ViewConst, NamesTheGamesAssetsAndBundles) {
    // The two coins differ in their prefix and in the case of one letter. EXPECT_STREQ minds case,
    // so neither may stand for the other.
    EXPECT_STREQ(ViewConst::png_Drop_coin, "Drop_coin");
    EXPECT_STREQ(ViewConst::unknown_drop_coin, "drop_coin");
    EXPECT_STREQ(ViewConst::asset_HeroTable_HeroConfig, "HeroTable_HeroConfig");
    EXPECT_STREQ(ViewConst::txt_Manifest, "Manifest");
    EXPECT_STREQ(ViewConst::bundle_manifest, "manifest");
}

}  // namespace
}  // namespace tamberlode
