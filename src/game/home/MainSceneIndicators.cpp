/*
 * Keeps the home screen's hints and looks in step with the game. ListenForIndicators ties the
 * handlers to events of the two controllers; they switch badges, move the tutorial hands, dress
 * the hero and pick the background. The combo offer is a chain of its own:
 * IntroduceButtonKeepCombo checks it, one routine brings the button in, and another counts the
 * offer down and withdraws it. The hero's look rests on currentSkin and currentWeapon, which the
 * outfit handlers update before they redraw.
 */
#include "game/home/MainScene.h"

#include "engine/saves/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/home/evolve/EvolveRules.h"
#include "game/home/offers/KeepComboCountdown.h"
#include "game/home/rewards/PopupDailyReward.h"
#include "game/home/widgets/IconFlight.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

// The test against it is strict, so the boss badge is first updated at total level 10.
constexpr int kLastLevelWithoutBossBadge = 9;
/// On this map level the evolve hand comes only at the second request.
constexpr int kQuietMapLevel = 6;
constexpr Vec2 kHandOnPlayButton{80, -100};
constexpr Vec3 kHandScale{80, 80, 1};
constexpr float kHandTurn = 45;
constexpr float kComboButtonDelay = 0.5f;
constexpr float kComboIconFlightTime = 1;

/// By weapon, the blow with which the hero shows a new outfit.
const std::map<std::string, std::string> kFlourishes{
    {"wp0", "attack_1"}, {"wp1", "attack_weapon1_2"}, {"wp2", "attack_weapon2_2"}, {"wp3", "attack_weapon3_2"}};

} // namespace

void MainScene::DescribeIndicators(Schema<MainScene>& schema)
{
    REQUIRED(m_buttonEvolve);
    REQUIRED(m_buttonModeSelection);
    FIELD(m_playButtons);
    REQUIRED(m_hand);
    REQUIRED(hand);
    REQUIRED(m_evolveHand);
    REQUIRED(evolve_mask);
    REQUIRED(m_textKeepComboCountdown);
}

void MainScene::ListenForIndicators()
{
    Listen(MainController::notifyRewardsEvent, &MainScene::OnUpdateNotiReward);
    Listen(MainController::updateNotiEvolveEvent, &MainScene::OnUpdateNotiEvolve);
    Listen(MainController::noNodeCanUnlockEvent, &MainScene::OnNoNodeCanUnlock);
    Listen(MainController::displayEvolveTurorialHandEvent, &MainScene::OnDisplayEvolveHandTurorial);
    Listen(GameController::clickTutorialOfEvolveInHomeSceneEvent, &MainScene::OnHideHandTutorial);
    Listen(MainController::activeHandOnButtonEvent, &MainScene::OnHandActivate);
    Listen(MainController::worldChangeEvent, &MainScene::OnWorldChange);
    Listen(GameController::changeSkinInBagEvent, &MainScene::OnChangeSkin);
    Listen(GameController::changeWeaponInBagEvent, &MainScene::OnChangeWeapon);
    Listen(GameController::OnResetSkin, &MainScene::OnResetSkin);
    Listen(GameController::OnResetWeapon, &MainScene::OnResetWeapon);
}

void MainScene::OnUpdateNotiReward()
{
    Object().Find("main-panel/button-daily-reward/noti")->SetActive(PopupDailyReward::hasDailyReward());
    // Up to total level 9 the badge is not touched and keeps the state it had.
    if (ConfigLoader::GetCurrentTotalLevel() > kLastLevelWithoutBossBadge)
        m_buttonModeSelection->Find("noti")->SetActive(!MainModel::newBossUnlock.empty());
}

// Past the last row of the tree the open rows no longer grow with the level.
void MainScene::OnUpdateNotiEvolve()
{
    m_buttonEvolve->Find("noti-evolve")->SetActive(EvolveRules::HasNodeCanUnlock());
}

void MainScene::OnNoNodeCanUnlock()
{
    m_buttonEvolve->Find("noti-evolve")->SetActive(false);
}

// Below the evolve level this just shows the lock. From that level on, the hand and its mask
// appear unless click_1st_evolve has been stored as something other than zero.
void MainScene::OnDisplayEvolveHandTurorial()
{
    if (ConfigLoader::GetCurrentTotalLevel() < RemoteConfig::levelShowEvolve)
        return m_buttonEvolve->Find("lockIcon")->SetActive(true);
    if (Preferences::GetInt("click_1st_evolve") != 0)
        return;
    // isFirstTime turns true once a request has been held back. On map level 6 the first request
    // finds it false, shows nothing and sets it, and the next one shows the hand; on other map
    // levels the first request already does.
    const bool shown = isFirstTime || ConfigLoader::mapLevel() != kQuietMapLevel;
    m_evolveHand->SetActive(shown);
    if (shown) {
        hand->Loop("click1");
        evolve_mask->SetActive(true);
    } else {
        isFirstTime = true;
    }
}

// The evolve hand and its mask go together, and the play hand takes over as the pointer.
void MainScene::OnHideHandTutorial()
{
    m_evolveHand->SetActive(false);
    evolve_mask->SetActive(false);
    m_playHand->SetActive(true);
}

