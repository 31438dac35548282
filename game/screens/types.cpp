/*
 * Registers the classes of the screens with the type registry, all under "game". Register takes
 * the classes as template arguments, so a new screen class needs both its header above and its
 * name in one of the calls.
 */
#include "game/screens/types.h"

#include "engine/core/type_of.h"
#include "game/data/coin_manager.h"
#include "game/screens/back_window.h"
#include "game/screens/character_window.h"
#include "game/screens/custom_toggle.h"
#include "game/screens/developing_only.h"
#include "game/screens/game_over_screen.h"
#include "game/screens/game_shop.h"
#include "game/screens/game_ui.h"
#include "game/screens/hero_select_manager.h"
#include "game/screens/level_up.h"
#include "game/screens/menu_manager.h"
#include "game/screens/price_tag.h"
#include "game/screens/punch_scale_group.h"
#include "game/screens/re_life_window.h"
#include "game/screens/reward_window.h"
#include "game/screens/select_level_window.h"
#include "game/screens/shop_windows.h"
#include "game/screens/statuses.h"

namespace tamberlode {

void RegisterScreenTypes() {
    // CoinManager belongs to the game's data, but is registered here with the screens.
    types::Register<First, Second, CoinManager, DevelopingOnly, CustomToggle, PriceTag>("game");
    types::Register<MenuManager, PunchScaleGroup, HeroSelectManager, ShowCurrentHero,
                    GameOverScreenInitializer>("game");
    // The two item classes are components in their own right, not windows, so they are listed
    // beside the windows that show them.
    types::Register<SelectLevelWindow, SelectEndlessLevelItem, EndLessLevelRewardWindow,
                    EndLessRewardItem, ShopWindow, ADRewardCoinWindow, GiftWindow>("game");
    types::Register<GameUI, GameCharacterWindow, GameCharacterPlayerItem, GameCharacterFun1,
                    GameCharacterRandomStar, GameCharacterRandomCoin, BackWindow, ReLifeWindow,
                    GameShopWindow, GameShopShow, GameShopBuySord>("game");
}

}  // namespace tamberlode
