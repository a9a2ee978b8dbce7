/*
 * Fills two offer cards from events that carry a boost in a std::any, and closes the panel shortly
 * after the last open offer is used. The type held, BoostDamageItem or BoostHealthItem, picks the
 * card. Paying coins and watching a video both end in GameController::UseBoostItem(), while the
 * buttons are hidden and m_count falls in the handler of useBoostItemEvent.
 */
#include "game/level/panels/PanelBoostItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kCloseDelay = 0.5f;

void UpdateBuyButton(SceneObject& card, const BoostOffer& offer)
{
    card.Find("button-buy")->Get<Button>()->interactable = MainModel::totalCoin >= offer.price;
}

void HideButtons(SceneObject& card)
{
    card.Find("button-buy")->SetActive(false);
    card.Find("button-get")->SetActive(false);
}

} // namespace

REGISTER_COMPONENT(PanelBoostItems);

void PanelBoostItems::Describe(Schema<PanelBoostItems>& schema)
{
    REQUIRED(m_itemDamage);
    REQUIRED(m_itemHealth);
    MESSAGE(BuyItemDamageOnclick);
    MESSAGE(BuyItemHealthOnclick);
    MESSAGE(GetItemDamageOnclick);
    MESSAGE(GetItemHealthOnclick);
    MESSAGE(CloseOnclick);
}

void PanelBoostItems::OnCreate()
{
    Listen(GameController::activeBoostItemEvent, &PanelBoostItems::OnActiveItem);
    Listen(GameController::useBoostItemEvent, &PanelBoostItems::OnUseItem);
}

void PanelBoostItems::OnActiveItem(const std::any& item)
{
    // The pointer form of any_cast gives null on a mismatch and matches the exact type only, so a
    // plain BoostOffer fills neither card. The offer is stored before it is shown, because the
    // buttons later read the stored copy.
    if (const auto* damage = std::any_cast<BoostDamageItem>(&item))
        ShowOffer(*m_itemDamage, m_damage = *damage, "DAMAGE");
    else if (const auto* health = std::any_cast<BoostHealthItem>(&item))
        ShowOffer(*m_itemHealth, m_health = *health, "HEALTH");
}

void PanelBoostItems::ShowOffer(SceneObject& card, const BoostOffer& offer, std::string_view what)
{
    card.SetActive(offer.active);
    card.Find("title")->Get<Label>()->SetText(fmt::format("X{} {}", offer.ratio, what));
    card.Find("button-buy/text")->Get<Label>()->SetText(GameUtils::CoinToString(offer.price));
    UpdateBuyButton(card, offer);
    // An inactive offer hides its card and is not counted, so the panel does not wait for it.
    if (offer.active)
        ++m_count;
}

void PanelBoostItems::OnUseItem(const std::any& item)
{
    if (std::any_cast<BoostDamageItem>(&item))
        HideButtons(*m_itemDamage);
    else if (std::any_cast<BoostHealthItem>(&item))
        HideButtons(*m_itemHealth);
    // With two active offers the first use leaves 1 and the second gives 0, which starts the
    // delayed close.
    if (--m_count <= 0)
        After(kCloseDelay, [this] { Close(); });
}

void PanelBoostItems::Buy(const std::any& item, int price)
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The button's state is refreshed only when an offer is shown or bought, so the coins are
    // checked again here.
    if (MainModel::totalCoin < price)
        return;
    MainController::UpdateCoin(-price);
    GameController::UseBoostItem(item);
    // Both cards are refreshed, since paying for one boost can put the other out of reach: of 100
    // coins, a price of 60 leaves too few for one of 50.
    UpdateBuyButton(*m_itemDamage, m_damage);
    UpdateBuyButton(*m_itemHealth, m_health);
}

void PanelBoostItems::GetItemDamageOnclick()
{
    Watch(m_damage, AdsRewardPlacement::BOOST_ITEM_DAMAGE);
}

void PanelBoostItems::GetItemHealthOnclick()
{
    Watch(m_health, AdsRewardPlacement::BOOST_ITEM_HEALTH);
}

void PanelBoostItems::Watch(const std::any& item, const char* placement)
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The callback holds its own copy of the item, as the reference may be gone by the time the
    // video ends.
    GameController::ShowVideoReward.Raise(placement, [item] { GameController::UseBoostItem(item); });
}

void PanelBoostItems::CloseOnclick()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    StopRoutines();
    Close();
}

void PanelBoostItems::Close()
{
    GameController::BoostItem();
    MainController::ClosePopup(PopupType::BoostItems);
}

} // namespace kivra
