/*
 * Maps small saved values to text keys in the preference store, where a value's getter and setter
 * must build the same key. Single numbers go straight to Preferences, while lists pass through
 * PlayerPrefsExtension and are stored as one joined text. Nothing is cached here, so each call
 * reads or writes the store. Some setters flush at once; those for heart items, sold-out lists,
 * boosters and numbered items only set the value.
 */
#include "game/core/saves/PlayerPrefController.h"

#include "engine/saves/Preferences.h"
#include "game/core/saves/PlayerPrefsExtension.h"

namespace kivra {

int PlayerPrefController::GetAdsWatchedHeartItem(int index)
{
    return Preferences::GetInt(fmt::format("item-heart-{}", index));
}

void PlayerPrefController::SetAdsWatchedHeartItem(int index, int value)
{
    Preferences::SetInt(fmt::format("item-heart-{}", index), value);
}

std::vector<int> PlayerPrefController::GetSoldOutHeartList()
{
    // Malformed text gives {-1} as well, because the default text is then parsed in its place.
    return PlayerPrefsExtension::GetListInt("sold-out-heart", "-1");
}

void PlayerPrefController::SetSoldOutHeartList(const std::vector<int>& soldOutList)
{
    PlayerPrefsExtension::SetListInt("sold-out-heart", soldOutList);
}

int PlayerPrefController::GetAdsWatchedKeepCombo(const std::string& heroName)
{
    return Preferences::GetInt("combo-" + heroName);
}

void PlayerPrefController::SetAdsWatchedKeepCombo(const std::string& heroName, int value)
{
    Preferences::SetInt("combo-" + heroName, value);
    Preferences::Flush();
}

int PlayerPrefController::GetBoosterAmount(const BoosterType& boosterType)
{
    // The booster type itself serves as the key, with no prefix to set it apart from other keys.
    return Preferences::GetInt(boosterType);
}

void PlayerPrefController::SetBoosterAmount(const BoosterType& boosterType, int value)
{
    Preferences::SetInt(boosterType, value);
}

int PlayerPrefController::GetAdsWatched(int index)
{
    // Index 3 gives "item3", which stays distinct from the heart counter's "item-heart-3".
    return Preferences::GetInt(fmt::format("item{}", index));
}

void PlayerPrefController::SetAdsWatched(int index, int value)
{
    Preferences::SetInt(fmt::format("item{}", index), value);
}

std::vector<int> PlayerPrefController::GetSoldOutList()
{
    return PlayerPrefsExtension::GetListInt("sold-out-booster", "-1");
}

void PlayerPrefController::SetSoldOutList(const std::vector<int>& soldOutList)
{
    PlayerPrefsExtension::SetListInt("sold-out-booster", soldOutList);
}

int PlayerPrefController::GetAdsWatchedUniqueSkin(const std::string& skinID)
{
    return Preferences::GetInt("ball-skill-" + skinID);
}

void PlayerPrefController::SetAdsWatchedUniqueSkin(const std::string& skinID, int value)
{
    Preferences::SetInt("ball-skill-" + skinID, value);
    Preferences::Flush();
}

std::vector<std::string> PlayerPrefController::GetGotUniqueSkin()
{
    return PlayerPrefsExtension::GetListString("got-unique-skins", "-1");
}

void PlayerPrefController::SetGotUniqueSkin(const std::vector<std::string>& gotUniqueSkinList)
{
    PlayerPrefsExtension::SetListString("got-unique-skins", gotUniqueSkinList);
    Preferences::Flush();
}

std::vector<std::string> PlayerPrefController::GetAllPlayedCutscene()
{
    // GetNames reads empty text as no items, so the first cutscene saved is not preceded by an
    // empty name.
    return PlayerPrefsExtension::GetNames("played-cutscene");
}

void PlayerPrefController::SaveAllPlayedCutscene(const std::string& cutsceneToSave)
{
    auto played = GetAllPlayedCutscene();
    // A cutscene already listed returns early, which keeps names unique and avoids a needless
    // write and flush.
    if (std::ranges::count(played, cutsceneToSave) > 0)
        return;
    played.push_back(cutsceneToSave);
    PlayerPrefsExtension::SetListString("played-cutscene", played);
    Preferences::Flush();
}

std::pair<int, int> PlayerPrefController::GetHistoryLevel(int level)
{
    return {Preferences::GetInt(fmt::format("history-highscore-{}", level)),
            Preferences::GetInt(fmt::format("history-star-{}", level))};
}

void PlayerPrefController::SetHistoryLevel(int level, std::pair<int, int> history)
{
    // Level 4 uses "history-highscore-4" for the first number and "history-star-4" for the second;
    // one flush follows both writes.
    Preferences::SetInt(fmt::format("history-highscore-{}", level), history.first);
    Preferences::SetInt(fmt::format("history-star-{}", level), history.second);
    Preferences::Flush();
}

} // namespace kivra
