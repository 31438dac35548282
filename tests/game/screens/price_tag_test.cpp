// A price that the player cannot pay is marked on its button, and the mark follows the money.
#include <functional>

#include "engine/ui/button.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/coin_manager.h"
#include "game/screens/price_tag.h"
#include "game/screens/re_life_window.h"
#include "tests/game/screens/game_player.h"

namespace tamberlode {
namespace {

using Step = std::function<void(GamePlayer&)>;

struct Place {
    const char* name;
    Json::Map saved;
    Step reach;
    const char* price;
    Step earn;   // just enough, or more
    Step spend;  // too little again
};

// What the player sees of a price: "payable", "short", or what is amiss.
std::string Look(const GamePlayer& player, std::string_view place) {
    SceneObject& object = player.Find(place);
    const PriceTag& tag = object.Require<PriceTag>();
    // Pressed without the money, it still opens the shop or does nothing, as it always did.
    if (!object.GetComponentInParents<Button>()->interactable) return "not interactable";
    const Color figure = tag.figure->color;
    const Color icon = tag.icon->color;
    if (figure == colors::kWhite && icon == colors::kWhite) return "payable";
    if (figure == tag.shortFigureColor && icon == tag.shortIconColor) return "short";
    return "half marked";
}

void ShowHeroes(GamePlayer& player, int pages) {
    player.Use("MenuManager.GoToHeroSelect");
    while (pages-- > 0) player.Choose("Next");
}

// Opened from the hero screen.
void BuyCoinsForADiamond(GamePlayer& player) {
    player.Use("HeroSelectManager.ClickShop");
    player.Choose("Handful/Buy");
    player.Choose("Collect");
}

void OpenLevelUp(GamePlayer& player, bool detailed) {
    player.Use("GameUI.ClickCharacter");
    if (detailed) player.Choose("ShowDetails");
}

Step InRun(const Step& then) {
    return [then](GamePlayer& player) {
        player.StartRun();
        then(player);
    };
}

Step LevelUp(bool detailed) {
    return [detailed](GamePlayer& player) {
        // Stars come from the board, where the window cannot be open.
        player.Use("GameCharacterWindow.CloseWindow");
        currentRun().AddStar(4);
        OpenLevelUp(player, detailed);
    };
}

Step ChangeDiamonds(int change) {
    return [change](GamePlayer& player) {
        CoinManager::Instance().ModifyUserDiamends(change);
        player.Step(GamePlayer::kFrameTime);
    };
}

const Place kPlaces[] = {
    {"HeroUpgradeForCoins",
     {{"coins", 50}, {"diamends", 1}},
     [](GamePlayer& player) { ShowHeroes(player, 0); },
     "UpgradeForCoins/Price",
     BuyCoinsForADiamond,
     // 150 coins are left, and the next upgrade costs 200.
     [](GamePlayer& player) { player.Choose("UpgradeForCoins"); }},
    {"HeroUnlockForDiamonds",
     {{"diamends", 39}},
     [](GamePlayer& player) { ShowHeroes(player, 4); },
     "UnlockForDiamonds/Price",
     [](GamePlayer& player) {
         player.Use("HeroSelectManager.ClickShop");
         player.Choose("FreeDiamond/Watch");
         player.Choose("Collect");
     },
     BuyCoinsForADiamond},
    {"LevelUp",
     {},
     InRun([](GamePlayer& player) {
         currentRun().AddStar(1);
         OpenLevelUp(player, false);
     }),
     "Offers/LevelUp/Price",
     LevelUp(false),
     // 3 stars are left, and the next level costs 4.
     [](GamePlayer& player) { player.Choose("Offers/LevelUp"); }},
    {"LevelUpInDetail",
     {},
     InRun([](GamePlayer& player) {
         currentRun().AddStar(1);
         OpenLevelUp(player, true);
     }),
     "Details/LevelUp/Price",
     LevelUp(true),
     [](GamePlayer& player) { player.Choose("Details/LevelUp"); }},
    {"Revive",
     {{"diamends", 4}},
     InRun([](GamePlayer& player) {
         UIManager::OpenUIWindow<ReLifeWindow>();
         player.Step(GamePlayer::kSettlingTime);
     }),
     "ForDiamonds/Price",
     ChangeDiamonds(1),
     ChangeDiamonds(-1)},
    {"ShopOffer",
     {{"diamends", 9}},
     [](GamePlayer& player) { player.Use("MenuManager.ClickShop"); },
     "Sack/Price",
     ChangeDiamonds(1),
     [](GamePlayer& player) {
         player.Choose("Handful/Buy");
         player.Choose("Collect");
         player.Use("MenuManager.ClickShop");
     }},
};

class Prices : public testing::TestWithParam<Place> {};

TEST_P(Prices, AreMarkedWhileThePlayerCannotPayAndTurnAsTheMoneyChanges) {
    const Place& place = GetParam();
    GamePlayer player(place.saved);
    place.reach(player);
    EXPECT_EQ(Look(player, place.price), "short");
    place.earn(player);
    EXPECT_EQ(Look(player, place.price), "payable");
    place.spend(player);
    EXPECT_EQ(Look(player, place.price), "short");
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, Prices, testing::ValuesIn(kPlaces),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tamberlode
