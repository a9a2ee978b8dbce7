/*
 * Starts a level run and keeps its score. `Init` has to come first, because later steps read
 * `gameInfo` directly; `LevelReady` then needs the level in the scene to count its stars. The
 * methods for health, hearts, points and keys change `MainModel` first and raise their event
 * afterwards with the resulting value, so listeners don't have to add up changes. `levelResult`
 * may be null, and the methods that write to it then return early.
 */
#include "game/core/hubs/GameController.h"

#include "engine/base/Clock.h"
#include "engine/scene/World.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/objects/mechanisms/KVObjectKey.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

// The start of a run and its scoring. How a run ends is in GameControllerEndings.cpp.

void GameController::Init()
{
    // Records that already exist are kept, so a level chosen before this call is not replaced by
    // the frontier level.
    if (!MainModel::gameInfo)
        MainModel::InitGameInfo(ConfigLoader::mapLevel(), ConfigLoader::worldLevel(), PlayMode::Normal);
    // Lets `CompleteLevel` pay again: the flag belongs to one run and must not carry over.
    m_runCompleted = false;
    ObjectFollowable::followableObjectsCollectedCount = 0;
    updateHealthEvent.Raise(MainModel::gameInfo->health);
    loadMapEvent.Raise();
    updateTreasureKeyEvent.Raise(MainModel::gameInfo->treasureKeys, std::nullopt, 0);
    updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
    KVGameController::Init();
}

void GameController::LevelReady()
{
    const auto game = MainModel::gameInfo;
    const auto result = MainModel::levelResult;
    // Without a result there is nowhere to store the star count, so neither the HUD nor the
    // tracking hears of the level.
    if (!result)
        return;
    // Counts the objects that carry the tag at this moment, so stars spawned later are not in the
    // total. It is stored before the events below read the result.
    result->maxPoint = static_cast<int>(World::FindAllByTag(GameTag::STAR).size());
    initUIEvent.Raise(result->maxPoint);
    updatePointEvent.Raise(result->remainPoint(), std::nullopt, 0);
    levelLoadedEvent.Raise();
    MainController::UpdateHeart(0);

    if (game->playMode != PlayMode::Normal)
        return;
    // Only the world decides: with the frontier in world 2, a run in world 1 is tracked as a
    // replay, and a run in world 2 as a start.
    if (ConfigLoader::worldLevel() > game->world)
        TrackingManager::StartLevelReplay(game->level, game->world);
    else
        TrackingManager::StartLevel(game->level, game->world);
}

void GameController::Ready()
{
    readyEvent.Raise();
    if (MainModel::gameInfo->playMode == PlayMode::Normal && !ConfigLoader::IsAtFirstLevel())
        ShowProgressLevel();
}

void GameController::SavePoint(Vec2 position)
{
    MainModel::gameInfo->savePoint = position;
    checkedPointEvent.Raise();
}

void GameController::UpdateHealth(int heath)
{
    const auto game = MainModel::gameInfo;
    // Health below 1 is final here: even a positive change is dropped, as is any change during the
    // immortal time.
    if (game->health < 1 || game->immortal())
        return;
    // Any accepted change restarts the immortal time, a gain as well as a loss.
    game->startImmortalTime = Clock::Time();
    // Capped at the top only: from health 1, a change of -2 leaves -1, which is why the tests
    // compare with 1 and not with 0.
    game->health = std::min(game->health + heath, GameInfo::kMaxHealth);
    updateHealthEvent.Raise(game->health);
    if (heath < 0)
        ballHurtEvent.Raise(game->health < 1);
}

void GameController::UpdateHeart(int heart, std::optional<Vec3> itemPos)
{
    MainModel::UpdateHeart(heart);
    updateHeartEvent.Raise(MainModel::totalHeart, itemPos);
}

void GameController::UpdateCoin(int value)
{
    MainModel::gameInfo->levelCoin += value;
    updateLevelCoinEvent.Raise();
}

