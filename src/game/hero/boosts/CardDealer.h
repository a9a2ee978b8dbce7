#pragma once

#include "engine/audio/SoundClip.h"
#include "game/hero/boosts/ShopItem.h"

namespace kivra {

/// A popup that deals three cards from a pool, and deals anew once for free and after that for a video.
class CardDealer : public Component {
public:
    static void Describe(Schema<CardDealer>& schema);

    void ResetOnClick();

protected:
    static constexpr int kHandSize = 3;
    using Hand = std::vector<int>; // places in the pool

    /// By default, different cards at random; fewer than three when no more are left.
    virtual Hand ChooseHand() const;
    virtual void Discard(ShopItem& card) = 0;
    virtual void ReportRedeal() const = 0;

    void DealFirstHand();
    void Deal();
    void DiscardHand();
    void RemoveFromPool(ItemType type);
    /// Takes up to `count` different entries of `places`, at random.
    static Hand Draw(Hand places, int count);
    Hand PoolPlaces() const;

    /// Also drops a re-deal whose video is still running.
    void LockRedeal();
    void UnlockRedealAfter(float seconds);
    /// No more deals or picks.
    void Finish();
    bool Finished() const { return m_finished; }

    std::vector<Ref<ShopItem>> listButtons; // the pool
    std::vector<Ref<ShopItem>> shopItems;   // the cards on the table
    Sound appearSound;

private:
    Routine IDeal(std::vector<Ref<ShopItem>> items);
    void Redeal();

    Ref<SceneObject> content;
    std::array<Ref<UiRect>, kHandSize> itemPos;
    Ref<Image> adsIcon;
    Ref<Image> dotIcon;
    Sound resetSound;

    bool isReset = false; // the free re-deal is used
    bool canReset = false;
    bool m_finished = false;
    int m_locks = 0;
    RoutineHandle m_dealing;
    RoutineHandle m_unlocking;
};

} // namespace kivra
