/*
 * Runs the offer popup from its entrance to its close. OnStart() copies the skin and weapon, picks
 * how they look, and starts the title stamps and IAppear(), which brings in the hero, then the buy
 * buttons, then the countdown. Both ways of paying end in GetCombo(), which sets m_claimed; from
 * then on OnOffer() is false and further presses on the buy buttons do nothing. The popup closes
 * after a claim, on refusal, or when the countdown runs out.
 */
#include "game/home/offers/PopupUnlockSkin.h"

#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/PlayerPrefController.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/offers/KeepComboCountdown.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(PopupUnlockSkin);

namespace {

// Counted from OnStart(), so the refusal button follows the buy buttons, which appear after
// kStageTime + kFireTime, about 3 seconds.
constexpr float kNoThanksDelay = 4;
constexpr float kStampScale = 3;
constexpr float kStampTime = 0.5f;
constexpr float kBurstScale = 1.3f;
constexpr float kBurstTime = 1;
constexpr float kBackdropScale = 1.2f;
constexpr float kStageTime = 2;
constexpr float kFireStart = -800;
constexpr float kFireEnd = 280;
constexpr float kFireTime = 1;
constexpr float kHeroFadeTime = 0.3f;
constexpr float kShakeTime = 0.2f;
constexpr Vec2 kShake{0, -50};
constexpr float kShowOffInterval = 3;
constexpr float kProgressTime = 0.5f;
constexpr float kButtonsLinger = 0.5f;
constexpr float kCloseDelay = 2;

// A free function without captures, so GetCombo() can hand it to After() directly.
void Close()
{
    MainController::ClosePopup(PopupType::UnlockSkin);
}

// Sets the state that Stamp() starts from: transparent and three times the final size. Without it
// the stamp would have nothing to fade or shrink.
void Raise(Graphic& graphic)
{
    graphic.color.a = 0;
    graphic.Object().SetLocalScale(kStampScale);
    graphic.Object().SetActive(true);
}

// Fade and scale run side by side for the same time, so completion of the returned scale tween
// also marks the end of the fade.
Tween Stamp(Ref<Graphic> graphic)
{
    Tween::Fade(graphic, 1, kStampTime).Ease(Ease::InQuint);
    return Tween::Scale(graphic->Object(), 1, kStampTime).Ease(Ease::InQuint);
}

// Animates a copy laid over the graphic, so the original stays in place at full opacity while the
// copy grows and fades. The copy is destroyed after the same time as its tweens.
void Burst(Ref<Graphic> graphic, const Sound& clip)
{
    SoundManager::PlaySound(clip);
    const Ref<Graphic> copy = Instantiate(graphic, graphic->Parent());
    copy->Object().SetPosition(graphic->Position());
    Tween::Fade(copy, 0, kBurstTime);
    Tween::Scale(copy->Object(), kBurstScale, kBurstTime);
    copy->Object().Destroy(kBurstTime);
}

} // namespace

void PopupUnlockSkin::WeaponAndAnim::Describe(Schema<WeaponAndAnim>& schema)
{
    FIELD(weapon);
    REQUIRED(weaponSkin);
    REQUIRED(animation);
    FIELD(heroName);
}

void PopupUnlockSkin::Describe(Schema<PopupUnlockSkin>& schema)
{
    REQUIRED(m_character);
    FIELD(m_weaponAndAnims);
    REQUIRED(m_heroNameText);
    REQUIRED(m_timerText);
    REQUIRED(m_adsProcessText);
    REQUIRED(m_iconS);
    REQUIRED(m_adsProcess);
    REQUIRED(m_bg);
    REQUIRED(m_fire);
    REQUIRED(m_platform);
    REQUIRED(m_effectClaim);
    REQUIRED(m_countdownObj);
    REQUIRED(m_buttonNoThanks);
    REQUIRED(m_buttonBuyWithAds);
    REQUIRED(m_buttonBuyWithCoin);
    FIELD(m_audioProcess);
    FIELD(m_audioClaim);
    FIELD(m_audioHeroName);
    FIELD(m_audioTier);
    FIELD(m_audioHeroJump);
    FIELD(m_audioFireVFX);
    FIELD(m_cost);
    MESSAGE(BuyWithCoin);
    MESSAGE(BuyWithAds);
    MESSAGE(NothankOnclick);
}

