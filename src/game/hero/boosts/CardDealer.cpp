/*
 * Deals cards from a pool onto a table one at a time, and clears the table to deal again. Deal
 * asks ChooseHand, which a subclass may override, for places in listButtons, and the IDeal routine
 * puts a copy of each item at its slot. A subclass starts the work with DealFirstHand; until the
 * unlock that follows it, canReset is false and the re-deal button does nothing. LockRedeal and
 * UnlockRedealAfter share that flag with the button.
 */
#include "game/hero/boosts/CardDealer.h"

#include "engine/ui/Image.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"

#include <numeric>

namespace kivra {
namespace {

constexpr float kFirstDealDelay = 0.2f;
constexpr float kCardInterval = 0.05f;
constexpr float kRedealLock = 1;

} // namespace

void CardDealer::Describe(Schema<CardDealer>& schema)
{
    FIELD(listButtons);
    REQUIRED(content);
    FIELD(itemPos);
    REQUIRED(adsIcon);
    REQUIRED(dotIcon);
    FIELD(appearSound);
    FIELD(resetSound);
    MESSAGE(ResetOnClick);
}

CardDealer::Hand CardDealer::PoolPlaces() const
{
    Hand places(listButtons.size());
    std::iota(places.begin(), places.end(), 0);
    return places;
}

CardDealer::Hand CardDealer::Draw(Hand places, int count)
{
    Hand hand;
    // Erasing the pick keeps a place from coming up twice. With count 3 and places {4, 7}, the
    // pool runs dry and the hand has two.
    while (std::ssize(hand) < count && !places.empty()) {
        hand.push_back(Random::Pick(places));
        std::erase(places, hand.back());
    }
    return hand;
}

CardDealer::Hand CardDealer::ChooseHand() const
{
    return Draw(PoolPlaces(), kHandSize);
}

void CardDealer::RemoveFromPool(ItemType type)
{
    const auto found =
        std::ranges::find(listButtons, type, [](const Ref<ShopItem>& card) { return card->GetItemType(); });
    if (found != listButtons.end())
        listButtons.erase(found);
}

void CardDealer::DealFirstHand()
{
    // Deal puts its own routine into m_dealing, so the same handle stops either the wait or the
    // dealing.
    m_dealing = After(RealSeconds(kFirstDealDelay), [this] {
        Deal();
        SoundManager::PlaySound(appearSound);
        // 3 * 0.05 = 0.15 seconds, the time IDeal needs for a full hand.
        UnlockRedealAfter(kHandSize * kCardInterval);
    });
}

void CardDealer::Deal()
{
    std::vector<Ref<ShopItem>> items;
    // Places are turned into items before the routine starts, because RemoveFromPool shifts the
    // places behind the erased card.
    for (const int place : ChooseHand())
        items.push_back(listButtons[place]);
    m_dealing = Run(IDeal(std::move(items)));
}

Routine CardDealer::IDeal(std::vector<Ref<ShopItem>> items)
{
    // A hand may be shorter than kHandSize but not longer, as itemPos has one position for each
    // slot.
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        const Ref<ShopItem> card = Instantiate(items[slot], content);
        card->SetId(slot);
        card->SetStoreTransfrom(Object());
        card->Get<UiRect>()->SetAnchoredPosition(itemPos[slot]->AnchoredPosition());
        shopItems.push_back(card);
        co_await RealSeconds(kCardInterval);
    }
}

void CardDealer::DiscardHand()
{
    // A routine still dealing would add cards to the table just emptied.
    m_dealing.Stop();
    for (const Ref<ShopItem>& card : std::exchange(shopItems, {})) {
        if (card)
            Discard(*card);
    }
}

void CardDealer::Redeal()
{
    DiscardHand();
    Deal();
}

void CardDealer::ResetOnClick()
{
    if (!canReset)
        return;
    LockRedeal();
    UnlockRedealAfter(kRedealLock);
    SoundManager::PlaySound("click");
    ReportRedeal();

    if (!std::exchange(isReset, true)) {
        Redeal();
        adsIcon->SetEnabled(true);
        dotIcon->SetEnabled(false);
    } else {
        // This click has already raised m_locks, so the reward deals only if no later click, pick
        // or Finish has locked again while the video ran.
        GameController::ShowVideoReward(AdsRewardPlacement::NPC_ROLL, Guard([this, locks = m_locks] {
                                            if (locks != m_locks)
                                                return;
                                            Redeal();
                                            TrackingManager::WatchAdNpcRoll();
                                        }));
    }
    SoundManager::PlaySound(resetSound);
}

void CardDealer::LockRedeal()
{
    canReset = false;
    ++m_locks;
    // An unlock left over from an earlier lock would open the button too soon.
    m_unlocking.Stop();
}

void CardDealer::UnlockRedealAfter(float seconds)
{
    m_unlocking = After(RealSeconds(seconds), [this] { canReset = true; });
}

void CardDealer::Finish()
{
    m_finished = true;
    LockRedeal();
    m_dealing.Stop();
    for (const Ref<ShopItem>& card : shopItems) {
        if (card)
            card->OnCantClick();
    }
}

} // namespace kivra
