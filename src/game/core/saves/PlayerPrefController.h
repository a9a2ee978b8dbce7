#pragma once

#include "game/core/Kinds.h"

namespace kivra {

/// Small values that live directly in the preference store rather than in the player model.
class PlayerPrefController {
public:
    static int GetAdsWatchedHeartItem(int index);
    static void SetAdsWatchedHeartItem(int index, int value);
    /// {-1} when nothing is sold out.
    static std::vector<int> GetSoldOutHeartList();
    static void SetSoldOutHeartList(const std::vector<int>& soldOutList);
    static int GetAdsWatchedKeepCombo(const std::string& heroName);
    static void SetAdsWatchedKeepCombo(const std::string& heroName, int value);
    static std::vector<std::string> GetAllPlayedCutscene();
    static void SaveAllPlayedCutscene(const std::string& cutsceneToSave);

    // Of retired features; older saves may hold these keys.
    static int GetBoosterAmount(const BoosterType& boosterType);
    static void SetBoosterAmount(const BoosterType& boosterType, int value);
    static int GetAdsWatched(int index);
    static void SetAdsWatched(int index, int value);
    static std::vector<int> GetSoldOutList();
    static void SetSoldOutList(const std::vector<int>& soldOutList);
    static int GetAdsWatchedUniqueSkin(const std::string& skinID);
    static void SetAdsWatchedUniqueSkin(const std::string& skinID, int value);
    static std::vector<std::string> GetGotUniqueSkin();
    static void SetGotUniqueSkin(const std::vector<std::string>& gotUniqueSkinList);
    /// High score and stars.
    static std::pair<int, int> GetHistoryLevel(int level);
    static void SetHistoryLevel(int level, std::pair<int, int> history);
};

} // namespace kivra