// The offer is checked before anything is shown, and m_heroName has to be chosen before the saved
// video count is read, because that count is stored under it.
void PopupUnlockSkin::OnStart()
{
    m_skin = MainModel::availableSkinToUnlock;
    m_weapon = MainModel::availableWeaponToUnlock;
    m_character->color.a = 0;
    if (!OnOffer()) {
        Close();
        return;
    }
    ChooseCombo();
    m_adsCondition = RemoteConfig::skinComboAdsCondition;
    m_adsCounter = PlayerPrefController::GetAdsWatchedKeepCombo(m_heroName);
    m_adsProcess->fillAmount = ShowAdsCount();
    MainModel::skinComboJustShowed = true;
    StampTitles();
    Run(IAppear());
    // The buy buttons are already usable by now, so a claim may have come first; m_claimed then
    // keeps this button hidden.
    After(kNoThanksDelay, [this] { m_buttonNoThanks->Object().SetActive(!m_claimed); });
}

void PopupUnlockSkin::ChooseCombo()
{
    // Starting look for a weapon that has no entry of its own: the first entry if there is one,
    // else the weapon's own skin with "idle".
    WeaponAndAnim look = m_weaponAndAnims.empty() ? WeaponAndAnim{.weaponSkin = m_weapon, .animation = "idle"}
                                                  : m_weaponAndAnims.front();
    // The search doesn't stop at a match, so with duplicate entries the last one wins.
    for (const WeaponAndAnim& entry : m_weaponAndAnims) {
        if (entry.weaponSkin == m_weapon) {
            look = entry;
            m_heroName = entry.heroName;
        }
    }
    m_animation = look.animation;
    m_heroNameText->SetText(m_heroName);
    GameExtension::SetMixSkin(*m_character, m_skin, look.weaponSkin);
}

float PopupUnlockSkin::ShowAdsCount()
{
    m_adsProcessText->SetText(fmt::format("{}/{}", m_adsCounter, m_adsCondition));
    // With 1 video of 4 the share is 0.25. A condition of 0 or less counts as full, which also
    // avoids dividing by zero, and extra videos are capped at 1.
    return m_adsCondition > 0 ? std::min(static_cast<float>(m_adsCounter) / m_adsCondition, 1.0f) : 1;
}

void PopupUnlockSkin::StampTitles()
{
    Raise(*m_heroNameText);
    Raise(*m_iconS);
    // The stamps are chained: the icon starts only when the name has landed, and each one bursts
    // on landing.
    Stamp(m_heroNameText).OnComplete([this] {
        Burst(m_heroNameText, m_audioHeroName);
        Stamp(m_iconS).OnComplete([this] { Burst(m_iconS, m_audioTier); });
    });
}

Routine PopupUnlockSkin::IAppear()
{
    Tween::Scale(m_bg, kBackdropScale, kStageTime);
    Tween::Scale(m_platform, 1, kStageTime);
    // The fire is put at its start height before the wait, ready for the move that begins two
    // seconds later.
    m_fire->SetLocalPosition(Vec2(0, kFireStart));
    co_await Seconds(kStageTime);
    Run(ICharacter());
    SoundManager::PlaySound(m_audioFireVFX);
    Tween::LocalMoveY(m_fire, kFireEnd, kFireTime).Ease(Ease::InQuint);
    co_await Seconds(kFireTime);
    m_buttonBuyWithAds->Object().SetActive(true);
    m_buttonBuyWithCoin->Object().SetActive(true);
    Run(ICountdown());
}

