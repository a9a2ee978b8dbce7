/*
 * Carries out what the evolve nodes request: it raises the stats, charges coins or stars, counts
 * the purchase, saves and then has the displays refreshed. Requests arrive through
 * unlockEvolveNodeEvent, and OnUnlock splits them into normal and special ones. The two counters
 * in MainModel are the record of progress, from which EvolveRules works out what can be bought
 * next.
 */
#include "game/home/evolve/EvolveManager.h"

#include "engine/tween/Tween.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/evolve/EvolveRules.h"

namespace kivra {

REGISTER_COMPONENT(EvolveManager);

namespace {

constexpr float kRowWidth = 1000;
constexpr float kScrollDelay = 0.1f;
constexpr float kScrollTime = 1;
constexpr float kFireworkDelay = 0.8f;
constexpr float kFireworkTime = 1;

} // namespace

void EvolveManager::Describe(Schema<EvolveManager>& schema)
{
    FIELD(popSound);
    FIELD(unlockSound);
    FIELD(fireworkSound);
    REQUIRED(firework);
    REQUIRED(content);
}

void EvolveManager::OnCreate()
{
    Listen(GameController::unlockEvolveNodeEvent, &EvolveManager::OnUnlock);
    Listen(GameController::playPopSoundEvent, &EvolveManager::OnPlayPopSound);
}

void EvolveManager::OnStart()
{
    After(kScrollDelay, [this] {
        // Whole rows bought give the row to show: with 7 normal nodes, 7 / 3 = 2, and the content
        // slides to x = -2000.
        const int row = MainModel::evolveNormalAmount / EvolveRules::kNodesPerRow;
        Tween::Value(*this, 0.0f, row * kRowWidth, kScrollTime, [this](float x) {
            content->SetAnchoredPosition({-x, 0});
        });
    });
}

void EvolveManager::OnUnlock(EvolveType evolveType, int value, int cost)
{
    if (evolveType == EvolveType::SPECIAL)
        UnlockSpecial(cost);
    else
        UnlockNormal(evolveType, value, cost);
    // The counters already include this purchase, so the rules judge what is left after it.
    if (!EvolveRules::HasNodeCanUnlock())
        MainController::NoHasNodeCanUnlock();
    MainModel::SaveAllInfo();
    // This comes after the stats have changed, because the stat bars read their new totals from
    // the model when they hear it.
    GameController::UpdateEvolveDisplay(evolveType, value);
}

void EvolveManager::UnlockNormal(EvolveType type, int value, int cost)
{
    if (type == EvolveType::HP) {
        MainModel::evolveHp += value;
        KVGameController::UpdateMaxHp();
    } else if (type == EvolveType::ATK) {
        MainModel::evolveAtk += value;
    } else {
        MainModel::evolveDef += value;
    }
    MainController::UpdateCoin(-cost);
    // Free repeats end here: they raise the stat but must not count as nodes, or
    // evolveNormalAmount would open later nodes and special nodes too early.
    if (cost == 0)
        return;
    ++MainModel::evolveNormalAmount;
    GameController::CheckNewNormalNode();
    SoundManager::PlaySound(unlockSound);
}

void EvolveManager::UnlockSpecial(int cost)
{
    ++MainModel::evolveSpecialAmount;
    MainController::UpdateStar(-cost);
    Run(IWinEffect());
    SoundManager::PlaySound(unlockSound);
    GameController::CheckNewNormalNode();
}

void EvolveManager::OnPlayPopSound()
{
    SoundManager::PlaySound(popSound);
}

Routine EvolveManager::IWinEffect()
{
    // The firework shows from 0.8 to 1.8 seconds after the purchase.
    co_await Seconds(kFireworkDelay);
    firework->SetActive(true);
    SoundManager::PlaySound(fireworkSound);
    co_await Seconds(kFireworkTime);
    firework->SetActive(false);
}

} // namespace kivra