void MainScene::OnHandActivate(PopupType type, bool toActive)
{
    // A request for another popup type hides the hand, just as toActive being false does.
    const bool shown = toActive && (type == PopupType::ModeSelection || type == PopupType::Treasure);
    m_hand->Object().SetActive(shown);
    if (!shown)
        return;
    m_hand->Loop("click1");
    if (type == PopupType::ModeSelection)
        return PointHandAt(m_buttonModeSelection,
                           m_buttonModeSelection->Find("spine")->Get<UiRect>()->AnchoredPosition());
    // Only Treasure gets this far. The hand goes to the first active play button in list order;
    // with none active it keeps its former parent and place.
    const auto button = std::ranges::find_if(m_playButtons, [](const auto& object) { return object->ActiveSelf(); });
    if (button != m_playButtons.end())
        PointHandAt(*button, kHandOnPlayButton);
}

void MainScene::PointHandAt(const Ref<SceneObject>& button, Vec2 position)
{
    SceneObject& pointer = m_hand->Object();
    // The parent comes first, because the position, scale and turn set below are meant relative to
    // the new button.
    pointer.SetParent(button);
    pointer.Get<UiRect>()->SetAnchoredPosition(position);
    pointer.SetLocalScale(kHandScale);
    pointer.SetLocalRotation(kHandTurn);
}

bool MainScene::HasComboOffer()
{
    return !MainModel::availableSkinToUnlock.empty() && !MainModel::availableWeaponToUnlock.empty();
}

// Starts the offer only if the button has not been introduced, a combo has just been shown, and
// both a skin and a weapon are available. The marks are updated before the routine starts, so its
// half-second delay leaves no gap for a second introduction.
void MainScene::IntroduceButtonKeepCombo()
{
    if (MainModel::buttonKeepSkinIntroduced || !MainModel::skinComboJustShowed || !HasComboOffer())
        return;
    MainModel::skinComboJustShowed = false;
    MainModel::IntroduceButtonKeepSkin();
    Run(ScheduleShowButtonKeepCombo());
}

Routine MainScene::ScheduleShowButtonKeepCombo()
{
    co_await Seconds(kComboButtonDelay);
    m_buttonKeepCombo->SetActive(true);
    const Ref<SceneObject> icon = m_buttonKeepCombo->Find("spine");
    // The real icon is made transparent rather than inactive; it holds its place as the goal of
    // the flight and reappears once the copy has arrived.
    icon->Get<Image>()->color.a = 0;
    const Ref<SceneObject> copy = IconFlight::Copy(icon, Object(), m_background->Position());
    co_await Tween::Move(copy, icon->Position(), kComboIconFlightTime).Finished();
    icon->Get<Image>()->color = kWhite;
    // Started without waiting, so the countdown already runs while the copy plays its closing
    // effect.
    Run(ICountdownKeepCombo());
    co_await IconFlight::ScaleAndFade(*copy, 1.5f);
    copy->Destroy();
}

Routine MainScene::ICountdownKeepCombo()
{
    // The remaining time is read once and then lowered by one per wait. From 2.5 the label shows
    // 2.5, 1.5 and 0.5, and the offer ends after the third wait. At zero or less the loop is
    // skipped and the offer is withdrawn at once.
    for (double remaining = KeepComboCountdown::Remaining(); remaining > 0; --remaining) {
        m_textKeepComboCountdown->SetText(KeepComboCountdown::Format(remaining));
        co_await Seconds(1);
    }
    MainModel::SetAvailableSkinToCollect("");
    MainModel::SetAvailableWeaponToCollect("");
    m_buttonKeepCombo->SetActive(false);
}

// A change in the bag is a reset plus the flourish; the reset events alone redraw the hero without
// it.
void MainScene::OnChangeSkin(const std::string& skinName)
{
    OnResetSkin(skinName);
    ShowOff();
}

void MainScene::OnChangeWeapon(const std::string& weaponName)
{
    OnResetWeapon(weaponName);
    ShowOff();
}

void MainScene::OnResetSkin(const std::string& skinName)
{
    currentSkin = skinName;
    ShowOutfit(currentSkin, currentWeapon);
}

void MainScene::OnResetWeapon(const std::string& weaponName)
{
    currentWeapon = weaponName;
    ShowOutfit(currentSkin, currentWeapon);
}

// The blow depends on the weapon even when the skin has changed. A weapon missing from kFlourishes
// leaves the current animation running.
void MainScene::ShowOff()
{
    if (const auto flourish = kFlourishes.find(currentWeapon); flourish != kFlourishes.end())
        m_characterSpine->Play(flourish->second);
}

// All names in kFlourishes begin with "attack", which is what brings the hero back to idle after a
// blow. A flourish with another prefix would not return here.
void MainScene::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Name().starts_with("attack"))
        m_characterSpine->Loop("idle");
}

void MainScene::OnWorldChange(bool init)
{
    if (!init)
        return;
    // The level wraps around the list, which must not be empty since its size is the divisor. With
    // 5 worlds, level 7 gives index 2, and a worldLoopBegin of 2 then turns it into 0. A
    // worldLoopBegin below 1 skips the second step, which also avoids dividing by zero.
    int index = ConfigLoader::worldLevel() % static_cast<int>(ConfigLoader::worlds().size());
    if (RemoteConfig::worldLoopBegin >= 1)
        index %= RemoteConfig::worldLoopBegin;
    m_background->picture = ConfigLoader::worlds()[index].background;
}

} // namespace kivra
