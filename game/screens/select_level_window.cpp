/*
 * Fills the list of endless levels from the level sheet and the player's save, starts runs from
 * it, and checks that the scene is wired to match. An item's place in selectItems decides its
 * level: OnOpen and Validate both count up from kFirstLevelId, so reordering the items changes
 * what they show. Init gives an item its id, which BoxClick later hands to the rewards window.
 */
#include "game/screens/select_level_window.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "framework/sdk/sdk_manager.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"
#include "game/data/level_sheets.h"
#include "game/data/texts.h"

namespace tamberlode {
namespace {

// A level without an entry in the save counts as locked. The first level is open whatever the save
// says.
bool IsOpen(const std::string& levelId) {
    const bool* opened = hub().userData().endlessLevelLock.Find(levelId);
    return levelId == kFirstLevelId || (opened && *opened);
}

}  // namespace

void SelectEndlessLevelItem::Init(const std::string& id) {
    endlessLevelId = id;
    // The id must have a row, since the result is dereferenced at once.
    const LevelEndless_Data& level = *hub().levelRepository->endless_Id_Data_dict.at(id);
    dilao->text = Localised(level.Name);
    dilaoDes->text = Localised(level.Des);
    const bool open = IsOpen(id);
    button->interactable = open;
    padlock->SetActive(!open);
    dilao->color = dilaoDes->color = open ? colors::kWhite : colors::kGrey;
}

void SelectEndlessLevelItem::BoxClick() {
    UIManager::OpenUIWindow("EndLessLevelRewardWindow", {}, {endlessLevelId});
}

void SelectLevelWindow::OnOpen() {
    // With 10001 as the first id, the third item gets "10003".
    int id = ParseInt(kFirstLevelId);
    for (const Ref<SelectEndlessLevelItem>& item : selectItems) item->Init(ToText(id++));
}

void SelectLevelWindow::Show() {
    // Read before the base class shows the object, since afterwards a hidden window could not be
    // told from a visible one.
    const bool wasHidden = !object().activeSelf();
    GameWindow::Show();
    if (wasHidden) OnOpen();
}

void SelectLevelWindow::ClickLevel(int level) {
    Close();
    // The level is handed over before the game scene is requested.
    BattleTempRepository::Instance().BattleStart(level);
    scene::Load("Game");
    Json::Map parameters = PlayGameParameters();
    parameters.Add("Level", level);
    SDKManager::Custom("PlayGame", parameters);
}

// Throws at the first item that does not match. A sheet that fails to load is reported as a
// missing row of the first item.
void SelectLevelWindow::Validate() const {
    const auto levels = resources::Load<LevelEndless>("Sheets/LevelEndless_Levels");
    int id = ParseInt(kFirstLevelId);
    for (const Ref<SelectEndlessLevelItem>& item : selectItems) {
        const auto isItsLevel = [id](const auto& level) { return level.ID == ToText(id); };
        if (!levels || std::none_of(levels->dataList.begin(), levels->dataList.end(), isItsLevel)) {
            throw MissingKeyError(
                Format("LevelEndless has no row {0} for \"{1}\"", id, item->name()));
        }
        if (const Json& entered = item->button->argument; entered != id) {
            throw ParseError(Format("\"{0}\" shows the level {1} but enters {2}", item->name(), id,
                                    entered.Dump()));
        }
        ++id;
    }
}

// Returns a fresh map, so a caller can add its own entries, as ClickLevel does with the level.
Json::Map PlayGameParameters() {
    const UserData& saved = hub().userData();
    return {{"hero", saved.currentHeroId}, {"coins", saved.coins}, {"diamend", saved.diamends}};
}

}  // namespace tamberlode
