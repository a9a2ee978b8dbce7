/*
 * Runs the framed figures that let the hero try a skin, a weapon or both. On start each figure is
 * dressed through the virtual UpdateSkin and then takes its free or video form at once. Figures
 * with a weapon take their look from a list searched by weapon. A claim passes the choice to
 * MainController and then destroys the figure; tracking happens in OnWatched, which a free claim
 * skips.
 */
#include "game/objects/rewards/TryFigures.h"

#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectAdsSkinKivra);
REGISTER_COMPONENT(ObjectAdsWeaponKivra);
REGISTER_COMPONENT(ObjectAdsComboKivra);

void WeaponAndAnim::Describe(Schema<WeaponAndAnim>& schema)
{
    FIELD(weapon);
    FIELD(weaponSkin);
    FIELD(animation);
}

void TryFigure::Describe(Schema<TryFigure>& schema)
{
    schema.Base<RewardObject>();
    REQUIRED(m_skeleton);
}

// The base call must stay, as it connects the end of the claim animation to the payout.
void TryFigure::OnStart()
{
    RewardObject::OnStart();
    UpdateSkin();
    UpdateForm();
}

void ObjectAdsSkinKivra::Describe(Schema<ObjectAdsSkinKivra>& schema)
{
    schema.Base<TryFigure>();
    FIELD(m_skinID);
}

void ObjectAdsSkinKivra::UpdateSkin()
{
    GameExtension::SetSkin(*m_skeleton, std::to_string(m_skinID));
}

// Reached only after a video, so a free figure neither tracks the skin nor calls ResumePlayer from
// here.
void ObjectAdsSkinKivra::OnWatched()
{
    TrackingManager::TrySkinAdsInGame(std::to_string(m_skinID));
    GameController::ResumePlayer();
}

void ObjectAdsSkinKivra::TrySkin()
{
    MainController::TrySkin(std::to_string(m_skinID));
    Object().Destroy();
}

void ArmedTryFigure::Describe(Schema<ArmedTryFigure>& schema)
{
    schema.Base<TryFigure>();
    FIELD(m_weapon);
    REQUIRED(m_weaponAndAnims);
}

// Searches from the back, so with Sword, Mace, Sword a sword gets the third entry. An unlisted
// weapon falls back to the first entry, and the list must not be empty because at(0) would throw.
const WeaponAndAnim& ArmedTryFigure::Look() const
{
    const auto found = std::find_if(m_weaponAndAnims.rbegin(), m_weaponAndAnims.rend(),
                                    [&](const WeaponAndAnim& entry) { return entry.weapon == m_weapon; });
    return found != m_weaponAndAnims.rend() ? *found : m_weaponAndAnims.at(0);
}

void ObjectAdsWeaponKivra::Describe(Schema<ObjectAdsWeaponKivra>& schema)
{
    schema.Base<ArmedTryFigure>();
    FIELD(placement);
}

void ObjectAdsWeaponKivra::UpdateSkin()
{
    GameExtension::SetSkin(*m_skeleton, Look().weaponSkin);
}

// The placement decides what is counted: the open one reports the weapon's name, the jar one
// reports a general count and then one for the weapon. A sword from a jar adds to the general
// count alone, and any other placement reports nothing.
void ObjectAdsWeaponKivra::Tracking() const
{
    if (placement == kOpenPlacement)
        TrackingManager::TryWeaponAdsInGame(EnumName(m_weapon));
    if (placement != kJarPlacement)
        return;
    TrackingManager::WatchAdsJars();
    if (m_weapon == WeaponName::BambooStaff)
        TrackingManager::WatchAdsJarsWeaponBambooStaff();
    else if (m_weapon == WeaponName::Mace)
        TrackingManager::WatchAdsJarsWeaponMace();
    else if (m_weapon == WeaponName::Bamboo)
        TrackingManager::WatchAdsJarsWeaponBamboo();
}

void ObjectAdsWeaponKivra::TryWeapon()
{
    // Cleared before the call so that the flag is already false while TryWeapon runs.
    MainModel::tryWeaponFromBag = false;
    MainController::TryWeapon(m_weapon);
    KVGameController::UpdateMaxHp();
    Object().Destroy();
}

void ObjectAdsComboKivra::Describe(Schema<ObjectAdsComboKivra>& schema)
{
    schema.Base<ArmedTryFigure>();
    FIELD(m_skinID);
    FIELD(m_canKeepSkin);
}

// Sets skin and weapon before OnStart dresses the figure, overriding what the level supplied. Gate
// leaves an object without a kind as it is, so that case has to be hidden separately.
void ObjectAdsComboKivra::OnCreate()
{
    m_skinID = 1;
    m_weapon = WeaponName::Sword;
    if (Get<ObjectRewardAdType>())
        ObjectRewardAdType::Gate(Object());
    else
        Object().SetActive(false);
}

void ObjectAdsComboKivra::OnStart()
{
    ArmedTryFigure::OnStart();
    Run(IShowcase());
}

void ObjectAdsComboKivra::UpdateSkin()
{
    GameExtension::SetMixSkin(*m_skeleton, std::to_string(m_skinID), Look().weaponSkin);
}

// Plays the weapon's animation once every three seconds, at 3, 6, 9 and so on, with idle in
// between. The pause counts from the start of the animation, not its end. A look without an
// animation ends the routine and leaves the idle loop running.
Routine ObjectAdsComboKivra::IShowcase()
{
    constexpr float kInterval = 3;
    m_skeleton->Loop("idle");
    while (!Look().animation.empty()) {
        co_await Seconds(kInterval);
        m_skeleton->Play(Look().animation).ThenLoop("idle");
    }
}

void ObjectAdsComboKivra::OnWatched()
{
    GameController::ResumePlayer();
    TrackingManager::TryComboAdsInGame(std::to_string(m_skinID), EnumName(m_weapon));
}

void ObjectAdsComboKivra::TryCombo()
{
    const std::string skin = std::to_string(m_skinID);
    MainController::TrySkin(skin);
    MainController::TryWeapon(m_weapon);
    // The current skin and weapon are read after both Try calls, so the effect gets the state
    // those calls leave behind.
    GameController::ShowCollectWeaponEffect(MainModel::CurrentSkin(), MainModel::CurrentWeapon());
    if (m_canKeepSkin) {
        GameController::KeepSkin(skin);
        // Takes the skin name from the weapon's config entry, not the enum name, so the weapon
        // needs an entry there.
        GameController::KeepWeapon(ConfigLoader::config->GetWeapon(m_weapon)->weaponSkinName);
        MainModel::ResetAdsWatchedToCollectCombo();
    }
    Object().Destroy();
}

} // namespace kivra
