/*
 * Offers a hand of cards in a level, leaning towards skill cards, and closes after a pick or on
 * the back button. OnStart first takes the held cards out of the pool and then notes the skill
 * cards by place, so the pool must not change after that. A pick closes the shop after a delay,
 * and m_closed turns that late call into nothing if the player was quicker. Events about the extra
 * slot make the cards clickable again.
 */
#include "game/hero/boosts/PopupShopIngame.h"

#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/level/boosts/BuffIconManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

constexpr int kSkillDealPercent = 70;
constexpr int kSkillSlotPercent = 30; // for the first and the second slot each; the third gets the rest
constexpr float kCloseDelay = 2;

} // namespace

REGISTER_COMPONENT(PopupShopIngame);
REGISTER_COMPONENT(PopupShopNPCSaler);

void PopupShopIngame::Describe(Schema<PopupShopIngame>& schema)
{
    schema.Base<CardDealer>();
    REQUIRED(iconManager);
    MESSAGE(BackOnClick);
}

void PopupShopIngame::OnCreate()
{
    Listen(GameController::selectCardEvent, &PopupShopIngame::OnSelectCard);
    Listen(GameController::buyShopItemEvent, &PopupShopIngame::OnBuy);
    Listen(GameController::closePopupGetMoreItemEvent, &PopupShopIngame::OnClose);
    // Queued behind the pause panel, the shop may open while the player is leaving the level.
    Listen(MainController::openSceneEvent, &PopupShopIngame::Close);
}

void PopupShopIngame::OnStart()
{
    BuffManager::isSelectInLevel = true;
    for (const auto& held : BuffManager::currentBuff)
        RemoveFromPool(held->GetItemType());
    // With no free slot m_skills stays empty, and ChooseHand then falls back to the plain draw.
    if (ShopItem::HasFreeSlot()) {
        m_skills = PoolPlaces();
        std::erase_if(m_skills, [this](int place) { return !listButtons[place]->IsSkill(); });
    }

    iconManager->DisPlayIconOnly();
    iconManager->SetCanDisplayPopupGetMoreItem();
    DealFirstHand();
    if (MainModel::gameInfo)
        TrackingManager::ImpressionIngameCard(MainModel::gameInfo->level, MainModel::gameInfo->world);
}

CardDealer::Hand PopupShopIngame::ChooseHand() const
{
    // A roll of 70 or more gives a plain hand, in which a skill card can still turn up by chance.
    if (Random::Range(0, 100) >= kSkillDealPercent || m_skills.empty())
        return CardDealer::ChooseHand();

    // With skill and special cards left out, the favoured hand gets its one skill card from
    // m_skills alone.
    Hand companions = PoolPlaces();
    std::erase_if(companions,
                  [this](int place) { return listButtons[place]->IsSpecial() || listButtons[place]->IsSkill(); });
    // Two companions are needed to fill the hand around the skill card.
    if (std::ssize(companions) < kHandSize - 1)
        return CardDealer::ChooseHand();

    Hand hand = Draw(companions, kHandSize - 1);
    const int skill = Random::Pick(m_skills);
    // A roll of 29 gives slot 0, 30 to 59 slot 1, and 60 to 89 slot 2; from 90 the division gives
    // 3, which is cut to 2. Slot 2 is the end of the two companions, where inserting is still
    // valid.
    const int slot = std::min(Random::Range(0, 100) / kSkillSlotPercent, kHandSize - 1);
    hand.insert(hand.begin() + slot, skill);
    return hand;
}

void PopupShopIngame::Discard(ShopItem& card)
{
    card.OnCantClick();
    card.Object().Destroy();
}

void PopupShopIngame::ReportRedeal() const
{
    TrackingManager::ImpressionReloadCardInGame();
}

void PopupShopIngame::OnSelectCard()
{
    Finish();
    After(kCloseDelay, [this] { BackOnClick(); });
}

void PopupShopIngame::Reopen(bool locked)
{
    for (const Ref<ShopItem>& card : shopItems) {
        // The click that opened the extra slot popup used up canClick. After a purchase the next
        // click takes the card; after a plain close it opens that popup again. Cards already
        // stopped by Finish stay closed through m_dealOver.
        card->SetCanClick(true);
        card->buyToUnlock = locked;
    }
}

void PopupShopIngame::Close()
{
    m_closed = true;
    Finish();
    MainController::ClosePopup(PopupType::ShopIngame);
}

void PopupShopIngame::BackOnClick()
{
    if (m_closed)
        return;
    SoundManager::PlaySound("click");
    // Close alone also answers a scene change, so starting play and showing the ad are kept out of
    // it.
    Close();
    OnCloseItemBooster.Raise();
    GameController::ReadyPlay();
    GameController::ShowInterstitial(AdsInterstitialPlacement::SHOW_CARD, {});
}

void PopupShopNPCSaler::Describe(Schema<PopupShopNPCSaler>& schema)
{
    MESSAGE(BackOnClick);
}

void PopupShopNPCSaler::BackOnClick()
{
    MainController::ClosePopup(PopupType::NpcShopSaler);
}

} // namespace kivra
