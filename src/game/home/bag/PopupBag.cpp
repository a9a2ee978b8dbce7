/*
 * Shows the hero in the gear picked in the bag, offers a trial of it for a video, and slides the
 * bag in and out. The preview lives in currentSkin and currentWeapon, apart from the equipped
 * values in MainModel, and follows the change events that the frames send. Each change redraws the
 * hero and decides anew which try button shows. A trial goes through MainController and then
 * reports the stat difference.
 */
#include "game/home/bag/PopupBag.h"

#include "engine/animation/Skeleton.h"
#include "engine/window/Input.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/Notices.h"
#include "game/home/bag/BagSlide.h"
#include "game/home/bag/Gear.h"
#include "game/home/bag/StatBars.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(PopupBag);

namespace {

// There is nothing to try in gear that is unknown, owned already or the one on trial now.
bool CanTry(const Gear& gear, const std::string& triedId)
{
    return !gear.id.empty() && !gear.owned && gear.id != triedId;
}

} // namespace

void PopupBag::Describe(Schema<PopupBag>& schema)
{
    REQUIRED(m_preview);
    REQUIRED(m_notiText);
    REQUIRED(panelTranform);
    REQUIRED(buttonTrySkin);
    REQUIRED(buttonTryWeapon);
    REQUIRED(skinAndWeaponUI);
    REQUIRED(userItemUI);
    REQUIRED(atkBarUI);
    REQUIRED(hpBarUI);
    REQUIRED(backBtn);
    MESSAGE(BackOnClick);
    MESSAGE(TrySkinOnClick);
    MESSAGE(TryWeaponOnClick);
}

void PopupBag::OnCreate()
{
    // Filled before the listeners and the first preview, both of which rely on a complete outfit.
    currentSkin = MainModel::CurrentSkin();
    currentWeapon = MainModel::CurrentWeapon();
    Listen(GameController::displayNotiTextInBagEvent, &PopupBag::OnDisplayNoti);
    Listen(GameController::changeSkinInBagEvent, &PopupBag::OnChangeSkin);
    Listen(GameController::changeWeaponInBagEvent, &PopupBag::OnChangeWeapon);
}

void PopupBag::OnStart()
{
    ShowPreview();
    BagSlide::In(backBtn, {BagSlide::kNear, 0});
}

void PopupBag::OnFrame()
{
    if (const std::optional<Key> key = Input::KeyNamed("1"); key && Input::WasPressed(*key))
        MainModel::BuyWeapon("wp1");
}

// Hands back the equipped gear, not the previewed one, so a look at other gear does not outlast
// the bag.
void PopupBag::OnDestroy()
{
    GameController::ResetSkin(MainModel::currentSkin);
    GameController::ResetWeapon(MainModel::currentWeapon);
}

void PopupBag::ShowPreview()
{
    Gear::Dress(*m_preview, currentSkin, currentWeapon);
}

void PopupBag::OnChangeSkin(const std::string& skinName)
{
    currentSkin = skinName;
    ShowPreview();
    DisplayTrySkinButton();
}

void PopupBag::OnChangeWeapon(const std::string& weaponName)
{
    currentWeapon = weaponName;
    ShowPreview();
    DisplayTryWeaponButton();
}

// Hides the weapon button whatever its state, so at most one of the two shows after the call.
void PopupBag::DisplayTrySkinButton()
{
    buttonTrySkin->SetActive(CanTry(Gear::OfSkin(currentSkin), MainModel::trySkin));
    buttonTryWeapon->SetActive(false);
}

void PopupBag::DisplayTryWeaponButton()
{
    buttonTryWeapon->SetActive(CanTry(Gear::OfWeapon(currentWeapon), MainModel::tryWeapon));
    buttonTrySkin->SetActive(false);
}

void PopupBag::TrySkinOnClick()
{
    // Set before the video is requested, so the flag is already in place when the reward callback
    // runs.
    MainModel::trySkinFromBag = true;
    GameController::ShowVideoReward(AdsRewardPlacement::TRY_SKIN, Guard(&PopupBag::TrySkinAction));
}

void PopupBag::TryWeaponOnClick()
{
    MainModel::tryWeaponFromBag = true;
    GameController::ShowVideoReward(AdsRewardPlacement::TRY_WEAPON, Guard(&PopupBag::TryWeaponAction));
}

void PopupBag::TrySkinAction()
{
    // Must be read before TrySkin, which may change what CurrentSkin returns; afterwards the
    // difference would be lost.
    const Gear old = Gear::OfSkin(MainModel::CurrentSkin());
    MainController::TrySkin(currentSkin);
    buttonTrySkin->SetActive(false);
    Gear::OfSkin(currentSkin).AnnounceChangeFrom(old);
    TrackingManager::WatchAdsTrySkin();
}

void PopupBag::TryWeaponAction()
{
    const Gear old = Gear::OfWeapon(MainModel::CurrentWeapon());
    // The trial takes the enum while the preview holds a skin name, hence the lookup. The result
    // is used unchecked, so currentWeapon must be in the configuration.
    MainController::TryWeapon(ConfigLoader::config->GetWeaponBySkinName(currentWeapon)->weaponName);
    buttonTryWeapon->SetActive(false);
    Gear::OfWeapon(currentWeapon).AnnounceChangeFrom(old);
    TrackingManager::WatchAdsTryWeapon();
}

// Answers only id 0, which GearFrame::OnClick sends when the shards fall short.
void PopupBag::OnDisplayNoti(int id)
{
    if (id != 0)
        return;
    const Ref<NotiText> notice = Instantiate(m_notiText, panelTranform);
    notice->ChangeText("You don't have enough shards to unlock");
    notice->Object().SetActive(true);
}

Routine PopupBag::BackOnClick()
{
    // The exchange sets the flag and returns its old value, so a second tap during the slide ends
    // here. The flag is not reset, as the popup goes away afterwards.
    if (std::exchange(m_closing, true))
        co_return;
    SoundManager::PlaySound("click");
    closePopupBag.Raise();
    BagSlide::Out(skinAndWeaponUI, {-BagSlide::kFar, 0});
    BagSlide::Out(userItemUI, {BagSlide::kFar, 0});
    atkBarUI->AnimateClosePanel(BagSlide::kFar);
    hpBarUI->AnimateClosePanel(BagSlide::kFar);
    BagSlide::Out(backBtn, {BagSlide::kFar, 0});
    // Waits as long as the slides last, half a second, so that the pieces are out before the menu
    // is told and the popup closes.
    co_await Seconds(BagSlide::kTime);
    openMainMenuEvent.Raise();
    MainController::ClosePopup(PopupType::Bag);
}

} // namespace kivra
