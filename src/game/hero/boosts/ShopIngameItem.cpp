/*
 * Sells a single offer, for coins in one go or for a number of videos, and shows the progress as a
 * filling bar. The state of a sale is m_adsCounter against m_condition: once they are equal the
 * offer is paid, and further clicks and videos are ignored. Grant hands over the goods as soon as
 * that happens, while Claim gives the sold look and follows the fill where there is one. Init has
 * to come first, as it sets the store, the picture and the counter.
 */
#include "game/hero/boosts/ShopIngameItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/PopupShopIngame.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

constexpr int kHealAmount = 100;
constexpr int kReportedSlots = 3;
constexpr int kBurstReach = 200;
constexpr float kFillTime = 1;
constexpr float kSpentShade = 0.5f;

} // namespace

REGISTER_COMPONENT(ShopIngameItem);

void WeaponAndIcon::Describe(Schema<WeaponAndIcon>& schema)
{
    FIELD(weaponSkinName);
    FIELD(icon);
}

void ShopIngameItem::Describe(Schema<ShopIngameItem>& schema)
{
    FIELD(m_boosterType);
    FIELD(m_buyWithCoin);
    FIELD(m_condition);
    FIELD(m_value);
    REQUIRED(m_iconImage);
    REQUIRED(m_conditionText);
    REQUIRED(m_valueText);
    REQUIRED(m_getButton);
    REQUIRED(m_getProcess);
    REQUIRED(m_mask);
    FIELD(m_iconSprites);
    FIELD(m_weaponAndIcons);
    FIELD(m_audioProcess);
    FIELD(m_audioClaim);
    MESSAGE(GetOnClick);
}

void ShopIngameItem::Init(int index, Ref<PopupShopIngame> shopIngame)
{
    m_store = shopIngame ? shopIngame : Object().GetInParents<PopupShopIngame>();
    // Checked once for the look of the offer; BuyWithCoins checks again, because coins may have
    // been spent elsewhere since.
    m_soldOut = m_buyWithCoin && MainModel::totalCoin < m_condition;
    InitComponent(index);
    UpdateInfor();
    UpdateMaskColor(m_soldOut ? kSpentShade : 0, 0);
    m_getButton->Object().SetActive(true);
    SetAvailable(!m_soldOut);
}

void ShopIngameItem::InitComponent(int index)
{
    m_index = index;
    // For a weapon m_value is its number and not an amount, so it is not shown; for the others a
    // value of 5 reads x5.
    m_valueText->SetText(m_boosterType == IngameShopItemType::Weapon ? "" : "x" + std::to_string(m_value));
    m_iconImage->picture = Icon();
    m_iconImage->SetNativeSize();
    m_adsCounter = 0;
    m_getProcess->fillAmount = 0;
}

PictureRef ShopIngameItem::Icon() const
{
    // The list needs a picture at 0 for Heal and at 1 for Heart, since at throws when the index is
    // out of range.
    if (m_boosterType != IngameShopItemType::Weapon)
        return m_iconSprites.at(static_cast<size_t>(m_boosterType));
    // A weapon without an entry gets no picture rather than an error.
    const auto found = std::ranges::find(m_weaponAndIcons, WeaponSkinName(), &WeaponAndIcon::weaponSkinName);
    return found == m_weaponAndIcons.end() ? nullptr : found->icon;
}

void ShopIngameItem::UpdateInfor()
{
    // A price of 1 and a number of videos are both left blank.
    m_conditionText->SetText(m_buyWithCoin && m_condition > 1 ? std::to_string(m_condition) : "");
}

void ShopIngameItem::SetAvailable(bool available)
{
    m_getButton->interactable = available;
    if (const Ref<Image> face = m_getButton->Get<Image>())
        face->grey = !available;
}

void ShopIngameItem::GetOnClick()
{
    // Also true for a condition of 0, so such an offer does nothing when clicked.
    if (m_adsCounter >= m_condition)
        return;
    if (m_buyWithCoin)
        BuyWithCoins();
    else
        GameController::ShowVideoReward(AdsRewardPlacement::SHOP_INGAME, Guard(&ShopIngameItem::CountVideo));
}

