/*
 * Sells hearts in a store popup, for coins or for watched videos, and plays the effects of a sale.
 * On start the popup deletes the saved sold-out entry and resets the video counts, then sets up
 * each slot by its position in m_items; that index is also the key for the slot's saved progress.
 * A click leads to a coin charge or to a rewarded video, and a slot that has met its condition
 * reports back through UpdateSoldOut. Where a sale ends with a fill animation, the hearts are
 * credited before it starts.
 */
#include "game/home/stores/HeartStore.h"

#include "device/NativeAdHolder.h"
#include "engine/saves/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/PlayerPrefController.h"
#include "game/home/widgets/IconFlight.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(HeartItemUI);
REGISTER_COMPONENT(PopupShopHeart);

namespace {

constexpr int kScatter = 200;
constexpr float kHomingTime = 1;
constexpr float kFillTime = 1;
constexpr float kBesideAd = 200;
/// What the dashboards call the three offers.
constexpr std::array kBoosterNames{"GOLD_POTION_1", "GOLD_POTION_2", "MAGNET"};

} // namespace

void StoreOffer::Describe(Schema<StoreOffer>& schema)
{
    REQUIRED(m_mask);
    FIELD(m_audioProcess);
    FIELD(m_audioClaim);
}

bool StoreOffer::Charge(int price)
{
    // A balance equal to the price is enough. Below it no coins are taken and the WatchAds popup
    // opens instead, so on false the caller has only to stop.
    const bool affordable = MainModel::totalCoin >= price;
    if (affordable)
        MainController::UpdateCoin(-price);
    else
        MainController::OpenPopup(PopupType::WatchAds, true);
    return affordable;
}

void StoreOffer::UpdateMaskColor(float transparent, float fadeTime)
{
    if (fadeTime > 0)
        Tween::Fade(m_mask, transparent, fadeTime);
    else
        m_mask->color = kBlack.WithAlpha(transparent);
}

void StoreOffer::CreateCloneIcons(const Image& icon, int count, Vec3 (PopupShopHeart::*destination)() const)
{
    // The destination is passed as a member function, not as a point, so IFly can ask the store
    // for it when the scatter is over. A count of 0 or less makes no icon.
    for (int made = 0; made < count; ++made)
        Run(IFly(IconFlight::Copy(icon.Object(), Object(), Position()), destination));
}

Routine StoreOffer::IFly(Ref<SceneObject> icon, Vec3 (PopupShopHeart::*destination)() const)
{
    // Each icon drifts to its own random spot, up to 200 units away on either axis, so the burst
    // spreads out before the icons gather at the destination.
    const auto offset = [] { return static_cast<float>(Random::Range(-kScatter, kScatter)); };
    const Vec2 scattered{offset(), offset()};
    icon->SetLocalScale(1);
    co_await Tween::AnchoredMove(icon->Get<UiRect>(), scattered, Random::Range(0.5f, 1.5f)).Finished();
    icon->SetParent(m_store->Object());
    co_await Tween::Move(icon, std::invoke(destination, *m_store), kHomingTime).Finished();
    co_await IconFlight::ScaleAndFade(*icon, 1.5f);
    icon->Destroy();
}

void HeartItemUI::Describe(Schema<HeartItemUI>& schema)
{
    schema.Base<StoreOffer>();
    FIELD(m_buyWithCoin);
    FIELD(m_condition);
    FIELD(m_value);
    REQUIRED(m_iconImage);
    REQUIRED(m_conditionText);
    REQUIRED(m_valueText);
    REQUIRED(m_soldOutText);
    REQUIRED(m_getButton);
    REQUIRED(m_getProcess);
    MESSAGE(GetOnClick);
    // WatchedShare divides by m_condition, and at 0 GetOnClick would take an untouched slot for a
    // finished one.
    schema.Check([](HeartItemUI& offer) { return offer.m_condition > 0 ? "" : "m_condition must be at least 1"; });
}

void HeartItemUI::Init(bool soldOut, int index)
{
    m_soldOut = soldOut;
    m_index = index;
    // The slot has to sit below a PopupShopHeart in the scene, because SellOut and the icon flight
    // go through m_store.
    m_store = Object().GetInParents<PopupShopHeart>();
    m_valueText->SetText(fmt::format("x{}", m_value));
    m_adsCounter = PlayerPrefController::GetAdsWatchedHeartItem(index);
    m_getProcess->fillAmount = WatchedShare();
    UpdateInfor();
    UpdateMaskColor(soldOut ? kSoldOutShade : 0, 0);
    m_getButton->Object().SetActive(!soldOut);
    m_soldOutText->Object().SetActive(soldOut);
}

void HeartItemUI::UpdateInfor()
{
    m_conditionText->SetText(m_buyWithCoin && m_condition > 1 ? std::to_string(m_condition) : "");
}

void HeartItemUI::GetOnClick()
{
    if (m_soldOut || m_adsCounter >= m_condition)
        return;
    if (m_buyWithCoin)
        return BuyWithCoin();
    // The callback runs after the video, when the slot may have been sold in the meantime, so it
    // tests m_soldOut again before it counts the video.
    GameController::ShowVideoReward(AdsRewardPlacement::BUY_BOOSTER, Guard([this] {
                                        if (m_soldOut)
                                            return;
                                        WatchAdsComplete();
                                        Tracking();
                                    }));
}

