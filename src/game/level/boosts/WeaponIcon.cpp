/*
 * Runs the clock of a weapon on trial: it shows the weapon's picture, drains a mask, counts a
 * label down, and at the end equips the player's own weapon. The elapsed and allowed seconds live
 * in MainModel, not here, so a new try or a changed bonus alters a countdown that is already
 * running.
 */
#include "game/level/boosts/WeaponIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {
namespace {

constexpr float kTrySeconds = 120;

} // namespace

REGISTER_COMPONENT(WeaponIcon);

void WeaponIcon::Describe(Schema<WeaponIcon>& schema)
{
    REQUIRED(icon);
    REQUIRED(wpIcon);
    REQUIRED(mask);
    REQUIRED(countDown);
    REQUIRED(timerCountDown);
}

void WeaponIcon::OnCreate()
{
    iconPos = wpIcon->Object().LocalPosition();
    Listen(MainController::tryWeaponEvent, &WeaponIcon::OnTryWeapon);
    Listen(GameController::bonusTimeUseWeaponEvent, &WeaponIcon::UpdateAllowedTime);
}

void WeaponIcon::OnStart()
{
    // A try that is already under way goes on from the elapsed time in MainModel; only OnTryWeapon
    // sets that back to 0.
    if (!MainModel::tryWeapon.empty() && !MainModel::tryWeaponFromBag)
        Begin();
}

void WeaponIcon::OnTryWeapon()
{
    MainModel::timerUseWeapon = 0;
    UpdateAllowedTime();
    Begin();
}

void WeaponIcon::UpdateAllowedTime()
{
    MainModel::timeUseWeapon = kTrySeconds + BuffManager::timeUseWeaponBonus;
}

void WeaponIcon::Begin()
{
    if (const WeaponConfig* weapon = ConfigLoader::config->GetWeapon(MainModel::CurrentWeapon())) {
        wpIcon->picture = weapon->avatar;
        wpIcon->Object().SetLocalPosition(weapon->weaponName == WeaponName::Bamboo ? Vec3() : iconPos);
    }
    Show(true);
    // Two routines would both add the frame time to the shared timer, and it would run at double
    // speed.
    if (!countdown)
        countdown = Run(ICountDown());
}

void WeaponIcon::Show(bool show)
{
    icon->Object().SetActive(show);
    countDown->SetActive(show);
}

Routine WeaponIcon::ICountDown()
{
    float& elapsed = MainModel::timerUseWeapon;
    const float& allowed = MainModel::timeUseWeapon;
    // Both times are references, so each pass sees a reset or a longer allowance. With 120 allowed
    // and 30.5 elapsed, the mask is about 0.75 full and the label reads "01 : 29".
    while (elapsed <= allowed) {
        co_await EndOfFrame();
        elapsed += Clock::Delta();
        mask->fillAmount = 1 - InverseLerp(0, allowed, elapsed);
        // The last pass can overshoot the allowance, where the floor would give -1.
        const int left = std::max(0, FloorToInt(allowed - elapsed));
        timerCountDown->SetText(fmt::format("{:02} : {:02}", left / 60, left % 60));
    }
    MainModel::tryWeapon.clear();
    MainController::EquipWeapon(ConfigLoader::config->GetWeaponBySkinName(MainModel::currentWeapon)->weaponName);
    KVGameController::UpdateMaxHp();
    Show(false);
}

} // namespace kivra