// What is paid for is granted at once, since the popup may close before the fill has run.
void ShopIngameItem::BuyWithCoins()
{
    if (MainModel::totalCoin < m_condition)
        return MainController::OpenPopup(PopupType::WatchAds, true);
    // Set in full before the coins go, so a second click during the fill is turned away above.
    m_adsCounter = m_condition;
    MainController::UpdateCoin(-m_condition);
    Grant();
    Tween::To(m_getProcess, &Image::fillAmount, 1, kFillTime).OnComplete(Guard(&ShopIngameItem::Claim));
}

void ShopIngameItem::CountVideo()
{
    // The button stays live while a video runs, so a second one may end after the offer is paid.
    if (m_adsCounter >= m_condition)
        return;
    if (m_index >= 0 && m_index < kReportedSlots)
        TrackingManager::BuyItemShopIngame(m_index);
    // With a condition of 3, the first two videos only fill the bar and the third one pays.
    const bool paid = ++m_adsCounter == m_condition;
    if (paid)
        Grant();
    // A single video has no progress to show, so the bar is skipped.
    if (m_condition <= 1)
        return Claim();

    // Off during the fill, and on again afterwards only if more videos are needed.
    m_getButton->interactable = false;
    m_soundProcess = SoundManager::PlaySound(m_audioProcess);
    // The cast keeps the fraction: one video of three fills a third, where whole numbers would
    // give 0.
    Tween::To(m_getProcess, &Image::fillAmount, static_cast<float>(m_adsCounter) / m_condition, kFillTime)
        .OnComplete(Guard([this, paid] { paid ? Claim() : SetAvailable(true); }));
}

void ShopIngameItem::Grant() const
{
    switch (m_boosterType) {
    case IngameShopItemType::Heal:
        return KVGameController::UpdatePlayerHp(kHealAmount);
    case IngameShopItemType::Heart:
        return GameController::UpdateHeart(m_value);
    case IngameShopItemType::Weapon:
        // The name is built from the number, so 3 looks up w3, and only a weapon the config has is
        // collected.
        if (ConfigLoader::config->GetWeapon(WeaponSkinName()))
            GameController::CollectWeapon(WeaponSkinName());
    }
}

void ShopIngameItem::Claim()
{
    m_soundClaim = SoundManager::PlaySound(m_audioClaim);
    SetAvailable(false);
    UpdateMaskColor(kSpentShade, kFillTime);
    // The burst waits as long as the mask takes to fade in. A weapon has none, as its m_value
    // would be taken for a number of icons.
    if (m_boosterType != IngameShopItemType::Weapon)
        After(kFillTime, [this] { BurstIcons(); });
}

void ShopIngameItem::BurstIcons()
{
    for (int i = 0; i < m_value; ++i) {
        // One copy flies out for each unit of m_value, to a random point up to 200 away on either
        // axis. White undoes any tint it took over from the icon.
        const Ref<Image> copy = Instantiate(m_iconImage, Position(), Object());
        copy->color = kWhite;
        const Ref<SceneObject> object = copy->Object();
        object->SetLocalScale(1);
        const auto x = static_cast<float>(Random::Range(-kBurstReach, kBurstReach));
        const auto y = static_cast<float>(Random::Range(-kBurstReach, kBurstReach));
        // The store is held by the callback itself and may be gone on arrival; the copy then keeps
        // its parent.
        Tween::LocalMove(object, Vec2(x, y), Random::Range(0.5f, 1.5f)).OnComplete([object, store = m_store] {
            if (store)
                object->SetParent(store->Object());
        });
    }
}

void ShopIngameItem::UpdateMaskColor(float transparent, float fadeTime)
{
    if (fadeTime == 0)
        m_mask->color = kBlack.WithAlpha(transparent);
    else
        Tween::Fade(m_mask, transparent, fadeTime);
}

} // namespace kivra