void HeartItemUI::BuyWithCoin()
{
    if (!Charge(m_condition))
        return;
    // The sale is recorded and the hearts are added before the fill starts. IFill then finds
    // m_soldOut set and calls Claim(false), which adds none.
    SellOut();
    MainController::UpdateHeart(m_value);
    m_filling = Run(IFill(1));
}

void HeartItemUI::WatchAdsComplete()
{
    PlayerPrefController::SetAdsWatchedHeartItem(m_index, ++m_adsCounter);
    // An offer for a single video skips the fill, so Claim(true) adds the hearts itself. With
    // m_condition 3 the bar goes to 1/3, 2/3 and 1, and the third video pays.
    if (m_condition == 1) {
        Claim(true);
        return SellOut();
    }
    m_soundProcess = SoundManager::PlaySound(m_audioProcess);
    if (m_adsCounter == m_condition) {
        MainController::UpdateHeart(m_value);
        SellOut();
    }
    // An earlier fill may still be running when the last video ends. Left alone, it could find
    // m_soldOut set and claim too, with a second burst of icons.
    m_filling.Stop();
    m_filling = Run(IFill(WatchedShare()));
}

void HeartItemUI::SellOut()
{
    // The flag blocks further clicks and tells IFill to claim at its end, so it must be set before
    // the fill finishes.
    m_soldOut = true;
    m_store->UpdateSoldOut(m_index);
    Preferences::Flush();
}

Routine HeartItemUI::IFill(float target)
{
    Tween::KillAll(m_getProcess);
    co_await Tween::Fill(m_getProcess, target, kFillTime).Finished();
    if (m_soldOut)
        Claim(false);
}

void HeartItemUI::Claim(bool needToAddAmount)
{
    m_soundClaim = SoundManager::PlaySound(m_audioClaim);
    // With false the caller has already credited the hearts, and m_value here would pay them
    // twice.
    MainController::UpdateHeart(needToAddAmount ? m_value : 0);
    m_getButton->Object().SetActive(false);
    m_soldOutText->Object().SetActive(true);
    UpdateMaskColor(kSoldOutShade, kMaskFadeTime);
    CreateCloneIcons(*m_iconImage, m_value, &PopupShopHeart::GetEffDestination);
}

void HeartItemUI::Tracking() const
{
    // The names cover indexes 0 to 2; a slot beyond them is not reported.
    if (m_index < std::ssize(kBoosterNames))
        TrackingManager::WatchAdsBuyBooster(kBoosterNames[m_index]);
}

void PopupShopHeart::Describe(Schema<PopupShopHeart>& schema)
{
    REQUIRED(m_items);
    REQUIRED(m_liveObj);
    REQUIRED(m_heartText);
    REQUIRED(m_destination);
    REQUIRED(m_avatar);
    REQUIRED(m_bagObj);
    REQUIRED(m_bagDestination);
    REQUIRED(m_itemAd);
    REQUIRED(m_content);
    REQUIRED(m_nativeAdHolder);
    MESSAGE(BackOnClick);
}

void PopupShopHeart::hasToRenew(bool renew)
{
    // OnStart calls this before it reads the sold-out list and before Init reads the video counts,
    // or the slots would start from the old values.
    if (!renew)
        return;
    Preferences::DeleteKey("sold-out-heart");
    for (int index = 0; index < std::ssize(kBoosterNames); ++index)
        PlayerPrefController::SetAdsWatchedHeartItem(index, 0);
    Preferences::Flush();
}

void PopupShopHeart::OnStart()
{
    hasToRenew(true);
    m_soldOut = PlayerPrefController::GetSoldOutHeartList();
    for (int index = 0; index < std::ssize(m_items); ++index)
        m_items[index]->Init(std::ranges::count(m_soldOut, index) > 0, index);

    m_liveObj->SetActive(false);
    m_bagObj->SetActive(false);
    OnUpdateHeart(MainModel::totalHeart);
    m_avatar->picture = ConfigLoader::config->GetPlayerAvatar(MainModel::currentSkin);
    m_avatar->SetNativeSize();
    FetchRemoteConfig();
    Listen(MainController::updateHeartEvent, &PopupShopHeart::OnUpdateHeart);
    Listen(m_nativeAdHolder->adClicked, [] { AdsManager::resumeFromNativeAds = true; });
}

void PopupShopHeart::FetchRemoteConfig()
{
    // With the flag off the layout stays as it is. With it on, the content moves to x = 200 and
    // keeps its y.
    if (!RemoteConfig::useAddPubscale)
        return;
    m_itemAd->SetActive(true);
    m_content->SetAnchoredPosition({kBesideAd, m_content->AnchoredPosition().y});
}

void PopupShopHeart::UpdateSoldOut(int claimedIndex)
{
    m_soldOut.push_back(claimedIndex);
    PlayerPrefController::SetSoldOutHeartList(m_soldOut);
    m_liveObj->SetActive(true);
}

void PopupShopHeart::BackOnClick()
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::HeartStore);
}

} // namespace kivra