Routine PopupUnlockSkin::ICharacter()
{
    SoundManager::PlaySound(m_audioHeroJump);
    Tween::Fade(m_character, 1, kHeroFadeTime);
    // The wait is cut short by kShakeTime, so the platform shakes during the last 0.2 seconds of
    // it and not after.
    co_await Seconds(m_character->Play("xuat_hien").ThenLoop("idle").Length() - kShakeTime);
    Tween::ShakePosition(m_platform, kShakeTime, kShake);
    // Has no exit of its own: the show-off animation is repeated every 3 seconds for as long as
    // the routine runs.
    while (true) {
        co_await Seconds(kShowOffInterval);
        m_character->Play(m_animation).ThenLoop("idle");
    }
}

Routine PopupUnlockSkin::ICountdown()
{
    m_countdownObj->SetActive(true);
    // The saved time is read once and then counted down locally. From 2.5 the label shows 2, 1 and
    // 0 seconds, since Format() drops the fraction, and the loop ends at -0.5.
    for (double remaining = KeepComboCountdown::Remaining(); remaining > 0; --remaining) {
        m_timerText->SetText("End in: " + KeepComboCountdown::Format(remaining));
        co_await Seconds(1);
    }
    KeepComboCountdown::Expire();
    m_countdownObj->SetActive(false);
    Close();
}

void PopupUnlockSkin::BuyWithCoin()
{
    SoundManager::PlaySound("click");
    if (!OnOffer())
        return;
    // Too few coins leaves this offer open and unclaimed, so the player can earn some and press
    // again. Having exactly m_cost is enough.
    if (MainModel::totalCoin < m_cost) {
        MainController::OpenPopup(PopupType::WatchAds, true);
        return;
    }
    MainController::UpdateCoin(-m_cost);
    GetCombo();
    TrackingManager::BuyCombo(m_skin, TrackedWeaponName());
}

void PopupUnlockSkin::BuyWithAds()
{
    SoundManager::PlaySound("click");
    if (OnOffer())
        GameController::ShowVideoReward(AdsRewardPlacement::KEEP_COMBO, Guard(&PopupUnlockSkin::OnVideoWatched));
}

void PopupUnlockSkin::OnVideoWatched()
{
    // The count is raised and saved before anything is granted, so videos watched so far are there
    // when the popup is opened again.
    PlayerPrefController::SetAdsWatchedKeepCombo(m_heroName, ++m_adsCounter);
    // An earlier fill may still be running after a quick second video; stopping it keeps two
    // tweens from driving the same bar.
    m_doProcessTweener.Kill();
    m_doProcessTweener = Tween::Fill(m_adsProcess, ShowAdsCount(), kProgressTime);
    SoundManager::PlaySound(m_audioProcess);
    if (m_adsCounter >= m_adsCondition)
        GetCombo();
    TrackingManager::WatchAdsKeepCombo(m_skin, TrackedWeaponName());
}

void PopupUnlockSkin::GetCombo()
{
    // Set first, so that OnOffer() refuses another purchase during the two seconds the popup stays
    // open.
    m_claimed = true;
    MainController::BuySkinWithCoin(m_skin);
    MainController::SelectSkin(m_skin);
    MainController::BuyWeaponWithCoin(m_weapon);
    MainController::SelectWeapon(m_weapon);
    MainModel::IntroduceButtonKeepSkin();
    MainModel::SetAvailableSkinToCollect("");
    MainModel::SetAvailableWeaponToCollect("");
    m_effectClaim->SetActive(true);
    SoundManager::PlaySound(m_audioClaim);
    for (const Ref<Button>& button : {m_buttonBuyWithAds, m_buttonBuyWithCoin, m_buttonNoThanks}) {
        button->interactable = false;
        // The button is captured by value because the list being looped over is gone when the
        // delayed call runs.
        After(kButtonsLinger, [button] { button->Object().SetActive(false); });
    }
    After(kCloseDelay, Close);
}

void PopupUnlockSkin::NothankOnclick()
{
    SoundManager::PlaySound("click");
    Close();
}

std::string PopupUnlockSkin::TrackedWeaponName() const
{
    return EnumName(ConfigLoader::config->GetWeaponBySkinName(m_weapon)->weaponName);
}

} // namespace kivra