void GameController::UpdatePoint(int value, std::optional<Vec3> itemPos, int direction)
{
    const auto result = MainModel::levelResult;
    if (!result)
        return;
    result->point += value;
    // Other play modes still count the point and update the remaining stars, but skip the score
    // effects.
    if (result->playMode == PlayMode::Normal)
        UpdatePointStars(value);
    updatePointEvent.Raise(result->remainPoint(), itemPos, direction);
}

void GameController::UpdatePointStars(int /*star*/)
{
    // The argument goes unused because `UpdatePoint` has already added the value; this just raises
    // the two effects.
    activeTextEffectScoreEvent.Raise();
    updateScoreEvent.Raise();
}

void GameController::UpdateKeyTreasure(int value, std::optional<Vec3> itemPos, int direction)
{
    MainModel::gameInfo->treasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::gameInfo->treasureKeys, itemPos, direction);
}

void GameController::UpdatePieceOfItem(int quantity, std::optional<Vec3> targetPos, ObjectAdsType type)
{
    // Weapon pieces are recorded twice, in the delayed list by ad type and in the shard count by
    // weapon. Skin pieces go to their shard count alone.
    const auto addWeaponShards = [&](WeaponShardType shard) {
        MainModel::listDelayedShardItems.Add(type, quantity);
        MainModel::UpdateWeaponShard(shard, quantity);
    };
    switch (type) {
    case ObjectAdsType::ScrollZankoPiece:
        MainModel::UpdateSkinShard(SkinShardType::ScrollZanko, quantity);
        break;
    case ObjectAdsType::MonkZankoPiece:
        MainModel::UpdateSkinShard(SkinShardType::MonkZanko, quantity);
        break;
    case ObjectAdsType::BamBooPiece:
        addWeaponShards(WeaponShardType::Bamboo);
        break;
    case ObjectAdsType::LegendaryBamBooPiece:
        addWeaponShards(WeaponShardType::BambooStaff);
        break;
    case ObjectAdsType::LegendaryMacePiece:
        addWeaponShards(WeaponShardType::Mace);
        break;
    default:
        break;
    }
    // Raised for the types without a case too, although no count has changed for them.
    OnCollectedShardItem.Raise(quantity, targetPos, type);
}

void GameController::PickupKey(const std::string& key)
{
    MainModel::gameInfo->AddKey(key);
    // Sends how many keys are held now, not which key was picked up.
    keyPickupEvent.Raise(static_cast<int>(MainModel::gameInfo->keys.size()));
}

void GameController::RemoveKey(const std::string& key)
{
    MainModel::gameInfo->RemoveKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::gameInfo->keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vec2 position)
{
    // The key must be held, and using it does not remove it; that takes `RemoveKey`.
    if (MainModel::gameInfo->HasKey(key))
        keyActiveEvent.Raise(key, position);
}

void GameController::KeepSkin(const std::string& skin)
{
    if (!MainModel::levelResult)
        return;
    // Only notes the skin in the result and marks it as available to collect; nothing is equipped
    // here.
    MainModel::levelResult->skin = skin;
    MainModel::SetAvailableSkinToCollect(skin);
}

void GameController::KeepWeapon(const std::string& weaponSkinName)
{
    if (!MainModel::levelResult)
        return;
    MainModel::levelResult->weapon = weaponSkinName;
    MainModel::SetAvailableWeaponToCollect(weaponSkinName);
}

void GameController::CollectWeapon(const std::string& weaponSkinName)
{
    MainModel::BuyWeapon(weaponSkinName);
    MainModel::SetCurrentWeapon(weaponSkinName);
    // The weapon is already owned and current by now; a name without a config entry skips just the
    // equip call.
    if (const WeaponConfig* weapon = ConfigLoader::config->GetWeapon(weaponSkinName))
        MainController::EquipWeapon(weapon->weaponName);
}

void GameController::BossAppear()
{
    // Input goes off before the boss is announced, and `BossReady` must follow to turn it on
    // again.
    ActiveInput(false);
    bossAppearEvent.Raise();
}

void GameController::BossReady()
{
    ActiveInput(true);
    bossReadyEvent.Raise();
}

} // namespace kivra
